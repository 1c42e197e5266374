#pragma once
// The Grendo reward scenes and lesson games. Each lesson game is one scene named as the map's
// launcher asks for it (kind, book, lesson), with sample content:
//
//   "GameScore", "GameScore2", "GameScore3"   the sticker albums: "Figurinha1".."Figurinha12",
//                                             "pnlEspera", "btnVoltar"
//   "DICTATION_49_SCORE"   the claw ("Garra", picture "objNaGarra")
//   "CHALLENGE_47_1"   Game1: "BtnOk", parts "0_0", "1_0", "1_1", backgrounds "<q>_vazio",
//                      "BtnSom", "PnlEspera"
//   "CHALLENGE_47_9"   ScriptPrincipal_cha_Game9   "BtnStart", answers "Resposta<n>", "BtnSom",
//   "CHALLENGE_49_6"   cha6                        "imgEspera" (the three alike)
//   "CHALLENGE_49_7"   cha7
//   "CHALLENGE_47_12"  gv1_l12: "BtnOk", "objPerg1", "objPerg2", "BtnSom", "pnlEspera"
//   "CHALLENGE_48_7"   gv2_cha_ScriptPrincipal_g7  "btStart", pictures "Item0".. ("Item0" the right
//   "CHALLENGE_49_5"   cha5                        one), "btSom" (cha5), "fundoEspera" (the three
//   "CHALLENGE_49_9"   cha9                        alike)
//
// Every lesson game has "BtnVoltar" (leave without a sticker) and the start record on "controle".
#include "platform/core/engine.h"

namespace grendo {

void buildAlbum(plat::Scene& s, int livro);
// The families as settings for any lesson of a Grendo book: the words, pictures and clips of the
// content table's activity named as the scene, else the lesson's ("CHALLENGE_<book>_<lesson>"),
// the ending giving sticker `figurinha` of the book's album.
//   ouveEscolheLicao  listen and pick among three pictures ("btStart", "Item0".., "fundoEspera"),
//                     one round per word, as cha9 plays
//   rodadasLicao      shuffled sound rounds ("BtnStart", "Resposta<n>", "BtnSom"), as cha6 plays
//   turnosLicao       two-picture turns ("BtnOk", "objPerg1", "objPerg2"), one turn per word
void ouveEscolheLicao(plat::Scene& s, int livro, int licao, int figurinha);
void rodadasLicao(plat::Scene& s, int livro, int licao, int figurinha);
void turnosLicao(plat::Scene& s, int livro, int licao, int figurinha);
// The Grendo 1 games of their own, for the book's table (cenas_livro47): Game1 (lesson 1), gv1_l12
// (lesson 12), ScriptPrincipal_cha_Game9 (lesson 9).
void cenaGame1(plat::Scene& s);
void cenaGv1L12(plat::Scene& s);
void cenaGame9(plat::Scene& s);
void buildGarra(plat::Scene& s);
void registerScenes();

}  // namespace grendo
