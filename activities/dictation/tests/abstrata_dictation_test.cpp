// The dictation base: letter fields built from the answers, the check that opens the drag phase.
#include <gtest/gtest.h>

#include "activities/dictation/abstrata_dictation.h"
#include "activities/dictation/drag_dictation.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/ui_build.h"

namespace {

using dictation::AbstrataDictation;
using dictation::DragAndDropDictation;

// The smallest screen the base can run on: one letter template, three boxes, three pictures and
// three targets. All five rounds hold the same answers, one plain, one with a blank and one empty,
// so a single round covers the three cases.
void tela(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  // The x of 5 works as a marker: a test below expects it on every built field, which shows that
  // the template's place is carried over.
  plat::InputField* letra = plat::ui::inputField(c, "Letra", {5, 7, 40, 60});
  letra->go().add<plat::BoxCollider2D>();
  letra->go().setActive(false);
  auto* d = c->add<AbstrataDictation>();
  d->PrefabInput = letra->go().handle();
  d->InputArrastar = "arrastar";
  d->Erro = "erro";
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* caixa = &plat::ui::image(c, "Fundo" + std::to_string(i + 1), {-300.0f + 300 * i, 0, 280, 80})->go();
    // Dragging starts switched off, so finding it on later proves that `Check` did it.
    caixa->add<DragAndDropDictation>()->setEnabled(false);
    d->Box[static_cast<size_t>(i)] = caixa->handle();
    plat::Image* img = plat::ui::image(c, "Imagem" + std::to_string(i), {-300.0f + 300 * i, 300, 200, 200});
    d->FundoImagens[static_cast<size_t>(i)] = img;
    d->FundoRespostas[static_cast<size_t>(i)] = plat::ui::image(c, "Alvo" + std::to_string(i), {-300.0f + 300 * i, 300, 200, 200})->go().handle();
  }
  for (int r = 0; r < 5; ++r) {
    dictation::PalavrasDictation p;
    for (const char* w : {"CAT", "ICE CREAM", ""}) {
      dictation::FraseDictation f;
      f.RespCerta = w;
      f.ImagensJogo = std::string("img_") + w;
      p.Palavra.push_back(f);
    }
    d->ListaFrases.push_back(p);
  }
}

// Each test starts with the letter fields of round 1 built and no check made yet.
struct Base : ::testing::Test {
  plat::TestApp app;
  AbstrataDictation* d = nullptr;
  void SetUp() override {
    plat::Registry::addScene("tela", &tela);
    app.load("tela");
    app.runFrames(1);
    d = app.eng().find("Canvas")->get<AbstrataDictation>();
    d->colocaTexto(d->Box);
  }
  void TearDown() override { plat::Registry::clear(); }
  // The answer box `i` holds in round 1. The boxes are filled in drawn order, so the word has to
  // be looked up through `sortFrase` and cannot be assumed from the box number.
  std::string resposta(int i) { return d->ListaFrases[0].Palavra[static_cast<size_t>(d->sortFrase[static_cast<size_t>(i)])].RespCerta; }
};

TEST(LetterFieldNames, ByBoxAndPosition) {
  struct Linha {
    int caixa, pos;
    const char* nome;
  };
  // The box digit is put in front as text, not added: box 1, position 10 is "110", not "20". Box 0
  // has no prefix.
  for (Linha l : {Linha{0, 1, "1"}, Linha{0, 10, "10"}, Linha{1, 1, "11"}, Linha{1, 9, "19"}, Linha{1, 10, "110"},
                  Linha{2, 4, "24"}})
    EXPECT_EQ(dictation::nomeLetra(l.caixa, l.pos), l.nome);
}

