// The loading panel's hand-over to the module chooser, and the chooser itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/loading.h"
#include "navigation/modulos.h"
#include "navigation/scenes.h"
#include "platform/ui/camera.h"
#include "platform/testkit/driver.h"
#include "platform/core/engine.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

using navigation::Loading;
using plat::GameObject;
using plat::Micros;
using plat::Vec3;
using Nomes = std::vector<std::string>;

namespace {

// Each load of "menuLogado" runs the builder again and points `loading` at the panel just built. A
// test that reloads the menu must copy the handle first if it still needs the old panel.
class Navegacao : public ::testing::Test {
 protected:
  void SetUp() override {
    // "Modulos" is not among the scenes added here, so the chooser under test is the one
    // registerScenes() provides.
    navigation::registerScenes();
    // The main menu as far as the loading panel needs it.
    plat::Registry::addScene("menuLogado", [this](plat::Scene& s) {
      GameObject* cam = s.create("Main Camera");
      cam->setTag("MainCamera");
      cam->add<plat::Camera>();
      GameObject* c = plat::ui::canvas(s, "CanvasMenu");
      GameObject* hud = &plat::ui::image(c, "pnlHUD", {0, 480, 1920, 120})->go();
      GameObject* livros = plat::ui::node(c, "Livros", {0, 0, 1600, 600});
      GameObject* pnl = navigation::buildLoadingPanel(c);
      loading = pnl->get<Loading>();
      loading->cameraMenuLogado = cam;
      loading->desabilitaEmGame = {hud, livros};
    });
    for (const char* nome : {"Sincronia", "player", "VideoPlayer"})
      plat::Registry::addScene(nome, [nome](plat::Scene& s) { s.create(std::string(nome) + "Raiz"); });
  }
  // The menu's builder has captured `this`. Clearing the registry keeps a later test from running
  // a builder tied to a fixture that no longer exists.
  void TearDown() override { plat::Registry::clear(); }

  // Comparisons with this list depend on order: the menu comes first and the stacked scenes
  // follow.
  Nomes cenas() const { return app.eng().sceneNames(); }
  // Runs frames until `s` seconds have passed since `t0`.
  void ate(Micros t0, double s) {
    while (app.eng().now() - t0 < static_cast<Micros>(s * 1e6 + 0.5)) app.runFrames(1);
  }
  // As the book screen does it: shows the panel and starts the loading.
  Micros iniciaLoading() {
    // The time returned is the zero for the later ate() calls, so their limits are absolute:
    // ate(t0, 4.0) after ate(t0, 3.98) runs only what is left of the 4 seconds.
    loading->go().setActive(true);
    loading->IniciarLoading();
    return app.eng().now();
  }
  // Stacks the chooser directly, without the loading panel and its four seconds. A failed ASSERT
  // leaves only this helper, and the calling test goes on.
  void abreModulos() {
    app.load("menuLogado");
    app.eng().loadScene("Modulos", plat::LoadMode::Additive);
    app.runFrames(2);
    ASSERT_EQ(cenas(), (Nomes{"menuLogado", "Modulos"}));
  }
  // The lookup result is used unchecked, so call this only while "Modulos" is loaded.
  navigation::modulos& chooser() { return *app.eng().find("controleModulos")->get<navigation::modulos>(); }

