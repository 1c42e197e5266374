// Letter-fill word screens, played through their letter buttons as a child would: which letters
// are right, what a solved or lost word does, when the screen ends and how, per kind.
#include "activities/orvik4/preenche_letras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/orvik4/tests/support/letras_frase.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/testkit/step_check.h"

namespace {

using fx::e;
using fx::h;

template <class T>
void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  T* t = fx::letras<T>(c, "Game1_part1");
  t->ProximoJogo = &fx::proximo(c)->go();
  t->go().setActive(true);
}

template <class T>
struct Jogo {
  fx::Cena x;
  T* t = nullptr;
  double passo;  // a press and its wait, with room for the clip
  Jogo() : x(&cena<T>, 0, "CHALLENGE_5_1") {
    t = x.app.eng().find("Game1_part1")->template get<T>();
    passo = std::is_same_v<T, orvik4::Orvi4_1_part1> ? 1.0 : 1.6;
  }
  std::string botao(const std::string& l) const { return fx::nomeBotao<T>(l); }
  void aperta(const std::string& l, double espera = -1) {
    ASSERT_TRUE(x.d.tap(botao(l))) << l;
    x.app.advance(espera < 0 ? passo : espera);
  }
  void resolve(double ultima = -1) {
    const std::string f = fx::faltam(*t);
    for (size_t i = 0; i < f.size(); ++i) aperta(f.substr(i, 1), i + 1 == f.size() ? ultima : -1);
  }
  // Wrong letters that are in no word of the fixture.
  void perde(int vezes, double ultima = -1, int desde = 0) {
    const std::string fora = "QXZV";  // in no word
    for (int i = desde; i < desde + vezes; ++i)
      aperta(fora.substr(static_cast<size_t>(i), 1), i + 1 == desde + vezes ? ultima : -1);
  }
  std::string caixa(const std::string& n) const {
    plat::GameObject* o = x.d.find(n);
    return o && o->get<plat::Text>() ? o->get<plat::Text>()->text : "<none>";
  }
  bool bloqueado() { return x.ativo("Game1_part1Espera"); }
};

TEST(LetrasUnidade1, GhostTurtleEraserAsAChildPlaysThem) {
  plat::prefs().setInt("acertosCalc", 4);
  plat::prefs().setInt("errosCalc", 2);
  Jogo<orvik4::Orvi4_1_part1> j;
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
  // GHOST: G shown, its mark cleared and renamed; the blank marks keep "_".
  EXPECT_EQ(j.caixa("LetraG0"), "G");
  EXPECT_EQ(j.caixa("LetraH1"), "");
  plat::GameObject* g0 = j.x.d.find("LetraG0");
  ASSERT_EQ(g0->childCount(), 1u);
  EXPECT_TRUE(plat::text::startsWith(g0->child(0)->name(), "Underline-"));
  EXPECT_EQ(g0->child(0)->get<plat::Text>()->text, "");
  EXPECT_EQ(j.x.d.find("LetraH1")->child(0)->get<plat::Text>()->text, "_");
  EXPECT_NE(g0->child(0)->name(), j.x.d.find("LetraH1")->child(0)->name());
  EXPECT_EQ(j.x.d.find("Underline"), nullptr) << "every mark renamed";

  plat::clearAudioLog();
  j.aperta("G");  // shown from the start: wrong, and silent
  EXPECT_EQ(j.t->ErrosRodada, 1);
  EXPECT_TRUE(fx::tocados().empty());
  EXPECT_FALSE(j.x.interativo("G")) << "one press per word";
  for (const char* l : {"H", "O", "S"}) j.aperta(l);
  EXPECT_EQ(j.caixa("LetraO2"), "O");
  EXPECT_TRUE(j.x.ativo("Tampao0"));
  j.aperta("T", 0.4);
  EXPECT_EQ(fx::tocados(), std::vector<std::string>{"palavra"});
  EXPECT_FALSE(j.x.ativo("Tampao0"));
  EXPECT_EQ(j.caixa("LetraG0"), "G") << "TURTLE only after 0.5 s";
  j.x.app.advance(0.1);
  EXPECT_EQ(j.caixa("LetraG0"), "<none>");
  EXPECT_EQ(j.caixa("LetraT0"), "T");
  EXPECT_EQ(j.caixa("LetraT3"), "T");
  EXPECT_TRUE(j.x.interativo("G")) << "every button again at the next word";
  EXPECT_EQ(j.t->AcertosRodadaGeral, 1);

  // TURTLE: both T shown, so T is wrong.
  j.x.app.advance(1.0);
  j.aperta("T");
  EXPECT_EQ(j.t->ErrosRodada, 1);
  EXPECT_EQ(j.t->AcertosRodada, 0);
  j.resolve();
  ASSERT_EQ(j.t->Rodada, 2);

  // ERASER: R fills both of its boxes and counts 2; R, A, S solve it.
  j.aperta("R");
  EXPECT_EQ(j.caixa("LetraR1"), "R");
  EXPECT_EQ(j.caixa("LetraR5"), "R");
  EXPECT_EQ(j.t->AcertosRodada, 2);
  j.aperta("A");
  j.aperta("S");
  EXPECT_EQ(j.t->Rodada, 3);
  EXPECT_EQ(j.caixa("LetraP0"), "P");
  EXPECT_EQ(h() + e(), 0) << "nothing counted before the screen ends";
}

