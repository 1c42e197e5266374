// UI components: input field limits and filters, dropdown and toggle events, cross-fades, line
// redraws, canvas size, layout, native size and the camera's conversions.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/camera.h"
#include "platform/core/engine.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/core/statics.h"
#include "platform/ui/ui.h"
#include "platform/ui/tests/support/print.h"

using namespace plat;

namespace {

// Each test here registers one scene, loads it into the fixture's engine and then drives it by
// direct calls, taps or frames before comparing what the components report. The scene builders
// store the objects they make in variables of the test body, which is how the test reaches them
// afterwards. Screen positions count from the lower left corner with y upward, so on the 1920 by
// 1080 screen a UI object at offset (0, 200) on the canvas has its centre at (960, 740). TearDown
// runs while the engine still exists and drops the registered scenes and the static state, so
// nothing carries over to the next test.
class UiTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The source is static, shared by all images, so one set by a test would still answer in the
    // tests after it.
    Image::pictureSizeSource() = nullptr;
    Registry::clear();
    Statics::resetAll();
  }
  // The builder has run by the time this returns, so the pointers it fills can be used at once.
  // Builders capture test locals by reference, so load only while those locals are alive.
  Scene* load(SceneBuilder b) {
    Registry::addScene("S", std::move(b));
    return eng.loadSceneNow("S");
  }
  // The empty rectangle is only a placeholder: a root canvas takes the size of the screen.
  GameObject* canvas(Scene& s) {
    GameObject* c = s.createUI("Canvas", nullptr, Rect{0, 0, 0, 0});
    c->add<Canvas>();
    return c;
  }
  // The frame after the click gives the components a pass to react in before the test looks at
  // them.
  void tap(Vec2 p) {
    eventSystem().click(p);
    eng.runFrames(1);
  }
  Engine eng;
};

