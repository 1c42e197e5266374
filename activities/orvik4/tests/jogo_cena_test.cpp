// The sample "Jogo" chain: the monkey climb hands over to the first drag screen; the drag screens
// are played by paths without blanks, as the runner's "drag" names them.
#include <gtest/gtest.h>

#include "activities/kit/arrasta_e_liga.h"
#include "activities/orvik4/jogo_cena.h"
#include "activities/orvik4/scenes.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

TEST(JogoCena, ThreeWrongAnswersOnTheClimbOpenTheFirstDragScreen) {
  plat::TestApp app;
  plat::Driver d{app};
  orvik4::registerScenes();
  app.load("SampleJogoOrvik4");
  app.runFrames(2);
  for (int i = 0; i < 3; ++i) {
    app.advance(1.1);
    ASSERT_TRUE(d.tap("Canvas/Jogo 1/R9"));
  }
  EXPECT_EQ(plat::prefs().getInt("errosCalc"), 1);
  EXPECT_EQ(app.eng().find("Canvas/Jogo 1"), nullptr);
  plat::GameObject* j2 = app.eng().find("Canvas/Jogo 2");
  ASSERT_NE(j2, nullptr);
  EXPECT_NE(j2->get<kit::ArrastaELiga>(), nullptr);
  EXPECT_NE(app.eng().find("Canvas/Jogo 2/Pecas/1"), nullptr);
  plat::Registry::clear();
}

// "Jogo 2" won by its two pieces, "Jogo 3" lost by three wrong drops, "Jogo 4" won: each piece and
// each zone is reached by "Pecas/<n>" and "Zonas/<n>", a right drop shows its text, and "Fim" ends.
TEST(JogoCena, TheDragScreensArePlayedByPathsWithoutBlanks) {
  plat::TestApp app;
  plat::Driver d{app};
  orvik4::registerScenes();
  plat::prefs().setInt("acertosCalc", 0);
  plat::prefs().setInt("errosCalc", 0);
  app.load("SampleJogoOrvik4");
  app.runFrames(2);
  for (int i = 0; i < 3; ++i) {
    app.advance(1.1);
    ASSERT_TRUE(d.tap("R9"));
  }
  app.runFrames(2);
  auto arrasta = [&](const std::string& peca, const std::string& zona) {
    auto r = d.drag("Pecas/" + peca, "Zonas/" + zona);
    ASSERT_TRUE(r) << peca << " -> " << zona << ": " << r.error;
    app.advance(1.0);
  };
  for (const char* tela : {"Jogo 2", "Jogo 3", "Jogo 4"}) {
    SCOPED_TRACE(tela);
    ASSERT_NE(app.eng().find(std::string("Canvas/") + tela), nullptr);
    const int antes = plat::prefs().getInt("acertosCalc") + plat::prefs().getInt("errosCalc");
    if (std::string(tela) == "Jogo 3") {
      for (int k = 0; k < 3; ++k) arrasta("1", "2");
      EXPECT_FALSE(d.visible("Text1"));
    } else {
      arrasta("1", "1");
      EXPECT_TRUE(d.visible("Text1")) << "the right drop shows its text";
      EXPECT_FALSE(d.visible("Text2"));
      arrasta("2", "2");
      EXPECT_TRUE(d.visible("Text2"));
    }
    EXPECT_EQ(plat::prefs().getInt("acertosCalc") + plat::prefs().getInt("errosCalc"), antes + 1) << "one count";
    app.advance(2.2);
    EXPECT_EQ(app.eng().find(std::string("Canvas/") + tela), nullptr) << "handed over";
  }
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), 2);
  EXPECT_EQ(plat::prefs().getInt("errosCalc"), 2);
  EXPECT_TRUE(d.visible("Fim"));
  plat::Registry::clear();
}

// Played on its own, the chain ends on its score panel: the counts of this play only (the scene
// zeroes the counters a last chain left), the percentage over the dimmed screen, and Back closes
// the scene. Before, "Fim" was a still screen with nothing to do.
TEST(JogoCena, TheChainEndsOnItsScorePanelWithBack) {
  plat::TestApp app;
  plat::Driver d{app};
  orvik4::registerScenes();
  plat::prefs().setInt("acertosCalc", 7);  // what a last chain left
  plat::prefs().setInt("errosCalc", 5);
  plat::prefs().setString("CenaChamada", "SampleJogoOrvik4");
  app.load("SampleJogoOrvik4");
  app.runFrames(2);
  for (int i = 0; i < 3; ++i) {
    app.advance(1.1);
    ASSERT_TRUE(d.tap("R9"));
  }
  app.runFrames(2);
  plat::testkit::Drawn antes;
  for (const char* tela : {"Jogo 2", "Jogo 3", "Jogo 4"}) {
    SCOPED_TRACE(tela);
    for (const char* n : {"1", "2"}) {
      ASSERT_TRUE(d.drag(std::string("Pecas/") + n, std::string("Zonas/") + n));
      app.advance(1.0);
    }
    if (std::string(tela) == "Jogo 4") antes = plat::testkit::draw();
    app.advance(2.2);
  }
  ASSERT_TRUE(d.visible("painelScore")) << "the chain is closed";
  EXPECT_EQ(d.find("pcent")->get<plat::Text>()->text, "75%") << "three screens won, the climb lost";
  EXPECT_EQ(d.find("acertouX")->get<plat::Text>()->text, "3");
  EXPECT_EQ(d.find("errouX")->get<plat::Text>()->text, "1");
  EXPECT_TRUE(d.visible("congrat"));
  EXPECT_FALSE(plat::prefs().has("totalJogo")) << "outside the menu nothing is reported";
  const plat::testkit::Drawn depois = plat::testkit::draw();
  ASSERT_TRUE(antes.ok() && depois.ok());
  const plat::Rect r = d.find("pcent")->worldRect();
  EXPECT_TRUE(plat::testkit::changed(antes, depois, r)) << plat::testkit::describe(antes, depois, r);
  ASSERT_TRUE(d.tap("BtnVoltar"));
  app.runFrames(3);
  EXPECT_EQ(app.eng().sceneCount(), 0) << "Back closes the scene";
  plat::Registry::clear();
}
