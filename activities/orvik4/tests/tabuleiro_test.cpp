// The dice boards at the end of a fixture chain: six simple screens (the first the opener), then
// the board with its score panel; the closing step through the completion entry of each road.
#include <gtest/gtest.h>

#include <set>

#include "activities/orvik4/tabuleiro.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "navigation/tests/support/atividades.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/testkit/step_check.h"

namespace {

using fx::h;
using fx::e;

enum class Qual { C4, C6, C2 };
const std::array<std::string, 3> kCartas{"1", "2", "3"};
const std::array<std::string, 3> kCartas2{"carta1", "carta2", "carta3"};

Qual g_qual = Qual::C4;

void desafio(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  std::vector<fx::Simples*> telas;
  for (int i = 1; i <= 6; ++i) telas.push_back(fx::simples(c, "t" + std::to_string(i), i == 1));
  plat::GameObject* board = nullptr;
  switch (g_qual) {
    case Qual::C4: board = &fx::tabuleiro<orvik4::CHA_ORVI4_4_5>(c, "Tabuleiro", kCartas)->go(); break;
    case Qual::C6: board = &fx::tabuleiro<orvik4::CHA_ORVI4_6_7>(c, "Tabuleiro", kCartas)->go(); break;
    case Qual::C2: board = &fx::tabuleiro<orvik4::Cha_orvi4_2_part7>(c, "Tabuleiro", kCartas2)->go(); break;
  }
  for (size_t i = 0; i + 1 < telas.size(); ++i) telas[i]->proximo = &telas[i + 1]->go();
  telas.back()->proximo = board;
  telas.front()->go().setActive(true);
}

struct Partida {
  fixture::Tela t;
  plat::TestApp& app = t.app;
  plat::Driver& d = t.d;
  fx::Jogador j{app, d};

  void abre(Qual q, const std::string& adventure = "N", const std::string& base = "EscolheDidaticos") {
    g_qual = q;
    if (q == Qual::C2) j.cartas = kCartas2;
    plat::Registry::addScene("CHALLENGE_5_2", &desafio);
    plat::prefs().setInt("livroEscolhido", 5);
    plat::prefs().setString("ComAdventure", adventure);
    plat::prefs().setInt("acertosCalc", 3);
    plat::prefs().setInt("errosCalc", 9);
    app.load(base);
    app.runFrames(2);
    app.eng().loadScene("CHALLENGE_5_2", plat::LoadMode::Additive);
    app.runFrames(3);
  }
  // Plays the six simple screens: `ganhas` won, the rest lost.
  void telas(int ganhas) {
    for (int i = 1; i <= 6; ++i) {
      const std::string n = "t" + std::to_string(i);
      ASSERT_TRUE(d.tap(n + (i <= ganhas ? "Ganha" : "Perde"))) << n;
      app.advance(0.6);
    }
    app.runFrames(2);
    ASSERT_TRUE(d.visible("Tabuleiro"));
  }
  orvik4::Tabuleiro* board() { return app.eng().find("Tabuleiro")->get<orvik4::Tabuleiro>(); }
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  int mapa() {
    int n = 0;
    for (const std::string& l : plat::logLines()) n += l.find("atividade completada no mapa (C)") != std::string::npos;
    return n;
  }
};
struct Tabuleiro : ::testing::Test, Partida {};

TEST_F(Tabuleiro, ClosingStepThroughEveryBoard) {
  plat::testkit::StepCheck::Off off;  // a fixture chain and dice board of bare test screens (buttons labelled with their names), not a shipped screen
  struct Linha {
    Qual q;
    int ganhas;  // of the six screens before the board
    bool boardGanho;
    const char* texto;
    int total;
    bool passa;
  };
  for (Linha l : {Linha{Qual::C4, 6, true, "100%", 100, true}, Linha{Qual::C6, 3, true, "57%", 57, false},
                  Linha{Qual::C2, 4, true, "71%", 71, true}, Linha{Qual::C4, 4, false, "57%", 57, false},
                  Linha{Qual::C6, 6, true, "100%", 100, true}, Linha{Qual::C2, 3, true, "57%", 57, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(l.q)) + " " + std::to_string(l.ganhas));
    Partida x;
    x.abre(l.q);
    x.telas(l.ganhas);
    if (l.boardGanho) {
      for (int r = 0; r < 9; ++r) x.j.rodada();
      x.j.rola();
      x.j.cartaCerta();
      x.j.digita(x.j.esperado());
      // The tenth answer counts 2 s later.
      x.app.advance(1.9);
      EXPECT_FALSE(x.d.visible("painelScore"));
      x.app.advance(0.2);
    } else {
      x.j.rola();
      for (int k = 0; k < 3; ++k) {
        x.j.cartaErrada();
        x.app.advance(0.7);
      }
    }
    const int hh = l.ganhas + (l.boardGanho ? 1 : 0);
    EXPECT_EQ(h(), hh);
    EXPECT_EQ(e(), 7 - hh);
    EXPECT_TRUE(x.d.visible("painelScore"));
    EXPECT_EQ(x.d.text("pcent"), l.texto);
    EXPECT_EQ(x.d.text("acertouX"), std::to_string(hh));
    EXPECT_EQ(x.d.text("errouX"), std::to_string(7 - hh));
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), l.total);
    EXPECT_EQ(x.ativo("congrat"), l.passa);
    EXPECT_EQ(x.ativo("tryagain"), !l.passa);
    // The menu's entry, once, with the stored score.
    EXPECT_EQ(plat::prefs().getInt("51001CHALLENGE_Comp1"), l.total);
    EXPECT_EQ(x.mapa(), 0);
    EXPECT_FALSE(plat::logContains("already closed"));
    // The board under the panel is out of reach.
    for (const char* alvo : {"btCheck", "1", "carta1", "campo", "dadoAzul"}) {
      plat::GameObject* o = x.d.find(alvo);
      if (!o || !x.d.visible(alvo)) continue;
      const auto r = x.d.tap(alvo);
      EXPECT_FALSE(r) << alvo;
      EXPECT_NE(r.error.find("painelScore"), std::string::npos) << r.error;
    }
    EXPECT_EQ(h() + e(), 7);
  }
}

