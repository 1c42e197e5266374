#include "services/scenes.h"

#include <string>

#include "engine/conteudo_tela.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/ui/scroll_snap.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"
#include "services/calendario.h"
#include "services/mensagem.h"
#include "services/rank.h"
#include "services/relatorio.h"

namespace services {

namespace ui = plat::ui;
using plat::Color;
using plat::GameObject;

namespace {

const Color kFundo{0.93f, 0.95f, 0.98f, 1};
const Color kBarraTopo{0.16f, 0.36f, 0.62f, 1};
// The report's page of rows, and each row and the header (narrower: the charts button stands at
// the header's right).
constexpr float kLarguraPagina = 1600;  // the rows and their scroll bar; a page half turned keeps its words on the screen
constexpr float kLarguraLinha = 1500;
// The report's page view: its top edge a row's height clear of the header row, its bottom edge as
// far clear of the page buttons, so a row half scrolled out of the view is cut there, not drawn
// over either.
constexpr float kAlturaPagina = 590;
constexpr float kBaseVista = -360;
constexpr float kEsquerdaPagina = -850;  // its left edge, where the header row starts

template <class T>
plat::Comp<T> comp(T* c) {
  return plat::Comp<T>(c);
}

// The screen's own canvas under the template's root, over the menu.
GameObject* canvasTela(GameObject& raiz, const std::string& nome) {
  GameObject* c = raiz.scene()->create(nome, &raiz);
  c->tf().isRect = true;
  c->add<plat::Canvas>()->sortingOrder = 50;
  return c;
}

// A panel that starts hidden.
GameObject* oculto(GameObject* pai, const std::string& nome, Color cor) {
  GameObject* p = &ui::panel(pai, nome, cor)->go();
  p->setActive(false);
  return p;
}

// A writing field drawn as one: a pale blue box with a blue edge, on the white of the panels it
// lies on, and its prompt in the app's language until something is typed.
const Color kCampo{0.91f, 0.95f, 1, 1};
const Color kBordaCampo{0.3f, 0.47f, 0.72f, 1};

// An input field with the header label "Cabecalho" above its text.
plat::InputField* campoComCabecalho(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& convite) {
  plat::InputField* f = ui::inputField(pai, nome, r, "...");
  f->lineType = plat::LineType::MultiLineNewline;
  f->go().get<plat::Image>()->color = kCampo;
  auto* borda = f->go().add<plat::Outline>();
  borda->effectColor = kBordaCampo;
  borda->effectDistance = {3, -3};
  borda->useGraphicAlpha = false;
  if (auto* aviso = dynamic_cast<plat::Text*>(f->placeholder.get())) engine::rotulo(aviso, convite);
  plat::Text* cab = ui::text(&f->go(), "Cabecalho", {0, r.h / 2 + 22, r.w, 40}, "", 22);
  cab->alignment = plat::TextAnchor::MiddleLeft;
  cab->raycastTarget = false;
  return f;
}

template <class F>
void aoTocar(plat::Button* b, Mensagem* m, F acao) {
  b->onClick.add([h = m->handle<Mensagem>(), acao] {
    if (h) acao(*h);
  });
}

void templateMensagens(GameObject& raiz) {
  GameObject* canvas = canvasTela(raiz, "CanvasMensagens");
  auto* m = canvas->add<Mensagem>();
  auto* som = canvas->add<plat::AudioSource>();
  som->playOnAwake = false;

  ui::panel(canvas, "FundoMensagens", kFundo);
  m->imagemFudoMenu = &ui::image(canvas, "imagemFudoMenu", {300, -20, 1180, 800}, "Imagens/Mensagens/fundoMenu",
                                 {0.85f, 0.9f, 0.97f, 1})
                           ->go();
  m->imagemFudoMenu->get<plat::Image>()->raycastTarget = false;
  ui::image(canvas, "BarraTopo", {0, 490, 1920, 100}, "", kBarraTopo)->raycastTarget = false;
  m->TituloMsg = comp(ui::text(canvas, "TituloMsg", {0, 490, 800, 80}, "MENSAGENS", 44));
  m->TituloMsg->color = Color::white();

  // The boxes and Write.
  plat::Button* entrada = ui::button(canvas, "btnEntrada", {-780, 380, 260, 80}, "Entrada");
  plat::Button* enviado = ui::button(canvas, "btnEnviado", {-500, 380, 260, 80}, "Enviados");
  plat::Button* escrever = ui::button(canvas, "btnEscrever", {-220, 380, 260, 80}, "Escrever");
  aoTocar(entrada, m, [](Mensagem& s) { s.BtnCaixaMensagem(0); });
  aoTocar(enviado, m, [](Mensagem& s) { s.BtnCaixaMensagem(1); });
  aoTocar(escrever, m, [](Mensagem& s) { s.BtnEscreverMensagem(2); });
  m->btnEntrada = comp(entrada);
  m->btnEnviado = comp(enviado);
  m->btnEscrever = comp(escrever);

  GameObject* badge = &ui::image(canvas, "IcoFundoQuant", {-665, 420, 50, 50}, "", {0.86f, 0.2f, 0.2f, 1})->go();
  badge->get<plat::Image>()->raycastTarget = false;
  ui::text(badge, "TxtQuant", {0, 0, 50, 50}, "0", 24)->color = Color::white();
  m->IcoFundoQuant = badge;

  // The show-read toggle is a row: its box at the left and its label beside it, the whole row
  // taking the tap and the label lying on the row it names.
  plat::Image* linhaLidas = ui::image(canvas, "TG_MensagemLidas", {-515, 300, 300, 50}, "", Color::white());
  auto* lidas = linhaLidas->go().add<plat::Toggle>();
  plat::Image* caixaLidas =
      ui::image(&linhaLidas->go(), "Caixa", {-125, 0, 50, 50}, "", {0.8f, 0.8f, 0.8f, 1});
  caixaLidas->raycastTarget = false;
  plat::Image* marcaLidas = ui::image(&caixaLidas->go(), "Checkmark", {0, 0, 40, 40}, "", Color::black());
  marcaLidas->raycastTarget = false;
  lidas->graphic = comp<plat::Graphic>(marcaLidas);
  lidas->targetGraphic = comp<plat::Graphic>(linhaLidas);
  lidas->setIsOnWithoutNotify(false);
  lidas->onValueChanged.add([h = m->handle<Mensagem>()](bool) {
    if (h) h->MostraMsgLidas();
  });
  plat::Text* rotuloLidas = ui::text(&lidas->go(), "Rotulo", {35, 0, 220, 50}, "Mostrar lidas", 22);
  rotuloLidas->raycastTarget = false;
  rotuloLidas->alignment = plat::TextAnchor::MiddleLeft;
  m->TG_MensagemLidas = comp(lidas);
  m->TG_MensagemProf = comp(ui::toggle(canvas, "TG_MensagemProf", {-300, 300, 50, 50}));

  m->txtMsgAviso = comp(ui::text(canvas, "txtMsgAviso", {-500, 100, 760, 200}, "", 28));

  plat::Button* fechar = ui::button(canvas, "btnFecharMensagem", {880, 490, 100, 80}, "X");
  m->btnFecharMensagem = comp(fechar);

  // The list of messages.
  GameObject* lista = ui::node(canvas, "ListaMensagens", {-500, -80, 760, 680});
  auto* rolagem = lista->add<plat::ScrollRect>();
  rolagem->horizontal = false;
  GameObject* local = ui::node(lista, "localBtn", {0, 0, 760, 680});
  auto* coluna = local->add<plat::VerticalLayoutGroup>();
  coluna->spacing = 10;
  coluna->childForceExpandHeight = false;
  rolagem->content = local;
  m->localBtn = local;
  plat::Button* modelo = ui::button(canvas, "botaoCaixaMSG", {0, 0, 740, 130});
  plat::Text* rotuloBotao = ui::text(&modelo->go(), "Text", {40, 0, 640, 130}, "", 26);
  rotuloBotao->raycastTarget = false;
  ui::image(&modelo->go(), "Icone", {-320, 0, 70, 70})->raycastTarget = false;
  modelo->go().setActive(false);
  m->botaoCaixaMSG = &modelo->go();
  m->estiloBtn.icone = {"Imagens/Mensagens/recebida", "Imagens/Mensagens/enviada", "Imagens/Mensagens/lida"};
  m->estiloBtn.corBtn = {{1, 0.97f, 0.8f, 1}, {0.85f, 0.95f, 1, 1}, {0.82f, 0.82f, 0.82f, 1}};
  m->estiloBtn.corClickBtn = {{1, 0.9f, 0.55f, 1}, {0.6f, 0.85f, 1, 1}, {0.7f, 0.7f, 0.7f, 1}};
  m->estiloBtn.corFundoChat = {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};

  // The conversation of the open message, with the reply below it.
  GameObject* ve = ui::node(canvas, "painelVeMensagem", {380, -40, 1000, 760});
  ui::image(ve, "FundoVe", {0, 0, 1000, 760}, "", Color::white());
  GameObject* area = ui::node(ve, "scrollChat", {0, 0, 0, 0});
  area->tf().anchorMin = {0, Mensagem::kAncoraCaixaEntrada};
  area->tf().anchorMax = {1, 1};
  area->tf().sizeDelta = {0, 0};
  auto* conversa = area->add<plat::ScrollRect>();
  conversa->horizontal = false;
  GameObject* localChat = ui::node(area, "localBtnChat", {0, 0, 980, 560});
  auto* colunaChat = localChat->add<plat::VerticalLayoutGroup>();
  colunaChat->spacing = 8;
  colunaChat->childForceExpandHeight = false;
  conversa->content = localChat;
  m->scrollChat = area;
  m->barra = comp(conversa);
  m->localBtnChat = localChat;
  plat::Image* trecho = ui::image(ve, "botaoTrechoChat", {0, 0, 960, 150}, "", {0.95f, 0.97f, 1, 1});
  ui::text(&trecho->go(), "Text", {0, 0, 920, 140}, "", 24)->alignment = plat::TextAnchor::UpperLeft;
  trecho->go().setActive(false);
  m->botaoTrechoChat = &trecho->go();
  GameObject* responder = ui::node(ve, "painelResponder", {0, -290, 1000, 180});
  m->txtResposta = comp(campoComCabecalho(responder, "txtResposta", {0, -20, 940, 110}, "write_reply"));
  m->painelResponder = responder;
  m->painelVeMensagem = ve;
  ve->setActive(false);

  // The write panel.
  GameObject* escreve = oculto(canvas, "painelEscreverMsg", {0, 0, 0, 0});
  escreve->tf().anchorMin = escreve->tf().anchorMax = {0.5f, 0.5f};
  escreve->tf().sizeDelta = {1000, 760};
  escreve->setLocalPosition({380, -40, 0});
  escreve->get<plat::Image>()->color = {0.98f, 0.98f, 0.92f, 1};
  plat::Dropdown* grupo = ui::dropdown(escreve, "Drop_Grupo", {-240, 300, 460, 70}, {});
  plat::Dropdown* aluno = ui::dropdown(escreve, "Drop_AlunoProfessor", {240, 300, 460, 70}, {});
  grupo->onValueChanged.add([h = m->handle<Mensagem>(), d = comp(grupo)](int) {
    if (h && d) h->DropdownValueChanged(d.get());
  });
  aluno->onValueChanged.add([h = m->handle<Mensagem>(), d = comp(aluno)](int) {
    if (h && d) h->DropdownValueChaged2(d.get());
  });
  m->Drop_Grupo = comp(grupo);
  m->Drop_AlunoProfessor = comp(aluno);
  m->txtMensagemDigitada = comp(campoComCabecalho(escreve, "txtMensagemDigitada", {0, -40, 940, 440}, "write_message"));
  m->painelEscreverMsg = escreve;

  // Send and Cancel, under the message view and the write panel.
  m->btnEncaminharMsg = comp(ui::button(canvas, "btnEncaminharMsg", {740, -470, 240, 80}, "Enviar"));
  m->btnCancelaMsg = comp(ui::button(canvas, "btnCancelaMsg", {480, -470, 240, 80}, "Cancelar"));

  // The alert.
  GameObject* alerta = oculto(canvas, "canvasAlert", {0, 0, 0, 0.6f});
  ui::image(alerta, "CaixaAlerta", {0, 0, 800, 360}, "", Color::white());
  m->txtAlertMSG = comp(ui::text(alerta, "txtAlertMSG", {0, 50, 740, 200}, "", 30));
  aoTocar(ui::button(alerta, "btnFechaAlerta", {0, -110, 200, 80}, "OK"), m,
          [](Mensagem& s) { s.FechaPainelMensaAlert(); });
  m->canvasAlert = alerta;

  // The send confirmation: the card that scales up and the bar that fills.
  GameObject* envio = oculto(canvas, "painelLoading", {0, 0, 0, 0.5f});
  GameObject* cartao = &ui::image(envio, "fundoLoad", {0, 0, 700, 400}, "", Color::white())->go();
  ui::text(cartao, "TxtEnviando", {0, 80, 600, 80}, "Mensagem enviada!", 32);
  GameObject* atras = &ui::image(cartao, "BackLoad", {0, -60, 560, 40}, "", {0.8f, 0.8f, 0.8f, 1})->go();
  plat::Image* barra = ui::image(cartao, "BarraLoad", {0, -60, 560, 40}, "", {0.3f, 0.75f, 0.4f, 1});
  barra->type = plat::Image::Type::Filled;
  barra->fillMethod = plat::Image::FillMethod::Horizontal;
  barra->fillAmount = 0;
  m->painelLoading = envio;
  m->fundoLoad = cartao;
  m->BackLoad = atras;
  m->BarraLoad = comp(barra);
  m->inicio = {0.2f, 0.2f, 1};
  m->destino = plat::Vec3::one();
  m->tempo = 0.3f;
  m->espera = 0.2f;
  m->tipo = plat::Ease::OutBack;

  // The loading cover, over everything.
  GameObject* cobre = oculto(canvas, "canvasLoading", {0, 0, 0, 0.55f});
  ui::text(cobre, "TxtCarregando", {0, 0, 600, 80}, "...", 40)->color = Color::white();
  m->canvasLoading = cobre;

  m->somClickBotao = plat::AudioClip::load("Sons/Mensagens/clickBotao");
  m->somClickCancelar = plat::AudioClip::load("Sons/Mensagens/clickCancelar");
  m->somClickEnviar = plat::AudioClip::load("Sons/Mensagens/clickEnviar");
  m->somMsgEnviada = plat::AudioClip::load("Sons/Mensagens/msgEnviada");
}

// ------------------------------------------------------------------ stand-ins

// A date field: a button whose label shows "dd/MM/yyyy".
GameObject* campoData(GameObject* pai, const std::string& nome, plat::Rect r) {
  plat::Button* b = ui::button(pai, nome, r, "-");
  return &b->go();
}

// A cell template of the calendar: an image as child 0, the day's label as child 1.
GameObject* celula(GameObject* pai, const std::string& nome, Color cor, bool clicavel) {
  GameObject* c = ui::node(pai, nome, {0, 0, 90, 70});
  if (clicavel) {
    // The click notifications come before the tap's choice closes the calendar.
    plat::Image* alvo = c->add<plat::Image>();
    alvo->color = cor;
    c->add<CalendarButton>();
    c->add<plat::Button>()->targetGraphic = plat::Comp<plat::Graphic>(alvo);
  }
  ui::image(c, "Fundo", {0, 0, 90, 70}, "", cor)->raycastTarget = false;
  ui::text(c, "Numero", {0, 0, 90, 70}, "", 26)->raycastTarget = false;
  return c;
}

void montaCalendario(GameObject* canvas, GraficosRelatorios* g) {
  // Below the row of the dates and the generate button, its close button clear of the month's.
  GameObject* obj = &ui::image(canvas, "Calendario", {300, -40, 760, 740}, "", Color::white())->go();
  auto* cal = obj->add<Calendar>();
  cal->_GraficosRelatorios = comp(g);
  g->escalaCalendario = comp(obj->add<plat::LayoutScaler>());
  g->escalaCalendario->matchWidthOrHeight = 0.5f;
  g->calendario = obj;
  auto cabecalho = [&](const std::string& nome, plat::Rect r) {
    plat::Button* b = ui::button(obj, nome, r, "-");
    return comp(b);
  };
  cal->prevMonth = cabecalho("prevMonth", {-235, 320, 170, 60});
  cal->currentMonth = cabecalho("currentMonth", {0, 320, 220, 60});
  cal->nextMonth = cabecalho("nextMonth", {205, 320, 170, 60});
  cal->currentYear = cabecalho("currentYear", {0, 260, 160, 50});
  cal->prevMonth->onClick.add([h = cal->handle<Calendar>()] {
    if (h) h->BtnChangeMonth(true);
  });
  cal->nextMonth->onClick.add([h = cal->handle<Calendar>()] {
    if (h) h->BtnChangeMonth(false);
  });
  for (int i = 0; i < 7; ++i)
    cal->diasDiasSemanaText.push_back(comp(ui::text(obj, "DiaSemana " + std::to_string(i), {-300.f + 100 * i, 200, 90, 50}, "", 26)));
  GameObject* grade = ui::node(obj, "DOMContainer", {0, -90, 700, 500});
  auto* g7 = grade->add<plat::GridLayoutGroup>();
  g7->cellSize = {95, 75};
  g7->constraint = plat::GridLayoutGroup::Constraint::FixedColumnCount;
  g7->constraintCount = 7;
  cal->DOMContainer = grade;
  cal->DOM_selected = celula(obj, "DOM_selected", {1, 0.85f, 0.4f, 1}, true);
  cal->DOM_active = celula(obj, "DOM_active", {0.9f, 0.94f, 1, 1}, true);
  cal->DOM_locked = celula(obj, "DOM_locked", {0.85f, 0.85f, 0.85f, 1}, false);
  // Templates only: the month's cells are their copies.
  for (const plat::Obj& modelo : {cal->DOM_selected, cal->DOM_active, cal->DOM_locked}) modelo->setActive(false);
  plat::Button* fechar = ui::button(obj, "btnFecharCalendario", {335, 320, 60, 60}, "X");
  fechar->onClick.add([h = g->handle<GraficosRelatorios>()] {
    if (h) h->FechaCalendario("");
  });
  obj->setActive(false);
}

// A bar: an image with its value's label, its fill image as child 1.
GameObject* barra(GameObject* pai, const std::string& nome, plat::Rect r, Color cor) {
  GameObject* b = ui::node(pai, nome, r);
  ui::text(b, "Valor", {0, r.h / 2 + 20, r.w + 40, 36}, "0%", 20)->raycastTarget = false;
  plat::Image* f = ui::image(b, "Preenchimento", {0, 0, r.w, r.h}, "", cor);
  f->type = plat::Image::Type::Filled;
  f->fillMethod = plat::Image::FillMethod::Vertical;
  f->fillAmount = 0;
  return b;
}

// The chart panel; the three charts' titles are the screen's labels 8 to 10, translated with the rest.
void montaGraficos(GameObject* canvas, GraficosRelatorios* g, plat::Button* abre, const char* const* titulos) {
  GameObject* tela = oculto(canvas, "TelaGraficos", {0, 0, 0, 0.6f});
  ui::image(tela, "FundoGraficos", {0, 0, 1500, 860}, "", Color::white());
  g->TelaGraficos = tela;
  g->escalaGraficos = comp(tela->add<plat::LayoutScaler>());
  g->escalaGraficos->matchWidthOrHeight = 0.5f;
  for (int k = 0; k < 3; ++k) {
    GameObject* graf = ui::node(tela, "Grafico " + std::to_string(k), {0, 0, 1400, 760});
    plat::Text* titulo = ui::text(graf, "Titulo", {0, 330, 1000, 60}, titulos[k], 32);
    titulo->raycastTarget = false;
    g->camposParaTraduzir.push_back(comp(titulo));
    g->todosOsGraficos.push_back(graf);
    if (k > 0) graf->setActive(false);
  }
  // Completion: challenges, dictations, Lab lessons.
  const Color cores[] = {{0.95f, 0.6f, 0.2f, 1}, {0.3f, 0.6f, 0.9f, 1}, {0.4f, 0.75f, 0.4f, 1}};
  for (int i = 0; i < 3; ++i) {
    GameObject* b = barra(g->todosOsGraficos[0].get(), "Barra " + std::to_string(i), {-300.f + 300 * i, -40, 160, 460}, cores[i]);
    plat::Image* f = b->child(1)->get<plat::Image>();
    g->Barras.push_back(comp(f));
    // The value's label sits inside the fill's bar; what the bar counts stands under it.
    b->child(0)->setParent(&f->go(), false);
    const char* legendas[] = {"Desafios", "Ditados", "Lab"};
    ui::text(b, "LegendaBarra", {0, -265, 260, 50}, legendas[i], 26)->raycastTarget = false;
  }
  auto licoes = [&](GameObject* graf, const std::string& nome, int n, Color cor, plat::Obj& conteudo, plat::Obj& legendas) {
    GameObject* c = ui::node(graf, "ContentBarras" + nome, {0, -20, 1300, 460});
    GameObject* l = ui::node(graf, "Legendas" + nome, {0, -280, 1300, 40});
    const float passo = 1300.f / n;
    for (int i = 0; i < n; ++i) {
      const float x = -650 + passo * (i + 0.5f);
      barra(c, "Barra " + std::to_string(i), {x, 0, passo * 0.6f, 400}, cor);
      ui::text(l, "Legenda " + std::to_string(i), {x, 0, passo, 40}, "", 20)->raycastTarget = false;
    }
    conteudo = c;
    legendas = l;
  };
  licoes(g->todosOsGraficos[1].get(), "TPDictation", 18, cores[1], g->ContentBarrasTPDictation, g->LegendasBarrasTPPontosDic);
  licoes(g->todosOsGraficos[2].get(), "TPChallenge", 6, cores[0], g->ContentBarrasTPChallenge, g->LegendasBarrasTPPontosCha);

  auto h = g->handle<GraficosRelatorios>();
  g->BotaoVoltaGrafico = comp(ui::button(tela, "BotaoVoltaGrafico", {-650, -380, 120, 70}, "<"));
  g->BotaoAvancaGrafico = comp(ui::button(tela, "BotaoAvancaGrafico", {650, -380, 120, 70}, ">"));
  g->BotaoVoltaGrafico->onClick.add([h] {
    if (h) h->AlternarGrafico(0);
  });
  g->BotaoAvancaGrafico->onClick.add([h] {
    if (h) h->AlternarGrafico(1);
  });
  ui::button(tela, "btnFecharGrafico", {700, 400, 90, 70}, "X")->onClick.add([h] {
    if (h) h->fecharGrafico();
  });
  abre->onClick.add([h] {
    if (h) h->ChamaCarregaDadosGrafico();
  });
}

void templateRelatorio(GameObject& raiz) {
  GameObject* canvas = canvasTela(raiz, "CanvasRelatorio");
  auto* g = canvas->add<GraficosRelatorios>();
  ui::panel(canvas, "Fundo", kFundo);
  ui::image(canvas, "BarraTopo", {0, 490, 1920, 100}, "", kBarraTopo)->raycastTarget = false;
  const char* pt[] = {"Relatórios", "Relatório de atividades: ", "Período:",
                      "* O campo 'Acertos' não se aplica a esta atividade.", "Não há dados para exibir", "Próximo",
                      "Voltar", "Gerar Relatório", "Conclusão dos Módulos", "Pontuação Máxima Dictation -%",
                      "Pontuação Máxima Challenge -%"};
  const plat::Rect lugar[] = {{-800, 490, 300, 80}, {0, 490, 1100, 80},   {-820, 380, 200, 60}, {0, -500, 1200, 50},
                              {0, 0, 800, 80},      {820, -430, 200, 60}, {-820, -430, 200, 60}};
  plat::Button* passos[2] = {nullptr, nullptr};  // the page strip's next and back buttons
  // Labels 0 to 6 here, 7 the generate button's, 8 to 10 the chart titles (montaGraficos).
  for (int i = 0; i < 7; ++i) {
    if (i == 5 || i == 6) {
      passos[i - 5] = ui::button(canvas, i == 5 ? "btnProximo" : "btnVoltar", lugar[i], pt[i]);
      g->camposParaTraduzir.push_back(comp(passos[i - 5]->go().getInChildren<plat::Text>(true)));
      continue;
    }
    plat::Text* t = ui::text(canvas, "Texto " + std::to_string(i), lugar[i], pt[i], 28);
    if (i < 2) t->color = Color::white();  // the title and the pupil's name, on the top bar
    g->camposParaTraduzir.push_back(comp(t));
  }
  g->nomeAluno = g->camposParaTraduzir[1];
  g->DataInicial = campoData(canvas, "DataInicial", {-560, 380, 260, 70});
  g->DataFinal = campoData(canvas, "DataFinal", {-270, 380, 260, 70});
  plat::Button* gerar = ui::button(canvas, "btnGerarRelatorio", {60, 380, 320, 70}, pt[7]);
  gerar->onClick.add([h = g->handle<GraficosRelatorios>()] {
    if (h) h->ChamaBuscaInformacoes();
  });
  g->camposParaTraduzir.insert(g->camposParaTraduzir.begin() + 7, comp(gerar->go().getInChildren<plat::Text>(true)));
  g->DropdownIdioma = comp(ui::dropdown(canvas, "DropdownIdioma", {420, 380, 300, 70}, {"Inglês", "Português", "Espanhol"}));
  // The book of the charts: its first entry is empty, and the chooser shows its prompt then, as the
  // other choosers show theirs.
  plat::Dropdown* livros = ui::dropdown(canvas, "DropDownLivros", {760, 380, 300, 70}, {});
  g->DropDownLivros = comp(livros);
  plat::Text* convite = ui::text(livros->gameObject(), "Convite", {0, 0, 280, 70}, "", 24);
  convite->color = {0.35f, 0.35f, 0.35f, 1};
  convite->raycastTarget = false;
  g->conviteLivros = comp(engine::rotulo(convite, "choose_book"));
  livros->onValueChanged.add([h = g->handle<GraficosRelatorios>()](int) {
    if (h) h->mostraConviteLivros();
  });
  // The chart icon at the button's left end, its label in the rest of the face.
  plat::Button* grafico = ui::button(canvas, "btnGrafico", {845, 300, 190, 60}, "Gráficos");
  plat::GameObject* rotuloGrafico = grafico->go().findChild("Text");
  ui::image(&grafico->go(), "Icone", {-62, 0, 44, 44}, "Imagens/Relatorio/grafico", Color::white())->raycastTarget = false;
  rotuloGrafico->setAnchoredPosition({22, 0});
  rotuloGrafico->setSizeDelta({-54, 0});
  g->btnGrafico = comp(grafico);

  // The header row and the row templates: one child per column, each with a label; the seven
  // columns fit in the rows' width, the header's clear of the charts button, and each row lies
  // under the header (the page's rows start at its left edge, where the header starts). The
  // header's labels are white on the bar's blue.
  auto linha = [](GameObject* pai, const std::string& nome, Color cor, const char* const* textos) {
    GameObject* l = &ui::image(pai, nome, {0, 0, kLarguraLinha, 44}, "", cor)->go();
    l->add<plat::HorizontalLayoutGroup>();
    for (int c = 0; c < 7; ++c) {
      GameObject* cel = ui::node(l, "Coluna " + std::to_string(c), {0, 0, 210, 44});
      plat::Text* t = ui::text(cel, "Text", {0, 0, 210, 44}, textos ? textos[c] : "", 22);
      t->raycastTarget = false;
      if (textos) t->color = Color::white();
    }
    return l;
  };
  const char* titulos[] = {"Data", "Hora", "Livro", "Modalidade", "Lição", "Acertos", "Saída"};
  g->ContentTopo = linha(canvas, "ContentTopo", kBarraTopo, titulos);
  g->ContentTopo->setLocalPosition({kEsquerdaPagina + kLarguraLinha / 2, 300, 0});
  g->PrefabLinha = linha(canvas, "PrefabLinha", Color::white(), nullptr);
  g->PrefabLinha2 = linha(canvas, "PrefabLinha2", {0.9f, 0.93f, 0.97f, 1}, nullptr);
  g->PrefabLinha->setActive(false);
  g->PrefabLinha2->setActive(false);

  // The page strip: pages side by side under Content, in a horizontal view that snaps to a page.
  GameObject* vista = &ui::image(canvas, "ScrollRectPaginacao", {kEsquerdaPagina + kLarguraPagina / 2, kBaseVista + kAlturaPagina / 2, kLarguraPagina, kAlturaPagina}, "", Color::clear())->go();
  vista->add<plat::RectMask2D>();
  auto* rolagem = vista->add<plat::ScrollRect>();
  rolagem->vertical = false;
  GameObject* content = ui::node(vista, "Content", {0, 0, kLarguraPagina, kAlturaPagina});
  content->add<plat::HorizontalLayoutGroup>();
  content->add<plat::ContentSizeFitter>()->horizontalFit = plat::ContentSizeFitter::FitMode::PreferredSize;
  rolagem->content = content;
  auto* snap = vista->add<plat::ScrollSnap>();
  passos[0]->onClick.add([s = snap->handle<plat::ScrollSnap>()] {
    if (s) s->nextPage();
  });
  passos[1]->onClick.add([s = snap->handle<plat::ScrollSnap>()] {
    if (s) s->previousPage();
  });
  g->Content = content;
  g->ScrollRectPaginacao = comp(rolagem);
  g->objHorizontalScrollSnap = vista;
  // A page holds more rows than its height shows: they grow down from its top and scroll up and
  // down by the bar at its right, right of the rows (a drag over the rows turns the pages).
  GameObject* pag = ui::node(canvas, "PagRelatorioClonada", {0, 0, kLarguraPagina, kAlturaPagina});
  GameObject* rolaPag = ui::node(pag, "Rolagem", {0, 0, kLarguraPagina, kAlturaPagina});
  GameObject* vp = ui::node(rolaPag, "Viewport", {0, 0, kLarguraPagina, kAlturaPagina});
  GameObject* linhas = ui::node(vp, "Linhas", {0, 0, kLarguraPagina, kAlturaPagina});
  auto* coluna = linhas->add<plat::VerticalLayoutGroup>();
  coluna->childForceExpandHeight = false;
  linhas->tf().anchorMin = linhas->tf().anchorMax = linhas->tf().pivot = {0.5f, 1};
  linhas->setAnchoredPosition({0, 0});
  linhas->add<plat::ContentSizeFitter>()->verticalFit = plat::ContentSizeFitter::FitMode::PreferredSize;
  const float larguraBarra = 80;
  GameObject* barra = &ui::image(rolaPag, "BarraRolagem", {(kLarguraPagina - larguraBarra) / 2 - 5, 0, larguraBarra, kAlturaPagina}, "",
                                 {0.82f, 0.86f, 0.92f, 1})
                           ->go();
  auto* rolaLinhas = barra->add<plat::ScrollRect>();
  rolaLinhas->horizontal = false;
  rolaLinhas->movementType = plat::MovementType::Clamped;
  rolaLinhas->content = linhas;
  rolaLinhas->viewport = vp;
  pag->setActive(false);
  g->PagRelatorioClonada = pag;
  GameObject* botoes = ui::node(canvas, "objHorizontalbtnPaginacao", {0, -430, 1200, 60});
  auto* fila = botoes->add<plat::HorizontalLayoutGroup>();
  fila->childForceExpandWidth = false;
  fila->spacing = 10;
  fila->childAlignment = plat::TextAnchor::MiddleCenter;
  auto* indicador = botoes->add<plat::PageIndicator>();
  indicador->snap = comp(snap);
  g->objHorizontalbtnPaginacao = botoes;
  plat::Button* btnPag = ui::button(canvas, "btnPaginacaoConado", {0, 0, 60, 60}, "-");
  btnPag->go().setActive(false);
  g->btnPaginacaoConado = &btnPag->go();

  g->Aviso = &g->camposParaTraduzir[4]->go();
  g->Aviso->setActive(false);
  GameObject* carga = oculto(canvas, "TelaLoad", {0, 0, 0, 0.55f});
  ui::text(carga, "TxtCarregando", {0, 0, 600, 80}, "...", 40)->color = Color::white();
  g->TelaLoad = carga;

  montaCalendario(canvas, g);
  montaGraficos(canvas, g, grafico, pt + 8);

  plat::Button* fechar = ui::button(canvas, "btnFecharRelatorio", {880, 490, 100, 80}, "X");
  fechar->onClick.add([h = g->handle<GraficosRelatorios>()] {
    if (h) h->RemoveRelatorio();
  });
}

void templateRank(GameObject& raiz) {
  auto* r = raiz.add<retornaInfo>();
  r->RankObject = &raiz;
  GameObject* canvas = canvasTela(raiz, "CanvasRank");
  ui::panel(canvas, "Fundo", kFundo);
  ui::image(canvas, "BarraTopo", {0, 490, 1920, 100}, "", kBarraTopo)->raycastTarget = false;
  ui::text(canvas, "Titulo", {0, 490, 800, 80}, "RANKING", 44)->color = Color::white();
  auto h = r->handle<retornaInfo>();
  auto dropdown = [&](const std::string& nome, float x, const std::vector<std::string>& opcoes, const char* rotulo) {
    plat::Dropdown* d = ui::dropdown(canvas, nome, {x, 350, 440, 70}, opcoes);
    d->onValueChanged.add([h](int) {
      if (h) h->destruirRank();
    });
    r->labelsDropDown.push_back(comp(ui::text(canvas, "Rotulo" + nome, {x, 420, 440, 40}, rotulo, 24)));
    return comp(d);
  };
  r->dropPais = dropdown("dropPais", -500, {"Ranking Nacional", "Minha Escola"}, "Ranking nacional");
  r->dropClasse = dropdown("dropClasse", 0, {"Selecione a Turma"}, "Selecione a Turma");
  r->dropLivros = dropdown("dropLivros", 500, {"Selecione o Livro", "Orvik 1", "Orvik 2", "Orvik 3", "Orvik 4"},
                           "Selecione o Livro");
  // Column captions, then the rows.
  ui::text(canvas, "RotuloPosicao", {-600, 250, 200, 50}, "#", 26);
  // The column captions in the app's language (the screen's English ones are the same words).
  r->rotuloNome = comp(engine::rotulo(ui::text(canvas, "rotuloNome", {-250, 250, 500, 50}, "Nome", 26), "rank_name"));
  r->rotuloEscola = comp(engine::rotulo(ui::text(canvas, "rotuloEscola", {250, 250, 500, 50}, "Escola", 26), "rank_school"));
  engine::rotulo(ui::text(canvas, "RotuloPontos", {600, 250, 200, 50}, "Pontos", 26), "rank_points");
  GameObject* vista = ui::node(canvas, "RolagemRank", {0, -170, 1500, 760});
  auto* rolagem = vista->add<plat::ScrollRect>();
  rolagem->horizontal = false;
  GameObject* lugar = ui::node(vista, "mostraInfo", {0, 0, 1500, 760});
  auto* coluna = lugar->add<plat::VerticalLayoutGroup>();
  coluna->childForceExpandHeight = false;
  rolagem->content = lugar;
  GameObject* modelo = &ui::image(canvas, "infos", {0, 0, 1500, 60}, "", Color::white())->go();
  const float xs[] = {-600, -250, 250, 600};
  const float ws[] = {200, 500, 500, 200};
  for (int k = 0; k < 4; ++k) {
    GameObject* c = ui::node(modelo, "Campo " + std::to_string(k), {xs[k], 0, ws[k], 60});
    ui::text(c, "Text", {0, 0, ws[k], 60}, "", 24)->raycastTarget = false;
  }
  modelo->setActive(false);
  r->infos = modelo;
  GameObject* carga = oculto(canvas, "TelaLoading", {0, 0, 0, 0.55f});
  ui::text(carga, "TxtCarregando", {0, 0, 600, 80}, "...", 40)->color = Color::white();
  r->TelaLoading = carga;
  ui::button(canvas, "btnFecharRank", {880, 490, 100, 80}, "X")->onClick.add([h] {
    if (h) h->FecharRank();
  });
}

}  // namespace

[[gnu::section(".text.startup")]] void registerScenes() {
  plat::Registry::addTemplate(kTemplateMensagens, &templateMensagens);
  if (!plat::Registry::templ(kTemplateRelatorio)) plat::Registry::addTemplate(kTemplateRelatorio, &templateRelatorio);
  if (!plat::Registry::templ(kTemplateRank)) plat::Registry::addTemplate(kTemplateRank, &templateRank);
}

}  // namespace services
