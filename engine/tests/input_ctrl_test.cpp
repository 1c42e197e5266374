// The fill-in activity played as a person plays "SampleCompletar": tap a numbered button, type the
// word, press the check button.
#include "engine/input_ctrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/scenes.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

using engine::BaseCtrl;
using engine::InputCtrl;
using engine::VarPadraoObj;

namespace {

// The sample scene is built with short clips, so the waits between turns stay brief. A test drives
// it through taps and typing and reads the result from the texts, the button colours and the two
// control components.
class InputCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.actionSeconds = 0.1;  // as the runner: a tap and the typing after it land in later frames
    engine::registerScenes();
    // An empty canvas is enough for the score scene, since the tests only check that it is
    // reached.
    plat::Registry::addScene("GameScore", [](plat::Scene& s) { plat::ui::canvas(s, "CanvasScore", 5); });
    plat::Registry::addScene("Atv", [this](plat::Scene& s) {
      VarPadraoObj* vp = engine::montaCompletar(s);
      vp->Padrao.SomAcerto = plat::AudioClip::ofLength("Sons/f/acerto", 0.5);
      vp->Padrao.SomErro = plat::AudioClip::ofLength("Sons/f/erro", 0.4);
      for (auto& e : vp->PadraoPerguntas.ListaPerguntas) e.AudioPergunta = plat::AudioClip::ofLength("Sons/f/frase", 0.6);
      // The hook runs while the scene is being built, so a test must set it before abre() for the
      // bank to be changed in time.
      if (ajuste) ajuste(*vp);
    });
  }
  void TearDown() override { plat::Registry::clear(); }

  void abre() {
    plat::prefs().setString("CenaChamada", "Atv");
    app.eng().loadSceneNow("Atv", plat::LoadMode::Single);
    app.runFrames(1);
    esperaLivre();
  }
  static BaseCtrl* base() { return plat::engine().find("controle")->get<BaseCtrl>(); }
  static InputCtrl* input() { return plat::engine().find("controle")->get<InputCtrl>(); }
  // Input is possible again only when the control is no longer busy and the waiting panel is gone;
  // the wait is limited to 10 seconds.
  void esperaLivre() {
    app.runUntil([&] { return !base()->ocupado() && !d.find("PnlEspera"); }, 10);
  }
  // The selection shows in the label's colour: blue for the selected button, black for the others.
  plat::Color corDe(const std::string& botao) const {
    return d.find(botao)->getInChildren<plat::Text>()->color;
  }
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << r.error;
  }
  void digita(const std::string& texto) {
    plat::InputField* f = d.find("CampoResposta")->get<plat::InputField>();
    // The field is emptied first so the new text replaces the old word: correcting "Am" has to
    // give "am", not both together.
    f->setText("");
    auto r = d.type("CampoResposta", texto);
    ASSERT_TRUE(r) << r.error;
  }

  plat::TestApp app;
  // The driver is built from app, so it must be declared after it; members are initialised in the
  // order they are declared.
  plat::Driver d{app};
  std::function<void(VarPadraoObj&)> ajuste;
};

TEST_F(InputCtrlTest, ButtonsFieldAndSentenceFollowTheTypedWords) {
  abre();
  EXPECT_EQ(d.text("btnResp0"), "1");
  EXPECT_EQ(d.text("btnResp1"), "2");
  EXPECT_EQ(d.find("btnResp2"), nullptr);
  // The first blank is already selected on opening, so typing works without tapping a button.
  EXPECT_EQ(corDe("btnResp0"), (plat::Color{0, 0, 1, 1}));
  EXPECT_EQ(corDe("btnResp1"), (plat::Color{0, 0, 0, 1}));
  EXPECT_EQ(d.text("CampoResposta"), "");
  EXPECT_EQ(d.text("Pergunta0"), "I _ a _ .");

  digita("am");
  // A sentence rebuilt from the typed words ends in a blank, unlike the bank's own text checked
  // above.
  EXPECT_EQ(d.text("Pergunta0"), "I am a _ . ");
  toca("btnResp1");
  // Posicao is the index of the blank the field writes into, counted from 0, while the button
  // labels count from 1.
  EXPECT_EQ(input()->Posicao, 1);
  EXPECT_EQ(d.text("CampoResposta"), "");
  EXPECT_EQ(corDe("btnResp1"), (plat::Color{0, 0, 1, 1}));
  EXPECT_EQ(corDe("btnResp0"), (plat::Color{0, 0, 0, 1}));
  digita("student");
  EXPECT_EQ(d.text("Pergunta0"), "I am a student . ");
  toca("btnResp0");
  // Each blank keeps its own word, so returning to the first one brings "am" back into the field.
  EXPECT_EQ(d.text("CampoResposta"), "am");
}

