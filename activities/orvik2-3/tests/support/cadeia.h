#pragma once
// Fixture chains of books 52 and 4, loaded over Ana's activity menu (or a stage of the adventure map)
// as the menu opens a challenge: simple screens won or lost by a button, the screens under test,
// a score panel, and what a person hears and sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/kit/placar.h"
#include "navigation/tests/support/atividades.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui_build.h"

namespace cadeia {

inline plat::AudioClip clip(const std::string& nome, double s) { return plat::AudioClip::ofLength(nome, s); }
inline plat::Comp<plat::AudioSource> fonte(plat::GameObject* o) {
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}

// A full-screen screen object, hidden, with the opaque background a shipped screen has over the
// menu it opens from (it takes the taps that miss the screen's controls).
inline plat::GameObject* tela(plat::GameObject* pai, const std::string& nome) {
  plat::GameObject* o = plat::ui::node(pai, nome, {0, 0, 1920, 1080});
  plat::ui::image(o, "Fundo", {0, 0, 1920, 1080}, "", {0.93f, 0.96f, 1, 1})->raycastTarget = true;
  o->setActive(false);
  return o;
}
// The blocker of a screen: a panel over it, hidden. Add it after the screen's other children.
inline plat::Obj bloqueio(plat::GameObject* pai, const std::string& nome) {
  plat::GameObject* b = &plat::ui::panel(pai, nome)->go();
  b->setActive(false);
  return b;
}
inline plat::Button* botao(plat::GameObject* pai, const std::string& nome, plat::Rect r, std::function<void()> f) {
  plat::Button* b = plat::ui::button(pai, nome, r);  // no label: a fixture's button is found by its name
  b->onClick.add(std::move(f));
  return b;
}
inline plat::GameObject* oculto(plat::GameObject* pai, const std::string& nome, plat::Rect r = {0, 400, 40, 40}) {
  plat::Image* i = plat::ui::image(pai, nome, r, "", {1, 1, 0, 1});
  i->raycastTarget = false;
  plat::GameObject* o = &i->go();
  o->setActive(false);
  return o;
}

// A counting screen won or lost by its buttons "<nome>Ganha" / "<nome>Perde" (one answer decides).
struct Simples : kit::Parte {
  void responde(bool certo) {
    TocaSom(certo ? "certo" : "errado");
    if (!certo) erro = 2;
    contaResposta(certo);
  }
};
inline Simples* simples(plat::GameObject* pai, const std::string& nome) {
  plat::GameObject* o = tela(pai, nome);
  auto* s = o->add<Simples>();
  auto h = s->handle<Simples>();
  botao(o, nome + "Ganha", {-300, 0, 200, 100}, [h] { if (h) h->responde(true); });
  botao(o, nome + "Perde", {300, 0, 200, 100}, [h] { if (h) h->responde(false); });
  s->somAcerto = clip("acerto", 0.4);
  s->somErro = clip("erro", 0.3);
  s->tocaAudio = fonte(o);
  s->fundoEspera = bloqueio(o, nome + "Espera");
  return s;
}
// Links the screens in order and shows the first.
template <class... T>
void encadeia(T*... telas) {
  std::vector<plat::Component*> v{telas...};
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    if (auto* p = dynamic_cast<kit::Parte*>(v[i])) p->proximoGame = &v[i + 1]->go();
  }
  if (!v.empty()) v.front()->go().setActive(true);
}

inline std::function<void(plat::Scene&)>& construtor() {
  static std::function<void(plat::Scene&)> c;
  return c;
}

// A challenge scene of the test's own on top of the menu ("N") or a stage ("S"), with the chain
// counters left at 5 won and 4 lost by an earlier, unfinished chain.
struct Desafio {
  fixture::Tela t;
  plat::TestApp& app = t.app;
  plat::Driver& d = t.d;
  explicit Desafio(std::function<void(plat::Scene&)> cena, const std::string& comAdventure = "N") {
    construtor() = std::move(cena);
    plat::Registry::addScene("CHALLENGE_52_2", [](plat::Scene& s) { construtor()(s); });
    plat::prefs().setString("ComAdventure", comAdventure);
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 4);
    app.load(comAdventure == "S" ? "etapa" : "EscolheDidaticos");
    app.runFrames(2);
    app.eng().loadScene("CHALLENGE_52_2", plat::LoadMode::Additive);
    app.runFrames(3);
    plat::clearAudioLog();
  }
  ~Desafio() { construtor() = nullptr; }
  int h() const { return plat::prefs().getInt("acertosCalc"); }
  int e() const { return plat::prefs().getInt("errosCalc"); }
  double agora() { return app.eng().time(); }
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  // When the clip was started, each time.
  std::vector<double> tocou(const std::string& nome) const {
    std::vector<double> v;
    for (const plat::AudioEvent& ev : plat::audioLog())
      if (ev.clip == nome && (ev.kind == plat::AudioEvent::OneShot || ev.kind == plat::AudioEvent::Play))
        v.push_back(ev.time);
    return v;
  }
  // Runs until `n` is switched off; gives the seconds it took (-1 when it never was).
  double ateSair(const std::string& n, double limite = 10) {
    const double t0 = agora();
    if (!app.runUntil([&] { return !ativo(n); }, limite)) return -1;
    return agora() - t0;
  }
  // Challenge report records of Ana on book 52, sent or still waiting.
  int relatorios() {
    app.advance(1.0);
    const std::string r = plat::prefs().getString("521001CHALLENGE_Rel");
    return static_cast<int>(std::count(r.begin(), r.end(), '*') + app.net().count("trabalho_aluno"));
  }
};

}  // namespace cadeia
