// Render time with SDL's software renderer at 1280×720, beside the frame budget of 16.7 ms: the
// login screen and a screen of 500 elements repainted whole, and the 500 kept on their output from
// frame to frame as a window keeps them: unchanged, and with one button's colour changing.
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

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

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Processor time of this thread per frame (the machine may be busy with other work), in each of
// several runs of `frames` frames; empty when the frames did not draw what was to be measured.
std::vector<double> msPerFrame(int frames, Mode mode) {
  constexpr int kRuns = 7;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  std::vector<double> runs;
  int drawn = 0;
  {
    plat::front::Renderer draw(r);
    draw.setAlwaysWhole(mode == Mode::Whole);
    for (int i = 0; i < 3; ++i) draw.draw(1280, 720);  // pictures, fonts and texts made and kept
    SDL_RenderFlush(r);
    plat::Image* button = nullptr;
    if (mode == Mode::OneButton) button = plat::engine().find("Botao")->get<plat::Image>();
    for (int run = 0; run < kRuns; ++run) {
      const double a = threadMs();
      for (int i = 0; i < frames; ++i) {
        if (button) button->color = i % 2 ? plat::Color{0.9f, 0.3f, 0.1f, 1} : plat::Color{0.1f, 0.3f, 0.9f, 1};
        draw.draw(1280, 720);
        drawn += draw.lastWork().rects > 0;
      }
      SDL_RenderFlush(r);
      runs.push_back((threadMs() - a) / frames);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  // A frame that should have drawn something and did not (or the other way round) measured nothing.
  if (drawn != (mode == Mode::Unchanged ? 0 : frames * kRuns)) {
    std::printf("FIGURE render: %d of %d frames drew, which is not what was measured\n", drawn, frames * kRuns);
    return {};
  }
  return runs;
}

// The floor of a software repaint: one opaque 1280×720 picture copied over the whole output, as
// many times, in as many runs.
std::vector<double> bareBlitMs(int frames) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 1280, 720);
  void* px = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(t, nullptr, &px, &pitch) == 0) {
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(px) + y * pitch)[x] = 0xFF000000u | static_cast<Uint32>(x * 7 + y * 13);
    SDL_UnlockTexture(t);
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  std::vector<double> runs;
  for (int run = 0; run < 7; ++run) {
    const double a = threadMs();
    for (int i = 0; i < frames; ++i) {
      SDL_RenderCopy(r, t, nullptr, nullptr);
      SDL_RenderFlush(r);
    }
    runs.push_back((threadMs() - a) / frames);
  }
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  return runs;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}
// The spread of the runs: the largest less the smallest.
double spread(const std::vector<double>& v) {
  if (v.empty()) return 0;
  auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  return *hi - *lo;
}

bool figure(const char* what, const std::vector<double>& runs, double target, double blit) {
  const double ms = median(runs);
  std::printf("FIGURE render %s 1280x720 (software): %.3f ms of processor time per frame (median of %zu runs, spread "
              "%.3f), %.3f of the 16.7 ms budget (target <= %.2g)%s; a bare blit of one 1280x720 picture %.3f ms: "
              "%.2fx of it\n",
              what, ms, runs.size(), spread(runs), ms / kBudgetMs, target,
              ms >= 0 && ms / kBudgetMs <= target ? "" : " MISSED", blit, blit > 0 ? ms / blit : 0);
  return ms >= 0;
}

}  // namespace

int main() {
  plat::TestApp app;
  app::registerAll();
  app.load("menu");
  app.advance(7);  // the opening ends and the login panel shows
  const double blit = median(bareBlitMs(100));
  bool ok = figure("login screen, repainted whole", msPerFrame(40, Mode::Whole), 0.25, blit);
  plat::Registry::addScene("Bench500", &build500);
  app.load("Bench500");
  app.runFrames(2);
  ok &= figure("500-element screen, repainted whole", msPerFrame(40, Mode::Whole), 0.25, blit);
  ok &= figure("500-element screen, one button changed", msPerFrame(80, Mode::OneButton), 0.05, blit);
  ok &= figure("500-element screen, unchanged", msPerFrame(200, Mode::Unchanged), 0.02, blit);
  return ok ? 0 : 1;
}
