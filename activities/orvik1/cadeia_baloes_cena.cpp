#include "activities/orvik1/cadeia_baloes_cena.h"

#include <map>
#include <string>
#include <vector>

#include "activities/kit/camada.h"
#include "engine/figuras.h"
#include "engine/conteudo_tela.h"
#include "activities/kit/fechamento.h"
#include "activities/orvik1/baloes.h"
#include "activities/orvik1/borboletas.h"
#include "activities/orvik1/caixas.h"
#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik1/caminhoes.h"
#include "activities/orvik1/letras.h"
#include "activities/orvik1/teclado_numeros.h"
#include "engine/grava_didaticos.h"
#include "engine/ui_line_renderer.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace orvik1 {

namespace {

using plat::GameObject;
using plat::Obj;

void camadas(GameObject& raiz) {
  raiz.visit([](GameObject& o) {
    if (o.layer() != kCamadaPecas) o.setLayer(kCamadaAlvos);
  });
  kit::camadaEncontra(kCamadaAlvos, {kCamadaAlvos, kCamadaPecas});
  kit::camadaEncontra(kCamadaPecas, {kCamadaAlvos});
}

// The chain's sounds: the shared hit and miss, and spoken words that the manifest may lack (they
// then play for 0 s).
plat::AudioClip som(const std::string& nome) { return plat::AudioClip::load(nome); }
plat::AudioClip acerto() { return som("Sons/sample/acerto"); }
plat::AudioClip erro() { return som("Sons/sample/erro"); }
plat::AudioClip falado(const std::string& nome) { return som("Sons/Baloes/" + nome); }

constexpr int kLivro = 51;
constexpr int kUnidade = 7;  // the chain's own unit of the table
std::string figura(const std::string& nome) { return "Imagens/orvik1/" + nome; }
// The lines of one of the chain's screens, from the table.
const engine::ItemConteudo& item(const std::string& tela, int i) {
  static std::map<std::string, engine::Palavras> tabela;
  auto it = tabela.find(tela);
  if (it == tabela.end()) it = tabela.emplace(tela, engine::frases(kLivro, kUnidade, tela)).first;
  return it->second[i];
}
std::string linha(const std::string& tela, int i) { return item(tela, i).texto; }
// The spoken line i of the screen's table entry.
plat::AudioClip falaDaLinha(const std::string& tela, int i) { return som(item(tela, i).clip); }

// The speaker on a target that says its line: the child hears what belongs there.
plat::Button* ouvirLinha(GameObject* alvo, const std::string& nome, plat::Rect r) {
  return plat::ui::button(alvo, nome, r, "", figura("ouvir"));
}

plat::Text* rotulo(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto, int tamanho = 32) {
  plat::Text* t = plat::ui::text(pai, nome, r, texto, tamanho);
  t->raycastTarget = false;
  t->alignment = plat::TextAnchor::MiddleCenter;
  return t;
}

// A screen of the chain: a full-screen node with its drawn background and its instruction on top.
GameObject* tela(GameObject* canvas, const std::string& nome, const std::string& instrucao, bool ativa) {
  GameObject* t = plat::ui::node(canvas, nome, {0, 0, 1920, 1080});
  plat::ui::image(t, nome + "Fundo", {0, 0, 1920, 1080}, figura("fundo"));
  engine::tituloDaInstrucao(t, nome + "Titulo", {0, 485, 1400, 70}, instrucao, 40);
  t->setActive(ativa);
  return t;
}

GameObject* bloqueio(GameObject* pai, const std::string& nome) {
  GameObject* b = &plat::ui::panel(pai, nome, {0, 0, 0, 0.15f})->go();
  b->setActive(false);
  return b;
}

plat::AudioSource* fonte(GameObject* o) {
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}

// A speech balloon (or another picture) with a label that is dragged.
GameObject* peca(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto,
                 const std::string& imagem = figura("balao")) {
  GameObject* o = &plat::ui::image(pai, nome, r, imagem)->go();
  if (!texto.empty()) rotulo(o, "Texto", {0, 0, r.w, r.h}, texto, 26);
  return o;
}

plat::BoxCollider2D* colisor(GameObject* o, bool gatilho) {
  auto* c = o->add<plat::BoxCollider2D>();
  c->isTrigger = gatilho;
  return c;
}

// ---------------------------------------------------------------- dialogues

// Balloon "Balao<n>_<i>" carries line i of the dialogue's table entry and the tag "Resposta <i>".
template <class T>
GameObject* dialogo(GameObject* canvas, const std::string& nome, int n, plat::AudioSource* orelha,
                    Cenas_Challenge_Varnel* holder, bool ativa, bool cruzado = false) {
  GameObject* t = tela(canvas, nome, "complete_dialogue", ativa);
  auto* d = t->add<DialogoBaloes>();
  // The two lines of the dialogue, each on a target of one tag; `cruzado`: the target tagged
  // "Resposta 1" holds the line Resposta2 and the other way round.
  plat::Text* linhas[2];
  plat::Button* ouvir[2];
  for (int i = 0; i < 2; ++i) {
    const std::string k = std::to_string((cruzado ? 1 - i : i) + 1);
    plat::Image* alvo = plat::ui::image(t, "Fala" + std::to_string(n) + "_" + std::to_string(i + 1), {-350, 250.0f - 300.0f * i, 700, 160},
                                        figura("fala"));
    alvo->raycastTarget = false;
    alvo->go().setTag("Resposta " + std::to_string(i + 1));
    colisor(&alvo->go(), false);
    linhas[cruzado ? 1 - i : i] = rotulo(&alvo->go(), "Resposta" + k, {50, 0, 560, 120}, "", 36);
    // The balloon that belongs on this line carries the line's tag: its spoken line is the clue.
    ouvir[i] = ouvirLinha(&alvo->go(), "Ouvir", {-300, 0, 90, 90});
  }
  for (int i = 0; i < 3; ++i) {
    const std::string k = std::to_string(i + 1);
    GameObject* b = peca(t, "Balao" + std::to_string(n) + "_" + k, {550, 250.0f - 220.0f * static_cast<float>(i), 420, 140}, linha(nome, i));
    b->setTag("Resposta " + k);
    b->setLayer(kCamadaPecas);
    colisor(b, true);
    auto* db = b->add<T>();
    db->Sons = {falaDaLinha(nome, 0), falaDaLinha(nome, 1), falaDaLinha(nome, 2), acerto(), erro()};
    db->Orelha = orelha;
    db->Resposta1 = linhas[0];
    db->Resposta2 = linhas[1];
    db->ScriptCenas = holder;
    db->dialogo = d;
    // The third balloon belongs on no line and so stays on screen: the lines' speakers play
    // through it.
    if (i == 2)
      for (int l = 0; l < 2; ++l) ouvir[l]->onClick.add([db = db->template handle<T>(), l] {
        if (db) db->ChamaTocaSom(l);
      });
  }
  plat::Button* prox = engine::figura::botaoRotulado(t, "BtnProximo" + std::to_string(n), {750, -450, 300, 110}, "next", figura("botao"));
  prox->go().setActive(false);
  d->proximo = prox->go().handle();
  return t;
}

// ---------------------------------------------------------------- question boxes

template <class Balloon, class Player>
GameObject* perguntas(GameObject* canvas, const std::string& nome, const int (&alturas)[3], plat::AudioSource* orelha,
                      Cenas_Challenge_Varnel* holder) {
  GameObject* t = tela(canvas, nome, "complete_dialogue", false);
  auto* player = t->add<Player>();
  // The boxes' clues first: box k says the line of the balloon that bears its tag.
  player->Sons = {falaDaLinha(nome, 0), falaDaLinha(nome, 1), falaDaLinha(nome, 2), acerto(), erro()};
  player->Orelha = orelha;
  plat::Text* linha1 = rotulo(t, "TextResposta1_" + nome, {0, 400, 1400, 70}, "", 44);
  plat::Text* linha2 = rotulo(t, "TextResposta2_" + nome, {0, 330, 1400, 70}, "", 44);
  // A column on the left, far enough apart that a drag to one box does not brush another.
  const float ys[3] = {250, 0, -250};
  for (int i = 0; i < 3; ++i) {
    const std::string k = std::to_string(i + 1);
    plat::Image* caixa = plat::ui::image(t, "Pergunta" + k + "_" + nome, {-650, ys[i], 360, 90}, figura("caixa"));
    caixa->raycastTarget = false;
    caixa->go().setTag("colisorPergunta" + k);
    colisor(&caixa->go(), false);
    // Beside the box, clear of a balloon dropped on it.
    ouvirLinha(&caixa->go(), "Ouvir", {240, 0, 90, 90})->onClick.add([player, i] { player->ChamaTocaSons(i); });
  }
  Balloon* primeiro = nullptr;
  for (int i = 0; i < 3; ++i) {
    // Balloon i carries the tag whose home height is alturas[i].
    const std::string k = std::to_string(i + 1);
    GameObject* b = peca(t, "Balao" + k + "_" + nome, {234, static_cast<float>(alturas[i]), 300, 60}, linha(nome, i), figura("botao"));
    b->setTag("colisorPergunta" + k);
    b->setLayer(kCamadaPecas);
    colisor(b, false);
    auto* rb = b->add<plat::Rigidbody2D>();
    rb->setBodyType(plat::BodyType::Kinematic);
    rb->useFullKinematicContacts = true;
    auto* v = b->add<Balloon>();
    v->TextResposta1 = linha1;
    v->TextResposta2 = linha2;
    v->ScriptTocaSons = player;
    v->ScriptCenas = holder;
    if (!primeiro) primeiro = v;
  }
  player->ScriptValidaGame2 = primeiro;
  player->BloqueiaTela = bloqueio(t, "BloqueiaTela_" + nome);
  return t;
}

// ---------------------------------------------------------------- keypad

GameObject* teclado(GameObject* canvas, plat::AudioSource* orelha) {
  GameObject* t = tela(canvas, "Numeros", "listen_write", false);
  auto* j = t->add<ValidaJogo4>();
  plat::Image* verde = plat::ui::image(t, "FundoDisplayVerde", {0, 330, 420, 140}, "", {0.3f, 0.9f, 0.3f, 1});
  plat::Image* vermelho = plat::ui::image(t, "FundoDisplayVermelho", {0, 330, 420, 140}, "", {1, 0.5f, 0.5f, 1});
  verde->setEnabled(false);
  vermelho->setEnabled(false);
  j->FundoDisplayVerde = verde->go().handle();
  j->FundoDisplayVermelho = vermelho->go().handle();
  j->TextNumbers = rotulo(t, "TextNumbers", {0, 330, 400, 120}, "", 80);
  plat::Button* ouvir = plat::ui::button(t, "BtnOuvirNumero", {-600, 330, 150, 150}, "", figura("ouvir"));
  j->OuvirSom = ouvir;
  ouvir->onClick.add([j] { j->ChamaTocaSons(); });
  GameObject* teclas = plat::ui::node(t, "Teclado", {0, -150, 600, 760});
  for (int d = 0; d <= 9; ++d) {
    const int i = d == 0 ? 10 : d - 1;
    const float x = -200.0f + 200.0f * static_cast<float>(i % 3), y = 270.0f - 180.0f * static_cast<float>(i / 3);
    plat::Button* b = plat::ui::button(teclas, "Tecla" + std::to_string(d), {x, y, 170, 150}, std::to_string(d), figura("tecla"));
    b->onClick.add([j, d] { j->PegaClique(d); });
  }
  plat::Button* limpa = plat::ui::button(teclas, "TeclaLimpa", {200, -270, 170, 150}, "C", figura("tecla"));
  limpa->onClick.add([j] { j->PegaClique(-1); });
  GameObject* cobre = &plat::ui::image(t, "Telabranca", {0, -150, 620, 780}, "", {1, 1, 1, 0.7f})->go();
  cobre->setActive(false);
  j->Telabranca = cobre->handle();
  j->Orelha = orelha;
  for (int n = 11; n <= 19; ++n) j->Sons.push_back(falado(std::to_string(n)));
  j->Sons.push_back(acerto());
  j->Sons.push_back(erro());
  return t;
}

// ---------------------------------------------------------------- trucks

// The side of the square a dragged picture touches the trucks with: a fingertip's.
constexpr float kToqueDoDedo = 60;

GameObject* caminhoes(GameObject* canvas, plat::AudioSource* orelha) {
  // No word is spoken: the child reads the trucks' words and drags the pictures onto them.
  GameObject* t = tela(canvas, "Jogo 5", "drag_picture", false);
  auto* j = t->add<ValidaJogo5>();
  GameObject* painel = plat::ui::node(t, "PainelCaminhoes", {-300, 200, 1500, 200});
  j->PainelCaminhoes = painel->handle();
  for (int i = 0; i < 5; ++i) {
    GameObject* c = &plat::ui::image(painel, "Caminhao" + std::to_string(i), {-600.0f + 300.0f * i, 0, 260, 160},
                                     figura("caminhao"))->go();
    c->get<plat::Image>()->raycastTarget = false;
    c->setTag("tag" + std::to_string(i));
    colisor(c, true);
    // The truck's word on a sign above it, clear of the wheels and dark on light.
    plat::Image* placa = plat::ui::image(c, "Placa", {0, 120, 250, 70}, figura("cartao"));
    placa->raycastTarget = false;
    placa->preserveAspect = false;
    rotulo(c, "Palavra", {0, 120, 220, 44}, "", 30)->color = {0.17f, 0.18f, 0.26f, 1};
    plat::Image* carga = plat::ui::image(c, "Carga" + std::to_string(i), {0, 40, 120, 70}, "Baloes/CaixaFechada");
    carga->raycastTarget = false;
    carga->setEnabled(false);
    j->Caminhoes.push_back(c->handle());
    j->Cargas.push_back(carga->go().handle());
  }
  for (int i = 0; i < 5; ++i) {
    GameObject* p = &plat::ui::image(t, "Pergunta" + std::to_string(i), {-600.0f + 300.0f * i, -300, 180, 180})->go();
    p->setLayer(kCamadaPecas);
    // The picture touches a truck where the finger holding it goes (the picture follows the
    // pointer): a picture as wide as the gap between two trucks would touch both at once, and the
    // one touched last decides, whichever the finger is over.
    plat::BoxCollider2D* toque = colisor(p, true);
    toque->autoSizeFromRect = false;
    toque->size = {kToqueDoDedo, kToqueDoDedo};
    auto* db = p->add<DragBaloes5>();
    db->ScriptValidaJogo5 = j;
    j->Perguntas.push_back(p->handle());
  }
  const engine::Palavras palavras = engine::palavras(kLivro, kUnidade, "Jogo 5");
  for (size_t i = 0; i < j->Palavras.size(); ++i) {
    j->Palavras[i] = palavras[static_cast<int>(i)].texto;
    j->Imagens.push_back(palavras[static_cast<int>(i)].figura);
  }
  j->Sons = {acerto(), erro()};
  j->Orelha = orelha;
  j->Bloqueio = bloqueio(t, "Bloqueio5");
  return t;
}

// ---------------------------------------------------------------- boxes

GameObject* caixas(GameObject* canvas, Cenas_Challenge_Varnel* holder, plat::AudioSource* orelha) {
  // The same: the labels are read, the pictures dragged into their boxes.
  GameObject* t = tela(canvas, "Game5", "drag_picture", false);
  GameObject* fundo = plat::ui::node(t, "Background", {0, 0, 1920, 1080});
  auto* j = t->add<ValidaGame5>();
  for (const auto& w : j->Respostas) {
    plat::Image* img = plat::ui::image(t, "Imagem" + w, {0, 0, 10, 10}, "Baloes/" + w);
    img->go().setActive(false);
    j->Imagens.push_back(img->go().handle());
  }
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    const float x = -700.0f + 350.0f * i;
    plat::Image* aberta = plat::ui::image(fundo, "Caixa" + n, {x, -300, 260, 220}, "Baloes/CaixaAberta");
    aberta->raycastTarget = false;
    colisor(&aberta->go(), true);
    plat::Image* fechada = plat::ui::image(t, "CaixaFechada" + n, {0, 0, 10, 10}, "Baloes/CaixaFechada");
    fechada->go().setActive(false);
    plat::Text* r = rotulo(fundo, "Rotulo" + n, {x, -450, 300, 60}, "", 34);
    j->FundoCaixasAbertas.push_back(aberta->go().handle());
    j->FundoCaixasFechadas.push_back(fechada->go().handle());
    j->FundoTextos.push_back(r->go().handle());
  }
  GameObject* faixa = plat::ui::node(fundo, "BackGroundObjetos", {-400, 45, 1200, 200});
  j->BgObjetos = faixa->handle();
  for (int i = 0; i < 5; ++i) {
    GameObject* p = &plat::ui::image(faixa, "FundoCaixa" + std::to_string(i + 1), {-500.0f + 250.0f * i, 0, 180, 180})->go();
    p->setLayer(kCamadaPecas);
    colisor(p, true);
    auto* po = p->add<PositionObjects>();
    po->ScriptValidaGame5 = j;
    j->FundoCaixas.push_back(p->handle());
  }
  j->Sons = {acerto(), erro()};
  j->Orelha = orelha;
  j->ScriptCenas = holder;
  return t;
}

