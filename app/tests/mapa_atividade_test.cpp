// The Orvik adventure map with the app's own scenes: book 51 chosen on the main menu, the
// activities through the map, stage 1 on top of the menu; the second stone's listen-and-drag
// dictation played to its end as a person would, then its Back button: what the child sees of the
// menu (its head-up display alone), of the stage and of the portal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "navigation/principal_adventure.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

using plat::Input;
using plat::Key;

const std::string kSufixo = "bruno.lima511002";
const std::string kBruno =
    "1002*N*Bruno Lima*3*bruno.lima*1*12/05/2012*1*0*1*bruno.lima@example.com*#51|New Orvik 1";

std::string flags(int sim) {
  std::string s;
  for (int i = 0; i < 18; ++i) s += (i ? "|" : "") + std::string(i == sim ? "S" : "N");
  return s;
}

struct Mapa {
  plat::TestApp app;
  plat::Driver d{app};

  Mapa() {
    app::registerAll();
    testes::contaSalva("1002", kBruno, "bruno.lima", "51");
  }
  ~Mapa() {
    Input::reset();
    plat::Registry::clear();
  }
  bool carregada(const std::string& cena) { return app.eng().sceneByName(cena) != nullptr; }
  std::string cenas() {
    std::string s;
    for (const std::string& n : app.eng().sceneNames()) s += (s.empty() ? "" : " ") + n;
    return s;
  }
  // Drawn and reachable by a tap.
  bool aVista(const std::string& nome) const {
    for (const plat::ScreenItem& it : d.screen())
      if (it.object && it.object->name() == nome) return it.coveredBy.empty();
    return false;
  }
  // From the main menu: book 51, the activities, through the map; stage 1 on top of the menu.
  void entraNoMapa() {
    app.load("menuLogado");
    ASSERT_TRUE(app.runUntil([&] { return d.visible("Livro51"); }, 5));
    app.advance(3);
    ASSERT_TRUE(d.tap("Livro51"));
    ASSERT_TRUE(app.runUntil([&] { return carregada("Modulos"); }, 6));
    app.advance(0.5);
    ASSERT_TRUE(d.tap("BtnAtividades"));
    ASSERT_TRUE(d.tap("BtnComAdventure"));
    ASSERT_TRUE(app.runUntil([&] { return carregada("adv1_1"); }, 15)) << cenas();
    app.advance(2.5);
  }
  float x() { return app.eng().find("Urso")->position().x; }
  // Holds the right arrow until the character stands in front of the stones.
  void andaAtePedras() {
    Input::keyDown(Key::RightArrow);
    const bool ok = app.runUntil([&] { return x() >= -0.2f; }, 5);
    Input::keyUp(Key::RightArrow);
    app.advance(0.3);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(navigation::principalAdventure::liberaAtv);
  }
  // The listen-and-drag dictation: each round's three sound buttons (the rounds come in any order)
  // dropped on their pictures.
  void ganhaDitadoDeArrastar() {
    ASSERT_TRUE(d.tap("btStart"));
    app.advance(3.3);
    for (int r = 0; r < 6; ++r) {
      int arrastados = 0;
      for (int n = 0; n < 18; ++n) {
        const std::string k = std::to_string(n);
        if (!d.visible("btSomCG2" + k)) continue;
        auto o = d.drag("btSomCG2" + k, "imagemCG2" + k);
        ASSERT_TRUE(o) << o.error;
        ++arrastados;
        app.advance(0.8);
      }
      ASSERT_EQ(arrastados, 3) << "round " << r;
      if (r < 5) {
        app.advance(3.3);
        ASSERT_TRUE(d.tap("pulaRodada"));
        app.advance(3.3);
      }
    }
    app.advance(1);
  }
};

