#include "platform/front/window.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/ui/input.h"

namespace plat::front {

Window::Window(Options opts) : opts_(std::move(opts)) {
  if (!initVideo()) return;
  win_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(opts_.width, 1),
                          std::max(opts_.height, 1), SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!win_) {
    log(std::string("front: cannot open a window: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(win_, 1, 1);
  // SDL's software renderer into the window, unless SDL_RENDER_DRIVER asks for another: the app's
  // screens are light to draw, and a GL driver stack costs far more memory and start-up time.
  if (!SDL_getenv("SDL_RENDER_DRIVER")) ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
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
  if (ren_) SDL_DestroyRenderer(ren_);
  if (win_) SDL_DestroyWindow(win_);
}

View Window::view() const {
  int w = 1, h = 1;
  if (win_) SDL_GetWindowSize(win_, &w, &h);
  return View::fit(w, h, Input::screenWidth(), Input::screenHeight());
}

void Window::pump() {
  if (!win_) return;
  View v = view();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      closed_ = true;
      continue;
    }
    input_.handle(e, v);
  }
  input_.flush();
  if (mic_) mic_->frame();
}

void Window::present(double dt) {
  if (audio_) audio_->frame(dt);
  if (!win_) return;
  int w = 1, h = 1;
  SDL_GetRendererOutputSize(ren_, &w, &h);
  draw_->draw(w, h);
  SDL_RenderPresent(ren_);
  ++frames_;
}

}  // namespace plat::front
