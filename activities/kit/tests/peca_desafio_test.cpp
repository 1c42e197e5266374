// The challenge drag pieces as a person drags them: what counts as a drop, when it is reported, and
// the swap card.
#include "activities/kit/peca_desafio.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

using plat::Vec2;
using plat::Vec3;

// The fixture's part: writes down every report, with the frame it came in.
struct Registro : plat::Component, kit::ParteDeArraste {
  // One call of the part: the target touched, the piece dropped and the frame of the call.
  struct Relato {
    std::string alvo, peca;
    int64_t quadro;
  };
  std::vector<Relato> relatos;
  int trocas = 0;
  using kit::ParteDeArraste::ConfereAcerto;
  void ConfereAcerto(plat::GameObject* colisor, plat::GameObject* btn) override {
    relatos.push_back({colisor->name(), btn->name(), plat::engine().frameCount()});
  }
  void testaAcerto() override { ++trocas; }
};

// A target for the pieces: its picture ignores the pointer, its trigger collider makes the
// contact, and the tag decides whether a drop on it counts.
plat::GameObject* alvo(plat::GameObject* c, const std::string& nome, plat::Rect r, const std::string& tag) {
  plat::Image* img = plat::ui::image(c, nome, r);
  img->raycastTarget = false;
  img->go().setTag(tag);
  img->go().add<plat::BoxCollider2D>()->isTrigger = true;
  return &img->go();
}

// The picture stays open to the pointer so that the piece can be grabbed; a trigger of its own
// meets the targets.
template <class P>
P* peca(plat::GameObject* c, const std::string& nome, plat::Rect r) {
  plat::Image* img = plat::ui::image(c, nome, r, "", {0.5f, 0.5f, 0.5f, 1});
  img->go().add<plat::BoxCollider2D>()->isTrigger = true;
  return img->go().add<P>();
}

void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::ui::node(c, "Parte", {0, 0, 10, 10})->add<Registro>();
  alvo(c, "T1", {0, 0, 150, 150}, "colisor");
  alvo(c, "T2", {100, 0, 150, 150}, "colisor");  // overlaps T1 over x 25..75
  // Same size and collider as the others but another tag, so a drop on it must not count.
  alvo(c, "Outro", {0, 300, 150, 150}, "Untagged");
  peca<kit::PecaJulgada>(c, "Peca", {-400, 0, 80, 80})->nomeParte = "Parte";
  peca<kit::PecaJulgada>(c, "Peca2", {-400, -300, 80, 80})->nomeParte = "Parte";
  // No object "Sumiu" is in the scene, so this piece has no part to report to.
  peca<kit::PecaJulgada>(c, "Orfa", {-400, 300, 80, 80})->nomeParte = "Sumiu";
}

struct Pecas : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  void SetUp() override {
    plat::Registry::addScene("Pecas", &cena);
    app.load("Pecas");
    app.runFrames(2);
  }
  void TearDown() override { plat::Registry::clear(); }
  Registro& parte() { return *app.eng().find("Parte")->get<Registro>(); }
  // Turns an offset from the centre into a point of a 1920 x 1080 screen: (-30, 0) becomes (930,
  // 540).
  Vec2 tela(float x, float y) { return {960 + x, 540 + y}; }
  Vec3 pos(const std::string& n) { return app.eng().find(n)->position(); }
};

// Let go at x -30, the piece covers -70 to 10: it lies on T1 (-75 to 75) and short of T2, which
// begins at 25. It is home at once, while the report waits for the exit from T1 in the next
// physics step.
TEST_F(Pecas, ReleasedOverATargetGoesHomeAndIsReportedAtTheNextPhysicsStep) {
  const Vec3 casa = pos("Peca");
  ASSERT_TRUE(d.dragTo("Peca", tela(-30, 0)));
  EXPECT_EQ(pos("Peca"), casa);
  EXPECT_TRUE(parte().relatos.empty());  // the exit comes with the next step
  // Taken before any further frame, so `fim + 1` below is the first frame after the drag.
  const int64_t fim = app.eng().frameCount();
  app.runFrames(3);
  ASSERT_EQ(parte().relatos.size(), 1u);
  EXPECT_EQ(parte().relatos[0].alvo, "T1");
  EXPECT_EQ(parte().relatos[0].peca, "Peca");
  EXPECT_EQ(parte().relatos[0].quadro, fim + 1);
  // The drag end painted the piece white, every channel at 255.
  EXPECT_EQ(app.eng().find("Peca")->get<plat::Image>()->color, (plat::Color{255, 255, 255, 255}));
}

