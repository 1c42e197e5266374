#pragma once
// The Grendo drag games' scenes, with sample content, under the launcher's names:
//
//   "CHALLENGE_49_8"   cha8       pictures "imagemCG2"0..9, sound buttons "btSomCG2"0..9
//   "CHALLENGE_48_2"   ScriptPrincipal_cha_48_Game2   the buttons are the pieces
//   "CHALLENGE_49_10"  cha10      pictures / buttons 0..4, "imgCompleta"0..4, "btSom" (replay)
//   "CHALLENGE_49_12"  cha12      pictures "imagemCG2"0..13 tagged "tag"<round>, zones "prato"
//                                 (the pieces' layer) and "lixo" (another layer), "btSom"
//
// Every one has "btStart", "fundoEspera", "BtnVoltar" and the start record on "controle".
namespace grendo {

void registraJogosDeArrastar();

}  // namespace grendo