// Blank 1 always holds "student"; blank 0 gets the typed text, or nothing.
TEST_F(InputCtrlTest, OnlyTheExactWordInEveryBlankPasses) {
  struct Caso {
    const char* nome;
    std::optional<std::string> palavra0;
    bool certo;
  };
  // The comparison neither ignores case nor trims, so "Am" and "am " both fail. The last case
  // leaves the blank untouched, which differs from typing an empty text.
  const Caso casos[] = {
      {"exact", "am", true},
      {"capital letter", "Am", false},
      {"trailing blank", "am ", false},
      {"never typed", std::nullopt, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Reopening the scene gives each case fresh counters, so Acertos and Erros can be compared
    // with 1 and 0.
    abre();
    if (c.palavra0) digita(*c.palavra0);
    toca("btnResp1");
    digita("student");
    // The check is called directly and not through the button, so the words are judged without
    // playing out the end of the turn.
    EXPECT_EQ(input()->ContarAcertosErro(), c.certo);
    EXPECT_EQ(base()->Acertos, c.certo ? 1 : 0);
    EXPECT_EQ(base()->Erros, c.certo ? 0 : 1);
  }
}

TEST_F(InputCtrlTest, AFailedCheckKeepsButtonsSelectionAndWordsAndAPassedOneEndsTheTurn) {
  abre();
  digita("Am");
  toca("btnResp1");
  digita("student");
  // The pointer is kept to show that a failed check leaves the buttons in place and does not
  // rebuild them under the same names.
  plat::GameObject* botao1 = d.find("btnResp1");
  toca("BtnChecar");
  esperaLivre();
  EXPECT_EQ(base()->Erros, 1);
  EXPECT_EQ(base()->turno(), 1);
  EXPECT_EQ(d.find("btnResp1"), botao1);  // the same buttons
  EXPECT_EQ(input()->Posicao, 1);
  EXPECT_EQ(corDe("btnResp1"), (plat::Color{0, 0, 1, 1}));
  EXPECT_EQ(d.text("CampoResposta"), "student");
  EXPECT_EQ(d.text("Pergunta0"), "I Am a student . ");

  toca("btnResp0");
  // Only the wrong blank is typed again; "student" is still stored for the other one, so the
  // second check passes.
  digita("am");
  toca("BtnChecar");
  esperaLivre();
  EXPECT_EQ(base()->Acertos, 1);
  EXPECT_EQ(base()->turno(), 2);
  EXPECT_EQ(d.text("Pergunta0"), "She _ a red ball .");
  EXPECT_EQ(d.text("btnResp0"), "1");
  // The new sentence has a single blank, so the second button from the previous turn must be gone.
  EXPECT_EQ(d.find("btnResp1"), nullptr);
  EXPECT_FALSE(input()->palavraDigitada(0));
  EXPECT_EQ(d.text("CampoResposta"), "");
}

TEST_F(InputCtrlTest, WholeSampleReachesTheScoreScene) {
  abre();
  // One row per question, with its words in the order of the blanks.
  const std::vector<std::vector<std::string>> respostas{{"am", "student"}, {"has"}, {"go", "bus"}};
  for (const auto& palavras : respostas) {
    for (size_t k = 0; k < palavras.size(); ++k) {
      toca("btnResp" + std::to_string(k));
      digita(palavras[k]);
    }
    toca("BtnChecar");
    esperaLivre();
  }
  app.advance(2);
  EXPECT_TRUE(app.eng().sceneByName("GameScore"));
  // Three questions, each passed at its first check, give 30 points.
  EXPECT_EQ(plat::prefs().getInt("SampleCompletar_pontos"), 30);
}

TEST_F(InputCtrlTest, BadBanksAreLoggedAndPlayWhatTheyCan) {
  // More answer words than blanks: the extra button's word is kept but has no blank to show in.
  ajuste = [](VarPadraoObj& vp) { vp.PadraoPerguntas.ListaPerguntas[0].Resposta = "am|student|extra"; };
  plat::clearLog();
  abre();
  EXPECT_TRUE(plat::logContains("2 lacunas e a resposta 3 palavras"));
  ASSERT_TRUE(d.find("btnResp2"));
  toca("btnResp2");
  plat::clearLog();
  digita("x");
  EXPECT_EQ(d.text("Pergunta0"), "I _ a _ . ");
  // The word is stored under its own index even though the sentence has no place for it.
  EXPECT_EQ(input()->palavraDigitada(2), "x");
  EXPECT_TRUE(plat::logContains("lacuna 2 não existe"));

  // More than 100 blanks: 100 buttons, one line.
  plat::clearLog();
  // The number of buttons is capped at 100, so the last one is "btnResp99".
  input()->PreencherBtnResp(120);
  app.runFrames(1);
  EXPECT_TRUE(d.find("btnResp99"));
  EXPECT_FALSE(d.find("btnResp100"));
  EXPECT_TRUE(plat::logContains("120 lacunas pedidas"));
  // An index beyond the cap still returns the sentence, but no word is kept for it.
  EXPECT_FALSE(input()->SelecionouPerg(150, "y").value_or("").empty());
  EXPECT_FALSE(input()->palavraDigitada(150));
}

TEST_F(InputCtrlTest, WithoutBaseCtrlTypingShowsNothingAndACheckCountsNothing) {
  plat::Registry::addScene("SoInput", [](plat::Scene& s) {
    plat::GameObject* canvas = plat::ui::canvas(s);
    s.create("controle")->add<InputCtrl>();
    // The starting text "antes" makes it visible that the sentence is cleared and not merely left
    // alone.
    plat::ui::text(plat::ui::node(canvas, "Pergunta0", {0, 0, 400, 100}), "Text", {0, 0, 400, 100}, "antes");
    plat::ui::inputField(canvas, "Campo", {0, -200, 400, 80});
  });
  app.eng().loadSceneNow("SoInput");
  app.runFrames(1);
  InputCtrl* i = input();
  // Without a BaseCtrl there is no question to build from, so the result is an empty optional and
  // not an empty sentence.
  EXPECT_FALSE(i->SelecionouPerg(0, "am"));
  i->BtnSelecionouPergInput();
  EXPECT_EQ(d.text("Pergunta0"), "");
  EXPECT_FALSE(i->ContarAcertosErro());
}

}  // namespace
