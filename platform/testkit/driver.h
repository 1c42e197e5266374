#pragma once
// Acts as a person would: taps, drags, types and presses keys through the real event system, and
// reads what is on screen. A tap is a real hit test: it fails, saying what covers the target, when
// another element would take the press.
#include <functional>
#include <memory>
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
  Rect rect;              // on screen, in the pixels `tapAt` takes (origin at the bottom left)
  bool collider = false;  // a scene object that takes taps through its 2D collider, not UI
  bool overflows = false;  // a text that does not fit its rectangle (cut, or past its edges)
  bool faint = false;      // a text of too little contrast with what is behind it (testkit/legibility.h)
  bool noGlyph = false;    // a text with a character the typeface does not draw
  bool noPicture = false;  // an image naming a picture the app does not have (drawn as a flat fill)
  bool outOfView = false;  // scrolled out of the view that clips it: not seen until scrolled back
  GameObject* object = nullptr;
  // `rect` in a shot's pixels: origin at the top left, y down.
  Rect shotRect() const;
  // `path kind "text"`, " [off]" when not interactable, " [covered by PATH]" when a tap cannot
  // reach it (a text: the control it labels), " [overflows]", " [faint]" and " [no glyph]" for a
  // text, " [no picture]" for an image, " [out of view]" for what its view has scrolled away,
  // " [collider]" for a scene object; with `withRect`,
  // " [x y w h]" last, in a shot's pixels.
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
  // Every action that went through is followed by the layout check of what it left on screen,
  // when the test program runs it (platform/testkit/step_check.h); the runner turns this off.
  bool checksSteps = true;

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

  // The object a person means by a name or a path's tail ("Alvos/1", also "Scene/Canvas/..."):
  // among the active objects it names, the first shown one that a tap reaches, else the first
  // shown one, else the first one.
  GameObject* find(const std::string& nameOrPath) const;
  bool visible(const std::string& nameOrPath) const;
  // The text of the object (a Text, an input field) or of the first Text among its children.
  std::string text(const std::string& nameOrPath) const;
  // What is drawn, in draw order (a graphic of no size is not; one scrolled out of its view is
  // marked so). The
  // marks are those of the layout check (platform/testkit/layout_check.h) on the frame, with the
  // text readings of testkit/legibility.h, which measure letters as the front end sets them.
  std::vector<ScreenItem> screen() const;
  // The scene objects drawn as sprites, on screen, that take taps through a 2D collider (map
  // markers and the like), in the order they are drawn; they lie under the UI.
  std::vector<ScreenItem> sceneColliders() const;
  // A point of a shot (pixels from the top left, y down) as the screen point `tapAt` takes.
  static Vec2 fromShot(Vec2 shot);
  // Where a tap on the object lands: the centre of its rect, or of its collider on screen.
  Vec2 screenPoint(GameObject* o) const;
  // Every active object's name, once each, in scene order (for "did you mean" hints).
  std::vector<std::string> names() const;

 private:
  Outcome reachable(GameObject* o, Vec2 at) const;
  // Not ok when `at`, o's point, lies outside the view that clips it: says which way it lies and
  // how to drag the view's content to bring it in.
  Outcome outOfView(GameObject* o, Vec2 at) const;
  // Whether a tap at the object's point would reach it (read only: no hit filter is asked).
  bool reaches(GameObject* o) const;
  // Runs one frame when a scene came in since the last one: the new objects' Start (where a screen
  // deals or shuffles its pieces) runs before an action reads where its target stands.
  void settle();
  Outcome inputField(const std::string& field, InputField*& out) const;
  void step(double seconds) { step_(seconds); }
  // Runs an action: the outermost one (a choose taps; a drag to a name drags to a point) is
  // followed by the step check when it went through.
  Outcome act(const char* action, const std::string& argument, const std::function<Outcome()>& run);
  int acting_ = 0;
  std::function<void(double)> step_;
  std::shared_ptr<int64_t> loadedAt_;  // the frame in which the last scene came in
};

}  // namespace plat
