#include "platform/front/window.h"

#include <SDL.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/front/x11_watch.h"
#include "platform/ui/input.h"

namespace plat::front {

namespace {
// Whether the machine has a graphics device to draw with (a display server without one, such as
// Xvfb, would only offer GL drawn on the processor: slower to start and heavier than SDL's own).
bool graphicsDevice() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string n = e.path().filename().string();
    if (n.rfind("renderD", 0) == 0 || n.rfind("card", 0) == 0) return true;
  }
  return false;
}

// SDL's video drivers that show nothing on a display: it takes them by itself when no display
// server answers, and the tests ask for them.
bool drawsNowhere(const char* driver) {
  const std::string d = driver ? driver : "";
  return d.empty() || d == "offscreen" || d == "dummy" || d == "evdev";
}
}  // namespace

Window::Window(Options opts) : opts_(std::move(opts)) {
  if (!initVideo()) {
    noDisplay_ = true;
    return;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  onDisplay_ = !drawsNowhere(driver);
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!onDisplay_ && !(asked && *asked)) {
    log(std::string("front: no display answers; SDL fell back to its ") + (driver ? driver : "(none)") +
        " video driver, which shows nothing");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    noDisplay_ = true;
    return;
  }
  win_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(opts_.width, 1),
                          std::max(opts_.height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!win_) {
    log(std::string("front: cannot open a window: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(win_, 1, 1);
  watchX11(win_);
  // An accelerated renderer where the machine has a graphics device (or SDL_RENDER_DRIVER names
  // one), else SDL's software renderer into the window. Either draws the same picture.
  if (SDL_getenv("SDL_RENDER_DRIVER") || graphicsDevice())
    ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!ren_) ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
  if (!ren_) ren_ = SDL_CreateRenderer(win_, -1, 0);
  if (!ren_) {
    log(std::string("front: cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(win_);
    win_ = nullptr;
    return;
  }
  draw_ = std::make_unique<Renderer>(ren_, opts_.renderer);
  if (opts_.sound) audio_ = std::make_unique<AudioOut>();
  if (opts_.microphone) mic_ = std::make_unique<MicCapture>();
  SDL_StartTextInput();
}

Window::~Window() {
  mic_.reset();
  audio_.reset();
  draw_.reset();
  if (target_) SDL_DestroyTexture(target_);
  if (ren_) SDL_DestroyRenderer(ren_);
  if (win_) SDL_DestroyWindow(win_);
}

View Window::view() const {
  int w = 1, h = 1;
  if (win_) SDL_GetWindowSize(win_, &w, &h);
  return View::fit(w, h, Input::screenWidth(), Input::screenHeight());
}

namespace {
// What a person does to the window, as opposed to what the system does to it (moved, uncovered,
// resized, a device that came or went).
bool fromPerson(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    case SDL_MULTIGESTURE:
      return true;
    default:
      return false;
  }
}
}  // namespace

bool Window::handle(const SDL_Event& e, const View& v) {
  if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
    closed_ = true;
    return false;
  }
  if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    draw_->invalidate();
    repaint_ = true;
  }
  if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                    e.window.event == SDL_WINDOWEVENT_RESTORED)) {
    shown_ = false;
    repaint_ = true;
  }
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
    draw_->invalidate();
    repaint_ = true;
  }
  input_.handle(e, v);
  if (!fromPerson(e)) return false;
  lastInput_ = Clock::now();
  if (audio_) audio_->wake();
  return true;
}

void Window::pump() {
  if (!win_) return;
  if (windowGoneFromOutside()) {
    if (!closed_) log("front: the window was destroyed from outside; closing");
    closed_ = true;
    return;
  }
  View v = view();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, v);
  input_.flush();
}

bool Window::waitFor(Clock::time_point until) {
  if (!win_) {
    std::this_thread::sleep_until(until);
    return false;
  }
  while (!closed_) {
    const Clock::duration left = until - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    // SDL waits whole milliseconds: the wait ends in the millisecond `until` falls in rather than
    // before it, which would take one more wake to sleep the rest.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(ms))) {
      // A wait that failed at once: the plain sleep.
      if (Clock::now() + std::chrono::milliseconds(1) < until) std::this_thread::sleep_until(until);
      continue;
    }
    const bool person = handle(e, view());
    pump();  // and whatever came with it
    if (person || closed_) return true;
    if (repaint_) show();
  }
  return true;
}

bool Window::needsEveryFrame(double shownAtRest) const {
  for (const std::string& d : Microphone::devices())
    if (Microphone::isRecording(d)) return true;
  if (!Engine::exists()) return false;
  const MediaSystem* media = engine().findModule<MediaSystem>();
  if (media && media->fastestPlaying() > shownAtRest) return true;
  // The speakers are fed a frame's sound at a time, a little ahead: two frames' at once would
  // leave them too little ahead to play on without a gap on a busy machine.
  const AudioSystem* sources = engine().findModule<AudioSystem>();
  return sound() && !AudioListener::paused() && sources && sources->anySounding();
}

void Window::play(double dt) {
  if (audio_) audio_->frame(dt);
  if (mic_) mic_->frame();
}

void Window::show() {
  if (!win_) return;
  repaint_ = false;
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(ren_, &w, &h);
  // The software renderer draws into the window's surface, which keeps its pixels between frames;
  // an accelerated one into a texture of ours (its back buffers keep nothing once shown).
  if (!draw_->software()) {
    if (target_ && (targetW_ != w || targetH_ != h)) {
      SDL_DestroyTexture(target_);
      target_ = nullptr;
    }
    if (!target_) {
      target_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      targetW_ = w;
      targetH_ = h;
      draw_->invalidate();
    }
    if (!target_ || SDL_SetRenderTarget(ren_, target_) != 0) draw_->invalidate();
  }
  draw_->draw(w, h);
  if (target_) SDL_SetRenderTarget(ren_, nullptr);
  // An unchanged frame is not shown again, unless the window was uncovered since. In software, a
  // frame redrawn in part shows only the rectangles it redrew: the rest of the window already
  // shows what they hold.
  const Renderer::FrameWork& work = draw_->lastWork();
  shownNow_ = {};
  if (work.rects > 0 || !shown_) {
    if (target_) SDL_RenderCopy(ren_, target_, nullptr, nullptr);
    if (!target_ && shown_ && !work.whole && !work.areas.empty() && SDL_RenderFlush(ren_) == 0) {
      std::vector<SDL_Rect> rects;
      rects.reserve(work.areas.size());
      for (const auto& a : work.areas) rects.push_back({a[0], a[1], a[2], a[3]});
      if (SDL_UpdateWindowSurfaceRects(win_, rects.data(), static_cast<int>(rects.size())) == 0) {
        shownNow_.rects = work.areas;
      } else {
        SDL_RenderPresent(ren_);
        shownNow_.whole = true;
      }
    } else {
      SDL_RenderPresent(ren_);
      shownNow_.whole = true;
    }
    shown_ = true;
  }
  ++frames_;
}

}  // namespace plat::front
