// The listen-and-type game played as a child would: typing into the exercise's field and Enter.
#include <gtest/gtest.h>

#include "activities/dictation/ov3_1.h"
#include "activities/dictation/tests/support/jogo.h"
#include "activities/dictation/textos_orvik3.h"
#include "navigation/atalhos.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_build.h"

namespace {

using Jogo = fixture::Jogo<dictation::OV3_1>;

// Plays scene DICTATION_4_11 through a fresh Jogo fixture for each game, then reads the
// component's counters, the visible objects and the stored preferences. Exercises are counted from
// 0 while the scene's field names start at 1, so helpers convert between the two. The right
// answers have to be given in exercise order, because one field shows at a time and a later test
// step types into the field after the last right one. A game ends through five wrong tries, eight
// right answers or F1 from a developer's account.
std::string campo(int i) { return "Campo" + std::to_string(i + 1); }

// Right answers for exercises 0..n-1, as the sample's words are.
void acerta(Jogo& j, int n) {
  // Entry i is the answer for exercise i, so n may be at most 8, and n = 3 leaves Campo4 as the
  // current field.
  const char* palavras[8] = {"ice cream", "apple", "hot dog", "banana", "orange juice", "cake", "milk", "bread"};
  for (int i = 0; i < n; ++i) j.responde(campo(i), palavras[i]);
}

TEST(OV3_1, FourWrongTriesThenTheRightAnswerClearTheCount) {
  Jogo j("DICTATION_4_11");
  ASSERT_TRUE(j.d().tap("BtnStart"));
  // Four is one short of the five wrong tries that end the game, so the count can still be seen
  // and then cleared by a right answer.
  for (int i = 0; i < 4; ++i) j.responde("Campo1", "ice");
  EXPECT_EQ(j.tela->errou, 4);
  EXPECT_EQ(j.tela->controleAnimacao->menino->speed, 0.0f);
  j.responde("Campo1", "ice cream");
  EXPECT_EQ(j.tela->acertou, 1);
  EXPECT_EQ(j.tela->errou, 0);
  // One step up the tree, then the boy waits for the next answer.
  EXPECT_NEAR(j.tela->controleAnimacao->menino->time(), 0.5f, 0.05f);
  EXPECT_EQ(j.tela->controleAnimacao->menino->speed, j.tela->controleAnimacao->meninoPara);
  EXPECT_TRUE(j.visivel("Campo2"));
  EXPECT_FALSE(j.visivel("Campo1"));
  EXPECT_TRUE(j.visivel("meninoAnimado"));
  EXPECT_FALSE(j.visivel("meninoParado"));
}

TEST(OV3_1, FiveWrongTriesEndTheGameScoringHitsOverHitsPlusOne) {
  struct Linha {
    int certas;
    const char* pcent;
    int total;
    bool passa;
  };
  // The score is hits / (hits + 1), rounded: 3/4 gives 75, 7/8 = 87.5 gives 88 and 2/3 = 66.7
  // gives 67. As 75 passes and 67 fails, the two rows hold the pass mark between them.
  for (Linha l : {Linha{0, "0%", 0, false}, Linha{3, "75%", 75, true}, Linha{7, "88%", 88, true},
                  Linha{2, "67%", 67, false}}) {
    Jogo j("DICTATION_4_11");
    acerta(j, l.certas);
    for (int i = 0; i < 5; ++i) j.responde(campo(l.certas), "nope");
    EXPECT_EQ(j.texto("pcent"), l.pcent) << l.certas;
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), l.total) << l.certas;
    EXPECT_EQ(j.visivel("congrat"), l.passa) << l.certas;
    EXPECT_EQ(j.visivel("tryagain"), !l.passa) << l.certas;
    EXPECT_TRUE(j.visivel("blockTudo"));
    EXPECT_EQ(j.relatorios(), 1) << l.certas;
  }
}

TEST(OV3_1, EightRightPutTheBoyAtTheHutAndCloseThreeSecondsLater) {
  Jogo j("DICTATION_4_11");
  acerta(j, 8);  // the last answer's sound takes 0.7 s of the three
  EXPECT_TRUE(j.visivel("meninoCabana"));
  EXPECT_FALSE(j.visivel("meninoAnimado"));
  EXPECT_FALSE(j.visivel("Campo8"));
  EXPECT_FALSE(j.visivel("painelScore"));
  // With the 0.7 s already spent this makes 2.9 s, just before the close; the next step reaches
  // 3.05 s, just after it.
  j.t.app.advance(2.2);
  EXPECT_FALSE(j.visivel("painelScore"));
  j.t.app.advance(0.15);
  EXPECT_EQ(j.texto("pcent"), "100%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 100);
  EXPECT_EQ(plat::prefs().getInt("521001DICTATION_Comp1"), 100);
  EXPECT_TRUE(j.visivel("congrat"));
}

TEST(OV3_1, F1ClosesAtFullScoreOnlyForTheDevelopersAccount) {
  Jogo j("DICTATION_4_11");
  plat::prefs().setString("email", "ana@escola.example");
  navigation::pirata::dominioDesenvolvedor = "dev.example";
  // The key press is delivered, but an address from another domain leaves the game running.
  ASSERT_TRUE(j.d().key("F1"));
  EXPECT_FALSE(j.tela->fimm);
  EXPECT_FALSE(j.visivel("painelScore"));

  // The domain is in capitals here and in small letters in the setting, so the comparison has to
  // ignore case.
  plat::prefs().setString("email", "eu@DEV.example");
  ASSERT_TRUE(j.d().key("F1"));
  EXPECT_EQ(j.texto("pcent"), "100%");
  // No answer was typed in this game; F1 alone fills in the hit count and the full score.
  EXPECT_EQ(j.texto("acertouX"), "10");
  EXPECT_EQ(j.relatorios(), 1);
}

TEST(OV3_1, F1AfterTheEndChangesNothing) {
  Jogo j("DICTATION_4_11");
  // The game is already closed at 0% with one report, so F1 from a matching account must neither
  // raise the score nor report again.
  for (int i = 0; i < 5; ++i) j.responde("Campo1", "x");
  plat::prefs().setString("email", "eu@dev.example");
  navigation::pirata::dominioDesenvolvedor = "dev.example";
  ASSERT_TRUE(j.d().key("F1"));
  EXPECT_EQ(j.texto("pcent"), "0%");
  EXPECT_EQ(j.relatorios(), 1);
}

TEST(OV3_1, AFieldWithoutAnExpectedAnswerIsAWrongAnswer) {
  Jogo j("DICTATION_4_11", [](dictation::OV3_1& t) {
    // A field that carries no expected answer, wired as the others are.
    plat::InputField* f = plat::ui::inputField(&t.go(), "Vazio", {0, 300, 400, 80});
    // Both handles are tested before the call, so a submit does nothing once either the game or
    // the field is gone.
    f->onSubmit.add([h = t.handle<dictation::OV3_1>(), c = f->handle<plat::InputField>()](const std::string&) {
      if (h && c) h->colocaEx(c.get());
    });
  });
  j.responde("Vazio", "ice cream");
  EXPECT_EQ(j.tela->errou, 1);
  EXPECT_EQ(j.tela->acertou, 0);
  EXPECT_TRUE(fixture::logou("holds no expected answer"));
}

}  // namespace
