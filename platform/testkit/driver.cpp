/*
 * Plays a running app as a user would and reads back what its screen shows. An action finds an
 * object by name or path, works out its point on the screen, checks that a press there would meet
 * it, sends the press through the event system and steps the app so that it can react; a refusal
 * comes back as an Outcome with the reason in words. Actions run inside act, which puts one step
 * check around the outermost of nested actions. screen and sceneColliders send no input: they list
 * UI graphics and sprites with colliders, with marks for what is covered, cut off or hard to read.
 * Points are in screen pixels with y running up, and are turned over only for screenshots.
 */
#include "platform/testkit/driver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>

#include "platform/physics/physics.h"
#include "platform/ui/animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/legibility.h"
#include "platform/testkit/step_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace plat {

namespace {

// Looks through the object and what is below it. One enabled graphic with some alpha and a canvas
// is enough; after the first, the remaining visits return at once.
bool hasShownGraphic(GameObject& o) {
  bool shown = false;
  o.visit(
      [&](GameObject& g) {
        if (shown) return;
        for (Graphic* gr : g.getAll<Graphic>())
          if (gr->isActiveAndEnabled() && gr->visibleAlpha() > 0 && gr->canvas()) shown = true;
      },
      false);
  return shown;
}

// The last part of a picture's name in the asset manifest ("Imagens/sample/apple" shows as "apple").
std::string pictureName(const GameObject& o) {
  for (const Graphic* g : o.getAll<Graphic>()) {
    std::string name = g->mainTexture();
    // With no slash in the name, rfind gives npos, and npos + 1 wraps to 0, so the whole name is
    // returned.
    if (!name.empty()) return name.substr(name.rfind('/') + 1);
  }
  return "";
}

// True when a tap on the object is meant to reach it: a control, or a graphic that takes hits.
bool takesTaps(GameObject& o) {
  if (o.get<Selectable>()) return true;
  for (Graphic* g : o.getAll<Graphic>())
    if (g->raycastTarget && g->isActiveAndEnabled()) return true;
  return false;
}

// Rounds to the nearest whole pixel, halves away from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string whole(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

// The nearest mask on the object or above it, other than its own graphic's.
const GameObject* clipOf(const GameObject& o) {
  // Starts at the parent, so a mask on the object itself is not counted. A mask that is switched
  // off is passed over and the search goes on upward.
  for (const GameObject* p = o.parent(); p; p = p->parent())
    if ((p->get<Mask>() && p->get<Mask>()->enabled()) || (p->get<RectMask2D>() && p->get<RectMask2D>()->enabled())) return p;
  return nullptr;
}

}  // namespace

// A screenshot counts y from the top, a Rect from the bottom, so the top edge becomes the new y.
// On a screen 1080 high, a rect with y 100 and h 50 gets y = 1080 - 100 - 50 = 930.
Rect ScreenItem::shotRect() const {
  return {rect.x, static_cast<float>(Input::screenHeight()) - rect.y - rect.h, rect.w, rect.h};
}

// The inverse for a single point, which has no height to take off: 930 in the shot is 1080 - 930 =
// 150, the top edge of that same rect.
Vec2 Driver::fromShot(Vec2 shot) { return {shot.x, static_cast<float>(Input::screenHeight()) - shot.y}; }

// One item as one line: path, kind, quoted text, then a mark for each thing that is wrong or
// special. The rectangle, when asked for, is in screenshot coordinates.
std::string ScreenItem::line(bool withRect) const {
  std::string s = path + " " + kind;
  if (!text.empty()) s += " \"" + text + "\"";
  if (!interactable) s += " [off]";
  if (!coveredBy.empty()) s += " [covered by " + coveredBy + "]";
  if (overflows) s += " [overflows]";
  if (faint) s += " [faint]";
  if (noGlyph) s += " [no glyph]";
  if (noPicture) s += " [no picture]";
  if (outOfView) s += " [out of view]";
  if (collider) s += " [collider]";
  if (withRect) {
    const Rect r = shotRect();
    s += " [" + whole(r.x) + " " + whole(r.y) + " " + whole(r.w) + " " + whole(r.h) + "]";
  }
  return s;
}

