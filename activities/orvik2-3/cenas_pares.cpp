// Sample screens of the listen-and-pair and memory families, built in code.
#include <algorithm>
#include <cmath>

#include "activities/orvik2-3/escuta_par.h"
#include "activities/orvik2-3/memoria_pares.h"
#include "engine/ui_line_renderer.h"
#include "platform/core/log.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui_build.h"

namespace orvik23 {

namespace {

// Builds the pairing and memory screens on an empty screen object and returns the component that
// runs each one. A builder attaches that component first, then creates buttons, pictures and
// blockers and pushes them into its lists, where the position in a list is what links a picture,
// its cover and its sound. Taps reach the component through a handle tested on each tap, so a
// button that outlives it does nothing. Creation order is also drawing order: borders and lines
// come before what they lie under, and the waiting blocker comes last.
plat::GameObject* oculto(plat::GameObject* pai, const std::string& nome, plat::Rect r, plat::Color cor,
                         const std::string& sprite = "") {
  plat::Image* i = plat::ui::image(pai, nome, r, sprite, cor);
  i->raycastTarget = false;
  i->go().setActive(false);
  return &i->go();
}

// Starts hidden, for the screen's component to show. Unlike the pictures from oculto, its raycast
// setting is left alone, since its job is to stop taps on what was created before it.
plat::GameObject* bloqueio(plat::GameObject* pai, const std::string& nome) {
  plat::GameObject* b = &plat::ui::panel(pai, nome, {0, 0, 0, 0.4f})->go();
  b->setActive(false);
  return b;
}

// Play-on-awake is switched off so that the source stays silent until code plays it.
plat::AudioSource* fonte(plat::GameObject* o) {
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}

// Centres a row of n items on x = 0, 170 apart: for n = 3 the items stand at -170, 0 and 170. With
// n = 10 the ends are at -765 and 765, which still fits a width of 1920.
float xDe(int k, int n) { return -85.0f * static_cast<float>(n - 1) + 170.0f * static_cast<float>(k); }

// While the closing animation of its screen plays, the pictures hop one after another, a wave that
// runs along the row, so the long wait behind the blocker is never a still screen; when it stops
// they stand where they stood.
class OndaDoFim : public plat::Component {
 public:
  plat::Comp<plat::Animation> anim;
  std::vector<plat::Obj> figuras;

  void Update() override {
    const bool toca = anim && anim->enabled() && anim->isPlaying();
    // The resting places are taken once, on the first playing frame. Taking them again in mid-hop
    // would add one hop to the next and the pictures would drift. A null picture still gets an
    // entry, so both lists keep the same indices.
    if (toca && base_.empty())
      for (const plat::Obj& f : figuras) base_.push_back(f ? f->anchoredPosition() : plat::Vec2{});
    if (base_.empty()) return;
    for (size_t k = 0; k < figuras.size() && k < base_.size(); ++k) {
      if (!figuras[k]) continue;
      float salto = 0;
      if (toca) {
        // One hop cycle lasts 1/1.2, about 0.83 seconds, and each picture runs 0.1 seconds behind
        // its left neighbour. The negative half of the sine is cut to 0, so a picture rests for
        // half of each cycle. For picture 0 at 0.208 seconds the phase is about 0.25, the top of
        // the hop, 60 units up.
        const float fase = anim->time() * 1.2f - 0.12f * static_cast<float>(k);
        salto = 60.0f * std::max(0.0f, std::sin(6.2831853f * fase));
      }
      figuras[k]->setAnchoredPosition({base_[k].x, base_[k].y + salto});
    }
    // Cleared only after the loop above has run once with a hop of 0, which puts the pictures
    // back. The next play then reads fresh positions.
    if (!toca) base_.clear();
  }

