// The balloon and word chain from book 51's activity menu to its closing step: every game adds one
// result once, the question-box games hand over 1.5 s after counting and the others at once.
#include "activities/orvik1/tests/cadeia.h"

#include "activities/orvik1/caixas.h"
#include "activities/orvik1/caminhoes.h"

namespace {

using cadeia::Cadeia;

struct CadeiaCorrida : Cadeia {
  // Loses the dialogue n: its decoy balloon dropped three times on the first line.
  void perdeDialogo(int n) {
    const std::string k = std::to_string(n);
    for (int i = 0; i < 3; ++i) arrasta("Balao" + k + "_3", "Fala" + k + "_1");
  }
  // Loses a question-box game: balloon 3 on box 1, as often as the game's limit.
  void perdePerguntas(const std::string& g, int limite) {
    for (int i = 0; i < limite; ++i) {
      arrasta("Balao3_" + g, "Pergunta1_" + g);
      if (i + 1 < limite) app.advance(1.3);  // the miss sound, under the blocker
    }
  }
};

TEST_F(CadeiaCorrida, AllLostFromTheMenuEndsAtZeroAndFilesActivitySeven) {
  app.load("EscolheDidaticos");
  app.runFrames(3);
  toca("BtnCha7");
  app.advance(2.5);
  ASSERT_NE(app.eng().sceneByName("CHALLENGE_51_7"), nullptr);
  app.runFrames(2);
  EXPECT_EQ(pref("acertosCalc") + pref("errosCalc"), 0) << "the opener zeroes the counters";

  int perdidos = 0;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("dialogue " + std::to_string(n));
    perdeDialogo(n);
    EXPECT_EQ(pref("errosCalc"), ++perdidos);
    arrasta("Balao" + std::to_string(n) + "_3", "Fala" + std::to_string(n) + "_1");
    EXPECT_EQ(pref("errosCalc"), perdidos) << "counted once";
    toca("BtnProximo" + std::to_string(n));
  }
  const char* seguintes[3] = {"Game3", "Game4", "Numeros"};
  for (int g = 2; g <= 4; ++g) {
    const std::string nome = "Game" + std::to_string(g);
    SCOPED_TRACE(nome);
    ASSERT_TRUE(d.visible(nome));
    perdePerguntas(nome, g == 4 ? 4 : 3);
    EXPECT_EQ(pref("errosCalc"), ++perdidos);
    app.advance(1.3);  // about 1.35 s after the counting touch
    EXPECT_FALSE(d.visible(seguintes[g - 2]));
    app.advance(0.3);
    EXPECT_TRUE(d.visible(seguintes[g - 2]));
    EXPECT_FALSE(d.visible(nome));
  }
  // The keypad: "00" is never a number asked.
  for (int i = 0; i < 3; ++i) {
    toca("Tecla0");
    toca("Tecla0");
    app.advance(1.1);
  }
  EXPECT_EQ(pref("errosCalc"), ++perdidos);
  app.runFrames(2);
  EXPECT_EQ(obj("Numeros"), nullptr) << "the keypad game is destroyed";
  ASSERT_TRUE(d.visible("Jogo 5"));
  // The trucks: each picture on a truck with another word.
  for (int i = 0; i < 3; ++i) {
    // The pictures are named after their words.
    const std::string figura = obj("Jogo 5")->getInChildren<orvik1::DragBaloes5>()->go().name();
    int outro = 0;
    while (d.text("Caminhao" + std::to_string(outro)) == figura) ++outro;
    arrasta(figura, "Caminhao" + std::to_string(outro));
  }
  EXPECT_EQ(pref("errosCalc"), ++perdidos);
  EXPECT_FALSE(d.visible("Jogo 5"));
  ASSERT_TRUE(d.visible("Jogo6Tela")) << "the line game, at once";
  EXPECT_EQ(pref("errosCalc"), perdidos) << "its counters were zeroed as the chain opened, not now";
  // The lines: each handle on the picture of the next word.
  for (int i = 0; i < 3; ++i) {
    const std::string alca = obj("Jogo6Tela")->getInChildren<orvik1::DragBaloes6>()->go().name();
    const int k = std::stoi(alca.substr(5));
    arrasta(alca, "Resposta" + std::to_string((k + 1) % 4));
  }
  EXPECT_EQ(pref("errosCalc"), ++perdidos);
  EXPECT_FALSE(d.visible("Jogo6Tela"));
  ASSERT_TRUE(d.visible("Game5")) << "at once";
  app.runFrames(2);
  // The boxes: a picture on a box whose label is another word.
  for (int i = 0; i < 3; ++i) {
    const std::string nome = obj("Game5")->getInChildren<orvik1::PositionObjects>()->go().name();
    int caixa = 1;
    while (d.text("Rotulo" + std::to_string(caixa)) == nome || d.text("Rotulo" + std::to_string(caixa)).empty()) ++caixa;
    arrasta(nome, "Caixa" + std::to_string(caixa));
    app.advance(0.5);

  }
  EXPECT_EQ(pref("errosCalc"), ++perdidos);
  EXPECT_FALSE(d.visible("Game5"));
  ASSERT_TRUE(d.visible("Game6")) << "at once";
  // The letters: seven that TURTLE lacks.
  for (const char* l : {"A", "B", "C", "D", "F", "G", "H"}) {
    toca(l);
    app.advance(1.5);
  }
  EXPECT_EQ(pref("errosCalc"), ++perdidos);
  ASSERT_TRUE(d.visible("Game7"));
  EXPECT_FALSE(d.visible("Game6"));
  // The butterflies: butterfly 5 while 0 is asked.
  for (int i = 0; i < 3; ++i) {
    toca("Borboleta5");
    app.advance(2.1);
  }
  EXPECT_EQ(pref("errosCalc"), ++perdidos);
  EXPECT_EQ(perdidos, 12);
  EXPECT_EQ(pref("acertosCalc"), 0);
  EXPECT_EQ(d.text("TxtPorcentagem"), "0%");
  EXPECT_TRUE(d.visible("PnlTenteNovamente"));
  EXPECT_FALSE(d.visible("Parque"));
  EXPECT_EQ(pref("totalJogo"), 0);
  // The record, filed as activity 7 (the menu's choice), went up with "7" as its range.
  app.runFrames(10);
  std::string nivel, vlr;
  for (const auto& l : app.net().log())
    for (const auto& [k, v] : l.params) {
      if (l.command == "trabalho_aluno" && k == "nivel") nivel = v;
      if (l.command == "gravaDados" && k == "vlr") vlr = v;
    }
  EXPECT_EQ(nivel, "Lessons 7");
  EXPECT_EQ(vlr, "cha_1001_51_7");
  EXPECT_EQ(plat::prefs().getString("chasCompletosSemAdvana.souza511001").find('S'), std::string::npos)
      << "challenge 7 has no completion flag";

  toca("BtnVoltar");
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneByName("CHALLENGE_51_7"), nullptr);
}

TEST_F(CadeiaCorrida, OnlyBook51HasTheSeventhChallenge) {
  plat::prefs().setInt("livroEscolhido", 52);
  app.load("EscolheDidaticos");
  app.runFrames(3);
  EXPECT_EQ(obj("BtnCha7"), nullptr);
  EXPECT_NE(obj("BtnCha6"), nullptr);
}

}  // namespace
