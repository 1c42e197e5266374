#include "engine/scenes.h"
#include "engine/teclado.h"

#include "engine/base_ctrl.h"
#include "engine/grava_didaticos.h"
#include "engine/perguntas_padrao.h"
#include "platform/media/audio.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace engine {

namespace {

constexpr int32_t kNumeroChaAmostra = 3;

// A question or answer slot: its own picture, a caption, a hidden marker picture "Img".
plat::GameObject* slot(plat::GameObject* pai, const std::string& nome, plat::Rect r, bool resposta) {
  plat::GameObject* o = plat::ui::node(pai, nome, r);
  o->add<plat::RawImage>();
  o->add<PosicaoPergResp>();
  if (resposta) o->add<plat::Outline>()->setEnabled(false);
  plat::Text* legenda = plat::ui::text(o, "Text", {0, -r.h / 2 + 20, r.w, 40}, "", 28);
  legenda->raycastTarget = false;
  plat::Image* marca = plat::ui::image(o, "Img", {r.w / 2 - 30, r.h / 2 - 30, 56, 56});
  marca->setAlpha(0);
  marca->raycastTarget = false;
  BaseCtrlTrigger::Instalar(o);
  return o;
}

IPerguntasPadrao::DeParaPerguntas entradaAmostra(const std::string& palavra) {
  IPerguntasPadrao::DeParaPerguntas e;
  e.Descricao = "ouvir \"" + palavra + "\" e tocar a figura";
  e.Pergunta = "";
  e.Resposta = palavra;
  e.AudioPergunta = plat::AudioClip::load("Sons/sample/" + palavra);
  e.AudioResposta = plat::AudioClip::load("Sons/sample/" + palavra + "_resposta");
  e.ImagemPerg = "Imagens/sample/ouvir";
  e.ImagemResp = "Imagens/sample/" + palavra;
  return e;
}

void cenaOuvirClicar(plat::Scene& s) { montaOuvirClicar(s, OpcoesOuvirClicar{}); }

void cenaOuvirClicarCheck(plat::Scene& s) {
  OpcoesOuvirClicar o;
  o.nomeCena = kCenaOuvirClicarCheck;
  o.comChecar = true;
  montaOuvirClicar(s, o);
}

}  // namespace

const std::vector<std::string>& palavrasAmostra() {
  static const std::vector<std::string> palavras{"apple", "ball", "cat", "dog", "egg", "fish"};
  return palavras;
}

