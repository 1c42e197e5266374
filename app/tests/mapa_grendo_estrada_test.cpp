// The Grendo walking map as the demo student sees it against the stand-in school service: the
// markers stand on the road the map draws, clear of the back button and of the log wall, in every
// section; the character walks over them to where the child taps, and a marker tapped after the
// walk opens its game; the runner's tap on the map's ground walks the character and is no error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry.h"
#include "app/runner.h"
#include "navigation/mapa_grendo.h"
#include "navigation/tests/support/estrada_grendo.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/front/frame_check.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

using plat::GameObject;
using plat::Rect;
using plat::Vec2;
using plat::Vec3;
namespace tk = plat::testkit;

// The road's colours in the map's picture: its sand and the dashes along its middle.
bool naEstrada(uint32_t rgba) {
  auto perto = [rgba](uint32_t cor) {
    for (int s = 8; s < 32; s += 8) {
      const int a = static_cast<int>((rgba >> s) & 0xff), b = static_cast<int>((cor >> s) & 0xff);
      if (std::abs(a - b) > 20) return false;
    }
    return true;
  };
  return perto(0xe8d29aff) || perto(0xf5e6bdff);
}

// Share of the points of `r` (a grid of 10 x 10) that show the road.
double partesNaEstrada(const tk::Drawn& f, Rect r) {
  int sim = 0;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) sim += naEstrada(f.at({r.x + r.w * (static_cast<float>(i) + 0.5f) / 10,
                                                       r.y + r.h * (static_cast<float>(j) + 0.5f) / 10}));
  return sim / 100.0;
}

std::string nomeMarcador(int i) { return std::string(i % 2 ? "MarcadorDic" : "MarcadorCha") + std::to_string(i / 2 + 1); }

