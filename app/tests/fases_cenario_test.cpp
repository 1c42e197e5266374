// The adventure's stages as a child walks into them, read from the drawn frame: every stage of both
// adventures stands in a scenery of its own (its sky a picture, no two stages alike), its number is
// legible on its sign; and the closing scene plays its closing picture, the bear walking to the
// castle and a celebration there, for the scene's time before the app goes back to "menu".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

namespace tk = plat::testkit;

void alunoDoLivro(int livro) {
  testes::alunaNoLivro(livro, true);
}

plat::Rect tela() {
  return {0, 0, static_cast<float>(plat::Input::screenWidth()), static_cast<float>(plat::Input::screenHeight())};
}

// The sky and the far land behind the stage, clear of the controls and the sign, down to the
// ground's top.
plat::Rect ceu() {
  const plat::Rect t = tela();
  return {t.w * 0.25f, t.h * 0.42f, t.w * 0.7f, t.h * 0.38f};
}

// The ground along the bottom of the screen, from its top edge down, right of the stick.
plat::Rect chao() {
  const plat::Rect t = tela();
  return {t.w * 0.25f, t.h * 0.05f, t.w * 0.5f, t.h * 0.36f};
}

TEST(FasesDaAventura, EachStageStandsInASceneryOfItsOwnWithItsNumberLegible) {
  struct Serie {
    const char* prefixo;
    int livro;
  };
  for (const Serie& serie : {Serie{"adv1_", 51}, Serie{"advOrviFase", 4}}) {
    std::vector<tk::Drawn> quadros;
    for (int n = 1; n <= 13; ++n) {
      const std::string cena = serie.prefixo + std::to_string(n);
      SCOPED_TRACE(cena);
      plat::TestApp app;
      app::registerAll();
      alunoDoLivro(serie.livro);
      app.load(cena);
      app.advance(2.5);  // the black veil fades in 2 s
      tk::Drawn f = tk::draw();
      ASSERT_TRUE(f.ok());
      EXPECT_TRUE(tk::showsPicture(f, ceu())) << "the sky is a flat fill: " << tk::colours(f, ceu()) << " colours";
      // The ground is a textured earth (bands and pebbles), a few colours more than a box.
      EXPECT_TRUE(tk::showsPicture(f, chao(), 6)) << "the ground is a flat fill: " << tk::colours(f, chao()) << " colours";
      plat::GameObject* nivel = app.eng().find("Leveltxt");
      ASSERT_NE(nivel, nullptr);
      EXPECT_EQ(nivel->get<plat::Text>()->text, "STAGE: " + std::to_string(n));
      EXPECT_GE(tk::contrast(f, nivel->worldRect()), 4.5) << "the stage number is faint";
      quadros.push_back(std::move(f));
      plat::Registry::clear();
    }
    // No two stages alike: most of the sky and ground differs between any two of them.
    for (size_t a = 0; a < quadros.size(); ++a)
      for (size_t b = a + 1; b < quadros.size(); ++b) {
        const double ceus = tk::changedShare(quadros[a], quadros[b], ceu());
        const double chaos = tk::changedShare(quadros[a], quadros[b], chao());
        EXPECT_GT(ceus + chaos, 0.5) << serie.prefixo << a + 1 << " and " << serie.prefixo << b + 1
                                     << " look alike: sky " << ceus << ", ground " << chaos;
      }
  }
}

TEST(FasesDaAventura, TheClosingScenePlaysTheBearReachingTheCastleAndACelebration) {
  plat::TestApp app;
  app::registerAll();
  alunoDoLivro(51);
  app.load("orviCenaFinal");
  app.advance(0.5);
  const tk::Drawn inicio = tk::draw();
  ASSERT_TRUE(inicio.ok());
  EXPECT_TRUE(tk::showsPicture(inicio, tela())) << "the closing picture is a flat fill";
  plat::GameObject* urso = app.eng().find("Urso");
  plat::GameObject* castelo = app.eng().find("Castelo");
  ASSERT_NE(urso, nullptr);
  ASSERT_NE(castelo, nullptr);
  EXPECT_TRUE(tk::showsPicture(inicio, urso->worldRect())) << "the bear is drawn";
  EXPECT_TRUE(tk::showsPicture(inicio, castelo->worldRect())) << "the castle is drawn";
  const plat::Rect ursoNoInicio = urso->worldRect();

  // Halfway through the scene's time the bear stands at the castle and the celebration bursts out.
  app.advance(4.0);
  const tk::Drawn festa = tk::draw();
  EXPECT_GT(urso->worldRect().x, castelo->worldRect().x) << "the bear walked to the castle";
  EXPECT_TRUE(tk::changed(inicio, festa, ursoNoInicio, 0.3)) << tk::describe(inicio, festa, ursoNoInicio);
  plat::GameObject* confete = app.eng().find("Confete");
  ASSERT_NE(confete, nullptr);
  EXPECT_TRUE(confete->activeInHierarchy());
  EXPECT_TRUE(tk::changed(inicio, festa, confete->worldRect(), 0.1)) << tk::describe(inicio, festa, confete->worldRect());
  EXPECT_EQ(app.eng().find("videoFinal") != nullptr, true) << "the closing scene is still shown";

  // After the scene's time (8 s) the app is back at "menu".
  app.advance(4.0);
  bool noMenu = false;
  for (int i = 0; i < app.eng().sceneCount(); ++i) noMenu = noMenu || app.eng().sceneAt(i)->name() == "menu";
  EXPECT_TRUE(noMenu);
  plat::Registry::clear();
}

}  // namespace