  // Mutable because cenas() is const and still needs eng(). It must stay declared before `d`,
  // which is built from it.
  mutable plat::TestApp app;
  plat::Comp<Loading> loading;
  plat::Driver d{app};
};

// ------------------------------------------------------------------ loading panel

struct CasoLivro {
  // semCameraDoMenu is true for the books whose hand-over removes the menu's "Main Camera".
  int livro;
  bool semCameraDoMenu;
};

class HandOver : public Navegacao, public ::testing::WithParamInterface<CasoLivro> {};

TEST_P(HandOver, FourSecondsLaterModulosOpensOnTopOfTheMenu) {
  app.prefs().setInt("livroEscolhido", GetParam().livro);
  app.load("menuLogado");
  // Kept as a handle rather than a raw pointer, so that it can still be tested as a bool once the
  // camera may have been destroyed.
  plat::Obj camera = app.eng().find("Main Camera");
  const Micros t0 = iniciaLoading();

  // The checks at 3.98 s and 4.0 s enclose the hand-over: nothing may have changed at the first,
  // and everything must be done by the second.
  ate(t0, 3.98);
  EXPECT_EQ(cenas(), Nomes{"menuLogado"});
  EXPECT_TRUE(d.visible("pnlHUD"));
  EXPECT_TRUE(d.visible("PnlLoading"));

  ate(t0, 4.0);
  EXPECT_EQ(cenas(), (Nomes{"menuLogado", "Modulos"}));
  // An additive load leaves the menu as the active scene, which VoltaGame() relies on when it
  // reloads the active scene.
  EXPECT_EQ(app.eng().activeScene()->name(), "menuLogado");
  EXPECT_EQ(static_cast<bool>(camera), !GetParam().semCameraDoMenu);
  EXPECT_FALSE(d.visible("pnlHUD"));
  EXPECT_EQ(app.eng().find("Livros"), nullptr);
  EXPECT_FALSE(d.visible("PnlLoading"));

  // The chooser on top answers taps.
  ASSERT_TRUE(d.tap("BtnAtividades"));
  // The menu's canvas is still loaded underneath, so a tap that works shows that nothing of it
  // blocks the chooser.
  EXPECT_TRUE(d.visible("telaTipoDeJogo"));
}

INSTANTIATE_TEST_SUITE_P(Livros, HandOver,
                         ::testing::Values(CasoLivro{51, true}, CasoLivro{69, true}, CasoLivro{52, false},
                                           CasoLivro{4, false}, CasoLivro{5, false}, CasoLivro{47, false}));

TEST_F(Navegacao, SwitchingThePanelOffEndsWhatWasStillPlannedOnIt) {
  app.prefs().setInt("livroEscolhido", 52);
  app.load("menuLogado");
  // Both pointers are taken while the panel is still on. The objects outlive the hand-over because
  // the panel is switched off, not destroyed.
  GameObject* borda = loading->LoadBorda.get();
  GameObject* barra = loading->LoadBarra.get();
  const Micros t0 = iniciaLoading();
  ate(t0, 4.0);
  ASSERT_FALSE(loading->go().activeSelf());
  ate(t0, 4.5);
  // The bar's move was already asked for and ends on its own; the frame's fade-out at 4.1 s never
  // starts, so the frame is simply gone with its panel.
  EXPECT_EQ(barra->localScale(), Vec3::one());
  // activeSelf() reads the frame's own flag, which nothing has cleared, while visible() also
  // depends on the panel above it being on.
  EXPECT_TRUE(borda->activeSelf());
  EXPECT_FALSE(d.visible("LoadBorda"));
}

// The panel's two buttons: the sync scene on top; the scene shown alone opens again, fresh.
TEST_F(Navegacao, SyncButtonStacksSincroniaAndBackToGameReloadsTheActiveSceneAlone) {
  app.load("menuLogado");
  plat::Comp<Loading> primeiro = loading;
  primeiro->Sincro();
  app.runFrames(1);
  EXPECT_EQ(cenas(), (Nomes{"menuLogado", "Sincronia"}));
  // Leaves a mark on the old scene: a rebuilt menu starts with the HUD on, so finding it later
  // tells a reload from a scene that was merely kept.
  app.eng().find("pnlHUD")->setActive(false);

  primeiro->VoltaGame();
  app.runFrames(1);
  EXPECT_EQ(cenas(), Nomes{"menuLogado"});
  // `primeiro` belongs to the destroyed scene and turns false, while `loading` was set again by
  // the builder during the reload.
  EXPECT_FALSE(primeiro) << "the old scene's panel is gone";
  ASSERT_TRUE(loading);
  EXPECT_NE(d.find("pnlHUD"), nullptr) << "a fresh copy of the scene";
}

TEST_F(Navegacao, WithoutGameThePanelOnlyAnimates) {
  // Book 51 is one whose hand-over removes the menu camera, so the camera check at the end would
  // notice a hand-over that still ran.
  app.prefs().setInt("livroEscolhido", 51);
  app.load("menuLogado");
  // Must come after the load, which builds the panel, and before the loading starts.
  loading->Game = plat::Obj();
  GameObject* logo = loading->LogoZelto.get();
  GameObject* borda = loading->LoadBorda.get();
  GameObject* barra = loading->LoadBarra.get();
  std::vector<GameObject*> nuvens;
  for (size_t i = 0; i < 4; ++i) nuvens.push_back(loading->ListaNuvens.at(i).get());
  const Micros t0 = iniciaLoading();
  EXPECT_FALSE(borda->activeSelf());

  // Moves without a delay start at the first frame after the call; each cloud drifts to its place.
  ate(t0, 0.52);
  const Vec3 destinos[4] = {{487, 288, 0}, {-717, 221, 0}, {375, -309, 0}, {-544, -175, 0}};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(nuvens[i]->localPosition(), destinos[i]) << "cloud " << i;
  ate(t0, 2.02);
  EXPECT_EQ(logo->localScale(), Vec3::one());
  // The frame is checked on both sides of each change: off at 2.08 s and on at 2.1 s, then on at
  // 4.28 s and off at 4.3 s.
  ate(t0, 2.08);
  EXPECT_FALSE(borda->activeSelf());
  ate(t0, 2.1);
  EXPECT_TRUE(d.visible("LoadBorda"));
  ate(t0, 4.1);
  EXPECT_EQ(barra->localScale(), Vec3::one());
  ate(t0, 4.28);
  EXPECT_TRUE(borda->activeSelf());
  ate(t0, 4.3);
  EXPECT_FALSE(borda->activeSelf());

  // Two seconds past the usual hand-over, the scenes, the panel, the HUD and the camera are all as
  // they were.
  ate(t0, 6);
  EXPECT_EQ(cenas(), Nomes{"menuLogado"});
  EXPECT_TRUE(d.visible("PnlLoading"));
  EXPECT_TRUE(d.visible("pnlHUD"));
  EXPECT_NE(app.eng().find("Main Camera"), nullptr);
}

// ------------------------------------------------------------------ module chooser

TEST_F(Navegacao, StackedChooserLeavesDrawingToTheMenuCamera) {
  abreModulos();
  app.runFrames(1);
  for (GameObject* o : app.eng().sceneByName("Modulos")->roots()) EXPECT_EQ(o->get<plat::Camera>(), nullptr);
  EXPECT_EQ(plat::Camera::main(), app.eng().find("Main Camera")->get<plat::Camera>());
}

struct CasoTipo {
  int id;
  const char* botao;  // the answer button, or null to call the handler with `id`
  const char* valor;
};

class TipoDeJogo : public Navegacao, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(TipoDeJogo, StoresTheChoiceOpensSincroniaAndLeavesModulos) {
  // A value that is no valid answer, so the final check proves that the handler wrote the
  // preference.
  app.prefs().setString("ComAdventure", "?");
  abreModulos();
  ASSERT_TRUE(d.tap("BtnAtividades"));
  ASSERT_TRUE(d.visible("telaTipoDeJogo"));
  EXPECT_FALSE(d.tap("BtnAudios"));  // the question covers the modules
  if (GetParam().botao) {
    ASSERT_TRUE(d.tap(GetParam().botao));
  } else {
    // A direct call needs a frame afterwards for the scene change to take effect.
    chooser().defineTipoDeJogo(GetParam().id);
    app.runFrames(1);
  }
  EXPECT_EQ(app.prefs().getString("ComAdventure"), GetParam().valor);
  // "Sincronia" takes the chooser's place instead of stacking on it, unlike after
  // irParaAdventure().
  EXPECT_EQ(cenas(), (Nomes{"menuLogado", "Sincronia"}));
}

// Id 2 belongs to no button and stores "N" like 0; of the three, only 1 stores "S".
INSTANTIATE_TEST_SUITE_P(Respostas, TipoDeJogo,
                         ::testing::Values(CasoTipo{1, "BtnComAdventure", "S"}, CasoTipo{0, "BtnSemAdventure", "N"},
                                           CasoTipo{2, nullptr, "N"}));

struct CasoModulo {
  int id;
  const char* botao;  // the module button, or null to call the handler with `id`
  const char* cenaPorCima;  // the scene loaded on top of "Modulos", or null
  bool pergunta;
};

class Modulo : public Navegacao, public ::testing::WithParamInterface<CasoModulo> {};

TEST_P(Modulo, OpensTheChosenModule) {
  abreModulos();
  if (GetParam().botao) {
    ASSERT_TRUE(d.tap(GetParam().botao));
  } else {
    chooser().defineModulo(GetParam().id);
    app.runFrames(1);
  }
  Nomes esperadas{"menuLogado", "Modulos"};
  if (GetParam().cenaPorCima) esperadas.push_back(GetParam().cenaPorCima);
  EXPECT_EQ(cenas(), esperadas);
  EXPECT_EQ(d.visible("telaTipoDeJogo"), GetParam().pergunta);
  // Choosing a module stores nothing, not even when the question opens. The preference is written
  // once the question is answered.
  EXPECT_FALSE(app.prefs().has("ComAdventure"));
}

// Ids 0 and 4 lie just outside the range of the three buttons and must open neither a scene nor
// the question.
INSTANTIATE_TEST_SUITE_P(Modulos, Modulo,
                         ::testing::Values(CasoModulo{1, "BtnAtividades", nullptr, true},
                                           CasoModulo{2, "BtnAudios", "player", false},
                                           CasoModulo{3, "BtnVideos", "VideoPlayer", false},
                                           CasoModulo{0, nullptr, nullptr, false},
                                           CasoModulo{4, nullptr, nullptr, false}));

TEST_F(Navegacao, BackLoadsTheMenuAlone) {
  abreModulos();
  ASSERT_TRUE(d.tap("BtnVoltar"));
  app.runFrames(1);
  EXPECT_EQ(cenas(), Nomes{"menuLogado"});
  EXPECT_TRUE(d.visible("pnlHUD"));
}

// The shortcut skips the question, so no answer is stored, and "Modulos" stays loaded beneath
// "Sincronia".
TEST_F(Navegacao, AdventureShortcutKeepsTheChoiceAndTheChooser) {
  abreModulos();
  chooser().irParaAdventure();
  app.runFrames(1);
  EXPECT_EQ(cenas(), (Nomes{"menuLogado", "Modulos", "Sincronia"}));
  EXPECT_FALSE(app.prefs().has("ComAdventure"));
}

}  // namespace
