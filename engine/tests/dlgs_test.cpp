// The interface language and the texts that follow it.
#include <gtest/gtest.h>

#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

using namespace engine;
using Idioma = DLgs::IDIOMA;

namespace {

// The two conversions agree on 0 to 2 and part outside that range: for 7, SetaIdioma sets
// PORTUGUES while IntToIdioma answers PADRAO.
struct CasoIdioma {
  int32_t valor;
  Idioma seta;      // what SetaIdioma makes of it
  Idioma converte;  // what IntToIdioma makes of it
};

class DLgsConversao : public ::testing::TestWithParam<CasoIdioma> {
 protected:
  // The language is static and outlives a test, so it is reset for the next case, which asserts
  // that it starts as PADRAO.
  void TearDown() override { plat::Statics::resetAll(); }
};

TEST_P(DLgsConversao, StoredValueSetsTheLanguageAndConverts) {
  const auto& c = GetParam();
  ASSERT_EQ(DLgs::idioma, Idioma::PADRAO);
  DLgs::SetaIdioma(c.valor);
  EXPECT_EQ(DLgs::idioma, c.seta);
  EXPECT_EQ(DLgs::IntToIdioma(c.valor), c.converte);
}

// Besides 7, the values -1 and 3 sit just outside the two ends of the valid range.
INSTANTIATE_TEST_SUITE_P(Valores, DLgsConversao,
                         ::testing::Values(CasoIdioma{0, Idioma::PORTUGUES, Idioma::PORTUGUES},
                                           CasoIdioma{1, Idioma::INGLES, Idioma::INGLES},
                                           CasoIdioma{2, Idioma::ESPANHOL, Idioma::ESPANHOL},
                                           CasoIdioma{7, Idioma::PORTUGUES, Idioma::PADRAO},
                                           CasoIdioma{-1, Idioma::PORTUGUES, Idioma::PADRAO},
                                           CasoIdioma{3, Idioma::PORTUGUES, Idioma::PADRAO}));

TEST(DLgs, TextIndexOfEachLanguage) {
  EXPECT_EQ(DLgs::IdiomaToInt(Idioma::PORTUGUES), 0);
  EXPECT_EQ(DLgs::IdiomaToInt(Idioma::INGLES), 1);
  EXPECT_EQ(DLgs::IdiomaToInt(Idioma::ESPANHOL), 2);
  // PADRAO shares index 0 with Portuguese, so a round trip through the number does not bring it
  // back: PADRAO gives 0, and 0 gives PORTUGUES.
  EXPECT_EQ(DLgs::IdiomaToInt(Idioma::PADRAO), 0);
}

TEST(DLgs, StaticsResetPutsTheLanguageBackToUnset) {
  DLgs::SetaIdioma(2);
  plat::Statics::resetAll();
  EXPECT_EQ(DLgs::idioma, Idioma::PADRAO);
}

// Switches an object on during a frame, as a button handler would.
struct Ligador : plat::Component {
  plat::Obj alvo;
  int emQuadro = -1;
  int quadros = 0;
  void Update() override {
    // Frames count from 0 because the counter is compared before it grows: emQuadro 1 fires in the
    // second Update, and the default -1 is below the starting count, so it does not fire.
    if (quadros++ == emQuadro) alvo->setActive(true);
  }
};

// One text is visible from the start and one sits on a switched-off panel. The pointers are filled
// by the scene builder, so they are valid only once SetUp has loaded the scene.
class DialogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Registry::addScene("Tela", [this](plat::Scene& s) {
      auto* canvas = s.createUI("Canvas", nullptr, {0, 0, 800, 600});
      auto* titulo = s.createUI("Titulo", canvas, {0, 0, 200, 40});
      texto_ = titulo->add<plat::Text>();
      texto_->text = "texto da cena";
      // The entries stand in the order of IdiomaToInt: 0 Portuguese, 1 English, 2 Spanish.
      titulo->add<Dialogo>()->Textos = {"Olá", "Hello", "Hola"};
      painel_ = s.createUI("Painel", canvas, {0, 0, 200, 40});
      painel_->setActive(false);
      painelTexto_ = painel_->add<plat::Text>();
      painelTexto_->text = "painel";
      painel_->add<Dialogo>()->Textos = {"Sair", "Exit", "Salir"};
      auto* lig = s.create("ligador");
      ligador_ = lig->add<Ligador>();
      ligador_->alvo = painel_;
    });
    app_.load("Tela");
  }
  void TearDown() override { plat::Registry::clear(); }
  // What a language flag does when tapped.
  void tocaBandeira(int idioma) {
    // Both writes are needed: the preference is what IdiomaSalvo() reads back, the static value is
    // what the texts follow.
    app_.prefs().setInt(DLgs::kChaveIdioma, idioma);
    DLgs::SetaIdioma(idioma);
  }

  plat::TestApp app_;
  plat::Text* texto_ = nullptr;
  plat::GameObject* painel_ = nullptr;
  plat::Text* painelTexto_ = nullptr;
  Ligador* ligador_ = nullptr;
};

