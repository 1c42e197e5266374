#pragma once
// A resizable window that shows the app, with its speakers and microphone:
//
//   plat::front::Window win({});
//   while (!win.closed()) {
//     win.pump();                 // input for the next frame
//     engine.frame(20000);
//     win.present(0.02);          // draw, and the frame's sound
//   }
//
// A window that need not show every frame plays each (play) and shows some (show); between them it
// can wait for the next frame or a person's input, whichever comes first (waitFor).
#include <array>
#include <chrono>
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
union SDL_Event;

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
  using Clock = std::chrono::steady_clock;
  // Reads the window's events into the model's input (to be applied in the next frame).
  void pump();
  // Waits until `until` or until a person's input arrives (a pointer or touch moved or pressed, a
  // key, text, the wheel), whichever comes first: true on input, which is read as pump() reads it.
  // Other events on the way are read too, and a window uncovered or resized meanwhile is repainted
  // at once. Returns at once (true) when the window is closed.
  bool waitFor(Clock::time_point until);
  // When the person last gave input; the window's opening before any.
  Clock::time_point lastInput() const { return lastInput_; }
  // Whether the window must follow every frame, when at rest it shows `shownAtRest` frames a
  // second: the microphone records, a video plays faster than that, or the speakers play something.
  bool needsEveryFrame(double shownAtRest) const;
  // After each frame: feeds `dt` seconds of sound to the speakers; the microphone opens and closes
  // as the model starts and ends recordings, and collects what it heard.
  void play(double dt);
  // Draws what changed in the current frame and shows it.
  void show();
  // Both, for a window that shows every frame.
  void present(double dt) {
    play(dt);
    show();
  }
  // The model's screen in window coordinates.
  View view() const;
  SDL_Window* sdl() const { return win_; }
  const Renderer* renderer() const { return draw_.get(); }
  // Frames shown so far (an unchanged one counts, though it is not drawn again).
  int64_t frames() const { return frames_; }
  // What the last show() put on the display: nothing (an unchanged frame), the whole window,
  // or only the rectangles (x, y, w, h) the renderer redrew.
  struct Shown {
    bool whole = false;
    std::vector<std::array<int, 4>> rects;
  };
  const Shown& lastShown() const { return shownNow_; }

 private:
  // One event read: true for a person's input.
  bool handle(const SDL_Event& e, const View& v);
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
  bool repaint_ = false;  // uncovered, resized or reset since the last show()
  Clock::time_point lastInput_ = Clock::now();
  int64_t frames_ = 0;
  Shown shownNow_;
};

}  // namespace plat::front
