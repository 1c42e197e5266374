#pragma once
// The scenes of book 51's challenge chains ("CHALLENGE_51_" + n), built from the chain tables: the
// part objects under their looked-up names, each part's N and sounds by path, the `proximoGame`
// links in table order, an activity record with the challenge number, sample pictures and clips.
//
// Chain 1 ("CHALLENGE_51_1"): "Game1" (opener, tap the right picture), "Game1_part2", "Game1_part3"
// to "Game1_part5" (with a question sound), "Game1_part6" (memory cards), "Game1_part7" (three
// self-judged drops), "Game1_part8", "Game1_part9" and the closer "Game1_part10" (drag to target).
// Chain 2 ("CHALLENGE_51_2"): "Game2" (opener) to "Game2_part4" (taps with a question sound),
// "Game2_part5" (three self-judged drops), "Game2_part6" (brushes "Pincel0".."Pincel2", brush 0
// right, applied by "Aplicar"), "Game2_part7" (memory cards), "Game2_part8" to the closer
// "Game2_part10" (drag to target).
// Chain 3 ("CHALLENGE_51_3", nine parts: no part 8): "Game3" (opener), "Game3_part2", "Game3_part3"
// (drag to target), "Game3_part4" (eight listen-and-point rounds, pictures "F0".."F7"), "Game3_part5"
// (tap), "Game3_part6", "Game3_part7" (self-judged drops), "Game3_part9" (tap) and the closer
// "Game3_part10" (pictures "F0".."F3" tapped in order).
// On each tap screen the second answer ("<part>/R2") is the right one; on each drag screen piece
// "1" belongs on target "1".
#include "platform/core/engine.h"

namespace orvik1 {

void buildDesafio51_1(plat::Scene& s);
void buildDesafio51_2(plat::Scene& s);
void buildDesafio51_3(plat::Scene& s);
void registerDesafios51();

}  // namespace orvik1
