#pragma once
// The dictation scenes.
#include "platform/core/engine.h"

namespace dictation {

// "DICTATION_51_1": the dictation of book 51's first lesson on the `Dic4_16` screen, with a start
// record (game 1) and sample content.
void buildDictation51_1(plat::Scene& s);
void registerScenes();

}  // namespace dictation
