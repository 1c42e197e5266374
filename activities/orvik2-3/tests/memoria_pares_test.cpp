// Memory-pair screens of book 52 in fixture chains, played by taps: the card-record members, the
// numbered-choice screen and the red-border screen.
#include <gtest/gtest.h>

#include "activities/kit/placar.h"
#include "activities/orvik2-3/memoria_pares.h"
#include "activities/orvik2-3/tests/support/cadeia.h"
#include "platform/core/log.h"
#include "platform/ui/events.h"

namespace {

using cadeia::Desafio;

// The index is the pair number shared by a top and a bottom card, so touching `baixo2` is expected
// to play "som2". Four clips serve the three-pair member too.
std::vector<plat::AudioClip> sons() {
  std::vector<plat::AudioClip> v;
  for (int k = 0; k < 4; ++k) v.push_back(cadeia::clip("som" + std::to_string(k), 0.5));
  return v;
}

// The screen under test (it may be switched off by then).
plat::Comp<kit::Memoria>& ultima() {
  // One handle lives for the whole run and each `abre` overwrites it, so it refers to the chain
  // built last. A test that built two chains at once could reach only the newer screen through it.
  static plat::Comp<kit::Memoria> m;
  return m;
}

// The member's sample screen "Tela" (right clip 1 s, wrong 0.4 s), then "Proximo"; closers get the
// score panel.
Desafio* abre(const std::string& classe) {
  // The caller owns the returned chain; the tests put it in a `unique_ptr`. `classe` is captured
  // by value, so the setup does not depend on the caller's string.
  return new Desafio([classe](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    plat::GameObject* o = cadeia::tela(c, "Tela");
    kit::Memoria* m = orvik23::montaMemoria(o, classe, sons());
    // A fatal assertion in here leaves only this setup function; the test that called `abre` goes
    // on.
    ASSERT_NE(m, nullptr);
    ultima() = m->handle<kit::Memoria>();
    m->somAcerto = cadeia::clip("acerto", 1.0);
    m->somErro = cadeia::clip("erro", 0.4);
    m->proximoGame = cadeia::simples(c, "Proximo")->gameObject();
    m->fechamento = kit::placar(plat::ui::node(c, "Placar", {0, 0, 1920, 1080}))->handle<kit::Fechamento>();
    // Shown last, so the clips, the successor and the closer are in place when the screen first
    // comes on.
    o->setActive(true);
  });
}

// The argument is not read: it only makes calls look like they ask the given chain, while the
// answer is the screen built last.
kit::Memoria* tela(Desafio&) { return ultima().get(); }

// Touches two cards and stops 0.02 s after the 3 s judgement: the pair is already judged, but its
// clip has only just started. Callers wait for the clip themselves (1 s right, 0.4 s wrong) before
// the next pair.
void cartas(Desafio& x, const std::string& a, const std::string& b) {
  ASSERT_TRUE(x.d.tap(a));
  ASSERT_TRUE(x.d.tap(b));
  x.app.advance(3.02);
}

TEST(MemoriaPares, TheTellingMemberPreviewsTurnsAndJudgesThreeSecondsLater) {
  std::unique_ptr<Desafio> x(abre("CHA_Orvi2_6_10"));
  EXPECT_TRUE(x->d.visible("facecima0"));
  EXPECT_FALSE(x->d.tap("cima0")) << "blockTela covers the preview";
  // 4.9 s and then 0.15 s put the end of the preview between 4.9 and about 5.05 s; other tests
  // skip it with a single 5.05 s step.
  x->app.advance(4.9);
  EXPECT_TRUE(x->d.visible("facebaixo3"));
  x->app.advance(0.15);
  EXPECT_FALSE(x->d.visible("facebaixo3"));
  // A bottom card plays its partner's clip; a second touch on it is ignored.
  ASSERT_TRUE(x->d.tap("baixo2"));
  EXPECT_EQ(x->tocou("som2").size(), 1u);
  EXPECT_TRUE(x->d.visible("quadrobaixo2"));
  // The tap still lands on the card, hence true; it is the screen that ignores it. The 3.1 s that
  // follow outlast the judgement delay, so a card paired with itself would have been judged by
  // then.
  ASSERT_TRUE(x->d.tap("baixo2"));
  x->app.advance(3.1);
  EXPECT_FALSE(x->d.visible("blockTela")) << "not judged against itself";
  EXPECT_EQ(tela(*x)->acerto, 0);
  // Two cards of one row: a wrong pair 3 s later; faces stay hidden, frames go.
  ASSERT_TRUE(x->d.tap("baixo1"));
  // `baixo2` is still held from before, so this single touch completes the pair and raises the
  // blocker.
  EXPECT_TRUE(x->d.visible("blockTela"));
  x->app.advance(2.95);
  EXPECT_TRUE(x->tocou("erro").empty());
  x->app.advance(0.07);
  EXPECT_EQ(x->tocou("erro").size(), 1u);
  EXPECT_EQ(tela(*x)->erro, 1);
  EXPECT_FALSE(x->d.visible("facebaixo1") || x->d.visible("facebaixo2"));
  EXPECT_FALSE(x->d.visible("quadrobaixo1") || x->d.visible("quadrobaixo2"));
  x->app.advance(0.4);
  // A right pair turns face up for good.
  cartas(*x, "cima1", "baixo1");
  EXPECT_TRUE(x->d.visible("facecima1") && x->d.visible("facebaixo1"));
  EXPECT_FALSE(x->d.find("cima1")->get<plat::Button>()->interactable);
  x->app.advance(1.0);
  // Read after one pair is found: pairs alone do not move the win counter, and only the fourth is
  // expected to add one.
  const int h0 = x->h();
  for (int k : {0, 2}) {
    cartas(*x, "cima" + std::to_string(k), "baixo" + std::to_string(k));
    x->app.advance(1.0);
  }
  EXPECT_FALSE(x->d.visible("painelScore"));
  // The fourth pair: the score panel at once, while the right clip plays.
  cartas(*x, "baixo3", "cima3");
  EXPECT_TRUE(x->d.visible("painelScore"));
  EXPECT_EQ(x->h(), h0 + 1);
  EXPECT_EQ(x->relatorios(), 1);
  // Decided: the handlers refuse.
  tela(*x)->toca(true, 0);
  EXPECT_EQ(tela(*x)->acerto, 4);
  EXPECT_EQ(x->relatorios(), 1);
}

TEST(MemoriaPares, EachCardRecordMemberEndsAsItsRowSays) {
  struct Linha {
    const char* classe;
    // Right pairs needed to win. A loss takes three wrong pairs whatever this number is.
    int pares;
    // Whether the cards lie face up for about 5 s first; without it the faces are hidden from the
    // start.
    bool previa;
    bool fecha;           // the closing step instead of a hand-over
  };
  for (Linha l : {Linha{"CHA_Orvi2_2_1", 4, true, false}, Linha{"CHA_Orvi2_3_9", 4, true, false},
                  Linha{"CHA_Orvi2_3_7", 3, false, false}, Linha{"CHA_Orvi2_6_10", 4, true, true}}) {
    for (bool ganha : {true, false}) {
      SCOPED_TRACE(std::string(l.classe) + (ganha ? " won" : " lost"));
      std::unique_ptr<Desafio> x(abre(l.classe));
      const bool abridor = std::string(l.classe) == "CHA_Orvi2_2_1";
      // The opener is expected to count from zero, whatever the chain held before. The other
      // members add to the counts they find, so those are read here.
      const int h0 = abridor ? 0 : x->h(), e0 = abridor ? 0 : x->e();
      if (l.previa) x->app.advance(5.05);
      EXPECT_FALSE(x->d.visible("facecima0"));
      for (int k = 0; k < (ganha ? l.pares : 3); ++k) {
        const std::string n = std::to_string(k);
        // Two top cards can never match, which makes a sure wrong pair. The remainder keeps the
        // second card in range: with three pairs the losing turns are 0 and 1, 1 and 2, 2 and 0.
        cartas(*x, "cima" + n, ganha ? "baixo" + n : "cima" + std::to_string((k + 1) % l.pares));
        // No wait after the deciding pair, so the hand-over below is timed from its judgement.
        if (k + 1 < (ganha ? l.pares : 3)) x->app.advance(1.0);
      }
      EXPECT_EQ(x->h(), h0 + (ganha ? 1 : 0));
      EXPECT_EQ(x->e(), e0 + (ganha ? 0 : 1));
      if (l.fecha) {
        EXPECT_TRUE(x->d.visible("painelScore"));
        EXPECT_TRUE(x->ativo("Tela"));
        continue;
      }
      // A win leaves time for the 1 s clip, a loss moves on sooner. The screen must still be on
      // 0.1 s before the wait is over and off 0.05 s after it; the 0.02 s left over from `cartas`
      // fits in that margin.
      const double espera = ganha ? 2.0 : 0.5;
      x->app.advance(espera - 0.1);
      EXPECT_TRUE(x->ativo("Tela"));
      x->app.advance(0.15);
      EXPECT_FALSE(x->ativo("Tela"));
      EXPECT_TRUE(x->ativo("Proximo"));
    }
  }
}

TEST(MemoriaPares, TheThreePairScreenLocksChosenCardsAndKeepsFoundFrames) {
  std::unique_ptr<Desafio> x(abre("CHA_Orvi2_3_7"));
  auto* m = dynamic_cast<orvik23::CHA_Orvi2_3_7*>(tela(*x));
  ASSERT_NE(m, nullptr);
  // No preview, no card sounds.
  EXPECT_FALSE(x->d.visible("facecima0"));
  EXPECT_FALSE(x->d.visible("blockTela"));
  // Added by hand so that its removal can be seen once this card's pair is found.
  x->d.find("cima1")->add<plat::EventTrigger>();
  ASSERT_TRUE(x->d.tap("cima1"));
  EXPECT_TRUE(x->tocou("som1").empty());
  EXPECT_FALSE(x->d.find("cima1")->get<plat::Button>()->interactable);
  EXPECT_FALSE(x->d.find("cima1")->get<plat::Image>()->raycastTarget);
  EXPECT_EQ(m->idClicados[0], 1);
  // A wrong pair frees both cards.
  ASSERT_TRUE(x->d.tap("baixo0"));
  // Both rows share one numbering here: top card k is k and bottom card k is k + 3, so `baixo0` is
  // 3 and `cima1` above was 1.
  EXPECT_EQ(m->idClicados[1], 3);
  x->app.advance(3.02);
  EXPECT_EQ(m->quantClicados, 0);
  EXPECT_TRUE(x->d.find("cima1")->get<plat::Button>()->interactable);
  EXPECT_TRUE(x->d.find("baixo0")->get<plat::Image>()->raycastTarget);
  x->app.advance(0.5);
  // A right pair: faces shown, frames kept, buttons off, event triggers gone.
  cartas(*x, "baixo1", "cima1");
  EXPECT_TRUE(x->d.visible("facecima1") && x->d.visible("facebaixo1"));
  EXPECT_TRUE(x->d.visible("quadrocima1") && x->d.visible("quadrobaixo1"));
  EXPECT_FALSE(x->d.find("cima1")->get<plat::Button>()->enabled());
  // The frame leaves room for a removal that takes effect only when a frame ends.
  x->app.runFrames(1);
  EXPECT_EQ(x->d.find("cima1")->get<plat::EventTrigger>(), nullptr);
  // `bloquear` holds `blockFundo` 2 s.
  m->bloquear();
  EXPECT_TRUE(x->ativo("blockFundo"));
  x->app.advance(2.05);
  EXPECT_FALSE(x->ativo("blockFundo"));
}

// ------------------------------------------------------------------ CHA_Orvi2_3_7Novo

Desafio* abreNovo() {
  // Same layout as `abre`, but without a closer or a stored handle: the tests look this screen up
  // by its node name.
  return new Desafio([](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    plat::GameObject* o = cadeia::tela(c, "Tela");
    orvik23::CHA_Orvi2_3_7Novo* p = orvik23::montaCHA_Orvi2_3_7Novo(o);
    p->acAcerto = cadeia::clip("acerto", 1.0);
    p->acErro = cadeia::clip("erro", 0.4);
    p->proximoGame = cadeia::simples(c, "Proximo")->gameObject();
    o->setActive(true);
  });
}

TEST(MemoriaPares, TheNumberedChoiceScreenPairsKPlus3WithKAndNeverCounts) {
  std::unique_ptr<Desafio> x(abreNovo());
  auto* p = x->d.find("Tela")->get<orvik23::CHA_Orvi2_3_7Novo>();
  const int h0 = x->h(), e0 = x->e();
  // Equal numbers: neither sound, the turn is cleared.
  p->setaId1(2);
  p->setaId2(2);
  p->testaAcerto();
  EXPECT_TRUE(x->tocou("acerto").empty() && x->tocou("erro").empty());
  // 99 marks an empty choice; it lies outside the card numbers 0 to 5.
  EXPECT_EQ(p->pt1, 99);
  EXPECT_EQ(p->qtdeClicks, 0);
  // Wrong: only the border at pt1 goes.
  ASSERT_TRUE(x->d.tap("g1_4"));
  EXPECT_TRUE(x->ativo("borda4"));
  // Card 4 belongs with 1, since 1 + 3 = 4, so 0 is a wrong answer.
  ASSERT_TRUE(x->d.tap("g2_0"));
  EXPECT_EQ(x->tocou("erro").size(), 1u);
  EXPECT_FALSE(x->ativo("borda4"));
  EXPECT_TRUE(x->d.visible("fundoEspera"));
  x->app.advance(0.42);
  EXPECT_EQ(p->erros, 1);
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(x->d.tap("g1_" + std::to_string(k + 3)));
    ASSERT_TRUE(x->d.tap("g2_" + std::to_string(k)));
    // Lets the 1 s right clip end before the next pair is touched.
    x->app.advance(1.02);
  }
  EXPECT_EQ(p->acertos, 3);
  EXPECT_TRUE(x->ativo("borda5")) << "found pairs keep their borders";
  // The hand-over comes 3 s after the last right clip ends: 0.02 + 2.9 s is still short of it, and
  // 0.15 s more passes it.
  x->app.advance(2.9);
  EXPECT_FALSE(x->ativo("Proximo"));
  x->app.advance(0.15);
  EXPECT_TRUE(x->ativo("Proximo"));
  EXPECT_TRUE(x->ativo("Tela")) << "it leaves its own screen on";
  EXPECT_EQ(x->h(), h0);
  EXPECT_EQ(x->e(), e0);
  // Decided: no more pairs.
  p->setaId1(3);
  p->setaId2(0);
  p->testaAcerto();
  // Still the three from the pairs above: 3 with 0 would be right, but it is no longer judged.
  EXPECT_EQ(x->tocou("acerto").size(), 3u);
}

