/*
 * Builds the score panel of an activity, switched off, and hands its texts and banners to the
 * `Fechamento` it adds to `dono`, so that step gets them directly instead of by name.
 */
#include "activities/kit/placar_cena.h"

#include "platform/ui/ui_build.h"

namespace kit {

plat::GameObject* painelOculto(plat::GameObject* pai, const std::string& nome, const std::string& texto, bool ativo) {
  plat::GameObject* p = &plat::ui::panel(pai, nome)->go();
  // The caption leaves pointer hits to the panel behind it.
  plat::ui::text(p, nome + "Texto", {0, 100, 600, 100}, texto, 56)->raycastTarget = false;
  p->setActive(ativo);
  return p;
}

Fechamento* placar(plat::GameObject* canvas, plat::GameObject* dono) {
  auto* fim = dono->add<Fechamento>();
  plat::GameObject* score = painelOculto(canvas, "painelScore", "");
  fim->painelScore = score->handle();
  fim->pcent = plat::ui::text(score, "pcent", {0, 0, 400, 100}, "", 72);
  fim->acertouX = plat::ui::text(score, "acertouX", {-150, -120, 200, 60}, "");
  fim->errouX = plat::ui::text(score, "errouX", {150, -120, 200, 60}, "");
  // Children of the panel, so a banner shows only while both are on.
  fim->congrat = painelOculto(score, "congrat", "Congratulations!")->handle();
  fim->tryagain = painelOculto(score, "tryagain", "Try again!")->handle();
  return fim;
}

}  // namespace kit
