#pragma once
// Tap-the-right-picture parts of the book-1 challenges: several answers, the right one tagged
// "certo"; one right tap solves the part (the mark comes onto the tapped answer), the third wrong
// tap fails it. The five members are settings of one base.
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace orvik1 {

class TocaFigura : public kit::Parte {
 public:
  plat::Obj marca;                 // `bola_color` / `circulo`
  std::vector<plat::Obj> respostas;  // shuffled at start when `embaralha`
  std::vector<plat::Obj> ideias;     // shown one by one, 0.2 s apart, at start
  bool embaralha = true;
  bool marcaSegue = true;          // the mark moves onto the tapped answer

  // Bound to every answer's button with the answer's own object.
  void TestaAcerto(plat::GameObject* resposta);

 protected:
  void aoIniciar() override;

 private:
  plat::Seq ativaIdeias();
};

// Opener of challenge 1: zeroes the chain counters; its back unloads the scene under "CenaChamada".
class Cha_orvi1_1 : public TocaFigura {
 public:
  Cha_orvi1_1();
};
// Part 2 of challenge 1: its back does nothing.
class Cha_orvi1_part2 : public TocaFigura {};
// Part 5 of challenge 3: answers keep their places; the part is destroyed after handing over.
class Cha_orvi1_3_part5 : public TocaFigura {
 public:
  Cha_orvi1_3_part5();
};
// Part 9 of challenge 3: as part 5, and the mark stays where the scene put it.
class Cha_orvi1_3_part9 : public TocaFigura {
 public:
  Cha_orvi1_3_part9();
};
// Part 7 of challenge 4: shows its ideas at start; no blocker during the result sounds.
class Cha_orvi1_4_part7 : public TocaFigura {
 public:
  Cha_orvi1_4_part7();
};

}  // namespace orvik1
