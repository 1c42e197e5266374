/*
 * Judges the drops of two listen-and-drag screens and plays the sound of each verdict. A piece
 * reports the collider it left through `soltouSobre`, which compares names and tags and calls
 * `acertou` or `errou` on its screen. Those two keep the counts, start the clip and, on the
 * deciding drop, start the move to the next screen. In the first screen the audio button pressed
 * last and a drag flag shared by its pieces also decide whether an exit is judged and what it is
 * worth.
 */
#include "activities/orvik4/escuta_arrasta.h"

#include <algorithm>
#include <span>

#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace orvik4 {

namespace {

plat::GameObject* acha(const std::string& nome, const std::string& quem) {
  plat::GameObject* o = plat::engine().find(nome);
  if (!o) plat::log(quem + ": no object \"" + nome + "\"");
  return o;
}

// The button of that object; null, with one log line, when there is none.
plat::Button* botao(const std::string& nome, const std::string& quem) {
  plat::GameObject* o = acha(nome, quem);
  plat::Button* b = o ? o->get<plat::Button>() : nullptr;
  if (o && !b) plat::log(quem + ": \"" + nome + "\" is no button");
  return b;
}

void interativo(const std::string& nome, bool on, const std::string& quem) {
  if (plat::Button* b = botao(nome, quem)) b->interactable = on;
}

}  // namespace

// ------------------------------------------------------------------ EscutaArrasta

void EscutaArrasta::aoIniciar() { engine::Randomizar::randomizaGO(std::span<const plat::Obj>(objs)); }

// The count grows before `aoAcertar`, so the overrides see this drop included. The equality holds
// on one drop only, as `acerto` just grows.
void EscutaArrasta::acertou() {
  ++acerto;
  aoAcertar();
  TocaSom("certo");
  if (acerto == acertosVencem && conta(true)) TempoJogo();
}

void EscutaArrasta::errou() {
  TocaSom("err");
  // Read before the increment: the third wrong drop finds 2 here, a fourth finds 3 and cannot
  // decide again.
  const bool terceiro = erro == 2;
  ++erro;
  if (terceiro && conta(false)) TempoJogo();
}

void EscutaArrasta::TocaSom(const std::string& som) {
  if (som == "certo")
    start(somComBloqueio(fundoEspera, tocaAudio, somAcerto));
  else
    start(tocaEspera(tocaAudio, somErro));
}

void EscutaArrasta::TempoJogo() { start(passaAdiante(1.0, Saida::Desliga)); }

// ------------------------------------------------------------------ CHA_ORVI4_4_6

void CHA_ORVI4_4_6::aoIniciar() {
  // The flag is static and outlives a screen; left set, it would keep exits from being judged.
  EstaticoGame10_12::arrastando = false;
  EscutaArrasta::aoIniciar();
}

void CHA_ORVI4_4_6::setaIdAudio(int32_t id) {
  idAudio = id;
  start(esperaTempo(id));
}

plat::Seq CHA_ORVI4_4_6::esperaTempo(int32_t id) {
  // The button is looked up once: the lock and its release act on the same one.
  const plat::Comp<plat::Button> b = botao("audio" + std::to_string(id), "CHA_ORVI4_4_6");
  mostraBloqueio(true);
  if (b) b->interactable = false;
  co_await plat::wait(1.5);
  mostraBloqueio(false);
  // A number already placed keeps its button locked, even though this wait started by locking it
  // for 1.5 s.
  if (b && std::find(colocados_.begin(), colocados_.end(), id) == colocados_.end()) b->interactable = true;
}

// Works from `idAudio`, which the piece has already matched with its own number, so button and
// picture belong to the drop.
void CHA_ORVI4_4_6::aoAcertar() {
  const std::string n = std::to_string(idAudio);
  if (plat::GameObject* img = acha("img" + n, "CHA_ORVI4_4_6"))
    if (plat::Image* i = img->get<plat::Image>()) i->setEnabled(false);
  interativo("audio" + n, false, "CHA_ORVI4_4_6");
  colocados_.push_back(idAudio);
}

// ------------------------------------------------------------------ CHA_ORVI_4_4_7

void CHA_ORVI_4_4_7::aoAcertar() {
  if ((acerto == 2 || acerto == 4 || acerto == 6) && blockAudios) blockAudios->setActive(false);
}

// ------------------------------------------------------------------ pieces

PecaEscuta::PecaEscuta() {
  pinta = kit::Figura::Nenhuma;
  ativaVolta = true;  // a drag end that takes the piece home makes sure it is shown
}

void CHA_ORVI4_4_6Drag::OnBeginDrag(plat::PointerEvent& e) {
  // Set before the base call, so an exit caused by the jump home at the drag begin is not judged.
  EstaticoGame10_12::arrastando = true;
  segura_ = true;
  PecaEscuta::OnBeginDrag(e);
}

void CHA_ORVI4_4_6Drag::largaFlag() {
  EstaticoGame10_12::arrastando = false;
  segura_ = false;
}

void CHA_ORVI4_4_6Drag::OnEndDrag(plat::PointerEvent& e) {
  // Cleared before the base call: the jump home there causes the exit that is judged, and
  // `OnTriggerExit2D` drops exits while the flag is set.
  largaFlag();
  PecaEscuta::OnEndDrag(e);
}

// A piece switched off or destroyed mid-drag gets no drag end: its drag ends here.
void CHA_ORVI4_4_6Drag::OnDisable() {
  // Only the piece that set the shared flag clears it, so switching off an idle piece leaves
  // another piece's drag alone.
  if (segura_) largaFlag();
  arrastando = false;
}

void CHA_ORVI4_4_6Drag::OnTriggerExit2D(plat::Collider2D& outro) {
  if (EstaticoGame10_12::arrastando) return;
  soltouSobre(outro.go());
}

void CHA_ORVI4_4_6Drag::soltouSobre(plat::GameObject& alvo) {
  CHA_ORVI4_4_6* tela = scriptPrincipal.get();
  if (!tela) {
    plat::log("CHA_ORVI4_4_6Drag \"" + go().name() + "\": no screen; the drop is not judged");
    return;
  }
  // With button 3 pressed last, piece "img3" with `idNegocio` 3 is right on "acerto3"; leaving
  // "acerto2" or an untagged collider is wrong.
  const std::string n = std::to_string(idNegocio);
  const bool certo = alvo.compareTag("colisor") && tela->idAudio == idNegocio && go().name() == "img" + n &&
                     alvo.name() == "acerto" + n;
  if (!certo) {
    tela->errou();
    return;
  }
  tela->acertou();
  if (plat::Image* i = alvo.get<plat::Image>())
    i->setEnabled(true);
  else
    plat::log("CHA_ORVI4_4_6Drag: zone \"" + alvo.name() + "\" has no image");
}

void CHA_ORVI_4_4_7Drag::soltouSobre(plat::GameObject& alvo) {
  CHA_ORVI_4_4_7* tela = scriptPrincipal.get();
  if (!tela) {
    plat::log("CHA_ORVI_4_4_7Drag \"" + go().name() + "\": no screen; the drop is not judged");
    return;
  }
  if (!alvo.compareTag("colisor") || alvo.name() != go().name()) {
    tela->errou();
    return;
  }
  if (plat::Text* t = alvo.getInChildren<plat::Text>(true))
    t->setEnabled(true);
  else
    plat::log("CHA_ORVI_4_4_7Drag: zone \"" + alvo.name() + "\" has no text");
  tela->acertou();
  // Hidden last, once the zone's text is on and the drop is counted.
  go().setActive(false);
}

}  // namespace orvik4
