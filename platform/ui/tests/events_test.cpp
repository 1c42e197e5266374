// Pointer dispatch: what takes a tap, draw order, drags, focus, collider pointer events, and the
// key / axis / pointer state that the input phase applies.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/core/statics.h"
#include "platform/ui/ui.h"
#include "platform/ui/tests/support/print.h"

using namespace plat;

namespace {

// The middle of a 1920 by 1080 screen. The rects given to createUI() are a centre offset from the
// parent's centre and a size, so {0, 0, 200, 100} on a canvas covers x 860 to 1060 and y 490 to
// 590.
const Vec2 kCentre{960, 540};

GameObject* makeCanvas(Scene& s, const std::string& name, int order = 0) {
  // The empty rect does not limit the canvas: the collider test further down puts an Image on one
  // and expects it to cover the point (100, 100).
  GameObject* c = s.createUI(name, nullptr, Rect{0, 0, 0, 0});
  c->add<Canvas>()->sortingOrder = order;
  return c;
}

Button* makeButton(Scene& s, GameObject* parent, const std::string& name, Rect r, int* clicks) {
  GameObject* o = s.createUI(name, parent, r);
  o->add<Image>();
  Button* b = o->add<Button>();
  // The counter is held by pointer, so it must outlive the button. The tests keep it in a local of
  // the same scope as the scene.
  b->onClick.add([clicks] { ++*clicks; });
  return b;
}

class EventsTest : public ::testing::Test {
 protected:
  // Runs while eng is still alive, since the fixture's members are destroyed after TearDown().
  void TearDown() override {
    Registry::clear();
    Statics::resetAll();
  }
  Scene* load(const std::string& name, SceneBuilder b, LoadMode mode = LoadMode::Single) {
    Registry::addScene(name, std::move(b));
    // The builder has run by the time this returns, so tests can use the object pointers that it
    // stored in their locals.
    return eng.loadSceneNow(name, mode);
  }
  void tap(Vec2 p) {
    // The click is only queued here; the frame that follows delivers it, and results can be
    // checked after that.
    eventSystem().click(p);
    eng.runFrames(1);
  }
  Engine eng;
};

// ------------------------------------------------------------------ what takes the tap

TEST_F(EventsTest, CoveringPanelTakesTheTapUnlessItLetsRaycastsThrough) {
  struct Case {
    const char* what;
    bool coverIsTarget;
    bool groupBlocks;  // only with a group
    bool withGroup;
    int clicks;
  };
  // The cover fills the screen and comes after the button, so a count of 1 means that the tap went
  // through it. A raycast target stops the tap unless its group turns blocking off.
  const Case cases[] = {
      {"image that is a raycast target", true, true, false, 0},
      {"image that is not a raycast target", false, true, false, 1},
      {"raycast target under a group that does not block", true, false, true, 1},
      {"raycast target under a group that blocks", true, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine local;
    int clicks = 0;
    // Every pass registers "S" again and relies on the newest builder being the one loaded.
    Registry::addScene("S", [&](Scene& s) {
      GameObject* canvas = makeCanvas(s, "Canvas");
      makeButton(s, canvas, "Btn", {0, 0, 200, 100}, &clicks);
      GameObject* holder = s.createUI("Holder", canvas, {0, 0, 1920, 1080});
      if (c.withGroup) holder->add<CanvasGroup>()->blocksRaycasts = c.groupBlocks;
      s.createUI("Cover", holder, {0, 0, 1920, 1080})->add<Image>()->raycastTarget = c.coverIsTarget;
    });
    local.loadSceneNow("S");
    // Asks the local engine for its event system, because the fixture's own engine exists at the
    // same time.
    local.module<EventSystem>().click(kCentre);
    local.runFrames(1);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(EventsTest, NonInteractableButtonAbsorbsTheTapWithoutInvoking) {
  for (bool byGroup : {false, true}) {
    SCOPED_TRACE(byGroup ? "group not interactable" : "own flag off");
    Engine local;
    int behind = 0, front = 0;
    // Behind also lies under the tapped point and is interactable. Its count staying at 0 is what
    // shows that the disabled button keeps the tap instead of passing it down.
    Registry::addScene("S", [&](Scene& s) {
      GameObject* canvas = makeCanvas(s, "Canvas");
      makeButton(s, canvas, "Behind", {0, 0, 400, 400}, &behind);
      GameObject* panel = s.createUI("Panel", canvas, {0, 0, 400, 400});
      Button* b = makeButton(s, panel, "Front", {0, 0, 200, 100}, &front);
      if (byGroup)
        panel->add<CanvasGroup>()->interactable = false;
      else
        b->interactable = false;
    });
    local.loadSceneNow("S");
    auto& es = local.module<EventSystem>();
    EXPECT_FALSE(local.find("Front")->get<Button>()->isInteractable());
    // Being interactable decides whether the click is invoked, not who receives the press, so the
    // disabled button is still the target.
    EXPECT_EQ(es.pressTargetAt(kCentre), local.find("Front"));
    es.click(kCentre);
    local.runFrames(1);
    EXPECT_EQ(front, 0);
    EXPECT_EQ(behind, 0);
  }
}

TEST_F(EventsTest, ZeroSizedButtonTakesNoTap) {
  int hidden = 0, under = 0;
  load("S", [&](Scene& s) {
    GameObject* canvas = makeCanvas(s, "Canvas");
    makeButton(s, canvas, "Under", {0, 0, 300, 300}, &under);
    // Later in the hierarchy than Under, this button would win the tap at full scale. Scaled to
    // zero it has no area to hit.
    makeButton(s, canvas, "Shrunk", {0, 0, 200, 200}, &hidden)->go().setLocalScale({0, 0, 0});
  });
  tap(kCentre);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(under, 1);
}

TEST_F(EventsTest, DrawOrderFollowsSortingOrderThenLoadOrderThenHierarchy) {
  struct Case {
    const char* what;
    bool separateScenes;
    int orderA, orderB;  // A is built first
    const char* top;
  };
  // A is built or loaded first in each row, so B wins on equal orders and A needs the higher
  // number to come out on top.
  const Case cases[] = {
      {"same scene, equal order: later in hierarchy", false, 0, 0, "B"},
      {"same scene, first canvas sorts higher", false, 1, 0, "A"},
      {"same scene, second canvas sorts higher", false, 0, 3, "B"},
      {"two scenes, equal order: later load", true, 0, 0, "B"},
      {"two scenes, first scene sorts higher", true, 2, 0, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine local;
    int a = 0, b = 0;
    // The builders hold c, a and b by reference, which works because the scenes are loaded within
    // the same pass of the loop.
    auto buildA = [&](Scene& s) { makeButton(s, makeCanvas(s, "CanvasA", c.orderA), "A", {0, 0, 200, 100}, &a); };
    auto buildB = [&](Scene& s) { makeButton(s, makeCanvas(s, "CanvasB", c.orderB), "B", {0, 0, 200, 100}, &b); };
    if (c.separateScenes) {
      Registry::addScene("SA", buildA);
      Registry::addScene("SB", buildB);
      local.loadSceneNow("SA");
      // Additive keeps SA loaded, so that both buttons compete for the same point.
      local.loadSceneNow("SB", LoadMode::Additive);
    } else {
      Registry::addScene("S", [&](Scene& s) {
        buildA(s);
        buildB(s);
      });
      local.loadSceneNow("S");
    }
    auto& es = local.module<EventSystem>();
    auto hits = es.raycastAll(kCentre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), c.top);
    // The hits come topmost first, and a larger depth means nearer the top.
    EXPECT_GT(hits[0].depth, hits[1].depth);
    es.click(kCentre);
    local.runFrames(1);
    EXPECT_EQ(std::string(c.top) == "A" ? a : b, 1);
    // Together with the check above, this shows that the covered button got nothing.
    EXPECT_EQ(a + b, 1);
  }
}

TEST_F(EventsTest, NestedCanvasWithOverrideSortingDrawsOnItsOwnOrder) {
  int a = 0, b = 0;
  load("S", [&](Scene& s) {
    GameObject* first = makeCanvas(s, "First", 0);
    GameObject* nested = s.createUI("Nested", first, {0, 0, 400, 400});
    Canvas* nc = nested->add<Canvas>();
    nc->overrideSorting = true;
    // First sorts at 0 and Second at 1, so A can beat B only if the nested canvas competes with
    // its own 5.
    nc->sortingOrder = 5;
    makeButton(s, nested, "A", {0, 0, 200, 100}, &a);
    makeButton(s, makeCanvas(s, "Second", 1), "B", {0, 0, 200, 100}, &b);
  });
  tap(kCentre);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST_F(EventsTest, HitFilterAndMaskCanLetATapThrough) {
  int under = 0, filtered = 0, masked = 0;
  load("S", [&](Scene& s) {
    GameObject* canvas = makeCanvas(s, "Canvas");
    makeButton(s, canvas, "Under", {0, 0, 1920, 1080}, &under);
    // Takes taps only on its left half.
    Button* f = makeButton(s, canvas, "Filtered", {0, 0, 400, 200}, &filtered);
    // The filter is given screen coordinates. The button spans x 760 to 1160, so 960 is its
    // middle.
    f->go().get<Image>()->raycastFilter = [](Vec2 p) { return p.x < 960; };
    // A child sticking out of its mask takes no tap outside the mask.
    GameObject* mask = s.createUI("Mask", canvas, {0, 300, 100, 100});
    // The mask covers x 910 to 1010 and y 790 to 890, while its child reaches from x 910 to 1210.
    mask->add<RectMask2D>();
    makeButton(s, mask, "Masked", {100, 0, 300, 100}, &masked);
  });
  tap({900, 540});
  // The first tap is left of 960 and goes to Filtered. This one is refused by the filter and falls
  // through to Under.
  tap({1020, 540});
  EXPECT_EQ(filtered, 1);
  tap({1060, 840});  // inside the masked button's rect, outside the mask
  EXPECT_EQ(masked, 0);
  // One tap came through the filter and one from beyond the mask's edge at x 1010.
  EXPECT_EQ(under, 2);
}

// ------------------------------------------------------------------ drag

struct Trace {
  // One list shared by several components, so that the order of calls between different objects
  // can be checked.
  std::vector<std::string> steps;
};

// A draggable object that follows the pointer. It needs a CanvasGroup beside it and trace set
// before the first event, as both are used without a check.
struct Piece : Component {
  Trace* trace = nullptr;
  Vec2 sum;
  int drags = 0;
  void OnBeginDrag(PointerEvent&) override {
    trace->steps.push_back("begin");
    // The piece stays under the pointer while dragged. Unless it lets raycasts through, it would
    // hide the slot from the release.
    go().get<CanvasGroup>()->blocksRaycasts = false;
  }
  void OnDrag(PointerEvent& e) override {
    sum += e.delta;
    ++drags;
    go().setPosition(go().position() + Vec3(e.delta));
  }
  void OnEndDrag(PointerEvent&) override {
    trace->steps.push_back("end");
    go().get<CanvasGroup>()->blocksRaycasts = true;
  }
  void OnPointerClick(PointerEvent&) override { trace->steps.push_back("click"); }
};

struct Slot : Component {
  Trace* trace = nullptr;
  Obj dropped;
  void OnDrop(PointerEvent& e) override {
    trace->steps.push_back("drop");
    // During a drop, pointerDrag is the object being dragged, not the one that receives the call.
    dropped = e.pointerDrag;
  }
};

TEST_F(EventsTest, DragReportsBeginMovesDropAndEnd) {
  Trace trace;
  Piece* piece = nullptr;
  Slot* slot = nullptr;
  load("S", [&](Scene& s) {
    GameObject* canvas = makeCanvas(s, "Canvas");
    GameObject* target = s.createUI("Slot", canvas, {300, 0, 200, 200});
    target->add<Image>();
    slot = target->add<Slot>();
    slot->trace = &trace;
    GameObject* p = s.createUI("Piece", canvas, {-300, 0, 100, 100});
    p->add<Image>();
    p->add<CanvasGroup>();
    piece = p->add<Piece>();
    piece->trace = &trace;
  });
  auto& es = eventSystem();
  const Vec2 press{660, 540}, release{1265, 530};
  // The first point is 3 pixels from the press, too little to start a drag. The last lies in the
  // slot, which spans x 1160 to 1360 and y 440 to 640.
  const std::vector<Vec2> path = {{663, 540}, {700, 560}, {900, 500}, {1200, 520}, release};
  es.pointerDown(press);
  eng.runFrames(1);
  for (Vec2 p : path) {
    es.pointerMove(p);
    eng.runFrames(1);
  }
  EXPECT_EQ(piece->drags, 4) << "the first move is under the drag threshold";
  es.pointerUp(release);
  eng.runFrames(1);

  // The drop arrives before the end, while the piece still lets raycasts through, and a press that
  // became a drag gives no click.
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"begin", "drop", "end"}));
  // The sum is (605, -10). The four reported moves alone cover 602 across, from 663 to 1265, so
  // the first delta must also include the 3 pixels held back by the threshold.
  EXPECT_EQ(piece->sum, release - press);
  EXPECT_EQ(piece->go().position().xy(), Vec2(660, 540) + (release - press)) << "the piece followed the finger";
  EXPECT_EQ(slot->dropped, &piece->go());
  EXPECT_FALSE(eventSystem().pointer().dragging);
}

TEST_F(EventsTest, DragInScrollViewCancelsTheButtonsClick) {
  int clicks = 0;
  GameObject* content = nullptr;
  ScrollRect* sr = nullptr;
  load("S", [&](Scene& s) {
    GameObject* canvas = makeCanvas(s, "Canvas");
    GameObject* view = s.createUI("View", canvas, {0, 0, 400, 200});
    view->add<Image>();
    sr = view->add<ScrollRect>();
    content = s.createUI("Content", view, {0, -400, 400, 1000});
    sr->content = content;
    sr->horizontal = false;
    makeButton(s, content, "Item", {0, 450, 400, 100}, &clicks);  // at screen y 590
  });
  tap({960, 590});
  EXPECT_EQ(clicks, 1);
  // The content's centre is at y 140 and its height is 1000, so its top is at 640, level with the
  // top of the view.
  EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1) << "the content's top shows";

  auto& es = eventSystem();
  es.pointerDown({960, 590});
  eng.runFrames(1);
  // A move of 50 pixels up is well past the drag threshold, so the press leaves the button for the
  // scroll view.
  es.pointerMove({970, 640});
  eng.runFrames(1);
  es.pointerMove({980, 690});
  eng.runFrames(1);
  es.pointerUp({980, 690});
  eng.runFrames(1);
  EXPECT_EQ(clicks, 1) << "the press went to the scroll view's drag";
  EXPECT_FLOAT_EQ(content->position().y, 140 + 100);
  EXPECT_FLOAT_EQ(content->position().x, 960) << "horizontal scrolling is off";
  // Content of 1000 in a view of 200 leaves 800 pixels to scroll. The drag used 100 of them, so
  // 700 remain below.
  EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 700.0f / 800);
  sr->setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content->worldRect().y, 440) << "the content's bottom meets the view's";
}

