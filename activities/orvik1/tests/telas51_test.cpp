// Single screens of the book-51 chains as the shipped scenes build them, opened over a menu and
// played by taps and drags: what the child sees of each answer, mark, frame and word.
#include <gtest/gtest.h>

#include <string>

#include "activities/kit/parte.h"
#include "activities/kit/tests/visivel.h"
#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

struct Tela51 : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  std::string cena;

  void SetUp() override {
    orvik1::registerDesafios51();
    plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "Menu"); });
    plat::prefs().setInt("livroEscolhido", 51);
    plat::prefs().setString("CodAluno", "1001");
    plat::prefs().setString("ComAdventure", "N");
    app.load("menu");
  }
  void TearDown() override { plat::Registry::clear(); }

  // Chain `n` opened with only the screen `nome` shown, as when the parts before it have handed over.
  void abre(int n, const std::string& nome) {
    if (!cena.empty()) {
      app.eng().unloadScene(cena);
      app.runFrames(2);
    }
    cena = "CHALLENGE_51_" + std::to_string(n);
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.runFrames(1);
    app.eng().sceneByName(cena)->visit([&](plat::GameObject& g) {
      if (g.get<kit::Parte>()) g.setActive(g.name() == nome);
    });
    app.runFrames(2);
  }
  plat::GameObject* obj(const std::string& n) { return d.find(n); }
  plat::Vec2 centro(const std::string& n) { return obj(n)->worldRect().center(); }
  void toca(const std::string& n) {
    auto r = d.tap(n);
    ASSERT_TRUE(r) << r.error;
  }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
};

// ------------------------------------------------------------------ chain 3, the closer

// The pictures stand where the scene lays them, left to right, on every opening; tapping picture k
// in its turn frames picture k.
TEST_F(Tela51, Chain3CloserKeepsItsPicturesInPlaceAndFramesTheOneTapped) {
  for (int vez = 0; vez < 5; ++vez) {
    SCOPED_TRACE(vez);
    abre(3, "Game3_part10");
    for (int k = 0; k < 4; ++k) {
      const std::string f = "Game3_part10/F" + std::to_string(k);
      EXPECT_FLOAT_EQ(centro(f).x, 960.0f - 600.0f + 400.0f * static_cast<float>(k)) << f;
      EXPECT_EQ(d.text(f), "Picture " + std::to_string(k + 1));
      EXPECT_FALSE(d.visible("Game3_part10/Borda" + std::to_string(k)));
    }
    for (int k = 0; k < 4; ++k) {
      const std::string f = "Game3_part10/F" + std::to_string(k), b = "Game3_part10/Borda" + std::to_string(k);
      toca(f);
      app.advance(1.5);
      ASSERT_TRUE(d.visible(b)) << b;
      EXPECT_EQ(centro(b), centro(f)) << b;
      // A frame round the picture: wider than it, the picture itself uncovered.
      EXPECT_GT(obj(b)->worldRect().w, obj(f)->worldRect().w);
      EXPECT_EQ(kit::teste::descoberto(d, f), "");
      for (int j = k + 1; j < 4; ++j) EXPECT_FALSE(d.visible("Game3_part10/Borda" + std::to_string(j)));
    }
    app.advance(2.5);
    EXPECT_EQ(d.text("TxtPorcentagem"), "100%");
  }
}

}  // namespace