TEST(LetrasUnidade5, JamIsSolvedByJAndANotByM) {
  plat::testkit::StepCheck::Off off;  // a fixture letter board of bare test boxes, not a shipped screen
  Jogo<orvik4::Orvi4_5_part1> j;
  j.resolve();
  j.resolve();
  ASSERT_EQ(j.t->Rodada, 2);
  EXPECT_EQ(j.caixa("LetraM"), "M");
  plat::clearAudioLog();
  j.aperta("M");
  EXPECT_EQ(j.t->ErrosRodada, 1);
  EXPECT_EQ(fx::tocados(), std::vector<std::string>{"erroLetra"});
  EXPECT_FALSE(j.x.interativo("BtM"));
  j.aperta("J");
  EXPECT_EQ(j.caixa("LetraJ"), "J");
  plat::clearAudioLog();
  ASSERT_TRUE(j.x.d.tap("BtA"));
  j.x.app.runFrames(1);
  EXPECT_EQ(fx::tocados(), std::vector<std::string>{"fim"}) << "a solved word plays clip 0 in unit 5";
  EXPECT_FALSE(j.bloqueado()) << "the blocker goes at once";
  EXPECT_FALSE(j.x.ativo("Tampao2"));
  j.x.app.advance(1.4);
  EXPECT_EQ(j.caixa("LetraJ"), "J") << "PAN only after 1.5 s";
  j.x.app.advance(0.2);
  EXPECT_EQ(j.caixa("LetraJ"), "<none>");
  EXPECT_EQ(j.caixa("LetraP"), "");
  EXPECT_EQ(j.caixa("LetraA"), "A");
}

// The kind's wrong letter that loses a word, and what the wrong letters before it sound.
// Each button takes one press per word, whatever the unit calls its buttons ("S2" in unit 3).
TEST(LetrasUnidade3, AButtonTakesOnePressPerWord) {
  Jogo<orvik4::Orvi4_3_part1> j;
  ASSERT_EQ(j.caixa("LetraS"), "S");
  j.aperta("S");  // shown from the start: wrong
  EXPECT_EQ(j.t->ErrosRodada, 1);
  EXPECT_FALSE(j.x.interativo("S2"));
  EXPECT_TRUE(j.x.interativo("N2"));
}

