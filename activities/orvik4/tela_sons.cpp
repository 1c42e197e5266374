/*
 * Plays one feedback clip behind the blocker and lets the derived screen decide afterwards.
 * TocaSons ends in decide, which can pass its outcome to veredito; false from there means no
 * verdict was given and the blocker is still up for the screen to lower.
 */
#include "activities/orvik4/tela_sons.h"

#include "platform/core/log.h"

namespace orvik4 {

void interativo(plat::Selectable* s, bool on) {
  if (s) s->interactable = on;
}

void mostra(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

void focaCampo(plat::InputField* f) {
  if (f) f->activate();
}

void ligado(plat::Component* c, bool on) {
  if (c) c->setEnabled(on);
}

void TelaDeSons::bloqueio(bool on) const {
  if (Bloqueio) Bloqueio->setActive(on);
}

bool TelaDeSons::veredito(bool perdeu, bool ganhou) {
  if (!perdeu && !ganhou) return false;
  // A loss takes precedence if both flags are set.
  FinalizaJogo(perdeu ? "errou" : "acertou");
  return true;
}

plat::Seq TelaDeSons::TocaSons(int32_t posicao) {
  if (bloqueioNaFrente && Bloqueio) Bloqueio->setAsLastSibling();
  bloqueio(true);
  plat::AudioClip clip;
  if (posicao >= 0 && static_cast<size_t>(posicao) < Sons.size()) clip = Sons[static_cast<size_t>(posicao)];
  if (!clip || !Orelha) {
    plat::log(nomeTela() + "no clip " + std::to_string(posicao) + " to play");
    // Even with nothing to wait for, this pause keeps decide out of the handler that started the
    // sequence.
    co_await plat::nextFrame();
  } else {
    Orelha->clip = clip;
    Orelha->play();
  }
  // A set esperaSom applies to a missing clip too: at 2 the decision still waits 2 s in silence.
  const double espera = esperaSom >= 0 ? esperaSom : (clip ? clip.length() : 0.0);
  if (espera > 0) co_await plat::wait(espera);
  decide(posicao);
}

bool TelaDeSons::ignoraDecidida(const std::string& oque) const {
  if (!contou()) return false;
  plat::log(nomeTela() + oque + " ignored: the screen is decided");
  return true;
}

}  // namespace orvik4
