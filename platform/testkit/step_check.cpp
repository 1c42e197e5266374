#include "platform/testkit/step_check.h"

#include <cstdlib>
#include <set>

#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/ui/tween.h"

namespace plat::testkit {

namespace {

struct State {
  StepCheck::Reporter reporter;
  bool onByDefault = false;
  int off = 0, on = 0;
  LayoutCheck check;
  State() { check.followsMotion = true; }  // it runs after every step: it sees what moves
};
State& state() {
  static State s;
  return s;
}

// What was reported since the app started: a problem that stays on screen is named at the step
// that brought it, not again at every later one.
std::set<std::string>& reported() {
  static std::set<std::string> r;
  return r;
}
// A step whose screen was still moving (a panel scaling in, a card flying to its place): it is
// checked once it has come to rest, before the next step, under its own name.
struct Pending {
  bool waiting = false;
  std::string action, argument;
};
Pending& pending() {
  static Pending p;
  return p;
}
const bool registered = Statics::add([] {
  reported().clear();
  pending() = {};
  state().check.forgetMotion();
});

bool moving() {
  const Tweens* t = engine().findModule<Tweens>();
  return t && t->activeCount() > 0;
}

// ZELTO_STEP_CHECK: "0" off, "1" on, whatever the default.
int byEnvironment() {
  const char* v = std::getenv("ZELTO_STEP_CHECK");
  return !v ? -1 : std::string(v) == "0" ? 0 : std::string(v) == "1" ? 1 : -1;
}

std::string scenes() {
  std::string s;
  Engine& e = engine();
  for (int i = 0; i < e.sceneCount(); ++i)
    if (Scene* sc = e.sceneAt(i)) s += (s.empty() ? "" : ", ") + sc->name();
  return s.empty() ? "no scene" : (e.sceneCount() > 1 ? "scenes " : "scene ") + s;
}

std::string stepName(const std::string& action, const std::string& argument) {
  return action + (argument.empty() ? "" : " \"" + argument + "\"");
}

}  // namespace

StepCheck::Reporter StepCheck::setReporter(Reporter r) {
  std::swap(state().reporter, r);
  return r;
}
void StepCheck::setOnByDefault(bool on) { state().onByDefault = on; }
LayoutCheck& StepCheck::check() { return state().check; }

bool StepCheck::active() {
  const State& s = state();
  if (!s.reporter || s.off > 0) return false;
  if (s.on > 0) return true;
  static const int asked = byEnvironment();
  return asked < 0 ? s.onByDefault : asked == 1;
}

namespace {

// Runs the check and reports what it finds that was not reported before, under the step's name.
void checkNow(const std::string& action, const std::string& argument) {
  std::string fresh, head;
  for (const LayoutProblem& p : state().check.run()) {
    // By object and kind of problem: a contrast figure that moves a little is the same problem.
    if (!reported().insert(p.path + "\n" + p.what.substr(0, p.what.find_first_of(":("))).second) continue;
    if (head.empty()) head = "layout check after " + stepName(action, argument) + " (" + scenes() + "):\n";
    fresh += "  " + p.line() + "\n";
  }
  if (!fresh.empty()) state().reporter(head + fresh);
}

}  // namespace

void StepCheck::after(const std::string& action, const std::string& argument) {
  if (!active()) return;
  pending() = {};
  if (moving())
    pending() = {true, action, argument};
  else
    checkNow(action, argument);
}

void StepCheck::before() {
  if (!pending().waiting || !active()) return;
  const Pending p = pending();
  pending() = {};
  checkNow(p.action, p.argument);
}

StepCheck::Off::Off() { ++state().off; }
StepCheck::Off::~Off() { --state().off; }
StepCheck::On::On() { ++state().on; }
StepCheck::On::~On() { --state().on; }

}  // namespace plat::testkit
