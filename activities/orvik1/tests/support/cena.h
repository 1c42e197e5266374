#pragma once
// A challenge scene of the test's own loaded over a menu, as the activity menu opens one, with the
// chain counters left at 3 solved and 3 failed by an earlier run; what a person hears and sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik1/scenes.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace cena {

// Book 51's challenge scenes and a plain menu under them, for a student of book 51 without the
// adventure map, as the activity menu leaves things.
inline void menuDoLivro51() {
  orvik1::registerScenes();
  plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "Menu"); });
  plat::prefs().setInt("livroEscolhido", 51);
  plat::prefs().setString("CodAluno", "1001");
  plat::prefs().setString("ComAdventure", "N");
}

inline std::function<void(plat::Scene&)>& construtor() {
  static std::function<void(plat::Scene&)> c;
  return c;
}

struct Desafio : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  void abre(std::function<void(plat::Scene&)> cena) {
    construtor() = std::move(cena);
    plat::Registry::addScene("CHALLENGE_51_5", [](plat::Scene& s) { construtor()(s); });
    plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "Menu"); });
    plat::prefs().setInt("livroEscolhido", 51);
    plat::prefs().setString("CodAluno", "1001");
    plat::prefs().setInt("acertosCalc", 3);
    plat::prefs().setInt("errosCalc", 3);
    app.load("menu");
    app.eng().loadScene("CHALLENGE_51_5", plat::LoadMode::Additive);
    app.runFrames(3);
    plat::clearAudioLog();
  }
  void TearDown() override {
    plat::Registry::clear();
    construtor() = nullptr;
  }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
  double agora() { return app.eng().time(); }
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  // When the clip was started, each time.
  std::vector<double> tocou(const std::string& clip) {
    std::vector<double> v;
    for (const plat::AudioEvent& ev : plat::audioLog())
      if (ev.clip == clip && ev.kind == plat::AudioEvent::OneShot) v.push_back(ev.time);
    return v;
  }
  void toca(std::initializer_list<std::string> nomes) {
    for (const std::string& n : nomes) ASSERT_TRUE(d.tap(n)) << n;
  }
};

// A press and a release a frame apart on the object's centre, as a finger taps.
inline void pressiona(plat::TestApp& app, plat::Driver& d, const std::string& nome) {
  const plat::Vec2 p = d.screenPoint(app.eng().find(nome));
  plat::eventSystem().pointerDown(p);
  app.runFrames(1);
  plat::eventSystem().pointerUp(p);
  app.runFrames(1);
}

// An object made hidden.
inline plat::GameObject* escondido(plat::GameObject* pai, const std::string& nome, plat::Rect r) {
  plat::GameObject* o = plat::ui::node(pai, nome, r);
  o->setActive(false);
  return o;
}

// The part's object on the canvas, its clips (hit 1.0 s, miss 0.4 s) and the next part "Depois".
template <class T>
T* parte(plat::GameObject* c, const std::string& nome = "Parte") {
  plat::GameObject* o = plat::ui::node(c, nome, {0, 0, 1800, 1000});
  T* p = o->add<T>();
  p->somAcerto = plat::AudioClip::ofLength("acerto", 1.0);
  p->somErro = plat::AudioClip::ofLength("erro", 0.4);
  p->tocaAudio = c->add<plat::AudioSource>();
  p->tocaAudio->playOnAwake = false;
  p->proximoGame = escondido(c, "Depois", {0, 0, 10, 10});
  return p;
}

}  // namespace cena