TEST_F(UiTest, TypingStopsAtTheLimitCountedInCharacters) {
  struct Case {
    int limit;
    ContentType type;
    const char* typed;
    const char* text;
    int events;
  };
  // A limit of 0 means no limit. "ção" is 3 characters but 5 bytes in UTF-8, so a count in bytes
  // would cut it short. In "-12a-3" the letter and the second minus are refused, leaving 4 events.
  // In "1x2345" the refused x does not use up the limit: 1, 2, 3 and 4 go in and 5 is one too
  // many.
  const Case cases[] = {
      {3, ContentType::Standard, "çãoX", "ção", 3},
      {2, ContentType::Standard, "日本語", "日本", 2},
      {0, ContentType::Standard, "ab", "ab", 2},
      {0, ContentType::IntegerNumber, "-12a-3", "-123", 4},
      {4, ContentType::Pin, "1x2345", "1234", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Engine local;
    InputField* f = nullptr;
    Registry::addScene("S", [&](Scene& s) { f = canvas(s)->add<InputField>(); });
    local.loadSceneNow("S");
    f->characterLimit = c.limit;
    f->contentType = c.type;
    int events = 0;
    f->onValueChanged.add([&](std::string) { ++events; });
    f->typeText(c.typed);
    EXPECT_EQ(f->text(), c.text);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(UiTest, SettingTextCutsToTheLimitAndRaisesOneEventPerChange) {
  InputField* f = nullptr;
  Text* label = nullptr;
  load([&](Scene& s) {
    GameObject* o = s.createUI("Field", canvas(s), {0, 0, 200, 40});
    f = o->add<InputField>();
    label = s.createUI("Label", o, {0, 0, 200, 40})->add<Text>();
    f->textComponent = label;
  });
  f->characterLimit = 5;
  f->contentType = ContentType::Password;
  std::vector<std::string> seen;
  f->onValueChanged.add([&](std::string t) { seen.push_back(t); });
  // Six characters are cut to five, "açúca", and the event carries the text after the cut.
  f->setText("açúcar");
  f->setText("açúca");  // the same after the cut: no event
  f->deleteLast();
  EXPECT_EQ(seen, (std::vector<std::string>{"açúca", "açúc"}));
  // One star stands for each character, not each byte: "açúc" has 4 characters in 6 bytes. The
  // events above still carry the plain text.
  EXPECT_EQ(label->text, "****");
}

TEST_F(UiTest, DropdownValueChangesRaiseTheEventAndTheListChooses) {
  Dropdown* d = nullptr;
  Text* caption = nullptr;
  load([&](Scene& s) {
    GameObject* o = s.createUI("Dd", canvas(s), {0, 200, 300, 60});
    o->add<Image>();
    d = o->add<Dropdown>();
    caption = s.createUI("Label", o, {0, 0, 300, 60})->add<Text>();
    d->captionText = caption;
    d->addOptions(std::vector<std::string>{"Português", "English", "Español"});
  });
  std::vector<int> seen;
  d->onValueChanged.add([&](int v) { seen.push_back(v); });
  d->setValue(1);
  d->setValue(1);
  d->setValue(9);  // clamped to the last option
  // The repeated 1 raises nothing, and 9 becomes 2, the index of the last of three options.
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(caption->text, "Español");

  tap({960, 740});
  ASSERT_TRUE(d->isExpanded());
  GameObject* first = d->item(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Item 0: Português");
  // The label lies over its item, so the tap below hits the label and has to reach the item from
  // there to choose it.
  EXPECT_EQ(eventSystem().topmostAt(first->worldRect().center())->name(), "Item Label");
  tap(first->worldRect().center());
  EXPECT_FALSE(d->isExpanded());
  EXPECT_EQ(d->value(), 0);
  EXPECT_EQ(seen.back(), 0);

  // A tap beside the open list closes it and changes nothing.
  tap({960, 740});
  ASSERT_TRUE(d->isExpanded());
  tap({100, 100});
  EXPECT_FALSE(d->isExpanded());
  // Three events in all: 1, 2 and the 0 chosen from the list. Closing the list added none.
  EXPECT_EQ(seen.size(), 3u);
  d->clearOptions();
  EXPECT_EQ(caption->text, "");
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
  std::vector<Toggle*> t;
  ToggleGroup* group = nullptr;
  load([&](Scene& s) {
    GameObject* c = canvas(s);
    group = c->add<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      // The toggles' centres come out at screen x 660, 960 and 1260, all at y 540.
      GameObject* o = s.createUI("T" + std::to_string(i), c, {-300.0f + 300 * i, 0, 100, 100});
      o->add<Image>();
      Toggle* tg = o->add<Toggle>();
      tg->setGroup(group);
      t.push_back(tg);
    }
  });
  eng.runFrames(1);  // the group's start switches the first one on
  EXPECT_TRUE(t[0]->isOn());
  std::vector<std::string> events;
  // The listeners are added after the group's start, so switching on the first toggle is not among
  // the recorded events.
  for (Toggle* tg : t) tg->onValueChanged.add([&events, tg](bool on) { events.push_back(tg->name() + (on ? "+" : "-")); });
  tap({960, 540});  // T1
  // The toggle that loses its place reports first, then the one that was tapped.
  EXPECT_EQ(events, (std::vector<std::string>{"T0-", "T1+"}));
  tap({960, 540});  // switching the only one off is refused
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{t[1]});
}

TEST_F(UiTest, CrossFadeRunsOnGameTimeAndFreezesWhenSwitchedOff) {
  Image* img = nullptr;
  load([&](Scene& s) { img = s.createUI("Img", canvas(s), {0, 0, 10, 10})->add<Image>(); });
  img->setRenderAlpha(0);
  img->crossFadeAlpha(1, 0.2);
  eng.runFrames(5);  // 0.1 s
  EXPECT_NEAR(img->renderAlpha(), 0.5f, 1e-4);
  img->color.a = 0.5f;
  // The colour's own alpha and the fade's alpha multiply: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(img->visibleAlpha(), 0.25f, 1e-4);
  img->go().setActive(false);
  // Ten frames are 0.2 s, enough to finish the fade if it still ran while the object is off.
  eng.runFrames(10);
  EXPECT_NEAR(img->renderAlpha(), 0.5f, 1e-4);
  img->go().setActive(true);
  // The new fade starts from the present 0.5 and takes the place of the unfinished one; its 0.1 s
  // are the five frames below.
  img->crossFadeAlpha(0, 0.1);
  eng.runFrames(5);
  EXPECT_EQ(img->renderAlpha(), 0);
  EXPECT_FALSE(img->fading());
  // An inactive graphic jumps to the end.
  img->go().setActive(false);
  img->crossFadeAlpha(1, 1);
  EXPECT_EQ(img->renderAlpha(), 1);
}

TEST_F(UiTest, LineGraphicRedrawsWhenEnabledAgain) {
  LineGraphic* line = nullptr;
  load([&](Scene& s) { line = s.createUI("Line", canvas(s), {0, 0, 400, 400})->add<LineGraphic>(); });
  line->points = {{0, 0}, {100, 0}};
  // Redraws are compared with this count, so the test does not depend on how many the loading
  // caused.
  int before = line->redrawCount();
  EXPECT_EQ(line->mesh().currentVertCount(), 4);
  line->points = {{0, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(line->redrawCount(), before) << "new points alone do not redraw";
  // Switching off and on is what brings the changed points into the mesh, with a single redraw.
  line->setEnabled(false);
  line->setEnabled(true);
  EXPECT_EQ(line->redrawCount(), before + 1);
  // Two segments and the quad that fills the bend.
  EXPECT_EQ(line->mesh().currentVertCount(), 12);
  EXPECT_EQ(line->mesh().vertices()[0].position, Vec3(0, -1, 0));
}

TEST_F(UiTest, RootCanvasCoversTheScreenAndFollowsItsSize) {
  GameObject* c = nullptr;
  GameObject* child = nullptr;
  load([&](Scene& s) {
    c = canvas(s);
    child = s.createUI("Full", c, {0, 0, 0, 0});
    // Anchors at opposite corners with a zero size stretch the child over the whole canvas, so its
    // rectangle shows the canvas's size.
    child->tf().anchorMin = {0, 0};
    child->tf().anchorMax = {1, 1};
    child->add<Image>();
  });
  EXPECT_EQ(c->worldRect(), (Rect{0, 0, 1920, 1080}));
  Input::setScreenSize(1280, 720);
  // The returned order is not used. No frame runs after the size change, so this call is the only
  // step between it and the check.
  eventSystem().drawOrder();
  EXPECT_EQ(child->worldRect(), (Rect{0, 0, 1280, 720}));
}

TEST_F(UiTest, LayoutGroupsPlaceActiveChildren) {
  GameObject* col = nullptr;
  GameObject* grid = nullptr;
  load([&](Scene& s) {
    GameObject* c = canvas(s);
    col = s.createUI("Column", c, {0, 0, 200, 400});  // screen x 860..1060, y 340..740
    auto* v = col->add<VerticalLayoutGroup>();
    v->spacing = 10;
    v->padding = {5, 5, 20, 0};
    // Without forced expansion the rows keep their own 100 by 50, which the expected rectangles
    // count on.
    v->childForceExpandHeight = false;
    v->childForceExpandWidth = false;
    for (int i = 0; i < 3; ++i) s.createUI("R" + std::to_string(i), col, {0, 0, 100, 50});
    col->findChild("R1")->setActive(false);
    grid = s.createUI("Grid", c, {0, 0, 230, 400});
    auto* g = grid->add<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    for (int i = 0; i < 3; ++i) s.createUI("G" + std::to_string(i), grid, {0, 0, 10, 10});
  });
  eng.runFrames(2);
  // The left edge is 860 + 5 of padding, and the top is 740 less the padding of 20. R1 is inactive
  // and takes neither height nor spacing, so R2 follows R0 directly.
  EXPECT_EQ(col->findChild("R0")->worldRect(), (Rect{865, 740 - 20 - 50, 100, 50}));
  EXPECT_EQ(col->findChild("R2")->worldRect(), (Rect{865, 740 - 20 - 50 - 10 - 50, 100, 50}));
  // Two columns fit in 230 px: G2 starts the second row.
  EXPECT_EQ(grid->findChild("G1")->worldRect(), (Rect{845 + 110, 640, 100, 100}));
  // The grid spans x 845 to 1075. Two cells and a gap need 210 px, three would need 320. The
  // children's own size of 10 by 10 gives way to the cell size.
  EXPECT_EQ(grid->findChild("G2")->worldRect(), (Rect{845, 530, 100, 100}));
  EXPECT_EQ(col->get<VerticalLayoutGroup>()->preferredSize(), Vec2(110, 20 + 50 + 10 + 50));
}

TEST_F(UiTest, NativeSizeComesFromThePictureSize) {
  Image* img = nullptr;
  load([&](Scene& s) { img = s.createUI("Img", canvas(s), {0, 0, 10, 10})->add<Image>(); });
  Image::pictureSizeSource() = [](const std::string& n) -> std::optional<std::pair<int, int>> {
    if (n == "capa") return std::pair{64, 32};
    return std::nullopt;
  };
  img->sprite = "capa";
  EXPECT_TRUE(img->setNativeSize());
  EXPECT_EQ(img->go().rectSize(), Vec2(64, 32));
  img->sprite = "unknown";
  // A picture of unknown size is reported by false, and the size set before stays.
  EXPECT_FALSE(img->setNativeSize());
  EXPECT_EQ(img->go().rectSize(), Vec2(64, 32));
}

TEST_F(UiTest, MainCameraConvertsBetweenScreenAndScene) {
  load([&](Scene& s) {
    // Made first and left untagged, so it is the tag and not the order that makes "Main" the main
    // camera.
    s.create("Other")->add<Camera>();
    GameObject* m = s.create("Main");
    m->setTag("MainCamera");
    m->setPosition({2, 1, -10});
    m->add<Camera>()->orthographicSize = 5.4f;  // 100 px per unit on 1080 lines
  });
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->name(), "Main");
  // From the screen's centre the point is 100 px right and 200 px down, so 1 and -2 units from the
  // camera at (2, 1). The z of 10 is the distance in front of the camera: -10 + 10 = 0.
  Vec3 w = cam->screenToWorld(Vec3{1060, 340, 10});
  EXPECT_NEAR(w.x, 3, 1e-4);
  EXPECT_NEAR(w.y, -1, 1e-4);
  EXPECT_NEAR(w.z, 0, 1e-4);
  Vec3 back = cam->worldToScreen({3, -1, 0});
  EXPECT_NEAR(back.x, 1060, 1e-3);
  EXPECT_NEAR(back.y, 340, 1e-3);
  eng.find("Main")->setActive(false);
  EXPECT_EQ(Camera::main()->name(), "Other");
}

// The main camera is asked for every frame: each change of the scenes below gives the new answer
// at once, in the same frame and in the next.
TEST_F(UiTest, MainCameraFollowsEveryChangeOfTheScenes) {
  auto camera = [](Scene& s, const std::string& name, bool tagged, float depth, GameObject* parent = nullptr) {
    GameObject* o = s.create(name, parent);
    if (tagged) o->setTag("MainCamera");
    o->add<Camera>()->depth = depth;
    return o;
  };
  Registry::addScene("More", [&](Scene& s) { camera(s, "Deeper", true, 5); });
  load([&](Scene& s) {
    camera(s, "Plain", false, 0);
    camera(s, "Main", true, 0);
    camera(s, "Second", true, 0);
  });
  // Looked up by name at each use, because the steps destroy objects and load new ones, and a kept
  // pointer could outlive its camera.
  auto cam = [&](const char* name) { return eng.find(name)->get<Camera>(); };
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* main;  // "" for none
  };
  // The steps build on each other, so their order matters. Among active tagged cameras the
  // greatest depth wins, then the first in sibling order; with no tagged one left, the first
  // active camera is taken, and with none at all the answer is null. For example, "Deeper" wins at
  // depth 5 but loses to "Second" at depth 0 once lowered to -3.
  const std::vector<Step> steps = {
      {"at the start, the first of two tagged of one depth", [] {}, "Main"},
      {"its camera disabled", [&] { cam("Main")->setEnabled(false); }, "Second"},
      {"enabled again", [&] { cam("Main")->setEnabled(true); }, "Main"},
      {"the second moved before it", [&] { eng.find("Second")->setSiblingIndex(0); }, "Second"},
      {"a scene loaded with a deeper one", [&] { eng.loadSceneNow("More", LoadMode::Additive); }, "Deeper"},
      {"its depth lowered", [&] { cam("Deeper")->depth = -3; }, "Second"},
      {"its object switched off", [&] { eng.find("Deeper")->setActive(false); }, "Second"},
      {"the second untagged", [&] { eng.find("Second")->setTag("Untagged"); }, "Main"},
      {"the tagged one destroyed: the first camera", [&] { eng.destroy(eng.find("Main")); }, "Second"},
      {"a camera made now, tagged", [&] { camera(*eng.activeScene(), "Late", true, 1, eng.find("Plain")); }, "Late"},
      {"its parent switched off", [&] { eng.find("Plain")->setActive(false); }, "Second"},
      {"the last camera's component destroyed", [&] { eng.destroy(cam("Second")); }, ""},
  };
  for (const Step& step : steps) {
    step.change();
    // Asked before a frame has run, so an answer kept from the previous step would show up here.
    Camera* now = Camera::main();
    EXPECT_EQ(now ? now->name() : "", step.main) << step.what << ", in the same frame";
    eng.runFrames(1);
    now = Camera::main();
    EXPECT_EQ(now ? now->name() : "", step.main) << step.what << ", in the next frame";
  }
}

}  // namespace