class EstradaDoMapa : public ::testing::Test {
 protected:
  void SetUp() override {
    app::registerAll();
    estrada_grendo::alunoDaDemo(plat::prefs());
  }
  void TearDown() override { plat::Registry::clear(); }
  GameObject* achado(const std::string& nome) { return estrada_grendo::achado(app, nome); }
  // The map opened from the main menu as the demo student opens it, the character at the first
  // challenge's marker.
  void abreMapa() { ASSERT_TRUE(estrada_grendo::ateOPrimeiroMarcador(app, d)); }
  Rect naTela(const std::string& nome) {
    for (const plat::ScreenItem& i : d.screen())
      if (i.object && i.object->name() == nome) return i.rect;
    for (const plat::ScreenItem& i : d.sceneColliders())
      if (i.object && i.object->name() == nome) return i.rect;
    return {};
  }
  Vec2 naTela(Vec3 mundo) { return plat::Camera::main()->worldToScreen(mundo).xy(); }
  // A tap on the map's own point `p`.
  void tocaMapa(Vec2 p) { d.tapAt(naTela(achado("Mapa")->localToWorld(p))); }

  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

// Section by section (the map scrolled as a walk scrolls it), every marker the section shows stands
// on the drawn road, off the back button, with no log wall under it.
TEST_F(EstradaDoMapa, EveryMarkerStandsOnTheDrawnRoadClearOfTheBackButtonAndTheLogWall) {
  abreMapa();
  GameObject* mapa = achado("Mapa");
  const std::vector<Vec2> secoes = achado("Personagem")->get<navigation::DetectaColisao>()->Posicoes;
  std::vector<GameObject*> marcadores;
  for (int i = 0; i < 48; ++i) marcadores.push_back(achado(nomeMarcador(i)));
  GameObject* parede = achado("TroncoObstaculo1");
  ASSERT_TRUE(parede && parede->activeInHierarchy());
  const Rect voltar = naTela("BtnVoltarMapa");
  ASSERT_GT(voltar.w, 0);
  const Rect tela{0, 0, static_cast<float>(plat::Input::screenWidth()), static_cast<float>(plat::Input::screenHeight())};

  std::vector<bool> visto(marcadores.size(), false);
  for (size_t s = 1; s < secoes.size(); ++s) {
    SCOPED_TRACE("section " + std::to_string(s));
    mapa->setPosition(Vec3(secoes[s]));
    app.runFrames(2);
    std::vector<std::pair<size_t, Rect>> aqui;
    for (size_t i = 0; i < marcadores.size(); ++i) {
      ASSERT_NE(marcadores[i], nullptr) << nomeMarcador(static_cast<int>(i));
      const Rect r = naTela(nomeMarcador(static_cast<int>(i)));
      if (r.w > 0 && tela.contains(r.center())) aqui.push_back({i, r});
    }
    for (auto& [i, r] : aqui) {
      visto[i] = true;
      EXPECT_FALSE(r.overlaps(voltar)) << nomeMarcador(static_cast<int>(i)) << " under the back button";
    }
    // What lies under the markers: drawn without them, then without them and the wall.
    for (GameObject* m : marcadores) m->setActive(false);
    const tk::Drawn chao = tk::draw();
    parede->setActive(false);
    const tk::Drawn semParede = tk::draw();
    parede->setActive(true);
    for (GameObject* m : marcadores) m->setActive(true);
    ASSERT_TRUE(chao.ok());
    for (auto& [i, r] : aqui) {
      const std::string nome = nomeMarcador(static_cast<int>(i));
      EXPECT_GE(partesNaEstrada(chao, r), 0.5) << nome << " off the road: " << r.x << " " << r.y;
      EXPECT_LT(tk::changedShare(chao, semParede, r), 0.01) << nome << " on the log wall";
    }
  }
  for (size_t i = 0; i < visto.size(); ++i) EXPECT_TRUE(visto[i]) << nomeMarcador(static_cast<int>(i)) << " in no section";
}

// The character walks over the markers of the road (none stops it on the way) to where the child
// taps; a marker tapped then opens its launcher, and its play button the marker's game.
TEST_F(EstradaDoMapa, TheCharacterWalksOverTheMarkersAndAMarkerTappedAfterTheWalkOpensItsGame) {
  abreMapa();
  GameObject* p = achado("Personagem");
  const Vec2 alvo{7.2f, 1.4f};  // the ground above the road short of the stream, past four markers
  const tk::Drawn antes = tk::draw();
  tocaMapa(alvo);
  ASSERT_TRUE(app.runUntil([&] { return (p->localPosition().xy() - alvo).length() < 0.05f; }, 8))
      << "stopped at " << p->localPosition().x << "," << p->localPosition().y;
  app.advance(0.3);
  const tk::Drawn depois = tk::draw();
  const Rect ali = naTela("Personagem");
  EXPECT_TRUE(tk::changed(antes, depois, ali)) << tk::describe(antes, depois, ali);
  EXPECT_FALSE(navigation::movimentacao::animando) << "it stands at the end of its walk";

  ASSERT_TRUE(d.tap("MarcadorDic3"));
  ASSERT_TRUE(d.visible("BtnJogar"));
  ASSERT_TRUE(d.tap("BtnJogar"));
  app.advance(0.1);
  EXPECT_NE(app.eng().sceneByName("DICTATION_47_3"), nullptr);
  EXPECT_EQ(plat::prefs().getString("CenaChamada"), "DICTATION_47_3");
}

// With the launcher open its dimmer covers the map, its back button too: only the panel's own
// buttons take a tap. After a lesson played and left with its own back button the character is
// solid again: a walk toward the far side of the unsolved log wall ends at the wall, and once the
// stream is bridged a walk on scrolls the map to its second section.
TEST_F(EstradaDoMapa, AfterALessonLeftWithItsBackButtonTheLogWallStopsTheCharacterUntilTheBridgeIsWhole) {
  abreMapa();
  GameObject* p = achado("Personagem");
  const Rect voltarMapa = naTela("BtnVoltarMapa");
  const tk::Drawn semPainel = tk::draw();
  ASSERT_TRUE(d.tap("MarcadorCha1"));
  app.advance(0.3);
  const tk::Drawn comPainel = tk::draw();
  EXPECT_TRUE(tk::changed(semPainel, comPainel, voltarMapa)) << "the map's back button is dimmed: "
                                                             << tk::describe(semPainel, comPainel, voltarMapa);
  EXPECT_FALSE(d.tap("BtnVoltarMapa")) << "the panel covers the map's back button";
  EXPECT_TRUE(achado("DidaticosTela")->activeSelf());

  ASSERT_TRUE(d.tap("BtnJogar"));
  app.advance(1.7);
  ASSERT_NE(app.eng().sceneByName("CHALLENGE_47_1"), nullptr);
  ASSERT_TRUE(d.tap("BtnVoltar")) << "the lesson's own back button";
  app.advance(0.5);
  ASSERT_EQ(app.eng().sceneNames(), std::vector<std::string>{"menuLogado"});
  app.advance(1.2);  // the menu looks again and gives the map its taps back

  const float parede = achado("Obstaculo1")->localPosition().x;
  ASSERT_LT(p->localPosition().x, parede);
  tocaMapa({parede + 2.5f, -1});
  app.advance(8);
  EXPECT_LT(p->localPosition().x, parede - 0.4f) << "walked through the log wall to " << p->localPosition().x;
  navigation::DetectaColisao* secao = p->get<navigation::DetectaColisao>();
  EXPECT_EQ(secao->posAtual, 1) << "still in the first section";

  // The stream bridged with the three planks, the way is open: a walk past the first section's
  // limit scrolls the map to the second (the first tap after a delivery belongs to the delivery).
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(d.drag("Tabua1", "Riacho1")) << "plank " << i + 1;
    app.advance(0.5);
  }
  app.advance(2);
  ASSERT_FALSE(achado("Riacho1")->activeSelf()) << "the bridge is whole";
  ASSERT_FALSE(achado("Obstaculo1")->get<plat::BoxCollider2D>()->enabled());
  const Vec2 antes = achado("Mapa")->position().xy();
  const Vec2 alem{achado("Limite_2")->localPosition().x + 1.5f, 2};
  tocaMapa(alem);
  app.advance(0.2);
  tocaMapa(alem);
  EXPECT_TRUE(app.runUntil([&] { return secao->posAtual == 2; }, 12)) << "at " << p->localPosition().x;
  app.advance(2);
  EXPECT_GT((achado("Mapa")->position().xy() - antes).length(), 1.0f) << "the map scrolled";
}

}  // namespace

