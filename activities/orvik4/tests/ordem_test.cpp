// The five-slot ordering screen, played with drags and taps: the pieces land in the slots they are
// released over, the fifth filling opens the check, and the check is judged once per result.
#include "activities/orvik4/ordem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/orvik4/tests/support/cadeia.h"
#include "activities/orvik4/tests/support/som.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"

namespace {

struct Ordem : ::testing::Test {
  std::unique_ptr<fx::Cena> c;
  void SetUp() override {
    c.reset();
    c = std::make_unique<fx::Cena>(
        [](plat::Scene& s) {
          plat::GameObject* cv = plat::ui::canvas(s);
          fx::Simples* prox = fx::proximo(cv);
          orvik4::montaOrdem(cv, &prox->go())->go().setActive(true);
        },
        11);
    c->app.runFrames(15);  // the pieces take their places 0.2 s after the shuffle
  }
  orvik4::CHA_ORVI4_6_4Drag* peca(int i) {
    plat::GameObject* o = c->d.find("drag" + std::to_string(i));
    return o ? o->get<orvik4::CHA_ORVI4_6_4Drag>() : nullptr;
  }
  orvik4::CHA_ORVI4_6_4* tela() {
    plat::GameObject* o = c->app.eng().find("Game2_part4");
    return o ? o->get<orvik4::CHA_ORVI4_6_4>() : nullptr;
  }
  plat::Vec3 lugar(const std::string& n) { return c->d.find(n)->position(); }
  bool aberto(int slot) { return c->d.find(std::to_string(slot))->get<plat::BoxCollider2D>()->enabled(); }
  void poe(int p, int slot) {
    ASSERT_TRUE(c->d.drag("drag" + std::to_string(p), std::to_string(slot)));
    c->app.runFrames(3);
  }
  void poeTodas(const std::array<int, 5>& slots) {
    for (int i = 1; i <= 5; ++i) poe(i, slots[static_cast<size_t>(i - 1)]);
  }
  void checa() { ASSERT_TRUE(c->d.tap("btCheck")); }
};

TEST_F(Ordem, FivePiecesInTheirSlotsWinOnceAndHandOverTwoSecondsLater) {
  for (int i = 1; i <= 4; ++i) poe(i, i);
  EXPECT_FALSE(c->interativo("btCheck"));  // four fillings: still locked
  poe(5, 5);
  EXPECT_TRUE(c->interativo("btCheck"));
  EXPECT_EQ(c->d.find("btnCheck_img")->get<plat::Image>()->color.a, 255);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(peca(i)->idComparacao, i);
  EXPECT_FLOAT_EQ(lugar("drag3").x, lugar("3").x);

  checa();
  EXPECT_EQ(fx::h(), 1);  // at once, with the right sound
  EXPECT_EQ(fx::tocou("Sons/sample/acerto"), 1);
  checa();  // the button is still there, but the screen is won: not judged again
  c->app.advance(1.5);
  checa();
  EXPECT_EQ(fx::h(), 1);
  EXPECT_EQ(fx::tocou("Sons/sample/acerto"), 1);
  EXPECT_FALSE(c->ativo("Proximo"));
  c->app.advance(0.6);
  EXPECT_TRUE(c->ativo("Proximo"));
  EXPECT_EQ(c->app.eng().find("Game2_part4"), nullptr);
  EXPECT_EQ(fx::h(), 1);
  EXPECT_EQ(fx::e(), 0);
}

TEST_F(Ordem, AWrongCheckClearsAtOnceAndTheThirdLosesTwoSecondsLater) {
  std::array<plat::Vec3, 5> casa;
  for (int i = 1; i <= 5; ++i) casa[static_cast<size_t>(i - 1)] = peca(i)->go().position();
  poeTodas({2, 1, 3, 4, 5});
  checa();
  // Cleared at once: every piece home, every slot open again, the button still usable.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(peca(i)->go().position().x, casa[static_cast<size_t>(i - 1)].x) << i;
    EXPECT_TRUE(aberto(i)) << i;
  }
  EXPECT_EQ(tela()->preenchidos, 0);
  EXPECT_TRUE(c->interativo("btCheck"));
  checa();  // while the wrong result plays: not judged
  c->app.advance(2.1);
  EXPECT_EQ(tela()->erros, 1);
  EXPECT_EQ(fx::tocou("Sons/sample/erro"), 1);
  // Usable again; the pieces keep the slots of their last placement, so it is wrong again.
  checa();
  c->app.advance(2.1);
  EXPECT_EQ(tela()->erros, 2);
  checa();
  c->app.advance(1.9);
  EXPECT_EQ(fx::e(), 0);  // the miss comes when the 2 s are over
  EXPECT_TRUE(c->ativo("Game2_part4"));
  c->app.advance(0.2);
  EXPECT_EQ(fx::e(), 1);
  EXPECT_EQ(fx::h(), 0);
  EXPECT_TRUE(c->ativo("Proximo"));
  EXPECT_EQ(c->app.eng().find("Game2_part4"), nullptr);
}

