// The letter-clicking games played as a child would: taps on the scene's word and letter buttons.
#include <gtest/gtest.h>

#include "activities/dictation/ov4_2.h"
#include "activities/dictation/tests/support/jogo.h"

namespace {

// Plays two games built from taps: in DICTATION_5_12 one tap picks a whole answer, and in
// DICTATION_5_15 letters are tapped in order to build a word. Each fixture pairs its taps with
// enough clock time for the feedback to end, since the next exercise appears only after it. In
// both, three wrong taps lose an exercise and three lost exercises close the game. The first game
// stores its score and reports it, while the second does neither.
struct Refeito : fixture::Jogo<dictation::OV4_2Refeito> {
  Refeito() : fixture::Jogo<dictation::OV4_2Refeito>("DICTATION_5_12") {}
  // Here rodadas starts at 0 and names at 1, so the first exercise's right option is Opcao1_1;
  // options 2 and 3 serve as wrong ones.
  std::string opcao(int k) { return "Opcao" + std::to_string(tela->rodadas + 1) + "_" + std::to_string(k); }
  // The default wait of 2.1 s outlasts the 2 s feedback, so the following tap meets an uncovered
  // scene.
  void toca(int k, double espera = 2.1) {
    ASSERT_TRUE(d().tap(opcao(k))) << opcao(k);
    t.app.advance(espera);
  }
  // A right word, then the advance the scene asks for (2 s after the feedback's 2 s wait began).
  void certa() { toca(1); }
  void perde() {
    // The third tap's 2.1 s plus the 2.0 s below make 4.1 s, past the 4 s after which a lost
    // exercise gives way to the next.
    for (int i = 0; i < 3; ++i) toca(2);
    t.app.advance(2.0);  // the advance after the answer display
  }
};

TEST(OV4_2Refeito, TwoWrongThenRightClearTheCountAndTheThirdWrongInARowLoses) {
  Refeito j;
  EXPECT_TRUE(j.visivel("Exercicio1"));
  j.toca(2);
  j.toca(3);
  EXPECT_EQ(j.tela->erros, 2);
  ASSERT_TRUE(j.d().tap("Opcao1_1"));  // right; the scene also asks to move on
  EXPECT_EQ(j.tela->erros, 0);
  EXPECT_EQ(j.tela->acertos, 1);
  EXPECT_TRUE(j.visivel("pescadorPesca"));
  // The feedback lasts 2 s whatever the clip's length (0.6 s).
  j.t.app.advance(1.9);
  EXPECT_TRUE(j.visivel("fundoEspera"));
  j.t.app.advance(0.15);
  EXPECT_FALSE(j.visivel("fundoEspera"));
  EXPECT_FALSE(j.visivel("pescadorPesca"));
  EXPECT_TRUE(j.visivel("Exercicio2"));
  EXPECT_EQ(j.texto("numExercicio"), "2.");

  // The right answer cleared the count, so it takes three new wrong taps to lose this exercise.
  j.toca(2);
  j.toca(2);
  ASSERT_TRUE(j.d().tap("Opcao2_2"));
  EXPECT_EQ(j.tela->errosGeral, 1);
  EXPECT_FALSE(j.visivel("Exercicio2/bloqImagem"));
  j.t.app.advance(3.95);
  EXPECT_TRUE(j.visivel("Exercicio2"));
  j.t.app.advance(0.1);
  EXPECT_TRUE(j.visivel("Exercicio3"));
  EXPECT_FALSE(j.visivel("Exercicio2"));
  EXPECT_EQ(j.texto("numExercicio"), "3.");
}

TEST(OV4_2Refeito, TheThirdLossClosesAtOnceAndNothingAdvancesAfterIt) {
  Refeito j;
  // Four right and two lost use up six exercises, which leaves the seventh for the deciding loss.
  for (int i = 0; i < 4; ++i) j.certa();
  j.perde();
  j.perde();
  EXPECT_TRUE(j.visivel("Exercicio7"));
  j.toca(2);
  j.toca(2);
  ASSERT_TRUE(j.d().tap(j.opcao(2)));
  // Four hits in seven exercises are 57.14%, shown and stored as 57.
  EXPECT_EQ(j.texto("pcent"), "57%");
  EXPECT_TRUE(j.visivel("tryagain"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 57);
  // The answer display still runs; no advance follows it.
  EXPECT_FALSE(j.visivel("Exercicio7/bloqImagem"));
  j.t.app.advance(10);
  EXPECT_TRUE(j.visivel("Exercicio7"));
  EXPECT_EQ(j.tela->rodadas, 6);
  EXPECT_EQ(j.relatorios(), 1);
}

TEST(OV4_2Refeito, NoLossGivesFullMarks) {
  Refeito j;
  for (int i = 0; i < 7; ++i) j.certa();
  j.t.app.advance(0.1);
  EXPECT_EQ(j.texto("pcent"), "100%");
  EXPECT_TRUE(j.visivel("congrat"));
  EXPECT_EQ(j.relatorios(), 1);
}

struct Antigo : fixture::Jogo<dictation::OV4_2> {
  // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
  Antigo() : fixture::Jogo<dictation::OV4_2>("DICTATION_5_15") { EXPECT_TRUE(d().tap("BtnStart")); }
  // The exercise on screen comes from the drawn order in sortRodada, not from the round number
  // itself.
  int exercicio() { return tela->sortRodada[static_cast<size_t>(tela->rodadas)]; }
  void letra(int numero, double espera = 0.1) {
    ASSERT_TRUE(d().tap("a" + std::to_string(numero))) << numero;
    t.app.advance(espera);
  }
  void errada() {
    ASSERT_TRUE(d().tap("Extra" + std::to_string(exercicio() + 1)));
    t.app.advance(0.7);
  }
  void palavra() {
    // Both values are read before the loop, because finishing the word moves the game on to
    // another exercise.
    const int k = exercicio(), primeira = tela->primeiraLetra(k);
    for (int l = 0; l < tela->letras(k); ++l) letra(primeira + l);
    t.app.advance(0.7);
  }
};

TEST(OV4_2, LettersInTheirOrderThroughTheGameBuildTheWords) {
  Antigo j;
  const int k = j.exercicio();
  EXPECT_TRUE(j.visivel("Exercicio" + std::to_string(k + 1)));
  EXPECT_EQ(j.texto("numExercicio"), "1.");
  const int primeira = j.tela->primeiraLetra(k);
  // Letter buttons are numbered on through all the exercises: exercise 2 starts at a6 and ends at
  // a8.
  EXPECT_EQ(primeira, 3 * k);  // three letters in each sample word
  // The second letter before the first is wrong.
  j.letra(primeira + 1, 0.7);
  EXPECT_EQ(j.tela->errou, 1);
  EXPECT_TRUE(j.visivel("a" + std::to_string(primeira + 1)));
  // A right tap hides the letter's button and makes the answer text of the same number opaque; a
  // wrong tap leaves the button in place.
  j.letra(primeira);
  EXPECT_FALSE(j.visivel("a" + std::to_string(primeira)));
  EXPECT_EQ(j.d().find("r" + std::to_string(primeira))->get<plat::Text>()->color.a, 1.0f);
  j.letra(primeira + 1);
  j.letra(primeira + 2);
  EXPECT_EQ(j.tela->acertou, 1);
  EXPECT_TRUE(j.visivel("pescadorPescando"));
  j.t.app.advance(0.7);
  EXPECT_TRUE(j.visivel("Exercicio" + std::to_string(j.exercicio() + 1)));
  EXPECT_EQ(j.texto("numExercicio"), "2.");
}

TEST(OV4_2, TheThirdWrongShowsTheCompleteAnswersAndThreeLossesCloseWithoutAReport) {
  Antigo j;
  j.palavra();
  for (int i = 0; i < 3; ++i) j.errada();
  EXPECT_EQ(j.tela->errosTotais, 1);
  for (const auto& t : j.tela->respostasCompletas) EXPECT_EQ(t->color.a, 1.0f);
  // Six more wrong taps lose two more exercises. With one word built and three lost, the score is
  // 1/4 = 25%.
  for (int i = 0; i < 6; ++i) j.errada();
  EXPECT_EQ(j.texto("pcent"), "25%");
  EXPECT_TRUE(j.visivel("tryagain"));
  // The key must be absent; getInt alone could not tell a missing key from a stored 0.
  EXPECT_FALSE(plat::prefs().has("totalJogo"));
  EXPECT_EQ(j.relatorios(), 0);
}

}  // namespace
