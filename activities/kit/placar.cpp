#include "activities/kit/placar.h"

#include "platform/ui/ui_build.h"

namespace kit {

plat::GameObject* painelOculto(plat::GameObject* pai, const std::string& nome, const std::string& texto) {
  plat::GameObject* p = &plat::ui::panel(pai, nome)->go();
  plat::ui::text(p, nome + "Texto", {0, 100, 600, 100}, texto, 56)->raycastTarget = false;
  p->setActive(false);
  return p;
}

namespace {

// The pass or fail message: a banner above the percentage, hidden. It covers none of the score's
// texts and takes no tap (the score panel under it already holds the screen).
plat::GameObject* faixa(plat::GameObject* pai, const std::string& nome, const std::string& texto) {
  plat::Image* f = plat::ui::image(pai, nome, {0, 200, 900, 140}, "", {1, 0.97f, 0.8f, 1});
  f->raycastTarget = false;
  plat::ui::text(&f->go(), nome + "Texto", {0, 0, 860, 120}, texto, 56)->raycastTarget = false;
  f->go().setActive(false);
  return &f->go();
}

}  // namespace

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
  fim->congrat = faixa(score, "congrat", "Congratulations!")->handle();
  fim->tryagain = faixa(score, "tryagain", "Try again!")->handle();
  plat::ui::button(score, "BtnVoltar", {0, -300, 300, 80}, "Back")->onClick.add([f = fim->handle<Fechamento>()] {
    if (f) f->BtnVoltar();
  });
}

}  // namespace kit
