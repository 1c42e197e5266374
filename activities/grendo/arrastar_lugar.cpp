/*
 * Runs two picture-dragging games and a decorative piece that checks nothing. A released piece
 * reports each "colisor" trigger it leaves through soltouEm(), which passes the drop to the game's
 * ConfereAcerto(). That method compares the number in the target's name with the piece's own, then
 * starts the sound and counts a right drop. In gv1_l2_2 one class is both piece and controller, so
 * soltouEm() runs on the piece and ConfereAcerto() on the instance found on "controle".
 */
#include "activities/grendo/arrastar_lugar.h"

#include "engine/arrastar.h"
#include "engine/uteis.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {


void toca(const plat::Comp<plat::AudioSource>& fonte, const plat::AudioClip& clip) {
  if (fonte && clip)
    fonte->playOneShot(clip, 1);
  else
    plat::log("Grendo: no clip or audio source to play");
}

template <class T>
T* doControle() {
  plat::GameObject* c = plat::engine().find("controle");
  T* t = c ? c->get<T>() : nullptr;
  if (!t) plat::log("Grendo: no controller on \"controle\"");
  return t;
}

}  // namespace

// ------------------------------------------------------------------ the piece

void PecaVerifica::OnBeginDrag(plat::PointerEvent& e) {
  // Cleared before the base class runs, so that triggers left while the piece is being dragged are
  // not taken for drops.
  verifica = false;
  PecaGrendo::OnBeginDrag(e);
}

void PecaVerifica::OnDrag(plat::PointerEvent& e) {
  verifica = false;
  PecaGrendo::OnDrag(e);
}

void PecaVerifica::saiuDe(plat::Collider2D& alvo) {
  // A piece disabled after its right drop fails the enabled() test, so it can't be counted twice.
  if (!verifica || !enabled() || !alvo.go().compareTag("colisor")) return;
  soltouEm(alvo.go());
}

void PecaVerifica::clareia() {
  if (auto* img = go().get<plat::Image>()) img->color = plat::Color::white();
}

// ------------------------------------------------------------------ gv1_l2_2

void gv1_l2_2::PnlOk(plat::GameObject* pnlOk) {
  if (pnlOk) pnlOk->setActive(false);
  start(tocarSom(audioSom));
}

void gv1_l2_2::BtnSom() { start(tocarSom(audioSom)); }

void gv1_l2_2::soltouEm(plat::GameObject& alvo) {
  if (gv1_l2_2* c = doControle<gv1_l2_2>()) c->ConfereAcerto(&go(), &alvo);
}

void gv1_l2_2::ConfereAcerto(plat::GameObject* Imagem, plat::GameObject* quadro) {
  gv1_l2_2* figura = Imagem ? Imagem->get<gv1_l2_2>() : nullptr;
  if (!figura || !quadro) return;
  const auto numero = numeroDoNome(quadro->name(), "BtnImg", "gv1_l2_2");
  if (!numero) return;
  // A wrong piece is sent home and stays enabled for another try. A right one takes the frame's
  // position and is disabled there.
  if (*numero != figura->posicaoCerta) {
    figura->voltaParaCasa();
    start(tocarSom(audioErro));
    return;
  }
  Imagem->setPosition(quadro->position());
  figura->setEnabled(false);
  start(tocarSom(audioAcerto));
  ++acerto;
}

plat::Seq gv1_l2_2::tocarSom(plat::AudioClip audio) {
  mostra(pnlEspera, true);
  toca(audioSource, audio);
  co_await plat::wait(duracao(audio));
  mostra(pnlEspera, false);
  // Read after the wait, so the third right drop, which is counted just after its sound is
  // started, ends the game once that sound is over.
  if (acerto == 3) fim_.termina();
}

// ------------------------------------------------------------------ gv1_l6

void DragAndDrop_l6::Start() {
  PecaVerifica::Start();
  if (gv1_l6* c = doControle<gv1_l6>()) ControllerL6 = c->handle<gv1_l6>();
}

void DragAndDrop_l6::aoSoltar() {
  // The base call sets `verifica`; without it no drop of this piece would be checked.
  PecaVerifica::aoSoltar();
  clareia();
}

