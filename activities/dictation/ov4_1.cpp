/*
 * Judges the typed words of the race, moves the cyclists and decides the winner. colocaEx updates
 * the counters and calls seguinte when an exercise is won or lost; ganha and perdeuAnima compete
 * for the decidida_ latch, and the one that closes it starts fim, which leads to acabaJogo. A
 * finished exercise adds one to rodadas and one to either acertou or errosTotais, so rodadas stays
 * the sum of the two.
 */
#include "activities/dictation/ov4_1.h"

#include "activities/kit/marca.h"
#include "activities/dictation/exercicios.h"
#include "activities/dictation/textos_orvik3.h"
#include "activities/kit/aviso.h"
#include "activities/kit/resposta.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"

namespace dictation {

void gerAnim_OV4::pausarAnim() {
  if (competidores) competidores->speed = competidorPara;
}

void gerAnim_OV4::retomarAnim() {
  if (competidores) competidores->speed = competidorMove;
}

void gerAnim_OV4::acabaJogo() {
  if (jogoPrinc)
    jogoPrinc->perdeuAnima();
  else
    plat::log("gerAnim_OV4: no race to end");
}

void OV4_1::Start() { engine::Randomizar::randomizaNumero(sortRodada); }

void OV4_1::comecaJogo() {
  // numEx goes from 1 to 2 while the first exercise is on screen, so it runs one ahead of the
  // exercise being played.
  ++numEx;
  if (start) start->setActive(false);
  if (seta) seta->setActive(true);
  ativa(exercicios, sortRodada[0], true, "OV4_1");
}

void OV4_1::colocaEx(plat::InputField* input) {
  const std::optional<std::string> esperado = respostaEsperada(input);
  const bool certo = esperado && kit::mesmaResposta(input->text(), *esperado);
  if (certo) {
    Component::start(tocasom("acerto", true));
    if (moveC1) moveC1->retomarAnim();
    ++numEx;
    ++rodadas;
    ++acertou;
    errou = 0;
    plat::log("OV4_1: " + std::to_string(acertou) + " right");
    if (acertou == 8) {
      if (bloqueia && bloqueiaTudo) bloqueiaTudo->setActive(true);
      ganha();
    }
    seguinte();
    return;
  }
  ++errou;
  kit::marcaAoLado(&input->go(), false, kit::kMarcaDeErro);
  Component::start(tocasom("erro", errou == 3));
  ++errosMov;
  // With three exercises already lost, a further wrong answer asks for the lose sequence directly,
  // without waiting for a rival's animation event.
  if (errosTotais == 3) {
    if (respostasAoPerder) mostraResposta();
    perdeuAnima();
    return;
  }
  // errosMov is not reset between exercises, so the turns carry over: wrong tries 1 and 3 of the
  // race move moveC2, tries 2 and 4 move moveC3.
  gerAnim_OV4* rival = errosMov % 2 == 1 ? moveC2.get() : moveC3.get();
  if (rival) rival->retomarAnim();
  if (errou == 3) {
    if (respostasAoPerder) mostraResposta();
    ++errosTotais;
    ++rodadas;
    plat::log("OV4_1: exercise lost, " + std::to_string(errosTotais) + " lost");
    if (errosTotais == 3 && bloqueia && bloqueiaTudo) bloqueiaTudo->setActive(true);
    ++numEx;
    seguinte();
    errou = 0;
  }
}

void OV4_1::seguinte() {
  // The decidida() test matters when the eighth exercise is also the eighth hit: colocaEx has then
  // called ganha already.
  if (!proximoExercicio(exercicios, sortRodada, rodadas, "OV4_1") && rodadas >= 8 && ganhaNoFim && !decidida()) ganha();
}

void OV4_1::mostraResposta() { Component::start(mostraRespostas(fundoEspera, respostas)); }

plat::Seq OV4_1::tocasom(std::string qualsom, bool mostraNumero) {
  if (mostraNumero && numExercicio) numExercicio->text = std::to_string(numEx) + ".";
  plat::AudioClip clip = aErro;
  if (qualsom == "acerto") clip = aAcerto;
  plat::Seq aviso = kit::avisoSonoro(go().get<plat::AudioSource>(), clip, fundoEspera, plat::Obj(), -1);
  co_await std::move(aviso);
}

void OV4_1::ganha() {
  if (!decidida_.fecha()) {
    plat::log("OV4_1: the race is already decided");
    return;
  }
  Component::start(fim(true));
}

void OV4_1::perdeuAnima() {
  if (!decidida_.fecha()) {
    plat::log("OV4_1: the race is already decided");
    return;
  }
  Component::start(fim(false));
}

plat::Seq OV4_1::fim(bool ganhou) {
  co_await plat::wait(3.0);
  plat::Obj fundo = ganhou ? fundoGanhou : fundoPerdeu;
  if (fundo) fundo->setActive(true);
  co_await plat::wait(3.0);
  acabaJogo();
}

// Passes lost exercises, not single wrong tries: 6 right and 2 lost give 6 and 2, although the two
// losses took six misses.
void OV4_1::acabaJogo() { fechaMenosDeTres(fechamento, reporta ? "D" : "", acertou, errosTotais, "OV4_1"); }

}  // namespace dictation