TEST_F(Pecas, CrossedTargetsEmptySpaceAndOtherTagsReportNothing) {
  const Vec3 casa = pos("Peca");
  // At x 500 the piece covers 460 to 540, well past T2's end at 175. Targets crossed on the way
  // leave no report; what lies under the piece at release counts.
  ASSERT_TRUE(d.dragTo("Peca", tela(500, 0)));  // over T1 and T2 on the way
  ASSERT_TRUE(d.dragTo("Peca", tela(0, 300)));  // released over "Outro"
  app.runFrames(3);
  EXPECT_TRUE(parte().relatos.empty());
  EXPECT_EQ(pos("Peca"), casa);
}

TEST_F(Pecas, ReleasedOverTwoTargetsGivesTwoReports) {
  // At x 50 the piece covers 10 to 90, which meets T1 up to 75 and T2 from 25.
  ASSERT_TRUE(d.dragTo("Peca", tela(50, 0)));
  app.runFrames(3);
  ASSERT_EQ(parte().relatos.size(), 2u);
  std::vector<std::string> alvos{parte().relatos[0].alvo, parte().relatos[1].alvo};
  // Sorted because the test does not fix which of the two reports comes first.
  std::sort(alvos.begin(), alvos.end());
  EXPECT_EQ(alvos, (std::vector<std::string>{"T1", "T2"}));
}

TEST_F(Pecas, OnlyVerticallyWithSomenteYAndXFixoZero) {
  auto* p = app.eng().find("Peca")->get<kit::PecaJulgada>();
  p->somenteY = true;
  // Zero does not pull the piece to x 0: it keeps the x it had, -400, while y follows the pointer.
  p->XFixo = 0;
  const Vec3 casa = pos("Peca");
  auto& es = plat::eventSystem();
  es.pointerDown(tela(-400, 0));
  app.runFrames(1);
  es.pointerMove(tela(-100, 200));
  app.runFrames(1);
  EXPECT_EQ(pos("Peca").x, casa.x);
  EXPECT_NE(pos("Peca").y, casa.y);
  es.pointerUp(tela(-100, 200));
  app.runFrames(1);
  EXPECT_EQ(pos("Peca"), casa);
}

TEST_F(Pecas, WithoutItsPartADropIsNotReportedAndThePieceIsHome) {
  const Vec3 casa = pos("Orfa");
  // The missing part costs only the report: the piece still goes home, and one log line names the
  // part.
  ASSERT_TRUE(d.dragTo("Orfa", tela(-30, 0)));
  app.runFrames(3);
  EXPECT_TRUE(parte().relatos.empty());
  EXPECT_EQ(pos("Orfa"), casa);
  const auto& log = plat::logLines();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.find("no part on \"Sumiu\"") != std::string::npos; }),
            1);
}

TEST_F(Pecas, TwoPiecesLetGoInOneStepAreBothReported) {
  plat::GameObject* a = app.eng().find("Peca");
  plat::GameObject* b = app.eng().find("Peca2");
  // One pointer cannot let go of two pieces in the same step, so both are placed by hand. No drag
  // begin runs, so `posIni` is filled here, before the move. At x -40 each piece covers -80 to 0
  // and touches T1 only.
  for (plat::GameObject* o : {a, b}) {
    o->get<kit::PecaJulgada>()->posIni = o->position();
    o->setPosition(app.eng().find("T1")->position() + Vec3{-40, 0, 0});
  }
  // The contacts with T1 must exist before the drags end, or there would be no exit to report.
  app.runFrames(2);
  plat::PointerEvent e;
  a->get<kit::PecaJulgada>()->OnEndDrag(e);
  b->get<kit::PecaJulgada>()->OnEndDrag(e);
  app.runFrames(2);
  ASSERT_EQ(parte().relatos.size(), 2u);
  EXPECT_EQ(parte().relatos[0].quadro, parte().relatos[1].quadro);
}

