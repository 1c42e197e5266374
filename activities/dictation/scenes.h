#pragma once
// The dictation scenes.
#include "activities/dictation/dic4.h"
#include "platform/core/engine.h"

namespace dictation {

// Adds the dictation screen to the scene's canvas: `Dic4_16` or one of its siblings.
using TelaDitado = Dic4_16* (*)(plat::GameObject& canvas);
template <class T>
Dic4_16* telaDe(plat::GameObject& canvas) {
  return canvas.add<T>();
}

// A dictation scene with sample content on the screen `tela` gives, and a start record of game
// `jogo`: word boxes "Fundo1".."Fundo3", targets under "Respostas", "BtnListen", "BtnCheck",
// "Rebote" and the score block.
void buildDictation(plat::Scene& s, TelaDitado tela, int jogo);

// "DICTATION_51_1": the dictation of book 51's first lesson on the `Dic4_16` screen, with a start
// record (game 1) and sample content.
void buildDictation51_1(plat::Scene& s);
void registerScenes();

}  // namespace dictation