// ------------------------------------------------------------------ CHA_Orvi2_4_6

Desafio* abreBordas() {
  return new Desafio([](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    plat::GameObject* o = cadeia::tela(c, "Tela");
    orvik23::CHA_Orvi2_4_6* p = orvik23::montaCHA_Orvi2_4_6(o);
    p->somAcerto = cadeia::clip("acerto", 1.0);
    p->somErro = cadeia::clip("erro", 0.4);
    p->proximoGame = cadeia::simples(c, "Proximo")->gameObject();
    o->setActive(true);
  });
}

// Whether a card can be touched now. The path must name an existing node with a `RawImage`, as
// neither lookup is checked.
bool toque(Desafio& x, const std::string& caminho) {
  return x.d.find(caminho)->get<plat::RawImage>()->raycastTarget;
}

TEST(MemoriaPares, TheRedBorderScreenKeepsItsFirstPickThroughWrongPairs) {
  std::unique_ptr<Desafio> x(abreBordas());
  auto* p = x->d.find("Tela")->get<orvik23::CHA_Orvi2_4_6>();
  const int h0 = x->h(), e0 = x->e();
  ASSERT_TRUE(x->d.tap("cima/1"));
  EXPECT_TRUE(x->ativo("vermelha1"));
  EXPECT_FALSE(toque(*x, "cima/1")) << "the card held first takes no touch: it cannot pair with itself";
  // Wrong: only the last card's border goes, and that card takes touches again; counted when the
  // clip has ended.
  ASSERT_TRUE(x->d.tap("baixo/2"));
  // Top borders are named by the card number alone, bottom ones with "2_" before it.
  EXPECT_FALSE(x->ativo("vermelha2_2"));
  EXPECT_TRUE(x->ativo("vermelha1"));
  EXPECT_TRUE(toque(*x, "baixo/2"));
  EXPECT_FALSE(toque(*x, "cima/1"));
  EXPECT_EQ(p->erro, 0);
  x->app.advance(0.42);
  EXPECT_EQ(p->erro, 1);
  // The partner, without picking the first card again.
  ASSERT_TRUE(x->d.tap("baixo/1"));
  EXPECT_EQ(x->tocou("acerto").size(), 1u);
  EXPECT_FALSE(toque(*x, "cima/1"));
  EXPECT_FALSE(toque(*x, "baixo/1"));
  x->app.advance(1.02);
  for (int k : {0, 2}) {
    ASSERT_TRUE(x->d.tap("cima/" + std::to_string(k)));
    ASSERT_TRUE(x->d.tap("baixo/" + std::to_string(k)));
    // The last pair gets no wait, so the applause, the win count and the 2 s hand-over are all
    // measured from its touch.
    if (k == 0) x->app.advance(1.02);
  }
  // The third pair: right clip and applause together, hand-over 2 s later.
  EXPECT_EQ(x->tocou("Sons/CHALLEMGE_ORVI1/aplausos").size(), 1u);
  EXPECT_EQ(x->h(), h0 + 1);
  EXPECT_EQ(x->e(), e0);
  x->app.advance(1.9);
  EXPECT_TRUE(x->ativo("Tela"));
  x->app.advance(0.15);
  EXPECT_FALSE(x->ativo("Tela"));
  EXPECT_TRUE(x->ativo("Proximo"));
}

