#pragma once
// The challenge scenes of book 5 built here: "CHALLENGE_5_2", "CHALLENGE_5_4" and "CHALLENGE_5_6".
// Each is the chain of its seven screens in order of play, a table of entries (screen object, the
// screen's class, how its sample content is laid out), opened additively by the activity menu or a
// stage of the adventure map. Each scene has the start record on "controle" (its challenge number
// under "NumeroJogoAtv", "totalJogo" 0), shows one screen at a time (the first one zeroes the chain
// counters) and lays over everything the closer's score panel "painelScore", whose "BtnVoltar"
// unloads the scene under "CenaChamada".
//
//   CHALLENGE_5_4: Game2_part1..3 drag-and-match (pieces "1".."3" onto the zones of their names),
//                  Game2_part4 the machine (answer "ROBOT"), Game2_part6 pictures after their audio
//                  ("audio"n, "img"n, "acerto"n), Game2_part7 words onto their zones, Game2_part5
//                  the dice board.
//   CHALLENGE_5_6: Game2_part1..3 drag-and-match, Game2_part4 the five slots, Game2_part5 sound
//                  pairs then "ORANGE", Game2_part6 sound pairs, Game2_part7 the dice board.
//   CHALLENGE_5_2: Game2_part1..3 a word into its sentence ("Peca1" the right one, each piece of the
//                  first screen zeroes the chain counters), Game2_part4 "TWENTY", Game2_part5 six
//                  rows, Game2_part6 the hands, Game2_part7 the dice board (cards "carta1".."carta3").
// The dice boards' exercises answer "DOG", "CAT", "RED", "SUN", "ONE", "TWO", "SIX", "TEN", "BOX",
// "HAT" in the order laid out (the board shuffles them).
#include "platform/core/engine.h"

namespace orvik4 {

void buildDesafio5_2(plat::Scene& s);
void buildDesafio5_4(plat::Scene& s);
void buildDesafio5_6(plat::Scene& s);

}  // namespace orvik4
