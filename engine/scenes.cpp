/*
 * Builds the sample activity screens in code (listen and tap, complete the sentence, match by
 * lines) and registers them by name. Each builder starts with montaComuns, which makes the canvas
 * and "controle" with its settings and controller, then adds the activity's own objects, calls
 * montaTopo for the buttons and hidden panels, and finally fills the question bank. The order of
 * creation is also the drawing order, so what must lie on top is made later. The Comuns struct
 * carries the shared pointers from step to step, and the click handlers keep handles that they
 * test before use.
 */
#include "engine/scenes.h"
#include "engine/teclado.h"

#include <algorithm>

#include "engine/base_ctrl.h"
#include "engine/conteudo_tela.h"
#include "engine/criador_de_obj.h"
#include "engine/figuras.h"
#include "engine/input_ctrl.h"
#include "engine/ligar_ctrl.h"
#include "engine/som_clicar_ctrl.h"
#include "engine/grava_didaticos.h"
#include "engine/perguntas_padrao.h"
#include "engine/uteis_mono.h"
#include "platform/media/audio.h"
#include "platform/ui/events.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace engine {

namespace {

// Given both to the start record and to the controller, so that the two carry the same number.
constexpr int32_t kNumeroChaAmostra = 3;
// The sample activity of the content table, and the instructions of the sample screens.
constexpr int kLivroAmostra = 0;
// These are keys into the content table; the text on screen is looked up from them.
constexpr const char* kInstrucaoOuvirClicar = "listen_touch";
constexpr const char* kInstrucaoCompletar = "listen_write";
constexpr const char* kInstrucaoLigar = "listen_match";

// A question or answer slot: its own picture, a caption, a hidden marker picture "Img" over its
// upper right corner, a third of its width.
plat::GameObject* slot(plat::GameObject* pai, const std::string& nome, plat::Rect r, bool resposta) {
  plat::GameObject* o = plat::ui::node(pai, nome, r);
  o->add<plat::RawImage>();
  o->add<PosicaoPergResp>();
  if (resposta) {  // green or red round the picture once it is judged, wide enough to notice
    auto* contorno = o->add<plat::Outline>();
    contorno->effectDistance = {6, -6};
    // Switched off until an answer is judged.
    contorno->setEnabled(false);
  }
  // The caption lies along the lower edge inside the slot: for a height of 320 its centre is at
  // -140 and it covers -160 to -120.
  plat::Text* legenda = plat::ui::text(o, "Text", {0, -r.h / 2 + 20, r.w, 40}, "", 28);
  // Caption and marker take no pointer hits, so a tap on them reaches the slot itself.
  legenda->raycastTarget = false;
  // Black letters ringed in white: legible over any picture.
  legenda->color = plat::Color::black();
  auto* borda = legenda->go().add<plat::Outline>();
  borda->effectColor = plat::Color::white();
  borda->effectDistance = {2, -2};
  // The marker is at least 56 wide: a slot of 160 gets 56 and not 53.3, one of 320 gets about
  // 106.7. The added 4 lets its outer edges stand 4 beyond the slot's corner.
  const float lado = std::max(56.0f, r.w / 3);
  plat::Image* marca = plat::ui::image(o, "Img", {(r.w - lado) / 2 + 4, (r.h - lado) / 2 + 4, lado, lado});
  marca->setAlpha(0);
  marca->raycastTarget = false;
  return o;
}

// One word supplies the answer text and the asset names: its sound, its "_resposta" sound and its
// picture. The question has no text and shows the same listening picture in every entry.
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

// The opening panel over everything, and below it the blocker that stays until the first word has
// played.
void abertura(plat::GameObject* canvas, UteisMono* mono) {
  plat::ui::panel(canvas, UteisMono::kNomeFundoEspera, {0, 0, 0, 0});
  plat::Image* painel = plat::ui::panel(canvas, "PnlInicio", plat::Color::white());
  painel->sprite = "Imagens/sample/abertura";
  plat::GameObject* p = painel->gameObject();
  tituloDaInstrucao(p, "Titulo", {0, 200, 1200, 100}, kInstrucaoOuvirClicar, 64);
  plat::ui::text(p, "Texto", {0, 60, 1400, 100}, conteudo().textoDoClip("Sons/sample/instrucao"), 40)->raycastTarget = false;
  plat::Button* comecar = figura::botaoRotulado(p, "BtnComecar", {0, -200, 360, 110}, "start", "Imagens/sample/botao");
  // The handler holds handles instead of pointers and does nothing if the UteisMono is gone by the
  // time of the click.
  comecar->onClick.add([m = mono->handle<UteisMono>(), alvo = p->handle()] {
    if (m) m->FecharTelaBtnInicio(alvo.get());
  });
}

void cenaOuvirClicar(plat::Scene& s) {
  OpcoesOuvirClicar o;
  o.comAbertura = true;
  montaOuvirClicar(s, o);
}

void cenaCompletar(plat::Scene& s) { montaCompletar(s); }
void cenaLigar(plat::Scene& s) { montaLigar(s); }

// Differs from cenaOuvirClicar in its scene name and in having the check button.
void cenaOuvirClicarCheck(plat::Scene& s) {
  OpcoesOuvirClicar o;
  o.nomeCena = kCenaOuvirClicarCheck;
  o.comChecar = true;
  o.comAbertura = true;
  montaOuvirClicar(s, o);
}

}  // namespace

