#pragma once
// The drag screens of books 52, 4 and 5 (its "Jogo" chain and the redone screens), as member tables over the kit's parts and pieces:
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
#include "activities/kit/varios_alvos.h"
#include "platform/core/object.h"

namespace orvik23 {

// What a right drop shows.
enum class Resposta {
  Unica,       // `textoResposta`; the blocker stays up from the right sound to the hand-over
  Escolhida,   // `respostas`[`idTexto`]; the blocker goes when the right sound ends
  Primeira,    // `respostas`[0], as Escolhida otherwise
  TextoDaPeca, // the text of the object "Text" + the piece's name, as Escolhida otherwise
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
  bool embaralha = true;    // shuffles `botoesList` at the start
};
const std::vector<MembroArrastaLiga>& membrosArrastaLiga();

// The multi-drop screens: self-judging pieces tell right or wrong. Form 1 takes every report and
// shows the blocker with both sounds; form 2 refuses reports while its question plays.
struct MembroVariosAlvos {
  std::string_view classe;
  bool forma2;
  int32_t acertos;            // the right drop that wins
  bool certoEmCada;           // every right drop sounds (else the winning one only)
  bool bloqueioNoSom;
  kit::Parte::Entrega entrega;
  std::string_view pergunta;  // "": none; "cena": the scene's clip; else the clip's path
  double soEspera;            // >= 0: the question only blocks this long
  bool abridor;
  bool embaralha;
  bool aplauso;               // the applause with the winning drop
  std::string_view peca;      // its pieces' class
};
const std::vector<MembroVariosAlvos>& membrosVariosAlvos();

// The self-judging pieces.
struct MembroPecaAuto {
  std::string_view classe;
  std::string_view parte;           // the screen object it reports to
  double pausa;                     // the release step's hidden image (0: none)
  kit::Figura pinta;                // painted white at drag end
  kit::PecaAutoJulgada::Depois depois;
  bool mantemAlvo;                  // a right drop leaves the zone as it is
};
const std::vector<MembroPecaAuto>& membrosPecaAuto();

// The member of that class put on `o`, set as its row says; null (one log line) for a class the
// tables do not hold. A closer's closing step (`fechamento`) is the scene's.
kit::ArrastaELiga* poeArrastaLiga(plat::GameObject& o, std::string_view classe);
// The same from a row of another family's table (the row's rules, its names).
kit::ArrastaELiga* poeArrastaLiga(plat::GameObject& o, const MembroArrastaLiga& m);
kit::VariosAlvos* poeVariosAlvos(plat::GameObject& o, std::string_view classe);

// CHA_Orvi2_5_10's id handlers (its buttons call them, beside its multi-drop part): they store the
// id and write a debug line; nothing reads them. `CHA_Orvi2_5_10ID` holds a picture id, no behaviour.
struct IdsOrvi2_5_10 : plat::Component {
  int32_t idObjeto = 0;
  int32_t idMolduras = 0;
  void setaIdObjeto(int32_t id);
  void setaIdMoldura(int32_t id);
};
struct CHA_Orvi2_5_10ID : plat::Component {
  int32_t idImagens = 0;
};
// The piece of a member (either kind) put on `o`; null (one log line) for an unknown class.
kit::PecaDesafio* poePeca(plat::GameObject& o, std::string_view classe);
// The part-judged piece of a drag-and-match row, reporting to the row's screen object.
kit::PecaJulgada* poePeca(plat::GameObject& o, const MembroArrastaLiga& m);

}  // namespace orvik23
