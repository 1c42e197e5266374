// The snapping page view and its indicator, dragged and tapped as a person would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/scroll_snap.h"
#include "platform/ui/ui_build.h"

using namespace plat;

namespace {

// Three pages of 600 px in a 600 px view at the screen's centre, markers "M1".."M3" below.
class Snap : public ::testing::Test {
 protected:
  // The fitter makes the content as wide as its three pages in a row, 1800 px behind a 600 px
  // mask. The helpers find objects by name, so they work only once load() has built the scene. The
  // last goToPage passes false to skip the glide, so each test starts at rest on page 0.
  void SetUp() override {
    Registry::addScene("Paginas", [](Scene& s) {
      auto* c = ui::canvas(s);
      auto* vista = ui::image(c, "Vista", {0, 100, 600, 400}, "", Color::clear());
      vista->go().add<RectMask2D>();
      auto* rolagem = vista->go().add<ScrollRect>();
      rolagem->vertical = false;
      GameObject* content = ui::node(&vista->go(), "Content", {0, 0, 600, 400});
      content->add<HorizontalLayoutGroup>();
      content->add<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
      rolagem->content = content;
      for (int i = 1; i <= 3; ++i) ui::image(content, "Pagina " + std::to_string(i), {0, 0, 600, 400});
      auto* snap = vista->go().add<ScrollSnap>();
      GameObject* marcas = ui::node(c, "Marcas", {0, -250, 300, 60});
      marcas->add<HorizontalLayoutGroup>();
      for (int i = 1; i <= 3; ++i) ui::button(marcas, "M" + std::to_string(i), {0, 0, 60, 60}, std::to_string(i));
      marcas->add<PageIndicator>()->snap = Comp<ScrollSnap>(snap);
    });
    app.load("Paginas");
    app.runFrames(2);
    snap().goToPage(0, false);
    app.runFrames(1);
  }
  void TearDown() override { Registry::clear(); }

  ScrollSnap& snap() { return *app.eng().find("Vista")->get<ScrollSnap>(); }
  PageIndicator& indicador() { return *app.eng().find("Marcas")->get<PageIndicator>(); }
  // Which page's left edge sits on the view's left edge; -1 for none.
  int mostrada() {
    const float left = app.eng().find("Vista")->worldRect().x;
    // Pages lie 600 px apart, so within half a pixel at most one can match; a strip caught
    // mid-glide, or left between pages by a drag, gives -1. The search stops at the first match
    // and looks up no page beyond it.
    for (int i = 1; i <= 3; ++i)
      if (std::abs(app.eng().find("Pagina " + std::to_string(i))->worldRect().x - left) < 0.5f) return i - 1;
    return -1;
  }
  std::vector<bool> marcadas() {
    std::vector<bool> v;
    for (GameObject* m : indicador().markers()) v.push_back(m->get<Image>()->color == indicador().currentColor);
    return v;
  }
  // Drags from the view's centre by dx and lets the strip settle.
  void arrasta(float dx) {
    // A failed ASSERT here leaves only this helper, not the test that called it. The half second
    // below outlasts the glide, so callers read positions at rest.
    ASSERT_TRUE(d.dragTo("Vista", d.screenPoint(app.eng().find("Vista")) + Vec2{dx, 0}));
    app.advance(0.5);
  }

  TestApp app;
  Driver d{app};
};

TEST_F(Snap, ADragEndsOnOnePageAndTheIndicatorMarksIt) {
  std::vector<int> mudancas;
  // Added after SetUp has gone to page 0, so the list holds only the changes the drags cause.
  snap().onPageChanged.add([&](int p) { mudancas.push_back(p); });
  EXPECT_EQ(marcadas(), (std::vector<bool>{true, false, false}));
  struct Caso {
    float dx;
    int pagina;
    const char* porque;
  } casos[] = {
      {-20, 0, "a short drag springs back"},
      {-120, 1, "a swipe short of halfway still turns the page"},
      {-420, 2, "past halfway: the nearest page"},
      {-400, 2, "nothing after the last page"},
      {+20, 2, "short again"},
      {+1000, 0, "a long drag back settles on the nearest page, the first"},
      {+300, 0, "nothing before the first page"},
  };
  // Each drag starts where the one before ended. From page 1 the strip is 600 px along; -420 takes
  // it to 1020, nearer to 1200 than to 600, so page 2. From there +1000 leaves it at 200, nearer
  // to 0, so page 0.
  for (const Caso& c : casos) {
    arrasta(c.dx);
    EXPECT_EQ(mostrada(), c.pagina) << c.porque;
    EXPECT_EQ(snap().currentPage(), c.pagina) << c.porque;
    std::vector<bool> esperadas(3, false);
    esperadas[static_cast<size_t>(c.pagina)] = true;
    EXPECT_EQ(marcadas(), esperadas) << c.porque;
  }
  EXPECT_EQ(mudancas, (std::vector<int>{1, 2, 0}));
}

TEST_F(Snap, TheStripGlidesAndAMarkerTapJumps) {
  ASSERT_TRUE(d.tap("M3"));
  EXPECT_TRUE(snap().gliding());
  EXPECT_EQ(mostrada(), -1);  // on its way
  app.advance(0.5);
  EXPECT_EQ(mostrada(), 2);
  EXPECT_EQ(marcadas(), (std::vector<bool>{false, false, true}));
  snap().previousPage();
  app.advance(0.5);
  EXPECT_EQ(mostrada(), 1);
}

TEST_F(Snap, SwitchedOffItNeitherSnapsNorJumps) {
  snap().setEnabled(false);
  indicador().setEnabled(false);
  ASSERT_TRUE(d.tap("M3"));
  app.advance(0.5);
  EXPECT_EQ(mostrada(), 0);
  // With snapping on, -120 was enough to turn the page, so -150 ending between pages shows that
  // nothing pulls the strip.
  arrasta(-150);  // the scroll view alone: the strip stays where the drag left it
  EXPECT_EQ(mostrada(), -1);
  snap().setEnabled(true);
  indicador().setEnabled(true);
  snap().goToPage(0, false);
  EXPECT_EQ(mostrada(), 0);
  // Pages made or removed since: the page count follows the content.
  app.eng().destroy(app.eng().find("Pagina 3"));
  app.runFrames(1);
  EXPECT_EQ(snap().pageCount(), 2);
  // Index 5 is past the end: with two pages left the request is held to the last, index 1.
  snap().goToPage(5, false);
  EXPECT_EQ(mostrada(), 1);
}

}  // namespace
