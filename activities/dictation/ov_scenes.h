#pragma once
// The sample listen-and-drag scene.
#include "platform/core/engine.h"

namespace dictation {

// "DICTATION_51_2": the `ov_1_1` listen-and-drag game with six rounds of sample words, a start
// record (game 2) and the closing step.
void buildListenDrag51_2(plat::Scene& s);
void registerListenDragScenes();

}  // namespace dictation
