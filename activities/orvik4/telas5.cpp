#include "activities/orvik4/telas5.h"

#include <array>
#include <vector>

#include "activities/kit/instrucao.h"
#include "activities/orvik4/aparencia.h"
#include "engine/conteudo_tela.h"
#include "platform/ui/ui_build.h"

namespace orvik4 {

namespace {

using plat::GameObject;

plat::AudioClip som(const std::string& nome) { return plat::AudioClip::load("Sons/orvik4/" + nome); }
std::string figura(const std::string& nome) { return "Imagens/orvik4/" + nome; }

// The screen object with its background and title, hidden; its audio source.
template <class T>
T* tela(GameObject* pai, const std::string& nome, const std::string& instrucao) {
  GameObject* t = plat::ui::node(pai, nome, {0, 0, 1920, 1080});
  plat::ui::image(t, nome + "Fundo", {0, 0, 1920, 1080}, "Imagens/orvik45/fundo");
  plat::Text* titulo = plat::ui::text(t, nome + "Titulo", {0, 470, 1400, 80}, "", 40);
  titulo->raycastTarget = false;
  kit::instrucao(titulo, instrucao);  // the table's, in the app's language
  T* c = t->add<T>();
  c->JogoAtual = t;
  c->Orelha = t->add<plat::AudioSource>();
  c->Orelha->playOnAwake = false;
  t->setActive(false);
  return c;
}

// The blocker over everything the screen holds: add it last.
void bloqueio(TelaDeSons* c) {
  GameObject* b = &plat::ui::panel(&c->go(), c->go().name() + "Bloqueio", {0, 0, 0, 0.2f})->go();
  b->setActive(false);
  c->Bloqueio = b;
}

// The backpack screen's stage: 1280 x 720, scaled over the 1920 x 1080 screen; its panels' places
// are counted from its left edge.
constexpr float kLarguraPalco = 1280, kAlturaPalco = 720, kEscalaPalco = 1920.0f / kLarguraPalco;
// The pocket's right edge: the contents, 210 wide, lie wholly left of it open (at 420) and wholly
// right of it closed (at 640).
constexpr float kFimBolso = 528, kLarguraConteudo = 210;
static_assert(Orvi4_3_part5::kAbertoEsquerda + kLarguraConteudo / 2 <= kFimBolso);
static_assert(Orvi4_3_part5::kFechadoEsquerda - kLarguraConteudo / 2 >= kFimBolso);

// A place counted from the stage's left edge, on the screen.
float noPalco(float x) { return (x - kLarguraPalco / 2) * kEscalaPalco; }

GameObject* palco(GameObject* pai, const std::string& nome) {
  GameObject* p = plat::ui::node(pai, nome, {0, 0, kLarguraPalco, kAlturaPalco});
  p->setLocalScale({kEscalaPalco, kEscalaPalco, 1});
  return p;
}

// A panel on the stage (or the pocket), at `x` from its left edge; `pivot` is the panel's point
// that stands there.
GameObject* noTrilho(GameObject* pai, const std::string& nome, float x, plat::Vec2 pivot, plat::Vec2 tamanho) {
  GameObject* g = plat::ui::node(pai, nome, {0, 0, tamanho.x, tamanho.y});
  g->tf().anchorMin = g->tf().anchorMax = {0, 0.5f};
  g->tf().pivot = pivot;
  g->setAnchoredPosition({x, -27});
  return g;
}

}  // namespace

Orvi4_1_part5* telaOrvi4_1_part5(GameObject* pai, const std::string& nome) {
  auto* c = tela<Orvi4_1_part5>(pai, nome, "name_picture");
  GameObject* t = &c->go();
  for (const char* n : {"notebook", "eraser", "ruler", "pencil", "pencil_case", "pen"}) {
    c->ImagensRodada.push_back(figura(n));
    c->Sons.push_back(som(n));
  }
  c->Sons.push_back(som("acerto"));
  c->Sons.push_back(som("erro"));
  c->LocalImagensRodada = plat::ui::image(t, "Figura", {0, 150, 360, 360});
  plat::InputField* campo = plat::ui::inputField(t, "InputTexto", {-80, -170, 760, 100});
  c->InputTexto = campo;
  c->InputUnderline = plat::ui::text(t, "InputUnderline", {-80, -240, 760, 60}, "", 40);
  c->InputUnderline->raycastTarget = false;
  plat::Button* check = engine::rotulo(plat::ui::button(t, "BotaoCheck", {480, -170, 220, 100}, "Check"), "check");
  c->BotaoCheck = check;
  auto h = c->handle<Orvi4_1_part5>();
  campo->onValueChanged.add([h](const std::string&) { if (h) h->CompletaPalavraInput(); });
  check->onClick.add([h] { if (h) h->ValidaClique(); });
  bloqueio(c);
  return c;
}

Orvi4_5_part5* telaOrvi4_5_part5(GameObject* pai, const std::string& nome) {
  auto* c = tela<Orvi4_5_part5>(pai, nome, "count_bubbles");
  GameObject* t = &c->go();
  c->Sons = {som("acerto"), som("erro")};
  for (int i = 0; i < Orvi4_5_part5::kBolhas; ++i) {
    const float x = -810.0f + 180.0f * static_cast<float>(i % 10), y = 360.0f - 110.0f * static_cast<float>(i / 10);
    plat::Image* b = plat::ui::image(t, "Bolha" + std::to_string(i), {x, y, 90, 90}, figura("bolha"), {0.6f, 0.85f, 1, 1});
    b->raycastTarget = false;
    b->go().setActive(false);
    c->Bolhas.push_back(&b->go());
  }
  c->Resposta = plat::ui::inputField(t, "Resposta", {-150, -300, 600, 100});
  plat::Button* check = engine::rotulo(plat::ui::button(t, "BotaoCheck", {350, -300, 220, 100}, "Check"), "check");
  auto h = c->handle<Orvi4_5_part5>();
  check->onClick.add([h] { if (h) h->ValidaValor(); });
  bloqueio(c);
  return c;
}

Orvi4_1_part6* telaOrvi4_1_part6(GameObject* pai, const std::string& nome) {
  auto* c = tela<Orvi4_1_part6>(pai, nome, "dice_number");
  GameObject* t = &c->go();
  c->Sons = {som("acerto"), som("erro")};
  for (int i = 0; i < 4; ++i) c->Maos.push_back(figura("mao" + std::to_string(i)));
  for (const char* d : {"dados10", "dados12", "dados8"}) c->DadosResultados.push_back(figura(d));
  plat::Button* mao = plat::ui::button(t, "BotaoMao", {-600, 150, 260, 260}, "", c->Maos[0]);
  c->BotaoMao = mao;
  for (int i = 0; i < 3; ++i) {
    plat::Image* d = plat::ui::image(t, "DadoCaindo" + std::to_string(i), {-250.0f + 120 * i, 150.0f - 60 * i, 160, 160},
                                     figura("dado_caindo" + std::to_string(i)));
    d->raycastTarget = false;
    d->go().setActive(false);
    c->DadoSCaindo.push_back(&d->go());
  }
  plat::Image* resultado = plat::ui::image(t, "LugarResultado", {250, 150, 420, 220});
  resultado->raycastTarget = false;
  resultado->go().setActive(false);
  c->LugarResultado = resultado;
  c->Resposta = plat::ui::inputField(t, "Resposta", {-150, -250, 600, 100});
  plat::Button* check = engine::rotulo(plat::ui::button(t, "Check", {350, -250, 220, 100}, "Check"), "check");
  c->Check = check;
  auto h = c->handle<Orvi4_1_part6>();
  mao->onClick.add([h] { if (h) h->ChamaAnimaMao(); });
  check->onClick.add([h] { if (h) h->ValidaClique(); });
  bloqueio(c);
  return c;
}

Orvi4_3_part5* telaOrvi4_3_part5(GameObject* pai, const std::string& nome) {
  auto* c = tela<Orvi4_3_part5>(pai, nome, "listen_backpack");
  GameObject* t = &c->go();
  c->Sons = {som("acerto"), som("erro")};
  for (int r = 0; r < Orvi4_3_part5::kLinhas; ++r) c->Sons.push_back(som("mochila" + std::to_string(r)));
  auto h = c->handle<Orvi4_3_part5>();
  plat::Button* ouvir = botaoOuvir(t, "BotaoSom", {-780, 330, 130, 130});
  ouvir->onClick.add([h] { if (h) h->ChamaTocaSom(0); });
  c->BotaoSom = ouvir;
  // The panels slide on a 1280 x 720 stage drawn over the whole screen, their places counted from
  // its left edge. The backpack stands where its contents come to rest once open; the contents wait
  // to its right, in the part of the stage the pocket leaves unseen, and slide out of it as it opens;
  // the answers wait off the right edge and come in beside the contents.
  GameObject* bolso = palco(t, "Bolso");
  bolso->setSizeDelta({kFimBolso, kAlturaPalco});
  bolso->tf().pivot = {0, 0.5f};
  bolso->setAnchoredPosition({-kLarguraPalco / 2 * kEscalaPalco, 0});  // its left edge on the screen's
  bolso->add<plat::RectMask2D>();
  GameObject* esquerda = noTrilho(bolso, "PainelEsquerda", Orvi4_3_part5::kFechadoEsquerda, {0.5f, 0.5f}, {kLarguraConteudo, 360});
  plat::ui::image(esquerda, "Conteudo", {0, 0, kLarguraConteudo, 360}, figura("mochila_aberta"))->raycastTarget = false;
  c->PainelEsquerda = esquerda;
  GameObject* direita = noTrilho(palco(t, "Respostas"), "PainelDireita", Orvi4_3_part5::kFechadoDireita, {0, 0.5f}, {440, 400});
  plat::ui::image(direita, "FundoRespostas", {0, 0, 440, 400}, "Imagens/orvik45/painel");
  plat::Button* sim = plat::ui::button(direita, "BotaoSim", {0, 80, 400, 110}, "?");
  plat::Button* nao = plat::ui::button(direita, "BotaoNao", {0, -80, 400, 110}, "?");
  sim->onClick.add([h] { if (h) h->ValidaClique("Sim"); });
  nao->onClick.add([h] { if (h) h->ValidaClique("Nao"); });
  // Its pieces stand about its middle, not about its left edge where it is placed.
  for (GameObject* f : direita->children()) f->setAnchoredPosition(f->localPosition().xy());
  c->BotaoSim = sim;
  c->BotaoNao = nao;
  c->PainelDireita = direita;
  // Over what it holds, so that closing it hides them at once; tappable through a clear child
  // while its picture is hidden.
  plat::Button* mochila = plat::ui::button(t, "Mochila", {noPalco(Orvi4_3_part5::kAbertoEsquerda), -40, 420, 500}, "", figura("mochila"));
  plat::ui::image(&mochila->go(), "Toque", {0, 0, 420, 500}, "", {1, 1, 1, 0});
  mochila->onClick.add([h] { if (h) h->CliqueMochila(); });
  c->Mochila = mochila;
  bloqueio(c);
  return c;
}

Orvi4_3_part6* telaOrvi4_3_part6(GameObject* pai, const std::string& nome) {
  auto* c = tela<Orvi4_3_part6>(pai, nome, "count_jar");
  GameObject* t = &c->go();
  c->Sons = {som("acerto"), som("erro")};
  for (int i = 0; i < 4; ++i) c->Potes.push_back(figura("pote" + std::to_string(i)));
  plat::Button* jarro = plat::ui::button(t, "BotaoJarro", {-700, 260, 240, 300}, "", c->Potes[0]);
  auto h = c->handle<Orvi4_3_part6>();
  jarro->onClick.add([h] { if (h) h->ChamaAnimaJarro(); });
  c->BotaoJarro = jarro;
  GameObject* painel = plat::ui::node(t, "PainelBotoes", {0, -250, 1400, 200});
  // The sweets the jar poured out, to be counted.
  plat::ui::image(painel, "Doces", {150, 330, 560, 420}, figura("doces"))->raycastTarget = false;
  for (int i = 0; i < 5; ++i) {
    const int n = 10 * (i + 1);
    plat::Button* b = plat::ui::button(painel, "N" + std::to_string(n), {-560.0f + 280 * i, 0, 220, 160}, std::to_string(n));
    b->onClick.add([h, n] { if (h) h->ValidaClique(n); });
    c->Botoes.push_back(&b->go());
  }
  painel->setActive(false);
  c->PainelBotoes = painel;
  GameObject* circulo = &plat::ui::image(t, "Circulo", {300, 150, 300, 300}, figura("circulo"), {0.2f, 0.8f, 0.2f, 0.5f})->go();
  circulo->setActive(false);
  c->Circulo = circulo;
  bloqueio(c);
  return c;
}

Orvi4_5_part6* telaOrvi4_5_part6(GameObject* pai, const std::string& nome) {
  auto* c = tela<Orvi4_5_part6>(pai, nome, "listen_sentence");
  GameObject* t = &c->go();
  for (int i = 0; i < Orvi4_5_part6::kFrases; ++i) c->Sons.push_back(som("frase" + std::to_string(i)));
  c->Sons.push_back(som("acerto"));
  c->Sons.push_back(som("erro"));
  auto h = c->handle<Orvi4_5_part6>();
  GameObject* audios = plat::ui::node(t, "PainelAudios", {0, 330, 1500, 140});
  for (int i = 0; i < Orvi4_5_part6::kFrases; ++i) {
    plat::Button* b = botaoOuvir(audios, "Audio" + std::to_string(i), {-625.0f + 250 * i, 0, 120, 120});
    b->onClick.add([h, i] { if (h) h->EscolheAudio(i); });
    c->BotoesAudios.push_back(&b->go());
  }
  c->PainelAudios = audios;
  GameObject* opcoes = plat::ui::node(t, "PainelOpcoes", {0, -120, 1800, 640});
  for (int k = 0; k < 2 * Orvi4_5_part6::kFrases; ++k) {
    const float x = k < 6 ? -450.0f : 450.0f, y = 250.0f - 100.0f * static_cast<float>(k % 6);
    plat::Image* fundo = plat::ui::image(opcoes, "Fundo" + std::to_string(k), {x, y, 820, 96}, "", {1, 0.8f, 0.1f, 1});
    fundo->raycastTarget = false;
    fundo->go().setActive(false);
    c->FundoBotoes.push_back(&fundo->go());
    plat::Button* b = plat::ui::button(opcoes, "Opcao" + std::to_string(k), {x, y, 800, 84}, "?");
    b->onClick.add([h, k] { if (h) h->EscolheOpcao(k); });
    c->BotoesOpcoes.push_back(&b->go());
  }
  c->PainelOpcoes = opcoes;
  bloqueio(c);
  return c;
}

}  // namespace orvik4
