// Render time with SDL's software renderer at 1280×720: the login screen and a screen of 500
// elements, each beside the frame budget of 16.7 ms.
#include <chrono>
#include <cstdio>
#include <string>

#include <SDL.h>

#include "app/registry.h"
#include "platform/front/renderer.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60;

void build500(plat::Scene& s) {
  auto* c = plat::ui::canvas(s);
  plat::ui::panel(c, "Fundo", {0.9f, 0.9f, 0.95f, 1});
  for (int i = 0; i < 499; ++i) {
    float x = -900.0f + (i % 25) * 75, y = -500.0f + (i / 25) * 52;
    plat::Color col{(i % 7) / 7.0f, (i % 5) / 5.0f, (i % 3) / 3.0f, i % 2 ? 1.0f : 0.8f};  // half see-through
    if (i % 5 == 0)
      plat::ui::text(c, "T" + std::to_string(i), {x, y, 70, 48}, "Nº" + std::to_string(i), 18);
    else
      plat::ui::image(c, "I" + std::to_string(i), {x, y, 70, 48}, "", col);
  }
}

double msPerFrame(int frames) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  double ms = 0;
  {
    plat::front::Renderer draw(r);
    draw.draw(1280, 720);  // pictures, fonts and texts made once
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) draw.draw(1280, 720);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return ms;
}

void figure(const char* what, double ms) {
  std::printf("FIGURE render %s 1280x720 (software): %.2f ms per frame, %.2f of the 16.7 ms budget\n", what, ms,
              ms / kBudgetMs);
}

}  // namespace

int main() {
  plat::TestApp app;
  app::registerAll();
  app.load("menu");
  app.advance(7);  // the opening ends and the login panel shows
  figure("login screen", msPerFrame(100));
  plat::Registry::addScene("Bench500", &build500);
  app.load("Bench500");
  app.runFrames(2);
  figure("500-element screen", msPerFrame(100));
  return 0;
}
