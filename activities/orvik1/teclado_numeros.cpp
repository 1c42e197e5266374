/*
 * Runs a listen-and-type game whose display text doubles as the input buffer. ChamaTocaSons plays
 * the number at `Level`, PegaClique filters the keys, and Preenche adds a digit and judges once
 * there are two. `Level` and `Erros` carry the progress, and FimJogo ends the game behind a latch.
 */
#include "activities/orvik1/teclado_numeros.h"

#include "activities/kit/parte.h"
#include "activities/orvik1/sons.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace orvik1 {

namespace {

void ligaImagem(const plat::Obj& o, bool on) {
  if (!o) return;
  if (auto* img = o->get<plat::Image>()) img->setEnabled(on);
}

}  // namespace

void ValidaJogo4::Start() { engine::Randomizar::randomizaNumero(Posicoes); }

void ValidaJogo4::ChamaTocaSons() {
  if (Level >= 9) return;
  start(TocaSom(Posicoes[Level]));
}

void ValidaJogo4::PegaClique(int numero) {
  if (trava_.fechada()) {
    plat::log("ValidaJogo4: the game is over; the key is ignored");
    return;
  }
  if (numero == -1) {
    Digitado.clear();
    mostraDisplay("");
    return;
  }
  if (numero < 0 || numero > 9) {
    plat::log("ValidaJogo4: no key " + std::to_string(numero));
    return;
  }
  start(Preenche(std::to_string(numero)));
}

void ValidaJogo4::mostraDisplay(const std::string& t) {
  if (TextNumbers) TextNumbers->text = t;
}

plat::Seq ValidaJogo4::TocaSom(int Posicao) {
  if (OuvirSom) OuvirSom->interactable = false;
  const double t = tocaClipe(Sons, Posicao, Orelha, "ValidaJogo4");
  co_await plat::wait(t);  // a frame at least, also for a clip of no length
  if (OuvirSom) OuvirSom->interactable = true;
  // The hit sound leaves `Telabranca` up, as Preenche raises it after a right answer; the next
  // number's sound takes it down.
  if (Posicao != 9) mostra(Telabranca, false);
}

plat::Seq ValidaJogo4::Preenche(std::string numero) {
  // The display is read back on every key. With "1" shown, key 4 makes "14" and is judged; with
  // "14" still shown during a wait, key 7 makes "147", whose length of 3 ends the step below.
  Digitado = TextNumbers ? TextNumbers->text : "";
  if (Digitado.empty()) mostraDisplay(numero);
  Digitado += numero;
  plat::log("ValidaJogo4: expected " + pedido());
  if (Digitado.size() != 2) co_return;
  if (Digitado == pedido()) {
    // From here pedido() names the next number, or is empty after the ninth, so the comparison has
    // to come before this.
    ++Level;
    mostraDisplay(Digitado);
    ligaImagem(FundoDisplayVerde, true);
    co_await plat::wait(0.85);
    start(TocaSom(9));
    if (Level == 9) FimJogo("acertou");
    mostraDisplay("");
    Digitado.clear();
    mostra(Telabranca, true);
    ligaImagem(FundoDisplayVerde, false);
    ligaImagem(FundoDisplayVermelho, false);
  } else {
    mostraDisplay(Digitado);
    start(TocaSom(10));
    ligaImagem(FundoDisplayVermelho, true);
    co_await plat::wait(1);
    Digitado.clear();
    mostraDisplay("");
    ligaImagem(FundoDisplayVermelho, false);
    ++Erros;
    if (Erros == 3) FimJogo("errou");
  }
}

void ValidaJogo4::FimJogo(const std::string& Acao) {
  if (Acao != "acertou" && Acao != "errou") return;
  // An unknown action is turned away before the latch, so it cannot use up the single ending.
  if (!trava_.fecha()) return;
  kit::somaUm(Acao == "acertou" ? "acertosCalc" : "errosCalc");
  mostra(proxJogo, true);
  plat::engine().destroy(gameObject());
}

}  // namespace orvik1
