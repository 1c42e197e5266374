#pragma once
// The dictation scenes.
#include "activities/dictation/dic4.h"
#include "activities/dictation/tabela_ditados.h"
#include "platform/core/engine.h"

namespace dictation {

// A dictation scene of the table: the screen its row gives, the rounds and instruction of the
// content table's activity named as the scene, and a start record of game `numero`: word boxes
// "Fundo1".."Fundo3", targets under "Respostas", "BtnListen", "BtnCheck", "Rebote" and the score
// block.
void buildDictation(plat::Scene& s, const Ditado& ditado);
// Registers every dictation of the table under its scene name.
void registerScenes();

}  // namespace dictation
