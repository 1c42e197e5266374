#pragma once
// The Grendo walking map in "menuLogado", opened as after a sync in the adventure mode: a stand-in
// "Sincronia" that unloads itself as the adventure router does for the Grendo books. Helpers walk
// the character by taps on map points and place it in a section.
#include <gtest/gtest.h>

#include <string>

#include "navigation/chama_didaticos.h"
#include "navigation/controle_grendo.h"
#include "navigation/controle_menu.h"
#include "navigation/mapa_grendo.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/camera.h"

namespace fixture {

// The sync of the adventure mode as far as the map sees it: gone after a short while.
struct SincroniaGrendo : plat::Component {
  plat::Seq sai() {
    co_await plat::wait(0.3);
    plat::engine().unloadScene("Sincronia");
  }
  void Start() override { start(sai()); }
};

class MapaGrendo : public ::testing::Test {
 protected:
  void SetUp() override {
    navigation::registerScenes();
    plat::Registry::addScene("menu", [](plat::Scene& s) { s.create("ScriptsMenu"); });
    plat::Registry::addScene("Sincronia", [](plat::Scene& s) { s.create("SincronizaBanco")->add<SincroniaGrendo>(); });
    // Every marker's lesson scene, as an empty stand-in: a marker without its scene is off.
    for (int livro : {47, 48, 49})
      for (int n = 1; n <= 24; ++n)
        for (const char* tipo : {"CHALLENGE_", "DICTATION_"}) licaoVazia(tipo + std::to_string(livro) + "_" + std::to_string(n));
    app.prefs().setString("AlunoLogado", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana@example.com*");
    app.prefs().setString("CodAluno", "1001");
    app.prefs().setString("usuarioMikos", "ana.souza");
    app.prefs().setString("IdLivrosCadastrados", "47|48|49");
    livro(47);
  }
  void TearDown() override { plat::Registry::clear(); }
  static void licaoVazia(const std::string& cena) {
    plat::Registry::addScene(cena, [](plat::Scene& s) { s.create("LicaoVazia"); });
  }

  void livro(int id) { app.prefs().setInt("livroEscolhido", id); }
  std::string prefixo() { return std::to_string(app.prefs().getInt("livroEscolhido")) + "1001"; }
  int parada() { return app.prefs().getInt(prefixo() + "atual"); }
  void nota(const char* tipo, int n, int v) { app.prefs().setInt(prefixo() + tipo + "_Comp" + std::to_string(n), v); }

  // The road to the map as a person takes it: the main menu, the book, the module chooser's
  // activities in the adventure mode, the sync; then `depois` seconds on the map (1.2 s: the menu has
  // seen a single scene again and walking is on).
  void abreMapa(double depois = 1.2) {
    app.load("menuLogado");
    app.advance(2.2);
    ASSERT_TRUE(d.tap("Livro" + std::to_string(app.prefs().getInt("livroEscolhido"))));
    ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("Modulos") != nullptr; }, 6));
    app.advance(0.2);
    ASSERT_TRUE(d.tap("BtnAtividades"));
    ASSERT_TRUE(d.tap("BtnComAdventure"));
    ASSERT_TRUE(app.runUntil([&] { return ativo("Adventure"); }, 3));
    app.advance(depois);
  }

  // Lets the restore of the stored stop run (1 s, then the replay and the 1 s scroll); the replay
  // leaves the next release to the map, so one tap goes by without walking.
  void esperaRestauro() {
    app.advance(2.5);
    tocaMapa(local());
    app.advance(0.1);
  }

  plat::GameObject* objeto(const std::string& nome) {
    plat::GameObject* achado = nullptr;
    app.eng().visitAll([&](plat::GameObject& o) {
      if (!achado && o.name() == nome) achado = &o;
    });
    return achado;
  }
  bool ativo(const std::string& nome) {
    plat::GameObject* o = objeto(nome);
    return o && o->activeInHierarchy();
  }
  plat::GameObject& personagem() { return *objeto("Personagem"); }
  plat::GameObject& mapa() { return *objeto("Mapa"); }
  navigation::DetectaColisao& colisao() { return *personagem().get<navigation::DetectaColisao>(); }
  navigation::Controle& controle() { return *objeto("Controle")->get<navigation::Controle>(); }
  navigation::Jacare& jacare() { return *objeto("ClicadoJ")->get<navigation::Jacare>(); }
  navigation::ChamaDidaticos& lancador() { return *objeto("DidaticosTela")->get<navigation::ChamaDidaticos>(); }
  navigation::Didatico& marcador(const std::string& nome) { return *objeto(nome)->get<navigation::Didatico>(); }

  plat::Vec2 local() { return personagem().localPosition().xy(); }
  // A tap on the point `p` of the map (its own units).
  void tocaMapa(plat::Vec2 p) {
    plat::Vec3 mundo = mapa().localToWorld(p);
    d.tapAt(plat::Camera::main()->worldToScreen(mundo).xy());
  }
  // Walks toward the map point `p` for `segundos`.
  void andaAte(plat::Vec2 p, double segundos = 3) {
    tocaMapa(p);
    app.advance(segundos);
  }
  // Shows section `secao` with the character standing at the map point `p`.
  void colocaNaSecao(int secao, plat::Vec2 p) {
    colisao().posAtual = secao;
    mapa().setPosition(plat::Vec3(colisao().Posicoes[static_cast<size_t>(secao)]));
    personagem().setLocalPosition(plat::Vec3(p));
    app.advance(0.1);
  }
  size_t linhasDoLog(const std::string& parte) {
    size_t n = 0;
    for (const std::string& l : plat::logLines())
      if (l.find(parte) != std::string::npos) ++n;
    return n;
  }

  plat::TestApp app;
  plat::Driver d{app};
};

}  // namespace fixture
