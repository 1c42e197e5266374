#pragma once
// Every marker of the Grendo 1 map (book 47): one row each (scene name as the launcher asks for it,
// family, lesson), registered by one loop. A family setting plays the lesson's words, pictures and
// clips from the content table; a dictation is the same setting with its own start record. The
// ending gives the lesson's sticker (lessons 13 to 24 the stickers 1 to 12 again).
//
//   OuveEscolhe  listen and pick among three pictures     "btStart", "Item0".."Item2"
//   Rodadas      shuffled sound rounds over every picture  "BtnStart", "Resposta<n>", "BtnSom"
//   Turnos       two pictures a turn                       "BtnOk", "objPerg1", "objPerg2"
//   Caixas       drag each picture into its word's box     "BtnStart", "Figura<k>", "caixa<k>"
//   Propria      a game made for its lesson (`propria` builds it): challenges 1, 2, 3, 5, 7, 8, 9,
//                10 and 12
//
// Also the reward path of a bonus page: "DICTATION_47_BONUS" shows the sticker last won ("GG") and
// its leave button (SaiDoBonnus) opens "DICTATION_47_SCORE", the book's sticker album.
#include <span>

#include "platform/core/engine.h"

namespace grendo {

enum class FamiliaLicao { OuveEscolhe, Rodadas, Turnos, Caixas, Propria };

struct EntradaLivro47 {
  const char* cena;
  FamiliaLicao familia;
  int licao;
  void (*propria)(plat::Scene&) = nullptr;  // the builder of a game of its own
};

std::span<const EntradaLivro47> entradasLivro47();
// The album's sticker for a lesson of the map (1 to 12).
int figurinhaDaLicao(int licao);
void registraLivro47();

}  // namespace grendo
