// The stand-alone join-the-pairs activity: presses and releases of the primary pointer in scene
// units, on a scene with an orthographic camera.
#include "engine/ligar.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/camera.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

using engine::ItemLigar;
using engine::JogoLigar;
using engine::Ligar;

namespace {

// Every test starts from a newly loaded scene, sends pointer presses and releases, then reads back
// the points, their lines and the OK button. The left points E0..E3 stand at x = -4 and the right
// points D0..D3 at x = 4, on the rows y = 3, 1, -1 and -3, so neighbours on one side are 2 units
// apart. The distances in the tests depend on this layout.
class LigarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Registry::addScene("Pares", [](plat::Scene& s) {
      plat::GameObject* cam = s.create("Main Camera");
      cam->setTag("MainCamera");
      cam->setPosition({0, 0, -10});
      cam->add<plat::Camera>();
      plat::GameObject* canvas = plat::ui::canvas(s);
      auto* ok = plat::ui::button(canvas, "BtnOK", {0, -450, 200, 80}, "OK");
      auto* ligar = s.create("Jogo")->add<Ligar>();
      ligar->BtnOK = ok;
      for (int k = 0; k < 4; ++k) {
        plat::GameObject* e = s.create("E" + std::to_string(k));
        e->setPosition({-4, 3.0f - 2.0f * static_cast<float>(k), 0});
        e->add<ItemLigar>();
        plat::GameObject* d = s.create("D" + std::to_string(k));
        d->setPosition({4, 3.0f - 2.0f * static_cast<float>(k), 0});
        d->add<ItemLigar>();
        // The place in this list is the pair's index, which decides who wins when a press reaches
        // several points. E and D of one entry are the right match for each other.
        ligar->ItensLigar.push_back({"par" + std::to_string(k), e, d});
      }
    });
    app.load("Pares");
    app.advance(0.2);
  }
  void TearDown() override { plat::Registry::clear(); }

  static Ligar* jogo() { return plat::engine().find("Jogo")->get<Ligar>(); }
  static plat::GameObject* ponto(const std::string& n) { return plat::engine().find(n); }
  // The tests speak in world positions while pointer events take screen ones, so a position goes
  // through the main camera first.
  static plat::Vec2 tela(plat::Vec3 mundo) { return plat::Camera::main()->worldToScreen(mundo).xy(); }
  void aperta(plat::Vec3 p) {
    plat::eventSystem().pointerDown(tela(p));
    app.runFrames(1);
  }
  // The move gets a frame of its own before the release, so the drag has already arrived at the
  // target when the pointer goes up there.
  void solta(plat::Vec3 p) {
    plat::eventSystem().pointerMove(tela(p));
    app.runFrames(1);
    plat::eventSystem().pointerUp(tela(p));
    app.runFrames(1);
  }
  void junta(const std::string& a, const std::string& b) {
    aperta(ponto(a)->position());
    solta(ponto(b)->position());
  }
  static plat::LineRenderer* linha(const std::string& n) { return ponto(n)->get<plat::LineRenderer>(); }
  static bool okUsavel() { return plat::engine().find("BtnOK")->get<plat::Button>()->interactable; }
  static ItemLigar* item(const std::string& n) { return ponto(n)->get<ItemLigar>(); }

  plat::TestApp app;
};