TEST_F(Base, EveryCharacterWrittenOnlyBlanksOpen) {
  // "CAT" has 3 characters, "ICE CREAM" 9 with its blank, and the empty answer 0.
  EXPECT_EQ(d->TotalLetras, 12);
  for (int i = 0; i < 3; ++i) {
    const std::string a = resposta(i);
    SCOPED_TRACE(a);
    const std::vector<plat::GameObject*> campos = d->Box[static_cast<size_t>(i)]->children();
    const std::vector<std::string> letras = plat::text::chars(a);
    ASSERT_EQ(campos.size(), letras.size());
    for (size_t n = 0; n < campos.size(); ++n) {
      EXPECT_EQ(campos[n]->name(), dictation::nomeLetra(i, static_cast<int>(n) + 1));
      auto* f = campos[n]->get<plat::InputField>();
      EXPECT_EQ(f->text(), letras[n]);
      EXPECT_EQ(f->interactable, letras[n] == " ");
      EXPECT_EQ(campos[n]->localPosition().x, 5);
    }
  }
}

TEST_F(Base, OpeningCheckPassesAndNamesTheTargets) {
  // The fields already hold their answers, blank included, so all three boxes pass untouched. The
  // box with the empty answer counts as passed too.
  EXPECT_EQ(d->Check(d->Box, 0), 3);
  for (size_t k = 0; k < 3; ++k) {
    // `OrdemRespostas[k]` is the box that belongs on target k. If it is 2, target k is named
    // "Resposta3" and shows the picture of box 2's word.
    EXPECT_EQ(d->FundoRespostas[k]->name(), "Resposta" + std::to_string(d->OrdemRespostas[k] + 1));
    EXPECT_EQ(d->FundoImagens[k]->sprite, "img_" + resposta(d->OrdemRespostas[k]));
    EXPECT_TRUE(d->Box[k]->get<DragAndDropDictation>()->enabled());
    EXPECT_EQ(d->Box[k]->get<plat::Image>()->sprite, "arrastar");
    for (plat::GameObject* c : d->Box[k]->children()) EXPECT_FALSE(c->get<plat::InputField>()->enabled());
  }
}

TEST_F(Base, ABlankTypedOverFailsItsBox) {
  int caixa = 0;
  while (resposta(caixa) != "ICE CREAM") ++caixa;
  // Index 3 is the blank between "ICE" and "CREAM", the only open field of that box.
  plat::GameObject* aberto = d->Box[static_cast<size_t>(caixa)]->children()[3];
  aberto->get<plat::InputField>()->setText("x");
  EXPECT_EQ(d->Check(d->Box, 0), 2);
  EXPECT_EQ(d->Box[static_cast<size_t>(caixa)]->get<plat::Image>()->sprite, "erro");
  // One failing box keeps all three from being dragged, the two right ones included.
  for (const plat::Obj& b : d->Box) EXPECT_FALSE(b->get<DragAndDropDictation>()->enabled());
  // Only "_" is empty.
  d->Verifica(d->Box);
  // The wrong "x" still counts as filled: this count looks at whether a field is empty, not at
  // whether it is right.
  EXPECT_EQ(d->TotalLetrasPreenchidas, 12);
  aberto->get<plat::InputField>()->setText("_");
  d->Verifica(d->Box);
  EXPECT_EQ(d->TotalLetrasPreenchidas, 11);
}

TEST_F(Base, RebuildReplacesTheFieldsAndShortDataIsSkipped) {
  // Only the box that drew index 0 still has an answer; the draws of the other two now point past
  // the end of the list.
  d->ListaFrases[0].Palavra.resize(1);  // "CAT" only
  // Set to zero by hand so that the total after the rebuild can be compared with the new fields
  // alone.
  d->TotalLetras = 0;
  d->LimpaBox(d->Box);
  app.runFrames(1);
  int campos = 0;
  for (const plat::Obj& b : d->Box) campos += static_cast<int>(b->children().size());
  EXPECT_EQ(campos, d->TotalLetras);
  EXPECT_EQ(d->TotalLetras, 3);
  // A missing answer fails its box, unlike the empty answer of the opening check, which passes.
  EXPECT_EQ(d->Check(d->Box, 0), 1) << "boxes without an answer fail, nothing is read past the data";
}

}  // namespace
