/*
 * Splits the pacing between two hooks that share the countdown `owed_`: wait() sets it when a rest
 * begins, frame() runs it down and shows at zero. Awake, it stays at zero and each frame shows.
 */
#include "app/pace.h"

#include <thread>

#include "app/runner.h"
#include "platform/front/window.h"

namespace app {

void Pace::wait(Clock::time_point due) {
  if (owed_ == 0) {
    resting_ = !s_.needsEveryFrame() && s_.now() - s_.lastInput() >= kRestAfter;
    // At rest the frame runs with the ones after it; input before then wakes the window for it.
    if (resting_ && s_.waitFor(due + (kRestStride - 1) * kFrame)) resting_ = false;
    // If this frame is due at 100 ms, the wait ended at 140, so those due at 100, 120 and 140 run
    // back to back and the third shows.
    if (resting_) owed_ = kRestStride;
  }
  s_.sleepUntil(due);
  s_.pump();
}

void Pace::frame(double dt) {
  s_.play(dt);
  if (owed_ > 0 && --owed_ > 0) return;
  s_.show();
}

void WindowScreen::sleepUntil(Pace::Clock::time_point t) { std::this_thread::sleep_until(t); }
bool WindowScreen::waitFor(Pace::Clock::time_point until) { return w_.waitFor(until); }
void WindowScreen::pump() { w_.pump(); }
Pace::Clock::time_point WindowScreen::lastInput() const { return w_.lastInput(); }
bool WindowScreen::needsEveryFrame() const { return w_.needsEveryFrame(Pace::kShownAtRest); }
void WindowScreen::play(double dt) { w_.play(dt); }
void WindowScreen::show() { w_.show(); }

// The hooks hold references: `pace` and `window` must outlive their use by the runner.
void paceFrames(Runner& runner, plat::front::Window& window, Pace& pace) {
  runner.setWaitHook([&pace](Pace::Clock::time_point due) { pace.wait(due); });
  runner.setFrameHook([&pace, &window](double dt) {
    pace.frame(dt);
    return !window.closed();
  });
}

}  // namespace app
