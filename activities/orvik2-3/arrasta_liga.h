#pragma once
// The drag screens of books 52 and 4, as member tables over the kit's parts and pieces:
// drag-and-match screens (`kit::ArrastaELiga`: one answer shown, or a chosen one out of `respostas`)
// and the pieces that report to them. A scene puts a member on an object by its class name:
//
//   kit::ArrastaELiga* p = orvik23::poeArrastaLiga(*o, "CHA_Orvi2_3_2");   // o named "Game2_part2"
//   kit::PecaDesafio* peca = orvik23::poePeca(*btn, "CHA_Orvi2_3_2Drag");
#include <cstdint>
#include <string_view>
#include <vector>

#include "activities/kit/arrasta_e_liga.h"
#include "activities/kit/parte.h"
#include "activities/kit/peca_desafio.h"
#include "platform/core/object.h"

namespace orvik23 {

// What a right drop shows.
enum class Resposta {
  Unica,       // `textoResposta`; the blocker stays up from the right sound to the hand-over
  Escolhida,   // `respostas`[`idTexto`]; the blocker goes when the right sound ends
  Primeira,    // `respostas`[0], as Escolhida otherwise
};

struct MembroArrastaLiga {
  std::string_view classe;
  std::string_view objeto;  // the screen object its pieces look for
  std::string_view peca;    // its pieces' class
  int32_t acertos;          // the right drop that wins (0: one for each of `respostas`)
  int32_t erros;            // the wrong drop that loses
  Resposta resposta;
  kit::Parte::Entrega entrega;
  bool abridor;             // zeroes the chain counters before its shuffle
  bool blockTela;           // `blockTela` is its blocker in every step
};
const std::vector<MembroArrastaLiga>& membrosArrastaLiga();

// The member of that class put on `o`, set as its row says; null (one log line) for a class the
// table does not hold. A closer's closing step (`fechamento`) is the scene's.
kit::ArrastaELiga* poeArrastaLiga(plat::GameObject& o, std::string_view classe);
// The piece of a member put on `o`; null (one log line) for an unknown class.
kit::PecaDesafio* poePeca(plat::GameObject& o, std::string_view classe);

}  // namespace orvik23