// ---------------------------------------------------------------- letters
// Nothing is heard: the child reads the word and taps the letters that complete it.

GameObject* letras(GameObject* canvas, Cenas_Challenge_Varnel* holder, plat::AudioSource* orelha) {
  GameObject* t = tela(canvas, "Game6", "complete_word", false);
  // The template sits outside the buttons' place; its copies are named after their letters.
  plat::Button* modelo = plat::ui::button(t, "BotaoLetra", {0, 0, 90, 90}, "?", figura("tecla"));
  auto* clica = modelo->go().add<ClicaObjetos>();
  modelo->onClick.add([c = clica->handle<ClicaObjetos>()] {
    if (c) c->Clica();
  });
  modelo->go().setActive(false);
  auto* j = t->add<ValidaGame6>();
  j->Botao = modelo->go().handle();
  j->Scriptcenas_Challenge_Varnel = holder;
  for (int i = 0; i < 7; ++i)
    j->PalavraAtual.push_back(rotulo(t, "Letra" + std::to_string(i), {-480.0f + 160.0f * i, 300, 140, 140}, "", 96));
  plat::Image* bau = plat::ui::image(t, "Bau", {-750, 300, 200, 200}, "Baloes/Bau0");
  j->Bau = bau->go().handle();
  for (int i = 1; i <= 7; ++i) {
    plat::Image* e = plat::ui::image(t, "ImagemErro" + std::to_string(i), {0, 0, 10, 10}, "Baloes/Bau" + std::to_string(i));
    e->go().setActive(false);
    j->ImagensErro.push_back(e->go().handle());
  }
  GameObject* lugar = plat::ui::node(t, "PosicaoLetras", {0, -200, 1400, 420});
  auto* grade = lugar->add<plat::GridLayoutGroup>();
  grade->cellSize = {90, 90};
  grade->spacing = {14, 14};
  grade->constraint = plat::GridLayoutGroup::Constraint::FixedColumnCount;
  grade->constraintCount = 13;
  j->Sons = {som("Sons/acerto3"), erro()};
  j->Orelha = orelha;
  return t;
}

