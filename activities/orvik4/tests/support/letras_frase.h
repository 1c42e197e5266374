#pragma once
// Fixture screens of the letter-fill and drag-to-sentence families, built as a challenge scene
// would hold them (see cadeia.h for the chain around them).
//
// Letter fill: `letras<T>(canvas, nome)` gives a screen object with the letter box template
// "LetraModelo" (its text, and a child "Underline" showing "_"), the panel "PainelLetras", 26
// letter buttons under "PainelBotoes" named as the kind wants them ("A", "A2", "BtA"; see
// `nomeBotao`), six covers "Tampao0".."Tampao5", the frame "Moldura", the clips below and the
// blocker last. Unit 3 adds the tail images "Cauda0"/"Cauda1", unit 5 the ball "Bola".
//
// Drag to sentence: `frase<T>(canvas, nome, pecas)` gives a screen object with the sentence lines
// "Resposta1"/"Resposta2", the gap images "Image1"/"Image2", the zones "Zona1" (tag "Resposta 1")
// and "Zona2" (tag "Resposta 2", two-gap kinds), the pieces named and tagged as asked (each with
// the kind's component, all sharing the screen's references, `Botoes` the pieces), a sound
// button "Ouvir" bound to the first piece's ChamaTocaSom(0), and the blocker last.
#include <array>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "activities/orvik4/arraste_frase.h"
#include "activities/orvik4/preenche_letras.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/physics/physics.h"

