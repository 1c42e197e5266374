#pragma once
// Sample scenes of the typing and letter games, playable with `zelto --scene`:
//   "DICTATION_4_11"  OV3_1        listen and type, the boy up the tree (start record: game 11)
//   "DICTATION_4_12"  OV3_2        one-character answer fields (no record, no report)
//   "DICTATION_5_11"  OV4_1        the typing race (start record: game 11)
//   "DICTATION_5_12"  OV4_2Refeito the letter-clicking game, current form (start record: game 12)
//   "DICTATION_5_13"  OV4_3        the race that reports nothing
//   "DICTATION_5_14"  OV4_Dict     the letter-button dictation (start record: game 14)
//   "DICTATION_5_15"  OV4_2        the letter-clicking game, earlier form (reports nothing)
#include "platform/core/engine.h"

namespace dictation {

void buildOV3_1(plat::Scene& s);
void buildOV3_2(plat::Scene& s);
void buildOV4_1(plat::Scene& s);
void buildOV4_2Refeito(plat::Scene& s);
void buildOV4_3(plat::Scene& s);
void buildOV4_Dict(plat::Scene& s);
void buildOV4_2(plat::Scene& s);
void registerDigitacaoScenes();

}  // namespace dictation
