#pragma once
// A stand-in for challenge 3 of book 52 ("CHALLENGE_52_3") until the book's own challenges exist:
// the sample words, played by the configurable engine, closed as every challenge closes.
//
// A start record (game 3) on "controle"; the sample listen-and-click game (two turns of three words;
// the word heard is also captioned on its question picture, since a headless screen carries no
// sound); at its end, in place of the score hand-over, the challenges' closing step: "TxtPorcentagem"
// shows the percentage, "totalJogo" holds it, the completion entry runs, and "PnlParabens" (70 % or
// more) or "PnlTenteNovamente" comes up. "BtnVoltar" unloads the scene named under "CenaChamada".
#include "platform/core/engine.h"

namespace app {

void buildDesafioProvisorio(plat::Scene& s);

}  // namespace app
