// Chain 1 of book 51 ("CHALLENGE_51_1") opened over a menu and played through its parts by taps
// and drags to the score panel.
#include <gtest/gtest.h>

#include <string>

#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik1/memoria_pintura.h"
#include "activities/orvik1/ordem_cartas.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "activities/kit/tests/arrasto.h"
#include "activities/kit/tests/visivel.h"
#include "activities/orvik1/tests/support/cena.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace {

// One fixture for all six chains: N only chooses which CHALLENGE_51_N scene is opened. Each test
// starts on the chain's first part, with the counters already reset by the opening.
template <int N>
struct CadeiaN : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  void SetUp() override {
    ::cena::menuDoLivro51();
    // Values other than 0 on purpose, so that the zeros checked after the load prove the opener
    // reset them.
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 5);
    app.load("menu");
    // Additive keeps the menu scene loaded underneath, as when a child opens the chain from it.
    app.eng().loadScene("CHALLENGE_51_" + std::to_string(N), plat::LoadMode::Additive);
    app.runFrames(3);
  }
  void TearDown() override { plat::Registry::clear(); }
  // Works as a test for being shown because find passes over inactive objects: the later parts
  // exist from the start, yet give false until their turn comes.
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
  void toca(const std::string& n) {
    auto r = d.tap(n);
    ASSERT_TRUE(r) << r.error;
  }
  void pressiona(const std::string& n) { cena::pressiona(app, d, n); }
  // Drops a piece on a target of one given part. Names such as "1" repeat from part to part, so
  // both are looked up inside the part: the piece among its direct children, the target under its
  // Alvos child. A failed ASSERT here leaves only this helper; the test goes on with the failure
  // recorded.
  void solta(const std::string& parte, const std::string& peca, const std::string& alvo) {
    plat::GameObject* o = app.eng().find(parte);
    ASSERT_NE(o, nullptr) << parte;
    plat::GameObject *p = nullptr, *a = nullptr;
    for (plat::GameObject* f : o->children())
      if (f->name() == peca) p = f;
    a = o->findChild("Alvos/" + alvo);
    ASSERT_TRUE(p && a) << peca << " " << alvo;
    orvik1::teste::solta(app, d, p, a);
  }
};

using Cadeia1 = CadeiaN<1>;
using Cadeia2 = CadeiaN<2>;
using Cadeia3 = CadeiaN<3>;
using Cadeia4 = CadeiaN<4>;
using Cadeia5 = CadeiaN<5>;
using Cadeia6 = CadeiaN<6>;

