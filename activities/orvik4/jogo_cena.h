#pragma once
// The sample scene "SampleJogoOrvik4": the "Jogo" chain of book 5 on its own, outside the menu
// (the chain has no opener, closer or scene of its own: the scene zeroes the chain counters as it
// loads, and "Fim" closes it). "Jogo 1" is the monkey climb (answer buttons "R0".."R14", replay
// "Play"); "Jogo 2" to "Jogo 4" the drag screens (pieces "Pecas/1", "Pecas/2" onto the zones of the
// same names, "Zonas/1", "Zonas/2"; question taps on the pieces); "Fim" follows with the score panel
// of the four screens ("painelScore", "pcent", "BtnVoltar"), reported to no completion entry.
#include "platform/core/engine.h"

namespace orvik4 {

void buildJogoChain(plat::Scene& s);

}  // namespace orvik4
