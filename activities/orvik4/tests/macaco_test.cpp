// The monkey climb of the "Jogo" chain, played by taps on its answer buttons.
#include <gtest/gtest.h>

#include <string>

#include "activities/orvik4/macaco.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

// "Jogo 1" with buttons "R0".."R14" and "Play" bound to the relay, the monkeys "M0".."M14" and
// "Start"; "Jogo 2" its successor, off.
void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* j1 = plat::ui::node(c, "Jogo 1", {0, 0, 1900, 1000});
  plat::GameObject* j2 = plat::ui::node(c, "Jogo 2", {0, 0, 10, 10});
  j2->setActive(false);
  auto* m = j1->add<orvik4::CHALLENGE_4_1>();
  auto* relay = j1->add<orvik4::CHALLENGE_GERAL_4_1>();
  relay->ScriptChallenge_4_1 = m;
  m->proxJogo = j2;
  m->Orelha = j1->add<plat::AudioSource>();
  m->Orelha->playOnAwake = false;
  // The order of the clips matters: indexes 0 to 14 are the questions at 1.0 s each, then 15 is
  // the right sound at 0.5 s and 16 the wrong one at 0.4 s. The waits in the tests are chosen
  // around these lengths.
  for (int i = 0; i < 15; ++i) m->Sons.push_back(plat::AudioClip::ofLength("q" + std::to_string(i), 1.0));
  m->Sons.push_back(plat::AudioClip::ofLength("certo", 0.5));
  m->Sons.push_back(plat::AudioClip::ofLength("erro", 0.4));
  m->MacaquinhoStart = plat::ui::node(j1, "Start", {0, -400, 10, 10});
  for (int i = 0; i < 15; ++i) {
    // Each monkey stands 50 above the one before, from -350 for "M0" to 350 for "M14", and starts
    // hidden.
    plat::GameObject* mk = plat::ui::node(j1, "M" + std::to_string(i), {0, -350.0f + 50 * i, 10, 10});
    mk->setActive(false);
    m->Macaquinhos.push_back(mk);
    plat::Button* b = plat::ui::button(j1, "R" + std::to_string(i), {-800.0f + 110 * i, 400, 90, 60});
    b->onClick.add([relay, i] { relay->ChamaValidaGame(i); });
    m->Respostas.push_back(&b->go());
  }
  plat::Button* play = plat::ui::button(j1, "Play", {800, -400, 90, 60});
  play->onClick.add([relay] { relay->ChamaTocaSom(); });
  m->Play = play;
}

struct Macaco : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  orvik4::CHALLENGE_4_1* m = nullptr;
  void SetUp() override {
    plat::Registry::addScene("J", &cena);
    // Both counters start at 2, not 0, so a test sees one count added to what was there: 3 after a
    // win or a loss.
    plat::prefs().setInt("acertosCalc", 2);
    plat::prefs().setInt("errosCalc", 2);
    app.load("J");
    app.runFrames(2);
    m = app.eng().find("Canvas/Jogo 1")->get<orvik4::CHALLENGE_4_1>();
    app.advance(1.1);  // the first question
  }
  void TearDown() override { plat::Registry::clear(); }
  // A tap on answer i once the buttons are free again.
  void responde(int i) {
    // 0.6 s outlasts both answer sounds, and the question that follows a right answer does not
    // lock the buttons, so its full second need not pass.
    app.advance(0.6);
    ASSERT_TRUE(d.tap("Canvas/Jogo 1/R" + std::to_string(i))) << i;
  }
  // The lookup by path finds active objects only, so a hidden object, or one under a hidden
  // parent, reads as false.
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
};

TEST_F(Macaco, TwoWrongsThenFifteenRightsWinAndHandOverAtOnce) {
  responde(3);
  responde(0 + 5);
  for (int i = 0; i < 15; ++i) {
    responde(i);
    // The fifteenth right answer switches "Jogo 1" off, so nothing under it can be found by path.
    // The last monkey is checked below by its own flag instead.
    if (i < 14) {
      EXPECT_TRUE(ativo("Canvas/Jogo 1/M" + std::to_string(i)));
      EXPECT_FALSE(ativo("Canvas/Jogo 1/R" + std::to_string(i)));
      EXPECT_EQ(h(), 2);
    }
  }
  EXPECT_EQ(h(), 3);
  EXPECT_EQ(e(), 2);
  EXPECT_FALSE(ativo("Canvas/Jogo 1"));
  EXPECT_TRUE(ativo("Canvas/Jogo 2"));
  EXPECT_TRUE(m->Macaquinhos[14]->activeSelf());
  m->ValidaGame(15);  // outside 0-14: ignored
  m->ValidaGame(1);   // decided: nothing
  EXPECT_EQ(e(), 2);
}

TEST_F(Macaco, TheThirdWrongCountsOnceHandsOverAtOnceAndTheMonkeyFalls) {
  responde(0);
  responde(1);
  responde(7);
  responde(7);
  // Two right answers make "M1" the highest monkey shown. It is taken before the losing tap,
  // because its path stops resolving once "Jogo 1" is off.
  plat::GameObject* mk = m->Macaquinhos[1].get();
  const float y = mk->position().y;
  responde(9);
  EXPECT_EQ(e(), 3);
  EXPECT_EQ(h(), 2);
  EXPECT_FALSE(ativo("Canvas/Jogo 1"));
  EXPECT_TRUE(ativo("Canvas/Jogo 2"));
  // The fall is 10 units in about 2.5 s and goes on under the hidden screen: 5 down at 1.25 s, all
  // 10 by 2.55 s.
  app.advance(1.25);
  EXPECT_NEAR(mk->position().y, y - 5, 0.5);
  app.advance(1.3);
  EXPECT_NEAR(mk->position().y, y - 10, 0.01);
  EXPECT_EQ(e(), 3);
}

TEST_F(Macaco, ButtonsAreLockedWhileAClipPlays) {
  ASSERT_TRUE(d.tap("Canvas/Jogo 1/Play"));
  auto* b = app.eng().find("Canvas/Jogo 1/R0")->get<plat::Button>();
  EXPECT_FALSE(b->interactable);
  EXPECT_FALSE(m->Play->interactable);
  // 0.9 s is still inside the 1.0 s question clip; the next 0.2 s passes its end.
  app.advance(0.9);
  EXPECT_FALSE(b->interactable);
  app.advance(0.2);
  EXPECT_TRUE(b->interactable);
  ASSERT_TRUE(d.tap("Canvas/Jogo 1/R0"));  // right: locked for the right sound only
  EXPECT_FALSE(b->interactable || m->Play->interactable);
  // 0.55 s is just past the 0.5 s right sound, so the next question has barely begun and "Play" is
  // already free.
  app.advance(0.55);
  EXPECT_TRUE(m->Play->interactable);  // the next question plays unlocked
  EXPECT_EQ(m->Level, 1);
}

}  // namespace
