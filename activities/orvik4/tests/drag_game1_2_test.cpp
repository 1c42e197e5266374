// The balloon piece: what reaches the screen on "Game1_2" (a fixture that records its calls) when a
// person drags it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/orvik4/arraste.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

// Stands in for the balloon screen: records each check as "zone:piece".
struct Cha_orvi4_2 : plat::Component, kit::ParteDeArraste {
  std::vector<std::string> chamadas;
  using kit::ParteDeArraste::ConfereAcerto;
  void ConfereAcerto(plat::GameObject* colisor, plat::GameObject* btn) override {
    chamadas.push_back(colisor->name() + ":" + btn->name());
  }
};

plat::GameObject* zona(plat::GameObject* pai, const std::string& nome, plat::Rect r) {
  plat::Image* img = plat::ui::image(pai, nome, r);
  img->raycastTarget = false;
  img->go().setTag("colisor");
  img->go().add<plat::BoxCollider2D>()->isTrigger = true;
  return &img->go();
}

// Balloon pieces "1" and "2"; zones "1" and "2"; a big zone "3" around piece "3".
void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, "Game1_2", {0, 0, 1600, 900});
  o->add<Cha_orvi4_2>();
  plat::GameObject* zonas = plat::ui::node(o, "Zonas", {0, 0, 1600, 900});
  zona(zonas, "1", {-400, 250, 150, 150});
  zona(zonas, "2", {0, 250, 150, 150});
  zona(zonas, "3", {450, -300, 400, 400});
  plat::GameObject* baloes = plat::ui::node(o, "Baloes", {0, 0, 1600, 900});
  for (int i = 1; i <= 3; ++i) {
    plat::Image* img = plat::ui::image(baloes, std::to_string(i), {-450.0f + 300 * (i - 1), -300, 100, 100}, "", {0.5f, 0.5f, 0.5f, 0.5f});
    if (i == 3) img->go().setPosition({450, -300, 0});
    img->go().add<plat::BoxCollider2D>()->isTrigger = true;
    img->go().add<orvik4::Drag_Game1_2>();
  }
}

struct Balao : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  Cha_orvi4_2* tela = nullptr;
  void SetUp() override {
    plat::Registry::addScene("B", &cena);
    app.load("B");
    app.runFrames(2);
    tela = app.eng().find("Canvas/Game1_2")->get<Cha_orvi4_2>();
  }
  void TearDown() override { plat::Registry::clear(); }
  plat::GameObject* o(const std::string& n) { return app.eng().find("Canvas/Game1_2/Baloes/" + n); }
  plat::GameObject* z(const std::string& n) { return app.eng().find("Canvas/Game1_2/Zonas/" + n); }
  // A drag along the points, let go at the last.
  void arrasta(plat::GameObject* p, std::vector<plat::Vec2> pontos) {
    auto& es = plat::eventSystem();
    plat::Vec2 a = d.screenPoint(p);
    es.pointerDown(a);
    app.runFrames(1);
    for (const plat::Vec2& b : pontos)
      for (int i = 1; i <= 6; ++i) {
        es.pointerMove(plat::Vec2::lerp(a, b, static_cast<float>(i) / 6));
        app.runFrames(1);
        if (i == 6) a = b;
      }
    es.pointerUp(a);
    app.runFrames(2);
  }
};

TEST_F(Balao, AReleaseOverAZoneIsCheckedOnceAndThePieceAlwaysReturns) {
  plat::GameObject* p = o("1");
  const plat::Vec3 casa = p->position();
  arrasta(p, {d.screenPoint(z("2"))});  // wrong
  arrasta(p, {d.screenPoint(z("1"))});  // right: still returns, the screen decides
  EXPECT_EQ(tela->chamadas, (std::vector<std::string>{"2:1", "1:1"}));
  EXPECT_EQ(p->position().x, casa.x);
  EXPECT_EQ(p->position().y, casa.y);
  const plat::Color cor = p->get<plat::Image>()->color;
  EXPECT_EQ(cor.r, 255);  // 255 in every channel: opaque white
  EXPECT_EQ(cor.a, 255);
}

TEST_F(Balao, NoCheckWhenTheStartLiesInTheZoneOrTheZoneIsOnlyCrossed) {
  arrasta(o("3"), {d.screenPoint(o("3")) + plat::Vec2{60, 60}});  // within its own zone
  plat::GameObject* p = o("2");
  const plat::Vec2 fora = d.screenPoint(p) + plat::Vec2{0, 120};
  arrasta(p, {d.screenPoint(z("2")), fora});  // across zone "2", let go over nothing
  EXPECT_TRUE(tela->chamadas.empty());
  // No screen under the name: ignored.
  plat::GameObject* um = z("1");
  app.eng().find("Canvas/Game1_2")->setName("Outro");
  arrasta(p, {d.screenPoint(um)});
  EXPECT_TRUE(tela->chamadas.empty());
}

}  // namespace