TEST(LetrasMembros, AWordIsLostAtTheKindsWrongLetterAndKeepsItsCover) {
  auto caso = [](auto& j, int perdeNa, bool soa) {
    SCOPED_TRACE(perdeNa);
    plat::clearAudioLog();
    j.perde(perdeNa - 1);
    EXPECT_EQ(j.t->Rodada, 0);
    EXPECT_EQ(j.t->ErrosRodada, perdeNa - 1);
    EXPECT_EQ(fx::tocados().size(), soa ? static_cast<size_t>(perdeNa - 1) : 0u);
    plat::clearAudioLog();
    j.perde(1, 0.1, perdeNa - 1);
    EXPECT_EQ(j.t->Rodada, 1);
    EXPECT_EQ(j.t->ErrosRodadaGeral, 1);
    EXPECT_EQ(fx::tocados(), std::vector<std::string>{"erroLetra"});
    EXPECT_TRUE(j.x.ativo("Tampao0"));
    j.x.app.advance(j.passo);
    EXPECT_EQ(j.t->AcertosRodada + j.t->ErrosRodada, 0) << "the next word starts afresh";
    EXPECT_EQ(h() + e(), 0);
  };
  {
    Jogo<orvik4::Orvi4_1_part1> j;
    caso(j, 3, false);
    EXPECT_EQ(j.caixa("LetraT0"), "T");
  }
  {
    Jogo<orvik4::Orvi4_3_part1> j;
    EXPECT_EQ(j.caixa("LetraS"), "S");
    EXPECT_EQ(j.caixa("LetraN"), "");
    caso(j, 4, true);
    EXPECT_EQ(j.caixa("LetraT"), "T");
  }
  {
    Jogo<orvik4::Orvi4_5_part1> j;
    caso(j, 4, true);
    EXPECT_EQ(j.caixa("LetraM"), "M");
  }
}

// The losses that end the screen at once: the kind's limit of lost words, or a lost last word.
TEST(LetrasMembros, TheLostWordLimitOrALostLastWordEndsTheScreenAtOnce) {
  plat::testkit::StepCheck::Off off;  // a fixture letter board of bare test boxes, not a shipped screen
  auto termina = [](auto& j, int perdeNa) {
    EXPECT_EQ(e(), 1);
    EXPECT_EQ(h(), 0);
    const std::vector<std::string> t = fx::tocados();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[t.size() - 2], "erroLetra");
    EXPECT_EQ(t.back(), "fim");
    EXPECT_FALSE(j.x.ativo("PainelLetras"));
    EXPECT_FALSE(j.x.ativo("PainelBotoes"));
    j.x.app.advance(1.8);
    EXPECT_TRUE(j.x.ativo("Game1_part1"));
    j.x.app.advance(0.2);
    EXPECT_FALSE(j.x.ativo("Game1_part1"));
    EXPECT_TRUE(j.x.ativo("Proximo"));
    EXPECT_FALSE(j.x.ativo("Game1_part1Espera"));
    EXPECT_EQ(e(), 1) << "one verdict";
    (void)perdeNa;
  };
  {
    SCOPED_TRACE("unit 1: the third lost word, words left");
    Jogo<orvik4::Orvi4_1_part1> j;
    j.perde(3);
    j.resolve();
    j.perde(3);
    plat::clearAudioLog();
    j.perde(3, 0.1);
    EXPECT_EQ(j.t->Rodada, 4);
    termina(j, 3);
  }
  {
    SCOPED_TRACE("unit 3: three lost words go on, the fourth ends");
    Jogo<orvik4::Orvi4_3_part1> j;
    for (int w = 0; w < 3; ++w) j.perde(4);
    EXPECT_EQ(e(), 0);
    EXPECT_TRUE(j.x.ativo("PainelBotoes"));
    plat::clearAudioLog();
    j.perde(4, 0.1);
    termina(j, 4);
  }
  {
    SCOPED_TRACE("unit 5: the last word lost");
    Jogo<orvik4::Orvi4_5_part1> j;
    for (int w = 0; w < 5; ++w) j.resolve();
    plat::clearAudioLog();
    j.perde(4, 0.1);
    termina(j, 4);
  }
}

