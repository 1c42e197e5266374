// The dictation screen played as a child would: drags of the word boxes onto their pictures.
#include <gtest/gtest.h>

#include "activities/dictation/dic4.h"
#include "activities/dictation/scenes.h"
#include "engine/teclado.h"
#include "navigation/tests/support/atividades.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"

namespace {

struct Ditado : ::testing::Test {
  fixture::Tela t;
  dictation::Dic4_16* tela = nullptr;
  void SetUp() override {
    dictation::registerScenes();
    t.app.load("EscolheDidaticos");
    t.app.runFrames(2);
    plat::prefs().setInt("NumeroJogoAtv", 1);
    t.app.eng().loadScene("DICTATION_51_1", plat::LoadMode::Additive);
    t.app.runFrames(3);
    for (int i = 0; i < t.app.eng().sceneCount(); ++i)
      for (plat::GameObject* r : t.app.eng().sceneAt(i)->roots())
        if (auto* d = r->get<dictation::Dic4_16>()) tela = d;
    ASSERT_NE(tela, nullptr);
  }
  void ganhaRodada() {
    for (const char* n : {"1", "2", "3"}) {
      ASSERT_TRUE(t.d.drag(std::string("Fundo") + n, std::string("Resposta") + n)) << n;
      t.app.advance(0.7);
    }
  }
  void perdeRodada() {
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(t.d.drag("Fundo1", "Resposta2"));
      t.app.advance(0.7);
    }
  }
};

TEST_F(Ditado, TheOpeningCheckPassesBeforeTheFirstFrame) {
  EXPECT_EQ(tela->AcertoRodada, 3);
  EXPECT_EQ(tela->AcertoRodadaDrag, 1);
  EXPECT_TRUE(t.d.visible("Resposta1"));
  // From 101, where it starts, the tab step finds nothing and moves nowhere.
  t.app.runFrames(3);
  EXPECT_EQ(tela->PosicaoAtualGeral, 101);
}

TEST_F(Ditado, ThreeRightDropsWinAndTheNextRoundChecksASecondLater) {
  ganhaRodada();
  EXPECT_EQ(tela->acertou, 1);
  EXPECT_EQ(tela->rodada, 1);
  const float xs[3] = {-312, -28, 253};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tela->Box[i]->localPosition().x, xs[i]);
    EXPECT_EQ(tela->Box[i]->localPosition().y, 138);
  }
  EXPECT_EQ(tela->AcertoRodada, 0);
  t.app.advance(1.0);
  EXPECT_EQ(tela->AcertoRodada, 3);
  EXPECT_EQ(tela->AcertoRodadaDrag, 1);
}

TEST_F(Ditado, ARightClipEndingAfterTheLossCountsNothing) {
  // Two wrong drops, then a right one and at once the third wrong: the round is lost when the
  // wrong clip ends; the right clip ends in the 0.2 s pause that follows.
  ASSERT_TRUE(t.d.drag("Fundo1", "Resposta2"));
  ASSERT_TRUE(t.d.drag("Fundo1", "Resposta3"));
  t.app.advance(0.7);
  ASSERT_TRUE(t.d.drag("Fundo1", "Resposta2"));
  ASSERT_TRUE(t.d.drag("Fundo2", "Resposta2"));
  t.app.advance(1.0);
  EXPECT_EQ(tela->errou, 1);
  EXPECT_EQ(tela->acertou, 0);
  EXPECT_EQ(tela->rodada, 1);
  EXPECT_EQ(tela->AcertoRodadaDrag, 0);
}

TEST_F(Ditado, FourRoundsOfFiveGiveEightyPercent) {
  for (int r = 0; r < 5; ++r) {
    if (r > 0) t.app.advance(1.05);
    if (r == 2)
      perdeRodada();
    else
      ganhaRodada();
    t.app.advance(0.3);
  }
  EXPECT_EQ(tela->acertou, 4);
  EXPECT_EQ(tela->errou, 1);
  EXPECT_EQ(t.d.text("pcent"), "80%");
  EXPECT_TRUE(t.d.visible("congrat"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
  EXPECT_EQ(plat::prefs().getInt("521001DICTATION_Comp1"), 80);
}

TEST_F(Ditado, ListenPlaysTheClipsASecondApartThenParksTheKeyboard) {
  ASSERT_TRUE(t.d.tap("BtnListen"));
  EXPECT_FALSE(tela->BotaoListen->interactable);
  t.app.advance(2.9);
  EXPECT_FALSE(tela->BotaoListen->interactable);
  t.app.advance(0.15);
  EXPECT_TRUE(tela->BotaoListen->interactable);
  ASSERT_TRUE(engine::Teclado::Texto);
  EXPECT_EQ(engine::Teclado::Texto->go().name(), "Rebote");
}

}  // namespace

namespace {

TEST(DitadoCurto, FewerRoundsArePlayedThenItCloses) {
  fixture::Tela t;
  plat::Registry::addScene("curto", [](plat::Scene& s) {
    dictation::buildDictation51_1(s);
    for (plat::GameObject* r : s.roots())
      if (auto* d = r->get<dictation::Dic4_16>()) d->ListaFrases.resize(1);
  });
  t.app.load("EscolheDidaticos");
  t.app.runFrames(2);
  t.app.eng().loadScene("curto", plat::LoadMode::Additive);
  t.app.runFrames(3);
  for (const char* n : {"1", "2", "3"}) {
    ASSERT_TRUE(t.d.drag(std::string("Fundo") + n, std::string("Resposta") + n)) << n;
    t.app.advance(0.7);
  }
  EXPECT_EQ(t.d.text("pcent"), "100%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 100);
}

}  // namespace
