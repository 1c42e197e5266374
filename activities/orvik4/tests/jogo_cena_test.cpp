// The sample "Jogo" chain: the monkey climb hands over to the first drag screen.
#include <gtest/gtest.h>

#include "activities/kit/arrasta_e_liga.h"
#include "activities/orvik4/jogo_cena.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

TEST(JogoCena, ThreeWrongAnswersOnTheClimbOpenTheFirstDragScreen) {
  plat::TestApp app;
  plat::Driver d{app};
  orvik4::registerJogoScene();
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
  EXPECT_NE(app.eng().find("Canvas/Jogo 2/1"), nullptr);
  plat::Registry::clear();
}
