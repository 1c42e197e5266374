/*
 * Queues key and virtual-button changes and turns them, once per frame, into held sets and
 * one-frame edges that the static getters read. All of it lives in one State behind st(), while
 * the module keeps just the number of the last frame it handled. Key and button feeds only append
 * to the queue; beginPhase clears the old edges and then applies it. The pointer skips this queue:
 * the applyPointer calls change the state directly, so they must come after beginPhase in a frame
 * or their edges are cleared.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

namespace {

// One queued change: a key (button empty) or a named virtual button.
struct Change {
  // A key change leaves the button name empty, and beginPhase tells the two kinds apart by that
  // alone.
  Key key = Key::None;
  std::string button;
  bool down = false;
};

struct State {
  std::vector<Change> queue;
  std::set<Key> held, downEdge, upEdge;
  std::set<std::string> buttonsHeld, buttonsDown, buttonsUp;
  std::map<std::string, float> axisOverride;
  std::set<std::string> warnedAxes;
  Vec2 pointer;
  bool pointerHeld = false, pointerDownEdge = false, pointerUpEdge = false;
  // Running total that beginPhase leaves alone, so callers compare two readings; only reset() sets
  // it back to 0.
  uint64_t pointerUpsTaken = 0;
  bool multiTouch = true;
  int width = 1920, height = 1080;
  bool fullScreen = true;
  int sleepTimeout = -2;
};

State& st() {
  static State s;
  // A function-local static, so the reset hook is registered once, on the first use of the state.
  static const bool registered = Statics::add([] { Input::reset(); });
  (void)registered;
  return s;
}

void ensureModule() {
  // With no engine yet the change still goes into the queue and waits there until a module runs
  // beginPhase.
  if (Engine::exists()) engine().module<InputModule>();
}

void queue(Change c) {
  ensureModule();
  st().queue.push_back(std::move(c));
}

const std::vector<std::pair<const char*, Key>>& keyNames() {
  static const std::vector<std::pair<const char*, Key>> names = [] {
    std::vector<std::pair<const char*, Key>> v = {
        {"backspace", Key::Backspace}, {"tab", Key::Tab}, {"return", Key::Return}, {"escape", Key::Escape},
        {"space", Key::Space}, {"delete", Key::Delete}, {"keypadenter", Key::KeypadEnter},
        {"uparrow", Key::UpArrow}, {"downarrow", Key::DownArrow}, {"rightarrow", Key::RightArrow},
        {"leftarrow", Key::LeftArrow}, {"leftshift", Key::LeftShift}, {"rightshift", Key::RightShift},
        {"leftcontrol", Key::LeftControl}, {"rightcontrol", Key::RightControl},
    };
    static const char* fkeys[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
    // The casts here and below count up from F1, A and Alpha0, so those runs in the Key enum must
    // stay contiguous and in order.
    for (int i = 0; i < 12; ++i) v.push_back({fkeys[i], static_cast<Key>(static_cast<int>(Key::F1) + i)});
    static const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    for (int i = 0; i < 26; ++i) v.push_back({letters[i], static_cast<Key>(static_cast<int>(Key::A) + i)});
    static const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 10; ++i) v.push_back({digits[i], static_cast<Key>(static_cast<int>(Key::Alpha0) + i)});
    return v;
  }();
  return names;
}

// Each side counts once however many of its keys are held, and opposite sides cancel: Left with A
// gives -1, Left with D gives 0.
float keyAxis(Key neg1, Key neg2, Key pos1, Key pos2) {
  const auto& h = st().held;
  float v = 0;
  if (h.count(neg1) || h.count(neg2)) v -= 1;
  if (h.count(pos1) || h.count(pos2)) v += 1;
  return v;
}

// Keys behind each virtual button; other names are pressed only through buttonDown.
std::vector<Key> buttonKeys(const std::string& name) {
  if (name == "Jump") return {Key::Space};
  if (name == "Boost") return {Key::LeftShift, Key::RightShift};
  if (name == "Submit") return {Key::Return, Key::KeypadEnter};
  if (name == "Cancel") return {Key::Escape};
  return {};
}

bool anyOf(const std::vector<Key>& keys, const std::set<Key>& in) {
  return std::any_of(keys.begin(), keys.end(), [&](Key k) { return in.count(k) > 0; });
}

}  // namespace

std::optional<Key> parseKey(std::string_view name) {
  std::string n;
  // tolower is undefined for negative values, which a plain char can hold, hence the cast to
  // unsigned char.
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "enter") return Key::KeypadEnter;
  if (n == "esc") return Key::Escape;
  if (n == "up" || n == "down" || n == "left" || n == "right") n += "arrow";
  // "Alpha7" has six characters by now in lower case, and dropping the first five leaves "7", the
  // spelling in the table.
  if (n.size() == 6 && n.compare(0, 5, "alpha") == 0) n = n.substr(5);
  for (auto& [s, k] : keyNames())
    if (n == s) return k;
  return std::nullopt;
}

// Gives the lower-case table spelling, which parseKey reads back; "none" is the exception, as
// parseKey returns nullopt for it.
std::string keyName(Key k) {
  for (auto& [s, kk] : keyNames())
    if (kk == k) return s;
  return "none";
}

void Input::keyDown(Key k) { queue({k, "", true}); }
void Input::keyUp(Key k) { queue({k, "", false}); }
void Input::tapKey(Key k) {
  keyDown(k);
  keyUp(k);
}
bool Input::getKey(Key k) { return st().held.count(k) > 0; }
bool Input::getKeyDown(Key k) { return st().downEdge.count(k) > 0; }
bool Input::getKeyUp(Key k) { return st().upEdge.count(k) > 0; }

float Input::getAxis(const std::string& name) {
  float keys = 0;
  if (name == "Horizontal")
    keys = keyAxis(Key::LeftArrow, Key::A, Key::RightArrow, Key::D);
  else if (name == "Vertical")
    keys = keyAxis(Key::DownArrow, Key::S, Key::UpArrow, Key::W);
  auto it = st().axisOverride.find(name);
  // A name becomes known through setAxis, even with value 0; the two built-in axes work without
  // it.
  if (it == st().axisOverride.end() && name != "Horizontal" && name != "Vertical") {
    if (st().warnedAxes.insert(name).second) log("input: axis " + name + " is not set up");
    return 0;
  }
  float stick = it == st().axisOverride.end() ? 0.0f : it->second;
  // Right held with a stick at -0.25 gives 0.75; with a stick at 0.5 the sum 1.5 is cut to 1.
  return std::clamp(keys + stick, -1.0f, 1.0f);
}

void Input::setAxis(const std::string& name, float value) { st().axisOverride[name] = value; }

bool Input::getButton(const std::string& name) {
  auto keys = buttonKeys(name);
  return anyOf(keys, st().held) || st().buttonsHeld.count(name) > 0;
}
// Keys and the named button keep separate edges, so pressing Space while "Jump" is already held by
// name reports a second down.
bool Input::getButtonDown(const std::string& name) {
  auto keys = buttonKeys(name);
  return anyOf(keys, st().downEdge) || st().buttonsDown.count(name) > 0;
}
void Input::buttonDown(const std::string& name) { queue({Key::None, name, true}); }
void Input::buttonUp(const std::string& name) { queue({Key::None, name, false}); }

Vec2 Input::mousePosition() { return st().pointer; }
bool Input::getMouseButtonDown(int button) { return button == 0 && st().pointerDownEdge; }
bool Input::getMouseButtonUp(int button) { return button == 0 && st().pointerUpEdge; }
void Input::takePointerUp() {
  // Counts only during the release frame, and once per call, so two callers in that frame add 2.
  if (st().pointerUpEdge) ++st().pointerUpsTaken;
}
uint64_t Input::pointerUpsTaken() { return st().pointerUpsTaken; }
bool Input::multiTouchEnabled() { return st().multiTouch; }
void Input::setMultiTouchEnabled(bool on) { st().multiTouch = on; }

int Input::screenWidth() { return st().width; }
int Input::screenHeight() { return st().height; }
void Input::setScreenSize(int w, int h) {
  st().width = std::max(1, w);
  st().height = std::max(1, h);
}
bool Input::fullScreen() { return st().fullScreen; }
void Input::setFullScreen(bool on) { st().fullScreen = on; }
int Input::sleepTimeout() { return st().sleepTimeout; }
void Input::setSleepTimeout(int v) { st().sleepTimeout = v; }

void Input::applyPointerDown(Vec2 pos) {
  auto& s = st();
  s.pointer = pos;
  // A repeated press while held moves the pointer but raises no new edge.
  if (s.pointerHeld) return;
  s.pointerHeld = true;
  s.pointerDownEdge = true;
}
void Input::applyPointerMove(Vec2 pos) { st().pointer = pos; }
void Input::applyPointerUp(Vec2 pos) {
  auto& s = st();
  s.pointer = pos;
  if (!s.pointerHeld) return;
  s.pointerHeld = false;
  s.pointerUpEdge = true;
}

// Also drops changes still queued and restores the default screen settings.
void Input::reset() { st() = State{}; }

void InputModule::beginPhase() {
  int64_t f = engine().frameCount();
  // A second run in the same frame would wipe edges that components have yet to read, including
  // the pointer's.
  if (f == lastFrame_) return;
  lastFrame_ = f;
  auto& s = st();
  s.downEdge.clear();
  s.upEdge.clear();
  s.buttonsDown.clear();
  s.buttonsUp.clear();
  s.pointerDownEdge = s.pointerUpEdge = false;
  size_t i = 0;
  // Stops at the first release that must wait, and everything behind it waits too, which keeps the
  // queue's order. Two taps of one key queue down, up, down, up: frame 1 applies the first down,
  // frame 2 the up and the second down (both edges are true), frame 3 the last up.
  for (; i < s.queue.size(); ++i) {
    const Change& c = s.queue[i];
    bool isKey = c.button.empty();
    if (c.down) {
      // insert reports true only for something not yet held, so a repeated down gives no edge.
      if (isKey ? s.held.insert(c.key).second : s.buttonsHeld.insert(c.button).second) {
        if (isKey)
          s.downEdge.insert(c.key);
        else
          s.buttonsDown.insert(c.button);
      }
      continue;
    }
    // A release of something pressed in this same phase waits for the next frame.
    if (isKey ? s.downEdge.count(c.key) > 0 : s.buttonsDown.count(c.button) > 0) break;
    // Releasing something that is not held erases nothing and gives no up edge.
    if (isKey ? s.held.erase(c.key) > 0 : s.buttonsHeld.erase(c.button) > 0) {
      if (isKey)
        s.upEdge.insert(c.key);
      else
        s.buttonsUp.insert(c.button);
    }
  }
  // Removes just the applied part; a release that stopped the loop is now first in line for the
  // next frame.
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<long>(i));
}

}  // namespace plat
