#pragma once
// Scenes of the Grendo tap games, with sample content, named as the map's launcher asks for them
// (book 48's registered by its table, cenas_livro48.h):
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

void registerCenasToque();
// Book 48's games of this file, rows of its table (cenas_livro48.h): lesson 12's connect-the-dots,
// lesson 9's memory cards, lesson 6's falling food.
void cenaLigaPontos48(plat::Scene& s);
void cenaMemoria48(plat::Scene& s);
void cenaComida48(plat::Scene& s);

}  // namespace grendo