// The app is captured by reference, so it has to outlive the driver.
Driver::Driver(TestApp& app) : Driver([&app](double s) { app.advance(s); }) {}
// loadedAt_ holds the frame number of the last scene load. The load listener keeps its own share
// of it, so a load that comes after the driver is gone still writes to living memory. It starts at
// the current frame, as if a scene had just been loaded.
Driver::Driver(std::function<void(double)> step)
    : step_(std::move(step)), loadedAt_(std::make_shared<int64_t>(engine().frameCount())) {
  engine().addLoadListener([at = loadedAt_](Scene&, LoadMode) { *at = engine().frameCount(); });
}

// Gives a newly loaded scene one frame before it is used. Once any frame has passed since the load
// the numbers differ and nothing is stepped, so calling it again costs nothing.
void Driver::settle() {
  if (engine().frameCount() == *loadedAt_) step(0.02);
}

// Finds an active object by its exact name, or by path when there is a slash. Several may match:
// the first shown one that a press would reach wins, then the first shown one, then the first of
// all. A single match is returned even if it is not shown, and no match gives nullptr.
GameObject* Driver::find(const std::string& nameOrPath) const {
  Engine& eng = engine();
  std::vector<GameObject*> named;
  if (nameOrPath.find('/') == std::string::npos) {
    eng.visitAll([&](GameObject& o) {
      if (o.activeInHierarchy() && o.name() == nameOrPath) named.push_back(&o);
    });
  } else {
    // A path from a root ("/Canvas/..."), or its tail; it may also start with the scene's name.
    const bool fromRoot = nameOrPath[0] == '/';
    const size_t slash = nameOrPath.find('/');
    // "Menu/Play" may mean the object Play in the scene Menu, or a path that ends that way; both
    // readings are tried, and the first applies only if there is such a scene.
    const Scene* scene = fromRoot ? nullptr : eng.sceneByName(nameOrPath.substr(0, slash));
    const std::string inScene = scene ? nameOrPath.substr(slash + 1) : "";
    auto endsWith = [](const std::string& path, const std::string& tail) {
      // The tail must begin at a whole name. "Menu/Play" fits "Canvas/Menu/Play", where the
      // character before it is a slash, but not "Canvas/SubMenu/Play", where it is a "b".
      return !tail.empty() && path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
             (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
    };
    eng.visitAll([&](GameObject& o) {
      if (!o.activeInHierarchy()) return;
      const std::string path = o.path();
      if (fromRoot ? path == nameOrPath.substr(1) : endsWith(path, nameOrPath) || (scene == o.scene() && path == inScene))
        named.push_back(&o);
    });
  }
  if (named.size() <= 1) return named.empty() ? nullptr : named.front();
  GameObject* shown = nullptr;
  for (GameObject* o : named) {
    if (!hasShownGraphic(*o)) continue;
    if (reaches(o)) return o;
    if (!shown) shown = o;
  }
  return shown ? shown : named.front();
}

bool Driver::visible(const std::string& nameOrPath) const {
  GameObject* o = find(nameOrPath);
  return o && hasShownGraphic(*o);
}

// An input field comes first, since its child texts need not be what was typed. Then the object's
// own Text, then one below it. "" stands both for no such object and for an empty text, so use
// find to tell them apart.
std::string Driver::text(const std::string& nameOrPath) const {
  GameObject* o = find(nameOrPath);
  if (!o) return "";
  if (auto* f = o->get<InputField>()) return f->text();
  if (auto* t = o->get<Text>()) return t->text;
  if (auto* t = o->getInChildren<Text>()) return t->text;
  return "";
}

// The world rect of a UI object is already in screen pixels, so its centre serves as it is. Other
// objects go through the main camera; without one, their world position is used unchanged.
Vec2 Driver::screenPoint(GameObject* o) const {
  if (o->tf().isRect) return o->worldRect().center();
  if (Camera* cam = Camera::main()) return cam->worldToScreen(o->position()).xy();
  return o->position().xy();
}

bool Driver::reaches(GameObject* o) const {
  auto& es = eventSystem();
  const Vec2 at = screenPoint(o);
  // Asks without the hit filters, as find calls this while merely looking. Colliders are asked
  // only where no UI is hit.
  GameObject* hit = es.topmostAt(at, false);
  if (!hit && es.colliderHitTest) hit = es.colliderHitTest(at);
  // Parent and child count as one target: a press on a button's label belongs to the button, and a
  // panel's press may land on its child.
  return hit && (hit->isChildOf(o) || o->isChildOf(hit));
}

// An empty Outcome means that nothing stands in the way. Only the nearest mask is asked, and only
// about UI objects; otherwise the answer names the side and suggests a drag.
Driver::Outcome Driver::outOfView(GameObject* o, Vec2 at) const {
  const GameObject* view = clipOf(*o);
  if (!view || !o->tf().isRect) return {};
  const Rect v = view->worldRect();
  if (v.contains(at)) return {};
  // Which way it lies, and the drag that brings it in: from the shown item nearest that side to
  // the one nearest the other (the content follows the pointer). y runs up.
  const bool across = at.y >= v.y && at.y <= v.y + v.h;
  const char* side = across ? (at.x > v.x + v.w ? "right of" : "left of") : (at.y < v.y ? "below" : "above");
  const char* way = across ? (at.x > v.x + v.w ? "to the left" : "to the right") : (at.y < v.y ? "upward" : "downward");
  auto along = [&](const GameObject* g) {
    const Vec2 c = g->worldRect().center();
    // For an object to the right, centres at x 100 and 300 give -100 and -300. The least is the
    // item at 300, so the hint is to drag from it to the one at 100, which pulls the content to
    // the left.
    return across ? (at.x > v.x + v.w ? -c.x : c.x) : (at.y < v.y ? c.y : -c.y);  // small: near o's side
  };
  std::string from, to;
  float least = 0, most = 0;
  view->visit([&](GameObject& g) {
    // Only items whose centre lies inside the view can be offered, because the drag has to press
    // the first of them.
    if (&g == view || !g.tf().isRect || !g.activeInHierarchy() || !hasShownGraphic(g)) return;
    const Rect r = g.worldRect();
    if (r.w <= 0 || r.h <= 0 || !v.contains(r.center())) return;
    // A name the runner's drag takes: one word that finds this object.
    std::string name = g.name().find(' ') == std::string::npos && find(g.name()) == &g ? g.name() : g.path();
    if (name.find(' ') != std::string::npos || find(name) != &g) return;
    const float a = along(&g);
    if (from.empty() || a < least) least = a, from = name;
    if (to.empty() || a > most) most = a, to = name;
  }, false);
  std::string how = "scroll it in first: drag the content of " + view->path() + " " + way;
  // With a single usable item both ends are the same and no drag can be named; the direction alone
  // is given.
  if (!from.empty() && from != to) how += " (drag " + from + " " + to + ")";
  return {false, o->name() + " is out of view (" + side + " " + view->path() + "); " + how};
}

Driver::Outcome Driver::reachable(GameObject* o, Vec2 at) const {
  // Asked first, because a scrolled-away object would otherwise be reported as covered or not
  // under the pointer, which gives no hint on how to get at it.
  if (Outcome r = outOfView(o, at); !r) return r;
  auto& es = eventSystem();
  // Uses the hit filters, unlike reaches, because here the answer must match what the press will
  // meet. Any UI on top decides the matter; colliders count only where there is none.
  GameObject* top = es.topmostAt(at);
  if (top) {
    if (top == o || top->isChildOf(o) || o->isChildOf(top)) return {};
    return {false, o->name() + " is covered by " + top->path()};
  }
  if (es.colliderHitTest) {
    GameObject* hit = es.colliderHitTest(at);
    if (hit && (hit == o || hit->isChildOf(o) || o->isChildOf(hit))) return {};
    if (hit) return {false, o->name() + " is covered by " + hit->path()};
  }
  return {false, o->name() + " is not under the pointer (nothing there takes a tap)"};
}

Driver::Outcome Driver::tap(const std::string& nameOrPath) {
  return act("tap", nameOrPath, [&]() -> Outcome {
    settle();
    GameObject* o = find(nameOrPath);
    if (!o) return {false, "no object named " + nameOrPath};
    // Taken after settle, since the frame it may step can move the object.
    Vec2 at = screenPoint(o);
    Outcome r = reachable(o, at);
    if (!r) return r;
    eventSystem().click(at);
    step(actionSeconds);
    return {};
  });
}

Driver::Outcome Driver::tapAt(Vec2 screen) {
  // act compares the action's name with "tap at" to know that the screen was pressed even when
  // this returns a failure. Change both together.
  return act("tap at", whole(screen.x) + " " + whole(screen.y), [&]() -> Outcome {
    auto& es = eventSystem();
    // Read without the hit filters: asking one may change what the press itself meets.
    bool target = es.topmostAt(screen, false) || (es.colliderHitTest && es.colliderHitTest(screen));
    // The press is made either way: a screen may read the pointer itself.
    es.click(screen);
    step(actionSeconds);
    if (!target) return {false, "nothing at " + whole(screen.x) + " " + whole(screen.y) + " takes a tap"};
    return {};
  });
}

Driver::Outcome Driver::dragTo(const std::string& from, Vec2 to) {
  return act("drag", from + " to " + whole(to.x) + " " + whole(to.y), [&]() -> Outcome {
    settle();
    GameObject* o = find(from);
    if (!o) return {false, "no object named " + from};
    Vec2 a = screenPoint(o);
    Outcome r = reachable(o, a);
    if (!r) return r;
    auto& es = eventSystem();
    // Kept in a handle and asked again after the step, because the press may destroy the object
    // and a plain pointer would then dangle.
    Obj piece(o);
    es.pointerDown(a);
    step(0.02);
    // The press must hold the piece named, not one that came to stand where it was.
    GameObject* took = es.pointer().rawPointerPress.get();
    // rawPointerPress is empty when the press met no UI; the mouse target then tells what was
    // taken.
    if (!took) took = es.mouseTarget();
    GameObject* held = piece.get();
    if (!held || !took || !(took == held || took->isChildOf(held) || held->isChildOf(took))) {
      // The pointer is released before giving up, so no press is left held for the next action.
      es.pointerUp(a);
      step(actionSeconds);
      return {false, from + " moved away from the press"};
    }
    constexpr int kSteps = 8;
    // Moves in equal parts with a frame after each, so the app sees a moving pointer and not a
    // jump. From x 0 to 80 it stops at 10, 20 and so on; the eighth part is 8/8, the target
    // itself.
    for (int i = 1; i <= kSteps; ++i) {
      es.pointerMove(Vec2::lerp(a, to, static_cast<float>(i) / kSteps));
      step(0.02);
    }
    es.pointerUp(to);
    step(actionSeconds);
    return {};
  });
}

Driver::Outcome Driver::drag(const std::string& from, const std::string& to) {
  return act("drag", from + " to " + to, [&]() -> Outcome {
    settle();
    GameObject* target = find(to);
    if (!target) return {false, "no object named " + to};
    // The target's point is fixed before the press; if the target moves during the drag, the
    // release still goes to the old place.
    return dragTo(from, screenPoint(target));
  });
}

// Accepts the field itself or an object with a field below it. f can be set even when the result
// is a refusal, so callers use it only after a success.
Driver::Outcome Driver::inputField(const std::string& field, InputField*& f) const {
  GameObject* o = find(field);
  if (!o) return {false, "no object named " + field};
  f = o->get<InputField>();
  if (!f) f = o->getInChildren<InputField>();
  if (!f) return {false, field + " is not an input field"};
  return reachable(f->gameObject(), screenPoint(f->gameObject()));
}

Driver::Outcome Driver::type(const std::string& field, const std::string& text) {
  return act("type", field + " " + text, [&]() -> Outcome {
    InputField* f = nullptr;
    if (Outcome r = inputField(field, f); !r) return r;
    auto& es = eventSystem();
    // The click gives the field the focus; the text then goes to whatever is selected, not to f
    // directly.
    es.click(screenPoint(f->gameObject()));
    es.typeText(text);
    step(actionSeconds);
    return {};
  });
}

Driver::Outcome Driver::clear(const std::string& field) {
  return act("clear", field, [&]() -> Outcome {
    InputField* f = nullptr;
    if (Outcome r = inputField(field, f); !r) return r;
    // Refused before the loop below, which ends only when the text is empty. A read-only field
    // that is already empty counts as cleared.
    if (f->readOnly && !f->text().empty()) return {false, field + " is read-only"};
    eventSystem().click(screenPoint(f->gameObject()));
    step(0.02);
    // Deleting may run the app's own handlers, and these may destroy the field; the handle then
    // turns false and the loop stops.
    Comp<InputField> h = f;
    while (h && !h->text().empty()) h->deleteLast();
    step(actionSeconds);
    return {};
  });
}

Driver::Outcome Driver::key(const std::string& keyName) {
  return act("key", keyName, [&]() -> Outcome {
    auto k = parseKey(keyName);
    if (!k) return {false, "unknown key " + keyName};
    Input::tapKey(*k);
    // Even with a small actionSeconds the app runs for at least 0.04 s after the key: 0.01 becomes
    // 0.04, while 0.5 stays 0.5.
    step(std::max(actionSeconds, 0.04));
    return {};
  });
}

Driver::Outcome Driver::choose(const std::string& dropdown, const std::string& option) {
  return act("choose", dropdown + " " + option, [&]() -> Outcome {
    GameObject* o = find(dropdown);
    if (!o) return {false, "no object named " + dropdown};
    auto* d = o->get<Dropdown>();
    if (!d) return {false, dropdown + " is not a dropdown"};
    int index = -1;
    // The text must match exactly. There is no break, so with two equal options the later one is
    // chosen.
    for (size_t i = 0; i < d->options.size(); ++i)
      if (d->options[i].text == option) index = static_cast<int>(i);
    if (index < 0) return {false, dropdown + " has no option " + option};
    // Opens the list by a tap that is checked like any other. It is nested in this action, so the
    // step check still sees one "choose".
    if (Outcome r = tap(dropdown); !r) return r;
    if (!d->isExpanded()) return {false, dropdown + " did not open"};
    GameObject* item = d->item(index);
    if (!item) return {false, dropdown + " shows no item for " + option};
    Vec2 at = screenPoint(item);
    // An item may lie outside the part of the list that shows. The refusal then tells how to
    // scroll to it, and the list stays open for that.
    if (Outcome r = reachable(item, at); !r) return r;
    eventSystem().click(at);
    step(actionSeconds);
    return {};
  });
}

Driver::Outcome Driver::toggle(const std::string& name) {
  return act("toggle", name, [&]() -> Outcome {
    GameObject* o = find(name);
    if (!o) return {false, "no object named " + name};
    if (!o->get<Toggle>() && !o->getInChildren<Toggle>()) return {false, name + " is not a toggle"};
    // Presses the object named, even when the Toggle is on a child. Success means that the tap was
    // made; whether the value changed is for the caller to read.
    return tap(name);
  });
}

// acting_ counts how deep the actions are nested. A drag calls dragTo, which comes here again at
// depth 1, so only the outer "drag" runs the checks. After a refusal that pressed nothing, the
// check after the step is left out.
Driver::Outcome Driver::act(const char* action, const std::string& argument, const std::function<Outcome()>& run) {
  if (acting_ == 0 && checksSteps) testkit::StepCheck::before();
  ++acting_;
  Outcome r = run();
  --acting_;
  // A tap at a point presses the screen even where nothing takes it.
  const bool pressed = r || std::string(action) == "tap at";
  if (pressed && acting_ == 0 && checksSteps) testkit::StepCheck::after(action, argument);
  return r;
}

// Active objects only, each name once, in the order they are first visited.
std::vector<std::string> Driver::names() const {
  std::vector<std::string> out;
  std::set<std::string> seen;
  engine().visitAll([&](GameObject& o) {
    if (o.activeInHierarchy() && seen.insert(o.name()).second) out.push_back(o.name());
  });
  return out;
}

namespace {

// rfind from position 0 can match only at the start, so the rest of the string is not searched.
bool starts(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

}  // namespace

std::vector<ScreenItem> Driver::screen() const {
  const Camera::KeepMain sameCamera;  // one look-up of the main camera for the whole reading
  std::vector<ScreenItem> out;
  // Runs in step with out: entry k of both is the same item, so whatever adds to one must add to
  // the other.
  std::vector<size_t> drawnAt;  // each item's place in the draw order
  std::vector<GameObject*> seen;
  const testkit::Frame frame;  // the draw order once, its graphics found by where they lie
  for (Graphic* g : frame.order()) {
    if (g->visibleAlpha() <= 0) continue;
    GameObject* o = g->gameObject();
    // Several graphics of one object that follow each other in the draw order give one item, taken
    // from the first of them.
    if (!seen.empty() && seen.back() == o) continue;
    const Rect r = o->worldRect();
    if (r.w <= 0 || r.h <= 0) continue;  // folded away (a closed side menu): nothing shows
    seen.push_back(o);
    ScreenItem it;
    if (const GameObject* m = clipOf(*o); m && !m->worldRect().overlaps(r)) it.outOfView = true;  // scrolled away
    it.object = o;
    it.path = o->path();
    it.kind = uiKind(*o);
    it.text = uiText(*o);
    if (it.text.empty() && (it.kind == "Image" || it.kind == "RawImage")) it.text = pictureName(*o);
    if (auto* s = o->get<Selectable>()) it.interactable = s->isInteractable();
    it.rect = r;
    // Readings of a scrolled-away or empty text would say nothing useful, so they are not taken.
    if (auto* t = dynamic_cast<Text*>(g); t && !it.text.empty() && !it.outOfView) {
      testkit::TextReading reading = testkit::readText(*t, frame);
      it.overflows = reading.overflows;
      it.faint = reading.faint();
    }
    if (takesTaps(*o)) {
      GameObject* top = frame.topmostAt(screenPoint(o));  // reading changes nothing
      if (top && top != o && !top->isChildOf(o) && !o->isChildOf(top)) it.coveredBy = top->path();
    }
    out.push_back(std::move(it));
    drawnAt.push_back(frame.indexOf(g));
  }
  // What takes no tap is covered when a panel or veil that takes taps, at least half opaque, is
  // drawn over the whole of what shows of it on the screen (the report over the menu): a tap there
  // meets the panel, and the eye its face.
  auto catches = [](const Graphic* g) {
    return g->raycastTarget && g->isActiveAndEnabled() && g->visibleAlpha() >= 0.5f;
  };
  const float sw = static_cast<float>(Input::screenWidth()), sh = static_cast<float>(Input::screenHeight());
  for (size_t k = 0; k < out.size(); ++k) {
    ScreenItem& it = out[k];
    if (!it.coveredBy.empty() || takesTaps(*it.object)) continue;
    // Cuts the item to the screen, so that a panel need not reach past the edge to cover it. On a
    // screen 1920 wide, an item at x 1900 and 100 wide shows from 1900 to 1920.
    const float x0 = std::max(it.rect.x, 0.0f), y0 = std::max(it.rect.y, 0.0f);
    const float x1 = std::min(it.rect.x + it.rect.w, sw), y1 = std::min(it.rect.y + it.rect.h, sh);
    if (x1 <= x0 || y1 <= y0) continue;  // off the screen
    // Such a panel holds the centre of what shows: the graphics there, the topmost first, name it.
    const std::vector<size_t> here = frame.at({(x0 + x1) / 2, (y0 + y1) / 2});
    // Goes down from the topmost graphic and stops at the item's own place in the draw order: what
    // was drawn earlier lies under it and cannot cover it.
    for (auto c = here.rbegin(); c != here.rend() && *c > drawnAt[k]; ++c) {
      const Graphic* g = frame.order()[*c];
      const GameObject* over = g->gameObject();
      if (!catches(g) || over == it.object || over->isChildOf(it.object) || it.object->isChildOf(over)) continue;
      const Rect r = over->worldRect();
      // One pixel of slack on each side takes up rounding: a panel from 101 to 199 still covers an
      // item from 100 to 200.
      if (r.x <= x0 + 1 && r.y <= y0 + 1 && r.x + r.w >= x1 - 1 && r.y + r.h >= y1 - 1) {
        it.coveredBy = over->path();
        break;
      }
    }
  }
  // What the layout check sees on this frame marks the same objects.
  testkit::LayoutCheck check;
  check.pictureColor = testkit::drawnPictureColor;
  // A problem names its object only by path, and several objects can share one; each of them gets
  // the mark.
  std::unordered_multimap<std::string, size_t> byPath;
  std::unordered_map<const GameObject*, size_t> byObject;
  for (size_t i = 0; i < out.size(); ++i) {
    byPath.emplace(out[i].path, i);
    byObject.emplace(out[i].object, i);
  }
  for (const testkit::LayoutProblem& p : check.run())
    for (auto [at, end] = byPath.equal_range(p.path); at != end; ++at) {
      ScreenItem& it = out[at->second];
      // These heads must match the wording of the layout check; if a message there is changed, its
      // mark is silently lost here.
      if (starts(p.what, "faint")) it.faint = true;
      if (starts(p.what, "overflows")) it.overflows = true;
      if (starts(p.what, "has a character")) it.noGlyph = true;
      if (starts(p.what, "names the picture")) it.noPicture = true;
      // "covered by " is 11 characters long, so the rest is the path of what covers it. A cover
      // found earlier is kept.
      if (starts(p.what, "covered by ") && it.coveredBy.empty()) it.coveredBy = p.what.substr(11);
    }
  // A text inside a covered control is as out of reach as the control.
  for (ScreenItem& it : out) {
    // Comes last, because a control may have been marked as covered by any of the steps above. The
    // walk upward ends at the first covered control that has an item of its own.
    if (it.kind != "Text" || !it.coveredBy.empty()) continue;
    for (const GameObject* p = it.object->parent(); p && it.coveredBy.empty(); p = p->parent())
      if (p->get<Selectable>())
        if (auto c = byObject.find(p); c != byObject.end() && !out[c->second].coveredBy.empty())
          it.coveredBy = out[c->second].coveredBy;
  }
  return out;
}

// Lists sprites that have a collider and whose centre is on the screen. Without a main camera or a
// collider test nothing can be placed or asked, and the list is empty.
std::vector<ScreenItem> Driver::sceneColliders() const {
  std::vector<ScreenItem> out;
  Camera* cam = Camera::main();
  auto& es = eventSystem();
  if (!cam || !es.colliderHitTest) return out;
  const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  std::vector<std::pair<int, ScreenItem>> found;
  std::optional<testkit::Frame> frame;  // the draw order, once there is a sprite to ask about
  engine().visitAll([&](GameObject& o) {
    if (!o.activeInHierarchy() || o.tf().isRect) return;
    const Collider2D* collider = nullptr;
    // Takes the first registered collider; the rest of the object's colliders do not add to its
    // rectangle.
    for (const Collider2D* c : o.getAll<Collider2D>())
      if (c->registered() && !collider) collider = c;
    const SpriteRenderer* sprite = o.get<SpriteRenderer>();
    if (!collider || !sprite || !sprite->isVisible() || sprite->color.a <= 0) return;
    const Vec2 at = screenPoint(&o);
    if (at.x < 0 || at.y < 0 || at.x > w || at.y > h) return;
    ScreenItem it;
    it.object = &o;
    it.path = o.path();
    it.kind = "Sprite";
    it.text = sprite->sprite.substr(sprite->sprite.rfind('/') + 1);
    it.collider = true;
    const Rect b = collider->bounds();
    const Vec2 lo = cam->worldToScreen(Vec3(b.x, b.y, 0)).xy(), hi = cam->worldToScreen(Vec3(b.x + b.w, b.y + b.h, 0)).xy();
    // The two projected corners may come out in either order, so the smaller one is the origin and
    // the size is made positive: (300, 200) and (100, 250) give x 100, y 200, w 200, h 50.
    it.rect = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
    if (!frame) frame.emplace();
    // UI is asked before the colliders, in the same order as a tap meets them.
    GameObject* top = frame->topmostAt(at);
    if (!top) top = es.colliderHitTest(at);
    if (top && !top->isChildOf(&o) && !o.isChildOf(top)) it.coveredBy = top->path();
    found.push_back({sprite->sortingOrder, std::move(it)});
  });
  // Lower sorting orders come first; the sort is stable, so sprites of equal order stay as they
  // were visited.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [order, it] : found) out.push_back(std::move(it));
  return out;
}

}  // namespace plat
