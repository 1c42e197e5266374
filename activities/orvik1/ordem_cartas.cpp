/*
 * Judges the card order by one number. somaOrdem adds up the places, resolvido compares the sum,
 * and the start check and the check after a swap both go through resolvido, so they cannot
 * disagree about what counts as solved.
 */
#include "activities/orvik1/ordem_cartas.h"

#include "activities/kit/aviso.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"

namespace orvik1 {

Game6_pt11::Game6_pt11() {
  entrega = Entrega::EsperaFixa;
  esperaFixa = 3.0;
}

bool Game6_pt11::somaOrdem(float& soma) const {
  if (grupos.size() < 4) {
    plat::log("Game6_pt11: " + std::to_string(grupos.size()) + " marked cards, not 4");
    return false;
  }
  soma = 0;
  // The running sum is built in list order; another order or a wider type could round differently
  // and fail the exact comparison.
  for (int i = 0; i < 4; ++i) {
    if (!grupos[static_cast<size_t>(i)]) {
      plat::log("Game6_pt11: marked card " + std::to_string(i) + " is gone");
      return false;
    }
    soma += grupos[static_cast<size_t>(i)]->localPosition().x;
  }
  plat::log("Game6_pt11: order sum " + std::to_string(soma));
  return true;
}

bool Game6_pt11::resolvido() const {
  float soma = 0;
  // somaOrdem has to come first: when it gives false, `soma` may hold only part of the cards.
  return somaOrdem(soma) && (soma == -898.0f || soma == 1184.0f);
}

void Game6_pt11::testaAcertoInicio() {
  for (int i = 0; resolvido(); ++i) {
    if (i == kTentativas) {
      plat::log("Game6_pt11: still in order after " + std::to_string(kTentativas) + " shuffles; play goes on");
      return;
    }
    // resolvido() was true just now, so the list has at least four entries and the span stays
    // inside it.
    engine::Randomizar::randomizaGO(std::span<const plat::Obj>(grupos.data(), 4));
  }
}

void Game6_pt11::testaAcerto() {
  if (!resolvido()) return;
  TocaSom("certo");
  contaResposta(true);
}

void Game6_pt11::TocaSom(const std::string& som) { start(somSeq(som == "certo")); }

plat::Seq Game6_pt11::somSeq(bool certo) {
  if (fundoEspera) fundoEspera->setActive(true);
  co_await kit::tocaEEspera(tocaAudio, certo ? somAcerto : somErro);
  // After the right clip the screen stays blocked until the hand-over.
  if (!certo && fundoEspera) fundoEspera->setActive(false);
}

}  // namespace orvik1
