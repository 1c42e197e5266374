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
// Book 48's markers, its lesson-7 game above among them, are rows of the table in cenas_livro48.h.
//
// Every lesson game has "BtnVoltar" (leave without a sticker) and the start record on "controle".
#include "platform/core/engine.h"

namespace grendo {

// Games of the families above for any lesson of a book, with the lesson's words from the content
// table and the sticker given (the table of the book's scenes builds its lesson games with them):
//   listen-and-pick rounds on three or four pictures (Item0.., "btStart"), won after the lesson's
//   words or kVitoriasDaLicao right answers, whichever is fewer;
//   shuffled sound rounds, one per word (Resposta0.., "BtnStart"), a found answer hidden or lit up;
//   two-picture turns ("BtnOk", "objPerg1", "objPerg2"), one per word.
constexpr int kVitoriasDaLicao = 8;
void ouveEscolheDaLicao(plat::Scene& s, int livro, int licao, int figurinha, int figuras);
void rodadasDaLicao(plat::Scene& s, int livro, int licao, int figurinha, bool some);
void duasFigurasDaLicao(plat::Scene& s, int livro, int licao, int figurinha);
// Book 48's lesson 7 (gv2_cha_ScriptPrincipal_g7), a row of its table.
void cenaOuveEscolhe48(plat::Scene& s);

void buildAlbum(plat::Scene& s, int livro);
void buildGarra(plat::Scene& s);
void registerScenes();

}  // namespace grendo
