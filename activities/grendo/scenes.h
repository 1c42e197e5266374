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
// Book 49's scenes are rows of its table of lesson games (cenas_livro49.h), built with these games.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace grendo {

void buildAlbum(plat::Scene& s, int livro);
// The lesson games above for any lesson of a Grendo book, with that lesson's words, pictures and
// clips from the content table ("CHALLENGE_<book>_<lesson>"), its sticker the lesson's number; a
// book's table of lessons builds its scenes with them:
//   cenaOuveEscolhe   listen and pick among `figuras` pictures (4: cha5's rules, 3: cha9's), one
//                     round per word; the wrong pictures of round r are the words `errados` places
//                     further on (by default the next ones)
//   cenaRodadasSom    shuffled sound rounds, a found answer lit up (cha6's) or hidden (`some`, lesson
//                     9 of book 47's)
//   cenaDuasFiguras   two-picture turns (gv1_l12), the words two by two
void cenaOuveEscolhe(plat::Scene& s, int livro, int numero, int figuras, const std::vector<size_t>& errados = {});
void cenaRodadasSom(plat::Scene& s, int livro, int numero, bool some);
void cenaDuasFiguras(plat::Scene& s, int livro, int numero);
// cha7 of book 49, lesson 7 (its answers' recordings "Sons/fun_gv3_l7_t_<n>").
void cenaCha7(plat::Scene& s);
// The clips of a lesson's words are "<prefix><n>", n from 0 in the table's order: the prefix
// (one debug line when they are not).
std::string prefixoDasPalavras(int livro, int numero);
void buildGarra(plat::Scene& s);
void registerScenes();

}  // namespace grendo
