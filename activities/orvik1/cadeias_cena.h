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
// Chain 4 ("CHALLENGE_51_4", nine parts: no part 8): "Game4" (opener: word buttons
// "Palavra0".."Palavra7" from 1 in the sound names, pictures "F0".."F7"), "Game4_part2" to
// "Game4_part4" (drag to target), "Game4_part5" (two groups of buttons "0".."3"), "Game4_part6" (four
// drops), "Game4_part7" (tap), "Game4_part9" (nine words onto their slots) and the closer
// "Game4_part10" (six drops).
// Chain 5 ("CHALLENGE_51_5", nine parts: no part 8): "Game5" (opener, six rounds of a word from 0),
// "Game5_part2" to "Game5_part4" (drag to target), "Game5_part5" (tap), "Game5_part6" (five drops),
// "Game5_part7" (paint: pots "Tinta0", "Tinta1", "Tinta20", regions "Regiao0".."Regiao3"),
// "Game5_part9" (sound-and-picture pairs) and the closer "Game5_part10".
// Chain 6 ("CHALLENGE_51_6"): "Game6" (opener, eight rounds of a word from 0, pictures "F0".."F7",
// word button "BtnSom"), "Game6_part2" to "Game6_part4" (drag to target), "Game6_part5" (the class
// `Game6_pt6`, self-judged drops), then in places 6 to 9 "Game6_pt7" (tap), "Game6_pt8" (memory
// cards, five pairs), "Game6_part8" (fourteen drops) and "Game6_part10" (card order), and the closer
// "Game6_part9".
// On each tap screen the second answer ("<part>/R2") is the right one; on each drag screen piece
// "1" belongs on target "1".
#include "activities/kit/placar.h"
#include "platform/core/engine.h"

namespace orvik1 {

// The names of the score block on book 51's challenges: "PainelScore", "TxtPorcentagem",
// "TxtAcertos", "TxtErros", the banners' captions "PnlParabens" and "PnlTenteNovamente".
//
//   fim->fechamento = kit::placar(canvas, orvik1::nomesDoPlacar51());   // after the screens
kit::NomesDoPlacar nomesDoPlacar51();

void buildDesafio51_1(plat::Scene& s);
void buildDesafio51_2(plat::Scene& s);
void buildDesafio51_3(plat::Scene& s);
void buildDesafio51_4(plat::Scene& s);
void buildDesafio51_5(plat::Scene& s);
void buildDesafio51_6(plat::Scene& s);

}  // namespace orvik1
