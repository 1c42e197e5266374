#pragma once
// Grendo 3 (book 49): a scene for every marker of the walking map and for every bonus road of the
// claw, each a row of the book's table of lesson games (tabela_licoes.h):
//
//   "CHALLENGE_49_<n>", "DICTATION_49_<n>"   n 1..24, lesson ((n - 1) mod 12) + 1, the start record
//                                            giving the marker's number; challenges 5 to 12 and
//                                            dictation 11 the games of their own (dictation 11:
//                                            Grendo 2's lesson-12 game, ending in its album)
//   "DICTATION_49_<n>B"                      n 1..12, the claw's bonus road after sticker n: it
//                                            names itself under "CenaChamada" as it opens
//
// Every other one ends in the common ending (album "GameScore3", "GG_gv3" the lesson); every one has
// "BtnVoltar".
#include <span>

#include "activities/grendo/tabela_licoes.h"

namespace grendo {

std::span<const EntradaLivro> entradasLivro49();
void registraLivro49();

}  // namespace grendo
