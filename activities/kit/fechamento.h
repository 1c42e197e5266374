#pragma once
// The closing step of every challenge and dictation: the percentage of hits over hits and misses
// is shown, stored under "totalJogo" and handed to the completion entry of the road the activity
// was opened by ("ComAdventure" "S": the adventure map's, else the activity menu's); then the
// congratulation panel (70 % or more) or the try-again panel comes up.
//
//   auto* f = canvas->add<kit::Fechamento>();
//   f->textoPorcentagem = rotulo;  f->painelParabens = parabens;  f->painelTenteDeNovo = deNovo;
//   ...
//   f->acabaJogo("C");             // reads "acertosCalc" and "errosCalc"
#include <cstdint>
#include <string>

#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace kit {

// The percentage as a real number: hits / (hits + misses) × 100; 0 when nothing was counted.
double porcentagem(int32_t acertos, int32_t erros);
// The percentage stored under "totalJogo": the nearest integer, a half to the even neighbour.
int32_t totalJogo(int32_t acertos, int32_t erros);

class Fechamento : public plat::Component {
 public:
  plat::Comp<plat::Text> textoPorcentagem;  // shows "86%"
  plat::Obj painelParabens;
  plat::Obj painelTenteDeNovo;

  // Closes the activity with the counters under "acertosCalc" and "errosCalc". `tipo` is the
  // completion code: "C" a challenge, "D" a dictation.
  void acabaJogo(const std::string& tipo);
  // Closes the activity with the counters given.
  void acabaJogo(const std::string& tipo, int32_t acertos, int32_t erros);
  // Unloads the scene named under "CenaChamada" (the activity itself, put there by whoever opened it).
  void BtnVoltar();
};

}  // namespace kit