// ------------------------------------------------------------------ self-judging, into a slot

struct Aceita : plat::Component, kit::ParteDeArraste {
  // A piece that judges itself sends only its verdict, so there is no target or piece to note.
  std::vector<bool> relatos;
  using kit::ParteDeArraste::ConfereAcerto;
  bool ConfereAcerto(bool acertou) override {
    relatos.push_back(acertou);
    return true;
  }
};

// Pressed on the piece, carried in four steps, let go over the target; then the reporting step.
void arrasta(plat::TestApp& app, plat::Driver& d, plat::GameObject* peca, plat::GameObject* alvo) {
  auto& es = plat::eventSystem();
  // Both points are read before the press, as the piece moves with the pointer.
  const Vec2 a = d.screenPoint(peca), b = d.screenPoint(alvo);
  es.pointerDown(a);
  app.runFrames(1);
  for (int i = 1; i <= 4; ++i) {
    es.pointerMove(Vec2::lerp(a, b, static_cast<float>(i) / 4));
    app.runFrames(1);
  }
  es.pointerUp(b);
  app.runFrames(2);
}

TEST(PecaAutoJulgada, AWordPieceGoesIntoTheSlotOfTheTargetsNewName) {
  plat::TestApp app;
  plat::Driver d{app};
  plat::Registry::addScene("Encaixe", [](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s);
    plat::ui::node(c, "Game4_part9", {0, 400, 10, 10})->add<Aceita>();
    // Target and piece share the name "cat", which makes the drop right. The target is then
    // renamed "catColisor" and switched off, and the piece moves to (0, 0) in the slot of that
    // name.
    alvo(c, "cat", {300, 0, 150, 150}, "colisor");
    plat::ui::node(c, "catColisor", {300, -250, 200, 60});
    plat::GameObject* p = plat::ui::node(c, "cat", {-300, 0, 120, 60});
    plat::ui::text(p, "Texto", {0, 0, 120, 60}, "cat");
    p->add<plat::BoxCollider2D>()->isTrigger = true;
    auto* pc = p->add<kit::PecaAutoJulgada>();
    pc->nomeParte = "Game4_part9";
    pc->pinta = kit::Figura::TextoSenaoBrutaSenaoImagem;
    pc->desliga = kit::Figura::Texto;
    pc->depois = kit::PecaAutoJulgada::Depois::NoEncaixe;
  });
  app.load("Encaixe");
  app.runFrames(2);
  // Target and piece answer to the same path, so the loop below tells them apart by the piece
  // component.
  plat::Obj peca = app.eng().find("Canvas/cat");
  plat::Obj alvoCat = app.eng().find("Canvas/cat");
  for (plat::GameObject* o : app.eng().find("Canvas")->children())
    if (o->name() == "cat" && o->get<kit::PecaAutoJulgada>()) peca = o;
    else if (o->name() == "cat") alvoCat = o;
  plat::Text* texto = peca->getInChildren<plat::Text>();
  const plat::Color cor = texto->color;
  arrasta(app, d, peca.get(), alvoCat.get());
  EXPECT_EQ(app.eng().find("Game4_part9")->get<Aceita>()->relatos, std::vector<bool>{true});
  ASSERT_TRUE(peca);
  EXPECT_EQ(peca->parent()->name(), "catColisor");
  EXPECT_EQ(peca->anchoredPosition(), (Vec2{0, 0}));
  EXPECT_FALSE(texto->raycastTarget);
  EXPECT_EQ(texto->color, cor);  // a word piece is not painted
  EXPECT_EQ(alvoCat->name(), "catColisor");
  EXPECT_FALSE(alvoCat->activeSelf());
  plat::Registry::clear();
}

