#include "lab/scenes.h"

#include <string>
#include <utility>
#include <vector>

#include "lab/audio_recorder.h"
#include "lab/data_lab.h"
#include "lab/lab.h"
#include "lab/tela_lessons.h"
#include "lab/widgets.h"
#include "lab/worksheets.h"
#include "engine/figuras.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace lab {

namespace figura = engine::figura;

namespace {

const plat::Color kFundo{0.11f, 0.16f, 0.24f, 1};
const plat::Color kTextoClaro{0.95f, 0.96f, 1, 1};

// A text on the screen's dark background.
plat::Text* textoClaro(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& conteudo,
                       int tamanho) {
  plat::Text* t = plat::ui::text(pai, nome, r, conteudo, tamanho);
  t->color = kTextoClaro;
  return t;
}
const plat::Color kBarra{0.35f, 0.78f, 0.45f, 1};

template <class C>
void liga(plat::Button* b, C* alvo, void (C::*acao)()) {
  b->onClick.add([h = alvo->template handle<C>(), acao] {
    if (h) (h.get()->*acao)();
  });
}

// The lesson list under the Lab screen: one button per lesson, the back button to the main menu.
void listaLessons(telaLessons* lista) {
  plat::GameObject* tela = &lista->go();
  figura::veste(plat::ui::panel(tela, "FundoLessons", kFundo), figura::kQuadro);
  textoClaro(tela, "tituloLessons", {0, 440, 1200, 80}, "Zelto Lab", 48);
  plat::GameObject* painel = plat::ui::node(tela, "panelBotoes", {0, -40, 1500, 700});
  auto* grade = painel->add<plat::GridLayoutGroup>();
  grade->cellSize = {340, 120};
  grade->spacing = {30, 30};
  grade->constraint = plat::GridLayoutGroup::Constraint::FixedColumnCount;
  grade->constraintCount = 4;
  plat::Button* modelo = figura::botao(tela, "botaoLessonClonado", {0, 0, 340, 120}, "Lesson");
  modelo->gameObject()->setActive(false);
  lista->panelBotoes = painel;
  lista->botaoLessonClonado = modelo->gameObject();
  liga(figura::botao(tela, "btVoltar", {-820, 460, 200, 80}, "Voltar"), lista, &telaLessons::voltarParaMenu);
}

void cenaLab(plat::Scene& s) {
  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 10);
  plat::ui::node(canvas, "DataLab", {0, 0, 0, 0})->add<DataLab>();
  telaLessons* lista = plat::ui::node(canvas, "TelaLessons", {0, 0, 1920, 1080})->add<telaLessons>();
  listaLessons(lista);

  // The Lab screen covers the list while a lesson is open; closing the lesson hides it again.
  plat::GameObject* raiz = plat::ui::node(canvas, "LAB", {0, 0, 1920, 1080});
  plat::Image* fundo = plat::ui::panel(raiz, "FundoLab", kFundo);
  figura::veste(fundo, figura::kQuadro);
  plat::GameObject* tela = plat::ui::node(raiz, "TelaLab", {0, 0, 1920, 1080});

  textoClaro(tela, "nomeLivro_text", {0, 480, 1200, 60}, "", 40);
  textoClaro(tela, "nomeLicao_text", {0, 410, 1400, 50}, "", 32);
  plat::GameObject* area = plat::ui::node(tela, "PaginaLab", {0, -20, 1700, 760});

  plat::GameObject* barras = plat::ui::node(tela, "BarrasAudio", {0, -440, 1200, 40});
  plat::ui::image(barras, "FundoBarra", {0, 0, 1200, 24}, "", {1, 1, 1, 0.25f})->raycastTarget = false;
  plat::Image* barra = plat::ui::image(barras, "barraAudioTempo", {0, 0, 1200, 24}, "Imagens/Menu/barraEXP", kBarra);
  barra->type = plat::Image::Type::Filled;
  barra->fillMethod = plat::Image::FillMethod::Horizontal;
  barra->fillAmount = 0;
  barra->raycastTarget = false;

  figura::botao(tela, "Stop_btn", {-700, -500, 160, 70}, "Stop");
  figura::botao(tela, "Pause_btn", {-520, -500, 160, 70}, "Pause");
  plat::GameObject* loading = plat::ui::panel(raiz, "TelaLoading", {0, 0, 0, 0.7f})->gameObject();
  textoClaro(loading, "TextoLoading", {0, 0, 600, 80}, "Carregando...", 40);
  loading->setActive(false);

