#pragma once
// The event system: pointer actions (fed by tests, the runner's driver or a device) are raycast
// against the UI in draw order and dispatched to the components that handle them.
//
//   auto& es = plat::eventSystem();
//   es.click({960, 540});            // down and up in the next input phase
//   eng.runFrames(1);
//   es.pointerDown(a); eng.runFrames(1);
//   es.pointerMove(b); eng.runFrames(1);  // begins the drag once past dragThreshold
//   es.pointerUp(b);   eng.runFrames(1);  // drop on what is under b, then end of drag
//
// Dispatch follows the toolkit the screens were written for: the press goes to the first object up
// the chain from the topmost hit that handles pointer-down (else a click handler); a click is sent
// on release over the object whose click handler is the one that took the press; a drag goes to the
// first object up the chain that handles drag (or begin-drag). The delta of every drag event is the
// movement since the previous drag event (the first one since the press), so the deltas of a drag
// add up to the path from the press to the last position.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace plat {

struct PointerEvent {
  Vec2 position;       // screen pixels
  Vec2 pressPosition;  // where the current press began
  Vec2 delta;          // movement since the previous event (drag events: since the previous drag event)
  Obj pointerPress;           // the object that took the press (a down or click handler)
  Obj rawPointerPress;        // the topmost object hit by the press
  Obj lastPress;              // the previous pointerPress
  Obj pointerDrag;            // the object being dragged
  Obj pointerEnter;           // the object the pointer is over (enter was sent)
  Obj pointerCurrentRaycast;  // the topmost object under the pointer now
  Obj pointerPressRaycast;    // the topmost object under the pointer at the press
  std::vector<Obj> hovered;   // every object that got an enter and no exit yet
  int button = 0;
  int pointerId = 0;
  int clickCount = 0;
  double clickTime = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;
  void use() { used = true; }
};

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int depth = 0;  // position in draw order (higher is on top)
  Vec2 screenPosition;
};

enum class EventTriggerType {
  PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Drop, Select, Deselect,
};

// Handlers bound per pointer event at run time (`trigger->add(EventTriggerType::PointerClick, fn)`).
// Like the toolkit's, it handles every pointer event, so it also takes drags from its parents.
class EventTrigger : public Component {
 public:
  struct Entry {
    EventTriggerType eventID;
    UIEvent<PointerEvent&> callback;
  };
  std::vector<Entry> triggers;
  void add(EventTriggerType id, std::function<void(PointerEvent&)> fn);
  void fire(EventTriggerType id, PointerEvent& e);

  void OnPointerEnter(PointerEvent& e) override { fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEvent& e) override { fire(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEvent& e) override { fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEvent& e) override { fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEvent& e) override { fire(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEvent& e) override { fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEvent& e) override { fire(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEvent& e) override { fire(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEvent& e) override { fire(EventTriggerType::Drop, e); }
};

class EventSystem : public Module {
 public:
  EventSystem();

  // --- pointer actions, applied in order at the next input phase ---
  // A release ends that phase's actions; what was queued after it waits for the next frame.
  void pointerDown(Vec2 screen);
  void pointerMove(Vec2 screen);
  void pointerUp(Vec2 screen);
  void click(Vec2 screen);  // down and up in one input phase
  // Keyboard text for the focused input field, at the next input phase.
  void typeText(std::string text);
  bool pending() const { return !queue_.empty(); }
  // Distance in pixels from the press before a drag begins.
  float dragThreshold = 5;

  // --- reading the screen ---
  // Every enabled graphic on an active object under an enabled canvas, in draw order (bottom first).
  std::vector<Graphic*> drawOrder();
  // The same into `out`, whose room is kept (for a reader that asks every frame).
  void drawOrder(std::vector<Graphic*>& out);
  // The raycast targets under the point, topmost first. `askFilters` false leaves the hit filters
  // out (they may change state when asked): what a reader of the screen, not a press, wants.
  std::vector<RaycastResult> raycastAll(Vec2 screen, bool askFilters = true);
  GameObject* topmostAt(Vec2 screen, bool askFilters = true);
  // The same, over a draw order already in hand (drawOrder(), unchanged since): the first hit from
  // the top ends the search. For a caller that asks at many points of one frame.
  GameObject* topmostAt(const std::vector<Graphic*>& order, Vec2 screen, bool askFilters = true) const;
  // The object a press at this point would go to (the down or click handler up the chain from the
  // topmost hit); null when nothing would take it.
  GameObject* pressTargetAt(Vec2 screen);
  // True when the pointer's last position is over a raycast target.
  const PointerEvent& pointer() const { return ev_; }
  bool pointerHeld() const { return held_; }

  // --- selection (the focused input field is the selected object's) ---
  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* o);
  void setSelected(const Obj& o) { setSelected(o.get()); }

  // --- pointer events on 2D colliders ---
  // The topmost object whose 2D collider contains the screen point (the physics module through the
  // main camera unless a test sets another).
  std::function<GameObject*(Vec2 screen)> colliderHitTest;
  // A press that a UI raycast target took does not reach colliders.
  bool uiBlocksColliders = true;
  // The object whose collider took the current press.
  GameObject* mouseTarget() const { return mouseTarget_.get(); }

  void input() override;

 private:
  struct Action {
    enum Kind { Down, Move, Up, Text } kind;
    Vec2 pos;
    std::string text;
  };
  void processDown(Vec2 pos);
  void processMove(Vec2 pos);
  void processUp(Vec2 pos);
  void processKeys();
  void enterExit(GameObject* now);
  void deselectIfChanged(GameObject* over);
  bool hits(Graphic* g, Vec2 pos, bool askFilters = true) const;
  void sendMouse(GameObject* o, int which);

  // The canvases' layers of graphics as a walk over the scenes found them, kept while the scenes
  // stay as they are (treeVersion) and no nested canvas changed whether it sorts on its own; the
  // layers' sorting orders are read at each call.
  struct Layer {
    Canvas* canvas;
    size_t begin, end;  // its graphics in `graphics`
  };
  struct Layers {
    uint64_t version = 0;
    std::vector<Layer> layers;
    std::vector<Graphic*> graphics;
    std::vector<Canvas*> roots;  // fitted to the screen at each call
    std::vector<std::pair<Canvas*, bool>> nested;  // each nested canvas and its overrideSorting
    std::vector<std::pair<int, size_t>> sorted;    // (sorting order, layer), at each call
  } layers_;
  void walkLayers();

  std::vector<Action> queue_;
  PointerEvent ev_;
  bool held_ = false;
  Vec2 lastPos_;
  Vec2 lastDragPos_;
  Obj selected_;
  bool selecting_ = false;
  Obj mouseTarget_;
};

inline EventSystem& eventSystem() { return engine().module<EventSystem>(); }

// Calls the handlers of `kind` (a PointerKind bit) on the active, enabled components of `o`;
// false when it has none. A handler that throws is logged and the others still run.
bool executePointer(GameObject* o, unsigned kind, PointerEvent& e);
// The first object from `o` up the parent chain with a handler of any of the `kinds` bits.
GameObject* pointerHandlerUp(GameObject* o, unsigned kinds);

}  // namespace plat
