// The score panel of every chain of book 51 ("CHALLENGE_51_1".."6"), opened over a menu as the
// activity menu opens it: its closer played to the end, the percentage, both counts, the banner and
// Back are seen over the last screen, and Back closes the chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/kit/tests/visivel.h"
#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik1/tests/support/cena.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

struct Placar;
using Jogada = std::function<void(Placar&)>;

struct Fecho {
  int cadeia;
  const char* closer;  // the closer's screen
  Jogada joga;         // wins it
};

struct Placar : ::testing::TestWithParam<Fecho> {
  plat::TestApp app;
  plat::Driver d{app};
  std::string cena;

  void SetUp() override {
    ::cena::menuDoLivro51();
    cena = "CHALLENGE_51_" + std::to_string(GetParam().cadeia);
    plat::prefs().setString("CenaChamada", cena);
    app.load("menu");
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.runFrames(3);
  }
  void TearDown() override { plat::Registry::clear(); }

  // Only the closer's screen shown, as when the parts before it have handed over.
  void soOCloser() {
    app.eng().sceneByName(cena)->visit([&](plat::GameObject& g) {
      if (g.get<kit::Parte>()) g.setActive(g.name() == GetParam().closer);
    });
    app.runFrames(2);
  }
  void toca(const std::string& n) {
    auto r = d.tap(n);
    ASSERT_TRUE(r) << r.error;
  }
  // Drops the closer's piece `peca` on its target `alvo`.
  void solta(const std::string& peca, const std::string& alvo) {
    plat::GameObject* t = app.eng().find(GetParam().closer);
    ASSERT_NE(t, nullptr);
    plat::GameObject* p = nullptr;
    for (plat::GameObject* f : t->children())
      if (f->name() == peca) p = f;
    plat::GameObject* a = t->findChild("Alvos/" + alvo);
    ASSERT_TRUE(p && a) << peca << " " << alvo;
    // Reachable: not under the blocker of the sound before.
    ASSERT_EQ(kit::teste::descoberto(d, p), "") << peca;
    orvik1::teste::solta(app, d, p, a);
    app.advance(2.0);
  }
  void soltaTodas(int n) {
    for (int i = 1; i <= n; ++i) solta(std::to_string(i), std::to_string(i));
  }
};

const Fecho kFechos[] = {
    {1, "Game1_part10", [](Placar& t) { t.solta("1", "1"); }},
    {2, "Game2_part10", [](Placar& t) { t.solta("1", "1"); }},
    {3, "Game3_part10",
     [](Placar& t) {
       for (int k = 0; k < 4; ++k) {
         t.toca("Game3_part10/F" + std::to_string(k));
         t.app.advance(1.5);
       }
     }},
    {4, "Game4_part10", [](Placar& t) { t.soltaTodas(6); }},
    {5, "Game5_part10",
     [](Placar& t) {
       t.toca("Game5_part10/btStart");
       for (int i = 0; i < 6; ++i) {
         t.toca("Game5_part10/objetosJogo/som" + std::to_string(i + 1));
         t.toca("Game5_part10/objetosJogo/img" + std::to_string(i));
         t.app.advance(1.5);
       }
     }},
    {6, "Game6_part9", [](Placar& t) { t.soltaTodas(4); }},
};

TEST_P(Placar, TheClosersWinShowsTheWholePanelOverTheLastScreenAndBackClosesTheChain) {
  soOCloser();
  ASSERT_NE(app.eng().find(GetParam().closer), nullptr);
  GetParam().joga(*this);
  app.advance(3.0);
  ASSERT_NE(app.eng().find("PainelScore"), nullptr) << "no score panel";
  // The closer counted one win after the opener's reset.
  EXPECT_EQ(d.text("TxtPorcentagem"), "100%");
  EXPECT_EQ(d.text("TxtAcertos"), "1");
  EXPECT_EQ(d.text("TxtErros"), "0");
  for (const char* n : {"TxtPorcentagem", "TxtAcertos", "TxtErros", "PnlParabens", "PainelScore/BtnVoltar"})
    EXPECT_EQ(kit::teste::descoberto(d, n), "") << n;
  EXPECT_FALSE(d.visible("PnlTenteNovamente"));
  // The closer's screen is still up, under the panel.
  EXPECT_NE(kit::teste::descoberto(d, std::string(GetParam().closer) + "/" + GetParam().closer + "Titulo"), "");
  toca("PainelScore/BtnVoltar");
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneByName(cena), nullptr);
  EXPECT_NE(app.eng().sceneByName("menu"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cadeias51, Placar, ::testing::ValuesIn(kFechos),
                         [](const auto& i) { return "Chain" + std::to_string(i.param.cadeia); });

}  // namespace
