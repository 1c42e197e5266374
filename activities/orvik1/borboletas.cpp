/*
 * Runs a picking game in which butterflies must be tapped in index order. `EscolheBorboleta`
 * checks the pick, starts its sound and flight, then updates the counts and closes the game if a
 * limit is reached. One blue and one orange flying picture stand in for the tapped butterfly
 * during the tween, and the end callbacks bring its own picture back. The lock is shared by
 * winning and losing, so only one of them is counted.
 */
#include "activities/orvik1/borboletas.h"

#include "activities/kit/parte.h"
#include "activities/orvik1/sons.h"
#include "platform/core/log.h"
#include "platform/ui/tween.h"

namespace orvik1 {

namespace {

// Switches the picture alone and leaves the object active, so its children and components are not
// turned off with it.
void ligaImagem(plat::GameObject* o, bool on) {
  if (!o) return;
  if (auto* img = o->get<plat::Image>()) img->setEnabled(on);
}

}  // namespace

plat::GameObject* ValidaGame7::voadora(int b) const {
  const bool azul = b == 1 || b == 2 || b == 3 || b == 7 || b == 9;
  return (azul ? AnimaAzul : AnimaLaranja).get();
}

plat::Seq ValidaGame7::TocaSom(int posicao) {
  double t = 0;
  // 100 is no index into Sons but a request for the name of the butterfly now asked.
  if (posicao == 100) {
    mostra(Bloqueio, true);
    t = tocaClipe(Sons, Level, Orelha, "ValidaGame7");
  } else {
    t = tocaClipe(Sons, posicao, Orelha, "ValidaGame7");
  }
  co_await plat::wait(t);  // a frame at least, also for a clip of no length
  mostra(Bloqueio, false);
}

void ValidaGame7::EscolheBorboleta(int borboleta) {
  plat::log("ValidaGame7: butterfly " + std::to_string(borboleta) + ", asked " + std::to_string(Level));
  if (trava_.fechada()) {
    plat::log("ValidaGame7: the game is over; the pick is ignored");
    return;
  }
  // The flight methods index Borboletas and use the object without testing it, so a bad pick has
  // to stop here.
  if (borboleta < 0 || static_cast<size_t>(borboleta) >= Borboletas.size() || !Borboletas[borboleta]) {
    plat::log("ValidaGame7: no butterfly " + std::to_string(borboleta));
    return;
  }
  mostra(Bloqueio, true);
  BorboletaEscolhida = borboleta;
  if (borboleta == Level) {
    start(TocaSom(11));
    LevaBorboleta(borboleta);
    // Level rises after the flight has received its pick. The tenth right pick takes it from 9 to
    // 10 and wins; a butterfly already flown has an index below Level and so counts as wrong.
    if (++Level == 10 && trava_.fecha()) {
      kit::somaUm("acertosCalc");
      mostra(Parque, false);
      acabaJogo();
    }
  } else {
    start(TocaSom(12));
    LevaBorboletaErrada();
    if (++Erros == 3 && trava_.fecha()) {
      kit::somaUm("errosCalc");
      mostra(Parque, false);
      acabaJogo();
    }
  }
}

void ValidaGame7::acabaJogo() {
  if (fechamento)
    fechamento->acabaJogo("C");
  else
    plat::log("ValidaGame7: no closing step");
}

void ValidaGame7::LevaBorboleta(int b) {
  plat::GameObject* borboleta = Borboletas[b].get();
  plat::GameObject* voa = voadora(b);
  ligaImagem(borboleta, false);
  borboleta->setAsLastSibling();
  std::vector<plat::Image*> imagens = borboleta->getAllInChildren<plat::Image>(true);
  if (imagens.size() > 1) imagens[1]->setEnabled(false);
  if (auto* t = borboleta->getInChildren<plat::Text>(true)) t->text.clear();
  // With no flight possible, the landing step is called directly, so the picture returns and the
  // block is lifted.
  if (!voa || static_cast<size_t>(b) >= Trajetos.size() || !Trajetos[b]) {
    plat::log("ValidaGame7: no flying butterfly or no place for " + std::to_string(b));
    ParaDeBaterAsas(b, voa);
    return;
  }
  ligaImagem(voa, true);
  const plat::Vec3 de = borboleta->position();
  voa->setPosition({de.x, de.y, 1});
  plat::tweenMove(voa, Trajetos[b]->position(), 2)
      .setEase(plat::Ease::InOutQuart)
      .onComplete([this, b, h = voa->handle(), eu = handle<ValidaGame7>()] {
        if (eu) ParaDeBaterAsas(b, h);
      });
}

void ValidaGame7::ParaDeBaterAsas(int b, plat::Obj voa) {
  plat::GameObject* borboleta = Borboletas[b].get();
  if (voa) ligaImagem(voa.get(), false);
  if (borboleta) {
    ligaImagem(borboleta, true);
    // The real butterfly takes over the spot where the flying one landed, which frees that one for
    // the next pick of its colour.
    if (voa) borboleta->setPosition(voa->position());
  }
  mostra(Bloqueio, false);
}

void ValidaGame7::LevaBorboletaErrada() {
  // Copied now, so the landing step restores this butterfly even if BorboletaEscolhida changes
  // during the flight.
  const int b = BorboletaEscolhida;
  plat::GameObject* borboleta = Borboletas[b].get();
  plat::GameObject* voa = voadora(b);
  ligaImagem(borboleta, false);
  if (!voa || !Erro) {
    plat::log("ValidaGame7: no flying butterfly or no error place");
    ParaDeBaterAsasErrada(b);
    return;
  }
  ligaImagem(voa, true);
  const plat::Vec3 de = borboleta->position();
  voa->setPosition({de.x, de.y, 1});
  const plat::Vec3 erro = Erro->position();
  plat::tweenMove(voa, {erro.x, erro.y, 1}, 2)
      .setEase(plat::Ease::InOutQuart)
      .onComplete([this, b, eu = handle<ValidaGame7>()] {
        if (eu) ParaDeBaterAsasErrada(b);
      });
}

void ValidaGame7::ParaDeBaterAsasErrada(int b) {
  // The butterfly itself never moved, so turning its picture on is enough to put it back.
  ligaImagem(Borboletas[b].get(), true);
  mostra(Bloqueio, false);
}

}  // namespace orvik1
