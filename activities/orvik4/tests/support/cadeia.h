#pragma once
// Fixture chains of book-4 challenges: simple screens that are won or lost by a button (the first
// one the chain's opener), the screens under test, and a dice board with its score panel laid over
// everything. Screen objects fill the screen; each carries its blocker as its last child.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "activities/orvik4/tabuleiro.h"
#include "activities/orvik4/tela.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace fx {

inline plat::AudioClip clip(const std::string& nome, double s) { return plat::AudioClip::ofLength(nome, s); }
// A screen's audio source, silent until asked.
inline plat::Comp<plat::AudioSource> fonte(plat::GameObject* o) {
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}

// A screen won or lost by its buttons "<nome>Ganha" / "<nome>Perde"; hands over 0.5 s later.
struct Simples : orvik4::Tela {
  plat::Obj proximo;
  void decide(bool ganhou) {
    if (conta(ganhou)) start(passaAdiante(0.5, Saida::Desliga));
  }

 protected:
  plat::Obj proximaTela() const override { return proximo; }
};

// A full-screen screen object, inactive unless `ativa`.
inline plat::GameObject* telaVazia(plat::GameObject* pai, const std::string& nome) {
  plat::GameObject* o = plat::ui::node(pai, nome, {0, 0, 1920, 1080});
  o->setActive(false);
  return o;
}

// The blocker of a screen: a panel over it, hidden. Add it after the screen's other children.
inline plat::Obj bloqueio(plat::GameObject* tela, const std::string& nome = "") {
  plat::GameObject* b = &plat::ui::panel(tela, nome.empty() ? tela->name() + "Espera" : nome)->go();
  b->setActive(false);
  return b;
}

inline plat::Button* botao(plat::GameObject* pai, const std::string& nome, plat::Rect r, std::function<void()> f) {
  plat::Button* b = plat::ui::button(pai, nome, r, nome);
  b->onClick.add(std::move(f));
  return b;
}

inline Simples* simples(plat::GameObject* pai, const std::string& nome, bool abridor = false) {
  plat::GameObject* o = telaVazia(pai, nome);
  auto* s = o->add<Simples>();
  s->abridor = abridor;
  auto h = s->handle<Simples>();
  botao(o, nome + "Ganha", {-300, 0, 200, 100}, [h] { if (h) h->decide(true); });
  botao(o, nome + "Perde", {300, 0, 200, 100}, [h] { if (h) h->decide(false); });
  s->fundoEspera = bloqueio(o);
  return s;
}

// The board's exercises' answers, by the exercise's place in the scene's list.
inline const std::array<std::string, 10> kRespostas{"DOG", "CAT", "RED", "SUN", "ONE", "TWO", "SIX", "TEN", "BOX", "HAT"};

inline plat::Animator* animador(plat::GameObject* o) {
  auto* a = o->add<plat::Animator>();
  a->addState("gira", 1.0f);
  a->setEnabled(false);
  return a;
}

// A dice board with ten exercises (cards, "comparaTexto", an answer field "campo" whose text is
// "txtResponde"), the dice, the card cover, "btCheck", the marks, the blocker and the score panel.
template <class B>
B* tabuleiro(plat::GameObject* pai, const std::string& nome, const std::array<std::string, 3>& cartas) {
  plat::GameObject* o = telaVazia(pai, nome);
  auto* b = o->add<B>();
  auto h = b->template handle<B>();
  for (size_t e = 0; e < kRespostas.size(); ++e) {
    plat::GameObject* ex = plat::ui::node(o, "exercicio" + std::to_string(e), {0, 0, 1920, 1080});
    for (int c = 0; c < 3; ++c) {
      plat::Button* carta = botao(ex, cartas[static_cast<size_t>(c)], {-400.0f + 400.0f * c, 250, 200, 200},
                                  [h, c] {
                                    if (!h) return;
                                    h->setaIdCarta(c + 1);
                                    h->testaAcertoCarta();
                                  });
      animador(&carta->go());
    }
    plat::ui::node(ex, "comparaTexto", {0, 0, 10, 10})->add<orvik4::TextoCompara>()->textoCompara = kRespostas[e];
    plat::InputField* campo = plat::ui::inputField(ex, "campo", {0, -100, 500, 80});
    campo->textComponent->go().setName("txtResponde");
    ex->setActive(false);
    b->exercicios.push_back(ex);
  }
  const std::array<const char*, 3> nomes{"dadoVermelho", "dadoAzul", "dadoAmarelo"};
  for (size_t i = 0; i < 3; ++i) {
    plat::Button* d = botao(o, nomes[i], {-700, -300, 150, 150}, [h] { if (h) h->clicaDados(); });
    animador(&d->go());
    d->go().setActive(false);
    b->dados.push_back(&d->go());
  }
  b->idDados = {0, 1, 2};
  b->bloqueiaCartas = &plat::ui::image(o, "bloqueiaCartas", {0, 250, 1400, 300}, "", {0, 0, 0, 0.3f})->go();
  plat::Button* check = botao(o, "btCheck", {400, -100, 200, 80}, [h] { if (h) h->testaAcertoInput(); });
  check->interactable = false;
  for (int r = 0; r < 10; ++r) {
    plat::GameObject* m = plat::ui::node(o, "completo" + std::to_string(r), {-800.0f + 60 * r, 480, 40, 40});
    m->setActive(false);
    b->completos.push_back(m);
  }
  b->tocador = fonte(o);
  b->acAcerto = clip("acerto", 0.8);
  b->acErro = clip("erro", 0.6);
  b->fundoEspera = bloqueio(o);
  plat::GameObject* painel = &plat::ui::panel(o, "painelScore", {0, 0, 0, 0.9f})->go();
  b->pcent = plat::ui::text(painel, "pcent", {0, 200, 300, 80}, "");
  b->acertouX = plat::ui::text(painel, "acertouX", {-200, 0, 200, 80}, "");
  b->errouX = plat::ui::text(painel, "errouX", {200, 0, 200, 80}, "");
  b->congrat = plat::ui::node(painel, "congrat", {0, -200, 100, 100});
  b->congrat->setActive(false);
  b->tryagain = plat::ui::node(painel, "tryagain", {0, -200, 100, 100});
  b->tryagain->setActive(false);
  painel->setActive(false);
  b->painelScore = painel;
  return b;
}

