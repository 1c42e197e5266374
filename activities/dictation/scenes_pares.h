#pragma once
// The scenes of the listen-and-pair games, eight pairs each from the row's activity: the kick
// game (`OV_1_2`, e.g. "DICTATION_51_12") and the lasso game (`OV_2_2`, e.g. "DICTATION_51_13").
#include "platform/core/engine.h"

namespace dictation {

// Registers every pair row of the table.
void registerScenesPares();

}  // namespace dictation
