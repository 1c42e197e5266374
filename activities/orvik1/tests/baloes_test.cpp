// The balloon games of the chain's scene, dragged as a person would.
#include "activities/orvik1/baloes.h"

#include "activities/orvik1/tests/cadeia.h"
#include "platform/core/log.h"

namespace {

using cadeia::Cadeia;

// The chain loaded with its first dialogue open. The scene is loaded once per test, so tests that
// need a later screen switch to it with so() instead of playing up to it.
struct CadeiaDialogos : Cadeia {
  void SetUp() override {
    Cadeia::SetUp();
    // Both counters start at 5 before the load, so the zeros the first test reads can only come
    // from the scene opening, not from preferences nobody had set.
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 5);
    carrega();
  }
  plat::Vec3 pos(const std::string& n) { return obj(n)->position(); }
};

// One right balloon is enough in dialogue 1. Winning turns on the way forward but does not change
// the screen: Dialogo1 stays until BtnProximo1 is tapped.
TEST_F(CadeiaDialogos, DragBaloesOpensAndWinsAtTheFirstRightDropAndStays) {
  EXPECT_EQ(pref("acertosCalc"), 0);
  EXPECT_EQ(pref("errosCalc"), 0);
  EXPECT_FALSE(d.visible("BtnProximo1"));
  arrasta("Balao1_2", "Fala1_2");
  EXPECT_EQ(pref("acertosCalc"), 1);
  EXPECT_EQ(clipe(), "Sons/sample/acerto");
  EXPECT_FALSE(d.visible("Balao1_2"));
  EXPECT_EQ(d.text("Resposta1"), "I'm 8!");
  EXPECT_TRUE(d.visible("Dialogo1")) << "it hands over to nothing";
  EXPECT_TRUE(d.visible("BtnProximo1")) << "its own way on";
  // The dialogue's other balloon, right too: the game counts once.
  arrasta("Balao1_1", "Fala1_1");
  // Still 1, not 2: a right drop after the win leaves the counter alone.
  EXPECT_EQ(pref("acertosCalc"), 1);
  toca("BtnProximo1");
  EXPECT_TRUE(d.visible("Dialogo2"));
  EXPECT_FALSE(d.visible("Dialogo1"));
}

TEST_F(CadeiaDialogos, WrongDropsGoHomeAndTheThirdOfABalloonLoses) {
  // Home is read before the first drag, since each later check compares the balloon with where it
  // lay untouched.
  const plat::Vec3 casa = pos("Balao1_3");
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    arrasta("Balao1_3", i % 2 ? "Fala1_1" : "Fala1_2");
    EXPECT_EQ(pos("Balao1_3"), casa);
    EXPECT_EQ(clipe(), "Sons/sample/erro") << "every wrong drop sounds";
    // Expected 0, 0, 1, 1 over the four drops: the third miss counts the loss and the fourth must
    // not count it again.
    EXPECT_EQ(pref("errosCalc"), i >= 3 ? 1 : 0);
    app.advance(1.5);
  }
  EXPECT_EQ(pref("acertosCalc"), 0);
}

TEST_F(CadeiaDialogos, TheLastTagTouchedDecidesAndNothingTouchedGoesHomeSilently) {
  const plat::Vec3 casa = pos("Balao1_2");
  // Let go in empty space without touching anything: home, uncounted, silent.
  arrastaPor("Balao1_2", {{1500, 100}});
  EXPECT_EQ(pos("Balao1_2"), casa);
  EXPECT_EQ(clipe(), "");
  EXPECT_EQ(pref("acertosCalc") + pref("errosCalc"), 0);
  // Over the other line, then over its own, let go in empty space: right.
  arrastaPor("Balao1_2", {em("Fala1_1"), em("Fala1_2"), {1500, 100}});
  // The balloon was let go far from both lines, so the win comes from the last line it crossed,
  // Fala1_2, and not from what lay under the pointer at release.
  EXPECT_EQ(pref("acertosCalc"), 1);
  EXPECT_FALSE(d.visible("Balao1_2"));
}

