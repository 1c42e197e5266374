#pragma once
// The closing step of every challenge and dictation: the percentage of hits over hits and misses,
// in single precision, is shown (a half away from zero), stored under "totalJogo" (a half to the
// even neighbour) and handed to the completion entry of the road the activity was opened by
// ("ComAdventure" "S": the adventure map's, else the activity menu's); then `congrat` or
// `tryagain` comes up. It runs once per loading of its scene.
//
// Forms, by setting:
//   codigo    "C" a challenge, "D" a dictation, "" no report (texts and panels only);
//   regra     pass at 70 % or more, or pass unless three rounds were lost;
//   H and E   the chain counters "acertosCalc" / "errosCalc" (acabaJogo(codigo)) or the screen's
//             own counts (acabaJogo(codigo, h, e)).
//
//   auto* f = canvas->add<kit::Fechamento>();
//   f->pcent = rotulo;  f->congrat = parabens;  f->tryagain = deNovo;
//   ...
//   f->acabaJogo("C");             // reads "acertosCalc" and "errosCalc"
#include <cstdint>
#include <string>

#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace kit {

// The percentage as the closer computes it: float(H) / float(H + E) × 100; 0 when nothing was counted.
float porcentagem(int32_t acertos, int32_t erros);
// The percentage shown: no decimals, a half away from zero, then "%".
std::string textoPorcentagem(int32_t acertos, int32_t erros);
// The percentage stored under "totalJogo": the nearest integer, a half to the even neighbour.
int32_t totalJogo(int32_t acertos, int32_t erros);

// Unloads the scene named under "CenaChamada" (the activity itself, put there by whoever opened
// it); an empty name closes nothing (one log line), a name not loaded nothing.
void fechaCenaChamada();

// A once-only latch: the first `fecha()` gives true, every later one false.
class Trava {
 public:
  bool fecha() {
    if (fechada_) return false;
    fechada_ = true;
    return true;
  }
  bool fechada() const { return fechada_; }

 private:
  bool fechada_ = false;
};

class Fechamento : public plat::Component {
 public:
  enum class Regra {
    Porcentagem,     // pass at 70 % or more, on the float
    MenosDeTresPerdidos,  // pass unless the misses are 3
  };

  // The score block.
  plat::Obj painelScore;
  plat::Comp<plat::Text> pcent;     // shows "86%"
  plat::Comp<plat::Text> acertouX;  // shows H
  plat::Comp<plat::Text> errouX;    // shows E
  float totaliza = 0;
  plat::Obj congrat;
  plat::Obj tryagain;
  Regra regra = Regra::Porcentagem;

  // Closes the activity with the chain counters under "acertosCalc" and "errosCalc". `tipo` is the
  // completion code: "C" a challenge, "D" a dictation, "" no report.
  void acabaJogo(const std::string& tipo);
  // Closes the activity with the counters given. Only the first call of a scene load acts.
  void acabaJogo(const std::string& tipo, int32_t acertos, int32_t erros);
  bool fechou() const { return trava_.fechada(); }
  // Unloads the scene named under "CenaChamada" (the activity itself, put there by whoever opened it).
  void BtnVoltar();

 private:
  Trava trava_;
};

}  // namespace kit
