#pragma once
// The challenge scenes of books 52 and 4 ("CHALLENGE_52_" + n, "CHALLENGE_4_" + n, scene n holds
// unit n), built from the unit tables: each screen class in chain order on its own full-screen
// object (the name its pieces look it up by, else the class name), hidden unless it opens the chain,
// each linked to the next; the start record on "controle" (game n, a challenge); the closer's score
// panel ("painelScore" with "pcent", "acertouX", "errouX", "congrat", "tryagain" and "BtnVoltar",
// which unloads the scene under "CenaChamada") over everything; units without an opener start with
// the kit's chain start ("InicioCadeia"). Sample pictures and clips throughout.
//
// Each screen shows on top the instruction of what is done on it, from the content table, in the
// title "<class>Titulo". What a person sees, screen by screen:
//   tap screens      "imagemCerta" is the right picture, "imagemErrada1"/"imagemErrada2" wrong ones;
//                    "audio" replays a question, "instrucao" the instruction;
//   drag screens     pieces "1", "2", ... belong on the targets of the same name under "Alvos"
//                    (captioned with the piece's word); a piece without a target is always wrong;
//   choose screens   answers "r0", "r1", ... (the answer of round k is "r" + k), the question "som";
//                    CHA_3_3_2: the word "btSomCG2" + k, then its picture "r" + k;
//   round screens    the shown exercise's "Certo<r>" (the word asked for) or "Errado<r>";
//   pair screens     sound "pergunta<k>" (with brush "pincel<k>" where there are brushes), then
//                    picture "resposta<k>";
//   memory screens   top card "cima<k>" pairs with bottom card "baixo<k>" (CHA_Orvi2_4_6: "cima/<k>"
//                    with "baixo/<k>");
//   one-offs         CHA_3_4_2: "Alvo<i>" while its box "Caixa<i>" is over it; CHA_Orvi2_2_4: the can
//                    "Latas/cor<i>" onto its uncovered flower "Flores/cor<i>"; CHA_Orvi2_4_9: a pot
//                    "Cor<k>", then the parts the model shows ("Parte0", "Parte2", "Parte4").
// Unit 5 of book 52 opens with screen 2 and plays screen 10 before its closer, screen 9; the
// wandering stars of CHA_Orvi3_1_2 sit on the screen of CHA_Orvi3_1_2Principal; unit 2 of book 4
// ends on its empty screen CHA_3_2_4, which closes the chain under the score panel.
// A unit is one row of the unit table (its screen classes in chain order); a screen class is built
// by its family's builder, found by class name: a new class is one more row of the builders' table,
// and a class without a builder is left out of its chain with one log line.
#include "platform/core/engine.h"

namespace orvik23 {

void buildDesafio(plat::Scene& s, int livro, int numero);
// What a reader sees of a unit's row (`zelto` prints it with `scene NAME`): its screen classes in
// chain order, the content table's activity and this file.
plat::SceneRow linhaDe(int livro, int numero);
void registerDesafios();

}  // namespace orvik23
