#pragma once
// Card order part of chain 6 (`Game6_pt11`, on "Game6_part10"): the swap cards (`Drag_game6_pt11`)
// exchange places; after every swap the x places (local to each card's parent) of the four marked
// cards are added in single precision, ((x0 + x1) + x2) + x3, and exactly -898 or 1184 solves the
// part: the right clip, the blocker left up, the hand-over 3 s later. It cannot be lost. A start in
// a solved order reshuffles the marked cards, at most ten times.
#include <cstdint>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/kit/peca_desafio.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace orvik1 {

class Game6_pt11 : public kit::Parte, public kit::ParteDeArraste {
 public:
  static constexpr int kTentativas = 10;
  std::vector<plat::Obj> grupos;  // the four marked cards
  plat::Obj gameAtual;
  bool audioTocando = false;

  Game6_pt11();
  // The order sum; false (one log line) without four live marked cards.
  bool somaOrdem(float& soma) const;
  bool resolvido() const;
  void testaAcertoInicio();
  void testaAcerto() override;
  void TocaSom(const std::string& som);

 protected:
  void aoIniciar() override { testaAcertoInicio(); }

 private:
  plat::Seq somSeq(bool certo);
};

}  // namespace orvik1