// ------------------------------------------------------------------ enter / exit

struct Hover : Component {
  Trace* trace = nullptr;
  void OnPointerEnter(PointerEvent&) override { trace->steps.push_back("enter " + go().name()); }
  void OnPointerExit(PointerEvent&) override { trace->steps.push_back("exit " + go().name()); }
};

// An object counts as entered while the pointer is over it or over one of its children, so a move
// between two children must leave their parent alone.
TEST_F(EventsTest, MovingBetweenSiblingsExitsOneAndEntersTheOtherOnly) {
  Trace trace;
  load("S", [&](Scene& s) {
    GameObject* canvas = makeCanvas(s, "Canvas");
    GameObject* parent = s.createUI("Parent", canvas, {0, 0, 800, 200});
    parent->add<Image>();
    parent->add<Hover>()->trace = &trace;
    for (auto [name, x] : {std::pair{"L", -200.0f}, std::pair{"R", 200.0f}}) {
      GameObject* k = s.createUI(name, parent, {x, 0, 200, 200});
      k->add<Image>();
      k->add<Hover>()->trace = &trace;
    }
  });
  // The three moves land on L, on R and outside Parent, which spans x 560 to 1360.
  eventSystem().pointerMove({760, 540});
  eng.runFrames(1);
  eventSystem().pointerMove({1160, 540});
  eng.runFrames(1);
  eventSystem().pointerMove({100, 100});
  eng.runFrames(1);
  // Both entering and leaving report the child before its parent.
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"enter L", "enter Parent", "exit L", "enter R", "exit R",
                                                   "exit Parent"}));
}