TEST(PecaAutoJulgada, AWordPieceOfTheClearingKindTurnsItsTextClearAndShowsItsText) {
  plat::TestApp app;
  plat::Driver d{app};
  plat::Registry::addScene("Claro", [](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s);
    plat::ui::node(c, "Parte", {0, 400, 10, 10})->add<Aceita>();
    alvo(c, "Alvo", {300, 0, 150, 150}, "colisor")->setName("dog");
    plat::GameObject* mostra = plat::ui::node(c, "Mostra", {0, -300, 10, 10});
    mostra->setActive(false);
    plat::GameObject* p = plat::ui::node(c, "Peca", {-300, 0, 120, 60});
    plat::ui::text(p, "Texto", {0, 0, 120, 60}, "dog");
    p->add<plat::BoxCollider2D>()->isTrigger = true;
    auto* pc = p->add<kit::PecaAutoJulgada>();
    pc->nomeParte = "Parte";
    pc->textoTransparente = true;
    pc->text = mostra;
    pc->depois = kit::PecaAutoJulgada::Depois::Fica;
  });
  app.load("Claro");
  app.runFrames(2);
  plat::GameObject* peca = app.eng().find("Peca");
  // Renamed only now, so that "Peca" could be looked up without doubt; from here on the shared
  // name makes the drop right.
  peca->setName("dog");
  plat::GameObject* alvoDog = app.eng().find("Canvas/dog");
  // The path now fits both objects; it must give the target, or the piece would be dragged onto
  // itself.
  ASSERT_NE(alvoDog, peca);
  arrasta(app, d, peca, alvoDog);
  EXPECT_EQ(app.eng().find("Parte")->get<Aceita>()->relatos, std::vector<bool>{true});
  // Alpha 0 hides the word, yet the piece itself stays on.
  EXPECT_EQ(peca->getInChildren<plat::Text>()->color, (plat::Color{0, 0, 0, 0}));
  EXPECT_TRUE(app.eng().find("Mostra"));
  EXPECT_TRUE(peca->activeSelf());
  EXPECT_EQ(alvoDog->name(), "dogColisor");
  plat::Registry::clear();
}

// ------------------------------------------------------------------ swap card

void cartas(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::ui::node(c, "Game6_part10", {0, 400, 10, 10})->add<Registro>();
  // Cards 150 wide stand 400 apart, so a card dropped on one touches no other.
  for (auto [nome, x] : {std::pair{"C1", -400.0f}, std::pair{"C2", 0.0f}, std::pair{"C3", 400.0f}}) {
    auto* p = peca<kit::PecaTroca>(c, nome, {x, 0, 150, 150});
    p->go().setTag("cardGame6_10");
  }
}

TEST(PecaTroca, DroppedOnACardTheTwoExchangePlacesOnEmptySpaceHome) {
  plat::TestApp app;
  plat::Driver d{app};
  plat::Registry::addScene("Cartas", &cartas);
  app.load("Cartas");
  app.runFrames(2);
  auto pos = [&](const char* n) { return app.eng().find(n)->position(); };
  const Vec3 p1 = pos("C1"), p2 = pos("C2"), p3 = pos("C3");
  Registro& parte = *app.eng().find("Game6_part10")->get<Registro>();

  ASSERT_TRUE(d.drag("C1", "C2"));
  // An exchange moves both cards, each to the other's old place, and the part is told once.
  EXPECT_EQ(pos("C1"), p2);
  EXPECT_EQ(pos("C2"), p1);
  EXPECT_EQ(parte.trocas, 1);
  app.runFrames(3);

  // 350 below the row the card covers y -425 to -275, clear of the other cards, which end at -75,
  // so nothing is swapped and the count stays 1.
  ASSERT_TRUE(d.dragTo("C3", {960 + 400, 540 - 350}));
  EXPECT_EQ(pos("C3"), p3);
  EXPECT_EQ(parte.trocas, 1);
  plat::Registry::clear();
}

}  // namespace