  Lab* lab = tela->add<Lab>();
  lab->telaLoading = loading;
  liga(figura::botao(tela, "Fechar_btn", {860, 480, 120, 70}, "X"), lab, &Lab::ClickFecharLesson);

  lista->TelaLab = raiz;
  lista->TelaLoading = loading;
  lista->fundoLabImage = fundo;
  lista->areaPagina = area;
  raiz->setActive(false);
}

void cenaGravador(plat::Scene& s) {
  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 10);
  figura::veste(plat::ui::panel(canvas, "FundoGravador", kFundo), figura::kQuadro);
  plat::GameObject* painel = plat::ui::node(canvas, "Gravador", {0, 0, 1200, 800});
  AudioRecorder* g = painel->add<AudioRecorder>();
  plat::AudioSource* fonte = painel->add<plat::AudioSource>();
  fonte->playOnAwake = false;
  g->goAudioSource = fonte->handle<plat::AudioSource>();
  g->RecTimeSelect = textoClaro(painel, "RecTimeSelect", {0, 300, 900, 60}, "Select a time", 36);

  struct Preset {
    const char* nome;
    const char* rotulo;
    plat::Obj AudioRecorder::*campo;
    void (AudioRecorder::*acao)();
  };
  const std::vector<Preset> presets = {
      {"BtnTempo5S", "5 S", &AudioRecorder::ButtonTimeRecordSelect1m, &AudioRecorder::RecordTime1m},
      {"BtnTempo5M", "5 M", &AudioRecorder::ButtonTimeRecordSelect5m, &AudioRecorder::RecordTime5m},
      {"BtnTempo15M", "15 M", &AudioRecorder::ButtonTimeRecordSelect15m, &AudioRecorder::RecordTime15m},
      {"BtnTempo30M", "30 M", &AudioRecorder::ButtonTimeRecordSelect30m, &AudioRecorder::RecordTime30m},
      {"BtnTempo60M", "60 M", &AudioRecorder::ButtonTimeRecordSelect60m, &AudioRecorder::RecordTime60m},
      {"BtnTempo2H", "2 H", &AudioRecorder::ButtonTimeRecordSelect2h, &AudioRecorder::RecordTime2h},
      {"BtnTempo4H", "4 H", &AudioRecorder::ButtonTimeRecordSelect4h, &AudioRecorder::RecordTime4h},
      {"BtnTempo8H", "8 H", &AudioRecorder::ButtonTimeRecordSelect8h, &AudioRecorder::RecordTime8h},
  };
  for (size_t i = 0; i < presets.size(); ++i) {
    float x = -525 + 150 * static_cast<float>(i);
    plat::Button* b = figura::botao(painel, presets[i].nome, {x, 170, 130, 70}, presets[i].rotulo);
    g->*presets[i].campo = b->gameObject();
    liga(b, g, presets[i].acao);
  }

  // A control button over the background that marks it as available.
  auto controle = [&](const char* nome, const char* fundo, float x, const char* rotulo, void (AudioRecorder::*acao)()) {
    plat::GameObject* bg =
        plat::ui::image(painel, fundo, {x, -50, 190, 110}, "Imagens/Gravador/realce", {1, 0.85f, 0.3f, 1})->gameObject();
    bg->get<plat::Image>()->raycastTarget = false;
    liga(figura::botao(painel, nome, {x, -50, 170, 90}, rotulo), g, acao);
    return bg;
  };
  g->RecButtonBG = controle("BtnGravar", "RecButtonBG", -400, "Rec", &AudioRecorder::Record);
  g->PlayButtonBG = controle("BtnTocar", "PlayButtonBG", -200, "Play", &AudioRecorder::Play);
  g->PauseButtonBG = controle("BtnPausar", "PauseButtonBG", 0, "Pause", &AudioRecorder::Pause);
  controle("BtnParar", "StopButtonBG", 200, "Stop", &AudioRecorder::Stop);
  controle("BtnSalvar", "SaveButtonBG", 400, "Save", &AudioRecorder::SaveToDisk);
}

// ---------------------------------------------------------------- the lesson page KR1-Lesson1

const plat::Color kCartao{1, 1, 1, 0.12f};
const plat::Color kChave{1, 0.92f, 0.55f, 1};

plat::Button* botaoAudio(plat::GameObject* pai, const char* nome, plat::Rect r, const char* rotulo) {
  plat::Button* b = figura::botao(pai, nome, r, rotulo);
  b->gameObject()->setTag("botoesAudio");
  return b;
}

