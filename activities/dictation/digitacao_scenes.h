#pragma once
// The scenes of the typing and letter games, one per row of the table (jogos_tabela.h), each
// with the words of its row's activity, its instruction, Back and its family's closing:
//   OV3_1         listen and type, the boy up the tree (e.g. "DICTATION_4_11")
//   OV3_2         one-character answer fields, no record, no report ("DICTATION_4_12")
//   OV4_1         the typing race ("DICTATION_5_11")
//   OV4_2Refeito  the letter-clicking game, current form ("DICTATION_5_12")
//   OV4_3         the race that reports nothing ("DICTATION_5_13")
//   OV4_Dict      the letter-button dictation ("DICTATION_5_14")
//   OV4_2         the letter-clicking game, earlier form, reports nothing ("DICTATION_5_15")
// A form that reports has a start record of its row's game.
#include "activities/dictation/jogos_tabela.h"
#include "platform/core/engine.h"

namespace dictation {

void buildOV3_1(plat::Scene& s, const JogoDitado& j);
void buildOV3_2(plat::Scene& s, const JogoDitado& j);
void buildOV4_1(plat::Scene& s, const JogoDitado& j);
void buildOV4_2Refeito(plat::Scene& s, const JogoDitado& j);
void buildOV4_3(plat::Scene& s, const JogoDitado& j);
void buildOV4_Dict(plat::Scene& s, const JogoDitado& j);
void buildOV4_2(plat::Scene& s, const JogoDitado& j);
// Registers every typing and letter row of the table.
void registerDigitacaoScenes();

}  // namespace dictation
