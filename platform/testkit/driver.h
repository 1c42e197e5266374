#pragma once
// Acts as a person would: taps, drags, types and presses keys through the real event system, and
// reads what is on screen. A tap is a real hit test: it fails, saying what covers the target, when
// another element would take the press.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace plat {

class TestApp;
class InputField;

struct ScreenItem {
  std::string path;  // "Canvas/Painel/BtnEntrar"
  std::string kind;  // Button, Toggle, InputField, Dropdown, ScrollRect, Text, Image, RawImage, LineGraphic
  std::string text;  // the text shown (a button's or field's label; a picture's name)
  bool interactable = true;
  std::string coveredBy;  // path of what takes a tap at this element's centre, when not itself
  Rect rect;              // on screen, in the pixels `tapAt` takes
  GameObject* object = nullptr;
  // `path kind "text"`, " [off]" when not interactable, " [covered by PATH]" when a tap cannot
  // reach it; with `withRect`, " [x y w h]" last.
  std::string line(bool withRect = false) const;
};

class Driver {
 public:
  struct Outcome {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
  };
  // Steps simulated time by running frames of the app.
  explicit Driver(TestApp& app);
  // Steps time with the given function (the runner: simulated or wall-clock time).
  explicit Driver(std::function<void(double seconds)> step);

  // Time run after every action (one 20 ms frame unless set otherwise).
  double actionSeconds = 0.02;

  Outcome tap(const std::string& nameOrPath);
  // A tap on a point; fails, saying so, when nothing there takes a tap.
  Outcome tapAt(Vec2 screen);
  Outcome drag(const std::string& from, const std::string& to);
  Outcome dragTo(const std::string& from, Vec2 to);
  Outcome type(const std::string& field, const std::string& text);
  // Empties a field as a person would: a tap on it, then backspace until nothing is left.
  Outcome clear(const std::string& field);
  Outcome key(const std::string& keyName);
  Outcome choose(const std::string& dropdown, const std::string& option);
  Outcome toggle(const std::string& name);

  // The first visible object with this name (or path), else the first active one.
  GameObject* find(const std::string& nameOrPath) const;
  bool visible(const std::string& nameOrPath) const;
  // The text of the object (a Text, an input field) or of the first Text among its children.
  std::string text(const std::string& nameOrPath) const;
  std::vector<ScreenItem> screen() const;
  // Where a tap on the object lands: the centre of its rect, or of its collider on screen.
  Vec2 screenPoint(GameObject* o) const;
  // Every active object's name, once each, in scene order (for "did you mean" hints).
  std::vector<std::string> names() const;

 private:
  Outcome reachable(GameObject* o, Vec2 at) const;
  Outcome inputField(const std::string& field, InputField*& out) const;
  void step(double seconds) { step_(seconds); }
  std::function<void(double)> step_;
};

}  // namespace plat
