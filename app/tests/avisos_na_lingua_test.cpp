// What the app says to the child on the way to a book, in the child's language and readable, as the
// demo student meets it against the stand-in school service: the unread-message badge of the main
// menu, the waiting text of the sync (gone once the sync has ended, also under the adventure's
// intro), the module audio of a book that has none, and the hint in a fill-in field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry.h"
#include "engine/dlgs.h"
#include "navigation/tests/support/estrada_grendo.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/front/frame_check.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

namespace tk = plat::testkit;
using plat::GameObject;
using plat::Rect;

class Avisos : public ::testing::Test {
 protected:
  void SetUp() override {
    app::registerAll();
    estrada_grendo::alunoDaDemo(plat::prefs());
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::Statics::resetAll();
  }
  // The interface language, as the language flags set it.
  void lingua(int i) {
    plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", i);
    engine::DLgs::SetaIdioma(i);
  }
  bool carregada(const std::string& cena) { return app.eng().sceneByName(cena) != nullptr; }
  // The main menu, then the module chooser of a book.
  void abreLivro(int livro) {
    app.load("menuLogado");
    app.advance(2.2);
    ASSERT_TRUE(d.tap("Livro" + std::to_string(livro)));
    ASSERT_TRUE(app.runUntil([&] { return carregada("Modulos"); }, 6));
    app.advance(0.3);
  }
  // Visible texts that read `t`.
  int naTela(const std::string& t) {
    int n = 0;
    for (const plat::ScreenItem& i : d.screen()) n += i.text == t;
    return n;
  }

  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

// The demo student has two unread messages: the badge says so in white on red that reads.
TEST_F(Avisos, TheUnreadBadgeOfTheMainMenuReadsAgainstItsRed) {
  app.load("menuLogado");
  ASSERT_TRUE(app.runUntil([&] { return d.visible("notificaMensagemNova"); }, 6));
  app.advance(0.5);
  EXPECT_EQ(d.text("textoQuantNovaMensagem"), "2");
  const tk::Drawn f = tk::draw(1920, 1080);
  ASSERT_TRUE(f.ok());
  const Rect r = d.find("textoQuantNovaMensagem")->worldRect();
  EXPECT_GE(tk::contrast(f, r), 4.5) << tk::describe(f, f, r);
}

// The sync's waiting text shows while the download runs and is gone when it ends: the adventure's
// intro comes up with nothing of it drawn, and nothing writes it again.
TEST_F(Avisos, TheSyncsWaitingTextGoesWhenTheSyncEndsAndStaysGoneUnderTheIntro) {
  lingua(0);
  abreLivro(52);
  ASSERT_TRUE(d.tap("BtnAtividades"));
  ASSERT_TRUE(d.tap("BtnComAdventure"));
  ASSERT_TRUE(app.runUntil([&] { return carregada("Sincronia"); }, 3));
  app.advance(1);
  EXPECT_EQ(d.text("textoWait"), "Sincronizando...");
  EXPECT_EQ(naTela("Sincronizando..."), 1);
  GameObject* video = estrada_grendo::achado(app, "video");
  ASSERT_NE(video, nullptr);
  ASSERT_TRUE(app.runUntil([&] { return video->activeSelf(); }, 10)) << "the sync did not end";
  for (int i = 0; i < 5; ++i) {
    app.runFrames(3);
    if (!carregada("Sincronia")) break;
    EXPECT_EQ(d.text("textoWait"), "") << "frame " << i;
  }
  EXPECT_EQ(naTela("Sincronizando..."), 0);
  if (GameObject* t = estrada_grendo::achado(app, "textoWait")) {
    // Nothing of it is drawn: the frame is the same without it.
    const tk::Drawn com = tk::draw();
    const bool estava = t->activeSelf();
    t->setActive(false);
    const tk::Drawn sem = tk::draw();
    t->setActive(estava);
    ASSERT_TRUE(com.ok());
    const Rect r = t->worldRect();
    EXPECT_EQ(tk::changedShare(com, sem, r), 0.0) << tk::describe(com, sem, r);
  }
}

// Book 52 has no module audio on the service: after the download the player says so, in each of
// the three languages, where the list would be.
TEST_F(Avisos, APlayerOfABookWithoutAudioSaysSoInTheChildsLanguage) {
  const char* esperados[] = {"Este livro ainda não tem áudios.", "This book has no audio yet.",
                             "Este libro todavía no tiene audios."};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    lingua(i);
    abreLivro(52);
    ASSERT_TRUE(d.tap("BtnAudios"));
    ASSERT_TRUE(app.runUntil([&] { return d.visible("BotaoDownload") || d.visible("TxtSemAudio"); }, 5));
    if (d.visible("BotaoDownload")) {
      EXPECT_EQ(d.text("BotaoDownload"), "OK");
      ASSERT_TRUE(d.tap("BotaoDownload"));
    }
    app.advance(0.3);
    ASSERT_TRUE(d.visible("TxtSemAudio"));
    EXPECT_EQ(d.text("TxtSemAudio"), esperados[i]);
    const tk::Drawn f = tk::draw(1920, 1080);
    ASSERT_TRUE(f.ok());
    const Rect r = d.find("TxtSemAudio")->worldRect();
    EXPECT_GE(tk::contrast(f, r), 4.5) << "the notice is drawn and reads: " << tk::describe(f, f, r);
    ASSERT_TRUE(d.tap("btVoltarPlayer"));
    app.advance(0.3);
    EXPECT_FALSE(carregada("player"));
  }
}

// The fill-in screen's field hint, and its closing word, in the child's language: no English on a
// Portuguese screen.
TEST_F(Avisos, TheFillInScreensHintAndClosingWordAreInTheChildsLanguage) {
  const char* esperados[] = {"Digite a palavra", "Type the word", "Escribe la palabra"};
  const char* finais[] = {"Parabéns!", "Congratulations!", "¡Felicidades!"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    lingua(i);
    plat::prefs().setString("CenaChamada", "SampleCompletar");
    app.load("SampleCompletar");
    app.advance(3.5);
    GameObject* dica = d.find("CampoResposta")->findChild("Placeholder");
    ASSERT_NE(dica, nullptr);
    EXPECT_EQ(plat::uiText(*dica), esperados[i]);
    EXPECT_EQ(naTela(esperados[i]), 1);
    if (i == 0) {
      EXPECT_EQ(naTela("Type the word"), 0);
    }
    GameObject* fim = estrada_grendo::achado(app, "AnimacaoFinal");
    ASSERT_NE(fim, nullptr);
    EXPECT_EQ(plat::uiText(*fim->findChild("Text")), finais[i]);
  }
}

// The loading veil of an adventure stage says "Carregando..." on a Portuguese screen.
TEST_F(Avisos, TheStagesLoadingVeilIsInTheChildsLanguage) {
  const char* esperados[] = {"Carregando...", "Loading...", "Cargando..."};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    lingua(i);
    app.load("adv1_1");
    app.runFrames(2);
    GameObject* t = estrada_grendo::achado(app, "TxtLoading");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(plat::uiText(*t), esperados[i]);
  }
}

}  // namespace
