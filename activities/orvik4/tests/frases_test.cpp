// The drag-to-sentence screens of challenge 2, dragged as a child would: the right piece on the gap
// wins, a piece's third counted wrong drop loses, and only a finished screen counts, once.
#include "activities/orvik4/frases.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "activities/kit/tests/arrasto.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "activities/orvik4/tests/support/som.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/testkit/step_check.h"

namespace {

struct Frases : ::testing::Test {
  std::unique_ptr<fx::Cena> c;
  // A second zone, tagged for piece 2, stands right of the gap.
  void monta(const std::string& classe, uint32_t semente = 3) {
    c.reset();
    c = std::make_unique<fx::Cena>(
        [classe](plat::Scene& s) {
          plat::prefs().setInt("acertosCalc", 5);  // left by an unfinished chain
          plat::prefs().setInt("errosCalc", 2);
          plat::GameObject* cv = plat::ui::canvas(s);
          fx::Simples* prox = fx::proximo(cv);
          plat::GameObject* tela = orvik4::montaTelaFrase(cv, "Tela", classe, {"bike", "pizza", "book"}, &prox->go());
          plat::Image* z = plat::ui::image(tela, "Lacuna2", {500, 150, 200, 100}, "", {0.9f, 0.6f, 0.6f, 1});
          z->raycastTarget = false;
          z->go().setTag("Resposta 2");
          z->go().add<plat::BoxCollider2D>()->isTrigger = true;
          z->go().setSiblingIndex(2);  // under the pieces and the blocker
          tela->setActive(true);
        },
        semente, "CHALLENGE_5_2");
    c->app.runFrames(2);
  }
  void SetUp() override { monta("Cha_orvi4_2_part1"); }
  orvik4::PecaFrase* peca(int i) { return c->d.find("Peca" + std::to_string(i))->get<orvik4::PecaFrase>(); }
  plat::Vec2 ponto(const std::string& n) { return c->d.screenPoint(c->d.find(n)); }
  plat::Vec2 vazio() { return ponto("Canvas") + plat::Vec2{-800, 250}; }
  void arrasta(int p, const std::vector<plat::Vec2>& pontos) {
    kit::teste::arrastaPor(c->app, c->d, &peca(p)->go(), pontos);
    c->app.runFrames(2);
  }
  // Over the gap and let go there (wrong for pieces 2 and 3).
  void noVao(int p) { arrasta(p, {ponto("Lacuna")}); }
  // Across the gap and let go in empty space.
  void passaPeloVao(int p) { arrasta(p, {ponto("Lacuna"), vazio()}); }
  bool imagem(const std::string& n) { return c->d.find(n)->get<plat::Image>()->enabled(); }
};

TEST_F(Frases, TheOpenerZeroesTheCountersAndThePiecesKeepTheirShuffledPlaces) {
  EXPECT_EQ(fx::h(), 0);
  EXPECT_EQ(fx::e(), 0);
  for (uint32_t semente : {3u, 4u, 5u, 6u, 7u}) {
    monta("Cha_orvi4_2_part2", semente);
    std::set<float> xs;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(peca(i)->posicaoOriginal.x, peca(i)->go().position().x) << semente << " piece " << i;
      xs.insert(peca(i)->go().position().x);
    }
    EXPECT_EQ(xs, (std::set<float>{460, 960, 1460}));  // the three places, shared out
    // A wrong drop sends the piece back to its own shown place.
    const plat::Vec3 casa = peca(2)->go().position();
    noVao(2);
    EXPECT_EQ(peca(2)->go().position().x, casa.x);
    EXPECT_EQ(peca(2)->go().position().y, casa.y);
  }
  EXPECT_EQ(fx::h(), 5);  // the later screens do not zero
  EXPECT_EQ(fx::e(), 2);
}

TEST_F(Frases, AReleaseBeforeAnyZoneCountsNothingAfterOneEveryWrongReleaseCounts) {
  arrasta(2, {vazio()});
  EXPECT_EQ(peca(2)->erros, 0);
  EXPECT_FALSE(peca(2)->podeTestar);
  noVao(2);  // wrong, with its sound
  EXPECT_EQ(peca(2)->erros, 1);
  EXPECT_EQ(fx::tocou("Sons/sample/erro", plat::AudioEvent::Play), 1);
  arrasta(2, {vazio()});  // in empty space: counts, silent
  EXPECT_EQ(peca(2)->erros, 2);
  EXPECT_EQ(fx::tocou("Sons/sample/erro", plat::AudioEvent::Play), 1);
  passaPeloVao(2);
  EXPECT_EQ(peca(2)->erros, 3);
  EXPECT_EQ(fx::tocou("Sons/sample/erro", plat::AudioEvent::Play), 1);
  EXPECT_FALSE(c->d.visible("TelaEspera"));  // wrong drops do not block
  c->app.advance(1.9);
  EXPECT_EQ(fx::e(), 0);
  EXPECT_FALSE(c->ativo("Proximo"));
  c->app.advance(0.2);
  EXPECT_EQ(fx::e(), 1);
  EXPECT_EQ(fx::h(), 0);
  EXPECT_TRUE(c->ativo("Proximo"));
  EXPECT_FALSE(c->ativo("Tela"));
  EXPECT_FALSE(c->d.visible("TelaEspera"));
}

