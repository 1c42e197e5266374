#pragma once
// A resizable window that shows the app, with its speakers and microphone:
//
//   plat::front::Window win({});
//   while (!win.closed()) {
//     win.pump();                 // input for the next frame
//     engine.frame(20000);
//     win.present(0.02);          // draw, and the frame's sound
//   }
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/front/input_feed.h"
#include "platform/front/mic.h"
#include "platform/front/renderer.h"
#include "platform/front/sound.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace plat::front {

class Window {
 public:
  struct Options {
    std::string title = "Zelto";
    int width = 1280, height = 720;
    bool sound = true;
    bool microphone = true;
    Renderer::Options renderer;
  };
  explicit Window(Options opts);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False when no window could be opened (no display): one log line says why.
  bool ok() const { return win_ != nullptr; }
  // No window because the display could not be opened: SDL found only its off-screen or dummy
  // driver, which it falls back to by itself, while SDL_VIDEODRIVER did not ask for one.
  bool noDisplay() const { return noDisplay_; }
  // The window shows on a display a person sees and can close (not SDL's off-screen or dummy
  // driver, which the tests name in SDL_VIDEODRIVER).
  bool onDisplay() const { return win_ != nullptr && onDisplay_; }
  bool closed() const { return closed_; }
  // Whether sound reaches a device (false: the app is silent, and the log says why).
  bool sound() const { return audio_ && audio_->ok(); }
  // Reads the window's events into the model's input (to be applied in the next frame).
  void pump();
  // Draws what changed in the current frame and shows it; feeds `dt` seconds of sound to the speakers.
  void present(double dt);
  // The model's screen in window coordinates.
  View view() const;
  SDL_Window* sdl() const { return win_; }
  const Renderer* renderer() const { return draw_.get(); }
  // Frames presented so far (an unchanged one counts, though it is not drawn again).
  int64_t frames() const { return frames_; }
  // What the last present() put on the display: nothing (an unchanged frame), the whole window,
  // or only the rectangles (x, y, w, h) the renderer redrew.
  struct Shown {
    bool whole = false;
    std::vector<std::array<int, 4>> rects;
  };
  const Shown& lastShown() const { return shownNow_; }

 private:
  Options opts_;
  SDL_Window* win_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  SDL_Texture* target_ = nullptr;  // what an accelerated renderer draws into, kept between frames
  int targetW_ = 0, targetH_ = 0;
  bool shown_ = false;  // the window shows the last frame drawn
  std::unique_ptr<Renderer> draw_;
  std::unique_ptr<AudioOut> audio_;
  std::unique_ptr<MicCapture> mic_;
  InputFeed input_;
  bool closed_ = false;
  bool noDisplay_ = false;
  bool onDisplay_ = false;
  int64_t frames_ = 0;
  Shown shownNow_;
};

}  // namespace plat::front
