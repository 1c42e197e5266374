// The conduct of a book-4 chain: the opener's reset, one count per decided screen, nothing for a
// screen left undecided, and no step of a screen resumes once it is hidden or destroyed.
#include <gtest/gtest.h>

#include "activities/kit/fechamento.h"
#include "activities/orvik4/digitadas.h"
#include "activities/orvik4/pares.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/core/log.h"

namespace {

using fx::e;
using fx::h;

// Opener "t1", the TWENTY screen, the machine screen, then "Proximo".
void cadeia(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  fx::Simples* abre = fx::simples(c, "t1", true);

  plat::GameObject* o4 = fx::telaVazia(c, "Game2_part4");
  auto* p4 = o4->add<orvik4::Cha_orvi4_2_part4>();
  auto h4 = p4->handle<orvik4::Cha_orvi4_2_part4>();
  p4->GameAtual = o4;
  p4->imagemMao = &fx::botao(o4, "mao", {-600, 100, 120, 120}, [h4] { if (h4) h4->ClicouMao(); })->go();
  p4->textoAluno = plat::ui::inputField(o4, "resposta", {0, -300, 500, 80})->textComponent;
  p4->btCheck = fx::botao(o4, "btCheck", {400, -300, 200, 80}, [h4] { if (h4) h4->TestarAcerto(); });
  p4->Orelha = fx::fonte(o4);
  p4->acAcerto = fx::clip("acerto", 1.0);
  p4->acErro = fx::clip("erro", 0.5);
  p4->fundoEspera = fx::bloqueio(o4);

  plat::GameObject* o44 = fx::telaVazia(c, "Game4_part4");
  auto* p44 = o44->add<orvik4::CHA_ORVI4_4_4>();
  auto h44 = p44->handle<orvik4::CHA_ORVI4_4_4>();
  fx::botao(o44, "maquina", {-500, 200, 300, 300}, [h44] { if (h44) h44->clicaMaquina(); });
  plat::ui::node(o44, "textoCompara", {0, 0, 10, 10})->add<orvik4::CHA_ORVI4_4_4Input>()->resposta = "robot";
  fx::campoCom(o44, "campoMaquina", {0, -200, 500, 80}, "textInput");
  fx::botao(o44, "btCheck", {400, -200, 200, 80}, [h44] { if (h44) h44->testaAcerto(); })->interactable = false;
  p44->tocador = fx::fonte(o44);
  p44->acAcerto = fx::clip("acerto", 0.6);
  p44->acErro = fx::clip("erro", 0.4);
  p44->fundoEspera = fx::bloqueio(o44);

  fx::Simples* fim = fx::proximo(c);
  abre->proximo = o4;
  p4->proximoJogo = o44;
  p44->proxGame = &fim->go();
  abre->go().setActive(true);
}

struct Conduta : ::testing::Test {
  fx::Cena x{&cadeia, 0, "CHALLENGE_5_4"};
  void SetUp() override { plat::prefs().setString("CenaChamada", "CHALLENGE_5_4"); }
  void sai() {
    kit::fechaCenaChamada();
    x.app.runFrames(2);
    ASSERT_EQ(x.app.eng().sceneByName("CHALLENGE_5_4"), nullptr);
  }
  void reabre() {
    x.app.eng().loadScene("CHALLENGE_5_4", plat::LoadMode::Additive);
    x.app.runFrames(3);
  }
  void twenty() {
    ASSERT_TRUE(x.d.tap("mao"));
    x.app.advance(1.3);
  }
};

TEST_F(Conduta, AChainOpenedAfterAnUnfinishedOneStartsAtZero) {
  ASSERT_TRUE(x.d.tap("t1Ganha"));
  x.app.advance(0.6);
  EXPECT_EQ(h(), 1);
  // Left on the second screen, undecided after two misses: nothing more is counted.
  twenty();
  for (int k = 0; k < 2; ++k) {
    x.responde("resposta", "ten");
    x.app.advance(0.6);
  }
  sai();
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  plat::prefs().setInt("errosCalc", 4);
  reabre();
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
  EXPECT_TRUE(x.d.visible("t1"));
  // The new screen's tries start again: two misses do not lose it.
  ASSERT_TRUE(x.d.tap("t1Perde"));
  x.app.advance(0.6);
  twenty();
  for (int k = 0; k < 2; ++k) {
    x.responde("resposta", "ten");
    x.app.advance(0.6);
  }
  EXPECT_EQ(e(), 1);
  EXPECT_TRUE(x.d.visible("Game2_part4"));
}

TEST_F(Conduta, EachScreenCountsOnceAndItsStepsEndWithIt) {
  ASSERT_TRUE(x.d.tap("t1Ganha"));
  // The simple screen hands over with its blocker off.
  x.app.advance(0.6);
  EXPECT_FALSE(x.ativo("t1"));
  plat::Obj bloqueio4 = x.app.eng().find("Game2_part4")->findChild("Game2_part4Espera");
  ASSERT_TRUE(bloqueio4);
  twenty();
  for (int k = 0; k < 3; ++k) {
    x.responde("resposta", "ten");
    x.app.advance(0.6);
  }
  x.app.advance(2.0);
  EXPECT_EQ(e(), 1);
  EXPECT_FALSE(x.ativo("Game2_part4"));
  EXPECT_FALSE(bloqueio4->activeSelf());  // FimJogo, then the blocker off
  ASSERT_TRUE(x.d.visible("Game4_part4"));
  // The machine screen: right at once; the 2 s feedback and the 2 s hand-over run together.
  ASSERT_TRUE(x.d.tap("maquina"));
  plat::Obj tela = x.app.eng().find("Game4_part4");
  x.responde("campoMaquina", "ROBOT");
  EXPECT_EQ(h(), 2);
  x.app.advance(2.1);
  EXPECT_FALSE(tela);
  ASSERT_TRUE(x.d.visible("Proximo"));
  // Nothing of the two hidden or destroyed screens comes back: no count, no blocker over the next.
  x.app.advance(5);
  EXPECT_EQ(h(), 2);
  EXPECT_EQ(e(), 1);
  EXPECT_TRUE(x.d.tap("ProximoGanha"));
  EXPECT_EQ(h(), 3);
}

TEST_F(Conduta, LeavingDuringAFeedbackAddsNothing) {
  ASSERT_TRUE(x.d.tap("t1Perde"));
  x.app.advance(0.6);
  twenty();
  x.responde("resposta", "twenty");
  x.app.advance(1.5);  // the right clip is over; the 2 s before FimJogo run
  sai();
  x.app.advance(3);
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 1);
}

}  // namespace
