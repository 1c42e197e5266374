#pragma once
// The layout check after every step a test takes through the Driver: each action (tap, tap at a
// point, drag, type, clear, key, choose, toggle) that went through is followed by the layout check
// (platform/testkit/layout_check.h) of what it left on screen, and each problem found there is
// reported once per app, naming the loaded scenes, the step and the object:
//
//   layout check after tap "BtnEntrar" (scene login): Canvas/Painel/Aviso: faint: 2.1:1 against ...
//
// It runs when a reporter is set and nothing switched it off. The test programs set one that turns
// a report into a test failure (platform/testkit/gtest/step_reporter.cpp); the runner sets none.
// A test that builds a bad screen on purpose (to show that something else catches it) switches the
// check off for its scope:
//
//   plat::testkit::StepCheck::Off off;
//
// ZELTO_STEP_CHECK=0 in the environment switches it off for a whole run, ZELTO_STEP_CHECK=1 on.
#include <functional>
#include <string>

#include "platform/testkit/layout_check.h"

namespace plat::testkit {

class StepCheck {
 public:
  using Reporter = std::function<void(const std::string& failure)>;

  // Where the reports go; null: nowhere (the check does not run). Gives the one it replaces.
  static Reporter setReporter(Reporter r);
  // Whether a test program runs the check after every step unless told otherwise.
  static void setOnByDefault(bool on);
  // A reporter is set, no Off is in scope, and it is on: by an On in scope, else by
  // ZELTO_STEP_CHECK (0 or 1) when the environment says, else by default.
  static bool active();
  // The check it runs (a test may tell it pictures' colours: `check().pictureColor = ...`).
  static LayoutCheck& check();

  // Called by the Driver after an action that went through. While something on screen is still
  // moving (a tween runs: a panel scaling in, a card flying to its place) the check waits for the
  // screen to come to rest: it runs before the next action, once the test has let time pass, and
  // reports under the name of the step that left that screen. (The last step of a test, still
  // moving when the test ends, goes unchecked.)
  static void after(const std::string& action, const std::string& argument);
  // Called by the Driver before an action: the check of a step that was waiting for rest.
  static void before();

  // Off for as long as it exists.
  struct Off {
    Off();
    ~Off();
    Off(const Off&) = delete;
    Off& operator=(const Off&) = delete;
  };
  // On for as long as it exists (a test of the check itself, whatever the default).
  struct On {
    On();
    ~On();
    On(const On&) = delete;
    On& operator=(const On&) = delete;
  };
};

}  // namespace plat::testkit