TEST_F(Frases, EachPieceCountsItsOwnWrongDrops) {
  for (int p : {2, 3, 2, 3}) noVao(p);
  c->app.advance(3.0);
  EXPECT_EQ(peca(2)->erros, 2);
  EXPECT_EQ(peca(3)->erros, 2);
  EXPECT_EQ(fx::e(), 0);
  EXPECT_TRUE(c->ativo("Tela"));
}

TEST_F(Frases, TheRightDropHidesThePieceShowsTheSentenceAndCountsAtTheHandOver) {
  noVao(2);
  noVao(2);
  noVao(1);
  EXPECT_FALSE(imagem("Peca1"));
  EXPECT_FALSE(imagem("Palavra1"));
  EXPECT_EQ(c->d.text("Resposta1"), "Look! This is my bike and that's my scooter.");
  EXPECT_EQ(fx::tocou("Sons/sample/acerto", plat::AudioEvent::Play), 1);
  EXPECT_TRUE(c->d.visible("TelaEspera"));
  EXPECT_EQ(fx::h(), 0);
  c->app.advance(1.9);
  EXPECT_EQ(fx::h(), 0);
  c->app.advance(0.2);
  EXPECT_EQ(fx::h(), 1);
  EXPECT_EQ(fx::e(), 0);
  EXPECT_TRUE(c->ativo("Proximo"));
  EXPECT_FALSE(c->ativo("Tela"));
}

TEST_F(Frases, OnlyResposta1ShowsTheSentence) {
  struct Caso {
    const char* classe;
    int peca;
    const char* zona;
    const char* frase;
  };
  for (const Caso& k : {Caso{"Cha_orvi4_2_part2", 1, "Lacuna", "I like pizza"},
                        Caso{"Cha_orvi4_2_part3", 1, "Lacuna", "That's my backpack and that is my favorite book."},
                        Caso{"Cha_orvi4_2_part3", 2, "Lacuna2", ""}}) {
    monta(k.classe);
    arrasta(k.peca, {ponto(k.zona)});
    EXPECT_EQ(c->d.text("Resposta1"), k.frase) << k.classe << " " << k.peca;
    EXPECT_FALSE(imagem("Peca" + std::to_string(k.peca)));
    c->app.advance(2.1);
    EXPECT_EQ(fx::h(), 6);  // the stale 5, not zeroed by a later screen, and this win
  }
}

TEST_F(Frases, APromptPlaysUnlessItsPieceIsDraggedOutsideEveryZone) {
  plat::testkit::StepCheck::Off off;  // the sentence screen bare on a test scene, without the background a chain dresses it in
  ASSERT_TRUE(c->d.tap("Prompt2"));
  EXPECT_EQ(fx::tocou("Sons/sample/frase2", plat::AudioEvent::Play), 1);
  // Held over the gap: plays; held in empty space: nothing.
  kit::teste::arrastaPor(c->app, c->d, &peca(1)->go(), {ponto("Lacuna")}, 6, false);
  peca(1)->ChamaTocaSom(0);
  EXPECT_EQ(fx::tocou("Sons/sample/frase1", plat::AudioEvent::Play), 1);
  kit::teste::arrastaPor(c->app, c->d, &peca(1)->go(), {vazio()}, 6, false);
  c->app.runFrames(2);
  peca(1)->ChamaTocaSom(0);
  EXPECT_EQ(fx::tocou("Sons/sample/frase1", plat::AudioEvent::Play), 1);
  plat::eventSystem().pointerUp(vazio());
  c->app.runFrames(2);
  ASSERT_TRUE(c->d.tap("Prompt1"));
  EXPECT_EQ(fx::tocou("Sons/sample/frase1", plat::AudioEvent::Play), 2);
}

TEST_F(Frases, FewerClipsThanSoundsIsOneLogLineAndTheDropStillCounts) {
  peca(2)->Sons.resize(3);
  noVao(2);
  EXPECT_TRUE(plat::logContains("no sound 4 among 3"));
  EXPECT_EQ(peca(2)->erros, 1);
  peca(2)->ChamaTocaSom(7);
  EXPECT_TRUE(plat::logContains("no prompt 7"));
}

// A screen whose pieces have no next screen to hand over to: the win counts once, one log line.
TEST_F(Frases, WithoutANextScreenTheWinCountsOnceAndLogsOneLine) {
  for (int i = 1; i <= 3; ++i) peca(i)->proximoJogo = {};
  noVao(1);
  c->app.advance(2.1);
  EXPECT_EQ(fx::linhas("has no next screen"), 1);
  EXPECT_EQ(fx::h(), 1);
  EXPECT_EQ(fx::e(), 0);
  EXPECT_FALSE(c->ativo("Tela"));
  EXPECT_FALSE(c->ativo("Proximo"));
}

}  // namespace
