#include "activities/kit/placar.h"

#include "activities/kit/marca.h"

#include "platform/ui/ui_build.h"

namespace kit {

plat::GameObject* painelOculto(plat::GameObject* pai, const std::string& nome, const std::string& texto) {
  plat::GameObject* p = &plat::ui::panel(pai, nome)->go();
  plat::ui::text(p, nome + "Texto", {0, 100, 600, 100}, texto, 56)->raycastTarget = false;
  p->setActive(false);
  return p;
}

namespace {

// The score block's colours: dark figures on a light card, over a dimmed screen.
constexpr plat::Color kCartao{0.99f, 0.97f, 0.9f, 1};
constexpr plat::Color kTinta{0.08f, 0.1f, 0.25f, 1};
constexpr plat::Color kBotao{0.1f, 0.3f, 0.7f, 1};
// Above every screen of an activity (their canvases sort at 30 at most).
constexpr int kCamadaDoPlacar = 100;

plat::Text* rotulo(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto, int tamanho,
                   plat::Color cor) {
  plat::Text* t = plat::ui::text(pai, nome, r, texto, tamanho);
  t->color = cor;
  t->raycastTarget = false;
  return t;
}

// A hidden banner across the top of the card, above the percentage: it covers none of the figures.
plat::GameObject* faixaOculta(plat::GameObject* pai, const std::string& nome, const std::string& nomeDoTexto,
                              const std::string& texto, plat::Color cor) {
  plat::Image* faixa = plat::ui::image(pai, nome, {0, 270, 900, 130}, "", cor);
  faixa->raycastTarget = false;
  rotulo(&faixa->go(), nomeDoTexto, {0, 0, 860, 120}, texto, 64, kTinta);
  faixa->go().setActive(false);
  return &faixa->go();
}

}  // namespace

Fechamento* placar(plat::GameObject* dono, const NomesDoPlacar& nomes) {
  auto* fim = dono->add<Fechamento>();
  placarDe(fim, dono, nomes);
  return fim;
}

// The panel dims the whole screen and draws in a layer of its own above the activity's screens; on
// it a light card holds, top to bottom: the banner, the percentage, the right and wrong counts each
// after its mark, and Back.
void placarDe(Fechamento* fim, plat::GameObject* pai, const NomesDoPlacar& nomes) {
  plat::GameObject* score = painelOculto(pai, nomes.painel, "");
  auto* camada = score->add<plat::Canvas>();
  camada->overrideSorting = true;
  camada->sortingOrder = kCamadaDoPlacar;
  fim->painelScore = score->handle();
  plat::ui::image(score, "cartaoScore", {0, 0, 1000, 760}, "", kCartao)->raycastTarget = false;
  fim->congrat =
      faixaOculta(score, nomes.congrat, nomes.congratTexto, "Congratulations!", {1, 0.86f, 0.35f, 1})->handle();
  fim->tryagain = faixaOculta(score, nomes.tryagain, nomes.tryagainTexto, "Try again!", {0.85f, 0.9f, 1, 1})->handle();
  fim->pcent = rotulo(score, nomes.pcent, {0, 90, 600, 180}, "", 140, kTinta);
  rotulo(score, "marcaAcerto", {-250, -80, 100, 100}, kSinalCerto, 80, kCorCerto);
  fim->acertouX = rotulo(score, nomes.acertos, {-120, -80, 150, 100}, "", 72, kTinta);
  rotulo(score, "marcaErro", {110, -80, 100, 100}, kSinalErrado, 80, kCorErrado);
  fim->errouX = rotulo(score, nomes.erros, {240, -80, 150, 100}, "", 72, kTinta);
  plat::Button* voltar = plat::ui::button(score, "BtnVoltar", {0, -270, 340, 100}, "Back");
  voltar->go().get<plat::Image>()->color = kBotao;
  plat::Text* texto = voltar->go().getInChildren<plat::Text>(true);
  texto->color = plat::Color::white();
  texto->fontSize = 44;
  voltar->onClick.add([f = fim->handle<Fechamento>()] {
    if (f) f->BtnVoltar();
  });
}

}  // namespace kit
