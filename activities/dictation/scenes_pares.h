#pragma once
// Sample scenes of the listen-and-pair games, eight pairs each:
//   "DICTATION_51_12"  the kick game (`OV_1_2`);
//   "DICTATION_51_13"  the lasso game (`OV_2_2`).
#include "platform/core/engine.h"

namespace dictation {

void buildParesChute(plat::Scene& s);
void buildParesLaco(plat::Scene& s);
void registerScenesPares();

}  // namespace dictation