TEST_F(CadeiaDialogos, OverItsOwnLineThenAnotherIsWrong) {
  // The same two lines as in the test above, crossed in the opposite order: Fala1_1 is now the
  // last one touched, and having passed over the right line earlier does not help.
  arrastaPor("Balao1_2", {em("Fala1_2"), em("Fala1_1"), {1500, 1000}});
  EXPECT_EQ(pref("acertosCalc"), 0);
  EXPECT_TRUE(d.visible("Balao1_2"));
  // The miss is kept on the balloon itself; errosCalc would move only at the third.
  EXPECT_EQ(comp<orvik1::DragBaloes>("Balao1_2")->erros, 1);
}

TEST_F(CadeiaDialogos, TwinDialoguesWinAtTheirSecondRightBalloonAndWriteTheirLines) {
  struct Caso {
    int n;
    const char* linha1;
    const char* linha2;
  };
  for (const Caso& c : {Caso{2, "What's this?", "It's a rabbit."}, Caso{3, "Ok!", "Let's play!"}}) {
    const std::string k = std::to_string(c.n);
    SCOPED_TRACE(k);
    so("Dialogo" + k);
    // The counter runs on through both cases, 0 before dialogue 2 and 1 before dialogue 3, so each
    // win is measured against its own start.
    const int antes = pref("acertosCalc");
    arrasta("Balao" + k + "_3", "Fala" + k + "_1");  // a wrong drop on the way does not spoil it
    arrasta("Balao" + k + "_1", "Fala" + k + "_1");
    EXPECT_EQ(d.text("Fala" + k + "_1"), c.linha1);
    EXPECT_EQ(pref("acertosCalc"), antes) << "one right balloon is not the game";
    EXPECT_FALSE(d.visible("BtnProximo" + k));
    arrasta("Balao" + k + "_2", "Fala" + k + "_2");
    EXPECT_EQ(d.text("Fala" + k + "_2"), c.linha2);
    EXPECT_EQ(pref("acertosCalc"), antes + 1);
    EXPECT_EQ(pref("errosCalc"), 0);
    EXPECT_TRUE(d.visible("BtnProximo" + k));
  }
}

// ---------------------------------------------------------------- question boxes

struct CadeiaPerguntas : CadeiaDialogos {
  // Position relative to the parent, so a balloon's home can be compared with plain layout numbers
  // wherever the game's screen sits.
  plat::Vec3 local(const std::string& n) { return obj(n)->localPosition(); }
};

TEST_F(CadeiaPerguntas, TwoRightTouchesWinWithABoxLeftAndHandOverAfterOneAndAHalfSeconds) {
  struct Caso {
    const char* jogo;
    const char* linha1;
    const char* linha2;
    const char* proximo;
  };
  for (const Caso& c : {Caso{"Game2", "What's your name?", "My name is Olive.", "Game3"},
                        Caso{"Game3", "Hello, how are you?", "Fine.", "Game4"},
                        Caso{"Game4", "Good morning!", "Good morning.", "Numeros"}}) {
    const std::string g = c.jogo;
    SCOPED_TRACE(g);
    so(g);
    const int antes = pref("acertosCalc");
    // Fetched while the game is showing. At the end activeSelf reads the box's own flag, which
    // stays true even though the screen around it has been hidden.
    const plat::Obj terceiro = obj("Balao3_" + g);
    arrasta("Balao1_" + g, "Pergunta1_" + g);
    EXPECT_FALSE(d.visible("Balao1_" + g));
    EXPECT_EQ(d.text("TextResposta1_" + g), c.linha1);
    app.advance(1.3);
    arrasta("Balao2_" + g, "Pergunta2_" + g);
    EXPECT_EQ(d.text("TextResposta2_" + g), c.linha2);
    EXPECT_EQ(pref("acertosCalc"), antes + 1);
    // Brackets the 1.5 s hand-over: after 1.3 s the game must still be showing, and after 1.6 s
    // the next one must have replaced it.
    app.advance(1.3);
    EXPECT_TRUE(d.visible(g));
    app.advance(0.3);
    EXPECT_TRUE(d.visible(c.proximo));
    EXPECT_FALSE(d.visible(g));
    EXPECT_TRUE(terceiro->activeSelf()) << "a box was left";
  }
  EXPECT_EQ(pref("errosCalc"), 0);
}