// Ten parts, one lost and nine solved: four tap screens, the memory cards, the three-piece drop
// and three single drops.
TEST_F(Cadeia1, OpensAloneZeroesTheCountersAndRunsThroughItsLinksToTheScore) {
  const char* partes[] = {"Game1",       "Game1_part2", "Game1_part3", "Game1_part4", "Game1_part5",
                          "Game1_part6", "Game1_part7", "Game1_part8", "Game1_part9", "Game1_part10"};
  EXPECT_TRUE(ativo("Game1"));
  for (int i = 1; i < 10; ++i) EXPECT_FALSE(ativo(partes[i])) << partes[i];
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
  // Five taps screens: the first fails (three wrong), the others are solved.
  toca("Game1/R1");
  app.advance(1.5);
  toca("Game1/R3");
  app.advance(1.5);
  toca("Game1/R1");
  // The last miss gets 3 s instead of 1.5, to cover the change to the next part as well; the loop
  // below expects Game1_part2 to be showing already.
  app.advance(3.0);
  EXPECT_EQ(e(), 1);
  for (int i = 1; i < 5; ++i) {
    ASSERT_TRUE(ativo(partes[i])) << partes[i];
    toca(std::string(partes[i]) + "/R2");
    app.advance(3.0);
  }
  EXPECT_EQ(h(), 4);
  // Memory cards: four pairs after the preview.
  ASSERT_TRUE(ativo("Game1_part6"));
  // The cards cannot be played until the preview is over, hence just over 5 s.
  app.advance(5.1);
  for (int k = 0; k < 4; ++k) {
    pressiona("Game1_part6/A" + std::to_string(k));
    pressiona("Game1_part6/B" + std::to_string(k));
    app.advance(3.1);
    app.advance(1.5);
  }
  app.advance(2.0);
  // Four pairs found add one point, not four: a part counts once, when it is finished.
  EXPECT_EQ(h(), 5);
  // Three self-judged drops, then the three one-drop screens.
  ASSERT_TRUE(ativo("Game1_part7"));
  for (const char* n : {"1", "2", "3"}) {
    solta("Game1_part7", n, n);
    app.advance(0.2);
  }
  app.advance(3.0);
  EXPECT_EQ(h(), 6);
  for (const char* p : {"Game1_part8", "Game1_part9", "Game1_part10"}) {
    ASSERT_TRUE(ativo(p)) << p;
    solta(p, "1", "1");
    app.advance(3.0);
  }
  EXPECT_EQ(h(), 9);
  EXPECT_EQ(e(), 1);
  ASSERT_TRUE(ativo("PainelScore"));
  // 9 right out of 9 + 1 counted gives 90 %, and the same number is stored in totalJogo below.
  EXPECT_EQ(d.text("TxtPorcentagem"), "90%");
  EXPECT_TRUE(ativo("PnlParabens"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 90);
}

// The losses are the brush, the memory cards and the first drag screen. Four tap screens, the
// three-piece drop and the last two drag screens make the seven wins.
TEST_F(Cadeia2, TheBrushAndTheMemoryCardsCountInTheChainToASeventyPercentPass) {
  EXPECT_EQ(h(), 0);
  for (const char* p : {"Game2", "Game2_part2", "Game2_part3", "Game2_part4"}) {
    ASSERT_TRUE(ativo(p)) << p;
    toca(std::string(p) + "/R2");
    app.advance(3.0);
  }
  // Three drops, the second one wrong first.
  ASSERT_TRUE(ativo("Game2_part5"));
  solta("Game2_part5", "1", "1");
  app.advance(0.2);
  // Piece 2 on target 3 is a miss, but a single one does not fail the part: it is solved
  // afterwards and brings the count to 5.
  solta("Game2_part5", "2", "3");
  app.advance(1.5);
  solta("Game2_part5", "2", "2");
  app.advance(0.2);
  solta("Game2_part5", "3", "3");
  app.advance(3.0);
  EXPECT_EQ(h(), 5);
  // The paint button waits for a brush; a wrong brush three times fails the part.
  ASSERT_TRUE(ativo("Game2_part6"));
  EXPECT_FALSE(d.tap("Game2_part6/Aplicar"));
  toca("Game2_part6/Pincel2");
  for (int i = 0; i < 3; ++i) {
    toca("Game2_part6/Aplicar");
    // The first two misses leave the part open; the third ends it, so the wait grows to 2.1 s to
    // reach Game2_part7.
    app.advance(i < 2 ? 1.5 : 2.1);
  }
  EXPECT_EQ(e(), 1);
  // Memory cards: three wrong pairs.
  ASSERT_TRUE(ativo("Game2_part7"));
  app.advance(5.1);
  for (int k = 0; k < 3; ++k) {
    toca("Game2_part7/A" + std::to_string(k));
    // Card k is paired with k + 1, so 0-1, 1-2 and 2-3 are all mismatches.
    toca("Game2_part7/B" + std::to_string(k + 1));
    app.advance(3.1);
    app.advance(1.5);
  }
  EXPECT_EQ(e(), 2);
  // The three drag screens: one fails.
  ASSERT_TRUE(ativo("Game2_part8"));
  for (int i = 0; i < 3; ++i) {
    solta("Game2_part8", "2", "1");
    app.advance(1.5);
  }
  // Together with the 1.5 s after the third miss this makes 2.5 s, by which time Game2_part9 must
  // be showing.
  app.advance(1.0);
  for (const char* p : {"Game2_part9", "Game2_part10"}) {
    ASSERT_TRUE(ativo(p)) << p;
    solta(p, "1", "1");
    app.advance(3.0);
  }
  EXPECT_EQ(h(), 7);
  EXPECT_EQ(e(), 3);
  ASSERT_TRUE(ativo("PainelScore"));
  EXPECT_EQ(d.text("TxtPorcentagem"), "70%");
  EXPECT_TRUE(ativo("PnlParabens"));
}

// Nine parts: seven solved is 78 %, a pass; six 67 %, a fail.
TEST_F(Cadeia3, NinePartsSevenSolvedPassSixFail) {
  // The first round fails only the two tap screens; the second also fails Game3, which moves the
  // result from 7 and 2 to 6 and 3.
  for (bool falhaMais : {false, true}) {
    SCOPED_TRACE(falhaMais);
    // The fixture's own steps are run by hand to replay the chain inside one test: the scenes are
    // cleared and registered again, the counters go back to 5, and the load must zero them once
    // more.
    if (falhaMais) {
      TearDown();
      SetUp();
    }
    EXPECT_EQ(h(), 0);
    for (const char* p : {"Game3", "Game3_part2", "Game3_part3"}) {
      ASSERT_TRUE(ativo(p)) << p;
      // In the second round Game3 gets pieces 2, 3 and 2 on target 1, three misses in a row. In
      // every other case piece 1 solves the part at once.
      solta(p, falhaMais && std::string(p) == "Game3" ? "2" : "1", "1");
      if (falhaMais && std::string(p) == "Game3") {
        app.advance(1.5);
        solta(p, "3", "1");
        app.advance(1.5);
        solta(p, "2", "1");
      }
      app.advance(3.0);
    }
    ASSERT_TRUE(ativo("Game3_part4"));
    for (int k = 0; k < 8; ++k) {
      toca("Game3_part4/F" + std::to_string(k));
      app.advance(1.2);
    }
    app.advance(20.0);
    // The two taps screens fail.
    for (const char* p : {"Game3_part5", "Game3_part6", "Game3_part7", "Game3_part9"}) {
      ASSERT_TRUE(ativo(p)) << p;
      const std::string n = p;
      if (n == "Game3_part5" || n == "Game3_part9") {
        for (const char* r : {"R1", "R3", "R1"}) {
          toca(n + "/" + r);
          app.advance(1.5);
        }
      } else {
        // Game3_part6 has three pieces to place and Game3_part7 has four, each on the target of
        // its own number.
        for (int i = 1; i <= (n == "Game3_part6" ? 3 : 4); ++i) {
          solta(p, std::to_string(i), std::to_string(i));
          app.advance(0.2);
        }
      }
      app.advance(3.0);
    }
    ASSERT_TRUE(ativo("Game3_part10"));
    for (int k = 0; k < 4; ++k) {
      toca("Game3_part10/F" + std::to_string(k));
      app.advance(1.5);
    }
    app.advance(2.5);
    // Seven wins: the three single drops, the eight pictures of Game3_part4, the two multi-piece
    // drops and the four pictures of Game3_part10.
    EXPECT_EQ(h(), falhaMais ? 6 : 7);
    EXPECT_EQ(e(), falhaMais ? 3 : 2);
    ASSERT_TRUE(ativo("PainelScore"));
    // Rounded to the nearest whole number: 7 / 9 is 77.8 and 6 / 9 is 66.7, so cutting off the
    // decimals would give 77 and 66.
    EXPECT_EQ(d.text("TxtPorcentagem"), falhaMais ? "67%" : "78%");
    EXPECT_EQ(ativo("PnlParabens"), !falhaMais);
    EXPECT_EQ(ativo("PnlTenteNovamente"), falhaMais);
    // Over the closer's screen, all of it seen.
    EXPECT_EQ(d.text("TxtAcertos"), falhaMais ? "6" : "7");
    EXPECT_EQ(d.text("TxtErros"), falhaMais ? "3" : "2");
    // An empty answer from descoberto means that nothing covers the object.
    for (const char* n : {"TxtPorcentagem", "TxtAcertos", "TxtErros", "PainelScore/BtnVoltar",
                          falhaMais ? "PnlTenteNovamente" : "PnlParabens"})
      EXPECT_EQ(kit::teste::descoberto(d, n), "") << n;
  }
}

// The parts in the order of their links, from the opener to the closer.
TEST_F(Cadeia6, LinksItsPartsInTableOrderUnderTheirLookedUpNames) {
  std::vector<std::string> ordem;
  plat::GameObject* o = app.eng().find("Game6");
  ASSERT_NE(o, nullptr);
  // Follows proximoGame from part to part without playing, which also reaches parts that are still
  // inactive. The walk ends at the part whose link is empty.
  while (o) {
    ordem.push_back(o->name());
    auto* p = o->get<kit::Parte>();
    o = p ? p->proximoGame.get() : nullptr;
  }
  // The order cannot be told from the names: two parts are called pt7 and pt8, and Game6_part10
  // comes before Game6_part9.
  EXPECT_EQ(ordem, (std::vector<std::string>{"Game6", "Game6_part2", "Game6_part3", "Game6_part4", "Game6_part5",
                                             "Game6_pt7", "Game6_pt8", "Game6_part8", "Game6_part10", "Game6_part9"}));
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
  // The first round's word is numbered 0: the first picture answers it.
  toca("Game6/F0");
  // A right answer in one round leaves the counter at 0, since the part is not finished.
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
  EXPECT_TRUE(ativo("Game6Tela"));
}

TEST_F(Cadeia6, TheMemoryCardsAndTheCardOrderCountInTheChain) {
  plat::Scene* cena = app.eng().sceneByName("CHALLENGE_51_6");
  ASSERT_NE(cena, nullptr);
  // Jumps straight to one part. It visits the whole scene because find would miss the inactive
  // parts, and it switches only objects that carry a kit::Parte, leaving their contents as they
  // were.
  auto so = [&](const std::string& nome) {
    cena->visit([&](plat::GameObject& g) {
      if (g.get<kit::Parte>()) g.setActive(g.name() == nome);
    });
    app.runFrames(2);
  };
  so("Game6_pt8");
  app.advance(5.1);
  for (int k = 0; k < 5; ++k) {
    toca("Game6_pt8/A" + std::to_string(k));
    toca("Game6_pt8/B" + std::to_string(k));
    app.advance(4.5);
  }
  app.advance(1.0);
  EXPECT_EQ(h(), 1);
  EXPECT_TRUE(ativo("Game6_part8"));
  so("Game6_part10");
  plat::GameObject* m3 = app.eng().find("Game6_part10/M3");
  plat::GameObject* u1 = app.eng().find("Game6_part10/U1");
  ASSERT_TRUE(m3 && u1);
  const plat::Vec2 b = d.screenPoint(u1);
  // The same point twice: the first leg carries the card to the slot, the second holds it there
  // before it is let go.
  kit::teste::arrastaPor(app, d, m3, {b, b});
  app.runFrames(3);
  EXPECT_EQ(h(), 2);
  app.advance(3.1);
  // Game6_part9 follows part 10 in the links, so the jump made above does not disturb the
  // hand-over.
  EXPECT_TRUE(ativo("Game6_part9"));
}

// The first pot suits regions 0 and 2, the second regions 1 and 3. The part counts only when all
// four are painted.
TEST_F(Cadeia5, ThePaintPartCountsItsFourRightRegionsInTheChain) {
  std::vector<std::string> ordem;
  for (plat::GameObject* o = app.eng().find("Game5"); o;) {
    ordem.push_back(o->name());
    auto* p = o->get<kit::Parte>();
    o = p ? p->proximoGame.get() : nullptr;
  }
  EXPECT_EQ(ordem, (std::vector<std::string>{"Game5", "Game5_part2", "Game5_part3", "Game5_part4", "Game5_part5",
                                             "Game5_part6", "Game5_part7", "Game5_part9", "Game5_part10"}));
  plat::Scene* cena = app.eng().sceneByName("CHALLENGE_51_5");
  cena->visit([&](plat::GameObject& g) {
    if (g.get<kit::Parte>()) g.setActive(g.name() == "Game5_part7");
  });
  app.runFrames(2);
  // The drawing waits for a pot.
  EXPECT_FALSE(d.tap("Game5_part7/Regiao0"));
  // Each region's button answers once: it is off once the region is painted.
  toca("Game5_part7/Tinta0");
  for (const char* r : {"Regiao0", "Regiao2"}) {
    toca(std::string("Game5_part7/") + r);
    app.advance(1.5);
  }
  EXPECT_FALSE(app.eng().find("Game5_part7/Regiao0")->get<plat::Button>()->interactable);
  toca("Game5_part7/Tinta1");
  toca("Game5_part7/Regiao1");
  app.advance(1.5);
  // Three of the four regions are right by now and nothing has been counted yet.
  EXPECT_EQ(h(), 0);
  toca("Game5_part7/Regiao3");
  // Checked with no time advanced: the point is added on the last touch, while the next part takes
  // about 2 s to appear.
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(app.eng().find("Game5_part7/Regiao3")->get<plat::Image>()->color, (plat::Color{0.1f, 0.3f, 0.9f, 1}));
  app.advance(2.1);
  EXPECT_TRUE(ativo("Game5_part9"));
}

// The whole chain as a child plays it, each screen solved, to the score panel seen whole.
TEST_F(Cadeia5, PlayedThroughEveryPartToAScorePanelSeenWhole) {
  // Polls until the part shows, with a limit of 6, so this test does not depend on each part's
  // exact delay. The ASSERT returns from the lambda only, so a part that never comes is reported
  // and the test still runs on.
  auto espera = [&](const char* p) { ASSERT_TRUE(app.runUntil([&] { return ativo(p); }, 6)) << p; };
  // Six rounds: the word, then its picture.
  for (int k = 0; k < 6; ++k) {
    toca("Game5/BtnSom");
    app.advance(1.5);
    toca("Game5/F" + std::to_string(k));
    app.advance(2.5);
  }
  for (const char* p : {"Game5_part2", "Game5_part3", "Game5_part4"}) {
    espera(p);
    solta(p, "1", "1");
  }
  espera("Game5_part5");
  app.advance(0.5);
  toca("Game5_part5/R2");
  espera("Game5_part6");
  // Drops wait for the question, which plays as the part opens.
  ASSERT_TRUE(app.runUntil([&] { return app.eng().find("Game5_part6/Ouvir")->get<plat::Button>()->interactable; }, 6));
  // Piece i belongs on target i, and the part is done after the fifth.
  for (int i = 1; i <= 5; ++i) {
    solta("Game5_part6", std::to_string(i), std::to_string(i));
    app.advance(1.5);
  }
  espera("Game5_part7");
  toca("Game5_part7/Tinta0");
  for (const char* r : {"Regiao0", "Regiao2"}) {
    toca(std::string("Game5_part7/") + r);
    app.advance(1.5);
  }
  toca("Game5_part7/Tinta1");
  for (const char* r : {"Regiao1", "Regiao3"}) {
    toca(std::string("Game5_part7/") + r);
    app.advance(1.5);
  }
  espera("Game5_part9");
  toca("Game5_part9/btStart");
  for (int k = 1; k <= 3; ++k) {
    toca("Game5_part9/objetosJogo/som" + std::to_string(k));
    toca("Game5_part9/objetosJogo/img" + std::to_string(k));
    app.advance(2.5);
  }
  espera("Game5_part10");
  toca("Game5_part10/btStart");
  for (int i = 0; i < 6; ++i) {
    toca("Game5_part10/objetosJogo/som" + std::to_string(i + 1));
    // Sounds are numbered from 1 but pictures from 0 in this part, so som1 goes with img0 and som6
    // with img5. In Game5_part9 above, both start at 1.
    toca("Game5_part10/objetosJogo/img" + std::to_string(i));
    app.advance(1.5);
  }
  app.advance(1.0);
  // Nine parts, one point each, however many rounds or pieces a part has.
  EXPECT_EQ(h(), 9);
  EXPECT_EQ(e(), 0);
  ASSERT_TRUE(ativo("PainelScore"));
  EXPECT_EQ(d.text("TxtPorcentagem"), "100%");
  EXPECT_EQ(d.text("TxtAcertos"), "9");
  EXPECT_EQ(d.text("TxtErros"), "0");
  for (const char* n : {"TxtPorcentagem", "TxtAcertos", "TxtErros", "PnlParabens", "PainelScore/BtnVoltar"})
    EXPECT_EQ(kit::teste::descoberto(d, n), "") << n;
}

// Checks the links of chain 4, which pass from part 7 straight to part 9, and then a single answer
// in its first part.
TEST_F(Cadeia4, NinePartsLinkedTheWordDropAmongThem) {
  std::vector<std::string> ordem;
  for (plat::GameObject* o = app.eng().find("Game4"); o;) {
    ordem.push_back(o->name());
    auto* p = o->get<kit::Parte>();
    o = p ? p->proximoGame.get() : nullptr;
  }
  EXPECT_EQ(ordem, (std::vector<std::string>{"Game4", "Game4_part2", "Game4_part3", "Game4_part4", "Game4_part5",
                                             "Game4_part6", "Game4_part7", "Game4_part9", "Game4_part10"}));
  EXPECT_EQ(h(), 0);
  // The pictures wait for a word; word 1 is answered by picture 1.
  EXPECT_FALSE(d.tap("Game4/F0"));
  toca("Game4/Palavra0");
  // The word has to be over before a picture can be tapped; the tap on F0 was refused before any
  // word had been chosen.
  app.advance(10.0);
  toca("Game4/F0");
  // Only the absence of a loss is checked here.
  EXPECT_EQ(e(), 0);
}

}  // namespace
