/*
 * Plays a feedback clip once and, in the two sequences, waits it out. Both sequences take their
 * waiting time from what tocaUmaVez returns.
 */
#include "activities/kit/aviso.h"

namespace kit {

double tocaUmaVez(plat::AudioSource* fonte, const plat::AudioClip& clip) {
  if (fonte && clip) fonte->playOneShot(clip, 1.0f);
  // The length is given even without a source, so a sequence still lasts as long as its clip.
  return clip ? clip.length() : 0;
}

plat::Seq tocaEEspera(plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip) {
  const double duracao = tocaUmaVez(fonte.get(), clip);
  if (duracao > 0) co_await plat::wait(duracao);
}

plat::Seq avisoSonoro(plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip, plat::Obj bloqueio, plat::Obj extra,
                      double espera) {
  if (bloqueio) bloqueio->setActive(true);
  if (extra) extra->setActive(true);
  const double duracao = tocaUmaVez(fonte.get(), clip);
  // With `espera` 0 nothing is waited: the objects are shown and hidden in one run.
  const double t = espera < 0 ? duracao : espera;
  if (t > 0) co_await plat::wait(t);
  if (extra) extra->setActive(false);
  if (bloqueio) bloqueio->setActive(false);
}

}  // namespace kit
