// The tap closer of chain 3: pictures tapped in the order the sentence names them.
#include <gtest/gtest.h>

#include "activities/orvik1/arraste.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_build.h"

namespace {

using namespace orvik1::teste;

// Builds a scene with the ordered-tap part and plays it by tapping buttons. Each figure button
// hands its number to TestaAcerto and the sound button calls ClickAudio; results show in the red
// borders, the audio log, the saved counters and the score panel. The fixture seeds the counters
// before loading the scene, and toca waits for the result sound's blocker to go before it taps.
void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, "Game3_part10", {0, 0, 1900, 1000});
  o->add<plat::RawImage>();
  auto* p = o->add<orvik1::Cha_orvi1_3_part10>();
  // The "f" given to both helpers begins the names looked up later: fEspera, fPainel and fpcent.
  preparaParte(*p, "f", false);
  p->fechamento = placar(o, "f")->handle<kit::Fechamento>();
  for (int id = 0; id < 4; ++id) {
    plat::Button* b = plat::ui::button(o, "fig" + std::to_string(id), {-450.0f + 300.0f * static_cast<float>(id), 0, 200, 200});
    b->onClick.add([p, id] { p->TestaAcerto(id); });
    plat::GameObject* borda = plat::ui::node(o, "borda" + std::to_string(id), {0, 300, 4, 4});
    borda->setActive(false);
    p->bordaVermelha.push_back(borda);
  }
  plat::Button* q = plat::ui::button(o, "btnAudio", {850, 450, 60, 60});
  q->onClick.add([p] { p->ClickAudio(); });
  p->btnAudio = &q->go();
}

struct Ordem : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  orvik1::Cha_orvi1_3_part10* parte = nullptr;
  void SetUp() override {
    plat::assets().addClip("Sons/CHALLEMGE_ORVI1/ORVI1-F3-A10", 3.0);
    plat::Registry::addScene("F", &cena);
    // Six solved and three failed so far: a win makes it 7 of 10, which the panel shows as 70%.
    plat::prefs().setInt("acertosCalc", 6);
    plat::prefs().setInt("errosCalc", 3);
    plat::prefs().setInt("ComAdventure", 0);
    app.load("F");
    app.runFrames(2);
    parte = app.eng().find("Game3_part10")->get<orvik1::Cha_orvi1_3_part10>();
    // Sound counts in the tests start from here; the check for exactly one log entry depends on
    // it.
    plat::clearAudioLog();
  }
  void TearDown() override { plat::Registry::clear(); }
  // Taps once the blocker of the last result sound is down.
  void toca(int id) {
    // A failed ASSERT leaves this helper but not the test that called it, which carries on.
    ASSERT_TRUE(app.runUntil([&] { return !app.eng().find("fEspera"); }, 2));
    ASSERT_TRUE(d.tap("fig" + std::to_string(id)));
  }
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
};

TEST_F(Ordem, TheFourthRightTapWinsAndTheWrongOneLeavesNoTrace) {
  EXPECT_FALSE(app.eng().find("Game3_part10")->get<plat::RawImage>()->raycastTarget);
  // Picture 0 is right, 2 comes too early, then 1 and 2 are right: three hits and one miss, with
  // picture 3 still to come.
  for (int id : {0, 2, 1, 2}) toca(id);
  EXPECT_TRUE(ativo("borda0"));
  EXPECT_TRUE(ativo("borda1"));
  EXPECT_TRUE(ativo("borda2"));
  EXPECT_EQ(tocou("erro"), 1);
  EXPECT_EQ(tocou("acerto"), 0);
  toca(3);
  EXPECT_EQ(tocou("acerto"), 1);
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), 7);
  // The miss made on the way to a win is not added to the saved failures.
  EXPECT_EQ(plat::prefs().getInt("errosCalc"), 3);
  app.advance(1.9);
  EXPECT_FALSE(ativo("fPainel"));
  app.advance(0.2);
  EXPECT_TRUE(ativo("fPainel"));
  EXPECT_EQ(app.eng().find("fpcent")->get<plat::Text>()->text, "70%");
  // It closes once: three more wrong taps add nothing.
  for (int id : {0, 0, 0}) toca(id);
  app.advance(1.0);
  EXPECT_EQ(plat::prefs().getInt("errosCalc"), 3);
  EXPECT_EQ(app.eng().find("fpcent")->get<plat::Text>()->text, "70%");
}

TEST_F(Ordem, TapsWhileTheSentencePlaysDoNothing) {
  ASSERT_TRUE(d.tap("btnAudio"));
  EXPECT_EQ(tocou("Sons/CHALLEMGE_ORVI1/ORVI1-F3-A10"), 1);
  EXPECT_FALSE(app.eng().find("btnAudio")->get<plat::Button>()->interactable);
  // With no blocker up, the taps below do reach the figures, so it is the part itself that must
  // ignore them.
  EXPECT_FALSE(ativo("fEspera"));
  for (int id : {0, 1, 3}) ASSERT_TRUE(d.tap("fig" + std::to_string(id)));
  EXPECT_EQ(parte->acerto + parte->erro, 0);
  EXPECT_FALSE(ativo("borda0"));
  EXPECT_EQ(plat::audioLog().size(), 1u);
  app.advance(3.0);
  EXPECT_TRUE(app.eng().find("btnAudio")->get<plat::Button>()->interactable);
  EXPECT_TRUE(app.eng().find("Game3_part10")->get<plat::RawImage>()->raycastTarget);
  toca(0);
  EXPECT_EQ(parte->acerto, 1);
}

}  // namespace
