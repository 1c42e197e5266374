// Mouse and keys from SDL reach the model as the Driver's actions do: a click at a button's place
// runs its handler once, a drag moves a piece as far as the Driver's drag does, typed text and
// Backspace reach the focused field.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/front/window.h"
#include "platform/testkit/driver.h"
#include "platform/ui/ui.h"
#include "support/fixture.h"
#include "platform/testkit/step_check.h"

using namespace plat;
using namespace fronttest;

namespace {

class WindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    registerFixture();
    app.load("FrontFixture");
    app.runFrames(2);
    win = std::make_unique<front::Window>(front::Window::Options{.width = 960, .height = 540, .sound = false, .microphone = false, .renderer = {}});
    ASSERT_TRUE(win->ok());
  }
  // Window coordinates of a point of the model's screen.
  SDL_Point at(Vec2 screen) {
    Vec2 p = win->view().toOutput(screen);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  void mouse(Uint32 type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(win->sdl());
      e.motion.x = p.x;
      e.motion.y = p.y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.windowID = SDL_GetWindowID(win->sdl());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = p.x;
      e.button.y = p.y;
    }
    SDL_PushEvent(&e);
  }
  void frame() {
    win->pump();
    app.runFrames(1);
    win->present(0.02);
  }
  void click(Vec2 screen) {
    mouse(SDL_MOUSEBUTTONDOWN, at(screen));
    frame();
    mouse(SDL_MOUSEBUTTONUP, at(screen));
    frame();
    frame();
  }
  TestApp app;
  std::unique_ptr<front::Window> win;
};

TEST_F(WindowInput, AClickAtAButtonsPlaceRunsItsHandlerOnce) {
  click(centre("Btn"));
  EXPECT_EQ(clicks(), 1);
  click(centre("Painel"));  // not a button
  EXPECT_EQ(clicks(), 1);
}

TEST_F(WindowInput, ADragMovesThePieceAsTheDriversDragDoes) {
  plat::testkit::StepCheck::Off offThisFixture;  // a fixture for the pointer, not a screen a child reads
  Vec2 from = centre("Peca");
  Vec2 to = from + Vec2{-400, 200};
  SDL_Point a = at(from), b = at(to);
  mouse(SDL_MOUSEBUTTONDOWN, a);
  frame();
  for (int i = 1; i <= 8; ++i) {
    mouse(SDL_MOUSEMOTION, {a.x + (b.x - a.x) * i / 8, a.y + (b.y - a.y) * i / 8});
    frame();
  }
  mouse(SDL_MOUSEBUTTONUP, b);
  frame();
  Vec2 bySdl = centre("Peca");

  app.load("FrontFixture");
  app.runFrames(2);
  Driver d(app);
  ASSERT_TRUE(d.dragTo("Peca", win->view().toScreen({static_cast<float>(b.x), static_cast<float>(b.y)})));
  Vec2 byDriver = centre("Peca");
  EXPECT_NEAR(bySdl.x, byDriver.x, 0.5);
  EXPECT_NEAR(bySdl.y, byDriver.y, 0.5);
  EXPECT_NEAR(bySdl.x, to.x, 2.5);
  EXPECT_NEAR(bySdl.y, to.y, 2.5);
}

TEST_F(WindowInput, TypedTextAndBackspaceReachTheFocusedField) {
  click(centre("Campo"));
  auto* campo = engine().find("Campo")->get<InputField>();
  ASSERT_TRUE(campo->isFocused());
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, "olá", sizeof e.text.text);
  SDL_PushEvent(&e);
  frame();
  EXPECT_EQ(campo->text(), "olá");
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&k);
  frame();
  k.type = SDL_KEYUP;
  SDL_PushEvent(&k);
  frame();
  EXPECT_EQ(campo->text(), "ol");
}

// The window draws what changed: nothing when nothing did, the button's place when it changed
// colour, the whole of it when its size changed.
TEST_F(WindowInput, TheWindowRedrawsOnlyWhatChanged) {
  frame();
  frame();
  const front::Renderer& r = *win->renderer();
  EXPECT_EQ(r.lastWork().rects, 0);
  engine().find("Btn")->get<Image>()->color = kPainel;
  frame();
  EXPECT_GT(r.lastWork().rects, 0);
  EXPECT_FALSE(r.lastWork().whole);
  EXPECT_LT(r.lastWork().pixels, 960 * 540 / 10);
  SDL_SetWindowSize(win->sdl(), 800, 450);
  frame();
  EXPECT_TRUE(r.lastWork().whole);
}

TEST_F(WindowInput, AWindowResizedToOnePixelGoesOnDrawing) {
  SDL_SetWindowSize(win->sdl(), 1, 1);
  frame();
  click(centre("Btn"));
  SDL_SetWindowSize(win->sdl(), 960, 540);
  frame();
  click(centre("Btn"));
  EXPECT_EQ(clicks(), 1);  // the 1 × 1 window's single pixel is not the button
  EXPECT_GT(win->frames(), 0);
}

}  // namespace