// The list is read from the content table at the first call and then kept, so later changes to the
// table do not show here. The returned reference stays valid for the rest of the run.
const std::vector<std::string>& palavrasAmostra() {
  static const std::vector<std::string> palavras = [] {
    std::vector<std::string> v;
    for (const ItemConteudo& p : conteudo().atividade(kLivroAmostra, 1, "sample").palavras) v.push_back(p.texto);
    return v;
  }();
  return palavras;
}

namespace {

// What every sample activity has: background and title, "controle" with its settings, bank,
// BaseCtrl (or the stand-alone SomClicarCtrl) and start record, the audio source "tocador", the
// restart and back buttons, the answer and closing animations and the waiting panel.
struct Comuns {
  plat::GameObject* canvas = nullptr;
  plat::GameObject* controle = nullptr;
  VarPadraoObj* vp = nullptr;
  BaseCtrl* ctrl = nullptr;
};

// `instrucao`: the key of the screen's instruction in the content table, shown as its title.
Comuns montaComuns(plat::Scene& s, const std::string& instrucao, const std::string& nomeCena, bool autonomo) {
  Comuns c;
  c.canvas = plat::ui::canvas(s);
  plat::Image* fundo = plat::ui::panel(c.canvas, "Fundo", plat::Color::white());
  fundo->sprite = "Imagens/sample/fundo";
  fundo->raycastTarget = false;
  // The title is read back from the label just made, so the screen and TituloJogo below carry the
  // same text.
  const std::string titulo = tituloDaInstrucao(c.canvas, "Titulo", {0, 470, 1200, 80}, instrucao, 44)->text;

  c.controle = s.create(kNomeControle);
  c.vp = c.controle->add<VarPadraoObj>();
  // Exactly one controller is added. Both kinds are held as BaseCtrl, so the code that follows
  // need not know which one it has; montaTopo finds out by a cast where it matters.
  c.ctrl = autonomo ? c.controle->add<SomClicarCtrl>() : c.controle->add<BaseCtrl>();
  auto* gd = c.controle->add<gravaDidaticos>();
  gd->Game = kNumeroChaAmostra;
  // The record and the controller point at each other, so both links must be set.
  gd->scriptBase = c.ctrl;
  c.ctrl->NumeroCha = kNumeroChaAmostra;
  c.ctrl->gd = gd;

  auto* tocador = s.create("tocador")->add<plat::AudioSource>();
  // Keeps the source silent until something asks it to play.
  tocador->playOnAwake = false;

  IVarPadrao& p = c.vp->Padrao;
  p.NomeCenaVoltar = "";
  p.NomeCenaScore = "GameScore";
  p.NomeCena = nomeCena;
  p.TituloJogo = titulo;
  p.PlayerPrefJogador = "";
  // Built from the scene's name, so scenes with different names keep their points under different
  // keys.
  p.PlayerPrefPontuacao = nomeCena + "_pontos";
  p.Tocador = tocador;
  p.SomAcerto = plat::AudioClip::load("Sons/sample/acerto");
  p.SomErro = plat::AudioClip::load("Sons/sample/erro");
  p.CalculoEscolhido = IVarPadrao::Calculo::CALCULOPADRAO;
  p.ImagemFundo = "Imagens/sample/fundo";
  return c;
}

// The buttons and panels drawn above the activity's own objects.
void montaTopo(Comuns& c, bool comChecar) {
  // Call this after the activity's own objects are made, or those objects would be drawn over the
  // buttons and panels.
  BaseCtrl* ctrl = c.ctrl;
  plat::GameObject* canvas = c.canvas;
  IVarPadrao& p = c.vp->Padrao;
  plat::Button* reiniciar = figura::botaoRotulado(canvas, "BtnReiniciar", {-760, -450, 280, 90}, "restart", "Imagens/sample/botao");
  reiniciar->onClick.add([h = ctrl->handle<BaseCtrl>()] {
    if (h) h->ReiniciarJogo();
  });
  plat::Button* voltar = figura::botaoRotulado(canvas, "BtnVoltar", {820, 450, 200, 90}, "back", "Imagens/sample/botao");
  // A null cast means the plain BaseCtrl. The branches differ only in the type of the handle
  // through which VoltarCena is called.
  if (auto* autonomo = dynamic_cast<SomClicarCtrl*>(ctrl))
    voltar->onClick.add([h = autonomo->handle<SomClicarCtrl>()] {
      if (h) h->VoltarCena();
    });
  else
    voltar->onClick.add([h = ctrl->handle<BaseCtrl>()] {
      if (h) h->VoltarCena();
    });
  if (comChecar) {
    plat::Button* checar = figura::botaoRotulado(canvas, "BtnChecar", {760, -450, 280, 90}, "check", "Imagens/sample/botao");
    // Starts unusable; in the matching activity, for example, it becomes usable once enough pairs
    // are made.
    checar->interactable = false;
    checar->onClick.add([h = ctrl->handle<BaseCtrl>()] {
      if (h) h->BtnChecarResp();
    });
    p.BtnChecar = checar->gameObject();
  }
  // Flag and object go together: BtnChecar is filled in only when this is true.
  p.ExisteBtnChecar = comChecar;

  // The star, the closing panel and the waiting panel are made in this order, so a later one
  // covers an earlier one if both are active. Each starts inactive.
  plat::Image* estrela = plat::ui::image(canvas, "AnimacaoFinalResp", {0, 0, 400, 400}, "Imagens/sample/estrela");
  estrela->raycastTarget = false;
  estrela->gameObject()->setActive(false);
  plat::Image* fimAnim = plat::ui::panel(canvas, "AnimacaoFinal", {1, 1, 1, 0.9f});
  rotulo(plat::ui::text(fimAnim->gameObject(), "Text", {0, 0, 1200, 200}, "", 72), "congratulations")->raycastTarget = false;
  fimAnim->gameObject()->setActive(false);
  plat::Image* espera = plat::ui::panel(canvas, "PnlEspera", {0, 0, 0, 0.2f});
  espera->gameObject()->setActive(false);
  ctrl->PnlEspera = espera->gameObject();

  p.ExisteAnimFinal = true;
  p.TempoAnimFinal = 1.5f;
  p.AnimacaoFinal = fimAnim->gameObject();
  // The star belongs to the question bank, while the closing panel belongs to the general
  // settings.
  c.vp->PadraoPerguntas.AnimacaoFinalResp = estrela->gameObject();
}

plat::Button* botaoSom(Comuns& c) {
  plat::Button* btnSom =
      plat::ui::button(c.canvas, BaseCtrl::kNomeBtnSom, {-820, 420, 140, 140}, "", "Imagens/sample/ouvir");
  // The handler passes the button's own object on to BtnTocarSom, also through a handle.
  btnSom->onClick.add([h = c.ctrl->handle<BaseCtrl>(), b = btnSom->gameObject()->handle()] {
    if (h) h->BtnTocarSom(b.get());
  });
  c.vp->Padrao.BtnSom = btnSom->gameObject();
  c.vp->Padrao.ExisteBtnSom = true;
  return btnSom;
}

}  // namespace

