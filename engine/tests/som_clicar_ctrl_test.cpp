// The stand-alone listen-and-click controller on the sample bank, tapped as a person would.
#include "engine/som_clicar_ctrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/scenes.h"
#include "engine/tests/support/toque_pergunta.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

using engine::SomClicarCtrl;
using engine::VarPadraoObj;

namespace {

// Plays rounds of the listen-and-click activity through taps on a scene built with clips of known
// length. abre() loads "Atv" over "Base"; slot() then finds the object to tap by comparing each
// answer's position index with that of the entry asked now, and toca() waits for an idle
// controller before and after the tap. The tests read the outcome from the controller's counters,
// the scene list and the stored preferences. A test must set ajuste before abre(), because the
// scene builder reads it while loading.
class SomClicarCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::registerScenes();
    plat::Registry::addScene("Base", [](plat::Scene& s) { plat::ui::canvas(s, "CanvasMenu", -1); });
    plat::Registry::addScene("GameScore", [](plat::Scene& s) { plat::ui::canvas(s, "CanvasScore", 5); });
    plat::Registry::addScene("Atv", [this](plat::Scene& s) {
      engine::OpcoesOuvirClicar o;
      o.nomeCena = "Atv";
      o.autonomo = true;
      VarPadraoObj* vp = engine::montaOuvirClicar(s, o);
      vp->Padrao.SomAcerto = plat::AudioClip::ofLength("Sons/f/acerto", 0.5);
      vp->Padrao.SomErro = plat::AudioClip::ofLength("Sons/f/erro", 0.4);
      vp->Padrao.TempoAnimFinal = 1.0f;
      // Each clip name carries its word, so the audio log shows which entry sounded; "_r" keeps
      // the answer clip apart from the question clip.
      for (auto& e : vp->PadraoPerguntas.ListaPerguntas) {
        e.AudioPergunta = plat::AudioClip::ofLength("Sons/f/" + e.Resposta, 0.6);
        e.AudioResposta = plat::AudioClip::ofLength("Sons/f/" + e.Resposta + "_r", 0.3);
      }
      // Runs after the defaults above, so what a test sets here wins.
      if (ajuste) ajuste(*vp);
    });
  }
  void TearDown() override { plat::Registry::clear(); }

  void abre() {
    plat::prefs().setInt("GG", 77);
    plat::prefs().setString("CenaChamada", "Atv");
    app.load("Base");
    app.eng().loadSceneNow("Atv", plat::LoadMode::Additive);
    app.runFrames(1);
  }
  // Looked up anew on each call, because the hand-over to the score scene removes the controller
  // and a pointer kept by a test would dangle.
  static SomClicarCtrl* ctrl() {
    plat::GameObject* c = plat::engine().find("controle");
    return c ? c->get<SomClicarCtrl>() : nullptr;
  }
  static int32_t posicao(const std::string& nome) {
    return plat::engine().find(nome)->get<engine::PosicaoPergResp>()->posicaoPergResp;
  }
  void esperaLivre() {
    // A controller that has gone also ends the wait, and testing for it first keeps the null
    // pointer from being used.
    app.runUntil([&] { return !ctrl() || (!ctrl()->ocupado() && !d.find("PnlEspera")); }, 10);
  }
  // The answer slot of the word asked now, or (certo false) another one.
  std::string slot(bool certo) const {
    const auto* atual = ctrl()->entradaAtual();
    for (int i = 0; i < 3; ++i) {
      const std::string nome = "Resposta" + std::to_string(i);
      // Comparing the match with certo serves both cases: true picks the slot that matches, false
      // the first one that does not. With no entry asked the name stays empty.
      if (atual && (posicao(nome) == atual->Posicao) == certo) return nome;
    }
    return "";
  }
  void toca(bool certo) {
    esperaLivre();
    auto r = d.tap(slot(certo));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(r) << r.error;
    esperaLivre();
  }
  // Every answer object shows an entry in play, and the question objects show them in order.
  void ambosOsLadosColocados() const {
    std::set<int32_t> emJogo, respostas;
    for (size_t i = 0; i < ctrl()->ListaPergEmJogo.size(); ++i) {
      emJogo.insert(ctrl()->ListaPergEmJogo[i].Posicao);
      EXPECT_EQ(posicao("Pergunta" + std::to_string(i)), ctrl()->ListaPergEmJogo[i].Posicao);
      respostas.insert(posicao("Resposta" + std::to_string(i)));
    }
    // The answers may lie in any order, so sets are compared; an entry shown twice would leave the
    // answer set one short.
    EXPECT_EQ(respostas, emJogo);
  }

  plat::TestApp app;
  plat::Driver d{app};
  std::function<void(VarPadraoObj&)> ajuste;
};

