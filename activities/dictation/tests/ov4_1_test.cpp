// The typing race played as a child would: the current exercise's field, typed and submitted.
#include <gtest/gtest.h>

#include "activities/dictation/ov4_1.h"
#include "activities/dictation/tests/support/jogo.h"
#include "activities/dictation/textos_orvik3.h"

namespace {

template <class T>
struct Corrida : fixture::Jogo<T> {
  explicit Corrida(const std::string& cena) : fixture::Jogo<T>(cena) {
    EXPECT_TRUE(this->d().tap("BtnStart"));
  }
  std::string campo() { return "Campo" + std::to_string(this->tela->sortRodada[this->tela->rodadas] + 1); }
  std::string palavra() { return this->d().find(campo())->template get<dictation::textosOrvik3>()->textos; }
  void certa() { this->responde(campo(), palavra()); }
  void errada() { this->responde(campo(), "wrong"); }
  void perde() {
    for (int i = 0; i < 3; ++i) errada();
  }
  float velocidade(const plat::Comp<dictation::gerAnim_OV4>& c) { return c->competidores->speed; }
  // How far a rider's ride has gone, in seconds of its clip.
  float andou(const plat::Comp<dictation::gerAnim_OV4>& c) { return c->competidores->time(); }
};

using OV4_1 = Corrida<dictation::OV4_1>;

TEST(OV4_1, RivalsMoveInTurnAcrossExercisesAndTheThirdWrongTryLosesTheExercise) {
  OV4_1 j("DICTATION_5_11");
  EXPECT_EQ(j.tela->numEx, 2);
  for (int tentativa = 1; tentativa <= 6; ++tentativa) {
    const std::string antes = j.campo();
    const float c2 = j.andou(j.tela->moveC2), c3 = j.andou(j.tela->moveC3);
    j.errada();
    // A wrong try is one step of one rival's ride, which then waits again.
    const bool primeiro = tentativa % 2 == 1;
    EXPECT_NEAR(j.andou(j.tela->moveC2) - c2, primeiro ? 0.5f : 0.0f, 0.05f) << tentativa;
    EXPECT_NEAR(j.andou(j.tela->moveC3) - c3, primeiro ? 0.0f : 0.5f, 0.05f) << tentativa;
    EXPECT_EQ(j.andou(j.tela->moveC1), 0.0f);
    EXPECT_EQ(j.velocidade(j.tela->moveC2), 0.0f);
    EXPECT_EQ(j.velocidade(j.tela->moveC3), 0.0f);
    if (tentativa % 3 == 0) {
      EXPECT_EQ(j.tela->errosTotais, tentativa / 3);
      EXPECT_FALSE(j.visivel(antes));
      EXPECT_TRUE(j.visivel(j.campo()));
      EXPECT_EQ(j.tela->errou, 0);
    }
  }
  EXPECT_EQ(j.texto("numExercicio"), "3.");
  j.certa();
  EXPECT_NEAR(j.andou(j.tela->moveC1), 0.5f, 0.05f);
  EXPECT_FALSE(j.visivel("bloqueiaTudo"));
}

TEST(OV4_1, EightRightWinBehindTheBlockerAndCloseAtSixSeconds) {
  OV4_1 j("DICTATION_5_11");
  for (int i = 0; i < 8; ++i) j.certa();
  EXPECT_TRUE(j.visivel("bloqueiaTudo"));
  EXPECT_EQ(j.texto("numExercicio"), "9.");
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(j.visivel("Campo" + std::to_string(i)));
  j.t.app.advance(2.2);  // 2.9 s after the eighth answer
  EXPECT_FALSE(j.visivel("fundoGanhou"));
  j.t.app.advance(0.15);
  EXPECT_TRUE(j.visivel("fundoGanhou"));
  j.t.app.advance(2.8);
  EXPECT_FALSE(j.visivel("painelScore"));
  j.t.app.advance(0.15);
  EXPECT_EQ(j.texto("pcent"), "100%");
  EXPECT_TRUE(j.visivel("congrat"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 100);
  EXPECT_EQ(j.relatorios(), 1);
}

TEST(OV4_1, ThreeLostBlockTheRaceUntilARivalArrivesThenItLosesOnce) {
  OV4_1 j("DICTATION_5_11");
  for (int i = 0; i < 5; ++i) j.certa();
  for (int i = 0; i < 3; ++i) j.perde();
  EXPECT_TRUE(j.visivel("bloqueiaTudo"));
  EXPECT_FALSE(j.tela->decidida());
  // The rival ahead rides on to the finish, and its arrival calls the race.
  ASSERT_TRUE(j.t.app.runUntil([&] { return j.tela->decidida(); }, 6));
  j.t.app.advance(3.05);
  EXPECT_TRUE(j.visivel("fundoPerdeu"));
  EXPECT_FALSE(j.visivel("fundoGanhou"));
  j.t.app.advance(3.0);
  EXPECT_EQ(j.texto("pcent"), "63%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 62);
  EXPECT_TRUE(j.visivel("tryagain"));
  j.t.app.advance(10);
  EXPECT_EQ(j.relatorios(), 1);
}

TEST(OV4_1, SixRightTwoLostWaitForTheRivalThenPass) {
  OV4_1 j("DICTATION_5_11");
  for (int i = 0; i < 6; ++i) j.certa();
  j.perde();
  j.perde();
  EXPECT_EQ(j.tela->rodadas, 8);
  EXPECT_FALSE(j.visivel("bloqueiaTudo"));
  // No exercise is left: a rival rides to the finish and the race closes.
  ASSERT_TRUE(j.t.app.runUntil([&] { return j.visivel("painelScore"); }, 15));
  EXPECT_TRUE(j.visivel("fundoPerdeu"));
  EXPECT_EQ(j.texto("pcent"), "75%");
  EXPECT_TRUE(j.visivel("congrat"));
}

TEST(OV4_1, ARivalArrivingAfterTheWinStartsNothing) {
  OV4_1 j("DICTATION_5_11");
  j.errada();  // the first rival rides a step
  for (int i = 0; i < 8; ++i) j.certa();
  j.t.app.advance(70);
  EXPECT_NEAR(j.andou(j.tela->moveC2), 0.5f, 0.05f);
  EXPECT_TRUE(j.visivel("fundoGanhou"));
  EXPECT_FALSE(j.visivel("fundoPerdeu"));
  EXPECT_EQ(j.texto("pcent"), "100%");
  EXPECT_EQ(j.relatorios(), 1);
}

using OV4_3 = Corrida<dictation::OV4_3>;

TEST(OV4_3, EndsWithTheWinPictureAfterTheEighthExerciseAndReportsNothing) {
  OV4_3 j("DICTATION_5_13");
  for (int i = 0; i < 6; ++i) j.certa();
  j.perde();
  // A lost exercise shows the answers for 4 s.
  EXPECT_TRUE(j.visivel("Resposta1"));
  j.t.app.advance(3.0);  // 3.7 s after the lost try
  EXPECT_TRUE(j.visivel("Resposta1"));
  j.t.app.advance(0.4);
  EXPECT_FALSE(j.visivel("Resposta1"));
  j.perde();
  EXPECT_TRUE(j.tela->decidida());
  j.tela->perdeuAnima();  // the scene's call after the end starts nothing
  ASSERT_TRUE(j.t.app.runUntil([&] { return j.visivel("painelScore"); }, 7));
  EXPECT_FALSE(j.visivel("fundoPerdeu"));
  EXPECT_TRUE(j.visivel("fundoGanhou"));
  EXPECT_EQ(j.texto("pcent"), "75%");
  EXPECT_TRUE(j.visivel("congrat"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 0);
  EXPECT_FALSE(plat::prefs().has("totalJogo"));
  j.t.app.advance(70);
  EXPECT_EQ(j.relatorios(), 0);
}

}  // namespace