TEST_F(Ordem, AMovedPieceTakesItsNewSlotAndItsOldSlotStaysClosedUntilAClear) {
  poe(1, 2);
  EXPECT_EQ(peca(1)->idComparacao, 2);
  EXPECT_FALSE(aberto(2));
  poe(1, 3);
  EXPECT_EQ(peca(1)->idComparacao, 3);
  EXPECT_FLOAT_EQ(lugar("drag1").x, lugar("3").x);
  EXPECT_FALSE(aberto(2));
  EXPECT_FALSE(aberto(3));
  EXPECT_EQ(tela()->preenchidos, 2);
  // A drop on the closed slot is no filling: the piece goes back to where the drag began.
  poe(2, 2);
  EXPECT_EQ(peca(2)->idComparacao, 0);
  EXPECT_EQ(tela()->preenchidos, 2);
  ASSERT_TRUE(c->d.tap("btClear"));
  EXPECT_TRUE(aberto(2));
  EXPECT_FLOAT_EQ(lugar("drag1").x, lugar("2").x);  // back where its last drag began
  EXPECT_EQ(peca(1)->idComparacao, 3);
  EXPECT_EQ(tela()->preenchidos, 0);
}

TEST_F(Ordem, AReleaseOutsideEverySlotOrOnABadSlotChangesNothing) {
  const plat::Vec3 casa = peca(4)->go().position();
  ASSERT_TRUE(c->d.dragTo("drag4", c->d.screenPoint(c->d.find("drag4")) + plat::Vec2{0, 120}));
  c->app.runFrames(3);
  EXPECT_FLOAT_EQ(peca(4)->go().position().y, casa.y);
  EXPECT_EQ(peca(4)->idComparacao, 0);
  EXPECT_EQ(tela()->preenchidos, 0);
  // A slot whose name is not a number 1 to 5: one log line, not judged.
  c->d.find("5")->setName("9");
  poe(4, 9);
  EXPECT_TRUE(plat::logContains("slot \"9\" is not 1 to 5"));
  EXPECT_EQ(peca(4)->idComparacao, 0);
  EXPECT_EQ(tela()->preenchidos, 0);
  EXPECT_FLOAT_EQ(peca(4)->go().position().y, casa.y);
}

// The pieces find their screen by the name "Game2_part4", and the screen its pieces by "dragN":
// what cannot be found is one log line per drop or press, and nothing is judged.
TEST_F(Ordem, MissingScreenOrPieceIsOneLogLineAndNothingIsJudged) {
  orvik4::CHA_ORVI4_6_4* t = tela();
  t->go().setName("Outra");
  const plat::Vec3 casa = peca(1)->go().position();
  poe(1, 1);
  EXPECT_EQ(fx::linhas("no screen on \"Game2_part4\"; the drop is not judged"), 1);
  EXPECT_EQ(peca(1)->idComparacao, 0);
  EXPECT_FLOAT_EQ(peca(1)->go().position().y, casa.y);
  EXPECT_TRUE(aberto(1));
  EXPECT_EQ(t->preenchidos, 0);
  t->go().setName("Game2_part4");
  // A piece not found by its name still lands and fills; the check and the clear cannot use it.
  orvik4::CHA_ORVI4_6_4Drag* cinco = peca(5);
  cinco->go().setName("peca5");
  for (int i = 1; i <= 4; ++i) poe(i, i);
  ASSERT_TRUE(c->d.drag("peca5", "5"));
  c->app.runFrames(3);
  ASSERT_TRUE(c->interativo("btCheck"));
  checa();
  EXPECT_EQ(fx::linhas("no piece \"drag5\""), 1);
  c->app.advance(2.5);
  EXPECT_EQ(fx::tocou("Sons/sample/acerto") + fx::tocou("Sons/sample/erro"), 0);
  EXPECT_FALSE(t->julgando());
  EXPECT_FLOAT_EQ(lugar("drag2").x, lugar("2").x);  // not cleared
  EXPECT_EQ(fx::h() + fx::e(), 0);
  EXPECT_TRUE(c->ativo("Game2_part4"));
  ASSERT_TRUE(c->d.tap("btClear"));
  EXPECT_EQ(fx::linhas("no piece \"drag5\""), 2);
  EXPECT_TRUE(aberto(2));
  EXPECT_FLOAT_EQ(lugar("drag2").y, casa.y);  // the others go home
  EXPECT_FLOAT_EQ(lugar("peca5").x, lugar("5").x);
}

}  // namespace
