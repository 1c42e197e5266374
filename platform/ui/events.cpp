/*
 * Turns queued pointer and text actions into handler calls on UI objects and scene colliders. Each
 * input() pass works through the queue up to and including the first release. A press, move or
 * release finds the topmost graphic under the pointer, then climbs its parents to the nearest
 * object that handles the event in question. One PointerEvent, ev_, carries press, click, drag and
 * hover state from action to action, so the order of its updates around the handler calls matters.
 * The draw order behind the hit tests is cached until the object tree or a nested canvas's sorting
 * flag changes.
 */
#include "platform/ui/events.h"

#include <algorithm>
#include <exception>

#include "platform/physics/physics.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"
#include "platform/core/log.h"

namespace plat {

namespace {

enum MouseCall { kMouseDown, kMouseDrag, kMouseUp, kMouseUpAsButton };

void call(Component* c, unsigned kind, PointerEvent& e) {
  // Expects a single event bit; a combination of bits matches no case and calls nothing.
  switch (kind) {
    case kPtrClick: c->OnPointerClick(e); break;
    case kPtrDown: c->OnPointerDown(e); break;
    case kPtrUp: c->OnPointerUp(e); break;
    case kPtrEnter: c->OnPointerEnter(e); break;
    case kPtrExit: c->OnPointerExit(e); break;
    case kPtrBeginDrag: c->OnBeginDrag(e); break;
    case kPtrDrag: c->OnDrag(e); break;
    case kPtrEndDrag: c->OnEndDrag(e); break;
    case kPtrDrop: c->OnDrop(e); break;
    default: break;
  }
}

bool handles(const GameObject& o, unsigned kinds) {
  for (auto& c : o.components())
    if (!c->destroyed() && (c->pointerMask() & kinds) && c->isActiveAndEnabled()) return true;
  return false;
}

// Whether an object takes selection (a selectable or an event trigger).
bool selectHandler(const GameObject& o) {
  for (auto& c : o.components()) {
    if (c->destroyed() || !c->isActiveAndEnabled()) continue;
    if (dynamic_cast<Selectable*>(c.get()) || dynamic_cast<EventTrigger*>(c.get())) return true;
  }
  return false;
}

// Null for objects in separate trees, which makes enterExit() walk both chains up to their roots.
GameObject* commonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (GameObject* p = a; p; p = p->parent())
    if (b->isChildOf(p)) return p;
  return nullptr;
}

Canvas* enabledCanvas(const GameObject& o) {
  for (Canvas* c : o.getAll<Canvas>())
    if (c->enabled()) return c;
  return nullptr;
}

}  // namespace

bool executePointer(GameObject* o, unsigned kind, PointerEvent& e) {
  if (!o || o->destroyed()) return false;
  // Handles are taken first because a handler may add, remove or destroy components while the
  // calls go out.
  std::vector<Comp<Component>> targets;
  for (auto& c : o->components())
    if (!c->destroyed() && (c->pointerMask() & kind) && c->isActiveAndEnabled()) targets.push_back(c->handle());
  for (auto& h : targets) {
    Component* c = h.get();
    // Asked again since an earlier handler may have disabled this one.
    if (!c || !c->isActiveAndEnabled()) continue;
    // Caught per component, so one that throws does not keep the others from the event.
    try {
      call(c, kind, e);
    } catch (const std::exception& ex) {
      log("pointer handler on " + o->name() + " failed: " + ex.what());
    }
  }
  // True when there was a component to call, even if its handler threw.
  return !targets.empty();
}

// The search starts with `o` itself, and an object qualifies when an enabled component handles at
// least one of `kinds`.
GameObject* pointerHandlerUp(GameObject* o, unsigned kinds) {
  for (; o; o = o->parent())
    if (!o->destroyed() && handles(*o, kinds)) return o;
  return nullptr;
}

// ------------------------------------------------------------------ EventTrigger

void EventTrigger::add(EventTriggerType id, std::function<void(PointerEvent&)> fn) {
  for (auto& t : triggers)
    if (t.eventID == id) {
      t.callback.add(std::move(fn));
      return;
    }
  triggers.push_back({id, {}});
  triggers.back().callback.add(std::move(fn));
}