TEST_F(LigarTest, ReachOfPressesAndReleases) {
  const plat::Vec3 e0 = ponto("E0")->position(), d0 = ponto("D0")->position();
  struct Caso {
    const char* nome;
    plat::Vec3 soltura;
    bool junta;
  };
  // The first two cases bracket the reach of a release between 0.9 and 1.1 units. The third lands
  // exactly on a point, so distance cannot be what refuses it, only the side.
  const Caso casos[] = {
      {"0.9 from a free right point", d0 + plat::Vec3{0.9f, 0, 0}, true},
      {"1.1 from it", d0 + plat::Vec3{-1.1f, 0, 0}, false},
      {"on a point of the same side", ponto("E1")->position(), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // 0.9 above E0 is y = 3.9, which is 2.9 from E1, so E0 is the only point near enough to
    // answer.
    aperta(e0 + plat::Vec3{0, 0.9f, 0});
    ASSERT_TRUE(JogoLigar::Ativo);
    EXPECT_EQ(JogoLigar::Ativo->gameObject(), ponto("E0"));
    EXPECT_EQ(jogo()->Certo(), ponto("D0"));
    solta(c.soltura);
    EXPECT_FALSE(JogoLigar::Ativo);
    EXPECT_EQ(item("E0")->Grudou, c.junta);
    if (c.junta) {
      EXPECT_EQ(item("E0")->Grudado, ponto("D0"));
      EXPECT_EQ(item("D0")->Grudado, ponto("E0"));
      // The line ends on D0 itself although the release was 0.9 beside it: a join snaps to the
      // point.
      EXPECT_EQ(linha("E0")->getPosition(1), d0);
      // A joined point starts no new line, so the pair must be undone before the next case presses
      // E0 again.
      jogo()->Limpa();
    } else {
      // After a release that joins nothing, the line is collapsed back onto its own start.
      EXPECT_EQ(linha("E0")->getPosition(1), linha("E0")->getPosition(0));
    }
  }
  // A press 1.1 away starts nothing; a joined point starts nothing either.
  aperta(e0 + plat::Vec3{1.1f, 0, 0});
  EXPECT_FALSE(JogoLigar::Ativo);
  solta(e0);
  junta("E0", "D0");
  aperta(e0);
  EXPECT_FALSE(JogoLigar::Ativo);
  solta(e0);
}

TEST_F(LigarTest, TheLowerPairAndThenTheLeftPointWin) {
  // A wider reach lets one press cover points of several pairs, so that precedence has to decide.
  jogo()->espacoClicavel = 3;
  aperta({-4, 2, 0});  // 1 from E0 and from E1
  EXPECT_EQ(JogoLigar::Ativo->gameObject(), ponto("E0"));
  // This spot is more than 7 units from the nearest point, so nothing is joined and E0 stays free
  // for the next press.
  solta({0, -9, 0});
  ponto("D1")->setPosition({-2, 1, 0});  // within reach of a press, like E1
  aperta({-3, 1, 0});
  // E0 is about 2.24 away (1 across, 2 up) while E1 and D1 are 1 away: the order of the list beats
  // distance.
  EXPECT_EQ(JogoLigar::Ativo->gameObject(), ponto("E0"));  // pair 0 still comes first
  solta({0, -9, 0});
  aperta({-3, -0.9f, 0});  // out of E0's reach; E1 and D1 in reach
  // E2 is nearest at about 1.0, yet pair 1 comes before pair 2. E1 and D1 are equally far, about
  // 2.15, and the left point is taken.
  EXPECT_EQ(JogoLigar::Ativo->gameObject(), ponto("E1"));
}

TEST_F(LigarTest, ACheckKeepsTheRightPairsAndUndoesTheWrongOnes) {
  EXPECT_FALSE(okUsavel());
  junta("E0", "D0");
  junta("D1", "E1");  // from the right side
  junta("E2", "D3");
  EXPECT_FALSE(okUsavel());
  junta("E3", "D2");
  // The button depends on how many pairs are joined, not on whether they are right: two of these
  // four are wrong.
  EXPECT_TRUE(okUsavel());

  jogo()->TestaAcerto();
  EXPECT_FALSE(okUsavel());
  EXPECT_EQ(jogo()->juncoes(), 2);
  for (const char* n : {"E0", "D0", "E1", "D1"}) {
    EXPECT_EQ(linha(n)->startColor, (plat::Color{0, 1, 0, 1})) << n;
    EXPECT_TRUE(item(n)->OK) << n;
  }
  for (const char* n : {"E2", "D2", "E3", "D3"}) {
    EXPECT_FALSE(item(n)->Grudou) << n;
    EXPECT_FALSE(item(n)->Grudado) << n;
    EXPECT_EQ(linha(n)->getPosition(1), ponto(n)->position()) << n;
  }
  junta("E2", "D2");
  EXPECT_FALSE(okUsavel());
  junta("E3", "D3");
  // The two pairs kept by the check and the two new ones make four again.
  EXPECT_TRUE(okUsavel());

  // Limpa undoes the right pairs too; their lines stay green while collapsed, and OK stays.
  jogo()->Limpa();
  EXPECT_FALSE(okUsavel());
  EXPECT_EQ(jogo()->juncoes(), 0);
  EXPECT_FALSE(item("E0")->Grudou);
  EXPECT_EQ(linha("E0")->getPosition(1), ponto("E0")->position());
  EXPECT_EQ(linha("E0")->startColor, (plat::Color{0, 1, 0, 1}));
  EXPECT_TRUE(item("E0")->OK);
}

TEST_F(LigarTest, TestaClickCoversForOneSecond) {
  plat::GameObject* fundo = plat::engine().find("Main Camera");  // any object serves as the cover
  jogo()->fundoEspera = fundo;
  plat::clearLog();
  jogo()->testaClick();
  EXPECT_TRUE(fundo->activeSelf());
  EXPECT_TRUE(plat::logContains("CLICOU"));
  app.advance(1.05);
  EXPECT_FALSE(fundo->activeSelf());
}

}  // namespace
