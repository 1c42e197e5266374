// The driver acting as a person: a drag piece carried over two drop targets and released.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/testkit/driver.h"
#include "platform/ui/events.h"
#include "platform/physics/physics.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

using namespace plat;

namespace {

std::vector<std::string> g_events;

struct Peca : Component {
  Vec3 home;
  int64_t endFrame = -1;
  std::vector<Vec2> deltas;
  void OnBeginDrag(PointerEvent& e) override {
    home = go().position();
    g_events.push_back("begin");
    (void)e;
  }
  void OnDrag(PointerEvent& e) override {
    go().setPosition(go().position() + Vec3(e.delta));
    deltas.push_back(e.delta);
  }
  void OnEndDrag(PointerEvent&) override {
    go().setPosition(home);  // jumps home
    endFrame = engine().frameCount();
    g_events.push_back("end");
  }
};

struct Alvo : Component {
  std::vector<int64_t> exits;
  void OnTriggerEnter2D(Collider2D& other) override { g_events.push_back(name() + " enter " + other.name()); }
  void OnTriggerExit2D(Collider2D& other) override {
    g_events.push_back(name() + " exit " + other.name());
    exits.push_back(engine().frameCount());
  }
};

TEST(DriverDrag, PieceOverTwoTargetsEntersWhileHeldAndExitsOncePerTargetAfterJumpingHome) {
  g_events.clear();
  TestApp app;
  Registry::addScene("Drag", [](Scene& s) {
    auto* c = ui::canvas(s);
    for (auto [name, x] : {std::pair{"AlvoA", 100.0f}, std::pair{"AlvoB", 200.0f}}) {
      auto* img = ui::image(c, name, {x, 0, 150, 150});
      img->raycastTarget = false;
      img->go().add<BoxCollider2D>()->isTrigger = true;
      img->go().add<Alvo>();
    }
    auto* peca = ui::image(c, "Peca", {-500, 0, 80, 80});
    peca->go().add<BoxCollider2D>()->isTrigger = true;
    peca->go().add<Peca>();
  });
  app.load("Drag");
  app.runFrames(2);
  Driver d(app);
  Vec3 start = app.eng().find("Peca")->position();
  // The overlap of both targets is centred at x = 150 from the screen's centre.
  ASSERT_TRUE(d.dragTo("Peca", {960 + 150, 540}));
  auto* peca = app.eng().find("Peca")->get<Peca>();
  EXPECT_EQ(app.eng().find("Peca")->position(), start);
  // Entered both while held, in the order the piece reached them.
  auto pos = [&](const std::string& e) { return std::find(g_events.begin(), g_events.end(), e) - g_events.begin(); };
  EXPECT_LT(pos("AlvoA enter Peca"), pos("end"));
  EXPECT_LT(pos("AlvoB enter Peca"), pos("end"));
  EXPECT_LT(pos("AlvoA enter Peca"), pos("AlvoB enter Peca"));
  app.runFrames(3);
  auto* a = app.eng().find("AlvoA")->get<Alvo>();
  auto* b = app.eng().find("AlvoB")->get<Alvo>();
  ASSERT_EQ(a->exits.size(), 1u);
  ASSERT_EQ(b->exits.size(), 1u);
  EXPECT_EQ(a->exits[0], peca->endFrame + 1);
  EXPECT_EQ(b->exits[0], peca->endFrame + 1);
  // The drag's movements add up to the path from the press to the release point.
  Vec2 sum;
  for (Vec2 v : peca->deltas) sum += v;
  EXPECT_NEAR(sum.x, 150 - (-500), 0.01);
  EXPECT_NEAR(sum.y, 0, 0.01);
  Registry::clear();
}

TEST(DriverTap, CoveredTargetFailsAndSaysWhatCoversIt) {
  TestApp app;
  int clicks = 0;
  Registry::addScene("Tap", [&clicks](Scene& s) {
    auto* c = ui::canvas(s);
    ui::button(c, "Botao", {0, 0, 200, 80}, "Ok")->onClick.add([&clicks] { ++clicks; });
    ui::panel(c, "Painel");
  });
  app.load("Tap");
  app.runFrames(1);
  Driver d(app);
  auto r = d.tap("Botao");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("Canvas/Painel"), std::string::npos) << r.error;
  EXPECT_EQ(clicks, 0);
  app.eng().find("Painel")->setActive(false);
  EXPECT_TRUE(d.tap("Botao"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(d.text("Botao"), "Ok");
  Registry::clear();
}


// A screen that deals its pieces in Start: an action sent before the first frame still reaches the
// piece it names, wherever the deal put it.
struct Baralha : Component {
  std::vector<Obj> pecas;
  void Start() override {
    Vec3 a = pecas[0]->position();
    pecas[0]->setPosition(pecas[1]->position());
    pecas[1]->setPosition(a);
  }
};
struct Arrastavel : Component {
  void OnDrag(PointerEvent& e) override { go().setPosition(go().position() + Vec3(e.delta)); }
};

TEST(DriverFirstFrame, DragAndTapReachTheNamedPieceAfterTheScreenDealtItsPieces) {
  for (bool driverFirst : {true, false}) {
    SCOPED_TRACE(driverFirst ? "driver made before the load" : "driver made after the load");
    TestApp app;
    std::vector<std::string> taps;
    Registry::addScene("Baralho", [&taps](Scene& s) {
      auto* c = ui::canvas(s);
      ui::image(c, "Zona", {0, 300, 200, 200});
      auto* baralha = c->add<Baralha>();
      for (int i = 1; i <= 2; ++i) {
        auto* p = ui::image(c, "Peca" + std::to_string(i), {-400.0f + 800 * static_cast<float>(i - 1), -200, 100, 100});
        p->go().add<Arrastavel>();
        baralha->pecas.push_back(Obj(&p->go()));
      }
      auto* trocaBotoes = c->add<Baralha>();
      for (int i = 1; i <= 2; ++i) {
        const std::string n = "Botao" + std::to_string(i);
        auto* b = ui::button(c, n, {-400.0f + 800 * static_cast<float>(i - 1), 0, 100, 60}, n);
        b->onClick.add([&taps, n] { taps.push_back(n); });
        trocaBotoes->pecas.push_back(Obj(&b->go()));
      }
    });
    std::unique_ptr<Driver> d;
    if (driverFirst) d = std::make_unique<Driver>(app);
    app.load("Baralho");
    if (!driverFirst) d = std::make_unique<Driver>(app);
    const Vec2 dealt1 = d->screenPoint(app.eng().find("Peca1"));
    ASSERT_TRUE(d->drag("Peca2", "Zona"));
    const Vec2 zona = d->screenPoint(app.eng().find("Zona"));
    EXPECT_NEAR((d->screenPoint(app.eng().find("Peca2")) - zona).length(), 0, 1) << "the piece named was carried";
    EXPECT_NE(d->screenPoint(app.eng().find("Peca1")).x, dealt1.x) << "the deal ran before the press";
    EXPECT_GT((d->screenPoint(app.eng().find("Peca1")) - zona).length(), 100) << "the other piece stayed";
    app.load("Baralho");
    ASSERT_TRUE(d->tap("Botao2"));
    EXPECT_EQ(taps, std::vector<std::string>{"Botao2"});
    Registry::clear();
  }
}

}  // namespace

// What takes no tap (a background, a heading) reads as covered when a panel that takes taps lies
// over the whole of what shows of it; a dialog that leaves part of it showing does not cover it.
TEST(DriverScreen, WhatAPanelLiesOverWhollyIsCoveredAndWhatADialogLeavesShowingIsNot) {
  TestApp app;
  GameObject* relatorio = nullptr;
  Registry::addScene("Menu", [&relatorio](Scene& s) {
    auto* c = ui::canvas(s);
    ui::image(c, "Fundo", {0, 0, 2000, 1200})->raycastTarget = false;  // wider than the screen
    ui::text(c, "Titulo", {0, 450, 800, 80}, "Escolha o seu livro")->raycastTarget = false;
    ui::text(c, "Nota", {0, 0, 300, 60}, "Leia")->raycastTarget = false;
    ui::image(c, "Dialogo", {0, 0, 600, 400}, "", Color::white());
    relatorio = &ui::panel(c, "Relatorio", Color::white())->go();
    relatorio->setActive(false);
  });
  app.load("Menu");
  app.runFrames(1);
  Driver d(app);
  auto coveredBy = [&d](const std::string& name) {
    for (const ScreenItem& it : d.screen())
      if (it.object == d.find(name)) return it.coveredBy;
    return std::string("(not listed)");
  };
  EXPECT_EQ(coveredBy("Fundo"), "");
  EXPECT_EQ(coveredBy("Titulo"), "");
  EXPECT_EQ(coveredBy("Nota"), "Canvas/Dialogo");
  relatorio->setActive(true);
  app.runFrames(1);
  for (const char* name : {"Fundo", "Titulo", "Nota", "Dialogo"})
    EXPECT_EQ(coveredBy(name), "Canvas/Relatorio") << name;
  Registry::clear();
}

// A tap on an object its view has scrolled away says so, which way it lies and the drag that
// brings it in; the drags it names bring it in, and then the tap reaches it.
TEST(DriverTap, AnObjectScrolledOutOfViewSaysHowToScrollItIn) {
  TestApp app;
  int clicks = 0;
  Registry::addScene("Lista", [&clicks](Scene& s) {
    auto* c = ui::canvas(s);
    auto* vista = ui::image(c, "Vista", {0, 0, 400, 300}, "", Color::white());
    vista->go().add<RectMask2D>();
    auto* rolagem = vista->go().add<ScrollRect>();
    rolagem->horizontal = false;
    GameObject* content = ui::node(&vista->go(), "Content", {0, -250, 400, 800});  // its top on the view's
    rolagem->content = content;
    for (int i = 0; i < 8; ++i) {
      Button* b = ui::button(content, "Item" + std::to_string(i + 1), {0, 350.0f - 100 * i, 380, 90}, "Item");
      if (i == 7) b->onClick.add([&clicks] { ++clicks; });
    }
  });
  app.load("Lista");
  app.runFrames(2);
  Driver d(app);
  Driver::Outcome r = d.tap("Item8");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error.find("Item8 is out of view (below Canvas/Vista)"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("drag the content of Canvas/Vista upward (drag Item3 Item1)"), std::string::npos) << r.error;
  for (int tries = 0; tries < 8 && !r; ++tries) {
    const size_t at = r.error.find("(drag ");
    ASSERT_NE(at, std::string::npos) << r.error;
    std::istringstream words(r.error.substr(at + 6));
    std::string from, to;
    words >> from >> to;
    if (!to.empty() && to.back() == ')') to.pop_back();
    ASSERT_TRUE(d.drag(from, to)) << r.error;
    app.advance(1);
    r = d.tap("Item8");
  }
  EXPECT_TRUE(r) << r.error;
  EXPECT_EQ(clicks, 1);
  Registry::clear();
}