TEST_F(SomClicarCtrlTest, PlaysTwoTurnsWithoutTheSharedKeysAndHandsOverOnce) {
  abre();
  esperaLivre();
  ambosOsLadosColocados();
  std::set<std::string> primeiroTurno;
  for (const auto& e : ctrl()->ListaPergEmJogo) primeiroTurno.insert(e.Resposta);
  toca(false);
  EXPECT_EQ(ctrl()->Erros, 1);
  for (int i = 0; i < 3; ++i) toca(true);
  EXPECT_EQ(ctrl()->turno(), 2);
  ambosOsLadosColocados();
  for (const auto& e : ctrl()->ListaPergEmJogo) EXPECT_FALSE(primeiroTurno.count(e.Resposta)) << e.Resposta;
  toca(true);
  toca(true);
  // The last tap is followed by a wait for fimIniciado() rather than for an idle controller, so
  // that the checks below start during the closing animation.
  auto ultimo = slot(true);
  ASSERT_TRUE(d.tap(ultimo));
  app.runUntil([&] { return ctrl()->fimIniciado(); }, 10);
  EXPECT_EQ(ctrl()->Acertos, 6);

  // Taps during the closing animation change nothing.
  EXPECT_TRUE(d.visible("AnimacaoFinal"));
  // Calls the trigger itself instead of tapping, so the call arrives whatever lies over the object
  // on screen.
  plat::engine().find("Resposta0")->get<engine::SomClicarTrigger>()->DispararTrigger();
  app.runFrames(3);
  EXPECT_EQ(ctrl()->Acertos, 6);
  EXPECT_EQ(ctrl()->Erros, 1);
  app.advance(2);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Base", "GameScore"}));
  EXPECT_EQ(plat::prefs().getString("CenaChamada"), "GameScore");
  EXPECT_EQ(plat::prefs().getInt("Atv_pontos"), 20);  // 6 x 10 / 3, less nothing
  EXPECT_EQ(plat::prefs().getInt("GG"), 77);
  EXPECT_FALSE(plat::prefs().has("PontosGuardados"));
}

TEST_F(SomClicarCtrlTest, ErrorLimitsTwoAndZero) {
  ajuste = [](VarPadraoObj& vp) { vp.PadraoPerguntas.QuantErrosPermitidos = 2; };
  abre();
  toca(false);
  EXPECT_FALSE(ctrl()->fimIniciado());
  // The game ends when Erros reaches the limit: with a limit of 2, one error plays on and the
  // second ends it.
  toca(false);
  EXPECT_TRUE(ctrl()->fimIniciado());
  EXPECT_EQ(ctrl()->Erros, 2);

  // The new limit counts only from the next abre(), which builds the scene again. With a limit of
  // 0 no error is needed: the first answer ends the game even though it is right.
  ajuste = [](VarPadraoObj& vp) { vp.PadraoPerguntas.QuantErrosPermitidos = 0; };
  abre();
  toca(true);
  EXPECT_TRUE(ctrl()->fimIniciado());
  EXPECT_EQ(ctrl()->Acertos, 1);
}

// A tap on a question object plays the word that the object shows and answers nothing, also with
// the questions chosen at random and placed shuffled; with TocarSomNoObjPerg off it plays nothing.
TEST_F(SomClicarCtrlTest, ATapOnAQuestionObjectPlaysTheWordItShowsAndAnswersNothing) {
  for (bool tocaNoObjeto : {true, false}) {
    SCOPED_TRACE(tocaNoObjeto ? "TocarSomNoObjPerg on" : "TocarSomNoObjPerg off");
    ajuste = [tocaNoObjeto](VarPadraoObj& vp) {
      vp.PadraoPerguntas.TocarSomNoObjPerg = tocaNoObjeto;
      vp.PadraoPerguntas.EhEmbaralharPerg = true;
    };
    abre();
    const std::string perguntada = ctrl()->entradaAtual()->Resposta;
    int outras = 0;
    auto controle = []() -> engine::BaseCtrl* { return ctrl(); };
    for (const auto& t : toque_pergunta::tocaPerguntas(app, d, controle, [this] { esperaLivre(); })) {
      EXPECT_EQ(t.tocado, tocaNoObjeto ? "Sons/f/" + t.palavra : "") << t.objeto;
      outras += t.palavra != perguntada;
    }
    // Three objects show three words and one of them is the word asked, which leaves 2. This
    // proves that the tap plays the object's own word, not just the current question.
    EXPECT_EQ(outras, 2);
  }
}

TEST_F(SomClicarCtrlTest, ChoiceFollowsOnlyTheShuffleFlagsAndBackZeroesTheBestScore) {
  ajuste = [](VarPadraoObj& vp) {
    vp.PadraoPerguntas.EhEmbaralharResp = false;  // UsarPergRespAleatorio stays on and is not read
  };
  abre();
  ASSERT_EQ(ctrl()->ListaPergEmJogo.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ctrl()->ListaPergEmJogo[static_cast<size_t>(i)].Resposta, engine::palavrasAmostra()[static_cast<size_t>(i)]);
    EXPECT_EQ(posicao("Resposta" + std::to_string(i)), i);
  }
  // An answer answered right stays visible (no SumirObjResp).
  esperaLivre();
  // Changed on the live configuration after the scene was built. Bank order makes Resposta0 the
  // answer that the next tap hits.
  ctrl()->configPerguntas()->SumirObjResp = true;
  toca(true);
  EXPECT_EQ(plat::engine().find("Resposta0")->get<plat::RawImage>()->color.a, 1);

  // The stored score must differ from 0 here, as a missing key would also read 0.
  plat::prefs().setInt("Atv_pontos", 9);
  ASSERT_TRUE(d.tap("BtnVoltar"));
  EXPECT_EQ(plat::prefs().getInt("Atv_pontos"), 0);
  EXPECT_TRUE(app.eng().sceneByName("Atv"));
}

}  // namespace