// All six solved: the kind's sounds and movement, the frame and last cover off, won 2 s later.
TEST(LetrasMembros, SixSolvedWordsWinTwoSecondsLater) {
  plat::testkit::StepCheck::Off off;  // a fixture letter board of bare test boxes, not a shipped screen
  auto vence = [](auto& j, const std::vector<std::string>& sons) {
    for (int w = 0; w < 5; ++w) j.resolve();
    plat::clearAudioLog();
    j.resolve(0.1);
    EXPECT_EQ(fx::tocados(), sons);
    EXPECT_FALSE(j.x.ativo("Moldura"));
    EXPECT_FALSE(j.x.ativo("Tampao5"));
    j.x.app.advance(1.8);
    EXPECT_EQ(h(), 0);
    j.x.app.advance(0.2);
    EXPECT_EQ(h(), 1);
    EXPECT_EQ(e(), 0);
    EXPECT_FALSE(j.x.ativo("PainelBotoes"));
    j.x.app.advance(2.0);
    EXPECT_TRUE(j.x.ativo("Proximo"));
  };
  {
    Jogo<orvik4::Orvi4_1_part1> j;
    vence(j, {"fim"});
  }
  {
    Jogo<orvik4::Orvi4_3_part1> j;
    // The tail: up for 0.2 s, down for 0.2 s, five times.
    for (int w = 0; w < 5; ++w) j.resolve();
    plat::clearAudioLog();
    j.resolve(0.0);
    auto cima = [&] { return j.t->CaudaCachorro1->template get<plat::Image>()->enabled(); };
    int subidas = 0;
    bool antes = false;
    for (int k = 0; k < 120; ++k) {
      j.x.app.runFrames(1);
      if (cima() && !antes) ++subidas;
      antes = cima();
    }
    EXPECT_EQ(fx::tocados(), std::vector<std::string>{"festa"});
    EXPECT_EQ(subidas, 5);
    EXPECT_FALSE(cima());
    EXPECT_EQ(h(), 1);
  }
  {
    Jogo<orvik4::Orvi4_5_part1> j;
    const float y0 = j.t->Bola->anchoredPosition().y;
    vence(j, {"fim", "palavra"});
    EXPECT_NE(j.t->Bola->anchoredPosition().y, y0);
    EXPECT_NEAR(j.t->Bola->anchoredPosition().y, -123.3f, 0.01f);
  }
}

TEST(LetrasUnidade1, TheSixthSolvedAfterALossLosesTwoSecondsLaterWithoutASound) {
  Jogo<orvik4::Orvi4_1_part1> j;
  j.perde(3);
  for (int w = 1; w < 5; ++w) j.resolve();
  plat::clearAudioLog();
  j.resolve(0.1);
  EXPECT_TRUE(fx::tocados().empty());
  EXPECT_TRUE(j.x.ativo("Moldura"));
  j.x.app.advance(1.8);
  EXPECT_EQ(e(), 0);
  j.x.app.advance(0.2);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(j.t->AcertosRodadaGeral, 5);
}

// Letters pressed after the verdict, won or lost, as a tap that got through would press them (the
// buttons are hidden by then): nothing judged, counted or played, and the hand-over 2 s after the
// verdict as ever.
TEST(LetrasMembros, ALetterPressedAfterTheVerdictIsJudgedNothing) {
  plat::testkit::StepCheck::Off off;  // a fixture letter board of bare test boxes, not a shipped screen
  auto caso = [](auto& j, bool ganha) {
    SCOPED_TRACE(ganha ? "won" : "lost");
    using T = std::remove_reference_t<decltype(*j.t)>;
    if (ganha) {
      for (int w = 0; w < 6; ++w) j.resolve(w == 5 ? 0.1 : -1);
      j.x.app.advance(1.95);  // the verdict 2 s after the last letter
      ASSERT_EQ(h(), 1);
    } else {
      const int n = std::is_same_v<T, orvik4::Orvi4_1_part1> ? 3 : 4;  // wrong letters a word, lost words
      for (int w = 0; w < n; ++w) j.perde(n, w + 1 == n ? 0.1 : -1);
      ASSERT_EQ(e(), 1);
    }
    const auto estado = [&] {
      return std::vector<int>{j.t->Rodada, j.t->AcertosRodada, j.t->ErrosRodada, j.t->AcertosRodadaGeral,
                              j.t->ErrosRodadaGeral, h(), e()};
    };
    const std::vector<int> antes = estado();
    plat::clearLog();
    plat::clearAudioLog();
    // A letter still missing from the word on the panel (none once all six are solved), and one in no word.
    const std::string letras = fx::faltam(*j.t).substr(0, 1) + "Q";
    for (char l : letras) {
      plat::GameObject* b = j.t->PainelBotoes->findChild(j.botao(std::string(1, l)));
      ASSERT_NE(b, nullptr) << l;
      b->template get<plat::Button>()->onClick.invoke();
    }
    j.x.app.advance(1.0);
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(fx::tocados().empty());
    int ignoradas = 0;
    for (const std::string& linha : plat::logLines())
      if (linha.find("after the last word; ignored") != std::string::npos) ++ignoradas;
    EXPECT_EQ(ignoradas, static_cast<int>(letras.size())) << "one debug line a press";
    j.x.app.advance(1.0);
    EXPECT_TRUE(j.x.ativo("Proximo"));
    EXPECT_EQ(estado(), antes);
  };
  for (bool ganha : {true, false}) {
    {
      Jogo<orvik4::Orvi4_1_part1> j;
      caso(j, ganha);
    }
    {
      Jogo<orvik4::Orvi4_3_part1> j;
      caso(j, ganha);
    }
    {
      Jogo<orvik4::Orvi4_5_part1> j;
      caso(j, ganha);
    }
  }
}