TEST(MapaComAtividade, TheMenusHUDAloneShowsOverTheStageAndAWonDictationClosedByBackOpensThePortal) {
  Mapa m;
  plat::prefs().setString("dicsCompletos" + kSufixo, flags(0));  // stone A, dictation 1, passed
  plat::prefs().setString("chasCompletos" + kSufixo, flags(-1));
  m.entraNoMapa();
  EXPECT_EQ(m.cenas(), "menuLogado adv1_1");

  // Of the menu only its head-up display shows, over the stage; the stage's title and buttons are
  // the child's.
  for (const char* menu : {"pnlCeu", "Nuvem0", "chaoVerde", "Livro51"}) EXPECT_FALSE(m.d.visible(menu)) << menu;
  for (const char* hud : {"BtnMensagens", "BtnAvatar", "Nome", "BtnMenu"}) EXPECT_TRUE(m.aVista(hud)) << hud;
  EXPECT_TRUE(m.aVista("Leveltxt"));
  EXPECT_EQ(m.d.text("Leveltxt"), "STAGE: 1");
  EXPECT_TRUE(m.aVista("BtnReiniciar"));
  EXPECT_EQ(m.app.eng().find("Portal"), nullptr) << "stone B not passed yet";

  m.andaAtePedras();
  {
    auto o = m.d.tap("PedraB");
    ASSERT_TRUE(o) << o.error;
  }
  ASSERT_TRUE(m.app.runUntil([&] { return m.carregada("DICTATION_51_2"); }, 2.5));
  m.app.advance(0.3);
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_FALSE(m.app.eng().find("audio-Fundo")->get<plat::AudioSource>()->enabled());
  const navigation::principalAdventure* antes = navigation::principalAdventure::instance.get();

  m.ganhaDitadoDeArrastar();
  EXPECT_EQ(m.d.text("pcent"), "100%");
  EXPECT_TRUE(m.aVista("BtnVoltar"));
  EXPECT_EQ(plat::prefs().getString("dicsCompletos" + kSufixo), "S|S|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N");

  // Back: the dictation goes, the stage is rebuilt in front of the stones and the portal opens.
  ASSERT_TRUE(m.d.tap("BtnVoltar"));
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "menuLogado adv1_1");
  EXPECT_NE(navigation::principalAdventure::instance.get(), antes) << "a stage built afresh";
  EXPECT_NEAR(m.x(), m.app.eng().find("posiaAtividades")->position().x, 0.05);
  EXPECT_EQ(m.app.eng().find("PedraA")->get<plat::SpriteRenderer>()->sprite, "Adventure/pedraDitadoFeito");
  EXPECT_EQ(m.app.eng().find("PedraB")->get<plat::SpriteRenderer>()->sprite, "Adventure/pedraDitadoFeito");
  EXPECT_TRUE(Input::multiTouchEnabled());
  auto* musica = m.app.eng().find("audio-Fundo")->get<plat::AudioSource>();
  EXPECT_TRUE(musica->enabled());
  EXPECT_TRUE(musica->isPlaying()) << "the background music again";
  plat::GameObject* portal = m.app.eng().find("Portal");
  ASSERT_NE(portal, nullptr);
  m.app.advance(3.2);
  EXPECT_EQ(portal->position(), m.app.eng().find("posiPortalLiberado")->position()) << "the portal is open";
  EXPECT_TRUE(m.aVista("Leveltxt"));
  EXPECT_TRUE(m.aVista("BtnMensagens")) << "the HUD over the rebuilt stage";
  EXPECT_FALSE(m.d.visible("pnlCeu")) << "and nothing else of the menu";
}

// Back from a stone's activity (won and closed, or left at once) the character stands in front of
// the stones: the other stone opens its activity at the first tap, with no walk first. Out of the
// stones' zone a tap on a stone opens nothing and only logs why.
TEST(MapaComAtividade, BackFromOneStonesDictationTheOtherStoneOpensAtTheFirstTap) {
  for (const bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "won, then Back" : "left at once");
    Mapa m;
    m.entraNoMapa();
    m.andaAtePedras();
    ASSERT_TRUE(m.d.tap("PedraB"));
    ASSERT_TRUE(m.app.runUntil([&] { return m.carregada("DICTATION_51_2"); }, 2.5));
    m.app.advance(0.3);
    if (ganha) {
      m.ganhaDitadoDeArrastar();
      ASSERT_TRUE(m.d.tap("BtnVoltar"));
    } else {
      ASSERT_TRUE(m.d.tap("BtnSair"));
    }
    ASSERT_TRUE(m.app.runUntil([&] { return !m.carregada("DICTATION_51_2") && m.carregada("adv1_1"); }, 2));
    m.app.advance(6.5);  // the stage has faded in, and a new opening is no longer held back
    plat::GameObject* urso = m.app.eng().find("Urso");
    const float a = m.app.eng().find("PedraA")->position().x, b = m.app.eng().find("PedraB")->position().x;
    EXPECT_GT(urso->position().x, std::min(a, b) - 1) << "in front of the stones";
    EXPECT_LT(urso->position().x, std::max(a, b) + 1) << "in front of the stones";
    EXPECT_TRUE(navigation::principalAdventure::liberaAtv) << "in the stones' zone";
    if (!ganha) {
      // Walked on out of the stones' zone, a tap on a stone opens nothing (the debug log says why).
      Input::keyDown(Key::RightArrow);
      const bool fora = m.app.runUntil([&] { return !navigation::principalAdventure::liberaAtv; }, 5);
      Input::keyUp(Key::RightArrow);
      ASSERT_TRUE(fora);
      m.app.advance(0.5);
      plat::clearLog();
      ASSERT_TRUE(m.d.tap("PedraB"));
      m.app.advance(2.5);
      EXPECT_FALSE(m.carregada("DICTATION_51_2")) << m.cenas();
      EXPECT_TRUE(plat::logContains("Personagem fora da área para chamar a atividade"));
      Input::keyDown(Key::LeftArrow);
      const bool voltou = m.app.runUntil([&] { return navigation::principalAdventure::liberaAtv; }, 5);
      Input::keyUp(Key::LeftArrow);
      ASSERT_TRUE(voltou);
      m.app.advance(0.5);
    }
    auto o = m.d.tap("PedraA");
    ASSERT_TRUE(o) << o.error;
    EXPECT_TRUE(m.app.runUntil([&] { return m.carregada("DICTATION_51_1"); }, 2.5)) << m.cenas();
  }
}

}  // namespace