VarPadraoObj* montaOuvirClicar(plat::Scene& s, const OpcoesOuvirClicar& opcoes) {
  Comuns c = montaComuns(s, kInstrucaoOuvirClicar, opcoes.nomeCena, opcoes.autonomo);
  for (int i = 0; i < opcoes.slots; ++i) {
    // Columns are 450 apart: slots 0, 1 and 2 stand at -450, 0 and 450. Three slots are centred on
    // the screen; a fourth would stand at 900.
    const float x = -450.0f + 450.0f * static_cast<float>(i);
    for (bool resposta : {false, true}) {
      plat::GameObject* o = resposta ? slot(c.canvas, "Resposta" + std::to_string(i), {x, -150, 320, 320}, true)
                                     : slot(c.canvas, "Pergunta" + std::to_string(i), {x, 230, 160, 160}, false);
      // The trigger must fit the controller that montaComuns chose from the same option.
      if (opcoes.autonomo)
        SomClicarTrigger::Instalar(o);
      else
        BaseCtrlTrigger::Instalar(o);
    }
  }
  botaoSom(c);
  montaTopo(c, opcoes.comChecar);
  // Comes after montaTopo so that the opening panel also covers the buttons.
  if (opcoes.comAbertura) abertura(c.canvas, c.controle->add<UteisMono>());

  IVarPadrao& p = c.vp->Padrao;
  p.TiposJogos = IVarPadrao::TipoJogos::SOMCLICAR;

  IPerguntasPadrao& b = c.vp->PadraoPerguntas;
  // 3 questions in each of 2 turns use up 6 entries, so the sample word list should hold at least
  // that many.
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
  b.TocarSomAntes = true;
  b.TocarSomDepois = true;
  b.TocarSomNoObjPerg = true;
  for (const std::string& palavra : palavrasAmostra()) b.ListaPerguntas.push_back(entradaAmostra(palavra));
  return c.vp;
}

