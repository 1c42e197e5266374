#include "lab/scenes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/conteudo_tela.h"
#include "engine/conteudo.h"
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

// A button with our own label under `chave` (the content table's "labels"), in the app's language;
// the label shrinks where a language's word is longer than the button.
plat::Button* botaoRotulado(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& chave) {
  plat::Button* b = figura::botaoRotulado(pai, nome, r, chave);
  if (plat::Text* t = b->gameObject()->getInChildren<plat::Text>(true)) {
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 16;
    t->resizeTextMaxSize = t->fontSize;
  }
  return b;
}

// The loading overlay's text, in the app's language.
void textoCarregando(plat::GameObject* pai, plat::Rect r, int tamanho) {
  engine::rotulo(textoClaro(pai, "TextoLoading", r, "", tamanho), "loading");
}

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
  liga(botaoRotulado(tela, "btVoltar", {-820, 460, 200, 80}, "back"), lista, &telaLessons::voltarParaMenu);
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

  botaoRotulado(tela, "Stop_btn", {-700, -500, 160, 70}, "stop");
  // Switched off, Pause greys without fading into the background, so its label still reads.
  botaoRotulado(tela, "Pause_btn", {-520, -500, 160, 70}, "pause")->colors.disabledColor.a = 1;
  plat::GameObject* loading = plat::ui::panel(raiz, "TelaLoading", {0, 0, 0, 0.7f})->gameObject();
  textoCarregando(loading, {0, 0, 600, 80}, 40);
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
  auto controle = [&](const char* nome, const char* fundo, float x, const char* chave, void (AudioRecorder::*acao)()) {
    plat::GameObject* bg =
        plat::ui::image(painel, fundo, {x, -50, 190, 110}, "Imagens/Gravador/realce", {1, 0.85f, 0.3f, 1})->gameObject();
    bg->get<plat::Image>()->raycastTarget = false;
    liga(figura::botaoRotulado(painel, nome, {x, -50, 170, 90}, chave), g, acao);
    return bg;
  };
  g->RecButtonBG = controle("BtnGravar", "RecButtonBG", -400, "record", &AudioRecorder::Record);
  g->PlayButtonBG = controle("BtnTocar", "PlayButtonBG", -200, "play", &AudioRecorder::Play);
  g->PauseButtonBG = controle("BtnPausar", "PauseButtonBG", 0, "pause", &AudioRecorder::Pause);
  controle("BtnParar", "StopButtonBG", 200, "stop", &AudioRecorder::Stop);
  controle("BtnSalvar", "SaveButtonBG", 400, "save", &AudioRecorder::SaveToDisk);
}

// ---------------------------------------------------------------- the lesson pages
//
// Every lesson page is the same five activities, each set from the lesson's unit of the content table
// (book id, unit = lesson number): a group to listen to, repeat and record, a picture to look at and
// talk about, play all / record all, a dropdown worksheet and a true/false worksheet. The model audio
// and the activity pictures are the service's files of the same names.

const plat::Color kCartao{1, 1, 1, 0.12f};
const plat::Color kChave{1, 0.92f, 0.55f, 1};

// The Lab books with lesson pages: their id in the content table and their book code.
struct LivroPaginas {
  int livro;
  const char* sigla;
};
constexpr LivroPaginas kLivrosComPaginas[] = {{10, "KR1"}, {11, "KR2"}};

// One lesson as the page builder reads it.
struct Licao {
  int livro;
  int numero;
  std::string prefixo;  // "KR1-L3": the start of its sound, picture and storage names
  const engine::AtividadeConteudo& atividade(const std::string& nome) const {
    return engine::conteudo().atividade(livro, numero, nome);
  }
  std::string nome(const std::string& resto) const { return prefixo + "-" + resto; }
};

// What the table says in English under an instruction key.
std::string instrucao(const std::string& chave) { return engine::conteudo().instrucao(chave, "en"); }

// The service's file of a table name: its last piece ("Lab/sounds/KR1-L1-A1-a1" is KR1-L1-A1-a1).
std::string arquivo(const std::string& nome) { return nome.substr(nome.rfind('/') + 1); }

std::string texto(const std::vector<engine::ItemConteudo>& itens, size_t i) {
  return i < itens.size() ? itens[i].texto : "";
}

