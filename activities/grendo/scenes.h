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
// the ending giving sticker `figurinha` of the book's album. The books' tables of lesson games
// (cenas_livro47/48/49) build their scenes with them and with those of cenas_arrastar.h.
//   ouveEscolheLicao  listen and pick ("btStart", "Item0".., "fundoEspera"), one round per word:
//                     among three pictures as cha9 plays, among four (`figuras` 4) as cha5 plays
//                     ("btSom" to hear the word again); won after `vitorias` right answers when
//                     the lesson has more words
//   rodadasLicao      shuffled sound rounds ("BtnStart", "Resposta<n>", "BtnSom"), a found answer
//                     lit up as cha6 plays, or hidden (`some`) as lesson 9 of Grendo 1 plays
//   turnosLicao       two-picture turns ("BtnOk", "objPerg1", "objPerg2"): one turn per word, or
//                     the words two by two (`pares`, a word and its opposite) as lesson 12 plays
void ouveEscolheLicao(plat::Scene& s, int livro, int licao, int figurinha, int figuras = 3, int vitorias = 0);
void rodadasLicao(plat::Scene& s, int livro, int licao, int figurinha, bool some = false);
void turnosLicao(plat::Scene& s, int livro, int licao, int figurinha, bool pares = false);
// The games of their own, for the books' tables: Grendo 1's Game1 (lesson 1), gv1_l12 (lesson 12),
// ScriptPrincipal_cha_Game9 (lesson 9); Grendo 2's gv2_cha_ScriptPrincipal_g7 (lesson 7); Grendo 3's
// cha5, cha6, cha7, cha9 (lessons 5, 6, 7, 9).
void cenaGame1(plat::Scene& s);
void cenaGv1L12(plat::Scene& s);
void cenaGame9(plat::Scene& s);
void cenaG7(plat::Scene& s);
void cenaCha5(plat::Scene& s);
void cenaCha6(plat::Scene& s);
void cenaCha7(plat::Scene& s);
void cenaCha9(plat::Scene& s);
void buildGarra(plat::Scene& s);
void registerScenes();

}  // namespace grendo
