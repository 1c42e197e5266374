// The UI line graphics' meshes, checked vertex by vertex on small fixtures.
#include "engine/ui_line_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

using engine::UILineRenderer_52_5;
using engine::UILineRenderer_Personal;

namespace {

struct Quad {
  plat::Vec2 k[4];
  plat::Vec2 uv[4];
};

const plat::Vec2 kInicio[4] = {{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}};
const plat::Vec2 kMeio[4] = {{0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0.5f, 0}};
const plat::Vec2 kFim[4] = {{0.5f, 0}, {0.5f, 1}, {1, 1}, {1, 0}};

// A horizontal segment quad from x0 to x1 at height y, 2 units thick.
Quad horizontal(float x0, float x1, float y, const plat::Vec2 (&uv)[4]) {
  Quad q{{{x0, y - 1}, {x0, y + 1}, {x1, y + 1}, {x1, y - 1}}, {}};
  for (int i = 0; i < 4; ++i) q.uv[i] = uv[i];
  return q;
}

class UILineRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Registry::addScene("Linhas", [](plat::Scene& s) { plat::ui::canvas(s); });
    app.load("Linhas");
  }
  void TearDown() override { plat::Registry::clear(); }

  template <class L>
  L* nova(plat::Vec2 tamanho = {200, 100}) {
    plat::GameObject* o = plat::ui::node(plat::engine().find("Canvas"), "Linha", {0, 0, tamanho.x, tamanho.y});
    return o->add<L>();
  }
  static std::vector<Quad> quads(plat::Graphic& g) {
    const plat::VertexHelper& m = g.mesh();
    std::vector<Quad> out;
    for (size_t i = 0; i + 3 < m.vertices().size(); i += 4) {
      Quad q;
      for (size_t j = 0; j < 4; ++j) {
        q.k[j] = m.vertices()[i + j].position.xy();
        q.uv[j] = m.vertices()[i + j].uv0;
      }
      out.push_back(q);
    }
    return out;
  }
  static void confere(const Quad& real, const Quad& esperado, const std::string& qual) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR(real.k[j].x, esperado.k[j].x, 1e-3) << qual << " corner " << j;
      EXPECT_NEAR(real.k[j].y, esperado.k[j].y, 1e-3) << qual << " corner " << j;
      EXPECT_EQ(real.uv[j], esperado.uv[j]) << qual << " uv " << j;
    }
  }

  plat::TestApp app;
};

// Points (0, 0) and (100, 0), thickness 2, in a 200 x 100 rect with its pivot at the centre: three
// segments along y = -50 and two joining quads of no area between them.
TEST_F(UILineRendererTest, TwoHundredByHundredFixtureForBothCaps) {
  struct Caso {
    const char* classe;
    float capa;
  };
  for (const Caso& c : {Caso{"52_5", 24}, Caso{"Personal", 1}}) {
    SCOPED_TRACE(c.classe);
    plat::Graphic* g = nullptr;
    if (c.capa == 24) {
      auto* l = nova<UILineRenderer_52_5>();
      l->Points = {{0, 0}, {100, 0}};
      g = l;
    } else {
      auto* l = nova<UILineRenderer_Personal>();
      l->Points = {{0, 0}, {100, 0}};
      g = l;
    }
    const float a = -100 + c.capa, b = -c.capa;
    const std::vector<Quad> q = quads(*g);
    ASSERT_EQ(q.size(), 5u);
    confere(q[0], horizontal(-100, a, -50, kInicio), "start cap");
    confere(q[1], Quad{{{a, -49}, {a, -51}, {a, -51}, {a, -49}}, {kMeio[0], kMeio[1], kMeio[2], kMeio[3]}}, "join 1");
    confere(q[2], horizontal(a, b, -50, kMeio), "middle");
    confere(q[4], horizontal(b, 0, -50, kFim), "end cap");
    EXPECT_EQ(g->mesh().indices(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8, 12, 13,
                                                      14, 14, 15, 12, 16, 17, 18, 18, 19, 16}));
    EXPECT_EQ(g->mesh().vertices()[0].color, plat::Color32::from(g->color));
  }
}

