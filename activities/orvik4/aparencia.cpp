/*
 * Recolours a button's picture each frame, working from the colour saved at start, so a colour set
 * on the image later is overwritten.
 */
#include "activities/orvik4/aparencia.h"

#include "platform/ui/ui_build.h"

namespace orvik4 {

void MostraDesligado::Start() {
  if (auto* i = go().get<plat::Image>()) ligado = i->color;
  LateUpdate();
}

void MostraDesligado::LateUpdate() {
  auto* b = go().get<plat::Button>();
  auto* i = go().get<plat::Image>();
  if (!b || !i) return;
  // Switched off, the button's own colour tint greys it; a cover over it is shown here.
  const bool coberto = cobertura && cobertura->activeInHierarchy();
  // Working from the saved colour keeps the fade from compounding: white stays at 0.55 grey with
  // alpha 0.4 however long the cover is up.
  i->color = !coberto ? ligado : desligado(ligado);
}

plat::Button* mostraDesligado(plat::Button* b, plat::Obj cobertura) {
  if (!b) return b;
  auto* m = b->go().get<MostraDesligado>();
  if (!m) m = b->go().add<MostraDesligado>();
  // An empty argument keeps the cover an earlier call gave.
  if (cobertura) m->cobertura = cobertura;
  return b;
}

plat::Button* botaoOuvir(plat::GameObject* pai, const std::string& nome, plat::Rect r) {
  plat::Button* b = plat::ui::button(pai, nome, r, "", kFiguraOuvir);
  b->go().get<plat::Image>()->preserveAspect = true;
  return mostraDesligado(b);
}

}  // namespace orvik4
