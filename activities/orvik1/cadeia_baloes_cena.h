#pragma once
// The balloon and word chain of book 51, challenge 7 ("CHALLENGE_51_7"), and the line game's own
// sample scene ("LIGAR_PALAVRAS_51").
//
// The chain, in order: three balloon dialogues ("Dialogo1" opens it; each shows "BtnProximo" + n
// once it counted), the question-box games "Game2" to "Game4", the keypad "Numeros", the trucks
// "Jogo 5", then the holder's slots "Game5" (boxes), "Game6" (letters) and "Game7" (butterflies),
// whose end is the challenges' closing step ("C"). The line game zeroes the chain counters when it
// starts, so it stands in a scene of its own instead of the chain.
#include "platform/core/engine.h"

namespace orvik1 {

// Physics layers. The chain may be opened over an adventure stage, whose physics world it shares
// (the stages use 0, 8 and 9): its targets stand on a layer of their own, and the dragged pieces on
// another, that meets the targets only (not each other, nor the stage).
inline constexpr int kCamadaAlvos = 12;
inline constexpr int kCamadaPecas = 13;

void buildCadeiaBaloes(plat::Scene& s);
void buildLigarPalavras(plat::Scene& s);

}  // namespace orvik1