// ---------------------------------------------------------------- butterflies

GameObject* borboletas(GameObject* canvas, Cenas_Challenge_Varnel* holder, plat::AudioSource* orelha) {
  GameObject* t = tela(canvas, "Game7", "listen_touch", false);
  auto* j = t->add<ValidaGame7>();
  j->Scriptcenas_Challenge_Varnel = holder;
  GameObject* parque = plat::ui::node(t, "Parque", {0, 0, 1920, 1080});
  j->Parque = parque->handle();
  const engine::Palavras nomes = engine::palavras(kLivro, kUnidade, "Game7");
  for (int b = 0; b < 10; ++b) {
    const float x = -720.0f + 360.0f * static_cast<float>(b % 5), y = b < 5 ? -60.0f : -300.0f;
    plat::Button* bt = plat::ui::button(parque, "Borboleta" + std::to_string(b), {x, y, 160, 130}, "",
                                        "Baloes/Borboleta");
    plat::Image* asa = plat::ui::image(&bt->go(), "Asa", {0, 0, 120, 90}, "Baloes/Asa");
    asa->raycastTarget = false;
    // The child the butterfly is named after, on its wings.
    plat::Image* crianca = plat::ui::image(&bt->go(), "Crianca", {0, 5, 80, 80}, nomes[b].figura);
    crianca->raycastTarget = false;
    crianca->preserveAspect = true;
    rotulo(&bt->go(), "Nome", {0, -85, 200, 40}, nomes[b].texto, 28);
    bt->onClick.add([j, b] { j->EscolheBorboleta(b); });
    j->Borboletas.push_back(bt->go().handle());
    GameObject* lugar = plat::ui::node(t, "Trajeto" + std::to_string(b), {-810.0f + 180.0f * b, 420, 10, 10});
    j->Trajetos.push_back(lugar->handle());
    j->Sons.push_back(som(nomes[b].clip));
  }
  j->Sons.push_back({});
  j->Sons.push_back(acerto());
  j->Sons.push_back(erro());
  j->Erro = plat::ui::node(t, "ErroBorboleta", {800, -470, 10, 10})->handle();
  for (const char* cor : {"AnimaLaranja", "AnimaAzul"}) {
    plat::Image* voa = plat::ui::image(t, cor, {0, 0, 160, 130}, std::string("Baloes/") + cor);
    voa->raycastTarget = false;
    voa->setEnabled(false);
    (cor[5] == 'L' ? j->AnimaLaranja : j->AnimaAzul) = voa->go().handle();
  }
  plat::Button* ouvir = plat::ui::button(parque, "BtnOuvirBorboleta", {0, 250, 150, 150}, "", figura("ouvir"));
  ouvir->onClick.add([j] { j->ChamaTocaSom(); });
  j->Bloqueio = bloqueio(t, "Bloqueio7");
  j->Orelha = orelha;

  j->fechamento = kit::placar(t, nomesDoPlacar51());
  return t;
}

