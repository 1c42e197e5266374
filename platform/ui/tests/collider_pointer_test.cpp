// Presses that the UI does not take reach the nearest scene collider under them, seen through the
// main camera (OnMouseDown).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/physics/physics.h"
#include "platform/ui/camera.h"
#include "platform/ui/events.h"

using namespace plat;

namespace {

// Shared by all Clicked components and emptied at the start of the test, so the final comparison
// sees this run's presses alone.
std::vector<std::string> g_log;

struct Clicked : Component {
  void OnMouseDown() override { g_log.push_back(go().name() + " down"); }
};

TEST(ColliderPointer, PressOnSceneColliderGoesToTheNearestOne) {
  g_log.clear();
  {
    Engine eng;
    Registry::addScene("S", [](Scene& s) {
      GameObject* cam = s.create("Main Camera");
      cam->setTag("MainCamera");
      cam->setPosition({0, 0, -10});
      cam->add<Camera>();
      // From the camera at z -10 these stand 11, 10 and 12 units away. The nearest is neither the
      // first nor the last created, so creation order cannot produce the right answer.
      for (auto [name, z] : {std::pair{"back", 1.f}, std::pair{"front", 0.f}, std::pair{"farther", 2.f}}) {
        GameObject* o = s.create(name);
        o->setPosition({2, 1, z});
        o->add<BoxCollider2D>();
        o->add<Clicked>();
      }
    });
    eng.loadSceneNow("S");
    Vec2 at = Camera::main()->worldToScreen({2, 1, 0}).xy();
    // A UI collider at the same pixels does not take it.
    GameObject* ui = eng.activeScene()->createUI("uiPiece", nullptr, {at.x, at.y, 50, 50});
    ui->add<BoxCollider2D>();
    ui->add<Clicked>();
    EXPECT_EQ(eventSystem().colliderHitTest(at), eng.find("front"));
    eventSystem().click(at);
    eng.runFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"front down"}));
    // With the nearest collider disabled, the hit passes to the next in depth, at z 1 rather than
    // 2.
    eng.find("front")->get<BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(eventSystem().colliderHitTest(at), eng.find("back"));
    EXPECT_EQ(eventSystem().colliderHitTest(at + Vec2{1000, 0}), nullptr);
  }
  // The engine's scope has closed, so the scene builders and statics are cleared after it is
  // destroyed.
  Registry::clear();
  Statics::resetAll();
}

}  // namespace
