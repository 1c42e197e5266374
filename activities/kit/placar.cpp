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

// A hidden banner across the score panel, above the percentage: it covers none of the figures.
plat::GameObject* faixaOculta(plat::GameObject* pai, const std::string& nome, const std::string& texto, plat::Color cor) {
  plat::Image* faixa = plat::ui::image(pai, nome, {0, 175, 800, 110}, "", cor);
  faixa->raycastTarget = false;
  plat::ui::text(&faixa->go(), nome + "Texto", {0, 0, 780, 100}, texto, 56)->raycastTarget = false;
  faixa->go().setActive(false);
  return &faixa->go();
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
  fim->congrat = faixaOculta(score, "congrat", "Congratulations!", {1, 0.86f, 0.35f, 1})->handle();
  fim->tryagain = faixaOculta(score, "tryagain", "Try again!", {0.85f, 0.9f, 1, 1})->handle();
  plat::ui::button(score, "BtnVoltar", {0, -300, 300, 80}, "Back")->onClick.add([f = fim->handle<Fechamento>()] {
    if (f) f->BtnVoltar();
  });
}

}  // namespace kit
