#pragma once
// The Grendo drag games' scenes, with sample content, under the launcher's names (book 48's
// registered by its table, cenas_livro48.h):
//
//   "CHALLENGE_49_8"   cha8       pictures "imagemCG2"0..9, sound buttons "btSomCG2"0..9
//   "CHALLENGE_48_2"   ScriptPrincipal_cha_48_Game2   the buttons are the pieces
//   "CHALLENGE_49_10"  cha10      pictures / buttons 0..4, "imgCompleta"0..4, "btSom" (replay)
//   "CHALLENGE_49_12"  cha12      pictures "imagemCG2"0..13 tagged "tag"<round>, zones "prato"
//                                 (the pieces' layer) and "lixo" (another layer), "btSom"
//   "CHALLENGE_47_3"   scriptPrincipalLesson3    "peca"1..9 into "col"1..9, "imgFamilia_"1..6,
//   "CHALLENGE_48_11"  scriptPrincipalLesson11   "imgIrmaos_"1..2 (lesson 3), "btSom"; 12 pieces
//   "CHALLENGE_47_2"   gv1_l2_2   "Imagem"1..3 onto "BtnImg"1..3, "Enfeite" (inert), "BtnOk", "BtnSom"
//   "CHALLENGE_47_6"   gv1_l6     "Figura"0..4 into "caixa"1..5 (buttons saying their word), "BtnStart"
//   "CHALLENGE_47_5"   Licao5     "btn-objeto"0..9, "BauMenino", "BauMenina", "btnAudio", "btnStart"
//
// Every one has "BtnVoltar" and the start record on "controle".
#include "platform/core/engine.h"

namespace grendo {

void registraJogosDeArrastar();
// The listen-then-drag game of cha8 for any lesson of a book: the lesson's pictures onto their sound
// buttons, its words and clips from the content table, the sticker given.
void arrastaDaLicao(plat::Scene& s, int livro, int licao, int figurinha);
// Book 48's games of this file, rows of its table (cenas_livro48.h): lesson 11's jigsaw, lesson 2's
// sound buttons dragged onto the pictures.
void cenaQuebraCabeca48(plat::Scene& s);
void cenaBotoesNasFiguras48(plat::Scene& s);

}  // namespace grendo