plat::Button* botaoAudio(plat::GameObject* pai, const char* nome, plat::Rect r, const char* rotulo) {
  plat::Button* b = botaoRotulado(pai, nome, r, rotulo);
  b->gameObject()->setTag("botoesAudio");
  return b;
}

// A key panel "chaResp" with its text.
plat::GameObject* painelChave(plat::GameObject* pai, plat::Rect r) {
  plat::GameObject* chave = plat::ui::image(pai, "chaResp", r, "Imagens/Lab/chave", kChave)->gameObject();
  plat::ui::text(chave, "textoChave", {0, 0, r.w - 20, r.h - 10}, "", 24);
  return chave;
}

// The controls of an item line under "conteudo": play, record, listen, key, and the text in the rest
// of the line up to `fimTexto` (from the line's middle).
plat::GameObject* conteudoItem(plat::GameObject* item, float largura, float y, float fimTexto) {
  plat::GameObject* c = plat::ui::node(item, "conteudo", {0, y, largura, 90});
  constexpr float kBotao = 110, kPasso = 120;
  const float x = -largura / 2 + kBotao / 2;
  botaoAudio(c, "BtnPlay", {x, 0, kBotao, 80}, "play");
  botaoAudio(c, "BtnGravar", {x + kPasso, 0, kBotao, 80}, "record");
  botaoAudio(c, "BtnOuvir", {x + 2 * kPasso, 0, kBotao, 80}, "listen");
  botaoRotulado(c, "BtnChave", {x + 3 * kPasso, 0, kBotao, 80}, "answer_key");
  const float inicio = x + 3 * kPasso + kBotao / 2 + 20;
  textoClaro(c, "TextoItem", {(inicio + fimTexto) / 2, 0, fimTexto - inicio, 80}, "", 26);
  return c;
}

// A page "Child Item" of the page container: a scroll view whose content holds the activity, under
// the activity's number and instruction.
plat::GameObject* paginaFilha(plat::GameObject* content, int numero, const engine::AtividadeConteudo& a) {
  plat::GameObject* filho = plat::ui::node(content, "Child Item", {0, 0, 1600, 620});
  auto* rolagem = filho->add<plat::ScrollRect>();
  // What a key's room pushes past the page's card is cut at its edge, not drawn over the Lab's
  // own buttons below it.
  filho->add<plat::RectMask2D>();
  plat::GameObject* dentro = plat::ui::image(filho, "ConteudoRolagem", {0, 0, 1620, 660}, "", kCartao)->gameObject();
  dentro->get<plat::Image>()->raycastTarget = false;
  rolagem->content = dentro;
  textoClaro(dentro, "enunciado", {0, 290, 1500, 50}, std::to_string(numero) + ". " + instrucao(a.instrucao), 30);
  return dentro;
}