void DragAndDrop_l6::soltouEm(plat::GameObject& alvo) {
  if (ControllerL6) ControllerL6->ConfereAcerto(posicaoAcerto, &go(), &alvo);
}

void fun_gv1_l2::aoSoltar() {
  PecaVerifica::aoSoltar();
  clareia();
}

void fun_gv1_l2::soltouEm(plat::GameObject& alvo) {
  plat::log("fun_gv1_l2: " + go().name() + " left " + alvo.name());
}

void gv1_l6::Start() {
  if (auto* a = go().get<plat::AudioSource>()) audioSource = a->handle<plat::AudioSource>();
  const int n = static_cast<int>(listaImgs.size());
  listaEmbaralhada = engine::Uteis::RandomizaArrayInt(n);
  // Figure k shows picture i = listaEmbaralhada[k] and belongs to box i + 1. With {2, 0, 1},
  // figure 0 shows picture 2 and belongs to "caixa3". The values index listaImgs directly, so they
  // must stay within 0..n-1.
  for (size_t k = 0; k < Figuras.size() && k < listaEmbaralhada.size(); ++k) {
    plat::GameObject* f = Figuras[k].get();
    if (!f) continue;
    const int i = listaEmbaralhada[k];
    if (auto* raw = f->get<plat::RawImage>()) raw->texture = listaImgs[static_cast<size_t>(i)];
    if (auto* peca = f->get<DragAndDrop_l6>()) peca->posicaoAcerto = i + 1;
  }
}

void gv1_l6::BtnStart(plat::GameObject* pnlOk) {
  if (pnlOk) pnlOk->setActive(false);
}

void gv1_l6::BtnSom(plat::AudioClip audio) { start(tocarSom(audio, false, 0)); }

void gv1_l6::ConfereAcerto(int posicaoAcerto, plat::GameObject* objFigura, plat::GameObject* objCaixa) {
  if (!objFigura || !objCaixa) return;
  const auto caixa = numeroDoNome(objCaixa->name(), "caixa", "gv1_l6");
  if (!caixa) return;
  if (posicaoAcerto != *caixa) {
    start(tocarSom(audioErro, false, 0));
    return;
  }
  // Box numbers start at 1 and `Audios` at 0, so a picture for "caixa3" says Audios[2].
  start(tocarSom(audioAcerto, true, posicaoAcerto - 1));
  if (auto* peca = objFigura->get<DragAndDrop_l6>()) peca->setEnabled(false);
  if (auto* raw = objFigura->get<plat::RawImage>()) {
    if (plat::GameObject* dentro = objCaixa->findChild("Dentro")) {  // the picture now stands in its box
      if (auto* img = dentro->get<plat::Image>()) img->sprite = raw->texture;
      dentro->setActive(true);
    }
    // The figure is made transparent rather than switched off; its copy in "Dentro" is what stays
    // visible.
    raw->color = {0, 0, 0, 0};
  }
  if (auto* b = objCaixa->get<plat::Button>()) b->interactable = false;
  // The four seconds in termina() run from this drop, alongside the word and the right sound, not
  // after them.
  if (++acerto == quantPerg) start(termina());
}

plat::Seq gv1_l6::termina() {
  co_await plat::wait(4);
  fim_.termina();
}

// With tocarProximoAudio set, the word Audios[posicaoCerta] plays first, without the waiting
// panel; `audio` then plays with the panel up. Otherwise posicaoCerta is not read.
plat::Seq gv1_l6::tocarSom(plat::AudioClip audio, bool tocarProximoAudio, int posicaoCerta) {
  if (tocarProximoAudio) {
    if (posicaoCerta >= 0 && static_cast<size_t>(posicaoCerta) < Audios.size()) {
      const plat::AudioClip palavra = Audios[static_cast<size_t>(posicaoCerta)];
      toca(audioSource, palavra);
      co_await plat::wait(duracao(palavra));
    } else {
      plat::log("gv1_l6: no word " + std::to_string(posicaoCerta));
    }
  }
  mostra(pnlEspera, true);
  toca(audioSource, audio);
  co_await plat::wait(duracao(audio));
  mostra(pnlEspera, false);
}

}  // namespace grendo
