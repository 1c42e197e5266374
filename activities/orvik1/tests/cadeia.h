#pragma once
// The balloon and word chain's scene ("CHALLENGE_51_7") under test: loaded alone, or opened from
// book 51's activity menu, and played through the Driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/kit/tests/arrasto.h"
#include "activities/orvik1/cadeia_baloes_cena.h"
#include "activities/orvik1/scenes.h"
#include "engine/conteudo.h"
#include "platform/store/assets.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"

namespace cadeia {

struct Cadeia : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};

  void SetUp() override {
    navigation::registerScenes();
    orvik1::registerScenes();
    plat::Prefs& p = plat::prefs();
    p.setString("usuarioMikos", "ana.souza");
    p.setInt("livroEscolhido", 51);
    p.setString("CodAluno", "1001");
    p.setString("ComAdventure", "N");
    // The games below are timed with the chain's spoken lines, numbers and names silent.
    for (const auto& [chave, atividade] : engine::conteudo().atividades()) {
      if (std::get<0>(chave) != 51 || std::get<1>(chave) != 7) continue;
      for (const auto& item : atividade.palavras) plat::assets().addClip(item.clip, 0);
      for (const auto& item : atividade.frases) plat::assets().addClip(item.clip, 0);
    }
  }
  void TearDown() override { plat::Registry::clear(); }

  void carrega() {
    app.load("CHALLENGE_51_7");
    app.runFrames(3);
  }
  // Shows only the screen `nome` of the chain (as if the games before it had been played).
  void so(const std::string& nome) {
    for (plat::GameObject* t : app.eng().find("Canvas")->children()) t->setActive(t->name() == nome);
    app.runFrames(2);
  }
  // The scene loaded with only the screen `nome` shown and both chain counters at 0.
  void abre(const std::string& nome) {
    carrega();
    so(nome);
    plat::prefs().setInt("acertosCalc", 0);
    plat::prefs().setInt("errosCalc", 0);
  }
  int pref(const char* k) { return plat::prefs().getInt(k); }
  // The clip the chain's audio source plays now, "" when it is silent.
  std::string clipe() {
    auto* o = obj("controle")->get<plat::AudioSource>();
    return o->isPlaying() ? o->clip.name() : "";
  }
  plat::GameObject* obj(const std::string& nome) { return app.eng().find(nome); }
  template <class T>
  T* comp(const std::string& nome) {
    plat::GameObject* o = obj(nome);
    return o ? o->get<T>() : nullptr;
  }
  void arrasta(const std::string& de, const std::string& para) {
    auto r = d.drag(de, para);
    ASSERT_TRUE(r) << r.error;
  }
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << r.error;
  }
  // Drags `de` through the screen points, five frames a leg, and lets it go at the last.
  void arrastaPor(const std::string& de, const std::vector<plat::Vec2>& pontos) {
    kit::teste::arrastaPor(app, d, obj(de), pontos, 5);
  }
  plat::Vec2 em(const std::string& nome) { return d.screenPoint(obj(nome)); }
};

}  // namespace cadeia
