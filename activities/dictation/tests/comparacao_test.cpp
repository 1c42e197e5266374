// How the typing games compare what was typed with what they expect: one row per screen and answer,
// typed into the screen's field and submitted with Enter.
#include <gtest/gtest.h>

#include "activities/dictation/ov3_1.h"
#include "activities/dictation/ov3_2.h"
#include "activities/dictation/ov4_1.h"
#include "activities/dictation/tests/support/jogo.h"
#include "activities/dictation/textos_orvik3.h"

namespace {

enum class Tela { OV3_1, OV4_1, OV3_2 };

struct Linha {
  Tela tela;
  const char* esperado;
  const char* digitado;
  bool certo;
};

// Plays one row in a freshly opened scene: puts the expected text in place, types the answer,
// submits it and returns whether the game took it as right. How the verdict is read depends on the
// screen.
bool julga(const Linha& l) {
  if (l.tela == Tela::OV3_2) {
    fixture::Sozinha<dictation::OV3_2> j("DICTATION_4_12", [&](dictation::OV3_2& t) {
      // Every round gets the expected answer, because which one is drawn first is not known yet.
      for (auto& r : t.respostas) r.respostas[0] = l.esperado;
    });
    const int k = j.tela->sortRodada[0];
    // Field names count from 1 while the draw counts from 0: a draw of 2 types into "Campo3_1".
    const std::string campo = "Campo" + std::to_string(k + 1) + "_1";
    EXPECT_TRUE(j.d.type(campo, l.digitado));
    EXPECT_TRUE(j.d.key("Return"));
    // Here the verdict is read from the colour of the typed text, not from a counter of right
    // answers.
    return plat::Color32::from(j.tela->inputs[static_cast<size_t>(k)].inputF[0]->textComponent->color) ==
           j.tela->color32;
  }
  if (l.tela == Tela::OV3_1) {
    fixture::Jogo<dictation::OV3_1> j("DICTATION_4_11", [&](dictation::OV3_1& t) {
      // Only the first exercise is changed, and "Campo1" is the field typed into, so no draw has
      // to be looked up.
      t.exercicios[0]->getInChildren<dictation::textosOrvik3>(true)->textos = l.esperado;
    });
    j.responde("Campo1", l.digitado);
    return j.tela->acertou == 1;
  }
  fixture::Jogo<dictation::OV4_1> j("DICTATION_5_11", [&](dictation::OV4_1& t) {
    for (const plat::Obj& e : t.exercicios) e->getInChildren<dictation::textosOrvik3>(true)->textos = l.esperado;
  });
  // The round has to be started before an answer is typed.
  EXPECT_TRUE(j.d().tap("BtnStart"));
  j.responde("Campo" + std::to_string(j.tela->sortRodada[0] + 1), l.digitado);
  return j.tela->acertou == 1;
}

// The rows pin down three different rules. `OV3_1` ignores case and takes a hyphen and a space as
// equal on either side, while `OV4_1` ignores case but keeps the two apart. `OV3_2` raises only
// the typed text: a typed "a" becomes "A", which matches an expected "A" but never an expected
// "a". Extra spaces at either end make an answer wrong.
TEST(Comparacao, UpperCaseCharacterForCharacterNothingTrimmed) {
  for (const Linha& l : {
           Linha{Tela::OV3_1, "ICE CREAM", "ice-cream", true},
           Linha{Tela::OV3_1, "ICE CREAM", "Ice Cream", true},
           Linha{Tela::OV3_1, "ICE CREAM", "ICE-CREAM", true},
           Linha{Tela::OV3_1, "ICE CREAM", "ice cream ", false},
           Linha{Tela::OV3_1, "ICE CREAM", "icecream", false},
           Linha{Tela::OV3_1, "ice-cream", "ICE CREAM", true},
           Linha{Tela::OV4_1, "FINISH LINE", "finish line", true},
           Linha{Tela::OV4_1, "FINISH LINE", "Finish Line", true},
           Linha{Tela::OV4_1, "FINISH LINE", "finish-line", false},
           Linha{Tela::OV4_1, "FINISH LINE", " finish line", false},
           Linha{Tela::OV3_2, "A", "a", true},
           Linha{Tela::OV3_2, "A", "A", true},
           Linha{Tela::OV3_2, "a", "a", false},
           Linha{Tela::OV3_2, "a", "A", false},
       })
    EXPECT_EQ(julga(l), l.certo) << static_cast<int>(l.tela) << " expects \"" << l.esperado << "\", typed \""
                                 << l.digitado << "\"";
}

}  // namespace