TEST(MemoriaPares, TheRedBorderScreenLosesAtTheThirdWrongClipAndIgnoresBadNames) {
  std::unique_ptr<Desafio> x(abreBordas());
  auto* p = x->d.find("Tela")->get<orvik23::CHA_Orvi2_4_6>();
  const int e0 = x->e();
  plat::clearLog();
  // A node whose name does not fit the cards' naming: the screen logs it, and the picks below work
  // as if it had not been touched.
  plat::GameObject* mau = plat::ui::node(x->d.find("Tela"), "x9", {0, 0, 1, 1});
  p->ApareceContorno(mau);
  EXPECT_TRUE(plat::logContains("x9"));
  ASSERT_TRUE(x->d.tap("cima/0"));
  for (int i = 0; i < 3; ++i) {
    // Gives 1, 2, 1, none of which pairs with the held 0. The top card is touched only once,
    // because it stays held through the wrong pairs.
    ASSERT_TRUE(x->d.tap("baixo/" + std::to_string(1 + i % 2)));
    if (i < 2) x->app.advance(0.42);
  }
  EXPECT_TRUE(plat::logContains("ID QUE GUARDOU: 0"));
  // The third wrong touch is not yet a loss; it becomes one when its 0.4 s clip has ended.
  EXPECT_EQ(x->e(), e0);
  x->app.advance(0.42);
  EXPECT_EQ(x->e(), e0 + 1);
  x->app.advance(0.55);
  EXPECT_FALSE(x->ativo("Tela"));
}