// ------------------------------------------------------------------ the runner's tap on the map

namespace {

// The runner on the main menu with the demo student signed in, talking to the stand-in service.
class TapDoRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    app::registerAll();
    estrada_grendo::alunoDaDemo(plat::prefs());
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::Statics::resetAll();
  }
  std::string comando(app::Runner& r, const std::string& linha) {
    std::ostringstream out;
    r.command(linha, out);
    return out.str();
  }
  schoolsvc::LocalService servico;
};

TEST_F(TapDoRunner, ATapOnTheMapsGroundWalksTheCharacterAndIsNoError) {
  app::RunnerOptions o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({"--scene", "menuLogado"}, o, err)) << err;
  app::Runner r(o, false);
  for (const char* linha : {"wait-for Livro47", "tap Livro47", "wait-for BtnAtividades", "tap BtnAtividades",
                            "wait-for BtnComAdventure", "tap BtnComAdventure", "wait-for BtnVoltarMapa 60", "wait 3"})
    ASSERT_EQ(comando(r, linha), "ok\n") << linha;
  GameObject* p = nullptr;
  plat::engine().visitAll([&](GameObject& g) {
    if (!p && g.name() == "Personagem") p = &g;
  });
  ASSERT_NE(p, nullptr);
  const Vec3 antes = p->position();
  // The ground right of the character, above the road (a shot's pixels, from the top left).
  const Vec2 chao = plat::Camera::main()->worldToScreen(antes + Vec3{1.2f, 0.9f, 0}).xy();
  const Vec2 noShot{chao.x, static_cast<float>(plat::Input::screenHeight()) - chao.y};
  const tk::Drawn quadroAntes = tk::draw();
  EXPECT_EQ(comando(r, "tap " + std::to_string(static_cast<int>(noShot.x)) + " " + std::to_string(static_cast<int>(noShot.y))),
            "ok\n");
  ASSERT_EQ(comando(r, "wait 2"), "ok\n");
  EXPECT_GT(p->position().x, antes.x + 1) << "the character walked there";
  const tk::Drawn quadroDepois = tk::draw();
  const Vec2 ali = plat::Camera::main()->worldToScreen(p->position()).xy();
  const Rect onde{ali.x - 40, ali.y - 60, 80, 120};
  EXPECT_TRUE(tk::changed(quadroAntes, quadroDepois, onde)) << tk::describe(quadroAntes, quadroDepois, onde);
}

}  // namespace
