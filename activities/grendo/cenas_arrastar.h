#pragma once
// The Grendo drag games, built for the books' tables of lesson games (cenas_livro47/48/49) under the
// launcher's names:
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

// The drag games for any lesson of a Grendo book: the words of the content table's activity named as
// the scene, else the lesson's; the ending gives sticker `figurinha` of the book's album.
//   caixasLicao       drag each picture into its word's box (gv1_l6)
//   arrastaOuveLicao  the lesson's pictures onto its sound buttons (cha8's rules), one drop a word
void caixasLicao(plat::Scene& s, int livro, int licao, int figurinha);
void arrastaOuveLicao(plat::Scene& s, int livro, int licao, int figurinha);
// The Grendo 1 games of their own, for the book's table (cenas_livro47): gv1_l2_2 (lesson 2),
// Licao5 (lesson 5), scriptPrincipalLesson3 (lesson 3).
void cenaGv1L2(plat::Scene& s);
void cenaLicao5(plat::Scene& s);
void cenaLesson3(plat::Scene& s);
// Grendo 2's (cenas_livro48): ScriptPrincipal_cha_48_Game2 (lesson 2), scriptPrincipalLesson11
// (lesson 11); Grendo 3's (cenas_livro49): cha8, cha10, cha12 (lessons 8, 10, 12).
void cenaCha48Game2(plat::Scene& s);
void cenaLesson11(plat::Scene& s);
void cenaCha8(plat::Scene& s);
void cenaCha10(plat::Scene& s);
void cenaCha12(plat::Scene& s);

}  // namespace grendo
