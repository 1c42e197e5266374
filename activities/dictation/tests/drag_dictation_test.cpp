// Word boxes dropped on pictures: by name, snapped on the right one, home from anything else.
#include <gtest/gtest.h>

#include <vector>

#include "activities/dictation/drag_dictation.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace {

using dictation::DragAndDropDictation;

// The box starts 300 units from Resposta1 and farther from the other two; with every side 100
// long, it overlaps nothing until it is dragged.
void caixas(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto alvo = [&](const char* nome, plat::Vec2 p) {
    plat::GameObject* o = &plat::ui::image(c, nome, {p.x, p.y, 100, 100})->go();
    o->add<plat::BoxCollider2D>();
    // The picture takes no pointer events, so it can meet the box only through its collider.
    o->get<plat::Image>()->raycastTarget = false;
  };
  alvo("Resposta1", {-400, 300});
  alvo("Resposta2", {0, 0});
  alvo("Outro", {0, -300});
  plat::GameObject* caixa = &plat::ui::image(c, "Fundo1", {-400, 0, 100, 100})->go();
  caixa->add<plat::BoxCollider2D>()->isTrigger = true;
  caixa->add<DragAndDropDictation>();
}

struct Caixa : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  DragAndDropDictation* box = nullptr;
  int certos = 0, errados = 0;
  void SetUp() override {
    plat::Registry::addScene("caixas", &caixas);
    app.load("caixas");
    app.runFrames(2);
    box = app.eng().find("Fundo1")->get<DragAndDropDictation>();
    // The counters run for the whole test; a test that wants a count per drop has to zero it
    // itself.
    box->ChamaTocarSomAcerto.add([this] { ++certos; });
    box->ChamaTocarSomErro.add([this] { ++errados; });
  }
  void TearDown() override { plat::Registry::clear(); }
  // Drags the box through the given screen points, ten frames per leg, and lets it go at the last.
  void arrasta(std::vector<plat::Vec2> pontos) {
    auto& es = plat::eventSystem();
    plat::Vec2 a = d.screenPoint(&box->go());
    es.pointerDown(a);
    app.runFrames(1);
    for (plat::Vec2 b : pontos) {
      // Small steps with a frame after each let the physics see what the box crosses. The 400
      // units to Resposta2 go by at 40 a frame, less than the box's width, so no target is jumped
      // over.
      for (int i = 1; i <= 10; ++i) {
        es.pointerMove(plat::Vec2::lerp(a, b, i / 10.0f));
        app.runFrames(1);
      }
      // The next leg starts where this one ended, which also leaves the release point in `a` after
      // the last leg.
      a = b;
    }
    es.pointerUp(a);
    app.runFrames(1);
  }
  plat::Vec2 em(const char* nome) { return d.screenPoint(app.eng().find(nome)); }
};

TEST_F(Caixa, RightDropSnapsHidesTheImageAndClearsLater) {
  const plat::Vec3 alvo = app.eng().find("Resposta1")->position();
  arrasta({em("Resposta1")});
  EXPECT_EQ(certos, 1);
  EXPECT_EQ(errados, 0);
  EXPECT_EQ(box->go().position().x, alvo.x);
  EXPECT_EQ(box->go().position().y, alvo.y);
  EXPECT_EQ(box->go().position().z, 0);
  EXPECT_FALSE(app.eng().find("Resposta1")->get<plat::Image>()->enabled());
  EXPECT_EQ(box->ObjetoColidido(), "Resposta1");
  // The name outlasts the drop and is gone only after this wait.
  app.advance(0.52);
  EXPECT_EQ(box->ObjetoColidido(), "");
  // Dragged off and dropped right again: counts again.
  arrasta({{800, 100}, em("Resposta1")});
  EXPECT_EQ(certos, 2);
}

TEST_F(Caixa, OtherDropsGoHome) {
  const plat::Vec3 casa0 = box->go().position();
  struct Linha {
    const char* caso;
    std::vector<plat::Vec2> caminho;
    int errados;
  };
  const plat::Vec2 r2 = em("Resposta2"), outro = em("Outro"), vazio = {1800, 100};
  // What counts is the last collider met, not the release point: let go in empty space, Resposta2
  // is still an error, but meeting Outro after it makes the drop count as nothing.
  for (const Linha& l : {Linha{"wrong target", {r2}, 1}, Linha{"nothing", {{100, 650}}, 0},
                         Linha{"over Resposta2, then empty space", {r2, vazio}, 1},
                         Linha{"over Resposta2, then another collider", {r2, outro, vazio}, 0}}) {
    SCOPED_TRACE(l.caso);
    errados = 0;
    arrasta(l.caminho);
    EXPECT_EQ(errados, l.errados);
    // Never zeroed between cases, so this holds for all the drops so far.
    EXPECT_EQ(certos, 0);
    EXPECT_EQ(box->go().position().x, casa0.x);
    EXPECT_EQ(box->go().position().y, casa0.y);
    EXPECT_EQ(box->ObjetoColidido(), "");
    app.runFrames(3);
  }
}

}  // namespace
