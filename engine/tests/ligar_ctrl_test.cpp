// The line-matching activity played as a person plays "SampleLigar": tap a word's point, then a
// picture's point; the check button once four pairs are made.
#include "engine/ligar_ctrl.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/scenes.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

using engine::BaseCtrl;
using engine::LigarCtrl;
using engine::VarPadraoObj;

namespace {

const plat::Color kVerde{0, 1, 0, 1}, kVermelho{1, 0, 0, 1};

class LigarCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.actionSeconds = 0.1;
    engine::registerScenes();
    plat::Registry::addScene("GameScore", [](plat::Scene& s) { plat::ui::canvas(s, "CanvasScore", 5); });
    plat::Registry::addScene("Atv", [this](plat::Scene& s) {
      VarPadraoObj* vp = engine::montaLigar(s);
      vp->Padrao.SomAcerto = plat::AudioClip::ofLength("Sons/f/acerto", 0.5);
      vp->Padrao.SomErro = plat::AudioClip::ofLength("Sons/f/erro", 0.4);
      if (ajuste) ajuste(s, *vp);
    });
    plat::prefs().setString("CenaChamada", "Atv");
    app.eng().loadSceneNow("Atv", plat::LoadMode::Single);
    app.runFrames(2);
  }
  void TearDown() override { plat::Registry::clear(); }

  static BaseCtrl* base() { return plat::engine().find("controle")->get<BaseCtrl>(); }
  static LigarCtrl* ligar() { return plat::engine().find("controle")->get<LigarCtrl>(); }
  static int32_t posicao(const std::string& nome) {
    return plat::engine().find(nome)->get<engine::PosicaoPergResp>()->posicaoPergResp;
  }
  // The answer object that shows the entry of Pergunta<i>, or (certo false) the one of Pergunta<j>.
  static std::string respostaDe(int i) {
    for (int j = 0; j < 4; ++j)
      if (posicao("Resposta" + std::to_string(j)) == posicao("Pergunta" + std::to_string(i)))
        return "Resposta" + std::to_string(j);
    return "";
  }
  void esperaLivre() {
    app.runUntil([&] { return !base()->ocupado() && !ligar()->completando() && !d.find("PnlEspera"); }, 10);
  }
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << r.error;
  }
  void liga(const std::string& a, const std::string& b) {
    toca("b" + a);
    toca("b" + b);
    esperaLivre();
  }
  bool checarUsavel() const { return d.find("BtnChecar")->get<plat::Button>()->interactable; }
  static plat::Color corDoPonto(const std::string& objeto) {
    return plat::engine().find("b" + objeto)->get<plat::Image>()->color;
  }
  static plat::LineGraphic* linha(int i) { return plat::engine().find("Linha" + std::to_string(i))->get<plat::LineGraphic>(); }

  plat::TestApp app;
  plat::Driver d{app};
  std::function<void(plat::Scene&, VarPadraoObj&)> ajuste;
};

TEST_F(LigarCtrlTest, AllPairsRightTurnGreenAndEndTheGame) {
  EXPECT_FALSE(checarUsavel());
  for (int i = 0; i < 4; ++i) {
    liga("Pergunta" + std::to_string(i), respostaDe(i));
    EXPECT_EQ(checarUsavel(), i == 3) << "after pair " << i;
    EXPECT_EQ(corDoPonto("Pergunta" + std::to_string(i)), (plat::Color{1, 0.75f, 0, 1}));
  }
  // Each pair keeps its own line, drawn between its two points.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ligar()->paresFeitos()[static_cast<size_t>(i)].posicao, i);
    plat::GameObject* p = plat::engine().find("bPergunta" + std::to_string(i));
    EXPECT_EQ(linha(i)->points[0], p->position().xy() - linha(i)->go().position().xy());
  }
  toca("BtnChecar");
  esperaLivre();
  EXPECT_EQ(base()->Acertos, 4);
  EXPECT_EQ(base()->NumQuestaoRespondida, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(corDoPonto("Pergunta" + std::to_string(i)), kVerde);
    EXPECT_EQ(corDoPonto(respostaDe(i)), kVerde);
  }
  app.advance(3);
  EXPECT_TRUE(app.eng().sceneByName("GameScore"));
  EXPECT_EQ(plat::prefs().getInt("SampleLigar_pontos"), 10);
}