TEST(LetrasMembros, BadInputIsIgnoredWithOneDebugLine) {
  Jogo<orvik4::Orvi4_3_part1> j;
  plat::clearLog();
  plat::clearAudioLog();
  for (const std::string& l : {std::string("AB"), std::string(""), std::string(5000, 'N')}) j.t->ChamaValidaClique(l);
  j.x.app.advance(2.0);
  EXPECT_EQ(j.t->Rodada, 0);
  EXPECT_EQ(j.t->ErrosRodada, 0);
  EXPECT_FALSE(j.bloqueado());
  EXPECT_TRUE(plat::logContains("\"AB\" is not one letter"));
  EXPECT_TRUE(plat::logContains("\"\" is not one letter"));
  // A sound outside the list: nothing plays, the blocker goes.
  j.t->TocaSom(9);
  j.x.app.runFrames(2);
  EXPECT_TRUE(plat::logContains("no clip at 9"));
  EXPECT_TRUE(fx::tocados().empty());
  EXPECT_FALSE(j.bloqueado());
  // Lower case is compared as pressed: a wrong letter.
  j.t->ChamaValidaClique("n");
  j.x.app.advance(2.0);
  EXPECT_EQ(j.t->ErrosRodada, 1);
  EXPECT_TRUE(plat::logContains("no button to lock for \"n\""));
}

// A letter box without its mark, or no box template: the word still plays, with a debug line.
void semMarca(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  auto* t = fx::letras<orvik4::Orvi4_5_part1>(c, "Game1_part1");
  plat::engine().destroy(t->LetrasPalavra->findChild("Underline"));
  t->ProximoJogo = &fx::proximo(c)->go();
  t->go().setActive(true);
}

TEST(LetrasMembros, AMissingMarkOrBoxIsLoggedAndThePressesStillCount) {
  plat::testkit::StepCheck::Off off;  // a fixture letter board of bare test boxes, not a shipped screen
  plat::clearLog();
  fx::Cena x(&semMarca, 0, "CHALLENGE_5_5");
  auto* t = x.app.eng().find("Game1_part1")->get<orvik4::Orvi4_5_part1>();
  EXPECT_TRUE(plat::logContains("has no \"Underline\""));
  ASSERT_TRUE(x.d.tap("BtU"));
  x.app.advance(1.6);
  ASSERT_TRUE(x.d.tap("BtM"));
  x.app.advance(1.6);
  EXPECT_EQ(t->Rodada, 1);
  // No template at all: the word is not built, the pressed letter finds no box.
  t->LetrasPalavra = {};
  t->PreenchePalavras();
  EXPECT_TRUE(plat::logContains("no letter box template"));
  ASSERT_TRUE(x.d.tap("BtA"));
  x.app.advance(1.6);
  EXPECT_TRUE(plat::logContains("no letter box \"LetraA\""));
  EXPECT_EQ(t->AcertosRodada, 0);
}

}  // namespace
