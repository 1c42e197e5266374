#pragma once
// The drag parts of the book-1 challenges, as member tables over the kit's screens and pieces:
// drag-and-match parts (`kit::ArrastaELiga`), multi-drop parts and the two drag closers
// (`kit::VariosAlvos`), the tap-in-order closer of chain 3, and the pieces that report to them.
// A scene puts a member on an object by its class name:
//
//   kit::ArrastaELiga* p = orvik1::poeArrastaAlvo(*o, "Game6_pt2");   // o named "Game6_part2"
//   kit::PecaDesafio* peca = orvik1::poePeca(*btn, "DragAndDrop_game6_pt2");
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "activities/kit/arrasta_e_liga.h"
#include "activities/kit/parte.h"
#include "activities/kit/peca_desafio.h"
#include "activities/kit/varios_alvos.h"
#include "platform/core/object.h"

namespace orvik1 {

using Entrega = kit::Parte::Entrega;

// One drag-and-match part.
struct MembroArrastaAlvo {
  std::string_view classe;
  std::string_view objeto;  // the part's object, where its pieces find it
  std::string_view peca;    // its pieces' class
  bool soClip;              // the sound step plays its clip and leaves the blocker alone
  bool esperaNoAcerto;      // a hit also shows `fundoEspera`
  Entrega entrega;
  bool abridor;             // zeroes the chain counters before its shuffle
};
const std::vector<MembroArrastaAlvo>& membrosArrastaAlvo();

// One multi-drop part (the two drag closers included).
struct MembroVariosAlvos {
  std::string_view classe;
  std::string_view objeto;
  std::string_view peca;
  int32_t N;
  bool certoEmCada;       // "certo" on every right drop (else the N-th only)
  bool aplauso;           // the applause with the N-th
  std::string_view pergunta;  // the question clip; empty: none
  bool bloqueioNoSom;
  Entrega entrega;
  bool guarda;            // reports refused while the question plays
  bool ocultaBloqueio;    // a closer hides the blocker before the closing step
};
const std::vector<MembroVariosAlvos>& membrosVariosAlvos();

// One drag piece of the part-judged or self-judging kind.
struct MembroPeca {
  std::string_view classe;
  bool autoJulgada;
  std::string_view parte;  // the part's object (a self-judging piece with `script` set tells a
                           // right drop there instead)
  kit::Figura pinta;       // recoloured at drag end
  kit::Figura desliga;     // stops taking pointer events after a right drop
  kit::PecaAutoJulgada::Depois depois;
  bool textoTransparente;
  bool contaPorUltimo;
  bool ativaVolta;
};
const std::vector<MembroPeca>& membrosPeca();

// The member of that class put on `o`, set as its table row says; null (one log line) for a class
// the table does not hold.
kit::ArrastaELiga* poeArrastaAlvo(plat::GameObject& o, std::string_view classe);
kit::VariosAlvos* poeVariosAlvos(plat::GameObject& o, std::string_view classe);
kit::PecaDesafio* poePeca(plat::GameObject& o, std::string_view classe);

// The seventh part of chain 1: its pieces send codes, 1 right and anything else wrong; no question guard.
class Cha_orvi1_part7 : public kit::VariosAlvos {
 public:
  Cha_orvi1_part7();
  using kit::VariosAlvos::ConfereAcerto;
  bool ConfereAcerto(int32_t codigo);
  bool ConfereAcerto(bool acertou) override;
};

// The pointer-following piece of that part: "catarrasta1" belongs on "catrecebe1".
class Drag_p1_Cha : public kit::PecaFimDrag {
 public:
  plat::Comp<Cha_orvi1_part7> scriptPrincipal;
  Drag_p1_Cha();

 protected:
  void julga(bool iguais, plat::GameObject& outro) override;
};

// The swap card of chain 6's card-order part.
class Drag_game6_pt11 : public kit::PecaTroca {};

// Closer of chain 3: tap the pictures 0, 1, 2, 3 in the order the sentence names them.
class Cha_orvi1_3_part10 : public kit::VariosAlvos {
 public:
  std::vector<plat::Obj> bordaVermelha;  // the red frame of each picture, by id

  Cha_orvi1_3_part10();
  void TestaAcerto(int32_t id);
  void BtnVoltar() {}

 protected:
  void aoIniciar() override;
};

}  // namespace orvik1
