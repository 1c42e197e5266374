// What a screen takes from the content table: its title in the language the app shows, following a
// change of language, and the words of an activity taken round.
#include "engine/conteudo_tela.h"

#include <gtest/gtest.h>

#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

// Runs each stored choice in its own TestApp. A language never chosen gives the same Portuguese
// title as a stored 0.
TEST(ConteudoTela, TheTitleIsTheInstructionInTheStoredLanguageAndFollowsAChange) {
  struct Caso {
    int guardada;  // -1: never chosen
    const char* esperado;
  };
  for (const Caso& c : {Caso{-1, "Ouça e toque na figura"}, Caso{0, "Ouça e toque na figura"},
                        Caso{1, "Listen and touch the picture"}, Caso{2, "Escucha y toca el dibujo"}}) {
    SCOPED_TRACE(c.guardada);
    plat::TestApp app;
    // idioma is static and outlives each TestApp, so it is put back before the preference is read
    // and again at the end, or one case would leak into the next.
    engine::DLgs::idioma = engine::DLgs::IDIOMA::PADRAO;
    if (c.guardada >= 0) plat::prefs().setInt(engine::DLgs::kChaveIdioma, c.guardada);
    plat::Registry::addScene("tela", [](plat::Scene& s) {
      engine::tituloDaInstrucao(plat::ui::canvas(s), "Titulo", {0, 470, 1400, 80}, "listen_touch");
    });
    app.load("tela");
    plat::Text* t = app.eng().find("Titulo")->get<plat::Text>();
    EXPECT_EQ(t->text, c.esperado);
    app.runFrames(3);
    EXPECT_EQ(t->text, c.esperado) << "still so a few frames on";
    // The scene is not loaded again, so the existing text object must pick up the new language by
    // itself.
    engine::DLgs::SetaIdioma(2);
    app.runFrames(3);
    EXPECT_EQ(t->text, "Escucha y toca el dibujo") << "the language chosen later";
    engine::DLgs::idioma = engine::DLgs::IDIOMA::PADRAO;
    plat::Registry::clear();
  }
}

TEST(ConteudoTela, WordsAreTakenRoundAndAnActivityWithoutWordsGivesEmptyOnes) {
  const engine::Palavras cores = engine::palavras(51, 2, "CHALLENGE_51_2");
  // Stops the test here if the list is short, since the index checks below need several different
  // words.
  ASSERT_GE(cores.size(), 3u);
  const int n = static_cast<int>(cores.size());
  EXPECT_EQ(cores[n].texto, cores[0].texto);
  // The remainder of -1 is negative in C++, so negative indices need their own handling to reach
  // the last word.
  EXPECT_EQ(cores[-1].texto, cores[n - 1].texto);
  EXPECT_EQ(cores[2 * n + 1].figura, cores[1].figura);
  EXPECT_FALSE(cores[0].clip.empty());
  const engine::Palavras nada = engine::palavras(51, 99, "none");
  EXPECT_TRUE(nada.empty());
  // An empty list has no size to wrap by; indexing it must still return an entry, with empty text.
  EXPECT_EQ(nada[3].texto, "");
}

}  // namespace
