// The memory card parts, each on a fixture chain, played by taps.
#include <gtest/gtest.h>

#include <string>

#include "activities/orvik1/memoria_pintura.h"
#include "activities/orvik1/tests/support/cena.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

using cena::escondido;

struct Ajuste {
  int n = 5;
  int entradas = -1;     // cards in the list; -1: 2n
  bool naPressao = false;  // the cards take their taps on pointer-down
};

Ajuste& ajuste() {
  static Ajuste a;
  return a;
}

// Group-1 cards "a0".. on top, group-2 cards "b0".. below; card k of each group pairs (id 10 + k),
// frames "qa0".., faces "fa0"..; the pair's sound "som0".. (0.5 s); then the blockers, on top.
template <class T>
void cartas(plat::Scene& s) {
  const Ajuste a = ajuste();
  plat::GameObject* c = plat::ui::canvas(s);
  T* p = cena::parte<T>(c);
  plat::GameObject* o = &p->go();
  std::vector<kit::CartaInfo> lista;
  for (int g = 0; g < 2; ++g)
    for (int k = 0; k < a.n; ++k) {
      const std::string nome = std::string(g == 0 ? "a" : "b") + std::to_string(k);
      const plat::Rect r{-700.0f + 250.0f * static_cast<float>(k), g == 0 ? 250.0f : -250.0f, 200, 200};
      plat::Button* b = plat::ui::button(o, nome, r);
      kit::CartaInfo info;
      info.Nome = nome;
      info.id = 10 + k;
      info.Botao = &b->go();
      info.Quadrado = escondido(&b->go(), "q" + nome, {0, 0, 10, 10});
      info.Imagem = plat::ui::node(&b->go(), "f" + nome, {0, 0, 10, 10});
      info.Som = plat::AudioClip::ofLength("som" + std::to_string(k) + (g == 0 ? "" : "b"), 0.5);
      lista.push_back(info);
      (g == 0 ? p->listImg : p->listImgPalavra).push_back(&b->go());
      if (a.naPressao) {
        auto* t = b->go().template add<kit::CartaNaPressao>();
        t->parte = p->template handle<kit::Memoria>();
        t->grupo1 = g == 0;
        t->numero = k;
      } else {
        b->onClick.add([p, g, k] { p->toca(g == 0, k); });
      }
    }
  if (a.entradas >= 0) lista.resize(static_cast<size_t>(a.entradas));
  p->PreencheLista = lista;
  auto painel = [o](const std::string& nome) {
    plat::GameObject* b = &plat::ui::panel(o, nome, {0, 0, 0, 0.3f})->go();
    b->setActive(false);
    return b;
  };
  p->bloqueiaPtCima = painel("bloqueiaPtCima");
  p->bloqueiaPtBaixo = painel("bloqueiaPtBaixo");
  p->blockTela = painel("blockTela");
  p->fundoEspera = painel("fundoEspera");
}

struct Memoria : cena::Desafio {
  template <class T>
  void abre(Ajuste a = {}) {
    ajuste() = a;
    Desafio::abre(&cartas<T>);
  }
  bool tocou(const std::string& clip, double desde) {
    for (double t : Desafio::tocou(clip))
      if (t >= desde) return true;
    return false;
  }
  // A turned card: frame shown, face hidden.
  bool virada(const std::string& c) { return ativo("q" + c) && !ativo("f" + c); }
  bool existe(const std::string& nome) {
    bool sim = false;
    if (plat::Scene* c = app.eng().sceneByName("CHALLENGE_51_5"))
      c->visit([&](plat::GameObject& o) { sim = sim || o.name() == nome; });
    return sim;
  }
  void pressiona(const std::string& nome) { cena::pressiona(app, d, nome); }
  void par(const std::string& x, const std::string& y) {
    toca({x, y});
    app.advance(3.05);
  }
};

TEST_F(Memoria, ThePreviewCoversTheCardsThenAPairIsTurnedAndJudged) {
  abre<orvik1::Game6_pt8>();
  // Faces up under the cover for 5 s: a tap reaches no card.
  EXPECT_TRUE(ativo("fa0"));
  EXPECT_FALSE(d.tap("a0"));
  app.advance(4.9);
  EXPECT_TRUE(ativo("fb3"));
  app.advance(0.15);
  EXPECT_FALSE(ativo("fa0"));
  EXPECT_FALSE(ativo("fb3"));
  // The first card from group 2: its frame, the pair's sound (the group-1 card's).
  double t0 = agora();
  toca({"b2"});
  EXPECT_TRUE(virada("b2"));
  EXPECT_TRUE(tocou("som2", t0));
  EXPECT_FALSE(tocou("som2b", t0));
  // Tapped again while pending: nothing (no sound, no judging).
  toca({"b2"});
  EXPECT_EQ(Desafio::tocou("som2").size(), 1u);
  EXPECT_FALSE(ativo("blockTela"));
  // Its pair: judged 3 s later under the cover.
  toca({"a2"});
  EXPECT_TRUE(ativo("blockTela"));
  EXPECT_TRUE(virada("a2"));
  app.advance(2.9);
  EXPECT_FALSE(ativo("fa2"));
  t0 = agora();
  app.advance(0.15);
  EXPECT_FALSE(ativo("blockTela"));
  EXPECT_TRUE(ativo("fa2") && ativo("fb2"));
  EXPECT_FALSE(ativo("qa2") || ativo("qb2"));
  EXPECT_TRUE(tocou("acerto", t0));
  EXPECT_FALSE(app.eng().find("a2")->get<plat::Button>()->interactable);
  EXPECT_FALSE(app.eng().find("b2")->get<plat::Button>()->interactable);
  app.advance(1.05);
  // A found card never turns again; nothing is pending after a right pair.
  toca({"a2", "b2"});
  EXPECT_FALSE(ativo("qa2"));
  EXPECT_FALSE(ativo("blockTela"));
  EXPECT_EQ(Desafio::tocou("som2").size(), 2u);
  EXPECT_EQ(h(), 3);
}