// ------------------------------------------------------------------ focus and typing

TEST_F(EventsTest, TapFocusesAnInputFieldAndATapElsewhereEndsTheEdit) {
  InputField* field = nullptr;
  std::vector<std::string> ended;
  load("S", [&](Scene& s) {
    GameObject* canvas = makeCanvas(s, "Canvas");
    // Fills the screen behind the field, so the later tap at (100, 100) lands on an object that is
    // not an input field.
    s.createUI("Background", canvas, {0, 0, 1920, 1080})->add<Image>();
    GameObject* f = s.createUI("Field", canvas, {0, 0, 300, 60});
    f->add<Image>();
    field = f->add<InputField>();
    field->onEndEdit.add([&](std::string t) { ended.push_back(t); });
  });
  tap(kCentre);
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(eventSystem().selected(), &field->go());

  eventSystem().typeText("abc");
  // Lets the text arrive before the key is sent, so that Backspace has the c to erase.
  eng.runFrames(1);
  Input::tapKey(Key::Backspace);
  // A tapped key is down in one frame and up in the next, so two frames see it through.
  eng.runFrames(2);
  EXPECT_EQ(field->text(), "ab");

  tap({100, 100});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(eventSystem().selected(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"ab"}));
}

TEST_F(EventsTest, EnterSubmitsASingleLineFieldThenEndsItsEdit) {
  InputField* field = nullptr;
  std::vector<std::string> steps;
  load("S", [&](Scene& s) {
    GameObject* canvas = makeCanvas(s, "Canvas");
    GameObject* f = s.createUI("Field", canvas, {0, 0, 300, 60});
    f->add<Image>();
    field = f->add<InputField>();
    field->onSubmit.add([&](std::string t) { steps.push_back("submit " + t); });
    field->onEndEdit.add([&](std::string t) { steps.push_back("end " + t); });
  });
  // Both Enter keys must act alike. The field keeps its text between passes, so the second one
  // types after the first a and submits aa.
  for (Key k : {Key::Return, Key::KeypadEnter}) {
    tap(kCentre);
    eventSystem().typeText("a");
    eng.runFrames(1);
    Input::tapKey(k);
    eng.runFrames(2);
    EXPECT_FALSE(field->isFocused());
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"submit a", "end a", "submit aa", "end aa"}));
  // Enter with no focus, or in a field that takes new lines, submits nothing.
  Input::tapKey(Key::Return);
  eng.runFrames(2);
  // From here Enter adds a line break to the text and keeps the edit open, so neither event fires
  // and steps stays at four.
  field->lineType = LineType::MultiLineNewline;
  tap(kCentre);
  Input::tapKey(Key::Return);
  eng.runFrames(2);
  EXPECT_EQ(field->text(), "aa\n");
  EXPECT_EQ(steps.size(), 4u);
}

