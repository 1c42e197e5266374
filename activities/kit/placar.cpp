#include "activities/kit/placar.h"

#include "activities/kit/instrucao.h"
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

// The score block's ink: dark figures on the light card, over a dimmed screen.
constexpr plat::Color kTinta{0.08f, 0.1f, 0.25f, 1};
constexpr plat::Color kBotao{0.09f, 0.24f, 0.52f, 1};
// The veil over the activity's screen: a deep slate that draws the dark inks (the screen's title,
// its labels) towards it as it draws the light ones, so the whole screen reads dimmed, not only
// its lights.
constexpr plat::Color kVeu{0.12f, 0.15f, 0.27f, 0.78f};
// Above every screen of an activity (their canvases sort at 30 at most).
constexpr int kCamadaDoPlacar = 100;

plat::Text* escrita(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto, int tamanho,
                   plat::Color cor) {
  plat::Text* t = plat::ui::text(pai, nome, r, texto, tamanho);
  t->color = cor;
  t->raycastTarget = false;
  return t;
}

// A hidden banner across the top of the card, above the percentage: it covers none of the figures.
// Its caption is ours, in the app's language.
plat::GameObject* faixaOculta(plat::GameObject* pai, const std::string& nome, const std::string& nomeDoTexto,
                              const std::string& rotuloDaFaixa, const std::string& figura) {
  plat::Image* faixa = plat::ui::image(pai, nome, {0, 280, 900, 140}, figura);
  faixa->raycastTarget = false;
  rotulo(escrita(&faixa->go(), nomeDoTexto, {0, 4, 820, 110}, "", 68, kTinta), rotuloDaFaixa);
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
  score->get<plat::Image>()->color = kVeu;
  auto* camada = score->add<plat::Canvas>();
  camada->overrideSorting = true;
  camada->sortingOrder = kCamadaDoPlacar;
  fim->painelScore = score->handle();
  plat::ui::image(score, "cartaoScore", {0, 0, 1000, 760}, "Imagens/Placar/cartao")->raycastTarget = false;
  fim->congrat = faixaOculta(score, nomes.congrat, nomes.congratTexto, "congratulations", "Imagens/Placar/faixaParabens")
                     ->handle();
  fim->tryagain = faixaOculta(score, nomes.tryagain, nomes.tryagainTexto, "try_again", "Imagens/Placar/faixaDeNovo")
                      ->handle();
  fim->pcent = escrita(score, nomes.pcent, {0, 105, 700, 200}, "", 170, kTinta);
  escrita(score, "marcaAcerto", {-260, -90, 130, 170}, kSinalCerto, 110, kCorCerto);
  fim->acertouX = escrita(score, nomes.acertos, {-110, -90, 170, 170}, "", 100, kTinta);
  escrita(score, "marcaErro", {110, -90, 130, 170}, kSinalErrado, 140, kCorErrado);  // its glyph is the smaller
  fim->errouX = escrita(score, nomes.erros, {260, -90, 170, 170}, "", 100, kTinta);
  plat::Button* voltar = plat::ui::button(score, "BtnVoltar", {0, -275, 340, 110}, "Back", "Imagens/Placar/botao");
  // A white rounded face tinted in the panel's blue: the tint is its colour wherever it is read.
  voltar->go().get<plat::Image>()->color = kBotao;
  plat::Text* texto = voltar->go().getInChildren<plat::Text>(true);
  texto->color = plat::Color::white();
  texto->fontSize = 48;
  // The label inside the button's rounded face (its ends and shadow show the card).
  texto->go().setSizeDelta({-90, -40});
  texto->go().setAnchoredPosition({0, 3});
  rotulo(texto, "back");
  voltar->onClick.add([f = fim->handle<Fechamento>()] {
    if (f) f->BtnVoltar();
  });
}

}  // namespace kit
