/*
 * Judges each typed word and turns the result into sounds, counters, the next exercise and the
 * ending. A submission enters through colocaEx, which either moves on to the next exercise, leaves
 * the eighth hit to esperaAnimar or ends the game after a run of misses. The endings all go
 * through acabaJogo, which hands over acertou and errou as they stand, so both must be final
 * before it is called.
 */
#include "activities/dictation/ov3_1.h"

#include <algorithm>

#include "activities/kit/marca.h"
#include "activities/dictation/exercicios.h"
#include "activities/dictation/textos_orvik3.h"
#include "activities/kit/atalho.h"
#include "activities/kit/aviso.h"
#include "activities/kit/resposta.h"
#include "platform/core/log.h"

namespace dictation {

namespace {

std::string hifenComoBranco(std::string s) {
  std::replace(s.begin(), s.end(), '-', ' ');
  return s;
}

}  // namespace

void gerAnim::pausarAnim() {
  if (menino) menino->speed = meninoPara;
}

void gerAnim::retomarAnim() {
  if (menino) menino->speed = meninoMove;
}

// The test key closes the game as 10 right and 0 wrong; fimm lets it work once, and a game already
// closed is left alone.
void OV3_1::Update() {
  if (fimm || !kit::teclaDeTeste()) return;
  if (fechamento && fechamento->fechou()) return;
  fimm = true;
  acertou = 10;
  errou = 0;
  acabaJogo();
}

void OV3_1::comecaJogo() {
  if (start) start->setActive(false);
}

void OV3_1::colocaEx(plat::InputField* input) {
  // A field for which no expected answer is found counts as a miss.
  const std::optional<std::string> esperado = respostaEsperada(input);
  const bool certo =
      esperado && kit::mesmaResposta(hifenComoBranco(input->text()), hifenComoBranco(*esperado));
  if (!certo) {
    kit::marcaAoLado(&input->go(), false, kit::kMarcaDeErro);
    Component::start(tocasom("erro"));
    if (++errou == 5) {
      if (fundoEspera) fundoEspera->setActive(true);
      // Replaces the run of five before acabaJogo reads it: with 3 hits the closing step gets 3
      // and 1.
      errou = 1;
      acabaJogo();
    }
    return;
  }
  Component::start(tocasom("acerto"));
  if (controleAnimacao) controleAnimacao->retomarAnim();
  errou = 0;
  ++rodadas;
  ++acertou;
  plat::log("OV3_1: " + std::to_string(acertou) + " right");
  if (acertou == 8) {
    Component::start(esperaAnimar());
    return;
  }
  // rodadas is already advanced here: after the first hit it is 1, so exercise 0 is hidden and
  // exercise 1 shown.
  if (rodadas <= 7) {
    ativa(exercicios, rodadas - 1, false, "OV3_1");
    ativa(exercicios, rodadas, true, "OV3_1");
  }
  if (acertou == 1) {
    if (meninoAnimado) meninoAnimado->setActive(true);
    if (meninoParad) meninoParad->setActive(false);
  }
}

plat::Seq OV3_1::tocasom(std::string qualsom) {
  return kit::avisoSonoro(go().get<plat::AudioSource>(), qualsom == "acerto" ? aAcerto : aErro, fundoEspera, {}, -1);
}

plat::Seq OV3_1::esperaAnimar() {
  ativa(exercicios, 7, false, "OV3_1");
  if (meninoCabana) meninoCabana->setActive(true);
  if (meninoAnimado) meninoAnimado->setActive(false);
  co_await plat::wait(3.0);
  acabaJogo();
}

void OV3_1::acabaJogo() {
  if (blockTudo) blockTudo->setActive(true);
  if (fechamento)
    fechamento->acabaJogo("D", acertou, errou);
  else
    plat::log("OV3_1: no closing step");
}

}  // namespace dictation
