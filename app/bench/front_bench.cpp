// Render time with SDL's software renderer at 1280×720: the login screen and a screen of 500
// elements, each beside the frame budget of 16.7 ms.
#include <ctime>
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
    std::string n = std::to_string(i);
    plat::Color col{(i % 7) / 7.0f, (i % 5) / 5.0f, (i % 3) / 3.0f, i % 2 ? 1.0f : 0.8f};  // half see-through
    if (i % 5 == 0)
      plat::ui::text(c, std::string("T").append(n), {x, y, 70, 48}, std::string("Nº").append(n), 18);
    else
      plat::ui::image(c, std::string("I").append(n), {x, y, 70, 48}, "", col);
  }
}

double msPerFrame(int frames) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  double ms = 0;
  {
    plat::front::Renderer draw(r);
    draw.draw(1280, 720);  // pictures, fonts and texts made once
    // Processor time of this thread: the machine may be busy with other work.
    timespec a{}, b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    for (int i = 0; i < frames; ++i) draw.draw(1280, 720);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    ms = ((b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6) / frames;
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return ms;
}

void figure(const char* what, double ms) {
  std::printf("FIGURE render %s 1280x720 (software): %.2f ms of processor time per frame, %.2f of the 16.7 ms budget\n", what, ms,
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
