/*
 * Runs a dice game round by round: a roll sets idDoDado, a matching card frees the check button,
 * and a right typed answer moves rodadas on and starts avanca, which swaps the exercise and draws
 * the next die. Both kinds of try share erros, which a right one sets back to 0. Winning in avanca
 * and losing in perde go through the same latch, contou_, so the board counts and closes once.
 */
#include "activities/orvik4/tabuleiro.h"

#include "activities/kit/parte.h"
#include "activities/kit/resposta.h"
#include "activities/orvik4/tela.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace orvik4 {

namespace {

const std::array<const char*, 3> kDados{"dadoVermelho", "dadoAzul", "dadoAmarelo"};

void ligaAnimador(const std::string& nome) {
  if (plat::GameObject* o = plat::engine().find(nome))
    if (auto* a = o->get<plat::Animator>()) a->setEnabled(true);
}

void botaoAtivo(plat::GameObject* o, bool on) {
  if (o)
    if (auto* b = o->get<plat::Button>()) b->interactable = on;
}

}  // namespace

void Tabuleiro::mostra(const std::vector<plat::Obj>& lista, int32_t i, bool on) {
  if (i < 0 || static_cast<size_t>(i) >= lista.size() || !lista[static_cast<size_t>(i)]) {
    plat::log("dice board \"" + go().name() + "\": no entry " + std::to_string(i));
    return;
  }
  lista[static_cast<size_t>(i)]->setActive(on);
}

void Tabuleiro::mostraDado() {
  if (idDados.empty()) {
    plat::log("dice board \"" + go().name() + "\": no die ids");
    return;
  }
  mostra(dados, idDados.front(), true);
}

void Tabuleiro::Start() {
  engine::Randomizar::randomizaNumero(idDados);
  mostraDado();
  // Shuffled before the first exercise is shown, because rodadas indexes this order from then on.
  // completos is left in its own order, so its marks light by round and not by exercise.
  engine::Randomizar::randomizaQualquerArray(exercicios);
  mostra(exercicios, rodadas, true);
}

void Tabuleiro::clicaDados() {
  if (bloqueiaCartas) bloqueiaCartas->setActive(false);
  for (size_t i = 0; i < dados.size() && i < kDados.size(); ++i) {
    if (dados[i] && dados[i]->activeInHierarchy()) {
      // Ids count from 1 so that 0 can mean no roll: with dados[1] shown, idDoDado becomes 2 and
      // the animator of dadoAzul is switched on.
      idDoDado = static_cast<int32_t>(i) + 1;
      ligaAnimador(kDados[i]);
    }
  }
}

void Tabuleiro::perde() {
  if (!contou_.fecha()) return;
  // Added before the closing step, which works from the chain counters and would otherwise miss
  // this loss.
  kit::somaUm("errosCalc");
  acabaJogo();
}

void Tabuleiro::testaAcertoCarta() {
  // Before a roll and a card choice both ids are 0 and would match; the range test rejects that
  // and keeps idCarta - 1 inside cartas, so id 2 gives cartas[1].
  if (idCarta == idDoDado && idCarta >= 1 && idCarta <= 3) {
    botaoAtivo(plat::engine().find("btCheck"), true);
    ligaAnimador(cartas[static_cast<size_t>(idCarta - 1)]);
    for (const std::string& c : cartas) botaoAtivo(plat::engine().find(c), false);
    erros = 0;
    return;
  }
  ++erros;
  tocaSom("erro");
  if (erros == 3) perde();
}

void Tabuleiro::testaAcertoInput() {
  plat::GameObject* compara = plat::engine().find("comparaTexto");
  plat::GameObject* responde = plat::engine().find("txtResponde");
  TextoCompara* esperado = compara ? compara->get<TextoCompara>() : nullptr;
  plat::Text* digitado = responde ? responde->get<plat::Text>() : nullptr;
  if (!esperado || !digitado) {
    plat::log("dice board \"" + go().name() + "\": no expected or typed answer to compare");
    return;
  }
  // Whatever the letter case: the keyboard types small letters, the answers are written in capitals.
  const bool certo = kit::mesmaResposta(digitado->text, esperado->textoCompara);
  if (!certo) {
    tocaSom("erro");
    ++erros;
    // The count includes cards: two wrong cards and then one wrong text reach 3 and lose.
    if (erros == 3) perde();
    return;
  }
  erros = 0;
  if (rodadas >= 0 && static_cast<size_t>(rodadas) < completos.size() && completos[static_cast<size_t>(rodadas)])
    completos[static_cast<size_t>(rodadas)]->setActive(true);
  // Moved on before avanca reads it: after the first right answer rodadas is 1, completos[0] is
  // lit, and two seconds later exercicios[1] replaces exercicios[0].
  ++rodadas;
  tocaSom("acerto");
  start(avanca());
  // Off until the next right card, so the same answer cannot be checked again during the wait in
  // avanca.
  botaoAtivo(plat::engine().find("btCheck"), false);
  if (bloqueiaCartas) bloqueiaCartas->setActive(true);
}

plat::Seq Tabuleiro::avanca() {
  co_await plat::wait(2.0);
  // The tenth right answer makes rodadas 10, one past the last index of ten exercises, so the
  // board ends before looking one up.
  if (rodadas >= 10) {
    if (contou_.fecha()) {
      kit::somaUm("acertosCalc");
      acabaJogo();
    }
    co_return;
  }
  mostra(exercicios, rodadas, true);
  mostra(exercicios, rodadas - 1, false);
  engine::Randomizar::randomizaNumero(idDados);
  mostraDado();
  for (const plat::Obj& d : dados) {
    if (!d) continue;
    // The roll switched this animator on; it goes off here so that the die does not already move
    // when it is next shown.
    if (auto* a = d->get<plat::Animator>()) a->setEnabled(false);
    d->setActive(false);
    botaoAtivo(d.get(), true);
  }
  co_await plat::wait(1.0);
  engine::Randomizar::randomizaNumero(idDados);
  mostraDado();
}

void Tabuleiro::tocaSom(const std::string& qualsom) {
  start(somComBloqueio(fundoEspera, tocador, qualsom == "acerto" ? acAcerto : acErro));
}

}  // namespace orvik4