TEST_F(DialogoTest, BeforeAnyLanguageIsSetTheSceneTextStays) {
  app_.runFrames(5);
  // PADRAO would index the first entry, "Olá", yet the scene's own text stays: an unset language
  // writes nothing at all.
  EXPECT_EQ(texto_->text, "texto da cena");
}

TEST_F(DialogoTest, FreshInstallationShowsPortugueseOnceTheStoredValueIsRead) {
  DLgs::SetaIdioma(DLgs::IdiomaSalvo());  // the key was never written: 0
  app_.runFrames(1);
  EXPECT_EQ(texto_->text, "Olá");
}

TEST_F(DialogoTest, FlagTapShowsTheNewTextOneFrameLater) {
  tocaBandeira(0);
  app_.runFrames(2);
  ASSERT_EQ(texto_->text, "Olá");
  tocaBandeira(1);
  // Setting the language does not touch the element itself; the Dialogo writes it when the next
  // frame runs.
  EXPECT_EQ(texto_->text, "Olá");
  app_.runFrames(1);
  EXPECT_EQ(texto_->text, "Hello");
  EXPECT_EQ(DLgs::IdiomaSalvo(), 1);
  // Someone else writing the element is overwritten on the next frame while a language is set.
  texto_->text = "outro";
  app_.runFrames(1);
  EXPECT_EQ(texto_->text, "Hello");
}

TEST_F(DialogoTest, ObjectEnabledDuringAFrameShowsItsTextOnlyTheFrameAfter) {
  tocaBandeira(2);
  ligador_->emQuadro = 1;
  app_.runFrames(2);  // the panel is switched on in the second frame
  ASSERT_TRUE(painel_->activeInHierarchy());
  // The panel came on during the second frame, too late for its Dialogo to write in that frame, so
  // the scene's text is still there.
  EXPECT_EQ(painelTexto_->text, "painel");
  app_.runFrames(1);
  EXPECT_EQ(painelTexto_->text, "Salir");
}

TEST_F(DialogoTest, SwitchedOffTextStopsFollowingAndStartsAgainWhenSwitchedOn) {
  tocaBandeira(1);
  app_.runFrames(1);
  ASSERT_EQ(texto_->text, "Hello");
  texto_->go().setActive(false);
  // The language changes while the object is off, so it misses the change and has to catch up from
  // the current value once it is on again.
  tocaBandeira(2);
  app_.runFrames(3);
  EXPECT_EQ(texto_->text, "Hello");
  texto_->go().setActive(true);
  app_.runFrames(1);
  EXPECT_EQ(texto_->text, "Hola");
}

TEST_F(DialogoTest, MissingEntryOrTextElementLeavesTheObjectAsItIs) {
  auto* curto = app_.eng().activeScene()->createUI("Curto", nullptr, {0, 0, 10, 10});
  auto* t = curto->add<plat::Text>();
  t->text = "só dois";
  // Two entries only: index 2, Spanish, does not exist here, while index 1 does.
  curto->add<Dialogo>()->Textos = {"Um", "One"};
  auto* semTexto = app_.eng().activeScene()->createUI("SemTexto", nullptr, {0, 0, 10, 10});
  // All three entries are present but there is no Text to write to; this must not disturb the
  // other objects.
  semTexto->add<Dialogo>()->Textos = {"a", "b", "c"};
  tocaBandeira(2);
  app_.runFrames(2);
  EXPECT_EQ(t->text, "só dois");
  EXPECT_EQ(texto_->text, "Hola");  // the others go on
  tocaBandeira(1);
  app_.runFrames(1);
  // The missing Spanish entry only skipped the write. The Dialogo kept running and follows again
  // as soon as the index exists.
  EXPECT_EQ(t->text, "One");
}

}  // namespace
