// The marks of right and wrong answers as a child sees them: a piece dragged onto the wrong target
// and then onto its own, on the drag-and-match part (the part judges) and on the multi-drop part
// (the piece judges).
#include "activities/kit/marca.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "activities/kit/arrasta_e_liga.h"
#include "activities/kit/tests/visivel.h"
#include "activities/kit/varios_alvos.h"
#include "platform/physics/physics.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

// One builder serves both kinds of part: two targets and, below them, two pieces in the same
// columns (x 0 and 400). Piece "1" belongs to target "1" because they share the name.
template <class Parte, class Peca>
void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::ui::panel(c, "Fundo", {0.95f, 0.95f, 0.9f, 1})->raycastTarget = false;
  plat::ui::node(c, "Parte", {0, 0, 10, 10})->add<Parte>();
  plat::GameObject* alvos = plat::ui::node(c, "Alvos", {0, 200, 800, 300});
  plat::GameObject* pecas = plat::ui::node(c, "Pecas", {0, -250, 800, 200});
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    plat::Image* alvo = plat::ui::image(alvos, n, {-400.0f + 400 * i, 0, 250, 250}, "", {0.6f, 0.75f, 0.9f, 1});
    // The target ignores the pointer and is met through its trigger collider.
    alvo->raycastTarget = false;
    alvo->go().setTag("colisor");
    alvo->go().add<plat::BoxCollider2D>()->isTrigger = true;
    plat::Image* peca = plat::ui::image(pecas, n, {-400.0f + 400 * i, 0, 120, 120}, "", {0.9f, 0.8f, 0.4f, 1});
    peca->go().add<plat::BoxCollider2D>()->isTrigger = true;
    auto* p = peca->go().add<Peca>();
    p->nomeParte = "Parte";
    // A right drop of the self-judging piece can rename its target and switch it off, and the test
    // must still find "Alvos/1" afterwards.
    if constexpr (std::is_same_v<Peca, kit::PecaAutoJulgada>) p->mantemAlvo = true;
  }
}

struct Marcas : ::testing::TestWithParam<plat::SceneBuilder> {
  plat::TestApp app;
  plat::Driver d{app};
  void SetUp() override {
    plat::Registry::addScene("Marcas", GetParam());
    app.load("Marcas");
    app.runFrames(2);
  }
  void TearDown() override { plat::Registry::clear(); }
  // Null when the target carries no mark, which is how the test sees that a cross has gone.
  plat::Text* marcaDe(const std::string& alvo) {
    plat::GameObject* m = d.find(alvo + "/Marca");
    return m ? m->get<plat::Text>() : nullptr;
  }
  // An outline that is switched off counts as none. The target itself must exist.
  const plat::Outline* contornoDe(const std::string& alvo) {
    const plat::Outline* o = d.find(alvo)->get<plat::Outline>();
    return o && o->enabled() ? o : nullptr;
  }
  // Empty when the layout check has nothing to report, so the marks must not upset the layout.
  std::string legivel() { return plat::testkit::report(plat::testkit::LayoutCheck{}.run()); }
};

TEST_P(Marcas, AWrongDropShowsARedCrossForAWhileAndARightOneAGreenTickThatStays) {
  ASSERT_TRUE(d.drag("Pecas/2", "Alvos/1"));
  // Time for the drop to be reported and marked, yet short of the cross's end.
  app.advance(0.1);
  plat::Text* errado = marcaDe("Alvos/1");
  ASSERT_NE(errado, nullptr);
  EXPECT_EQ(errado->text, kit::kSinalErrado);
  EXPECT_EQ(errado->color, kit::kCorErrado);
  EXPECT_EQ(kit::teste::descoberto(d, &errado->go()), "") << "drawn over what it marks";
  ASSERT_NE(contornoDe("Alvos/1"), nullptr);
  EXPECT_EQ(contornoDe("Alvos/1")->effectColor, kit::kCorErrado);
  EXPECT_EQ(legivel(), "");
  // Together with the 0.1 s already gone, this passes the cross's whole time.
  app.advance(kit::kMarcaDeErro);
  EXPECT_EQ(marcaDe("Alvos/1"), nullptr) << "the child tries again on a clean target";
  EXPECT_EQ(contornoDe("Alvos/1"), nullptr);

  // The same target again, now with its own piece, so a left-over cross would show here.
  ASSERT_TRUE(d.drag("Pecas/1", "Alvos/1"));
  app.advance(0.1);
  plat::Text* certo = marcaDe("Alvos/1");
  ASSERT_NE(certo, nullptr);
  EXPECT_EQ(certo->text, kit::kSinalCerto);
  EXPECT_EQ(certo->color, kit::kCorCerto);
  EXPECT_NE(certo->text, kit::kSinalErrado);
  EXPECT_EQ(kit::teste::descoberto(d, &certo->go()), "");
  ASSERT_NE(contornoDe("Alvos/1"), nullptr);
  EXPECT_EQ(contornoDe("Alvos/1")->effectColor, kit::kCorCerto);
  EXPECT_EQ(legivel(), "");
  // A second longer than a cross lasts, to tell a lasting tick from a timed one.
  app.advance(kit::kMarcaDeErro + 1);
  EXPECT_NE(marcaDe("Alvos/1"), nullptr) << "a right answer stays marked";
}

// The casts give both builders one parameter type; the whole test runs once for each.
INSTANTIATE_TEST_SUITE_P(Partes, Marcas,
                         ::testing::Values(plat::SceneBuilder(&cena<kit::ArrastaELiga, kit::PecaJulgada>),
                                           plat::SceneBuilder(&cena<kit::VariosAlvos, kit::PecaAutoJulgada>)));

}  // namespace
