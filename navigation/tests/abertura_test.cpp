// The opening scene and the scene components that let a screen run alone or stacked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/abertura.h"
#include "navigation/scenes.h"
#include "platform/ui/camera.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/input.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

using navigation::RemoveCameraSeNecessario;
using plat::GameObject;
using Nomes = std::vector<std::string>;

namespace {

// The fixture swaps the login screen for a bare canvas under the name "menu", so the test can
// check which scene the opening leads to without building the real one.
class Abertura : public ::testing::Test {
 protected:
  void SetUp() override {
    navigation::registerScenes();
    plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "CanvasLogin"); });
  }
  // The registry is static and outlives the fixture, so without this the scenes registered here
  // would still be there for the next test.
  void TearDown() override { plat::Registry::clear(); }
  plat::TestApp app;
};

TEST_F(Abertura, KeepsTheScreenAwakeAndLoadsTheLoginScreenAlone) {
  // Checking -2 before the load proves that the later -1 was set by the opening scene and is not
  // simply the starting value.
  ASSERT_EQ(plat::Input::sleepTimeout(), -2);
  app.load("Abertura");
  app.runFrames(1);
  EXPECT_EQ(plat::Input::sleepTimeout(), -1);
  EXPECT_EQ(app.eng().sceneNames(), Nomes{"menu"});
  ASSERT_NE(app.eng().activeScene(), nullptr);
  EXPECT_EQ(app.eng().activeScene()->name(), "menu");
}

// Two small scenes stand for the two ways a screen can run: "Tela" alone, where its own camera has
// to survive, and "Tela" stacked on "Base", where RemoveCameraSeNecessario gives way to the camera
// already there.
class Pilha : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Registry::addScene("Base", [](plat::Scene& s) {
      s.create("CameraBase")->add<plat::Camera>();
    });
    // The camera is the first of several root objects: the others must still wake.
    plat::Registry::addScene("Tela", [](plat::Scene& s) {
      GameObject* cam = s.create("CameraTela");
      cam->add<plat::Camera>();
      cam->add<RemoveCameraSeNecessario>();
      s.create("Conteudo");
      plat::ui::canvas(s, "CanvasTela");
    });
  }
  void TearDown() override { plat::Registry::clear(); }
  plat::TestApp app;
};

TEST_F(Pilha, CameraStaysWhenTheSceneIsAlone) {
  app.load("Tela");
  app.runFrames(2);
  GameObject* cam = app.eng().find("CameraTela");
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(plat::Camera::main(), cam->get<plat::Camera>());
}

TEST_F(Pilha, CameraGoesWhenTheSceneIsLoadedOnTop) {
  app.load("Base");
  app.eng().loadScene("Tela", plat::LoadMode::Additive);
  app.runFrames(1);
  ASSERT_EQ(app.eng().sceneNames(), (Nomes{"Base", "Tela"}));
  EXPECT_EQ(app.eng().find("CameraTela"), nullptr);
  EXPECT_EQ(plat::Camera::main(), app.eng().find("CameraBase")->get<plat::Camera>());
  EXPECT_NE(app.eng().find("Conteudo"), nullptr);
  EXPECT_NE(app.eng().find("CanvasTela"), nullptr);

  // One more frame shows that the removed camera has also left the list of roots, and that its two
  // siblings are still there in creation order.
  app.runFrames(1);
  Nomes raizes;
  for (GameObject* o : app.eng().sceneByName("Tela")->roots()) raizes.push_back(o->name());
  EXPECT_EQ(raizes, (Nomes{"Conteudo", "CanvasTela"}));
}

// Both nodes hang from the same canvas, and "Lista" is moved and scaled by 2, so keeping the local
// numbers would shift the item. To stay in place, its offset from the list, (500, -150), has to
// become (250, -75) in local units.
TEST_F(Pilha, SetParentKeepsThePlaceOnScreen) {
  plat::Registry::addScene("Conteudos", [](plat::Scene& s) {
    GameObject* c = plat::ui::canvas(s);
    GameObject* lista = plat::ui::node(c, "Lista", {-200, 100, 400, 400});
    lista->setLocalScale({2, 2, 1});
    GameObject* item = plat::ui::node(c, "Item", {300, -50, 80, 80});
    item->add<navigation::SetParent>()->RecebeConteudo = lista;
  });
  app.load("Conteudos");
  GameObject* item = app.eng().find("Item");
  const plat::Vec3 antes = item->position();
  app.runFrames(1);
  EXPECT_EQ(item->parent(), app.eng().find("Lista"));
  EXPECT_NEAR(item->position().x, antes.x, 1e-3);
  EXPECT_NEAR(item->position().y, antes.y, 1e-3);
}

// The title refresher may be left without its launcher, and the empty component does nothing:
// switching their objects on and off again, and unloading their scene, goes by without a trace.
TEST_F(Pilha, TitleRefresherWithoutItsLauncherAndTheEmptyComponentDoNothing) {
  plat::Registry::addScene("Painel", [](plat::Scene& s) {
    GameObject* p = s.create("PainelTitulo");
    p->add<navigation::Titulos>();  // chamaDidaticos left empty
    p->add<navigation::TestCompression>();
    GameObject* q = s.create("PainelComLancador");
    // Switched off before the components are added, so this panel first becomes active inside the
    // loop below.
    q->setActive(false);
    q->add<navigation::Titulos>()->chamaDidaticos = q->add<navigation::ChamaDidaticos>();
  });
  app.load("Painel");
  app.runFrames(1);
  // Cleared after the first frame, so the final check on an empty log covers just the switching
  // and the unloading.
  plat::clearLog();
  for (const char* nome : {"PainelTitulo", "PainelComLancador"}) {
    GameObject* o = nullptr;
    // The visit also reaches inactive objects, which is needed for "PainelComLancador" because it
    // is created switched off.
    app.eng().visitAll([&](GameObject& g) {
      if (g.name() == nome) o = &g;
    });
    ASSERT_NE(o, nullptr);
    // Two rounds are needed for the panel that begins inactive: its first round is just a first
    // activation, the second a real switch off and on.
    for (int i = 0; i < 2; ++i) {
      o->setActive(false);
      o->setActive(true);
      app.runFrames(1);
    }
  }
  app.eng().unloadScene("Painel");
  app.runFrames(1);
  EXPECT_EQ(app.eng().sceneCount(), 0);
  EXPECT_TRUE(plat::logLines().empty());
}

}  // namespace
