#pragma once
// How book 5's controls look: a listen button is a loudspeaker, and a button that is switched off
// shows it (greyed and faded) for as long as it cannot be pressed.
//
//   plat::Button* b = orvik4::botaoOuvir(tela, "audio1", {-400, 400, 110, 110});
//   b->onClick.add([...] { ... });
//   orvik4::mostraDesligado(maoDir);   // any other button: greyed while not interactable
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace orvik4 {

inline constexpr const char* kFiguraOuvir = "Imagens/orvik4/ouvir";

// Keeps its button's picture in its own colour while the button can be pressed, greyed and faded
// while `cobertura`, a cover that takes its taps, is shown (switched off, its flag or a canvas group
// above, the button's own colour tint greys it).
class MostraDesligado : public plat::Component {
 public:
  plat::Color ligado{1, 1, 1, 1};
  plat::Obj cobertura;
  void Start() override;
  void LateUpdate() override;
  // The colour the picture takes while switched off.
  static plat::Color desligado(plat::Color c) { return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a * 0.4f}; }
};

// Gives `b` the switched-off look; gives `b`.
plat::Button* mostraDesligado(plat::Button* b, plat::Obj cobertura = {});

// A listen button: the loudspeaker picture, no words, switched-off look.
plat::Button* botaoOuvir(plat::GameObject* pai, const std::string& nome, plat::Rect r);

}  // namespace orvik4