TEST_F(Tabuleiro, OnlyAnExactSTakesTheMapsEntry) {
  plat::testkit::StepCheck::Off off;  // a fixture chain and dice board of bare test screens (buttons labelled with their names), not a shipped screen
  for (const char* adv : {"S", "N", "", "s"}) {
    SCOPED_TRACE(adv);
    Partida x;
    plat::clearLog();
    x.abre(Qual::C6, adv, adv == std::string("S") ? "etapa" : "EscolheDidaticos");
    x.telas(6);
    x.j.rola();
    x.j.cartaCerta();
    for (int k = 0; k < 3; ++k) {
      x.j.digita("NOPE");
      x.app.advance(0.7);
    }
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), 86);
    const bool mapa = adv == std::string("S");
    EXPECT_EQ(x.mapa(), mapa ? 1 : 0);
    // The entry read the stored score: its best-score record.
    EXPECT_EQ(plat::prefs().getInt(mapa ? "51001CHALLENGE_Comp0" : "51001CHALLENGE_Comp1"), 86);
    EXPECT_FALSE(plat::logContains("already closed"));
  }
}

TEST_F(Tabuleiro, DieCardsAndCheckOfARound) {
  plat::testkit::StepCheck::Off off;  // a fixture chain and dice board of bare test screens (buttons labelled with their names), not a shipped screen
  abre(Qual::C4);
  telas(6);
  orvik4::Tabuleiro* b = board();
  // Shown die, cards covered, check locked.
  const int i = j.dado();
  ASSERT_GE(i, 0);
  EXPECT_EQ(b->idDoDado, 0);
  EXPECT_FALSE(d.tap("1"));
  EXPECT_FALSE(d.find("btCheck")->get<plat::Button>()->interactable);
  j.rola();
  EXPECT_EQ(b->idDoDado, i + 1);
  const std::array<const char*, 3> dados{"dadoVermelho", "dadoAzul", "dadoAmarelo"};
  EXPECT_TRUE(d.find(dados[static_cast<size_t>(i)])->get<plat::Animator>()->enabled());
  EXPECT_FALSE(d.visible("bloqueiaCartas"));
  // Two wrong cards, each behind the blocker for the wrong clip's 0.6 s.
  j.cartaErrada();
  EXPECT_TRUE(d.visible("TabuleiroEspera"));
  app.advance(0.5);
  EXPECT_TRUE(d.visible("TabuleiroEspera"));
  app.advance(0.12);
  EXPECT_FALSE(d.visible("TabuleiroEspera"));
  j.cartaErrada();
  app.advance(0.7);
  EXPECT_EQ(b->erros, 2);
  // The right card: check open, that card animated, all three locked, the count of wrong tries reset.
  j.cartaCerta();
  EXPECT_EQ(b->erros, 0);
  EXPECT_TRUE(d.find("btCheck")->get<plat::Button>()->interactable);
  const std::string carta = kCartas[static_cast<size_t>(i)];
  EXPECT_TRUE(d.find(carta)->get<plat::Animator>()->enabled());
  for (const std::string& c : kCartas) EXPECT_FALSE(d.find(c)->get<plat::Button>()->interactable) << c;
  EXPECT_FALSE(d.find(kCartas[static_cast<size_t>((i + 1) % 3)])->get<plat::Animator>()->enabled());
  // Two wrong typed answers do not lose; the third in a row does.
  j.digita("DOGS");
  app.advance(0.7);
  j.digita("");
  app.advance(0.7);
  EXPECT_FALSE(d.visible("painelScore"));
  EXPECT_EQ(e(), 0);
  // A right answer: the mark, the blocker for the right clip, the next exercise at 2 s, a new die 1 s later.
  plat::GameObject* primeiro = d.find("comparaTexto")->parent();
  j.digita(j.esperado());
  EXPECT_TRUE(d.find("completo0")->activeSelf());
  EXPECT_TRUE(d.visible("bloqueiaCartas"));
  EXPECT_FALSE(d.find("btCheck")->get<plat::Button>()->interactable);
  app.advance(0.75);
  EXPECT_TRUE(d.visible("TabuleiroEspera"));
  app.advance(0.1);
  EXPECT_FALSE(d.visible("TabuleiroEspera"));
  app.advance(1.1);
  EXPECT_EQ(d.find("comparaTexto")->parent(), primeiro);
  app.advance(0.1);
  EXPECT_NE(d.find("comparaTexto")->parent(), primeiro);
  EXPECT_FALSE(primeiro->activeSelf());
  EXPECT_EQ(j.dado(), -1);
  app.advance(0.9);
  EXPECT_EQ(j.dado(), -1);
  app.advance(0.1);
  ASSERT_GE(j.dado(), 0);
  // Every die's animator is off again and its button free.
  for (const char* n : dados) EXPECT_FALSE(app.eng().find("Tabuleiro")->findChild(n)->get<plat::Animator>()->enabled());
  // Three wrong tries in a row lose at once: a miss and the closing step.
  j.rola();
  j.cartaErrada();
  app.advance(0.7);
  j.cartaErrada();
  app.advance(0.7);
  j.cartaCerta();
  j.digita("x");
  app.advance(0.7);
  j.digita("y");
  app.advance(0.7);
  EXPECT_EQ(e(), 0);
  j.digita("z");
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 6);
  EXPECT_TRUE(d.visible("painelScore"));
  EXPECT_EQ(d.text("pcent"), "86%");
}

