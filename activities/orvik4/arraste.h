#pragma once
// The shared drag pieces of the book-5 challenges.
//
// `Drag_Game1_2`: the balloon piece; on a release over a zone tagged "colisor" it hands the zone and
// itself to the screen on "Game1_2" (`ConfereAcerto(zone, piece)`), and it always returns home,
// right or wrong (the screen hides the balloon itself). Its drag end paints its image opaque white.
//
// `EstaticoGame10_12::arrastando`: one flag for all pieces of the screen that shares it, set while
// any of them is dragged. A piece that sets it must clear it again when it is switched off or
// destroyed mid-drag, or its screen judges no drop for the rest of the run.
#include "activities/kit/peca_desafio.h"

namespace orvik4 {

class Drag_Game1_2 : public kit::PecaJulgada {
 public:
  Drag_Game1_2();
};

struct EstaticoGame10_12 {
  static inline bool arrastando = false;
};

}  // namespace orvik4
