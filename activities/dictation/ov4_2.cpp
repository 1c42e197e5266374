/*
 * Holds two word games that share the closing helper but keep separate state. In OV4_2Refeito the
 * scene sends verdicts to testaAcerto, and the exercise changes through the delayed avancaRodada,
 * which checks for a closed game before it moves. In OV4_2 the scene first gives the letter to
 * setaIdLetra and then calls acertouErrou, which compares it with apoio, the next letter due;
 * seguinte brings up an exercise and sets apoio for it.
 */
#include "activities/dictation/ov4_2.h"

#include "activities/dictation/exercicios.h"
#include "activities/kit/aviso.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/text/text.h"

namespace dictation {

// ---------------------------------------------------------------- OV4_2Refeito

void OV4_2Refeito::Start() { ativa(exercicios, 0, true, "OV4_2Refeito"); }

// A right result only scores and clears the misses; the exercise stays until adicionaRodadas is
// called. Any text other than "acerto" is a miss.
void OV4_2Refeito::testaAcerto(const std::string& resultado) {
  if (resultado == "acerto") {
    Component::start(tocaSom("acerto"));
    ++acertos;
    erros = 0;
    return;
  }
  Component::start(tocaSom("erro"));
  ++erros;
  plat::log("OV4_2Refeito: wrong result " + std::to_string(erros) + " on exercise " + std::to_string(rodadas + 1));
  if (erros == 3) {
    erros = 0;
    // This sequence waits 2 s before it tests fechou(), so the closing made just below on the
    // third loss is already in place when it wakes.
    Component::start(mostraResposta());
    ++errosGeral;
    if (errosGeral == 3) acabaJogo();
  }
}

void OV4_2Refeito::adicionaRodadas() { Component::start(avancaRodada()); }
void OV4_2Refeito::tocaAcerto() { Component::start(tocaSom("acerto")); }
void OV4_2Refeito::tocaErro() { Component::start(tocaSom("erro")); }
void OV4_2Refeito::setaIdObj(int32_t) { plat::log("OV4_2Refeito: idobj " + std::to_string(idobj)); }

plat::Seq OV4_2Refeito::tocaSom(std::string qualsom) {
  const bool certo = qualsom == "acerto";
  return kit::avisoSonoro(tocador, certo ? acAcerto : acErro, fundoEspera, certo ? pescadorPesca : plat::Obj(), 2.0);
}

plat::Seq OV4_2Refeito::mostraResposta() {
  if (fundoEspera) fundoEspera->setActive(true);
  if (plat::GameObject* bloq = plat::engine().find("bloqImagem")) bloq->setActive(false);
  co_await plat::wait(2.0);
  if (fundoEspera) fundoEspera->setActive(false);
  // The closing that the third loss ran is the end: no exercise follows it.
  if (!fechou()) Component::start(avancaRodada());
}

plat::Seq OV4_2Refeito::avancaRodada() {
  co_await plat::wait(2.0);
  // Tested after the wait, because the game may have closed during those 2 s.
  if (fechou()) {
    plat::log("OV4_2Refeito: closed, no advance");
    co_return;
  }
  // From rodadas 0 this gives 1: the label reads "2.", exercise 1 is shown and exercise 0 hidden.
  // Past the last exercise the game closes instead.
  ++rodadas;
  if (rodadas < static_cast<int32_t>(exercicios.size())) {
    if (plat::GameObject* n = plat::engine().find("numExercicio"))
      escreve(n, std::to_string(rodadas + 1) + ".", "OV4_2Refeito");
    ativa(exercicios, rodadas, true, "OV4_2Refeito");
    ativa(exercicios, rodadas - 1, false, "OV4_2Refeito");
  } else {
    acabaJogo();
  }
}

void OV4_2Refeito::acabaJogo() { fechaMenosDeTres(fechamento, "D", acertos, errosGeral, "OV4_2Refeito"); }

// ---------------------------------------------------------------- OV4_2

void OV4_2::Start() { engine::Randomizar::randomizaNumero(sortRodada); }

// An index out of range or an empty slot counts as 0 letters; "bom dia" counts as 6.
int32_t OV4_2::letras(int32_t k) const {
  if (k < 0 || k >= static_cast<int32_t>(respostasCompletas.size()) || !respostasCompletas[static_cast<size_t>(k)])
    return 0;
  int32_t n = 0;
  for (const std::string& c : plat::text::chars(respostasCompletas[static_cast<size_t>(k)]->text))
    if (c != " ") ++n;
  return n;
}

// Adds up the exercises before k in scene order, whatever the shuffle: with lengths 4, 5 and 3,
// exercise 2 begins at letter 9.
int32_t OV4_2::primeiraLetra(int32_t k) const {
  int32_t n = 0;
  for (int32_t i = 0; i < k; ++i) n += letras(i);
  return n;
}

void OV4_2::comecaJogo() {
  if (start) start->setActive(false);
  seguinte();
}

void OV4_2::setaIdLetra(int32_t id) {
  idDaLetra = id;
  plat::log("OV4_2: letter " + std::to_string(id));
}

// A click is right only if the scene says 1 and the letter is the one due, so a letter of the word
// clicked too early is a miss. Misses add up over the whole word: a right letter does not clear
// errou, and a miss does not take back letters already revealed.
void OV4_2::acertouErrou(int32_t certoErrado) {
  if (atual() < 0 || (fechamento && fechamento->fechou())) {
    plat::log("OV4_2: the game is over");
    return;
  }
  if (certoErrado == 1 && idDaLetra == apoio) {
    if (plat::GameObject* r = plat::engine().find("r" + std::to_string(apoio))) {
      plat::Text* t = r->get<plat::Text>();
      if (!t) t = r->getInChildren<plat::Text>();
      if (t) t->color.a = 1;
    }
    ++apoio;
    // Uses idDaLetra because apoio has just moved on; the two were equal before that.
    if (plat::GameObject* a = plat::engine().find("a" + std::to_string(idDaLetra))) a->setActive(false);
    const int32_t k = atual();
    // For a word starting at 9 with 3 letters, the clicks on 9 and 10 return here, and the one on
    // 11 makes apoio 12 and completes it.
    if (apoio < primeiraLetra(k) + letras(k)) return;
    ++acertou;
    ++rodadas;
    errou = 0;
    Component::start(tocasom("acerto"));
    seguinte();
    return;
  }
  Component::start(tocasom("erro"));
  if (++errou < 3) return;
  for (const auto& t : respostasCompletas)
    if (t) t->color.a = 1;
  ++errosTotais;
  ++rodadas;
  errou = 0;
  if (errosTotais == 3) acabaJogo();
  seguinte();
}

// Callers advance rodadas first, as it selects the entry of sortRodada to show. If that entry is
// 4, apoio becomes the letter total of exercises 0 to 3.
void OV4_2::seguinte() {
  if (!proximoExercicio(exercicios, sortRodada, rodadas, "OV4_2")) {
    if (rodadas >= 8) acabaJogo();
    return;
  }
  apoio = primeiraLetra(atual());
  numEx = rodadas + 1;
  if (numExercicio) numExercicio->text = std::to_string(numEx) + ".";
}

void OV4_2::mostraResposta() { Component::start(mostraRespostas(fundoEspera, respostas)); }

plat::Seq OV4_2::tocasom(std::string qualsom) {
  const bool certo = qualsom == "acerto";
  return kit::avisoSonoro(go().get<plat::AudioSource>(), certo ? aAcerto : aErro, fundoEspera,
                          certo ? pescadorPescando : plat::Obj(), -1);
}

void OV4_2::acabaJogo() { fechaMenosDeTres(fechamento, "", acertou, errosTotais, "OV4_2"); }

}  // namespace dictation