TEST_F(Tabuleiro, TypedAnswersByBoard) {
  plat::testkit::StepCheck::Off off;  // a fixture chain and dice board of bare test screens (buttons labelled with their names), not a shipped screen
  // Every board takes the answer whatever its letter case (the keyboard types small letters),
  // and nothing more or less than it.
  struct Linha {
    const char* digitado;
    bool certo;
  };
  for (Linha l : {Linha{"dog", true}, Linha{"Dog", true}, Linha{"DOG", true}, Linha{"DOG ", false},
                  Linha{" DOG", false}, Linha{"", false}}) {
    for (Qual q : {Qual::C4, Qual::C6, Qual::C2}) {
      SCOPED_TRACE(std::string("\"") + l.digitado + "\" on board " + std::to_string(static_cast<int>(q)));
      Partida x;
      x.abre(q);
      x.telas(6);
      x.d.find("comparaTexto")->get<orvik4::TextoCompara>()->textoCompara = "DOG";
      x.j.rola();
      x.j.cartaCerta();
      x.j.digita(l.digitado);
      const bool certo = l.certo;
      EXPECT_EQ(x.d.find("Tabuleiro")->findChild("completo0")->activeSelf(), certo);
      EXPECT_EQ(x.board()->rodadas, certo ? 1 : 0);
      EXPECT_EQ(x.board()->erros, certo ? 0 : 1);
    }
  }
}