void EventTrigger::fire(EventTriggerType id, PointerEvent& e) {
  // A callback may add or remove triggers, which would invalidate iteration over the original.
  auto copy = triggers;
  for (auto& t : copy)
    if (t.eventID == id) t.callback.invoke(e);
}

// ------------------------------------------------------------------ EventSystem

EventSystem::EventSystem() {
  // Input edges are cleared before this module applies pointer actions in a frame.
  engine().module<InputModule>();
  // Pointer presses that no UI element takes go to the scene collider under them, seen through the
  // main camera.
  colliderHitTest = [](Vec2 screen) -> GameObject* {
    Physics2D* physics = engine().findModule<Physics2D>();
    Camera* cam = Camera::main();
    if (!physics || !cam) return nullptr;
    return physics->topmostAt(cam->screenToWorld(Vec3(screen.x, screen.y, 0)).xy());
  };
}

void EventSystem::pointerDown(Vec2 screen) { queue_.push_back({Action::Down, screen, {}}); }
void EventSystem::pointerMove(Vec2 screen) { queue_.push_back({Action::Move, screen, {}}); }
void EventSystem::pointerUp(Vec2 screen) { queue_.push_back({Action::Up, screen, {}}); }
// Both halves can run in one input() pass. Two clicks queued together need two passes, because a
// pass ends at a release.
void EventSystem::click(Vec2 screen) {
  pointerDown(screen);
  pointerUp(screen);
}
void EventSystem::typeText(std::string text) { queue_.push_back({Action::Text, {}, std::move(text)}); }

std::vector<Graphic*> EventSystem::drawOrder() {
  std::vector<Graphic*> out;
  drawOrder(out);
  return out;
}

void EventSystem::walkLayers() {
  Layers& L = layers_;
  L.layers.clear();
  L.graphics.clear();
  L.roots.clear();
  L.nested.clear();
  // Each layer's graphics in walk order; a nested canvas that sorts on its own starts a layer, and
  // what follows it in its parent's layer goes on in a layer of the parent's canvas again.
  std::vector<std::vector<Graphic*>> items;
  std::function<void(GameObject*, int)> walk = [&](GameObject* o, int layer) {
    if (o->destroyed() || !o->activeInHierarchy()) return;
    if (Canvas* c = enabledCanvas(*o)) {
      // Flipping overrideSorting has to trigger a new walk, so drawOrder() compares these recorded
      // values with the current ones.
      if (layer >= 0) L.nested.push_back({c, c->overrideSorting});
      if (layer < 0 || c->overrideSorting) {
        if (layer < 0) L.roots.push_back(c);
        L.layers.push_back({c, 0, 0});
        items.emplace_back();
        // `layer` is this call's own copy, so siblings after a nested canvas go back to the
        // parent's layer. Canvas A holding a1, a sorting canvas B with b1, then a2 gives the
        // layers {a1, a2} and {b1}.
        layer = static_cast<int>(L.layers.size()) - 1;
      }
    }
    // Still -1 outside any enabled canvas; graphics there are left out of the order.
    if (layer >= 0)
      for (auto& c : o->components())
        if (auto* g = detail::castTo<Graphic>(c.get()); g && !g->destroyed() && g->enabled())
          items[static_cast<size_t>(layer)].push_back(g);
    for (size_t i = 0; i < o->childCount(); ++i) walk(o->child(i), layer);
  };
  Engine& eng = engine();
  for (int i = 0; i < eng.sceneCount(); ++i)
    if (Scene* s = eng.sceneAt(i))
      for (GameObject* r : s->roots()) walk(r, -1);
  for (GameObject* r : eng.persistentScene().roots()) walk(r, -1);
  for (size_t i = 0; i < L.layers.size(); ++i) {
    L.layers[i].begin = L.graphics.size();
    L.graphics.insert(L.graphics.end(), items[i].begin(), items[i].end());
    L.layers[i].end = L.graphics.size();
  }
  L.version = treeVersion();
}

