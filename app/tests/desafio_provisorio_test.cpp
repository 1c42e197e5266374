// The stand-in challenge 3 of book 52, opened from the activity menu and played as a person would:
// each word heard (captioned on its question picture) is answered by tapping its picture.
#include <gtest/gtest.h>

#include <string>

#include "app/registry.h"
#include "engine/base_ctrl.h"
#include "navigation/click_seleciona_didatico.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace {

// Drives the challenge through the UI: the constructor registers the app and seeds the prefs,
// joga() plays the words, and espera() holds each tap until the controller is idle. The tests then
// compare the score panel, the stored prefs and the menu tick. The user, book and pupil code
// seeded here reappear inside the pref keys the tests read, such as "521001CHALLENGE_Comp3" for
// book 52 and pupil 1001, so they must change together.
struct Jogo {
  plat::TestApp app;
  plat::Driver d{app};
  Jogo() {
    app::registerAll();
    plat::Prefs& p = plat::prefs();
    p.setString("usuarioMikos", "ana.souza");
    p.setInt("livroEscolhido", 52);
    p.setString("CodAluno", "1001");
    p.setString("ComAdventure", "N");
  }
  ~Jogo() { plat::Registry::clear(); }

  // Until the feedback and the next word have been played out.
  void espera() {
    // Time moves on first so that a tap can take effect; otherwise the condition could hold before
    // the feedback has begun.
    app.advance(0.1);
    ASSERT_TRUE(app.runUntil(
        [&] {
          auto* c = app.eng().findObjectOfType<engine::BaseCtrl>();
          // A missing controller also ends the wait, so a scene that has closed does not hang it.
          return !c || (!c->ocupado() && !d.visible("PnlEspera"));
        },
        10));
  }
  std::string tela() {
    std::string s;
    for (auto& it : d.screen()) s += "\n" + it.line();
    return s;
  }
  // The picture whose caption is `palavra`, or "".
  std::string figura(const std::string& palavra, bool certa) {
    for (int j = 0; j < 3; ++j) {
      std::string nome = "Resposta" + std::to_string(j);
      // With `certa` false this gives the first visible picture whose caption differs from the
      // word, which is how a wrong tap is chosen.
      if ((d.text(nome) == palavra) == certa && d.visible(nome)) return nome;
    }
    return "";
  }
  // Plays every word in question order, with `erros` wrong taps on the first word.
  void joga(int erros) {
    espera();
    for (int turno = 0; turno < 2; ++turno)
      for (int q = 0; q < 3; ++q) {
        const std::string palavra = d.text("Pergunta" + std::to_string(q));
        ASSERT_FALSE(palavra.empty()) << q;
        // The count runs down to zero on the first word and is not reset, so the later words and
        // the second round get no wrong taps.
        for (; erros > 0; --erros) {
          auto r = d.tap(figura(palavra, false));
          ASSERT_TRUE(r) << r.error << " word " << palavra;
          espera();
        }
        ASSERT_TRUE(d.tap(figura(palavra, true))) << palavra << tela();
        espera();
      }
  }
};

TEST(DesafioProvisorio, PlayedFromTheMenuItClosesAsAChallengeAndTicksTheMenu) {
  Jogo j;
  j.app.load("EscolheDidaticos");
  j.app.runFrames(3);
  ASSERT_TRUE(j.d.tap("BtnCha3"));
  j.app.advance(2.5);
  ASSERT_NE(j.app.eng().sceneByName("CHALLENGE_52_3"), nullptr);
  EXPECT_EQ(plat::prefs().getInt("NumeroJogoAtv"), 3);
  j.joga(1);
  j.app.advance(2);
  // Two rounds of three words give 6 hits; with 1 miss that is 6 of 7, or 85.7, rounded to 86.
  EXPECT_EQ(j.d.text("TxtPorcentagem"), "86%") << j.tela();
  EXPECT_TRUE(j.d.visible("PnlParabens"));
  EXPECT_FALSE(j.d.visible("PnlTenteNovamente"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 86);
  EXPECT_EQ(plat::prefs().getInt("521001CHALLENGE_Comp3"), 86);
  // The flag for this challenge is the character at index 18; substr throws if the stored string
  // is shorter than that.
  EXPECT_EQ(plat::prefs().getString("chasCompletosSemAdvana.souza521001").substr(18, 1), "S");
  EXPECT_TRUE(j.d.find("checkCha3")->get<plat::Image>()->enabled());
  EXPECT_EQ(j.app.eng().sceneByName("GameScore"), nullptr) << "no score hand-over";
  EXPECT_EQ(j.app.net().count("trabalho_aluno"), 1u);

  ASSERT_TRUE(j.d.tap("BtnVoltar"));
  j.app.runFrames(2);
  // The menu stayed loaded beneath the challenge, so closing the challenge leaves it as the sole
  // scene.
  EXPECT_EQ(j.app.eng().sceneNames(), (std::vector<std::string>{"EscolheDidaticos"}));
}

TEST(DesafioProvisorio, BelowThePassMarkItAsksToTryAgain) {
  Jogo j;
  j.app.load("EscolheDidaticos");
  j.app.runFrames(3);
  // Selects through the menu's own instance instead of a tap, so the menu scene has to be loaded
  // first.
  navigation::ClickSelecionaDidatico::instance->seleciona("c_3");
  j.app.advance(2.5);
  j.joga(3);  // 6 hits, 3 misses: 67 %
  j.app.advance(2);
  EXPECT_EQ(j.d.text("TxtPorcentagem"), "67%");
  EXPECT_TRUE(j.d.visible("PnlTenteNovamente"));
  EXPECT_FALSE(j.d.find("checkCha3")->get<plat::Image>()->enabled());
  EXPECT_EQ(plat::prefs().getInt("521001CHALLENGE_Comp3"), 67);
}

}  // namespace
