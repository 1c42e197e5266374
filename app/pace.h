#pragma once
// How often the window wakes. A person who looks at a still screen needs it shown less often than
// one who taps and drags: after `kRestAfter` without input the window rests, waking for
// `kRestStride` engine frames at a time and showing only the last (16.7 pictures a second: a ground
// that bobs, a cloud that drifts, at a third of the cost of every frame on a battery). The frames
// stay 20 ms of engine time each and all of them play, so the engine's clock, tweens, physics and
// sound run as ever. Input during the wait wakes the window at once, and from that event on it shows
// every frame again. While something sounds, the microphone records or a video plays faster than
// the window shows at rest, every frame shows.
#include <chrono>

namespace plat::front {
class Window;
}

namespace app {

class Runner;

class Pace {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame = std::chrono::milliseconds(20);
  static constexpr Clock::duration kRestAfter = std::chrono::seconds(2);
  static constexpr int kRestStride = 3;
  // Frames shown a second at rest.
  static constexpr double kShownAtRest = 1 / std::chrono::duration<double>(kRestStride * kFrame).count();

  // What the pace drives: the window (a stand-in in tests).
  struct Screen {
    virtual ~Screen() = default;
    virtual Clock::time_point now() const = 0;
    virtual void sleepUntil(Clock::time_point t) = 0;
    // Waits until `until` or a person's input, which it reads: true on input.
    virtual bool waitFor(Clock::time_point until) = 0;
    // Reads the input for the next frame.
    virtual void pump() = 0;
    virtual Clock::time_point lastInput() const = 0;
    virtual bool needsEveryFrame() const = 0;
    // The frame's sound; then, when it is shown, its picture.
    virtual void play(double dt) = 0;
    virtual void show() = 0;
  };

  explicit Pace(Screen& screen) : s_(screen) {}
  // Before a frame due at `due`: waits for it (at rest, for the ones after it that run with it,
  // unless input comes first) and reads the input it applies.
  void wait(Clock::time_point due);
  // After the frame, of `dt` seconds: its sound, and its picture unless the next frame follows at
  // once.
  void frame(double dt);
  bool resting() const { return resting_; }

 private:
  Screen& s_;
  bool resting_ = false;
  int owed_ = 0;  // at rest, the frames still to run at once before the one that is shown
};

// The window as the pace drives it.
class WindowScreen : public Pace::Screen {
 public:
  explicit WindowScreen(plat::front::Window& w) : w_(w) {}
  Pace::Clock::time_point now() const override { return Pace::Clock::now(); }
  void sleepUntil(Pace::Clock::time_point t) override;
  bool waitFor(Pace::Clock::time_point until) override;
  void pump() override;
  Pace::Clock::time_point lastInput() const override;
  bool needsEveryFrame() const override;
  void play(double dt) override;
  void show() override;

 private:
  plat::front::Window& w_;
};

// The runner's frames on the wall clock, waited for and shown in `window` as `pace` has them.
void paceFrames(Runner& runner, plat::front::Window& window, Pace& pace);

}  // namespace app
