// A unit-3 challenge of book 5 from its first screen to the score, played as a child would: the
// letter-fill opener, three drag-to-sentence screens (the first of them lost) and the sentence
// closer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/kit/tests/arrasto.h"
#include "activities/orvik4/tests/support/fechadoras.h"
#include "activities/orvik4/tests/support/letras_frase.h"
#include "platform/core/log.h"
#include "platform/testkit/step_check.h"

namespace {

using fx::e;
using fx::h;

// Builds the whole chain on one canvas, then links it: each screen needs its successor's object,
// so the linking waits until all of them exist. "Depois" comes before the closer because the
// closer takes its successor as a build argument.
void cadeia(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  auto* p1 = fx::letras<orvik4::Orvi4_3_part1>(c, "Game1_part1");
  const std::vector<fx::PecaFx> umaLacuna{{"Certa", "Resposta 1"}, {"Errada1", "Outra"}, {"Errada2", "Outra2"}};
  auto p2 = fx::frase<orvik4::Orvi4_3_part2>(c, "Game1_part2", umaLacuna);
  auto p3 = fx::frase<orvik4::Orvi4_3_part3>(c, "Game1_part3", umaLacuna);
  // Two gaps here, so two of the three pieces are right and one right drop does not yet win.
  auto p4 = fx::frase<orvik4::Orvi4_3_part4>(
      c, "Game1_part4", {{"Certa", "Resposta 1"}, {"Errada1", "Outra"}, {"Certa2", "Resposta 2"}}, true);
  fx::Simples* depois = fx::simples(c, "Depois");
  orvik4::Orvi4_3_part7* p7 = fx::orvi4_3_part7(c, &depois->go());
  p1->ProximoJogo = p2[0]->JogoAtual;
  fx::seguinte(p2, p3[0]->JogoAtual.get());
  fx::seguinte(p3, p4[0]->JogoAtual.get());
  fx::seguinte(p4, &p7->go());
  // Only the opener is switched on by hand; the test expects each later screen to come up through
  // the hand-over of the one before.
  p1->go().setActive(true);
}

struct Cadeia {
  fx::Cena x{&cadeia, 5, "CHALLENGE_5_3"};
  plat::GameObject* o(const std::string& n) { return x.d.find(n); }
  plat::Vec2 em(plat::GameObject* g) { return x.d.screenPoint(g); }
  // The assertion leaves only this helper: on a null piece the failure is recorded and the caller
  // goes on to its next step.
  void solta(plat::GameObject* peca, plat::Vec2 onde, double espera) {
    ASSERT_NE(peca, nullptr);
    kit::teste::arrastaPor(x.app, x.d, peca, {onde});
    x.app.advance(espera);
  }

  void letras() {
    auto* t = o("Game1_part1")->get<orvik4::Orvi4_3_part1>();
    for (int w = 0; w < 6; ++w)
      for (char l : fx::faltam(*t)) {
        ASSERT_TRUE(x.d.tap(fx::nomeBotao<orvik4::Orvi4_3_part1>(std::string(1, l))));
        x.app.advance(1.6);
      }
  }

  // The sentence closer: for each noun row, its prompt, its verb on the slot, its noun on the zone.
  void frases() {
    auto* t = o("Orvi4_3_part7")->get<orvik4::Orvi4_3_part7>();
    // The piece that stands for the word `n`.
    auto porNome = [](const std::vector<plat::Obj>& v, const std::string& n) -> plat::GameObject* {
      // Empty entries and objects without the drag component are skipped. A word with no piece
      // gives null, which `solta` reports as a failure.
      for (const plat::Obj& p : v)
        if (auto* d = p ? p->get<orvik4::Drag_Orvi4_3_part7>() : nullptr; d && d->palavraDaPeca() == n) return p.get();
      return nullptr;
    };
    for (int linha = 0; linha < 5; ++linha) {
      // `OrdemSubstantivos` maps a button to its row, so it is searched backwards for the button
      // of this row. With {2, 0, 1, 4, 3}, row 0 gives button 1 and the tap goes to "Audio1".
      int botao = -1;
      for (int i = 0; i < 5; ++i)
        if (t->OrdemSubstantivos[static_cast<size_t>(i)] == linha) botao = i;
      ASSERT_TRUE(x.d.tap("Audio" + std::to_string(botao)));
      x.app.advance(1.05);
      solta(porNome(t->BotoesVerbo, t->PalavraCerta[static_cast<size_t>(linha)]), em(t->LocalTextoVerbo.get()), 0.1);
      solta(porNome(t->BotoesSubstantivo, t->NomeSubstantivo[static_cast<size_t>(linha)]), em(o("Substantivo")),
            1.05);
    }
  }
};

TEST(CadeiaUnidade3, PartTwoLostTheRestWonGivesEightyPercentAndOneCompletionCall) {
  plat::testkit::StepCheck::Off off;  // a fixture chain of bare test screens (buttons labelled with their names), not a shipped screen
  // Set before `Cadeia` is built, since its member `x` loads the scene on construction. Both are
  // non-zero, so a sum of 0 afterwards shows they were reset.
  plat::prefs().setInt("acertosCalc", 3);
  plat::prefs().setInt("errosCalc", 6);
  Cadeia c;
  EXPECT_EQ(h() + e(), 0) << "the opener zeroes what an earlier chain left";

  c.letras();
  c.x.app.advance(2.5);
  ASSERT_TRUE(c.x.ativo("Game1_part2"));
  EXPECT_EQ(h(), 1);

  // The same piece serves three times because a wrong drop sends it home; the third one loses the
  // screen.
  for (int i = 0; i < 3; ++i) c.solta(c.o("Errada1"), c.em(c.o("Zona1")), 1.0);
  EXPECT_EQ(e(), 1);
  // The last drop already waited 1.0 s, so this makes 4.1 s since the verdict.
  c.x.app.advance(3.1);
  ASSERT_TRUE(c.x.ativo("Game1_part3")) << "part 2 hands over 4 s after its verdict";

  c.solta(c.o("Certa"), c.em(c.o("Zona1")), 2.1);
  ASSERT_TRUE(c.x.ativo("Game1_part4"));
  c.solta(c.o("Certa"), c.em(c.o("Zona1")), 1.0);
  c.solta(c.o("Certa2"), c.em(c.o("Zona2")), 2.1);
  ASSERT_TRUE(c.x.ativo("Orvi4_3_part7"));
  // Parts 1, 3 and 4 won, part 2 lost.
  EXPECT_EQ(h(), 3);
  EXPECT_EQ(e(), 1);

  plat::clearLog();
  c.frases();
  EXPECT_EQ(h(), 4);
  EXPECT_EQ(e(), 1);
  c.x.app.advance(2.0);
  // Four wins out of five decided screens: 4 / (4 + 1) = 80%.
  EXPECT_EQ(c.x.d.text("pcent"), "80%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
  EXPECT_TRUE(c.x.d.visible("congrat"));
  EXPECT_FALSE(c.x.d.visible("tryagain"));
  EXPECT_TRUE(c.x.ativo("Depois"));
  EXPECT_EQ(fx::chamadasDeConclusao(), 1) << "one completion call";
}

}  // namespace
