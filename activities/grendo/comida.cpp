/*
 * Runs the rounds of the falling food: a word plays, a tap is judged, and a right one leads to the
 * next word or the ending. podeClicar and rodadaAtual are the shared state. tocaSom and clicouBt
 * close the tap lock and esperaSom reopens it, so whatever closes it must also start that wait.
 */
#include "activities/grendo/comida.h"

#include "activities/grendo/toque.h"

#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace grendo {

void ScriptPrincipalChaGame6_48::Start() {
  engine::Randomizar::randomizaNumero(sortRodada);
  gravidade(0);
  mostra(btTocaSom, false);
}

void ScriptPrincipalChaGame6_48::gravidade(float escala) {
  for (const plat::Obj& c : comida)
    if (c)
      if (auto* rb = c->get<plat::Rigidbody2D>()) rb->setGravityScale(escala);
}

void ScriptPrincipalChaGame6_48::comeca() {
  mostra(btStart, false);
  mostra(fundoEspera, false);
  start(esperaComeco());
}

plat::Seq ScriptPrincipalChaGame6_48::esperaComeco() {
  gravidade(kGravidade);
  mostra(btTocaSom, true);
  co_await plat::wait(1);
  novaRodada();
}

void ScriptPrincipalChaGame6_48::novaRodada() {
  if (rodadaAtual > 13)
    fim_.termina();
  else
    tocaSom();
}

void ScriptPrincipalChaGame6_48::tocaSom() {
  if (!podeClicar || rodadaAtual > 13) return;
  podeClicar = false;
  acPergunta = plat::AudioClip::load("Sons/fun_gv2_l6_" + std::to_string(palavraAtual()));
  tocaUmaVez(go(), acPergunta);
  tamanhoDoSom = duracao(acPergunta);
  start(esperaSom(false));
}

void ScriptPrincipalChaGame6_48::clicouBt(int id) {
  if (!podeClicar || rodadaAtual > 13) return;
  podeClicar = false;
  if (id == palavraAtual()) {
    ++rodadaAtual;
    tocaUmaVez(go(), acAcerto);
    // Uses id, not palavraAtual(): the round has already advanced, so palavraAtual() now names the
    // next word.
    if (id >= 1 && id <= static_cast<int>(comida.size()) && comida[static_cast<size_t>(id - 1)])
      comida[static_cast<size_t>(id - 1)]->setActive(false);
    tamanhoDoSom = duracao(acAcerto);
    start(esperaSom(true));
  } else {
    tocaUmaVez(go(), acErro);
    tamanhoDoSom = duracao(acErro);
    start(esperaSom(false));
  }
}

plat::Seq ScriptPrincipalChaGame6_48::esperaSom(bool qual) {
  co_await plat::wait(tamanhoDoSom);
  // Must come before novaRodada(), because tocaSom() returns at once while the lock is closed and
  // the next word would stay silent.
  podeClicar = true;
  if (qual) novaRodada();
}

void colisaoChallenge_48_6::OnTriggerEnter2D(plat::Collider2D&) {
  const plat::Vec3 p = go().localPosition();
  // Only the height changes, so each food keeps its own column.
  go().setLocalPosition({p.x, kTopo, p.z});
}

}  // namespace grendo