VarPadraoObj* montaOuvirClicar(plat::Scene& s, const OpcoesOuvirClicar& opcoes) {
  plat::GameObject* canvas = plat::ui::canvas(s);
  plat::Image* fundo = plat::ui::panel(canvas, "Fundo", plat::Color::white());
  fundo->sprite = "Imagens/sample/fundo";
  fundo->raycastTarget = false;
  plat::ui::text(canvas, "Titulo", {0, 470, 1000, 80}, "Listen and click", 44)->raycastTarget = false;

  plat::GameObject* controle = s.create(kNomeControle);
  auto* vp = controle->add<VarPadraoObj>();
  auto* ctrl = controle->add<BaseCtrl>();
  auto* gd = controle->add<gravaDidaticos>();
  gd->Game = kNumeroChaAmostra;
  gd->scriptBase = ctrl;
  ctrl->NumeroCha = kNumeroChaAmostra;
  ctrl->gd = gd;

  auto* tocador = s.create("tocador")->add<plat::AudioSource>();
  tocador->playOnAwake = false;

  for (int i = 0; i < opcoes.slots; ++i) {
    const float x = -450.0f + 450.0f * static_cast<float>(i);
    slot(canvas, "Pergunta" + std::to_string(i), {x, 230, 160, 160}, false);
    slot(canvas, "Resposta" + std::to_string(i), {x, -150, 320, 320}, true);
  }

  plat::Button* btnSom =
      plat::ui::button(canvas, BaseCtrl::kNomeBtnSom, {-820, 420, 140, 140}, "", "Imagens/sample/ouvir");
  btnSom->onClick.add([c = ctrl->handle<BaseCtrl>(), b = btnSom->gameObject()->handle()] {
    if (c) c->BtnTocarSom(b.get());
  });
  plat::Button* reiniciar = plat::ui::button(canvas, "BtnReiniciar", {-760, -450, 280, 90}, "Reiniciar");
  reiniciar->onClick.add([c = ctrl->handle<BaseCtrl>()] {
    if (c) c->ReiniciarJogo();
  });
  plat::Button* voltar = plat::ui::button(canvas, "BtnVoltar", {820, 450, 200, 90}, "Voltar");
  voltar->onClick.add([c = ctrl->handle<BaseCtrl>()] {
    if (c) c->VoltarCena();
  });
  plat::Button* checar = nullptr;
  if (opcoes.comChecar) {
    checar = plat::ui::button(canvas, "BtnChecar", {760, -450, 280, 90}, "Checar");
    checar->interactable = false;  // usable once every question has its pick
    checar->onClick.add([c = ctrl->handle<BaseCtrl>()] {
      if (c) c->BtnChecarResp();
    });
  }

  plat::Image* estrela = plat::ui::image(canvas, "AnimacaoFinalResp", {0, 0, 400, 400}, "Imagens/sample/estrela");
  estrela->raycastTarget = false;
  estrela->gameObject()->setActive(false);
  plat::Image* fimAnim = plat::ui::panel(canvas, "AnimacaoFinal", {1, 1, 1, 0.9f});
  plat::ui::text(fimAnim->gameObject(), "Text", {0, 0, 1200, 200}, "Well done!", 72)->raycastTarget = false;
  fimAnim->gameObject()->setActive(false);
  plat::Image* espera = plat::ui::panel(canvas, "PnlEspera", {0, 0, 0, 0.2f});
  espera->gameObject()->setActive(false);
  ctrl->PnlEspera = espera->gameObject();

  IVarPadrao& p = vp->Padrao;
  p.NomeCenaVoltar = "";
  p.NomeCenaScore = "GameScore";
  p.NomeCena = opcoes.nomeCena;
  p.TituloJogo = "Listen and click";
  p.PlayerPrefJogador = "";
  p.PlayerPrefPontuacao = opcoes.nomeCena + "_pontos";
  p.Tocador = tocador;
  p.SomAcerto = plat::AudioClip::load("Sons/sample/acerto");
  p.SomErro = plat::AudioClip::load("Sons/sample/erro");
  p.ExisteBtnChecar = opcoes.comChecar;
  p.ExisteBtnSom = true;
  p.TiposJogos = IVarPadrao::TipoJogos::SOMCLICAR;
  p.CalculoEscolhido = IVarPadrao::Calculo::CALCULOPADRAO;
  p.ImagemFundo = "Imagens/sample/fundo";
  p.ExisteAnimFinal = true;
  p.TempoAnimFinal = 1.5f;
  p.AnimacaoFinal = fimAnim->gameObject();
  if (checar) p.BtnChecar = checar->gameObject();
  p.BtnSom = btnSom->gameObject();
  p.SomBtn = plat::AudioClip::load("Sons/sample/instrucao");

  IPerguntasPadrao& b = vp->PadraoPerguntas;
  b.QuantDePerguntas = 3;
  b.QuantErrosPermitidos = 5;
  b.QuantTurno = 2;
  b.ExibirImgAcerto = true;
  b.ImgAcerto = "Imagens/sample/certo";
  b.ExibirImgErro = true;
  b.ImgErro = "Imagens/sample/errado";
  b.UsarPergRespAleatorio = true;
  b.EhEmbaralharResp = true;
  b.EhContornarObjResp = true;
  b.AtivarAnimacaoResposta = true;
  b.TempoAnimacaoResposta = 0.8f;
  b.AnimacaoFinalResp = estrela->gameObject();
  b.TocarSomAntes = true;
  b.TocarSomDepois = true;
  b.TocarSomNoObjPerg = true;
  for (const std::string& palavra : palavrasAmostra()) b.ListaPerguntas.push_back(entradaAmostra(palavra));
  return vp;
}

void registerScenes() {
  plat::Registry::addTemplate("Teclado", &buildTemplateTeclado);
  plat::Registry::addScene(kCenaOuvirClicar, &cenaOuvirClicar);
  plat::Registry::addScene(kCenaOuvirClicarCheck, &cenaOuvirClicarCheck);
}

}  // namespace engine