// A key panel "chaResp" with its text.
plat::GameObject* painelChave(plat::GameObject* pai, plat::Rect r) {
  plat::GameObject* chave = plat::ui::image(pai, "chaResp", r, "Imagens/Lab/chave", kChave)->gameObject();
  plat::ui::text(chave, "textoChave", {0, 0, r.w - 20, r.h - 10}, "", 24);
  return chave;
}

// The controls of an item line under "conteudo": play, record, listen, key, text.
plat::GameObject* conteudoItem(plat::GameObject* item, float largura) {
  plat::GameObject* c = plat::ui::node(item, "conteudo", {0, 0, largura, 90});
  float x = -largura / 2 + 50;
  botaoAudio(c, "BtnPlay", {x, 0, 90, 80}, "Play");
  botaoAudio(c, "BtnGravar", {x + 100, 0, 90, 80}, "Rec");
  botaoAudio(c, "BtnOuvir", {x + 200, 0, 90, 80}, "Ouvir");
  figura::botao(c, "BtnChave", {x + 300, 0, 90, 80}, "Key");
  textoClaro(c, "TextoItem", {x + 560, 0, 400, 80}, "", 26);
  return c;
}

// A page "Child Item" of the page container: a scroll view whose content holds the activity.
plat::GameObject* paginaFilha(plat::GameObject* content, const std::string& titulo) {
  plat::GameObject* filho = plat::ui::node(content, "Child Item", {0, 0, 1600, 620});
  auto* rolagem = filho->add<plat::ScrollRect>();
  plat::GameObject* dentro = plat::ui::image(filho, "ConteudoRolagem", {0, 0, 1620, 660}, "", kCartao)->gameObject();
  dentro->get<plat::Image>()->raycastTarget = false;
  rolagem->content = dentro;
  textoClaro(dentro, "enunciado", {0, 290, 1500, 50}, titulo, 30);
  return dentro;
}

void atividadeGrupo(plat::GameObject* pagina) {
  plat::GameObject* area = plat::ui::node(pagina, "AreaGrupo", {0, -40, 1560, 560});
  auto* vertical = area->add<plat::VerticalLayoutGroup>();
  vertical->padding.top = 10;
  vertical->childForceExpandHeight = false;
  vertical->childForceExpandWidth = false;
  vertical->childAlignment = plat::TextAnchor::UpperCenter;
  // The page's answer key, shown over the items when asked for.
  plat::GameObject* chave = plat::ui::image(area, "ChavePagina", {0, 0, 1400, 140}, "Imagens/Lab/chave", kChave)->gameObject();
  plat::ui::text(chave, "textoChavePagina", {0, 0, 1360, 120}, "1 pencil  2 teacher  3 backpack", 28);
  aniChaveResposta* ani = chave->add<aniChaveResposta>();
  ani->tipo = plat::Ease::OutBack;
  chave->add<aniChave>();
  chave->setActive(false);

  plat::GameObject* grupoObj = plat::ui::node(area, "Grupo", {0, 0, 1500, 400});
  auto* grupo = grupoObj->add<PGOCT_1_GROUP>();
  grupo->temBotaoPlay = grupo->temBotaoGravar = grupo->temBotaoOuvir = grupo->temBotaoChave = grupo->temTexto = true;
  plat::GameObject* col1 = plat::ui::node(grupoObj, "Coluna1", {-380, 0, 740, 400});
  plat::GameObject* col2 = plat::ui::node(grupoObj, "Coluna2", {380, 0, 740, 400});
  for (plat::GameObject* col : {col1, col2}) {
    col->add<plat::GridLayoutGroup>()->cellSize = {740, 180};
    col->setActive(false);
  }
  plat::GameObject* modelo = plat::ui::node(grupoObj, "ItemPGOCT", {0, 0, 740, 180});
  PGOCT_1* item = modelo->add<PGOCT_1>();
  item->tempoDeGravacao = 5;
  conteudoItem(modelo, 740);
  painelChave(modelo, {0, -70, 700, 50});
  modelo->setActive(false);
  plat::GameObject* carregando = plat::ui::panel(grupoObj, "loading", {0, 0, 0, 0.5f})->gameObject();
  textoClaro(carregando, "textoLoading", {0, 0, 400, 60}, "Carregando...", 30);

  grupo->conteudoColuna1 = col1;
  grupo->conteudoColuna2 = col2;
  grupo->PGOCT = modelo;
  grupo->quantidade = 3;
  grupo->distanciaX = 20;
  grupo->distanciaY = 20;
  grupo->textos = {"This is my pencil.", "She is my teacher.", "My backpack is blue."};
  grupo->textosChaveResposta = {{"pencil"}, {"teacher"}, {"backpack"}};
  grupo->numLesson = 1;
  grupo->numActivity = 1;
  grupo->letraAtividade = "a";
  grupo->loading = carregando;

  auto* chaveBotao = figura::botao(pagina, "BtnChavePagina", {700, 290, 140, 60}, "Key");
  auto* alterna = chaveBotao->gameObject()->add<SetActive_Switch_Chave>();
  alterna->Target = chave;
  alterna->vertical_layout_group = vertical;
  liga(chaveBotao, alterna, &SetActive_Switch_Chave::AlternarSetActive);
}

