#pragma once
// The memory card and painting parts of the book-1 challenges, as settings of the kit's screens.
//   Game6_pt8          five pairs; the turning steps show and hide the group's blocker;
//   Cha_orvi1_2_part7  four pairs; group blockers (`bloqCima`, `bloqBaixo`) untouched while turning,
//                      lifted with `blockTela` after a wrong pair; the hand-over shows the blocker;
//   Cha_orvi_part6     four pairs; `fundoEspera` while the pointer is held (its cards take their
//                      taps on pointer-down, `kit::CartaNaPressao`); logs both counters and destroys
//                      its object after the hand-over;
//   Game5_part7        paint pots and regions (`pintarCha`), four right answers;
//   Cha_orvi1_2_part6  brushes, brush 0 right.
#include "activities/kit/memoria.h"
#include "activities/kit/pintura.h"

namespace orvik1 {

class Game6_pt8 : public kit::Memoria {
 public:
  Game6_pt8() { n = 5; }
};

class Cha_orvi1_2_part7 : public kit::Memoria {
 public:
  Cha_orvi1_2_part7() {
    n = 4;
    bloqueiaAoVirar = false;
    liberaGruposComTela = true;
    entrega = Entrega::BloqueioNaEspera;
  }
};

class Cha_orvi_part6 : public kit::Memoria {
 public:
  Cha_orvi_part6() {
    n = 4;
    seguraBloqueio = true;
    entrega = Entrega::Remove;
    logaContadores = true;
  }
};

using Game5_part7 = kit::Pintura;
using pintarCha = kit::RegiaoPintura;
using Cha_orvi1_2_part6 = kit::PinturaPincel;

}  // namespace orvik1
