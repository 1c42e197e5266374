// The one-character answer fields played as a child would: taps on the fields, typing, Enter, Tab.
#include <gtest/gtest.h>

#include "activities/dictation/ov3_2.h"
#include "activities/dictation/tests/support/jogo.h"
#include "platform/core/host_page.h"

namespace {

// Drives scene DICTATION_4_12, where an item is spelled over three one-character fields and
// checked as a whole by Enter. The helpers look up the current item through sortRodada and
// atvAtual, so the same call names different fields once the game has moved on. A check starts a
// sound behind a cover that ignores Enter, which is why tests advance the clock before they go on.
// Solving the last item leads to the fireworks and then to one call to the host page.
struct Campos : fixture::Sozinha<dictation::OV3_2> {
  explicit Campos(const std::function<void(dictation::OV3_2&)>& ajusta = {})
      : fixture::Sozinha<dictation::OV3_2>("DICTATION_4_12", ajusta) {}
  int item() { return tela->sortRodada[static_cast<size_t>(tela->atvAtual)]; }
  // Indexes start at 0 and scene names at 1: item 0, field 2 is Campo1_3.
  std::string campo(int i) { return "Campo" + std::to_string(item() + 1) + "_" + std::to_string(i + 1); }
  plat::InputField* f(int i) { return tela->inputs[static_cast<size_t>(item())].inputF[static_cast<size_t>(i)].get(); }
  std::string letra(int i) { return tela->respostas[static_cast<size_t>(item())].respostas[static_cast<size_t>(i)]; }
  plat::Color32 cor(int i) { return plat::Color32::from(f(i)->textComponent->color); }
  // Types into field i: a tap on it (the first tap of an item lands on field 0), then the text.
  void digita(int i, const std::string& texto) {
    // The field holds one character, so an old letter has to go before a new one fits. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(d.clear(campo(i))) << campo(i);
    ASSERT_TRUE(d.type(campo(i), texto)) << campo(i);
    app.advance(0.15);
  }
  void resolve() {
    for (int i = 0; i < 3; ++i) digita(i, letra(i));
    ASSERT_TRUE(d.key("Return"));
  }
};

// After a check, brown marks a right letter and red a wrong one.
constexpr plat::Color32 kMarrom{120, 79, 23, 255}, kVermelho{255, 0, 0, 255};

TEST(OV3_2, TwoRightFieldsOfThreeTurnBrownTheThirdRedAndNothingAdvances) {
  Campos j;
  // Kept in a variable because item() follows the game, and the test compares against this item
  // later.
  const int k = j.item();
  j.digita(0, j.letra(0));
  EXPECT_EQ(j.f(0)->characterLimit, 1);
  EXPECT_EQ(j.f(0)->text(), j.letra(0));
  j.digita(1, "q");
  EXPECT_EQ(j.f(1)->text(), "Q");  // upper-cased as it is typed
  j.digita(2, j.letra(2));
  ASSERT_TRUE(j.d.key("Return"));
  EXPECT_EQ(j.cor(0), kMarrom);
  EXPECT_EQ(j.cor(1), kVermelho);
  EXPECT_EQ(j.cor(2), kMarrom);
  EXPECT_EQ(j.tela->acertoRodada, 0);
  EXPECT_TRUE(j.d.visible("imgEspera"));
  // Enter during the sound does nothing.
  ASSERT_TRUE(j.d.key("Return"));
  // Had the second Enter been accepted, the count would be 2.
  EXPECT_EQ(j.tela->erroRodada, 1);
  j.app.advance(0.6);
  EXPECT_FALSE(j.d.visible("imgEspera"));
  EXPECT_EQ(j.item(), k);
  // A new check after the wrong sound, by keypad Enter this time.
  j.digita(1, j.letra(1));
  ASSERT_TRUE(j.d.key("Enter"));
  EXPECT_EQ(j.cor(1), kMarrom);
  EXPECT_EQ(j.tela->acertos, 1);
  j.app.advance(0.7);
  EXPECT_NE(j.item(), k);
  EXPECT_TRUE(j.d.visible(j.campo(0)));
}

TEST(OV3_2, TheFirstSelectionOfAnItemLandsOnTheFirstFieldAndTabUpperCases) {
  Campos j;
  ASSERT_TRUE(j.d.tap(j.campo(2)));
  EXPECT_TRUE(j.f(0)->isFocused());
  EXPECT_FALSE(j.f(2)->isFocused());
  j.app.advance(0.15);
  ASSERT_TRUE(j.d.tap(j.campo(1)));
  EXPECT_TRUE(j.f(1)->isFocused());
  EXPECT_EQ(j.tela->guardaNumCampo, 2);
  ASSERT_TRUE(j.d.type(j.campo(1), "xy"));
  j.app.runFrames(2);
  EXPECT_EQ(j.f(1)->text(), "X");  // one character a field
  ASSERT_TRUE(j.d.tap(j.campo(1)));
  // Setting the text without notifying skips the upper-casing done while typing, so the "z" stays
  // small until Tab converts it.
  j.f(2)->setTextWithoutNotify("z");
  ASSERT_TRUE(j.d.key("Tab"));
  EXPECT_EQ(j.f(2)->text(), "Z");
}

TEST(OV3_2, TheLastSolvedItemPlaysTheFireworksThenCallsTheHostPageWithoutWritingAKey) {
  // With a single item to play, the first one solved is also the last.
  Campos j([](dictation::OV3_2& t) { t.qtdeAtvs = 1; });
  j.resolve();
  j.app.advance(0.7);
  EXPECT_TRUE(j.tela->tocador->isPlaying());
  EXPECT_TRUE(plat::HostPage::calls().empty());
  // The call waits for the fireworks: there is none at 0.7 s and exactly one by 2.7 s.
  j.app.advance(2.0);
  ASSERT_EQ(plat::HostPage::calls().size(), 1u);
  EXPECT_EQ(plat::HostPage::calls()[0], (plat::HostPage::Call{"FimJogo", 12}));
  EXPECT_TRUE(fixture::logou("host page: no page to call FimJogo(12)"));
  // The extra time would expose a second call if the ending ran again.
  j.app.advance(5);
  EXPECT_EQ(plat::HostPage::calls().size(), 1u);
  EXPECT_TRUE(j.app.prefs().keys().empty());
}

TEST(OV3_2, BadItemsAreWrongOrEndAtOnce) {
  {
    Campos j([](dictation::OV3_2& t) {
      for (auto& r : t.respostas) r.respostas.resize(2);
    });
    j.resolve();
    EXPECT_EQ(j.cor(2), kVermelho);
    EXPECT_EQ(j.tela->acertos, 0);
    EXPECT_TRUE(fixture::logou("expects fewer characters than it has fields"));
  }
  {
    // With no items to solve, the ending runs from the start and still calls the host page once.
    Campos j([](dictation::OV3_2& t) { t.qtdeAtvs = 0; });
    j.app.advance(2.1);
    EXPECT_EQ(plat::HostPage::calls().size(), 1u);
  }
  // Asking for 9 items is cut to the 3 that exist, so three solved items finish the game.
  Campos j([](dictation::OV3_2& t) { t.qtdeAtvs = 9; });
  EXPECT_EQ(j.tela->qtdeAtvs, 3);
  for (int n = 0; n < 3; ++n) {
    j.resolve();
    j.app.advance(0.7);
  }
  j.app.advance(2.1);
  EXPECT_EQ(j.tela->acertos, 3);
  // The block above made a call too, so a count of one also shows that a new Campos starts with an
  // empty list.
  EXPECT_EQ(plat::HostPage::calls().size(), 1u);
}

}  // namespace