// ---------------------------------------------------------------- lines

// The line game on `t`, its component on `dono` (the screen itself, or a node above it); `fim` is
// what it shows when it ends. Each plate has a speaker that says its word.
void ligar(GameObject* t, GameObject* dono, plat::AudioSource* orelha, GameObject* fim) {
  auto* j = dono->add<ValidaJogo6>();
  const engine::Palavras palavras = engine::palavras(kLivro, 5, "LIGAR_PALAVRAS_51");
  for (int i = 0; i < 4; ++i) {
    const std::string k = std::to_string(i);
    const float y = 330.0f - 220.0f * i;
    GameObject* placa = &plat::ui::image(t, "Placa" + k, {-600, y, 360, 120}, figura("placa"))->go();
    placa->get<plat::Image>()->raycastTarget = false;
    rotulo(placa, "Palavra", {40, 0, 260, 100}, "", 40);
    // The line object at the plate's right edge, with no size: the line runs from there to the handle.
    GameObject* linha = plat::ui::node(placa, "Linha" + k, {180, 0, 0, 0});
    auto* l = linha->add<engine::UILineRenderer_Personal>();
    l->LineThickness = 6;
    l->Points = {{0, 0}, {0, 0}};
    plat::Button* alca = plat::ui::button(linha, "Alca" + k, {0, 0, 60, 60}, "", figura("alca"));
    alca->go().setLayer(kCamadaPecas);
    colisor(&alca->go(), true);
    auto* db = alca->go().add<DragBaloes6>();
    db->ScriptValidaJogo6 = j;
    j->FundoPerguntas.push_back(placa->handle());
    j->PontosPergunta.push_back(linha->handle());

    plat::Image* alvo = plat::ui::image(t, "Resposta" + k, {550, y, 200, 180}, figura("quadro"));
    alvo->raycastTarget = false;
    colisor(&alvo->go(), true);
    // The picture itself is given by the game as it deals the words.
    plat::Image* imagem = plat::ui::image(&alvo->go(), "Imagem" + k, {0, 0, 150, 150}, palavras[i].figura);
    imagem->raycastTarget = false;
  }
  for (size_t i = 0; i < j->Palavras.size(); ++i) {
    j->Palavras[i] = palavras[static_cast<int>(i)].texto;
    j->Imagens.push_back(palavras[static_cast<int>(i)].figura);
  }
  // The plate's speaker says the word the plate shows once the game has dealt them.
  for (int i = 0; i < 4; ++i) {
    GameObject* placa = j->FundoPerguntas[static_cast<size_t>(i)].get();
    plat::Button* ouvir = plat::ui::button(placa, "Ouvir", {-150, 0, 70, 70}, "", figura("ouvir"));
    ouvir->onClick.add([orelha, palavras, texto = placa->getInChildren<plat::Text>(true)->handle<plat::Text>()] {
      if (!orelha || !texto) return;
      for (int w = 0; w < static_cast<int>(palavras.size()); ++w)
        if (palavras[w].texto == texto->text) orelha->playOneShot(som(palavras[w].clip));
    });
  }
  j->Sons = {acerto(), erro()};
  j->Orelha = orelha;
  j->Bloqueio = bloqueio(t, "Bloqueio6");
  j->proximoJogo = fim->handle();
}