// The group's items, in two columns under the page's key. The key, when shown, stands in the room the
// key button adds at the top of the layout, so the items move down by that room and no more: with
// the key and every item's own key open, the page still holds them all.
void atividadeGrupo(plat::GameObject* pagina, const Licao& l, const engine::AtividadeConteudo& a) {
  constexpr float kAltura = 540, kItem = 160;
  plat::GameObject* area = plat::ui::node(pagina, "AreaGrupo", {0, -15, 1560, kAltura});
  auto* vertical = area->add<plat::VerticalLayoutGroup>();
  vertical->padding.top = 10;
  vertical->childForceExpandHeight = false;
  vertical->childForceExpandWidth = false;
  vertical->childAlignment = plat::TextAnchor::UpperCenter;
  // The page's answer key, shown over the items when asked for: "1 pencil  2 teacher ...".
  std::string chaves;
  for (size_t i = 0; i < a.palavras.size(); ++i)
    chaves += (i ? "  " : "") + std::to_string(i + 1) + " " + a.palavras[i].texto;
  plat::GameObject* chave =
      plat::ui::image(area, "ChavePagina", {0, kAltura / 2 - 10 - 70, 1400, 140}, "Imagens/Lab/chave", kChave)->gameObject();
  chave->add<plat::LayoutElement>()->ignoreLayout = true;
  plat::ui::text(chave, "textoChavePagina", {0, 0, 1360, 120}, chaves, 28);
  aniChaveResposta* ani = chave->add<aniChaveResposta>();
  ani->tipo = plat::Ease::OutBack;
  chave->add<aniChave>();
  chave->setActive(false);

  const float colunas = 2 * kItem + 20;
  plat::GameObject* grupoObj = plat::ui::node(area, "Grupo", {0, 0, 1500, colunas});
  auto* grupo = grupoObj->add<PGOCT_1_GROUP>();
  grupo->temBotaoPlay = grupo->temBotaoGravar = grupo->temBotaoOuvir = grupo->temBotaoChave = grupo->temTexto = true;
  plat::GameObject* col1 = plat::ui::node(grupoObj, "Coluna1", {-380, 0, 740, colunas});
  plat::GameObject* col2 = plat::ui::node(grupoObj, "Coluna2", {380, 0, 740, colunas});
  for (plat::GameObject* col : {col1, col2}) {
    col->add<plat::GridLayoutGroup>()->cellSize = {740, kItem};
    col->setActive(false);
  }
  // An item: its controls over its own key, both inside the item.
  plat::GameObject* modelo = plat::ui::node(grupoObj, "ItemPGOCT", {0, 0, 740, kItem});
  PGOCT_1* item = modelo->add<PGOCT_1>();
  item->tempoDeGravacao = 5;
  conteudoItem(modelo, 740, 25, 370);
  painelChave(modelo, {0, -50, 700, 50});
  modelo->setActive(false);
  plat::GameObject* carregando = plat::ui::panel(grupoObj, "loading", {0, 0, 0, 0.5f})->gameObject();
  textoCarregando(carregando, {0, 0, 400, 60}, 30);

  grupo->conteudoColuna1 = col1;
  grupo->conteudoColuna2 = col2;
  grupo->PGOCT = modelo;
  grupo->quantidade = static_cast<int>(a.frases.size());
  grupo->distanciaX = 20;
  grupo->distanciaY = 20;
  for (size_t i = 0; i < a.frases.size(); ++i) {
    grupo->textos.push_back(a.frases[i].texto);
    grupo->textosChaveResposta.push_back({texto(a.palavras, i)});
  }
  grupo->numLesson = l.numero;
  grupo->numActivity = 1;
  grupo->letraAtividade = "a";
  grupo->loading = carregando;

  auto* chaveBotao = botaoRotulado(pagina, "BtnChavePagina", {700, 290, 140, 60}, "answer_key");
  auto* alterna = chaveBotao->gameObject()->add<SetActive_Switch_Chave>();
  alterna->Target = chave;
  alterna->vertical_layout_group = vertical;
  liga(chaveBotao, alterna, &SetActive_Switch_Chave::AlternarSetActive);
}

// The table's first word is the scene picture, the second the question with its picture and sound;
// the first sentence is the key.
void atividadeImagem(plat::GameObject* pagina, const Licao& l, const engine::AtividadeConteudo& a) {
  const engine::ItemConteudo cena = a.palavras.size() > 0 ? a.palavras[0] : engine::ItemConteudo{};
  const engine::ItemConteudo pergunta = a.palavras.size() > 1 ? a.palavras[1] : engine::ItemConteudo{};
  plat::GameObject* quadro = plat::ui::node(pagina, "ImagemAtividade", {-450, 40, 400, 300});
  quadro->add<plat::RawImage>()->raycastTarget = false;
  auto* imagem = quadro->add<ImagemLab>();
  imagem->URL_Imagem = arquivo(cena.figura) + ".png";
  imagem->manterTamanhoOriginal = true;
  imagem->rawimage = quadro->get<plat::RawImage>();

  plat::GameObject* linha = plat::ui::node(pagina, "ItemImagem", {250, -120, 1000, 260});
  auto* item = linha->add<PGOCTI_1>();
  item->temBotaoPlay = item->temBotaoGravar = item->temBotaoOuvir = item->temBotaoChave = item->temTexto = true;
  item->temImagem = true;
  item->nomeSomPlay = arquivo(pergunta.clip);
  item->nomeAtividade = l.nome("A2-A-a1");
  item->texto = pergunta.texto;
  item->textoChaveResposta = texto(a.frases, 0);
  item->URL_imagem = arquivo(pergunta.figura) + ".png";
  item->forcarTamanhoImagem = true;
  item->tamanhoImagem = {220, 160};
  item->tempoDeGravacao = 5;
  // The text stops short of the picture at the line's right end.
  plat::GameObject* c = conteudoItem(linha, 1000, 0, 270);
  plat::GameObject* foto = plat::ui::node(c, "ImagemItem", {380, 90, 200, 150});
  foto->add<plat::RawImage>()->raycastTarget = false;
  item->rawimage = foto->get<plat::RawImage>();
  painelChave(linha, {0, -90, 900, 50});
}

