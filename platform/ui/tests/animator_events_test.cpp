// Animator events call a method by name on the components of the animator's object: once per pass
// through their time (once per loop), held back by a speed of 0, one log line when no component
// answers, and safe when the method destroys the object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"

namespace {

using plat::Animator;

struct Ouvinte : plat::Component, plat::AnimationEventTarget {
  std::vector<std::string> chamadas;
  bool animationEvent(const std::string& f) override {
    if (f == "destroi") {
      plat::engine().destroy(gameObject());
      return true;
    }
    if (f != "pisca" && f != "fim") return false;
    chamadas.push_back(f + "@" + std::to_string(static_cast<int>(plat::engine().time() * 10 + 0.5)));
    return true;
  }
};

class AnimatorEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Registry::addScene("cena", [this](plat::Scene& s) {
      plat::GameObject* o = s.create("maquina");
      ouvinte = o->add<Ouvinte>();
      outro = o->add<Ouvinte>();
      animator = o->add<Animator>();
      animator->addState("gira", 1.0f, true);
      animator->addState("para", 2.0f, false);
      animator->addEvent("gira", 0.5f, "pisca");
      animator->addEvent("para", 1.5f, "fim");
      animator->addEvent("para", 0.2f, "ninguem");
    });
    app.load("cena");
  }
  void TearDown() override { plat::Registry::clear(); }
  size_t linhas(const std::string& parte) {
    size_t n = 0;
    for (const auto& l : plat::logLines()) n += l.find(parte) != std::string::npos;
    return n;
  }
  plat::TestApp app;
  Ouvinte* ouvinte = nullptr;
  Ouvinte* outro = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorEvents, EventsFireOncePerLoopOnEveryAnsweringComponentAndWaitForTheSpeed) {
  app.advance(2.6);
  ASSERT_EQ(ouvinte->chamadas.size(), 3u) << "at 0.5, 1.5 and 2.5 s into the looping state";
  EXPECT_EQ(outro->chamadas, ouvinte->chamadas);

  animator->speed = 0;
  const size_t antes = ouvinte->chamadas.size();
  app.advance(3);
  EXPECT_EQ(ouvinte->chamadas.size(), antes);
  animator->speed = 1;
  app.advance(1.0);
  EXPECT_EQ(ouvinte->chamadas.size(), antes + 1);

  // A non-looping state fires its events once; a name nobody answers logs one line.
  ASSERT_TRUE(animator->play("para"));
  ouvinte->chamadas.clear();
  app.advance(5);
  ASSERT_EQ(ouvinte->chamadas.size(), 1u);
  EXPECT_EQ(ouvinte->chamadas[0].rfind("fim@", 0), 0u);
  EXPECT_EQ(linhas("animator: no method ninguem on maquina"), 1u);
}

TEST_F(AnimatorEvents, AMethodThatDestroysTheObjectEndsThePass) {
  animator->addEvent("gira", 0.3f, "destroi");
  app.advance(1.0);
  EXPECT_EQ(app.eng().find("maquina"), nullptr);
}

}  // namespace