void atividadeImagem(plat::GameObject* pagina) {
  plat::GameObject* cena = plat::ui::node(pagina, "ImagemAtividade", {-450, 40, 400, 300});
  cena->add<plat::RawImage>()->raycastTarget = false;
  auto* imagem = cena->add<ImagemLab>();
  imagem->URL_Imagem = "KR1-L1-A2-classroom.png";
  imagem->manterTamanhoOriginal = true;
  imagem->rawimage = cena->get<plat::RawImage>();

  plat::GameObject* linha = plat::ui::node(pagina, "ItemImagem", {250, -120, 1000, 260});
  auto* item = linha->add<PGOCTI_1>();
  item->temBotaoPlay = item->temBotaoGravar = item->temBotaoOuvir = item->temBotaoChave = item->temTexto = true;
  item->temImagem = true;
  item->nomeSomPlay = "KR1-L1-A2-a1";
  item->nomeAtividade = "KR1-L1-A2-A-a1";
  item->texto = "What is in the classroom?";
  item->textoChaveResposta = "A board, desks and chairs.";
  item->URL_imagem = "KR1-L1-A2-board.png";
  item->forcarTamanhoImagem = true;
  item->tamanhoImagem = {220, 160};
  item->tempoDeGravacao = 5;
  plat::GameObject* c = conteudoItem(linha, 1000);
  plat::GameObject* foto = plat::ui::node(c, "ImagemItem", {380, 90, 200, 150});
  foto->add<plat::RawImage>()->raycastTarget = false;
  item->rawimage = foto->get<plat::RawImage>();
  painelChave(linha, {0, -90, 900, 50});
}

void atividadeTocaTudo(plat::GameObject* pagina) {
  plat::GameObject* linha = plat::ui::node(pagina, "TocaTudo", {0, 0, 1200, 400});
  auto* todos = linha->add<GTTTCT_1>();
  todos->temBotaoTocaTudo = todos->temBotaoGravarTudo = todos->temBotaoChave = todos->temTexto = true;
  todos->nomeTodosSonsPlay = {"KR1-L1-A3-a1", "KR1-L1-A3-A-a1*"};
  todos->texto = "Listen, then say it after the model.";
  todos->textoChaveResposta = "Good morning, teacher!*Good morning, class!*How are you?";
  plat::GameObject* c = plat::ui::node(linha, "conteudo", {0, 120, 1200, 90});
  botaoAudio(c, "BtnGravarTudo", {-500, 0, 160, 80}, "Rec all");
  botaoAudio(c, "BtnTocarTudo", {-320, 0, 160, 80}, "Play all");
  figura::botao(c, "BtnChave", {-140, 0, 120, 80}, "Key");
  textoClaro(c, "TextoTocaTudo", {250, 0, 600, 80}, "", 26);
  painelChave(linha, {0, -60, 1100, 180});
}

void atividadeDropdown(plat::GameObject* pagina) {
  plat::GameObject* folha = plat::ui::image(pagina, "Worksheet", {0, 20, 1400, 460}, "", kCartao)->gameObject();
  auto* atv = folha->add<AtividadeCheck>();
  atv->valor = "KR1-L1-A4";
  atv->atividade = "A";
  atv->respostasCertas = {"a pencil", "my teacher", "the red car"};
  atv->Opcoes = {"choose", "a pencil", "my teacher", "the red car"};
  atv->DropdownTemTexto = true;
  plat::GameObject* painel = plat::ui::node(folha, "PanelDropDown", {0, 0, 600, 420});
  auto* v = painel->add<plat::VerticalLayoutGroup>();
  v->spacing = 20;
  v->childForceExpandHeight = false;
  v->childAlignment = plat::TextAnchor::UpperCenter;
  plat::Dropdown* campo = plat::ui::dropdown(folha, "CampoModelo", {0, 0, 420, 80}, {});
  auto* dl = campo->gameObject()->add<DropDownLab>();
  dl->dropdown = campo;
  dl->palavraText = campo->captionText;
  dl->textoText = plat::ui::text(campo->gameObject(), "Numero", {-260, 0, 80, 60}, "", 28);
  campo->onValueChanged.add([h = dl->handle<DropDownLab>()](int) {
    if (h) h->EscolheTexto();
  });
  campo->gameObject()->setActive(false);
  atv->dropDownClonado = campo->gameObject();
  atv->PanelDropDown = painel;
  liga(figura::botao(pagina, "BtnVerificar", {-120, -270, 200, 70}, "Check"), static_cast<AtividadeCheckBase*>(atv),
       &AtividadeCheckBase::TestarAcerto);
  liga(figura::botao(pagina, "BtnLimpar", {120, -270, 200, 70}, "Clear"), atv, &AtividadeCheck::Clear);
}