// Each sentence is a model line followed by the student's turn to record it.
void atividadeTocaTudo(plat::GameObject* pagina, const Licao& l, const engine::AtividadeConteudo& a) {
  plat::GameObject* linha = plat::ui::node(pagina, "TocaTudo", {0, 0, 1200, 400});
  auto* todos = linha->add<GTTTCT_1>();
  todos->temBotaoTocaTudo = todos->temBotaoGravarTudo = todos->temBotaoChave = todos->temTexto = true;
  for (size_t i = 0; i < a.frases.size(); ++i) {
    todos->nomeTodosSonsPlay.push_back(arquivo(a.frases[i].clip));
    todos->nomeTodosSonsPlay.push_back(l.nome("A3-A-a" + std::to_string(i + 1)) + "*");
    todos->textoChaveResposta += (i ? "*" : "") + a.frases[i].texto;
  }
  todos->texto = instrucao("lab_say_after");
  plat::GameObject* c = plat::ui::node(linha, "conteudo", {0, 120, 1200, 90});
  botaoAudio(c, "BtnGravarTudo", {-500, 0, 160, 80}, "record_all");
  botaoAudio(c, "BtnTocarTudo", {-320, 0, 160, 80}, "play_all");
  botaoRotulado(c, "BtnChave", {-140, 0, 120, 80}, "answer_key");
  textoClaro(c, "TextoTocaTudo", {250, 0, 600, 80}, "", 26);
  painelChave(linha, {0, -60, 1100, 180});
}

// One field per word, in the table's order, beside the word's numbered picture.
void atividadeDropdown(plat::GameObject* pagina, const Licao& l, const engine::AtividadeConteudo& a) {
  plat::GameObject* folha = plat::ui::image(pagina, "Worksheet", {0, 20, 1400, 460}, "", kCartao)->gameObject();
  auto* atv = folha->add<AtividadeCheck>();
  atv->valor = l.nome("A4");
  atv->atividade = "A";
  atv->Opcoes = {instrucao("lab_pick")};
  for (const engine::ItemConteudo& p : a.palavras) {
    atv->respostasCertas.push_back(p.texto);
    atv->Opcoes.push_back(p.texto);
  }
  atv->DropdownTemTexto = true;
  constexpr float kAltura = 80, kEspaco = 20, kPainel = 420;
  plat::GameObject* painel = plat::ui::node(folha, "PanelDropDown", {0, 0, 600, kPainel});
  auto* v = painel->add<plat::VerticalLayoutGroup>();
  v->spacing = kEspaco;
  v->childForceExpandHeight = false;
  v->childAlignment = plat::TextAnchor::UpperCenter;
  // The pictures stand in line with the fields the layout makes, left of their numbers.
  for (size_t i = 0; i < a.palavras.size(); ++i) {
    const float y = kPainel / 2 - kAltura / 2 - static_cast<float>(i) * (kAltura + kEspaco);
    plat::ui::image(folha, "FiguraCampo" + std::to_string(i + 1), {-400, y, kAltura, kAltura}, a.palavras[i].figura,
                    plat::Color::white())
        ->raycastTarget = false;
  }
  plat::Dropdown* campo = plat::ui::dropdown(folha, "CampoModelo", {0, 0, 420, kAltura}, {});
  auto* dl = campo->gameObject()->add<DropDownLab>();
  dl->dropdown = campo;
  dl->palavraText = campo->captionText;
  // The field's number at its left end, the chosen word in the rest of it.
  dl->textoText = plat::ui::text(campo->gameObject(), "Numero", {-175, 0, 50, 60}, "", 28);
  campo->captionText->go().setAnchoredPosition({25, 0});
  campo->captionText->go().setSizeDelta({-50, 0});
  campo->onValueChanged.add([h = dl->handle<DropDownLab>()](int) {
    if (h) h->EscolheTexto();
  });
  campo->gameObject()->setActive(false);
  atv->dropDownClonado = campo->gameObject();
  atv->PanelDropDown = painel;
  // Under the sheet, whole in the card's view.
  liga(botaoRotulado(pagina, "BtnVerificar", {-120, -250, 200, 70}, "check"), static_cast<AtividadeCheckBase*>(atv),
       &AtividadeCheckBase::TestarAcerto);
  liga(botaoRotulado(pagina, "BtnLimpar", {120, -250, 200, 70}, "clear"), atv, &AtividadeCheck::Clear);
}