TEST_F(Tabuleiro, ACardBeforeTheFirstRollIsWrong) {
  abre(Qual::C2);
  telas(6);
  app.eng().find("bloqueiaCartas")->setActive(false);
  ASSERT_TRUE(d.tap(kCartas2[static_cast<size_t>(j.dado())]));
  EXPECT_EQ(board()->erros, 1);
  EXPECT_FALSE(d.find("btCheck")->get<plat::Button>()->interactable);
  EXPECT_TRUE(d.visible("TabuleiroEspera"));
}

TEST_F(Tabuleiro, TheListsFirstExerciseNeverComesFirst) {
  std::set<std::string> primeiros;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Partida x;
    plat::seedRandom(seed);
    x.abre(Qual::C6);
    x.telas(6);
    primeiros.insert(x.d.find("comparaTexto")->parent()->name());
  }
  EXPECT_EQ(primeiros.count("exercicio0"), 0u);
  EXPECT_GT(primeiros.size(), 4u);
}

TEST_F(Tabuleiro, TenRoundsWinOnceAndMissingObjectsJudgeNothing) {
  plat::testkit::StepCheck::Off off;  // a fixture chain and dice board of bare test screens (buttons labelled with their names), not a shipped screen
  abre(Qual::C4);
  telas(5);
  // An exercise without its expected text: one line, nothing judged.
  plat::GameObject* compara = d.find("comparaTexto");
  compara->setActive(false);
  j.rola();
  j.cartaCerta();
  plat::clearLog();
  j.digita("DOG");
  EXPECT_TRUE(plat::logContains("no expected or typed answer"));
  EXPECT_EQ(board()->erros, 0);
  EXPECT_EQ(board()->rodadas, 0);
  compara->setActive(true);
  // A 5,000-character answer and one outside ASCII are wrong tries, nothing more.
  j.digita(std::string(5000, 'A'));
  app.advance(0.7);
  j.digita("ÇÃO");
  app.advance(0.7);
  EXPECT_EQ(board()->erros, 2);
  j.digita(j.esperado());
  app.advance(3.1);
  for (int r = 1; r < 10; ++r) j.rodada();
  EXPECT_EQ(h(), 6);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 86);
  EXPECT_FALSE(plat::logContains("already closed"));
}

TEST(TabuleiroIncompleto, FewerExercisesAndDiceReadNothingOutside) {
  plat::testkit::StepCheck::Off off;  // a fixture chain and dice board of bare test screens (buttons labelled with their names), not a shipped screen
  fixture::Tela t;
  plat::Registry::addScene("CHALLENGE_5_4", [](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    auto* b = fx::tabuleiro<orvik4::CHA_ORVI4_4_5>(c, "Tabuleiro", kCartas);
    b->exercicios.resize(2);
    b->completos.resize(1);
    b->dados.resize(1);
    b->idDados = {2, 1};
    b->go().setActive(true);
  });
  plat::clearLog();
  t.app.load("EscolheDidaticos");
  t.app.eng().loadScene("CHALLENGE_5_4", plat::LoadMode::Additive);
  t.app.runFrames(3);
  // The die the shuffle names is not in the list: one line, no die.
  EXPECT_TRUE(plat::logContains("dice board \"Tabuleiro\": no entry"));
  auto* b = t.app.eng().find("Tabuleiro")->get<orvik4::Tabuleiro>();
  fx::Jogador j{t.app, t.d};
  EXPECT_EQ(j.dado(), -1);
  plat::Obj capa = t.app.eng().find("bloqueiaCartas");
  for (int r = 0; r < 2; ++r) {
    capa->setActive(false);
    b->idDoDado = 1;
    ASSERT_TRUE(t.d.tap("1"));
    j.digita(j.esperado());
    EXPECT_EQ(b->rodadas, r + 1);
    t.app.advance(3.1);
  }
  // No third exercise: nothing to answer, nothing judged.
  EXPECT_EQ(t.d.find("comparaTexto"), nullptr);
  b->testaAcertoInput();
  EXPECT_EQ(b->erros, 0);
  EXPECT_EQ(b->rodadas, 2);
  EXPECT_EQ(plat::prefs().getInt("acertosCalc") + plat::prefs().getInt("errosCalc"), 0);
}

}  // namespace