void EventSystem::drawOrder(std::vector<Graphic*>& out) {
  Layers& L = layers_;
  bool fresh = L.version == treeVersion();
  for (size_t i = 0; fresh && i < L.nested.size(); ++i) fresh = L.nested[i].first->overrideSorting == L.nested[i].second;
  if (!fresh) walkLayers();
  for (Canvas* c : L.roots) c->fitToScreen();
  L.sorted.clear();
  // Read on every call, so a changed sortingOrder takes effect without a new walk.
  for (size_t i = 0; i < L.layers.size(); ++i) L.sorted.push_back({L.layers[i].canvas->sortingOrder, i});
  // Stability keeps walk order among equal values: layers with orders 0, 5, 0 come out as first,
  // third, second.
  std::stable_sort(L.sorted.begin(), L.sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  out.clear();
  for (const auto& [order, i] : L.sorted)
    out.insert(out.end(), L.graphics.begin() + static_cast<long>(L.layers[i].begin),
               L.graphics.begin() + static_cast<long>(L.layers[i].end));
}

bool EventSystem::hits(Graphic* g, Vec2 pos, bool askFilters) const {
  Rect r = g->go().worldRect();
  if (r.w <= 0 || r.h <= 0 || !r.contains(pos)) return false;
  bool ignoreParentGroups = false;
  // Climbs from the graphic through its parents, since a group, mask or filter on any of them can
  // refuse the hit.
  for (GameObject* o = g->gameObject(); o; o = o->parent()) {
    bool stop = false;
    for (auto& comp : o->components()) {
      Component* c = comp.get();
      if (c->destroyed() || !c->enabled()) continue;
      if (auto* cv = dynamic_cast<Canvas*>(c)) {
        // The climb ends only after this object's remaining components are checked; masks and
        // groups above a canvas that sorts on its own do not count.
        if (cv->overrideSorting) stop = true;
      } else if (auto* grp = dynamic_cast<CanvasGroup*>(c)) {
        if (ignoreParentGroups) continue;
        // Set before the test below, so this group still has its say while later ones are skipped.
        if (grp->ignoreParentGroups) ignoreParentGroups = true;
        if (!grp->blocksRaycasts) return false;
      } else if (dynamic_cast<Mask*>(c) || dynamic_cast<RectMask2D*>(c)) {
        if (!o->worldRect().contains(pos)) return false;
      } else if (auto* gr = dynamic_cast<Graphic*>(c)) {
        if (askFilters && gr->raycastFilter) {
          auto filter = gr->raycastFilter;  // the filter may remove itself
          if (!filter(pos)) return false;
        }
      }
    }
    if (stop) break;
  }
  return true;
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screen, bool askFilters) {
  auto order = drawOrder();
  // A raycast filter is foreign code and may destroy graphics further down the order, so raw
  // pointers are not kept across hits().
  std::vector<Comp<Graphic>> handles;
  handles.reserve(order.size());
  for (Graphic* g : order) handles.push_back(g->handle<Graphic>());
  std::vector<RaycastResult> out;
  // Backwards through the draw order: what is drawn last lies on top and comes first in the
  // result.
  for (size_t i = order.size(); i-- > 0;) {
    Graphic* g = handles[i].get();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (hits(g, screen, askFilters)) out.push_back({g->gameObject(), g, static_cast<int>(i), screen});
  }
  return out;
}

GameObject* EventSystem::topmostAt(Vec2 screen, bool askFilters) {
  auto hitsHere = raycastAll(screen, askFilters);
  return hitsHere.empty() ? nullptr : hitsHere.front().gameObject;
}

// Stops at the first hit instead of collecting them all. The graphics in `order` are used without
// a check, so they must still exist.
GameObject* EventSystem::topmostAt(const std::vector<Graphic*>& order, Vec2 screen, bool askFilters) const {
  for (size_t i = order.size(); i-- > 0;) {
    Graphic* g = order[i];
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (hits(g, screen, askFilters)) return g->gameObject();
  }
  return nullptr;
}

// Uses the same rule as processDown(): the nearest press handler wins, and a click handler counts
// only when there is none.
GameObject* EventSystem::pressTargetAt(Vec2 screen) {
  GameObject* over = topmostAt(screen);
  if (GameObject* down = pointerHandlerUp(over, kPtrDown)) return down;
  return pointerHandlerUp(over, kPtrClick);
}

void EventSystem::setSelected(GameObject* o) {
  // A selection handler that selects something else is refused, so the outer request stands.
  if (selecting_) {
    log("event system: selecting " + (o ? o->name() : std::string("nothing")) + " while already selecting");
    return;
  }
  if (selected_.get() == o) return;
  selecting_ = true;
  Obj old = selected_;
  // Changed before the notifications, so handlers already see the new selection.
  selected_ = Obj(o);
  auto notify = [](GameObject* target, bool select) {
    if (!target) return;
    std::vector<Comp<Selectable>> sel;
    for (Selectable* s : target->getAll<Selectable>()) sel.push_back(s->handle<Selectable>());
    for (auto& h : sel)
      if (Selectable* s = h.get(); s && s->isActiveAndEnabled()) select ? s->onSelect() : s->onDeselect();
    std::vector<Comp<EventTrigger>> trig;
    for (EventTrigger* t : target->getAll<EventTrigger>()) trig.push_back(t->handle<EventTrigger>());
    PointerEvent none;
    for (auto& h : trig)
      if (EventTrigger* t = h.get(); t && t->isActiveAndEnabled())
        t->fire(select ? EventTriggerType::Select : EventTriggerType::Deselect, none);
  };
  // If an exception got out here, selecting_ would stay true and every later selection would be
  // refused.
  try {
    notify(old.get(), false);
    notify(o, true);
  } catch (const std::exception& ex) {
    log(std::string("selection handler failed: ") + ex.what());
  }
  selecting_ = false;
}

void EventSystem::deselectIfChanged(GameObject* over) {
  // The nearest parent that takes selection decides: pressing a label inside the selected button
  // keeps the selection, pressing elsewhere clears it. Nothing new is selected here.
  GameObject* handler = over;
  while (handler && !selectHandler(*handler)) handler = handler->parent();
  if (handler != selected_.get()) setSelected(nullptr);
}

void EventSystem::enterExit(GameObject* now) {
  PointerEvent& e = ev_;
  e.hovered.erase(std::remove_if(e.hovered.begin(), e.hovered.end(), [](const Obj& h) { return !h; }), e.hovered.end());
  GameObject* was = e.pointerEnter.get();
  // Also reached when the hovered object was destroyed. Its surviving parents get their exit here
  // and, if still under the pointer, are entered again below.
  if (!now || !was) {
    auto hovered = e.hovered;
    e.hovered.clear();
    // Innermost first.
    auto depth = [](const Obj& h) {
      int d = 0;
      for (GameObject* p = h.get(); p; p = p->parent()) ++d;
      return d;
    };
    std::stable_sort(hovered.begin(), hovered.end(), [&](const Obj& a, const Obj& b) { return depth(a) > depth(b); });
    for (auto& h : hovered) executePointer(h.get(), kPtrExit, e);
    if (!now) {
      e.pointerEnter = Obj();
      return;
    }
  }
  if (was == now) return;
  // Objects above both are neither left nor entered: going from one button to another in the same
  // panel exits the first and enters the second, and the panel hears nothing.
  GameObject* root = commonRoot(was, now);
  for (GameObject* t = was; t && t != root; t = t->parent()) {
    executePointer(t, kPtrExit, e);
    e.hovered.erase(std::remove(e.hovered.begin(), e.hovered.end(), Obj(t)), e.hovered.end());
  }
  // Updated before the enter calls, so their handlers read the new object from the event.
  e.pointerEnter = Obj(now);
  for (GameObject* t = now; t && t != root; t = t->parent()) {
    executePointer(t, kPtrEnter, e);
    e.hovered.push_back(Obj(t));
  }
}

void EventSystem::sendMouse(GameObject* o, int which) {
  if (!o || o->destroyed()) return;
  std::vector<Comp<Component>> comps;
  // No event mask is asked here; each active component gets the call.
  for (auto& c : o->components()) comps.push_back(c->handle());
  for (auto& h : comps) {
    Component* c = h.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    try {
      switch (which) {
        case kMouseDown: c->OnMouseDown(); break;
        case kMouseDrag: c->OnMouseDrag(); break;
        case kMouseUp: c->OnMouseUp(); break;
        case kMouseUpAsButton: c->OnMouseUpAsButton(); break;
        default: break;
      }
    } catch (const std::exception& ex) {
      log("mouse handler on " + o->name() + " failed: " + ex.what());
    }
  }
}

void EventSystem::processDown(Vec2 pos) {
  // A second press without a release between is treated as a move, keeping the first press and its
  // drag intact.
  if (held_) {
    processMove(pos);
    return;
  }
  Input::applyPointerDown(pos);
  held_ = true;
  PointerEvent& e = ev_;
  GameObject* over = topmostAt(pos);
  e.position = pos;
  e.delta = {};
  lastPos_ = lastDragPos_ = pos;
  e.pointerCurrentRaycast = Obj(over);
  e.eligibleForClick = true;
  e.dragging = false;
  e.used = false;
  e.button = 0;
  e.pressPosition = pos;
  e.pointerPressRaycast = Obj(over);

  // Comes before the press handler, so that a selection made by that handler is not cleared again.
  deselectIfChanged(over);
  if (e.pointerEnter.get() != over) enterExit(over);

  GameObject* pressed = pointerHandlerUp(over, kPtrDown);
  if (pressed) executePointer(pressed, kPtrDown, e);
  // An object that handles only clicks is still recorded as pressed, which processUp() needs to
  // give it the click.
  if (!pressed) pressed = pointerHandlerUp(over, kPtrClick);

  double now = engine().time();
  // Counts quick presses on the same object, measured from press to press: at 1.0, 1.2 and 1.6 the
  // counts are 1, 2 and 1.
  if (pressed && pressed == e.lastPress.get() && now - e.clickTime < 0.3)
    ++e.clickCount;
  else
    e.clickCount = 1;
  e.clickTime = now;
  e.pointerPress = Obj(pressed);
  e.rawPointerPress = Obj(over);
  // Chosen once at the press; the drag stays with this object wherever the pointer goes.
  e.pointerDrag = Obj(pointerHandlerUp(over, kPtrDrag | kPtrBeginDrag));

  mouseTarget_ = Obj();
  // With uiBlocksColliders off, a collider gets the press even when a graphic was hit.
  if (colliderHitTest && !(uiBlocksColliders && over)) {
    mouseTarget_ = Obj(colliderHitTest(pos));
    sendMouse(mouseTarget_.get(), kMouseDown);
  }
}

void EventSystem::processMove(Vec2 pos) {
  Input::applyPointerMove(pos);
  PointerEvent& e = ev_;
  Vec2 delta = pos - lastPos_;
  lastPos_ = pos;
  e.position = pos;
  e.delta = delta;
  GameObject* over = topmostAt(pos);
  e.pointerCurrentRaycast = Obj(over);
  // Hover follows the pointer whether or not it is held down.
  enterExit(over);
  if (!held_ || !e.pointerDrag || delta == Vec2{}) return;
  // Measured from the press, so small moves add up. With a threshold of 10, moves to 4, 8 and 12
  // pixels start the drag at 12, and its first delta is the full 12 because lastDragPos_ has not
  // moved since the press.
  if (!e.dragging && Vec2::distance(e.pressPosition, pos) >= dragThreshold) {
    e.delta = pos - lastDragPos_;
    executePointer(e.pointerDrag.get(), kPtrBeginDrag, e);
    e.dragging = true;
  }
  if (!e.dragging) return;
  // When the drag belongs to another object, such as a list around a button, the pressed one gets
  // its release now and loses the click. An object that is both keeps its chance of a click.
  if (e.pointerPress.get() != e.pointerDrag.get()) {
    executePointer(e.pointerPress.get(), kPtrUp, e);
    e.eligibleForClick = false;
    e.pointerPress = Obj();
    e.rawPointerPress = Obj();
  }
  e.delta = pos - lastDragPos_;
  lastDragPos_ = pos;
  executePointer(e.pointerDrag.get(), kPtrDrag, e);
}

void EventSystem::processUp(Vec2 pos) {
  // A release without a press only updates the position and the input state.
  if (!held_) {
    Input::applyPointerUp(pos);
    ev_.position = lastPos_ = pos;
    return;
  }
  // Releasing at a new place counts as a move first, so the last drag step and the hover change
  // arrive before the release.
  if (!(pos == lastPos_)) processMove(pos);
  Input::applyPointerUp(pos);
  held_ = false;
  PointerEvent& e = ev_;
  e.position = pos;
  e.delta = {};
  GameObject* over = topmostAt(pos);
  e.pointerCurrentRaycast = Obj(over);

  executePointer(e.pointerPress.get(), kPtrUp, e);
  GameObject* clickHandler = pointerHandlerUp(over, kPtrClick);
  // A click needs the release to end over the same handler that was pressed. A drop is considered
  // only when there is no click.
  if (e.pointerPress && e.pointerPress.get() == clickHandler && e.eligibleForClick) {
    executePointer(e.pointerPress.get(), kPtrClick, e);
  } else if (e.pointerDrag && e.dragging) {
    if (GameObject* dropper = pointerHandlerUp(over, kPtrDrop)) executePointer(dropper, kPtrDrop, e);
  }
  e.eligibleForClick = false;
  // Kept for the click count of the next press.
  e.lastPress = e.pointerPress;
  e.pointerPress = Obj();
  e.rawPointerPress = Obj();
  // Sent after the drop and before pointerDrag is cleared, so both handlers can still read what
  // was dragged.
  if (e.pointerDrag && e.dragging) executePointer(e.pointerDrag.get(), kPtrEndDrag, e);
  e.dragging = false;
  e.pointerDrag = Obj();

  // A finger leaves the screen; a mouse stays over what it is on.
  if (Device::isMobile())
    enterExit(nullptr);
  else if (e.pointerEnter.get() != over)
    enterExit(over);

  if (GameObject* target = mouseTarget_.get()) {
    // The collider is looked up again: the button call needs the release over the collider that
    // took the press, while OnMouseUp goes to that one regardless.
    GameObject* now = colliderHitTest ? colliderHitTest(pos) : nullptr;
    if (now == target) sendMouse(target, kMouseUpAsButton);
    sendMouse(target, kMouseUp);
  }
  mouseTarget_ = Obj();
}

void EventSystem::processKeys() {
  GameObject* sel = selected_.get();
  InputField* f = sel ? sel->get<InputField>() : nullptr;
  if (!f || !f->isFocused()) return;
  if (Input::getKeyDown(Key::Backspace)) f->deleteLast();
  if (Input::getKeyDown(Key::Tab) && f->tabTo) {
    InputField* next = f->tabTo->get<InputField>();
    // If the next field is hidden, not interactable or the same one, focus stays and the remaining
    // keys are still handled.
    if (next && next != f && next->gameObject()->activeInHierarchy() && next->isInteractable()) {
      f->deactivate();
      next->activate();
      return;
    }
  }
  bool enter = Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter);
  if (enter && f->lineType != LineType::MultiLineNewline) {
    // onSubmit may destroy the field, so it is reached through the handle afterwards.
    Comp<InputField> h = f;
    f->onSubmit.invoke(f->text());
    if (InputField* g = h.get()) g->deactivate();
    if (!h) return;
  } else if (enter)
    f->typeText("\n");
  if (Input::getKeyDown(Key::Escape)) f->deactivate();
}

void EventSystem::input() {
  engine().module<InputModule>().beginPhase();
  bool pressEdge = false;
  size_t done = 0;
  while (done < queue_.size()) {
    // Copied out because a handler that queues an action can reallocate the queue.
    Action a = queue_[done++];  // handlers may queue more
    if (a.kind == Action::Down) {
      pressEdge = true;
      processDown(a.pos);
    } else if (a.kind == Action::Move) {
      processMove(a.pos);
    } else if (a.kind == Action::Up) {
      pressEdge = true;
      processUp(a.pos);
      break;  // the rest waits for the next frame
    } else {
      GameObject* sel = selected_.get();
      InputField* f = sel ? sel->get<InputField>() : nullptr;
      if (f && f->isFocused())
        f->typeText(a.text);
      else
        log("typed text with no focused input field: " + a.text);
    }
  }
  // Removes just what was handled; actions after a release stay at the front for the next pass.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(done));
  // Goes out on each pass while the pointer is held, even if it did not move, except in a pass
  // with a press or release.
  if (!pressEdge && held_) sendMouse(mouseTarget_.get(), kMouseDrag);
  // Last, so keys go to the field that has focus after this pass's pointer actions.
  processKeys();
}

}  // namespace plat
