// The missing-letter word game, played on its letter buttons.
#include "activities/orvik1/letras.h"

#include "activities/orvik1/tests/cadeia.h"
#include "platform/store/assets.h"

namespace {

using cadeia::Cadeia;

// Plays the word game on the chain fixture, from its first word to the hand-over to Game7. Letters
// are tapped by button name, the word is read back from the seven Letra texts, and time is
// advanced past the 2 s wait between words. Misses, the chest picture, the sounds and the saved
// counters are then compared with what those taps should give.
struct CadeiaLetras : Cadeia {
  void SetUp() override {
    Cadeia::SetUp();
    plat::assets().addClip("Sons/acerto3", 0.5);  // the waits are written for a right-answer sound this long
    abre("Game6");
  }
  // Null once Game6 is hidden, so use the result only while the game is on screen.
  orvik1::ValidaGame6* jogo() { return comp<orvik1::ValidaGame6>("Game6"); }
  // The seven places, "_" for a letter to find and " " past the word's end.
  std::string palavra() {
    std::string s;
    for (int i = 0; i < 7; ++i) {
      const std::string t = d.text("Letra" + std::to_string(i));
      // An empty text becomes a space so that later letters keep their positions and FISH reads as
      // "FISH" plus three spaces.
      s += t.empty() ? " " : t;
    }
    return s;
  }
  void letras(const std::string& ls) {
    for (char c : ls) toca(std::string(1, c));
  }
};

TEST_F(CadeiaLetras, TheFiveWordsInTurnAndTheirRightLetters) {
  struct Linha {
    const char* inicio;
    const char* letras;
    const char* cheia;
  };
  const Linha linhas[] = {{"T__T__ ", "URLE", "TURTLE "},  {"F___   ", "ISH", "FISH   "},
                          {"_PP__  ", "ALE", "APPLE  "},   {"C__T__ ", "ASLE", "CASTLE "},
                          {"___N__G", "MORI", "MORNI_G"}};
  for (const Linha& l : linhas) {
    SCOPED_TRACE(l.inicio);
    EXPECT_EQ(palavra(), l.inicio);
    letras(l.letras);
    // The last word has no successor, so it skips the next-word checks. MORI leaves one gap
    // because the N already shown does not fill the second N's place.
    if (std::string(l.inicio) == "___N__G") {
      EXPECT_EQ(palavra(), l.cheia);
      toca("N");
      EXPECT_EQ(palavra(), "MORNING") << "the N fills both places";
      app.advance(2.1);
      break;
    }
    EXPECT_EQ(palavra(), l.cheia);
    app.advance(1.9);
    EXPECT_EQ(palavra(), l.cheia) << "2 s of silence first";
    EXPECT_EQ(clipe(), "");
    app.advance(0.2);
    EXPECT_EQ(clipe(), "Sons/acerto3") << "then the next word and its sound";
    // Outlasts the 0.5 s clip, so the next word's silence check does not hear it.
    app.advance(0.6);
  }
  EXPECT_EQ(clipe(), "") << "no word-complete sound after MORNING";
  // All five words together count as one solved part.
  EXPECT_EQ(pref("acertosCalc"), 1);
  EXPECT_EQ(pref("errosCalc"), 0);
  EXPECT_TRUE(d.visible("Game7"));
  EXPECT_FALSE(obj("Canvas")->findChild("Game6")->activeSelf());
  EXPECT_EQ(jogo(), nullptr) << "its object is hidden";
}

TEST_F(CadeiaLetras, TheShownTIsWrongAndTheButtonsAreMadeOnce) {
  EXPECT_EQ(obj("PosicaoLetras")->childCount(), 26u);
  EXPECT_EQ(obj("PosicaoLetras")->child(0)->name(), "A");
  EXPECT_EQ(obj("PosicaoLetras")->child(25)->name(), "Z");
  toca("T");
  EXPECT_EQ(jogo()->Erros, 1);
  EXPECT_EQ(obj("Bau")->get<plat::Image>()->sprite, "Baloes/Bau1");
  EXPECT_EQ(clipe(), "Sons/sample/erro");
  EXPECT_FALSE(obj("T")->get<plat::Button>()->interactable);
  letras("URLE");
  app.advance(2.2);
  EXPECT_EQ(palavra(), "F___   ");
  EXPECT_EQ(obj("PosicaoLetras")->childCount(), 26u) << "no new buttons for the next word";
  EXPECT_TRUE(obj("T")->get<plat::Button>()->interactable) << "pressable again";
}

TEST_F(CadeiaLetras, SevenWrongLettersOverTwoWordsLoseAndAnEighthChangesNothing) {
  letras("ABCD");  // four wrong in TURTLE
  letras("URLE");
  app.advance(2.2);
  ASSERT_EQ(palavra(), "F___   ");
  // Misses carry over between words: 4 + 3 = 7. A, B and C count again because the new word made
  // their buttons pressable.
  letras("ABC");  // three in FISH
  EXPECT_EQ(jogo()->Erros, 7);
  EXPECT_EQ(obj("Bau")->get<plat::Image>()->sprite, "Baloes/Bau7");
  toca("D");  // during the seventh's miss sound
  EXPECT_EQ(jogo()->Erros, 7);
  EXPECT_EQ(obj("Bau")->get<plat::Image>()->sprite, "Baloes/Bau7");
  app.advance(1.4);
  EXPECT_EQ(pref("errosCalc"), 1);
  EXPECT_EQ(pref("acertosCalc"), 0);
  EXPECT_TRUE(d.visible("Game7"));
}

TEST_F(CadeiaLetras, ALetterInTheWaitIsJudgedAgainstTheWordJustCompleted) {
  letras("URLE");
  // Still inside the 2 s wait, so TURTLE is complete but FISH is not yet shown.
  app.advance(0.5);
  // S does belong to FISH, so a miss here proves which word the tap was judged against.
  toca("S");  // not in TURTLE
  EXPECT_EQ(jogo()->Erros, 1);
  app.advance(2);
  EXPECT_EQ(palavra(), "F___   ") << "the next word came once";
  EXPECT_EQ(jogo()->Level, 1);
}

}  // namespace
