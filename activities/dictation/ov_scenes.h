#pragma once
// The listen-and-drag scenes: the `ov_1_1` game with six rounds of three words of the row's
// activity, a start record (the row's game) and the closing step.
#include "activities/dictation/jogos_tabela.h"
#include "platform/core/engine.h"

namespace dictation {

void buildListenDrag(plat::Scene& s, const JogoDitado& j);
// "DICTATION_51_2".
void buildListenDrag51_2(plat::Scene& s);
// Registers every listen-and-drag row of the table.
void registerListenDragScenes();

}  // namespace dictation