TEST_F(CadeiaPerguntas, AWrongTouchSendsTheBalloonHomeAFifthOfASecondLaterEvenMidDrag) {
  struct Caso {
    const char* jogo;
    // Resting heights of balloons 1 to 3, in that order. Game4 stacks them the other way up from
    // Game2.
    float alturas[3];
  };
  for (const Caso& c : {Caso{"Game2", {44, -64, -174}}, Caso{"Game4", {-174, -64, 44}}}) {
    const std::string g = c.jogo;
    SCOPED_TRACE(g);
    so(g);
    for (int b = 1; b <= 3; ++b) {
      const std::string balao = "Balao" + std::to_string(b) + "_" + g;
      // Picks a box that is never the balloon's own: balloon 1 goes to box 2, balloon 2 to box 3,
      // balloon 3 to box 1.
      const std::string caixa = "Pergunta" + std::to_string(b % 3 + 1) + "_" + g;
      EXPECT_EQ(local(balao).y, c.alturas[b - 1]);
      // Held on the wrong box.
      kit::teste::arrastaPor(app, d, obj(balao), {em(caixa)}, 8, false);
      // Not home yet: the return waits its fifth of a second instead of happening on contact. The
      // 0.25 s that follows is just enough to pass it.
      EXPECT_NE(local(balao).x, 234);
      app.advance(0.25);
      EXPECT_EQ(local(balao), (plat::Vec3{234, c.alturas[b - 1], 0})) << "home while still held";
      // The pointer is released only after the check, so that the next balloon starts with a fresh
      // press.
      plat::eventSystem().pointerUp(em(balao));
      app.runFrames(1);
      app.advance(1.3);
    }
  }
}

TEST_F(CadeiaPerguntas, WrongLimitsAndTheThirdBox) {
  // Game2: balloon 3 on box 3 sounds right and counts nothing; the third wrong touch loses.
  so("Game2");
  arrasta("Balao3_Game2", "Pergunta3_Game2");
  EXPECT_EQ(clipe(), "Sons/sample/acerto");
  EXPECT_TRUE(d.visible("Balao3_Game2")) << "it stays where it is";
  auto* sons = comp<orvik1::TocaSons>("Game2");
  // The right sound played, yet the game's own tally has not moved: in Game2 the third box is no
  // step towards the two right touches that win.
  EXPECT_EQ(sons->Acertos, 0);
  app.advance(1.3);
  for (int i = 1; i <= 3; ++i) {
    arrasta("Balao1_Game2", "Pergunta2_Game2");
    EXPECT_EQ(pref("errosCalc"), i == 3 ? 1 : 0) << i;
    app.advance(1.3);
  }
  // Game4: the third wrong touch only sounds, the fourth loses; box 3 counts.
  so("Game4");
  // Unlike in Game2, box 3 scores here, and its line is written in TextResposta1, the place where
  // balloon 1 would write.
  arrasta("Balao3_Game4", "Pergunta3_Game4");
  EXPECT_EQ(d.text("TextResposta1_Game4"), "Good morning!");
  EXPECT_EQ(comp<orvik1::TocaSonsGame4>("Game4")->Acertos, 1);
  app.advance(1.3);
  for (int i = 1; i <= 4; ++i) {
    arrasta("Balao1_Game4", "Pergunta2_Game4");
    EXPECT_EQ(clipe(), "Sons/sample/erro");
    // The 1 lost in Game2 is still in the counter, so it reads 1 for the first three misses and 2
    // at the fourth.
    EXPECT_EQ(pref("errosCalc"), i == 4 ? 2 : 1) << i;
    app.advance(1.3);
  }
  EXPECT_EQ(pref("acertosCalc"), 0);
  // After the end, a touch changes nothing.
  app.advance(0.5);
  // By now 1.8 s have passed since the losing touch, so the hand-over is over and the finished
  // game has to be shown again.
  so("Game4");
  // Emptied here so that the message looked for below can only come from this last touch.
  plat::clearLog();
  arrasta("Balao2_Game4", "Pergunta2_Game4");
  // Box 3 had already scored once, so this right touch would have been the second and won, had the
  // game still been running.
  EXPECT_EQ(pref("acertosCalc"), 0);
  EXPECT_TRUE(plat::logContains("the game is over"));
}

}  // namespace