// Shows `proximo` and hides `atual` (the dialogues' way on).
void segue(plat::Button* b, GameObject* atual, GameObject* proximo) {
  b->onClick.add([a = atual->handle(), p = proximo->handle()] {
    if (p) p->setActive(true);
    if (a) a->setActive(false);
  });
}

}  // namespace

void buildCadeiaBaloes(plat::Scene& s) {
  auto* registro = engine::registraInicio(s, 7, engine::gravaDidaticos::CHALLENGE);
  GameObject* controle = &registro->go();
  plat::AudioSource* orelha = fonte(controle);

  GameObject* canvas = plat::ui::canvas(s, "Canvas", 20);
  auto* holder = canvas->add<Cenas_Challenge_Varnel>();

  GameObject* d1 = dialogo<DragBaloes>(canvas, "Dialogo1", 1, orelha, holder, true, true);
  GameObject* d2 = dialogo<DragBaloes2>(canvas, "Dialogo2", 2, orelha, holder, false);
  GameObject* d3 = dialogo<DragBaloes3>(canvas, "Dialogo3", 3, orelha, holder, false);
  const int alturas[3] = {44, -64, -174};
  const int alturas4[3] = {-174, -64, 44};
  GameObject* g2 = perguntas<ValidaGame2, TocaSons>(canvas, "Game2", alturas, orelha, holder);
  GameObject* g3 = perguntas<ValidaGame3, TocaSonsGame3>(canvas, "Game3", alturas, orelha, holder);
  GameObject* g4 = perguntas<ValidaGame4, TocaSonsGame4>(canvas, "Game4", alturas4, orelha, holder);
  GameObject* numeros = teclado(canvas, orelha);
  GameObject* jogo5 = caminhoes(canvas, orelha);
  // The line game comes after the trucks. Its component is on a node shown from the start, above
  // its screen: it deals its words and sets the chain's counters to 0 as the chain opens, with the
  // first dialogue, so the games before it still count.
  GameObject* jogo6 = plat::ui::node(canvas, "Jogo6", {0, 0, 1920, 1080});
  GameObject* linhas = tela(jogo6, "Jogo6Tela", "listen_match", false);
  GameObject* g5 = caixas(canvas, holder, orelha);
  ligar(linhas, jogo6, orelha, g5);
  GameObject* g6 = letras(canvas, holder, orelha);
  GameObject* g7 = borboletas(canvas, holder, orelha);

  segue(d1->get<DialogoBaloes>()->proximo->get<plat::Button>(), d1, d2);
  segue(d2->get<DialogoBaloes>()->proximo->get<plat::Button>(), d2, d3);
  segue(d3->get<DialogoBaloes>()->proximo->get<plat::Button>(), d3, g2);
  for (auto [g, prox] : {std::pair{g2, g3}, std::pair{g3, g4}, std::pair{g4, numeros}})
    for (auto* v : g->getAllInChildren<ValidaGame2>(true)) v->proxJogo = prox->handle();
  numeros->get<ValidaJogo4>()->proxJogo = jogo5->handle();
  jogo5->get<ValidaJogo5>()->proxJogo = linhas->handle();
  for (auto* p : g5->getAllInChildren<PositionObjects>(true)) p->proxJogo = g6->handle();
  g6->get<ValidaGame6>()->proxJogo = g7->handle();

  holder->Game1 = d1->handle();
  holder->Game2 = g2->handle();
  holder->Game3 = g3->handle();
  holder->Game4 = g4->handle();
  holder->Game5 = g5->handle();
  holder->Game6 = g6->handle();
  holder->Game7 = g7->handle();
  camadas(*canvas);
}

void buildLigarPalavras(plat::Scene& s) {
  GameObject* controle = s.create("controle");
  plat::AudioSource* orelha = fonte(controle);
  GameObject* canvas = plat::ui::canvas(s, "Canvas", 20);
  GameObject* t = tela(canvas, "Jogo6", "listen_match", true);
  GameObject* fim = &plat::ui::panel(canvas, "PnlFim", {1, 1, 1, 0.95f})->go();
  rotulo(fim, "TxtFim", {0, 100, 900, 120}, "Well done!", 64);
  engine::figura::botaoRotulado(fim, "BtnVoltar", {0, -200, 300, 110}, "back", figura("botao"))->onClick.add([] { kit::fechaCenaChamada(); });
  fim->setActive(false);
  ligar(t, t, orelha, fim);
  camadas(*canvas);
}

}  // namespace orvik1
