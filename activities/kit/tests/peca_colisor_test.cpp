// The collider-dragged piece: it stands at the pointer while held and remembers what it touched
// last, read by tag, name or child text, emptied as its settings say.
#include "activities/kit/peca_colisor.h"

#include "activities/kit/tests/arrasto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

struct Peca : kit::PecaColisor {
  std::vector<std::string> soltas;  // colisor at each drop
  void aoSoltar() override { soltas.push_back(tocou ? colisor : "(nothing)"); }
  bool aceita(const plat::GameObject& o) const override { return o.name() != "Recusado"; }
};

// Targets A and B overlap; C stands apart; "Recusado" is refused.
void mesa(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto alvo = [&](const char* nome, plat::Rect r, const char* tag, const char* texto) {
    plat::Image* img = plat::ui::image(c, nome, r);
    img->raycastTarget = false;
    img->go().setTag(tag);
    img->go().add<plat::BoxCollider2D>()->isTrigger = true;
    plat::ui::text(&img->go(), "Rotulo", {0, 0, r.w, r.h}, texto)->raycastTarget = false;
  };
  alvo("A", {-300, 300, 300, 200}, "tagA", "alfa");
  alvo("B", {-100, 300, 300, 200}, "tagB", "beta");
  alvo("C", {400, 300, 200, 200}, "tagC", "");
  alvo("Recusado", {400, -300, 200, 200}, "tagR", "erre");
  plat::GameObject* p = &plat::ui::image(c, "Peca", {0, -300, 80, 80})->go();
  p->add<plat::BoxCollider2D>()->isTrigger = true;
  p->add<Peca>();
}

struct PecaColisor : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  Peca* peca = nullptr;
  void SetUp() override {
    plat::Registry::addScene("mesa", &mesa);
    app.load("mesa");
    app.runFrames(2);
    peca = app.eng().find("Peca")->get<Peca>();
  }
  void TearDown() override { plat::Registry::clear(); }
  plat::Vec2 em(const char* n) { return d.screenPoint(app.eng().find(n)); }
  // A point given from the screen's centre.
  plat::Vec2 pt(float x, float y) {
    const plat::Vec2 c = em("Canvas");
    return {c.x + x, c.y + y};
  }
  // Holds the piece along the points (six frames a leg); lets it go at the last unless `segura`.
  void arrasta(const std::vector<plat::Vec2>& pontos, bool segura = false) {
    kit::teste::arrastaPor(app, d, &peca->go(), pontos, 6, !segura);
  }
};

TEST_F(PecaColisor, ItStandsAtThePointerAndKeepsTheLastKeyByTagNameOrText) {
  struct Caso {
    kit::PecaColisor::Chave chave;
    const char* esperado;
  };
  for (const Caso& c : {Caso{kit::PecaColisor::Chave::Tag, "tagC"}, Caso{kit::PecaColisor::Chave::Nome, "C"},
                        Caso{kit::PecaColisor::Chave::TextoFilho, ""}}) {
    peca->chave = c.chave;
    peca->esquece();
    const plat::Vec3 casa = peca->go().position();
    arrasta({em("B"), em("C"), pt(0, 100)}, true);
    EXPECT_EQ(peca->go().position().z, 0);
    const plat::Vec2 aqui = d.screenPoint(&peca->go());
    EXPECT_NEAR(aqui.x, pt(0, 100).x, 1);
    EXPECT_NEAR(aqui.y, pt(0, 100).y, 1);
    plat::eventSystem().pointerUp(pt(0, 100));
    app.runFrames(1);
    EXPECT_EQ(peca->soltas.back(), c.esperado) << "never emptied by default";
    EXPECT_EQ(peca->posicaoOriginal, casa);
    peca->volta();
    app.runFrames(2);
  }
  // An empty key left alone when asked.
  peca->ignoraChaveVazia = true;
  arrasta({em("B"), em("C"), pt(0, 100)});
  EXPECT_EQ(peca->soltas.back(), "beta");
}

TEST_F(PecaColisor, EmptiedWhenADragBeginsOrWhenItsTargetIsLeft) {
  peca->chave = kit::PecaColisor::Chave::Nome;
  arrasta({em("C"), pt(0, 100)});
  peca->volta();
  app.runFrames(2);
  peca->limpaAoPegar = true;
  arrasta({pt(0, 100)});
  EXPECT_EQ(peca->soltas.back(), "(nothing)") << "emptied at the drag's begin";

  peca->limpaAoPegar = false;
  peca->limpaAoSair = true;
  // Into A, into B over it, out of A: still over B, B decides; out of B: nothing.
  arrasta({em("A"), pt(-200, 300), em("B")});
  EXPECT_EQ(peca->soltas.back(), "B");
  peca->volta();
  app.runFrames(2);
  arrasta({em("B"), em("A"), pt(-300, 100)});
  EXPECT_EQ(peca->soltas.back(), "(nothing)") << "left";
  peca->volta();
  app.runFrames(2);
  arrasta({em("B"), em("A"), pt(-320, 300)});
  EXPECT_EQ(peca->soltas.back(), "A") << "out of B, still in A";
}

TEST_F(PecaColisor, ARefusedObjectChangesNothing) {
  peca->chave = kit::PecaColisor::Chave::Nome;
  plat::clearLog();
  arrasta({em("C"), em("Recusado"), pt(0, -100)});
  EXPECT_EQ(peca->soltas.back(), "C");
  EXPECT_TRUE(plat::logContains("ignores \"Recusado\""));
}

}  // namespace

namespace {

TEST_F(PecaColisor, TheScreenKindsSettings) {
  peca->chave = kit::PecaColisor::Chave::Nome;
  peca->saidaEsvazia = true;
  peca->vemAFrente = true;
  peca->guardaAoPegar = false;
  peca->mantemArrastando = true;
  peca->posicaoOriginal = {1, 2, 0};
  plat::GameObject* pai = peca->go().parent();
  peca->go().setAsFirstSibling();
  // Into A, into B over it, out of A: any exit empties, though B is still under it.
  arrasta({em("A"), pt(-200, 300), em("B")}, true);
  EXPECT_EQ(peca->go().siblingIndex(), static_cast<int>(pai->childCount()) - 1) << "in front while dragged";
  plat::eventSystem().pointerUp(em("B"));
  app.runFrames(1);
  EXPECT_EQ(peca->soltas.back(), "(nothing)");
  EXPECT_TRUE(peca->arrastando) << "kept for the kind to clear";
  EXPECT_EQ(peca->posicaoOriginal, plat::Vec3(1, 2, 0)) << "the kind takes its own return point";
}

}  // namespace