// Each pair holds a sentence and its answers. The number of words between "|" must equal the
// number of "_" words, as in "I _ a _ ." with "am|student". The full stop is set off by a blank,
// so it forms a word of its own and not part of a gap.
const std::vector<std::pair<std::string, std::string>>& frasesAmostra() {
  static const std::vector<std::pair<std::string, std::string>> frases{
      {"I _ a _ .", "am|student"}, {"She _ a red ball .", "has"}, {"We _ to school by _ .", "go|bus"}};
  return frases;
}

VarPadraoObj* montaCompletar(plat::Scene& s) {
  Comuns c = montaComuns(s, kInstrucaoCompletar, kCenaCompletar, false);
  auto* input = c.controle->add<InputCtrl>();

  plat::GameObject* frase = plat::ui::node(c.canvas, "Pergunta0", {0, 230, 1400, 160});
  frase->add<PosicaoPergResp>();
  plat::ui::text(frase, "Text", {0, 0, 1400, 160}, "", 64)->raycastTarget = false;

  plat::GameObject* pnl = plat::ui::node(c.canvas, "PnlBotoes", {0, 40, 900, 110});
  plat::GameObject* conteudo = plat::ui::node(pnl, "Content", {0, 0, 900, 110});
  auto* fila = conteudo->add<plat::HorizontalLayoutGroup>();
  fila->spacing = 20;
  // Keeps the row from stretching its buttons over the free width; they stay together in the
  // middle.
  fila->childForceExpandWidth = false;
  fila->childAlignment = plat::TextAnchor::MiddleCenter;
  plat::Button* modelo = plat::ui::button(c.canvas, "ModeloBotaoResposta", {0, 40, 100, 100}, "0", "Imagens/sample/tecla");
  // This button is only the pattern handed to InputCtrl as btnItemRef, so it is kept out of sight.
  modelo->gameObject()->setActive(false);
  InputCtrl::LigarBotaoResposta(modelo->gameObject(), input);
  input->btnItemRef = modelo->gameObject();

  plat::InputField* campo = plat::ui::inputField(c.canvas, "CampoResposta", {0, -120, 600, 90}, "");
  // The hint is translated only if the field has a "Placeholder" child.
  if (plat::GameObject* dica = campo->go().findChild("Placeholder")) rotulo(dica->get<plat::Text>(), "type_word");
  campo->go().get<plat::Image>()->sprite = "InputNormal";
  // Runs at each change of the text. The new text is not passed on; the call only tells InputCtrl
  // that something changed.
  campo->onValueChanged.add([h = input->handle<InputCtrl>()](const std::string&) {
    if (h) h->BtnSelecionouPergInput();
  });
  botaoSom(c);
  montaTopo(c, true);
  poeTeclado(s);

  IVarPadrao& p = c.vp->Padrao;
  p.TiposJogos = IVarPadrao::TipoJogos::INPUT;
  IPerguntasPadrao& b = c.vp->PadraoPerguntas;
  b.QuantDePerguntas = 1;
  b.QuantErrosPermitidos = 5;
  // One question per turn and one turn per sentence: 3 sentences need 1 x 3 = 3 entries, exactly
  // what the loop below adds. A new sentence brings its own turn.
  b.QuantTurno = static_cast<int32_t>(frasesAmostra().size());
  b.AtivarAnimacaoResposta = true;
  b.TempoAnimacaoResposta = 0.8f;
  b.TocarSomAntes = true;
  int n = 0;
  for (const auto& [pergunta, resposta] : frasesAmostra()) {
    IPerguntasPadrao::DeParaPerguntas e;
    // n is raised here, before the sound name below uses it: the first sentence is number 1 and
    // plays "frase1".
    e.Descricao = "completar a frase " + std::to_string(++n);
    e.Pergunta = pergunta;
    e.Resposta = resposta;
    e.AudioPergunta = plat::AudioClip::load("Sons/sample/frase" + std::to_string(n));
    b.ListaPerguntas.push_back(e);
  }
  return c.vp;
}

