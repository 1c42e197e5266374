// The frame assertions read what the frame shows: a change where a panel takes a picture, none
// elsewhere; a flat fill against a picture; a text's contrast against its plate.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "platform/front/frame_check.h"
#include "platform/store/assets.h"
#include "platform/ui/ui.h"
#include "support/fixture.h"

using namespace plat;
using namespace fronttest;

namespace {

class FrameCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    registerFixture();
    app.load("FrontFixture");
    app.runFrames(2);
    dir = std::filesystem::temp_directory_path() / ("zelto-frame-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "pics");
    front::setAssetFolder(dir.string());
    // 8 × 8 pixels of 64 colours.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 64; ++i) {
      SDL_Rect px{i % 8, i / 8, 1, 1};
      SDL_FillRect(s, &px, SDL_MapRGBA(s->format, static_cast<Uint8>(i * 4), static_cast<Uint8>(255 - i * 3),
                                       static_cast<Uint8>((i * 37) % 256), 255));
    }
    ASSERT_EQ(IMG_SavePNG(s, (dir / "pics/quadros.png").c_str()), 0);
    SDL_FreeSurface(s);
    assets().addPicture("pics/quadros", 8, 8);
  }
  void TearDown() override {
    front::setAssetFolder("");
    std::filesystem::remove_all(dir);
  }
  Rect rect(const char* name) { return engine().find(name)->worldRect(); }

  TestApp app;
  std::filesystem::path dir;
};

TEST_F(FrameCheck, AChangeShowsWhereItIsAndNowhereElse) {
  const testkit::Drawn before = testkit::draw();
  ASSERT_TRUE(before.ok());
  EXPECT_FALSE(testkit::showsPicture(before, rect("Painel"))) << testkit::colours(before, rect("Painel"));
  Image* painel = engine().find("Painel")->get<Image>();
  painel->sprite = "pics/quadros";
  painel->color = Color::white();
  app.runFrames(1);
  const testkit::Drawn after = testkit::draw();
  EXPECT_TRUE(testkit::changed(before, after, rect("Painel"))) << testkit::describe(before, after, rect("Painel"));
  EXPECT_GT(testkit::changedShare(before, after, rect("Painel")), 0.9);
  EXPECT_TRUE(testkit::showsPicture(after, rect("Painel"))) << testkit::colours(after, rect("Painel"));
  EXPECT_FALSE(testkit::changed(before, after, rect("Btn"))) << testkit::describe(before, after, rect("Btn"));
  // The same frame drawn twice is the same.
  EXPECT_EQ(testkit::changedShare(after, testkit::draw(), rect("Fundo")), 0);
}

TEST_F(FrameCheck, ContrastIsReadFromTheTextAndWhatLiesBehindIt) {
  Rect titulo = rect("Titulo");
  const double legible = testkit::contrast(testkit::draw(), titulo);
  EXPECT_GT(legible, 1.5);
  // The same colour as the background: nothing to read.
  engine().find("Titulo")->get<Text>()->color = kFundo;
  app.runFrames(1);
  EXPECT_LT(testkit::contrast(testkit::draw(), titulo), 1.2);
}

}  // namespace

namespace {

// A window of another shape than the screen: the bands beside the stage are one dark colour, with
// nothing of the scene in them, however far a picture reaches past the screen's edges, and stay so
// when the frame changes only in part.
TEST_F(FrameCheck, TheBandsBesideTheStageShowNothingOfTheScene) {
  GameObject* painel = engine().find("Painel");
  painel->setSizeDelta({3000, 2600});  // past every edge of the screen
  app.runFrames(1);
  front::Offscreen out(800, 800);  // square: bands above and below a 16:9 stage
  ASSERT_TRUE(out.ok());
  auto bandsAreDark = [&out](const char* when) {
    const front::Frame f = out.frame();
    for (int y : {0, 100, 170, 630, 700, 799})
      for (int x : {0, 400, 799}) {
        const uint32_t p = f.at(x, y);
        EXPECT_TRUE(near(p, 0x000000FFu, 2)) << when << ": " << x << "," << y << " is " << hex(p);
      }
    EXPECT_FALSE(near(f.at(400, 400), 0x000000FFu, 2)) << when << ": the stage itself shows the scene";
  };
  out.draw();
  bandsAreDark("whole");
  engine().find("Btn")->setAnchoredPosition(engine().find("Btn")->anchoredPosition() + Vec2{5, 0});
  app.runFrames(1);
  out.draw();
  bandsAreDark("in part");
}

}  // namespace

namespace {

// A button switched off shows it: its face takes the disabled tint (greyed, see-through) for as
// long as it cannot be pressed, and its own colour again once it can.
TEST_F(FrameCheck, ASwitchedOffButtonLooksSwitchedOff) {
  const Rect btn = rect("Btn");
  engine().find("Btn")->get<Button>()->transition = Transition::ColorTint;  // the fixture's is off
  app.runFrames(1);
  const testkit::Drawn on = testkit::draw();
  engine().find("Btn")->get<Button>()->interactable = false;
  app.runFrames(2);
  const testkit::Drawn off = testkit::draw();
  EXPECT_TRUE(testkit::changed(on, off, btn, 0.5)) << testkit::describe(on, off, btn);
  engine().find("Btn")->get<Button>()->interactable = true;
  app.runFrames(2);
  EXPECT_FALSE(testkit::changed(on, testkit::draw(), btn)) << "back to its own colour";
}

}  // namespace