TEST_F(LigarCtrlTest, TwoWrongOfFourAddOneErrorFreeTheirObjectsAndWaitForNewPairs) {
  liga("Pergunta0", respostaDe(0));
  liga(respostaDe(1), "Pergunta1");  // from the picture's side
  liga("Pergunta2", respostaDe(3));
  liga("Pergunta3", respostaDe(2));
  ASSERT_TRUE(checarUsavel());
  toca("BtnChecar");
  EXPECT_FALSE(checarUsavel());  // no second press while the failure plays out
  esperaLivre();

  EXPECT_EQ(base()->Erros, 1);
  EXPECT_EQ(base()->Acertos, 0);  // the turn's hits are taken back; right pairs count again next time
  EXPECT_EQ(ligar()->paresFeitos().size(), 2u);
  EXPECT_EQ(ligar()->paresContados(), 2);
  EXPECT_EQ(corDoPonto("Pergunta0"), kVerde);
  EXPECT_EQ(corDoPonto("Pergunta1"), kVerde);
  for (const std::string& o : {std::string("Pergunta2"), std::string("Pergunta3"), respostaDe(2), respostaDe(3)})
    EXPECT_EQ(corDoPonto(o), kVermelho) << o;
  EXPECT_EQ(linha(2)->points[1], (plat::Vec2{0, 0}));
  EXPECT_EQ(linha(3)->points[1], (plat::Vec2{0, 0}));

  // A second press right after the failure adds nothing.
  EXPECT_FALSE(checarUsavel());
  d.tap("BtnChecar");
  esperaLivre();
  EXPECT_EQ(base()->Erros, 1);

  // The freed objects can be joined again; the new pair takes the lowest free line.
  liga("Pergunta3", respostaDe(3));
  EXPECT_EQ(ligar()->paresFeitos().back().posicao, 2);
  EXPECT_FALSE(checarUsavel());
  liga("Pergunta2", respostaDe(2));
  EXPECT_EQ(ligar()->paresFeitos().back().posicao, 3);
  ASSERT_TRUE(checarUsavel());
  toca("BtnChecar");
  esperaLivre();
  EXPECT_EQ(base()->Acertos, 4);
  EXPECT_EQ(corDoPonto("Pergunta2"), kVerde);
}

TEST_F(LigarCtrlTest, TheLineFollowsThePointerAndIgnoresTapsOnTakenObjects) {
  liga("Pergunta0", respostaDe(0));
  toca("bPergunta1");
  toca("bPergunta1");  // the first object again: still drawing
  EXPECT_EQ(ligar()->primeiroPonto()->name(), "bPergunta1");
  toca("bPergunta0");  // already paired: ignored
  EXPECT_EQ(ligar()->paresFeitos().size(), 1u);
  plat::eventSystem().pointerMove({1200, 300});
  app.runFrames(2);
  // The free line after the taken one follows the pointer, in the canvas's space (origin at its centre).
  EXPECT_EQ(ligar()->posiAtualLinha, 1);
  EXPECT_EQ(linha(1)->points[1], (plat::Vec2{1200 - 960, 300 - 540}));

  // A pointer outside the canvas keeps the line on its edge; one line in the log.
  plat::clearLog();
  plat::eventSystem().pointerMove({5000, -100});
  app.runFrames(3);
  EXPECT_EQ(linha(1)->points[1], (plat::Vec2{960, -540}));
  int avisos = 0;
  for (const auto& l : plat::logLines()) avisos += l.find("ponteiro saiu") != std::string::npos;
  EXPECT_EQ(avisos, 1);
}

TEST_F(LigarCtrlTest, FewerLinesThanPairsAndAPointWithoutItsObjectAreLoggedAndIgnored) {
  LigarCtrl* l = ligar();
  l->ListaLinhas.resize(1);
  liga("Pergunta0", respostaDe(0));
  plat::clearLog();
  liga("Pergunta1", respostaDe(1));
  EXPECT_EQ(l->paresFeitos().size(), 1u);
  EXPECT_TRUE(plat::logContains("nenhuma linha livre"));

  plat::GameObject* solto = plat::ui::image(plat::engine().find("Canvas"), "bSolto", {0, -300, 50, 50})->gameObject();
  engine::LigarTrigger::Instalar(solto);
  app.runFrames(1);
  plat::clearLog();
  toca("bSolto");
  EXPECT_TRUE(plat::logContains("não tem o objeto \"Solto\""));
}

}  // namespace