void atividadeVerdadeiroFalso(plat::GameObject* pagina, const Licao& l, const engine::AtividadeConteudo& a) {
  plat::GameObject* folha = plat::ui::image(pagina, "VerdadeiroFalso", {0, 0, 1400, 460}, "", kCartao)->gameObject();
  auto* tf = folha->add<AtividadeTrueFalse>();
  tf->valor = l.nome("A5");
  // The short key form reads the item's number from the key's fourth piece, which holds the
  // lesson's number too when that has two digits: those lessons use the long form, whose activity
  // name carries the "Y" that marks a true/false key.
  if (l.numero < 10) {
    tf->atividade = l.nome("A5-TF");
    tf->tipoTF_selecionado = tipoTF::TF_tipo2;
  } else {
    tf->atividade = l.nome("A5-TFY");
    tf->tipoTF_selecionado = tipoTF::TF_tipo1;
  }
  for (const engine::ItemConteudo& f : a.frases) tf->textos.push_back(f.texto);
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
  plat::ui::text(marca, "MarcaTF", {0, 0, 60, 60}, "", 32)->color = plat::Color::white();  // on the red or green mark
  toggle->onValueChanged.add([h = tf->handle<AtividadeTrueFalse>(), o = plat::Obj(toggle->gameObject())](bool) {
    if (h) h->TrueFalse(o);
  });
  tf->PanelTF = painel;
  tf->objTF_Clonado = modelo;
}

void paginaLicao(plat::GameObject& raiz, const Licao& l) {
  raiz.tf().isRect = true;
  raiz.tf().sizeDelta = {1700, 760};
  auto* sw = raiz.add<MudaTextoAtividade>();
  sw->textAtv = textoClaro(&raiz, "tituloAtividade", {0, 340, 600, 60}, "", 36);
  plat::GameObject* content = plat::ui::node(&raiz, "Content", {0, -20, 1600, 620});
  sw->Content = content;
  using Montagem = void (*)(plat::GameObject*, const Licao&, const engine::AtividadeConteudo&);
  const std::pair<const char*, Montagem> atividades[] = {
      {"listen_repeat", &atividadeGrupo},  {"look_say", &atividadeImagem},          {"play_all", &atividadeTocaTudo},
      {"choose", &atividadeDropdown},      {"true_false", &atividadeVerdadeiroFalso},
  };
  int numero = 0;
  for (const auto& [nome, monta] : atividades) {
    const engine::AtividadeConteudo& a = l.atividade(nome);
    monta(paginaFilha(content, ++numero, a), l, a);
  }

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

// One page template per lesson of the table: "<book code>-Lesson<n>".
void registraPaginas() {
  for (const LivroPaginas& livro : kLivrosComPaginas)
    for (const auto& [chave, a] : engine::conteudo().atividades()) {
      const auto& [id, unidade, nome] = chave;
      if (id != livro.livro || nome != "listen_repeat") continue;
      Licao l{id, unidade, std::string(livro.sigla) + "-L" + std::to_string(unidade)};
      plat::Registry::addTemplate(std::string(livro.sigla) + "-Lesson" + std::to_string(unidade),
                                  [l](plat::GameObject& raiz) { paginaLicao(raiz, l); });
    }
}

}  // namespace

[[gnu::section(".text.startup")]] void registerScenes() {
  plat::Registry::addScene(kCenaLab, &cenaLab);
  registraPaginas();
  plat::Registry::addScene(kCenaGravador, &cenaGravador);
}

}  // namespace lab