// Makes four rows with a word on the left and a picture on the right, each with a connection
// point, and one line per pair. LigarCtrl sits on "controle" beside BaseCtrl and gets its lines,
// canvas and point colour here.
VarPadraoObj* montaLigar(plat::Scene& s) {
  Comuns c = montaComuns(s, kInstrucaoLigar, kCenaLigar, false);
  auto* ligar = c.controle->add<LigarCtrl>();
  const int pares = 4;
  // The lines first, so that the objects and their points are drawn above them.
  plat::GameObject* linhas = plat::ui::node(c.canvas, "Linhas", {0, 0, 1920, 1080});
  for (int i = 0; i < pares; ++i) {
    plat::GameObject* o = plat::ui::node(linhas, "Linha" + std::to_string(i), {0, 0, 1920, 1080});
    auto* l = o->add<plat::LineGraphic>();
    l->thickness = 8;
    l->color = {0.1f, 0.3f, 0.9f, 1};
    // Each line object is as large as the whole area, so it must take no pointer hits.
    l->raycastTarget = false;
    // The place in this list is the line's number, which a pair later keeps as its posicao.
    ligar->ListaLinhas.push_back(l);
  }
  auto ponto = [](plat::GameObject* dono, float x) {
    // The name is the owner's with "b" in front, such as "bPergunta0"; LigarCtrl relies on this
    // form, and owner names must therefore hold no "b".
    plat::Image* img = plat::ui::image(dono, "b" + dono->name(), {x, 0, 56, 56}, "Imagens/sample/ponto");
    LigarTrigger::Instalar(img->gameObject());
  };
  for (int i = 0; i < pares; ++i) {
    // The rows stand at 300, 100, -100 and -300.
    const float y = 300.0f - 200.0f * static_cast<float>(i);
    plat::GameObject* perg = plat::ui::node(c.canvas, "Pergunta" + std::to_string(i), {-450, y, 360, 150});
    perg->add<PosicaoPergResp>();
    plat::ui::text(perg, "Text", {0, 0, 360, 150}, "", 56)->raycastTarget = false;
    // The word box reaches 180 to the right of its centre, so a point 56 wide at 210 begins 2
    // outside it. Its place on the canvas is -450 + 210 = -240.
    ponto(perg, 210);
    plat::GameObject* resp = plat::ui::node(c.canvas, "Resposta" + std::to_string(i), {450, y, 170, 170});
    resp->add<plat::RawImage>()->raycastTarget = false;
    resp->add<PosicaoPergResp>();
    // On the side facing the words: 450 - 130 = 320 on the canvas, so the lines cross the gap
    // between -240 and 320.
    ponto(resp, -130);
  }
  ligar->CenaBase = c.canvas->get<plat::Canvas>();
  ligar->CorDosPontos = {1, 0.75f, 0, 1};
  montaTopo(c, true);

  IVarPadrao& p = c.vp->Padrao;
  p.TiposJogos = IVarPadrao::TipoJogos::LIGAR;
  IPerguntasPadrao& b = c.vp->PadraoPerguntas;
  // Questions, lines, rows and entries all come from the same count; with one turn the 4 entries
  // are used once each.
  b.QuantDePerguntas = pares;
  b.QuantErrosPermitidos = 5;
  b.QuantTurno = 1;
  b.EhEmbaralharResp = true;
  b.AtivarAnimacaoResposta = true;
  b.TempoAnimacaoResposta = 0.8f;
  for (int i = 0; i < pares; ++i) {
    // The sample word list must hold at least as many words as there are pairs, since the index is
    // not checked.
    const std::string& palavra = palavrasAmostra()[static_cast<size_t>(i)];
    IPerguntasPadrao::DeParaPerguntas e;
    e.Descricao = "ligar \"" + palavra + "\" à figura";
    // Question and answer hold the same word; what the learner matches is this text with the
    // picture set below.
    e.Pergunta = palavra;
    e.Resposta = palavra;
    e.ImagemResp = "Imagens/sample/" + palavra;
    b.ListaPerguntas.push_back(e);
  }
  return c.vp;
}

// Must run before a scene is opened by one of these names. Only the addresses of the builders are
// handed over here. The attribute puts the function in the section for start-up code.
[[gnu::section(".text.startup")]] void registerScenes() {
  plat::Registry::addTemplate("Teclado", &buildTemplateTeclado);
  plat::Registry::addScene(kCenaOuvirClicar, &cenaOuvirClicar);
  plat::Registry::addScene(kCenaOuvirClicarCheck, &cenaOuvirClicarCheck);
  plat::Registry::addScene(kCenaCompletar, &cenaCompletar);
  plat::Registry::addScene(kCenaLigar, &cenaLigar);
  CriadorDeObj::InstalarNosConversores();
}

}  // namespace engine
