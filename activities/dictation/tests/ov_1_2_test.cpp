// The listen-and-pair games on their sample scenes, played by taps over the activity menu.
#include <gtest/gtest.h>

#include "activities/dictation/ov_1_2.h"
#include "activities/dictation/scenes_pares.h"
#include "navigation/tests/support/atividades.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"

namespace {

constexpr double kAcerto = 1.087;  // "Sons/sample/acerto", as the waits below have it (pinned in abre)

struct Pares : ::testing::Test {
  fixture::Tela t;
  dictation::ParSomFigura* tela = nullptr;
  void abre(const std::string& cena) {
    dictation::registerScenesPares();
    plat::assets().addClip("Sons/sample/acerto", kAcerto);
    t.app.load("EscolheDidaticos");
    t.app.runFrames(2);
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 2);
    t.app.eng().loadScene(cena, plat::LoadMode::Additive);
    t.app.runFrames(3);
    plat::GameObject* jogo = t.app.eng().find("Jogo");
    ASSERT_NE(jogo, nullptr);
    tela = jogo->get<dictation::ParSomFigura>();
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(t.d.tap("btStart"));
  }
  void SetUp() override { abre("DICTATION_51_12"); }
  bool ve(const std::string& n) { return t.d.visible(n); }
  bool liga(const std::string& n) { return t.app.eng().find(n)->get<plat::Button>()->interactable; }
  // Taps the choices in order; the last completes a pair.
  void escolhe(std::initializer_list<const char*> nomes) {
    for (const char* n : nomes) ASSERT_TRUE(t.d.tap(n)) << n;
  }
  void fimDaPar() { t.app.advance(2.0 + kAcerto + 0.1); }
};

TEST_F(Pares, PairsByTheTable) {
  struct Caso {
    std::vector<const char*> escolhas;
    bool campoAberto;  // the picture blocker lifted before the first choice
    bool certo;
    const char* pendente;  // the choice pending once the feedback is over ("" none)
    int numIdSom;
  };
  const Caso casos[] = {
      {{"pergunta3", "resposta3"}, false, true, "", 3},
      {{"resposta3", "pergunta3"}, true, true, "", 3},
      {{"pergunta3", "resposta5"}, false, false, "pergunta3", 3},
      {{"pergunta3", "pergunta4", "resposta4"}, false, true, "", 4},
      {{"resposta5", "pergunta3"}, true, false, "resposta5", 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escolhas.front() + std::string(" ") + c.escolhas.back());
    SetUp();  // a fresh load of the scene for each row
    if (c.campoAberto) t.app.eng().find("bloqueiaCampo")->setActive(false);
    for (const char* n : c.escolhas) ASSERT_TRUE(t.d.tap(n)) << n;
    // In the frame of the tap: blocker, kick, and a miss counted.
    EXPECT_TRUE(ve("fundoEspera"));
    EXPECT_TRUE(ve("meninoChutando"));
    EXPECT_FALSE(ve("meninoParado"));
    EXPECT_EQ(ve("bolaGol"), c.certo);
    EXPECT_EQ(ve("bolaFora"), !c.certo);
    EXPECT_EQ(tela->contaErros, c.certo ? 0 : 1);
    EXPECT_EQ(plat::prefs().getInt("numIdSom"), c.numIdSom);
    fimDaPar();
    EXPECT_FALSE(ve("fundoEspera"));
    EXPECT_TRUE(ve("meninoParado"));
    EXPECT_EQ(tela->contaAcertos, c.certo ? 1 : 0);
    EXPECT_EQ(tela->escolha.perguntaOuResposta, std::string(c.pendente).substr(0, std::string(c.pendente).size() ? 8 : 0));
    if (*c.pendente) {
      EXPECT_EQ(tela->escolha.p1->name(), c.pendente);
    }
    EXPECT_EQ(ve("bloqueiaCampo"), c.certo);
    TearDown();
  }
}