TEST_F(Memoria, AWrongPairClearsEveryFrameAndTheThirdHandsOverAtHalfASecond) {
  abre<orvik1::Game6_pt8>();
  app.advance(5.05);
  // Two cards of one group are a wrong pair.
  double t0 = agora();
  par("a0", "a1");
  EXPECT_TRUE(tocou("erro", t0));
  EXPECT_FALSE(ativo("qa0") || ativo("qa1"));
  app.advance(0.5);
  // Nothing pending: the next two taps are a new pair, which is right.
  par("a3", "b3");
  EXPECT_TRUE(ativo("fa3"));
  app.advance(1.05);
  par("b0", "a4");
  app.advance(0.5);
  par("a1", "b0");
  EXPECT_EQ(e(), 4);
  app.advance(0.35);
  EXPECT_TRUE(ativo("Parte"));
  app.advance(0.1);
  EXPECT_FALSE(ativo("Parte"));
  EXPECT_TRUE(ativo("Depois"));
  EXPECT_EQ(h(), 3);
}

TEST_F(Memoria, TheLastPairSolvesEachMemberWithItsHandOver) {
  struct Caso {
    const char* nome;
    int n;
    bool remove;
  };
  for (const Caso& c : {Caso{"Game6_pt8", 5, false}, Caso{"Cha_orvi1_2_part7", 4, false},
                        Caso{"Cha_orvi_part6", 4, true}}) {
    SCOPED_TRACE(c.nome);
    const std::string nome = c.nome;
    if (nome == "Game6_pt8")
      abre<orvik1::Game6_pt8>({5});
    else if (nome == "Cha_orvi1_2_part7")
      abre<orvik1::Cha_orvi1_2_part7>({4});
    else
      abre<orvik1::Cha_orvi_part6>({4, -1, true});
    app.advance(5.05);
    plat::clearLog();
    for (int k = 0; k < c.n; ++k) {
      const std::string a = "a" + std::to_string(k), b = "b" + std::to_string(k);
      for (const std::string& x : {a, b}) pressiona(x);
      app.advance(3.05);
      if (k + 1 < c.n) app.advance(1.05);
    }
    EXPECT_EQ(h(), 4);
    app.advance(1.8);
    EXPECT_TRUE(ativo("Parte"));
    app.advance(0.3);
    EXPECT_TRUE(ativo("Depois"));
    EXPECT_FALSE(ativo("fundoEspera"));
    app.runFrames(2);
    EXPECT_EQ(existe("Parte"), !c.remove);
    EXPECT_EQ(plat::logContains("acertosCalc: 4  errosCalc: 3"), c.remove);
    TearDown();
  }
}

TEST_F(Memoria, TheHoldBlockerShowsWhileThePointerIsDownAndCardsStillTakeTheirTaps) {
  abre<orvik1::Cha_orvi_part6>({4, -1, true});
  app.advance(5.05);
  auto& es = plat::eventSystem();
  es.pointerDown(d.screenPoint(app.eng().find("a1")));
  app.runFrames(2);
  EXPECT_TRUE(ativo("fundoEspera"));
  EXPECT_TRUE(virada("a1"));
  es.pointerUp(d.screenPoint(app.eng().find("a1")));
  app.runFrames(2);
  EXPECT_FALSE(ativo("fundoEspera"));
  // A tap pressed and released within one frame leaves no blocker behind.
  toca({"b1"});
  EXPECT_FALSE(ativo("fundoEspera"));
  app.advance(3.05);
  EXPECT_TRUE(ativo("fa1") && ativo("fb1"));
}

TEST_F(Memoria, ABadCardListTakesNoTaps) {
  abre<orvik1::Game6_pt8>({5, 9});
  EXPECT_TRUE(plat::logContains("holds 9 cards, not 10"));
  app.advance(5.05);
  toca({"a0", "a0", "a1"});
  app.advance(3.05);
  EXPECT_FALSE(ativo("qa0"));
  EXPECT_EQ(h(), 3);
}

}  // namespace
