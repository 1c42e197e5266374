#include "activities/kit/placar.h"

#include "platform/ui/ui_build.h"

namespace kit {

plat::GameObject* painelOculto(plat::GameObject* pai, const std::string& nome, const std::string& texto) {
  plat::GameObject* p = &plat::ui::panel(pai, nome)->go();
  plat::ui::text(p, nome + "Texto", {0, 100, 600, 100}, texto, 56)->raycastTarget = false;
  p->setActive(false);
  return p;
}

Fechamento* placar(plat::GameObject* dono) {
  auto* fim = dono->add<Fechamento>();
  placarDe(fim, dono);
  return fim;
}

void placarDe(Fechamento* fim, plat::GameObject* pai) {
  plat::GameObject* score = painelOculto(pai, "painelScore", "");
  fim->painelScore = score->handle();
  fim->pcent = plat::ui::text(score, "pcent", {0, 0, 400, 100}, "", 72);
  fim->acertouX = plat::ui::text(score, "acertouX", {-150, -120, 200, 60}, "");
  fim->errouX = plat::ui::text(score, "errouX", {150, -120, 200, 60}, "");
  fim->congrat = painelOculto(score, "congrat", "Congratulations!")->handle();
  fim->tryagain = painelOculto(score, "tryagain", "Try again!")->handle();
  plat::ui::button(score, "BtnVoltar", {0, -300, 300, 80}, "Back")->onClick.add([f = fim->handle<Fechamento>()] {
    if (f) f->BtnVoltar();
  });
}

}  // namespace kit
