// The sample "Jogo" chain: the monkey climb hands over to the first drag screen; the drag screens
// are played by paths without blanks, as the runner's "drag" names them.
#include <gtest/gtest.h>

#include "activities/kit/arrasta_e_liga.h"
#include "activities/orvik4/jogo_cena.h"
#include "activities/orvik4/scenes.h"
#include "platform/core/engine.h"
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
