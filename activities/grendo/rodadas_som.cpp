/*
 * Asks the words of a lesson one at a time in shuffled order and judges the taps. clicouStart
 * plays the first word; clicouBotoes then locks the answers, marks a found one and hands over to
 * responde, which awaits LiberaAcao and unlocks. After a right answer LiberaAcao moves rodadaAtual
 * on and plays the next word itself, until Acertos reaches the word count and fimJogo ends the
 * game.
 */
#include "activities/grendo/rodadas_som.h"

#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace grendo {

RodadasSom::RodadasSom(const Regras& r) : regras_(r), fim_(r.livro, r.figurinha) {
  for (int i = 0; i < r.palavras; ++i) sortRodada.push_back(i);
}

void RodadasSom::Start() {
  engine::Randomizar::randomizaNumero(sortRodada);
  std::string ordem;
  for (int32_t n : sortRodada) ordem += (ordem.empty() ? "" : ",") + std::to_string(n);
  plat::log("RodadasSom: order " + ordem);
}

int RodadasSom::palavraAtual() const {
  // Callers must test for -1 before using the result as an index.
  if (rodadaAtual < 0 || static_cast<size_t>(rodadaAtual) >= sortRodada.size()) return -1;
  return sortRodada[static_cast<size_t>(rodadaAtual)];
}

void RodadasSom::clicouStart() {
  if (janStart) janStart->setActive(false);
  start(LiberaAcao("BotaoTocaSom"));
}

// Repeats the current word; neither the round nor the score changes.
void RodadasSom::tocarSom() { start(LiberaAcao("BotaoTocaSom")); }

void RodadasSom::clicouBotoes(int numResp) {
  const int palavra = palavraAtual();
  plat::log("RodadasSom: " + std::to_string(numResp) + " for " + std::to_string(palavra));
  if (respondendo_ || fim_.terminou()) {
    plat::log("RodadasSom: an answer is still being played");
    return;
  }
  // Set before the coroutine starts, so a second tap finds the lock closed even during the first
  // 0.1 s, when imgEspera is not yet up.
  respondendo_ = true;
  if (numResp == palavra) {
    const size_t n = static_cast<size_t>(palavra);
    if (regras_.some) {
      if (n < itensSumir.size() && itensSumir[n]) itensSumir[n]->setActive(false);
    } else if (n < itensResposta.size() && itensResposta[n]) {
      revela(itensResposta[n].get());
      if (plat::GameObject* marca = itensResposta[n]->findChild("Achado")) marca->setActive(true);
    }
    start(responde("acerto"));
  } else {
    start(responde("erro"));
  }
}

// An answer's sequence: the answers stay locked until it has ended.
plat::Seq RodadasSom::responde(std::string qualAcao) {
  co_await LiberaAcao(qualAcao);
  respondendo_ = false;
}


// The action name is taken by value, since it is compared after the first wait, when a caller's
// temporary string would be gone.
plat::Seq RodadasSom::LiberaAcao(std::string qualAcao) {
  co_await plat::wait(0.1);
  if (qualAcao == "BotaoTocaSom") {
    if (palavraAtual() < 0) co_return;
    if (imgEspera) imgEspera->setActive(true);
    const size_t n = static_cast<size_t>(palavraAtual());
    // The table's clip wins when there is one for n; otherwise word 2 of cha6 loads
    // "Sons/fun_gv3_l6_2".
    acPergunta = plat::AudioClip::load(n < clipsPalavras.size() ? clipsPalavras[n]
                                                                 : regras_.prefixoPalavra + std::to_string(n));
    tocaUmaVez(go(), acPergunta);
    co_await plat::wait(acPergunta.length());
    if (imgEspera) imgEspera->setActive(false);
  } else if (qualAcao == "erro") {
    if (imgEspera) imgEspera->setActive(true);
    tocaUmaVez(go(), acErro);
    co_await plat::wait(acErro ? acErro.length() : 0);
    if (imgEspera) imgEspera->setActive(false);
  } else if (qualAcao == "acerto") {
    if (imgEspera) imgEspera->setActive(true);
    // Tests the first character, so the prefix may be empty but must not be null.
    if (*regras_.prefixoResposta) {
      acResposta = plat::AudioClip::load(regras_.prefixoResposta + std::to_string(palavraAtual()));
      tocaUmaVez(go(), acResposta);
      co_await plat::wait(acResposta.length());
    }
    tocaUmaVez(go(), acAcerto);
    if (acAcerto) plat::AudioSource::playClipAtPoint(acAcerto, go().position());
    co_await plat::wait(acAcerto ? acAcerto.length() : 0);
    ++Acertos;
    if (Acertos >= regras_.palavras) {
      // imgEspera is left showing on this path, so the answers stay covered once the game is won.
      fimJogo();
      co_return;
    }
    ++rodadaAtual;
    // Awaited rather than started, so responde keeps the answers locked until the next word has
    // played; this call also hides imgEspera.
    co_await LiberaAcao("BotaoTocaSom");
  }
}

void RodadasSom::fimJogo() { fim_.termina(); }

}  // namespace grendo