TEST(MemoriaPares, TheHoldBlockerIsUpWhileThePointerIsDownAndTheCardStillTakesItsPress) {
  std::unique_ptr<Desafio> x(abre("CHA_Orvi2_3_9"));
  x->app.advance(5.05);
  const plat::Vec2 at = x->d.screenPoint(x->d.find("cima2"));
  // Press and release are sent separately, because a tap would be over before the blocker could be
  // seen.
  plat::eventSystem().pointerDown(at);
  x->app.runFrames(1);
  EXPECT_TRUE(x->d.visible("fundoEspera"));
  EXPECT_TRUE(x->d.visible("quadrocima2"));
  EXPECT_EQ(x->tocou("som2").size(), 1u);
  EXPECT_FALSE(x->d.visible("bloqueiaPtCima")) << "the row blocker is down once the turning step ends";
  plat::eventSystem().pointerUp(at);
  x->app.runFrames(1);
  EXPECT_FALSE(x->d.visible("fundoEspera"));
  // The release does not drop the choice: the card stays held as the first of a pair.
  EXPECT_TRUE(tela(*x)->clicou);
}

TEST(MemoriaPares, CardNumbersOutsideTheListAreIgnored) {
  std::unique_ptr<Desafio> x(abre("CHA_Orvi2_3_9"));
  x->app.advance(5.05);
  plat::clearLog();
  kit::Memoria* m = tela(*x);
  // With four pairs the valid numbers are 0 to 3, so 4 and -1 are the nearest values outside each
  // end.
  m->toca(true, 4);
  m->toca(false, -1);
  EXPECT_TRUE(plat::logContains("card number 4"));
  EXPECT_FALSE(m->clicou);
  // Longer than the 3 s judgement, so if the two calls had been taken as a pair, one of the
  // counters would have moved.
  x->app.advance(3.1);
  EXPECT_EQ(m->acerto + m->erro, 0);
}

}  // namespace