TEST_F(UILineRendererTest, ShortLinesRelativeSizeMarginsAndARightAngle) {
  // Two points 10 apart: each cap point lies 24 units along the line, beyond the other end.
  auto* curta = nova<UILineRenderer_52_5>();
  curta->Points = {{0, 0}, {10, 0}};
  std::vector<Quad> q = quads(*curta);
  ASSERT_EQ(q.size(), 5u);
  EXPECT_NEAR(q[0].k[3].x, -76, 1e-3);                      // start cap ends at 24
  EXPECT_NEAR((q[2].k[2].x + q[2].k[3].x) / 2, -114, 1e-3);  // middle runs back to 10 - 24
  EXPECT_NEAR((q[4].k[2].x + q[4].k[3].x) / 2, -90, 1e-3);   // the end at 10

  // relativeSize: (1, 1) is the upper right corner, and the caps lie far outside.
  auto* relativa = nova<UILineRenderer_52_5>();
  relativa->relativeSize = true;
  relativa->Points = {{0, 0}, {1, 1}};
  q = quads(*relativa);
  const float c = 24 / std::sqrt(2.0f);
  EXPECT_NEAR(q[0].k[0].x + q[0].k[1].x, 2 * -100.0f, 1e-2);
  EXPECT_NEAR((q[0].k[2].x + q[0].k[3].x) / 2, c * 200 - 100, 1e-1);
  EXPECT_NEAR((q[4].k[2].x + q[4].k[3].x) / 2, 100, 1e-3);
  EXPECT_NEAR((q[4].k[2].y + q[4].k[3].y) / 2, 50, 1e-3);

  // Margins without relativeSize: the scale is 1 - margin, the origin moves by half the margin.
  auto* margem = nova<UILineRenderer_Personal>();
  margem->UseMargins = true;
  margem->Margin = {0.5f, 0.25f};
  margem->Points = {{0, 0}, {100, 0}};
  q = quads(*margem);
  EXPECT_NEAR(q[0].k[0].x, -99.75f, 1e-3);
  EXPECT_NEAR((q[0].k[0].y + q[0].k[1].y) / 2, -49.875f, 1e-3);
  EXPECT_NEAR(q[4].k[3].x, 100 * 0.5f - 99.75f, 1e-3);

  // A right angle (left turn at (100, 0)): the joining quad covers the outer corner.
  auto* canto = nova<UILineRenderer_52_5>();
  canto->Points = {{0, 0}, {100, 0}, {100, 100}};
  q = quads(*canto);
  ASSERT_EQ(q.size(), 7u);  // four segments, three joins
  confere(q[3], Quad{{{0, -49}, {0, -51}, {1, -50}, {-1, -50}}, {kMeio[0], kMeio[1], kMeio[2], kMeio[3]}}, "corner join");
}

TEST_F(UILineRendererTest, TooFewPointsTexturesAndRebuilds) {
  auto* personal = nova<UILineRenderer_Personal>();
  EXPECT_EQ(quads(*personal).size(), 5u);
  EXPECT_EQ(personal->Points, (std::vector<plat::Vec2>{{0, 0}, {1, 1}}));

  plat::clearLog();
  auto* vazia = nova<UILineRenderer_52_5>();
  vazia->Points = {{5, 5}};
  EXPECT_EQ(vazia->mesh().vertices().size(), 0u);
  EXPECT_EQ(plat::logLines().size(), 1u);

  // Switching off and on rebuilds from the new points; the same texture marks nothing.
  auto* l = nova<UILineRenderer_52_5>();
  l->Points = {{0, 0}, {100, 0}};
  const int construcoes = l->rebuildCount();
  const int materiais = l->materialChanges();
  l->setTexture("");
  l->setUvRect({0, 0, 1, 1});
  EXPECT_EQ(l->rebuildCount(), construcoes);
  EXPECT_EQ(l->materialChanges(), materiais);
  l->setTexture("Imagens/linha");
  EXPECT_EQ(l->mainTexture(), "Imagens/linha");
  EXPECT_EQ(l->materialChanges(), materiais + 1);
  EXPECT_EQ(l->rebuildCount(), construcoes + 1);
  l->setUvRect({0, 0, 0.5f, 1});
  EXPECT_EQ(l->rebuildCount(), construcoes + 2);
  l->Points = {{0, 0}, {0, 100}};
  EXPECT_EQ(l->rebuildCount(), construcoes + 2);  // points alone do not redraw
  l->setEnabled(false);
  l->setEnabled(true);
  EXPECT_NEAR(quads(*l)[4].k[2].y, 50, 1e-3);
  EXPECT_EQ(engine::LinhaUIBase::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, {0, 0, 90}).xy().y, 2.0f);
}

}  // namespace
