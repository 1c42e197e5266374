#pragma once
// The Grendo tap games, built for the books' tables of lesson games (cenas_livro47/48/49) under the
// names the map's launcher asks for:
//
//   "CHALLENGE_48_12"  ScriptPrincipal_cha_48_Game12   pictures "FiguraCima<i>", "FiguraBaixo<i>",
//   "DICTATION_49_11"  cha11_2                         dots "PontoCima<n>", "PontoBaixo<n>"
//   "CHALLENGE_49_11"  cha11                           (i 0..3, n 1..4), "btStart", "fundoEspera",
//                                                      lines "linha<n>" under "Linhas"; cha11 also
//                                                      "BtnSom", "Completa<i>", "LinhaPronta<i>"
//   "CHALLENGE_47_7"   Game7      "BtnOk" on "PnlOK", cards "carta<n>" / "cartaFruta<n>", "PnlEspera"
//   "CHALLENGE_47_10"  Game10     "BtnOk", cards "Carta<i>", "BtnSom", "PnlEspera"
//   "CHALLENGE_48_9"   ScriptPrincipal_cha_48_Game9    "btStart", cards "Figura<k>_<d>", "fundoEspera"
//   "CHALLENGE_48_6"   ScriptPrincipalChaGame6_48      "btStart", food "Comida<n>", "btTocaSom"
//   "CHALLENGE_47_8"   scriptPrincipalLesson8          "btStart", buckets "BaldeToque<n>" (scene
//                      colliders; images "Balde<n>", "Balde<n>_tinta"), markers "Circulo<n>", palette
//                      "Cor<i>", parts "Parte<i>", "btSom"
//
// Every one has "BtnVoltar" and the start record on "controle".
#include "platform/core/engine.h"

namespace grendo {

// The Grendo 1 games of their own, for the book's table (cenas_livro47): Game7 (lesson 7), Game10
// (lesson 10), scriptPrincipalLesson8 (lesson 8).
void cenaGame7(plat::Scene& s);
void cenaGame10(plat::Scene& s);
void cenaLesson8(plat::Scene& s);
// Grendo 2's (cenas_livro48): ScriptPrincipal_cha_48_Game12 (lesson 12), Game9 (lesson 9's memory
// cards), the falling food (lesson 6); Grendo 3's (cenas_livro49): cha11 (lesson 11) and cha11_2,
// Grendo 2's lesson-12 game on a book-49 marker.
void cenaCha48Game12(plat::Scene& s);
void cenaGame9Livro48(plat::Scene& s);
void cenaComida(plat::Scene& s);
void cenaCha11(plat::Scene& s);
void cenaCha11Dois(plat::Scene& s);

}  // namespace grendo