namespace fx {

// Letter fill: 0 the end, 1 a wrong letter, 2 a solved word, 3 all solved (unit 3).
inline std::vector<plat::AudioClip> sonsLetras() {
  return {clip("fim", 1.0), clip("erroLetra", 0.4), clip("palavra", 0.8), clip("festa", 1.2)};
}

template <class T>
std::string nomeBotao(const std::string& letra) {
  if constexpr (std::is_same_v<T, orvik4::Orvi4_3_part1>) return letra + "2";
  if constexpr (std::is_same_v<T, orvik4::Orvi4_5_part1>) return "Bt" + letra;
  return letra;
}

template <class T>
T* letras(plat::GameObject* pai, const std::string& nome) {
  plat::GameObject* o = telaVazia(pai, nome);
  auto* t = o->add<T>();
  auto h = t->template handle<T>();
  t->JogoAtual = o;
  t->PainelLetras = plat::ui::node(o, "PainelLetras", {0, 300, 1400, 150});
  plat::Text* modelo = plat::ui::text(o, "LetraModelo", {0, 0, 120, 120}, "");
  modelo->raycastTarget = false;
  plat::ui::text(&modelo->go(), "Underline", {0, -60, 100, 20}, "_")->raycastTarget = false;
  modelo->go().setActive(false);
  t->LetrasPalavra = &modelo->go();
  for (int i = 0; i < 6; ++i)
    t->TampaoQuadro.push_back(plat::ui::node(o, "Tampao" + std::to_string(i), {-700.0f + 280 * i, 100, 60, 60}));
  t->Moldura = plat::ui::node(o, "Moldura", {0, 480, 1800, 40});
  plat::GameObject* painel = plat::ui::node(o, "PainelBotoes", {0, -300, 1800, 300});
  t->PainelBotoes = painel;
  for (int i = 0; i < 26; ++i) {
    const std::string l(1, static_cast<char>('A' + i));
    const plat::Rect r{-780.0f + 130 * (i % 13), i < 13 ? 70.0f : -70.0f, 110, 110};
    plat::Button* b = plat::ui::button(painel, nomeBotao<T>(l), r, l);
    plat::Obj self = &b->go();
    b->onClick.add([h, l, self] {
      if (!h) return;
      if constexpr (std::is_same_v<T, orvik4::Orvi4_1_part1>) h->ChamaValidaCliqueObj(self);
      h->ChamaValidaClique(l);
    });
  }
  if constexpr (std::is_same_v<T, orvik4::Orvi4_3_part1>) {
    t->CaudaCachorro0 = &plat::ui::image(o, "Cauda0", {800, 0, 50, 50})->go();
    t->CaudaCachorro1 = &plat::ui::image(o, "Cauda1", {800, 0, 50, 50})->go();
    t->CaudaCachorro1->template get<plat::Image>()->setEnabled(false);
  }
  if constexpr (std::is_same_v<T, orvik4::Orvi4_5_part1>) t->Bola = plat::ui::node(o, "Bola", {800, 0, 50, 50});
  t->Orelha = fonte(o);
  t->Sons = sonsLetras();
  t->Bloqueio = bloqueio(o);
  return t;
}

// The letters still to fill in the current word, once each, in their order.
inline std::string faltam(const orvik4::PalavrasComLetras& t) {
  std::string f;
  const size_t r = static_cast<size_t>(t.Rodada);
  if (t.Rodada < 0 || t.Rodada > 5) return f;
  for (size_t i = 0; i < static_cast<size_t>(t.comprimento(t.Rodada)); ++i) {
    const std::string& l = t.Letras[r][i];
    if (l != t.LetrasPreenchidas[r][i] && f.find(l) == std::string::npos) f += l;
  }
  return f;
}

// Drag to sentence: 3 right drop, 4 wrong drop; 0 to 2 for the sound buttons.
inline std::vector<plat::AudioClip> sonsFrase() {
  return {clip("pergunta", 1.5), clip("frase", 1.0), clip("extra", 0.5), clip("certo", 0.8), clip("errado", 0.6)};
}

struct PecaFx {
  std::string nome;
  std::string tag;
};

// The pieces stand in a row at the bottom, well apart; the zones at the top, apart unless
// `zonasJuntas` lays "Zona2" half over "Zona1".
template <class T>
std::vector<T*> frase(plat::GameObject* pai, const std::string& nome, const std::vector<PecaFx>& pecas,
                      bool duasLacunas = false, bool zonasJuntas = false) {
  plat::GameObject* o = telaVazia(pai, nome);
  plat::Text* r1 = plat::ui::text(o, "Resposta1", {0, 450, 1400, 80}, "I want ___.");
  plat::Text* r2 = plat::ui::text(o, "Resposta2", {0, 370, 1400, 80}, "___.");
  r1->raycastTarget = r2->raycastTarget = false;
  auto zona = [&](const std::string& n, const std::string& img, const std::string& tag, plat::Rect r) {
    plat::Image* lac = plat::ui::image(o, img, r);
    lac->raycastTarget = false;
    plat::Image* z = plat::ui::image(o, n, r, "", {0, 0, 0, 0});
    z->raycastTarget = false;
    z->go().setTag(tag);
    z->go().add<plat::BoxCollider2D>()->isTrigger = true;
  };
  zona("Zona1", "Image1", "Resposta 1", {-300, 200, 300, 160});
  if (duasLacunas || zonasJuntas)
    zona("Zona2", "Image2", "Resposta 2", zonasJuntas ? plat::Rect{-150, 200, 300, 160} : plat::Rect{400, 200, 300, 160});
  std::vector<T*> out;
  for (size_t i = 0; i < pecas.size(); ++i) {
    plat::Button* b = plat::ui::button(o, pecas[i].nome, {-600.0f + 300 * i, -300, 200, 100}, pecas[i].nome);
    b->go().setTag(pecas[i].tag);
    b->go().add<plat::BoxCollider2D>()->isTrigger = true;
    out.push_back(b->go().add<T>());
  }
  plat::Button* ouvir = plat::ui::button(o, "Ouvir", {800, -450, 150, 80}, "Ouvir");
  plat::Comp<T> primeira = out.empty() ? plat::Comp<T>{} : out[0]->template handle<T>();
  ouvir->onClick.add([primeira] {
    if (primeira) primeira->ChamaTocaSom(0);
  });
  orvik4::juntaPecas(std::vector<orvik4::FraseArraste*>(out.begin(), out.end()), sonsFrase(), fonte(o), r1, r2,
                     bloqueio(o), o);
  return out;
}

template <class T>
void seguinte(const std::vector<T*>& pecas, plat::GameObject* proximo) {
  for (T* p : pecas) p->ProximoJogo = proximo;
}

// The clips played ("Play") since the audio log was cleared.
inline std::vector<std::string> tocados() {
  std::vector<std::string> out;
  for (const plat::AudioEvent& a : plat::audioLog())
    if (a.kind == plat::AudioEvent::Play) out.push_back(a.clip);
  return out;
}

}  // namespace fx
