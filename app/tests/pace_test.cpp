// The window's pace on a clock of the test's own: at rest it shows every third frame while the
// engine keeps 50 frames a second on the wall clock; a person's input at rest is applied and shown
// within one frame, every frame is shown from then on, and two seconds after the last input it rests
// again; while the window needs every frame (a sound, a recording, a quick video) every frame is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/pace.h"

namespace {

using Clock = app::Pace::Clock;
using std::chrono::milliseconds;

// A window on the test's clock: input comes at set times, each wait or sleep moves the clock on.
struct Screen : app::Pace::Screen {
  Clock::time_point t{};
  std::vector<Clock::time_point> inputs;  // still to come, in order
  Clock::time_point last{};               // the last input read
  bool everyFrame = false;
  std::vector<Clock::time_point> shown;   // when each frame was shown
  int played = 0;
  std::vector<Clock::time_point> read;    // when each input was read for the next frame

  Clock::time_point now() const override { return t; }
  void sleepUntil(Clock::time_point u) override { t = std::max(t, u); }
  bool waitFor(Clock::time_point until) override {
    if (!inputs.empty() && inputs.front() <= until) {
      t = std::max(t, inputs.front());
      pump();
      return true;
    }
    t = std::max(t, until);
    return false;
  }
  void pump() override {
    while (!inputs.empty() && inputs.front() <= t) {
      last = inputs.front();
      inputs.erase(inputs.begin());
      read.push_back(t);
    }
  }
  Clock::time_point lastInput() const override { return last; }
  bool needsEveryFrame() const override { return everyFrame; }
  void play(double) override { ++played; }
  void show() override { shown.push_back(t); }

  int shownBetween(double from, double to) const {
    return static_cast<int>(std::count_if(shown.begin(), shown.end(), [&](Clock::time_point s) {
      return s > at(from) && s <= at(to);
    }));
  }
  static Clock::time_point at(double seconds) { return Clock::time_point{} + milliseconds(static_cast<int>(seconds * 1000 + 0.5)); }
};

// The runner on the wall clock: each frame is due when the engine's time after it has come.
struct Loop {
  Screen screen;
  app::Pace pace{screen};
  Clock::duration engine{};
  std::vector<Clock::time_point> ran;  // when each frame ran
  void runUntil(double seconds) {
    while (Clock::time_point{} + engine < Screen::at(seconds)) {
      pace.wait(Clock::time_point{} + engine + app::Pace::kFrame);
      engine += app::Pace::kFrame;
      ran.push_back(screen.t);
      pace.frame(0.02);
    }
  }
  // The first frame that ran after `t` (the one that applied what was read then).
  Clock::time_point firstAfter(Clock::time_point t) const {
    return *std::find_if(ran.begin(), ran.end(), [&](Clock::time_point r) { return r >= t; });
  }
};

TEST(WindowPace, AtRestEveryThirdFrameIsShownWhileTheEngineKeepsTheWallClock) {
  Loop l;
  l.runUntil(5);
  EXPECT_EQ(l.screen.played, 250) << "every frame plays";
  EXPECT_EQ(l.ran.size(), 250u);
  EXPECT_EQ(l.screen.shownBetween(0, 2), 100) << "the first two seconds count as input";
  EXPECT_NEAR(l.screen.shownBetween(3, 4), 50.0 / 3, 1) << "at rest";
  // Shown at rest 60 ms apart, never further.
  for (size_t i = 1; i < l.screen.shown.size(); ++i)
    ASSERT_LE(l.screen.shown[i] - l.screen.shown[i - 1], 3 * app::Pace::kFrame) << "shown " << i;
  // Each frame runs when its engine time has come, at most two frames late (the first of three).
  for (size_t i = 0; i < l.ran.size(); ++i) {
    const Clock::time_point engineTime = Clock::time_point{} + app::Pace::kFrame * static_cast<int>(i + 1);
    ASSERT_GE(l.ran[i], engineTime) << "frame " << i;
    ASSERT_LE(l.ran[i], engineTime + 2 * app::Pace::kFrame) << "frame " << i;
  }
}

// Input at any point of a rest's wait: just after a frame shown, in the middle, just before the
// three are due, on the due time itself.
TEST(WindowPace, InputAtRestIsAppliedAndShownWithinAFrameAndEveryFrameIsShownFromThen) {
  for (double input : {4.0005, 4.011, 4.0199, 4.039, 4.040, 4.059, 4.060}) {
    SCOPED_TRACE(input);
    Loop l;
    const Clock::time_point came = Clock::time_point{} + std::chrono::microseconds(std::llround(input * 1e6));
    l.screen.inputs = {came};
    l.runUntil(9);
    ASSERT_EQ(l.screen.read.size(), 1u);
    EXPECT_EQ(l.screen.read[0], came) << "the wait ended when the input came";
    const Clock::time_point applied = l.firstAfter(came);
    EXPECT_LE(applied - came, app::Pace::kFrame) << "applied in the next frame";
    EXPECT_TRUE(std::find(l.screen.shown.begin(), l.screen.shown.end(), applied) != l.screen.shown.end())
        << "and shown at once";
    EXPECT_EQ(l.screen.shownBetween(input + 0.04, input + 1.04), 50) << "every frame from the input on";
    EXPECT_NEAR(l.screen.shownBetween(input + 2.1, input + 3.1), 50.0 / 3, 1) << "two seconds later it rests again";
  }
}

TEST(WindowPace, WhileTheWindowNeedsEveryFrameEveryFrameIsShown) {
  Loop l;
  l.screen.everyFrame = true;
  l.runUntil(5);
  EXPECT_EQ(l.screen.shownBetween(3, 4), 50);
  l.screen.everyFrame = false;
  l.runUntil(7);
  EXPECT_NEAR(l.screen.shownBetween(6, 7), 50.0 / 3, 1) << "once it ends";
}

}  // namespace
