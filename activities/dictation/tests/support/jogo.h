#pragma once
// A typing or letter game's sample scene opened on top of the activity menu (Ana, student 1001,
// book 52), as the menu opens it: the screen component, what the child sees and the reports.
#include <algorithm>
#include <string>

#include "activities/dictation/digitacao_scenes.h"
#include "navigation/tests/support/atividades.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"

namespace fixture {

template <class T>
struct Jogo {
  Tela t;
  T* tela = nullptr;

  explicit Jogo(const std::string& cena, const std::function<void(T&)>& ajusta = {}) {
    dictation::registerDigitacaoScenes();
    t.app.load("EscolheDidaticos");
    t.app.runFrames(2);
    plat::Registry::addScene("teste", [cena, ajusta](plat::Scene& s) {
      (*plat::Registry::scene(cena))(s);
      if (!ajusta) return;
      for (plat::GameObject* r : s.roots())
        for (T* c : r->getAllInChildren<T>(true)) ajusta(*c);
    });
    t.app.eng().loadScene("teste", plat::LoadMode::Additive);
    t.app.runFrames(3);
    for (int i = 0; i < t.app.eng().sceneCount(); ++i)
      for (plat::GameObject* r : t.app.eng().sceneAt(i)->roots())
        if (T* c = r->getInChildren<T>(true)) tela = c;
  }

  plat::Driver& d() { return t.d; }
  bool visivel(const std::string& nome) { return t.d.visible(nome); }
  std::string texto(const std::string& nome) { return t.d.text(nome); }
  // Report records of dictations: those sent to the web service and those still waiting.
  // Lets the uploads in flight finish first.
  int relatorios() {
    t.app.advance(1.0);
    const std::string r = plat::prefs().getString("521001DICTATION_Rel");
    return static_cast<int>(std::count(r.begin(), r.end(), '*') + t.app.net().count("trabalho_aluno"));
  }
  // Types an answer into a field as a child would: empties it, types, presses Enter, then waits
  // for the feedback sound to end.
  void responde(const std::string& campo, const std::string& resposta, const char* tecla = "Return") {
    ASSERT_TRUE(t.d.clear(campo)) << campo;
    ASSERT_TRUE(t.d.type(campo, resposta)) << campo;
    ASSERT_TRUE(t.d.key(tecla));
    t.app.advance(0.7);
  }
};

// A game's sample scene loaded alone, on an empty preference store.
template <class T>
struct Sozinha {
  plat::TestApp app;
  plat::Driver d{app};
  T* tela = nullptr;

  explicit Sozinha(const std::string& cena, const std::function<void(T&)>& ajusta = {}) {
    dictation::registerDigitacaoScenes();
    plat::Registry::addScene("teste", [cena, ajusta](plat::Scene& s) {
      (*plat::Registry::scene(cena))(s);
      if (!ajusta) return;
      for (plat::GameObject* r : s.roots())
        for (T* c : r->getAllInChildren<T>(true)) ajusta(*c);
    });
    for (plat::GameObject* r : app.load("teste")->roots())
      if (T* c = r->getInChildren<T>(true)) tela = c;
    app.runFrames(2);
  }
  ~Sozinha() { plat::Registry::clear(); }
};

inline bool logou(const std::string& pedaco) {
  for (const std::string& l : plat::logLines())
    if (l.find(pedaco) != std::string::npos) return true;
  return false;
}

}  // namespace fixture