 private:
  std::vector<plat::Vec2> base_;
};

}  // namespace

// Returns null, with nothing more built, when no component comes back for the class. The number of
// pairs is held to 0 to 10, and the component's membro decides on brushes, blinking and where the
// coloured picture goes.
EscutaPar* montaEscutaPar(plat::GameObject* tela, std::string_view classe, int pares) {
  EscutaPar* p = poeEscutaPar(*tela, classe);
  if (!p) return nullptr;
  pares = std::clamp(pares, 0, 10);
  const MembroEscutaPar& m = p->membro;
  const bool pinceis = m.chave == Chave::B || m.chave == Chave::E || m.colorida != Colorida::Nenhuma;
  auto h = p->handle<EscutaPar>();
  fonte(tela);
  p->tocador = fonte(plat::ui::node(tela, "tocador", {0, 0, 1, 1}));
  // The line first, under everything.
  auto* linha = plat::ui::node(tela, "linha", {0, 0, 1920, 1080})->add<engine::UILineRenderer_52_5>();
  linha->raycastTarget = false;
  linha->LineThickness = 8;
  linha->Points = {{1173.15f, 141.6f}};
  for (int k = 0; k < pares; ++k) {
    const std::string n = std::to_string(k);
    const float x = xDe(k, pares);
    plat::Button* fig = plat::ui::button(tela, "resposta" + n, {x, -100, 150, 150});
    // The index goes to clickBt before the object goes to responder; the sound buttons below keep
    // the same order.
    fig->onClick.add([h, k, o = fig->go().handle()] {
      if (!h) return;
      h->clickBt(k);
      h->responder(o.get());
    });
    if (m.anima) {
      auto* a = fig->go().add<plat::Animation>();
      a->addClip({"pisca", 1.0f, true, {}});
      a->setEnabled(false);
    }
    p->imgResposta.push_back(&fig->go());
    // The same point measured from the corner of a 1920 by 1080 screen instead of its centre: the
    // first of three pictures, at (-170, -100), is stored as (790, 440).
    p->Posicoes.push_back({x + 960.0f, -100.0f + 540.0f});
    // The card laid over the picture once the preview is over.
    p->bloqueiaImg.push_back(oculto(&fig->go(), "bloqueia" + n, {0, 0, 150, 150}, plat::Color::white(), "Imagens/orvik2/capa_previa"));
    // The coloured picture of a right pair, in the picture's place (the scene gives its picture); on
    // the screen where the member hides the picture, so that it shows there; else on the picture,
    // which still takes its taps through it.
    const bool sobre = m.colorida == Colorida::RespostasColoridas;
    plat::GameObject* cor = oculto(sobre ? &fig->go() : tela, "colorida" + n, sobre ? plat::Rect{0, 0, 150, 150} : plat::Rect{x, -100, 150, 150},
                                   plat::Color::white());
    // Both lists get the same object, so showing it through one shows it for the other.
    p->imgsColoridas.push_back(cor);
    p->respostasColoridas.push_back(cor);
  }
  // A light veil over the pictures: they take no taps until a sound is chosen.
  p->bloqueiaCampo = &plat::ui::image(tela, "bloqueiaCampo", {0, -100, 1800, 180}, "Imagens/orvik2/veu")->go();
  for (int k = 0; k < pares; ++k) {
    const std::string n = std::to_string(k);
    const float x = xDe(k, pares);
    plat::Button* som = plat::ui::button(tela, "pergunta" + n, {x, 300, 150, 150}, "", "Imagens/orvik2/ouvir");
    som->onClick.add([h, k, o = som->go().handle()] {
      if (!h) return;
      h->clickBtsSom(k);
      h->responder(o.get());
    });
    p->btsSom.push_back(&som->go());
    plat::ui::button(tela, "ac" + n, {x, 420, 60, 60}, "", "Imagens/orvik2/ac");
    if (pinceis) {
      plat::Button* pincel = plat::ui::button(tela, "pincel" + n, {x, -400, 120, 120}, "", "Imagens/orvik2/pincel");
      pincel->onClick.add([h, k] {
        if (h) h->clickPincel(k);
      });
    }
  }
  p->salaCompleta = oculto(tela, "salaCompleta", {0, 0, 600, 300}, plat::Color::white(), "Imagens/orvik2/sala_completa");
  p->caixaCheia = oculto(tela, "caixaCheia", {0, 0, 600, 300}, plat::Color::white(), "Imagens/orvik2/caixa_cheia");
  if (classe == "CHA_Orvi2_6_1") {
    auto* a = tela->add<plat::Animation>();
    a->addClip({"final", 33.0f, false, {}});
    a->setEnabled(false);
    auto* onda = tela->add<OndaDoFim>();
    onda->anim = a->handle<plat::Animation>();
    // The list is copied here, so this must stay after the loop that fills imgResposta.
    onda->figuras = p->imgResposta;
  }
  p->fundoEspera = bloqueio(tela, "fundoEspera");
  return p;
}

// Lays out two rows of n cards, the component giving n, and describes each card in a CartaInfo.
// The list holds the top row first, then the bottom: with n = 3, entry 4 is "baixo1". Returns null
// if the class gets no component.
kit::Memoria* montaMemoria(plat::GameObject* tela, std::string_view classe, const std::vector<plat::AudioClip>& sons) {
  kit::Memoria* m = poeMemoria(*tela, classe);
  if (!m) return nullptr;
  auto h = m->handle<kit::Memoria>();
  m->tocaAudio = fonte(plat::ui::node(tela, "tocaAudio", {0, 0, 1, 1}));
  std::vector<kit::CartaInfo> lista;
  for (int g = 0; g < 2; ++g)
    for (int k = 0; k < m->n; ++k) {
      const std::string nome = std::string(g == 0 ? "cima" : "baixo") + std::to_string(k);
      // The spacing is stretched to 255, which leaves 35 between cards 220 wide.
      const plat::Rect r{xDe(k, m->n) * 1.5f, g == 0 ? 250.0f : -250.0f, 220, 220};
      plat::Button* b = plat::ui::button(tela, nome, r, "", "Imagens/orvik2/verso");
      if (m->seguraBloqueio) {
        // The hold blocker comes up in the frame of the press: the card takes its tap on the press.
        auto* t = b->go().add<kit::CartaNaPressao>();
        t->parte = h;
        t->grupo1 = g == 0;
        t->numero = k;
      } else {
        b->onClick.add([h, g, k] {
          if (h) h->toca(g == 0, k);
        });
      }
      kit::CartaInfo c;
      c.Nome = nome;
      // The row plays no part in the id, so the two cards of a pair share it: "cima2" and "baixo2"
      // both get 12.
      c.id = 10 + k;
      c.Botao = &b->go();
      // The mark is 240 wide and the face, created after it, 220, so a rim of 10 shows around the
      // card when the mark is on.
      c.Quadrado = oculto(&b->go(), "quadro" + nome, {0, 0, 240, 240}, {1, 1, 1, 1});
      c.Quadrado->get<plat::Image>()->sprite = "Imagens/orvik2/marca";
      plat::Image* face = plat::ui::image(&b->go(), "face" + nome, {0, 0, 220, 220}, "Imagens/orvik2/cartao");
      face->raycastTarget = false;
      c.Imagem = &face->go();
      // Cards beyond the end of the sound list keep an empty Som; a short or empty list is
      // accepted.
      if (static_cast<size_t>(k) < sons.size()) c.Som = sons[static_cast<size_t>(k)];
      lista.push_back(c);
      (g == 0 ? m->listImg : m->listImgPalavra).push_back(&b->go());
    }
  m->PreencheLista = lista;
  m->bloqueiaPtCima = bloqueio(tela, "bloqueiaPtCima");
  // Each row has its own blocker, centred on it and 400 high: this one spans y from 50 to 450, the
  // lower one from -450 to -50, so they don't overlap.
  m->bloqueiaPtCima->tf().sizeDelta = {1920, 400};
  m->bloqueiaPtCima->tf().localPosition = {0, 250, 0};
  m->bloqueiaPtBaixo = bloqueio(tela, "bloqueiaPtBaixo");
  m->bloqueiaPtBaixo->tf().sizeDelta = {1920, 400};
  m->bloqueiaPtBaixo->tf().localPosition = {0, -250, 0};
  m->blockTela = bloqueio(tela, "blockTela");
  if (auto* c37 = dynamic_cast<CHA_Orvi2_3_7*>(m)) c37->blockFundo = bloqueio(tela, "blockFundo");
  m->fundoEspera = bloqueio(tela, "fundoEspera");
  return m;
}

// Six cards numbered straight through: 3 to 5 form the top row and first group, 0 to 2 the bottom
// row and second group. Card 4 has column 4 % 3 = 1, so it stands at (0, 250).
CHA_Orvi2_3_7Novo* montaCHA_Orvi2_3_7Novo(plat::GameObject* tela) {
  auto* p = tela->add<CHA_Orvi2_3_7Novo>();
  auto h = p->handle<CHA_Orvi2_3_7Novo>();
  p->tocador = fonte(tela);
  // The borders get a loop of their own, ahead of the buttons, so that they lie under them and
  // show as a rim of 20. Border k belongs to card k, while objs1 starts at card 3.
  for (int k = 0; k < 6; ++k) {
    const float x = -600.0f + 600.0f * static_cast<float>(k % 3);
    p->bordaVer1.push_back(oculto(tela, "borda" + std::to_string(k), {x, k >= 3 ? 250.0f : -250.0f, 240, 240},
                                  {1, 0, 0, 0.5f}));
  }
  for (int k = 0; k < 6; ++k) {
    const bool primeiro = k >= 3;
    const float x = -600.0f + 600.0f * static_cast<float>(k % 3);
    const std::string nome = (primeiro ? "g1_" : "g2_") + std::to_string(k);
    plat::Button* b = plat::ui::button(tela, nome, {x, primeiro ? 250.0f : -250.0f, 200, 200}, nome);
    b->onClick.add([h, k, primeiro] {
      if (!h) return;
      if (primeiro)
        h->setaId1(k);
      else
        h->setaId2(k);
      // The chosen number must be stored first, because the outline and the test that follow take
      // no argument.
      h->Contorna1();
      h->testaAcerto();
    });
    (primeiro ? p->objs1 : p->objs2).push_back(&b->go());
  }
  p->fundoEspera = bloqueio(tela, "fundoEspera");
  return p;
}

CHA_Orvi2_4_6* montaCHA_Orvi2_4_6(plat::GameObject* tela) {
  auto* p = tela->add<CHA_Orvi2_4_6>();
  auto h = p->handle<CHA_Orvi2_4_6>();
  p->tocaAudio = fonte(tela);
  for (int g = 0; g < 2; ++g) {
    const bool cima = g == 0;
    plat::GameObject* grupo = plat::ui::node(tela, cima ? "cima" : "baixo", {0, cima ? 250.0f : -250.0f, 1800, 300});
    for (int k = 0; k < 3; ++k) {
      const float x = -500.0f + 500.0f * static_cast<float>(k);
      // The name is just the number, unique only within its group, so a card is found by a path
      // such as "cima/0".
      plat::GameObject* b = plat::ui::node(grupo, std::to_string(k), {x, 0, 200, 200});
      b->add<plat::RawImage>();
      plat::Button* botao = b->add<plat::Button>();
      botao->transition = plat::Transition::None;  // a held card keeps its look
      botao->onClick.add([h, k, cima, o = b->handle()] {
        if (!h) return;
        if (cima)
          h->ApareceContorno(o.get());
        else
          h->ApareceContorno2(o.get());
        h->TestaAcerto(k);
      });
      (cima ? p->blockBtn : p->blockBtn2).push_back(b);
      // The red border: a red square a little larger than the card, drawn under it, so that it
      // rings the card and leaves its word and picture clear.
      plat::GameObject* borda = oculto(grupo, (cima ? "vermelha" : "vermelha2_") + std::to_string(k), {x, 0, 230, 230},
                                       {0.9f, 0.1f, 0.1f, 1});
      // Taking the card's index pushes the card one place up. For the first card, the border moves
      // from 1 to 0 and the card from 0 to 1, so the card is drawn on top.
      borda->setSiblingIndex(b->siblingIndex());
      (cima ? p->bordaVermelha : p->bordaVermelha2).push_back(borda);
    }
  }
  p->fundoEspera = bloqueio(tela, "fundoEspera");
  return p;
}

}  // namespace orvik23
