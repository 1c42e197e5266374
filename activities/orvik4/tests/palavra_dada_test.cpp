// The letter games that open challenges 1, 3 and 5 of book 5, on the shipped scenes: the pictures
// lie under their covers, so each word is said as it opens and again from the loudspeaker beside
// its boxes, which is drawn as a picture; the next word is said when it opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "activities/orvik4/cadeias5_cena.h"
#include "activities/orvik4/preenche_letras.h"
#include "activities/orvik4/refeitas.h"
#include "activities/orvik4/scenes.h"
#include "engine/conteudo.h"
#include "app/tests/support/sobre_menu.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

namespace tk = plat::testkit;

struct Cena {
  plat::TestApp app;
  plat::Driver d{app};
  explicit Cena(int n) {
    orvik4::registerScenes();
    testes::abreSobreMenu(app, "CHALLENGE_5_" + std::to_string(n));
  }
  ~Cena() { plat::Registry::clear(); }
};

std::string clipDe(int unidade, const std::string& atividade, int i) {
  return engine::conteudo().atividade(5, unidade, atividade).palavras.at(static_cast<size_t>(i)).clip;
}

struct Caso {
  int unidade;
  const char* tela;
};

class PalavraDada : public ::testing::TestWithParam<Caso> {};

// Units 3 and 5: the screen's words in their order, the first said at once, the second once the
// first is spelt.
TEST_P(PalavraDada, EachWordIsSaidAsItOpensAndFromItsLoudspeaker) {
  const Caso c = GetParam();
  plat::clearAudioLog();
  Cena x(c.unidade);
  const std::string tela = c.tela;
  auto* t = x.app.eng().find(tela)->get<orvik4::PalavrasComLetras>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(testes::vezesTocado(clipDe(c.unidade, tela, 0)), 1) << "the first word is said as it opens";

  plat::GameObject* ouvir = x.d.find(tela + "/OuvirPalavra");
  ASSERT_NE(ouvir, nullptr);
  const tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(tk::showsPicture(f, ouvir->worldRect())) << "a loudspeaker beside the boxes";
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(x.app.eng().find("Tampao" + std::to_string(i))) << "the pictures stay covered";

  x.app.advance(1.0);
  ASSERT_TRUE(x.d.tap(tela + "/OuvirPalavra"));
  x.app.advance(0.1);
  EXPECT_EQ(testes::vezesTocado(clipDe(c.unidade, tela, 0)), 2) << "said again from the loudspeaker";

  // Spell it: its missing letters, each once.
  const std::string w = t->palavra(0);
  std::set<char> feitas;
  for (int i = 0; i < t->comprimento(0); ++i) {
    const std::string l(1, w[static_cast<size_t>(i)]);
    if (t->LetrasPreenchidas[0][static_cast<size_t>(i)] == l || !feitas.insert(w[static_cast<size_t>(i)]).second) continue;
    ASSERT_TRUE(x.d.tap(tela + "/PainelBotoes/" + (c.unidade == 3 ? l + "2" : "Bt" + l))) << l;
    x.app.advance(1.7);
  }
  ASSERT_EQ(t->Rodada, 1);
  x.app.advance(0.5);
  EXPECT_EQ(testes::vezesTocado(clipDe(c.unidade, tela, 1)), 1) << "the second word is said when it opens";
}

INSTANTIATE_TEST_SUITE_P(Unidades, PalavraDada,
                         ::testing::Values(Caso{3, "Orvi4_3_part1"}, Caso{5, "Orvi4_5_part1"}),
                         [](const auto& i) { return "Unidade" + std::to_string(i.param.unidade); });

// Challenge 1's redone letter game takes its words in a shuffled order: the word said is the one
// whose boxes stand, and its loudspeaker is drawn.
TEST(PalavraDadaRefeita, TheOpenWordIsSaidAndCanBeHeardAgain) {
  plat::clearAudioLog();
  Cena x(1);
  auto* t = x.app.eng().find("Cha_orvi4_1")->get<orvik4::Cha_orvi4_1>();
  ASSERT_NE(t, nullptr);
  const std::string primeira = clipDe(1, "Cha_orvi4_1", t->refRodada);
  EXPECT_EQ(testes::vezesTocado(primeira), 1);
  plat::GameObject* ouvir = x.d.find("Cha_orvi4_1/OuvirPalavra");
  ASSERT_NE(ouvir, nullptr);
  const tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  EXPECT_TRUE(tk::showsPicture(f, ouvir->worldRect()));
  x.app.advance(1.0);
  ASSERT_TRUE(x.d.tap("Cha_orvi4_1/OuvirPalavra"));
  x.app.advance(0.1);
  EXPECT_EQ(testes::vezesTocado(primeira), 2);

  const auto palavra = t->Palavras[static_cast<size_t>(t->refRodada)];
  std::set<std::string> feitas;
  for (size_t k = 1; k < palavra.size(); ++k)
    if (!palavra[k].empty() && feitas.insert(palavra[k]).second) {
      ASSERT_TRUE(x.d.tap("Cha_orvi4_1/" + palavra[k]));
      x.app.advance(0.1);
    }
  ASSERT_TRUE(x.app.runUntil([&] { return t->rodadaAtual == 1; }, 4));
  EXPECT_EQ(testes::vezesTocado(clipDe(1, "Cha_orvi4_1", t->refRodada)), 1) << "the next word is said";
}

}  // namespace