void atividadeVerdadeiroFalso(plat::GameObject* pagina) {
  plat::GameObject* folha = plat::ui::image(pagina, "VerdadeiroFalso", {0, 0, 1400, 460}, "", kCartao)->gameObject();
  auto* tf = folha->add<AtividadeTrueFalse>();
  tf->valor = "KR1-L1-A5";
  tf->atividade = "KR1-L1-A5-TF";
  tf->tipoTF_selecionado = tipoTF::TF_tipo2;
  tf->textos = {"The teacher is in the classroom.", "The pencil is in the backpack.", "The students are at home."};
  plat::GameObject* painel = plat::ui::node(folha, "PanelTF", {0, 0, 1300, 420});
  auto* v = painel->add<plat::VerticalLayoutGroup>();
  v->spacing = 20;
  v->childForceExpandHeight = false;

  plat::GameObject* modelo = plat::ui::node(folha, "ItemTF", {0, 0, 1200, 90});
  textoClaro(modelo, "TextoTF", {-100, 0, 1000, 80}, "", 28);
  plat::Toggle* toggle = plat::ui::toggle(modelo, "ToggleTF", {540, 0, 90, 80});
  toggle->graphic = {};  // the mark shows its letter whether the toggle is on or off
  plat::GameObject* marca = toggle->gameObject()->child(0);
  marca->get<plat::Image>()->color = plat::Color::white();
  plat::ui::text(marca, "MarcaTF", {0, 0, 60, 60}, "", 32);
  toggle->onValueChanged.add([h = tf->handle<AtividadeTrueFalse>(), o = plat::Obj(toggle->gameObject())](bool) {
    if (h) h->TrueFalse(o);
  });
  tf->PanelTF = painel;
  tf->objTF_Clonado = modelo;
}

void paginaKR1Lesson1(plat::GameObject& raiz) {
  raiz.tf().isRect = true;
  raiz.tf().sizeDelta = {1700, 760};
  auto* sw = raiz.add<MudaTextoAtividade>();
  sw->textAtv = textoClaro(&raiz, "tituloAtividade", {0, 340, 600, 60}, "", 36);
  plat::GameObject* content = plat::ui::node(&raiz, "Content", {0, -20, 1600, 620});
  sw->Content = content;
  atividadeGrupo(paginaFilha(content, "1. Listen, repeat and record."));
  atividadeImagem(paginaFilha(content, "2. Look and say."));
  atividadeTocaTudo(paginaFilha(content, "3. Play all, then record all."));
  atividadeDropdown(paginaFilha(content, "4. Choose the right word."));
  atividadeVerdadeiroFalso(paginaFilha(content, "5. True or false?"));

  auto* container = raiz.add<ContainerPaginas>();
  container->Content = content;
  container->switcher = sw;
  container->segue();
  auto proximo = figura::botao(&raiz, "BtnProximo", {780, 340, 120, 60}, ">");
  auto anterior = figura::botao(&raiz, "BtnAnterior", {-780, 340, 120, 60}, "<");
  proximo->onClick.add([sw = sw->handle<MudaTextoAtividade>(), c = container->handle<ContainerPaginas>()] {
    if (sw) sw->AvancaPag();
    if (c) c->segue();
  });
  anterior->onClick.add([sw = sw->handle<MudaTextoAtividade>(), c = container->handle<ContainerPaginas>()] {
    if (sw) sw->VoltaPag();
    if (c) c->segue();
  });
}

}  // namespace

void registerScenes() {
  plat::Registry::addScene(kCenaLab, &cenaLab);
  plat::Registry::addTemplate("KR1-Lesson1", &paginaKR1Lesson1);
  plat::Registry::addScene(kCenaGravador, &cenaGravador);
}

}  // namespace lab