// How many debug lines hold `trecho`.
inline int linhas(const std::string& trecho) {
  int n = 0;
  for (const std::string& l : plat::logLines()) n += l.find(trecho) != std::string::npos;
  return n;
}

inline int h() { return plat::prefs().getInt("acertosCalc"); }
inline int e() { return plat::prefs().getInt("errosCalc"); }

// Plays the shown board round as a child would: roll the die shown, pick its card, type the
// exercise's answer (or `resposta`), check; then waits for the next die.
struct Jogador {
  plat::TestApp& app;
  plat::Driver& d;
  std::array<std::string, 3> cartas{"1", "2", "3"};

  int dado() const {
    const std::array<const char*, 3> nomes{"dadoVermelho", "dadoAzul", "dadoAmarelo"};
    for (int i = 0; i < 3; ++i)
      if (d.visible(nomes[static_cast<size_t>(i)])) return i;
    return -1;
  }
  std::string esperado() const {
    plat::GameObject* c = d.find("comparaTexto");
    return c ? c->get<orvik4::TextoCompara>()->textoCompara : "";
  }
  void rola() {
    const int i = dado();
    ASSERT_GE(i, 0);
    const std::array<const char*, 3> nomes{"dadoVermelho", "dadoAzul", "dadoAmarelo"};
    ASSERT_TRUE(d.tap(nomes[static_cast<size_t>(i)]));
  }
  void cartaCerta() { ASSERT_TRUE(d.tap(cartas[static_cast<size_t>(dado())])); }
  void cartaErrada() { ASSERT_TRUE(d.tap(cartas[static_cast<size_t>((dado() + 1) % 3)])); }
  void digita(const std::string& texto) {
    ASSERT_TRUE(d.clear("campo"));
    ASSERT_TRUE(d.type("campo", texto));
    ASSERT_TRUE(d.tap("btCheck"));
  }
  void rodada() {
    rola();
    cartaCerta();
    digita(esperado());
    app.advance(3.1);
  }
};

}  // namespace fx

namespace fx {

// A challenge scene of the fixtures on top of a bare base scene.
struct Cena {
  plat::TestApp app;
  plat::Driver d{app};
  explicit Cena(plat::SceneBuilder desafio, uint32_t semente = 0, const std::string& nome = "CHALLENGE_5_6") {
    if (semente) plat::seedRandom(semente);
    plat::Registry::addScene("base", [](plat::Scene& s) { plat::ui::canvas(s, "Base"); });
    plat::Registry::addScene(nome, std::move(desafio));
    plat::prefs().setInt("acertosCalc", 0);
    plat::prefs().setInt("errosCalc", 0);
    // The chains' waits are written for a spoken answer this long, whatever the pack's lasts.
    plat::assets().addClip("Sons/orvik4/linha_bike", 0.938);
    app.load("base");
    app.eng().loadScene(nome, plat::LoadMode::Additive);
    app.runFrames(3);
  }
  ~Cena() { plat::Registry::clear(); }
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  bool interativo(const std::string& n) const {
    plat::GameObject* o = d.find(n);
    if (!o) return false;
    if (auto* s = o->get<plat::Selectable>()) return s->isInteractable();
    return false;
  }
  std::string campo(const std::string& n) const {
    plat::GameObject* o = d.find(n);
    return o && o->get<plat::InputField>() ? o->get<plat::InputField>()->text() : "<none>";
  }
  // Empties the field, types and taps the check button.
  void responde(const std::string& campo, const std::string& texto, const std::string& check = "btCheck") {
    ASSERT_TRUE(d.clear(campo));
    ASSERT_TRUE(d.type(campo, texto));
    ASSERT_TRUE(d.tap(check));
  }
};

// The next screen of a fixture chain: "Proximo", won or lost by its buttons.
inline Simples* proximo(plat::GameObject* canvas) { return simples(canvas, "Proximo"); }

inline plat::InputField* campoCom(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto) {
  plat::InputField* f = plat::ui::inputField(pai, nome, r);
  f->textComponent->go().setName(texto);
  return f;
}

}  // namespace fx
