// Render time with SDL's software renderer at 1280×720, beside the frame budget of 16.7 ms: the
// login screen and a screen of 500 elements repainted whole, and the 500 kept on their output from
// frame to frame as a window keeps them: unchanged, and with one button's colour changing.
#include <ctime>
#include <cstdio>
#include <functional>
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
    if (i == 250)
      plat::ui::button(c, "Botao", {x, y, 70, 48}, "OK");
    else if (i % 5 == 0)
      plat::ui::text(c, std::string("T").append(n), {x, y, 70, 48}, std::string("Nº").append(n), 18);
    else
      plat::ui::image(c, std::string("I").append(n), {x, y, 70, 48}, "", col);
  }
}

enum class Mode { Whole, Unchanged, OneButton };

// Processor time of this thread per frame (the machine may be busy with other work).
double msPerFrame(int frames, Mode mode) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  double ms = 0;
  int drawn = 0;
  {
    plat::front::Renderer draw(r);
    draw.setAlwaysWhole(mode == Mode::Whole);
    draw.draw(1280, 720);  // pictures, fonts and texts made once
    plat::Image* button = nullptr;
    if (mode == Mode::OneButton) button = plat::engine().find("Botao")->get<plat::Image>();
    timespec a{}, b{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    for (int i = 0; i < frames; ++i) {
      if (button) button->color = i % 2 ? plat::Color{0.9f, 0.3f, 0.1f, 1} : plat::Color{0.1f, 0.3f, 0.9f, 1};
      draw.draw(1280, 720);
      drawn += draw.lastWork().rects > 0;
    }
    SDL_RenderFlush(r);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    ms = ((b.tv_sec - a.tv_sec) * 1e3 + (b.tv_nsec - a.tv_nsec) / 1e6) / frames;
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  // A frame that should have drawn something and did not (or the other way round) measured nothing.
  if (drawn != (mode == Mode::Unchanged ? 0 : frames)) {
    std::printf("FIGURE render: %d of %d frames drew, which is not what was measured\n", drawn, frames);
    return -1;
  }
  return ms;
}

bool figure(const char* what, double ms, double target) {
  std::printf("FIGURE render %s 1280x720 (software): %.2f ms of processor time per frame, %.3f of the 16.7 ms budget "
              "(target <= %.2g)%s\n",
              what, ms, ms / kBudgetMs, target, ms >= 0 && ms / kBudgetMs <= target ? "" : " MISSED");
  return ms >= 0;
}

}  // namespace

int main() {
  plat::TestApp app;
  app::registerAll();
  app.load("menu");
  app.advance(7);  // the opening ends and the login panel shows
  bool ok = figure("login screen, repainted whole", msPerFrame(100, Mode::Whole), 0.25);
  plat::Registry::addScene("Bench500", &build500);
  app.load("Bench500");
  app.runFrames(2);
  ok &= figure("500-element screen, repainted whole", msPerFrame(100, Mode::Whole), 0.25);
  ok &= figure("500-element screen, one button changed", msPerFrame(200, Mode::OneButton), 0.05);
  ok &= figure("500-element screen, unchanged", msPerFrame(500, Mode::Unchanged), 0.02);
  return ok ? 0 : 1;
}
