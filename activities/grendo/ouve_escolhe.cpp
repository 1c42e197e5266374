/*
 * Runs a listening game as a chain of coroutines, all started through LiberaAcao with the name of
 * an action. colocaPergunta deals a round and plays its word, testaAcerto turns a tap into a mark
 * plus "Acerto" or "Erro", and the success branch either deals the next round or ends the game.
 * The waiting panel goes up before each clip and comes down after the word or after an error, so
 * between rounds it is the next word that lowers it. regras_ decides when marks appear and when a
 * right answer is counted.
 */
#include "activities/grendo/ouve_escolhe.h"

#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace grendo {

void OuveEscolhe::ComecaJogo() {
  if (fundoEspera) fundoEspera->setActive(false);
  if (btStart) btStart->setActive(false);
  if (btSom) btSom->setActive(true);
  colocaPergunta();
}

void OuveEscolhe::colocaPergunta() {
  if (rodadaAtual < 0 || static_cast<size_t>(rodadaAtual) >= imagensRodadas.size()) {
    plat::log("OuveEscolhe: no round record " + std::to_string(rodadaAtual) + "; the game ends");
    fimJogo();
    return;
  }
  // The shuffle gets a read-only span, so the order of `itens` itself is kept: entry 0 still
  // receives imgCerta below, and the answer texts of the buttons stay valid.
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(itens));
  start(LiberaAcao("BotaoTocaSom"));
  const imgsRodadas& r = imagensRodadas[static_cast<size_t>(rodadaAtual)];
  const std::string* sprites[4] = {&r.imgCerta, &r.imgErrada1, &r.imgErrada2, &r.imgErrada3};
  for (size_t i = 0; i < itens.size(); ++i) {
    if (!itens[i]) continue;
    itens[i]->setActive(false);
    itens[i]->setActive(true);
    if (auto* img = itens[i]->get<plat::Image>(); img && i < 4) img->sprite = *sprites[i];
  }
}

void OuveEscolhe::tocarSom() { start(LiberaAcao("BotaoTocaSom")); }

void OuveEscolhe::marca(plat::Obj& m, size_t entrada) {
  // The mark takes the entry's current position, which makes it follow the picture wherever this
  // round put it.
  if (!m || entrada >= itens.size() || !itens[entrada]) return;
  m->setActive(true);
  m->setPosition(itens[entrada]->position());
}

void OuveEscolhe::escondeErradas() {
  for (plat::Obj* m : {&fundoErrado1, &fundoErrado2, &fundoErrado3})
    if (*m) (*m)->setActive(false);
}

void OuveEscolhe::testaAcerto(const std::string& recebeRespostas) {
  plat::log("OuveEscolhe: " + recebeRespostas);
  if (fim_.terminou() || jaAcabou) return;
  if (recebeRespostas == "certo") {
    plat::log("Acertou");
    if (regras_.certo == Marca::NoToque) marca(fundoCerto, 0);
    start(LiberaAcao("Acerto"));
    return;
  }
  plat::log("Errou");
  if (regras_.marcasErradas == 3) {
    if (recebeRespostas == "errado2")
      marca(fundoErrado1, 1);
    else if (recebeRespostas == "errado3")
      marca(fundoErrado2, 2);
    else
      marca(fundoErrado3, 3);
  } else if (regras_.marcasErradas == 2) {
    if (recebeRespostas == "errado2")
      marca(fundoErrado1, 1);
    else
      marca(fundoErrado2, 2);
  }
  start(LiberaAcao("Erro"));
}


plat::Seq OuveEscolhe::LiberaAcao(std::string qualAcao) {
  if (qualAcao == "BotaoTocaSom") {
    if (fundoEspera) fundoEspera->setActive(true);
    // The clip is kept in somPergunta because the error branch replays it from there.
    if (static_cast<size_t>(rodadaAtual) < imagensRodadas.size())
      somPergunta = imagensRodadas[static_cast<size_t>(rodadaAtual)].audioLicao;
    tocaUmaVez(go(), somPergunta);
    co_await plat::wait(somPergunta ? somPergunta.length() : 0);
    if (fundoEspera) fundoEspera->setActive(false);
  } else if (qualAcao == "Acerto") {
    // Counting before the wait lets Update see the winning number while the clip still plays;
    // acabaJogo then ends the game, and the branch below does nothing.
    if (regras_.contaNoToque) ++Acertos;
    if (fundoEspera) fundoEspera->setActive(true);
    tocaUmaVez(go(), somAcerto);
    if (regras_.certo == Marca::NoSucesso) marca(fundoCerto, 0);
    co_await plat::wait(somAcerto ? somAcerto.length() : 0);
    if (fundoCerto) fundoCerto->setActive(false);
    if (!regras_.contaNoToque) ++Acertos;
    plat::log("OuveEscolhe: " + std::to_string(Acertos) + " right");
    // With 5 to win, the fourth success gives 4 < 5 and moves rodadaAtual from 3 to 4; the fifth
    // fails the test and ends the game.
    if (Acertos < regras_.acertosParaVencer) {
      ++rodadaAtual;
      colocaPergunta();
    } else if (!regras_.contaNoToque) {
      fimJogo();
    }
  } else if (qualAcao == "Erro") {
    if (fundoEspera) fundoEspera->setActive(true);
    tocaUmaVez(go(), somErro);
    co_await plat::wait(somErro ? somErro.length() : 0);
    escondeErradas();
    if (regras_.repetePalavra) {
      tocaUmaVez(go(), somPergunta);
      co_await plat::wait(somPergunta ? somPergunta.length() : 0);
    }
    if (fundoEspera) fundoEspera->setActive(false);
  }
}

void OuveEscolhe::Update() {
  if (!regras_.contaNoToque || jaAcabou || Acertos != regras_.acertosParaVencer) return;
  // Set before the coroutine starts, since Acertos keeps its winning value and the next frame
  // would start another ending.
  jaAcabou = true;
  start(acabaJogo());
}

plat::Seq OuveEscolhe::acabaJogo() {
  co_await plat::wait(somAcerto ? somAcerto.length() : 0);
  fimJogo();
}

void OuveEscolhe::paraLicao(int livro, int figurinha, int acertosParaVencer) {
  mudaLicao(regras_, fim_, livro, figurinha);
  regras_.acertosParaVencer = acertosParaVencer;
}

void OuveEscolhe::fimJogo() {
  if (fundoEspera) fundoEspera->setActive(true);
  if (fim_.termina()) plat::log("ACABOU");
}

}  // namespace grendo