// ------------------------------------------------------------------ 2D collider pointer events

struct MouseTrace : Component {
  Trace* trace = nullptr;
  void OnMouseDown() override { trace->steps.push_back("down"); }
  void OnMouseDrag() override { trace->steps.push_back("drag"); }
  void OnMouseUp() override { trace->steps.push_back("up"); }
  void OnMouseUpAsButton() override { trace->steps.push_back("asButton"); }
};

TEST_F(EventsTest, ColliderObjectsGetMouseEventsWhenNoUiTakesThePress) {
  struct Case {
    const char* what;
    Vec2 release;
    bool panelOver;
    std::vector<std::string> steps;
  };
  // The first frame gives the down and each of the two held frames gives a drag. asButton comes
  // only when the release is over the pressed object, and before up.
  const std::vector<Case> cases = {
      {"released where it was pressed", {100, 100}, false, {"down", "drag", "drag", "asButton", "up"}},
      {"released off the collider", {800, 100}, false, {"down", "drag", "drag", "up"}},
      {"a panel covers the collider", {100, 100}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine local;
    Trace trace;
    GameObject* sprite = nullptr;
    Registry::addScene("S", [&](Scene& s) {
      sprite = s.create("Sprite");
      sprite->add<MouseTrace>()->trace = &trace;
      // An Image on the canvas itself covers the whole screen, so the UI takes the press and the
      // sprite hears nothing.
      if (c.panelOver) makeCanvas(s, "Canvas")->add<Image>();
    });
    local.loadSceneNow("S");
    auto& es = local.module<EventSystem>();
    // Replaces the scene lookup, as the sprite has no collider: every point left of x 500 counts
    // as being on it, so a release at 800 is off.
    es.colliderHitTest = [&](Vec2 p) { return p.x < 500 ? sprite : nullptr; };
    es.pointerDown({100, 100});
    local.runFrames(3);  // pressed, then held for two frames
    es.pointerUp(c.release);
    // The second frame would reveal a drag or an up repeated after the release.
    local.runFrames(2);
    EXPECT_EQ(trace.steps, c.steps);
  }
}

// ------------------------------------------------------------------ input state

TEST_F(EventsTest, AxesComeFromArrowsAndLettersAndAStick) {
  struct Case {
    std::vector<Key> held;
    float stick;
    float h, v;
  };
  // Opposite keys cancel out, and a held arrow with the stick at 0.5 gives 1 rather than 1.5. Keys
  // reach their full value within a single frame.
  const Case cases[] = {
      {{}, 0, 0, 0},
      {{Key::RightArrow}, 0, 1, 0},
      {{Key::A}, 0, -1, 0},
      {{Key::A, Key::D}, 0, 0, 0},
      {{Key::W, Key::LeftArrow}, 0, -1, 1},
      {{Key::DownArrow}, 0, 0, -1},
      {{}, 0.5f, 0.5f, 0},
      {{Key::RightArrow}, 0.5f, 1, 0},
  };
  for (const Case& c : cases) {
    // Drops the keys held by the previous case, which are never released one by one.
    Input::reset();
    for (Key k : c.held) Input::keyDown(k);
    Input::setAxis("Horizontal", c.stick);
    eng.runFrames(1);
    EXPECT_EQ(Input::getAxis("Horizontal"), c.h);
    EXPECT_EQ(Input::getAxis("Vertical"), c.v);
  }
}

TEST_F(EventsTest, EdgesLastExactlyOneFrame) {
  Input::keyDown(Key::Space);
  eng.runFrames(1);
  EXPECT_TRUE(Input::getKeyDown(Key::Space));
  // The Jump button follows the Space key, with the same edge and the same held state.
  EXPECT_TRUE(Input::getButtonDown("Jump"));
  EXPECT_TRUE(Input::getKey(Key::Space));
  eng.runFrames(1);
  EXPECT_FALSE(Input::getKeyDown(Key::Space));
  EXPECT_TRUE(Input::getButton("Jump"));
  Input::keyUp(Key::Space);
  eng.runFrames(1);
  EXPECT_TRUE(Input::getKeyUp(Key::Space));
  // In the frame of the release the key already counts as not held.
  EXPECT_FALSE(Input::getKey(Key::Space));
  eng.runFrames(1);
  EXPECT_FALSE(Input::getKeyUp(Key::Space));

  // A tap is down in one frame and up in the next.
  Input::tapKey(Key::Return);
  eng.runFrames(1);
  EXPECT_TRUE(Input::getKeyDown(Key::Return));
  EXPECT_FALSE(Input::getKeyUp(Key::Return));
  eng.runFrames(1);
  EXPECT_TRUE(Input::getKeyUp(Key::Return));

  // A click's pointer edges both fall in its frame.
  eventSystem().click({10, 20});
  eng.runFrames(1);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
  eng.runFrames(1);
  EXPECT_FALSE(Input::getMouseButtonDown(0));
  EXPECT_FALSE(Input::getMouseButtonUp(0));

  // A reader of the release that takes it is counted once; outside a release's frame nothing is.
  const uint64_t taken = Input::pointerUpsTaken();
  Input::takePointerUp();
  EXPECT_EQ(Input::pointerUpsTaken(), taken);
  eventSystem().click({10, 20});
  eng.runFrames(1);
  Input::takePointerUp();
  EXPECT_EQ(Input::pointerUpsTaken(), taken + 1);
}

TEST_F(EventsTest, TwoClicksQueuedTogetherFallInSuccessiveFrames) {
  int clicks = 0;
  load("S", [&](Scene& s) { makeButton(s, makeCanvas(s, "Canvas"), "Btn", {0, 0, 200, 100}, &clicks); });
  eventSystem().click(kCentre);
  eventSystem().click(kCentre);
  // Both clicks are waiting before this frame, yet it handles just one of them. Otherwise their
  // press and release edges would fall together and could not be told apart.
  eng.runFrames(1);
  EXPECT_EQ(clicks, 1);
  eng.runFrames(1);
  EXPECT_EQ(clicks, 2);
  // The pointer counts the second click as a continuation of the first, as for a double click.
  EXPECT_EQ(eventSystem().pointer().clickCount, 2);
}

}  // namespace