TEST_F(Pares, ARightPairsButtonsGoOffAfterTheHitClipAndAMissIsPendingTwoSecondsLater) {
  escolhe({"pergunta2", "resposta2"});
  t.app.advance(2.0 + kAcerto - 0.1);
  EXPECT_TRUE(liga("resposta2"));
  EXPECT_TRUE(liga("pergunta2"));
  t.app.advance(0.2);
  EXPECT_FALSE(liga("resposta2"));
  EXPECT_FALSE(liga("pergunta2"));
  EXPECT_TRUE(liga("pergunta3"));
  // The miss clip is not waited for: the pending choice is back at 2 s.
  escolhe({"pergunta6", "resposta1"});
  t.app.advance(1.9);
  EXPECT_EQ(tela->escolha.perguntaOuResposta, "");
  t.app.advance(0.2);
  EXPECT_EQ(tela->escolha.perguntaOuResposta, "pergunta");
  EXPECT_EQ(tela->escolha.p1->name(), "pergunta6");
  // Misses never end the game.
  for (int i = 0; i < 4; ++i) {
    escolhe({"resposta7"});
    t.app.advance(2.1);
  }
  EXPECT_EQ(tela->contaErros, 5);
  EXPECT_FALSE(ve("painelScore"));
}

TEST_F(Pares, TheEighthRightPairClosesAfterItsHitClipAsADictation) {
  for (int k = 1; k <= 4; ++k) {
    escolhe({"pergunta1", k == 1 ? "resposta2" : "resposta3"});
    t.app.advance(2.1);
    escolhe({"resposta8"});  // the pending sound against another picture
    t.app.advance(2.1);
    if (k == 2) break;
  }
  EXPECT_EQ(tela->contaErros, 4);
  // Let the pending sound go: a new sound replaces it.
  for (int k = 1; k <= 8; ++k) {
    const std::string n = std::to_string(k);
    escolhe({("pergunta" + n).c_str(), ("resposta" + n).c_str()});
    if (k < 8) fimDaPar();
  }
  t.app.advance(2.0 + kAcerto - 0.1);
  EXPECT_FALSE(ve("painelScore"));
  t.app.advance(0.2);
  ASSERT_TRUE(ve("painelScore"));
  EXPECT_EQ(t.d.text("pcent"), "67%");
  EXPECT_EQ(t.d.text("acertouX"), "8");
  EXPECT_EQ(t.d.text("errouX"), "4");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 67);
  EXPECT_TRUE(ve("tryagain"));
  EXPECT_FALSE(ve("congrat"));
  // Reported as a dictation: its best score is raised, no challenge's.
  EXPECT_EQ(plat::prefs().getInt("521001DICTATION_Comp1"), 67);
  EXPECT_EQ(plat::prefs().getInt("521001CHALLENGE_Comp1"), 0);
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), 5);
  EXPECT_EQ(plat::prefs().getInt("errosCalc"), 2);
}

TEST_F(Pares, TheLassoGameShowsOneMoveForBothOutcomes) {
  TearDown();
  abre("DICTATION_51_13");
  EXPECT_NE(dynamic_cast<dictation::OV_2_2*>(tela), nullptr);
  for (const char* figura : {"resposta4", "resposta6"}) {
    escolhe({figura[8] == '4' ? "pergunta4" : "pergunta5", figura});
    EXPECT_TRUE(ve("meninoLaçando"));
    EXPECT_FALSE(ve("meninoParado"));
    t.app.advance(2.0 + kAcerto + 0.1);
    EXPECT_FALSE(ve("meninoLaçando"));
    EXPECT_TRUE(ve("meninoParado"));
  }
  EXPECT_EQ(tela->contaAcertos, 1);
  EXPECT_EQ(tela->contaErros, 1);
}

TEST_F(Pares, BackUnloadsTheSceneUnderCenaChamada) {
  plat::prefs().setString("CenaChamada", "DICTATION_51_12");
  const int antes = t.app.eng().sceneCount();
  ASSERT_TRUE(t.d.tap("BtnVoltar"));
  t.app.runFrames(2);
  EXPECT_EQ(t.app.eng().sceneCount(), antes - 1);
  EXPECT_EQ(t.app.eng().sceneByName("DICTATION_51_12"), nullptr);
}

}  // namespace
