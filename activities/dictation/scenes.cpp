#include "activities/dictation/scenes.h"

#include "activities/dictation/dic4.h"
#include "activities/dictation/drag_dictation.h"
#include "activities/kit/camada.h"
#include "engine/figuras.h"
#include "engine/conteudo_tela.h"
#include "activities/kit/placar.h"
#include "engine/grava_didaticos.h"
#include "engine/teclado.h"
#include "platform/physics/physics.h"
#include "platform/text/text.h"
#include "platform/ui/ui_build.h"

namespace dictation {

namespace {

// The rounds of the dictation, three words each, in the table's order: each word typed in
// capitals, with its clip and picture.
std::vector<PalavrasDictation> rodadas(const engine::AtividadeConteudo& atividade) {
  const engine::Palavras palavras(atividade.palavras);
  std::vector<PalavrasDictation> lista;
  for (size_t r = 0; r < palavras.size() / 3; ++r) {
    PalavrasDictation p;
    p.Rodada = "Round " + std::to_string(r + 1);
    for (size_t k = 0; k < 3; ++k) {
      const engine::ItemConteudo& w = palavras[static_cast<int>(3 * r + k)];
      FraseDictation f;
      f.StrNumFrase = plat::text::upper(w.texto);
      f.RespCerta = f.StrNumFrase;
      f.AudiosJogo = plat::AudioClip::load(w.clip);
      f.ImagensJogo = w.figura;
      p.Palavra.push_back(std::move(f));
    }
    lista.push_back(std::move(p));
  }
  return lista;
}

}  // namespace

void buildDictation(plat::Scene& s, const Ditado& ditado) {
  engine::registraInicio(s, ditado.numero, engine::gravaDidaticos::DICTATION);
  const engine::AtividadeConteudo& conteudo = engine::conteudo().atividade(ditado.livro, ditado.unidade(), ditado.cena());
  const std::string instrucao = conteudo.instrucao.empty() ? "listen_drag" : conteudo.instrucao;

  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 20);
  plat::ui::panel(canvas, "Fundo", {1, 1, 1, 1})->sprite = "Imagens/orvik1/papel";
  engine::tituloDaInstrucao(canvas, "Titulo", {0, 480, 1400, 70}, instrucao, 40);
  plat::InputField* letra = plat::ui::inputField(canvas, "Letra", {0, 0, 24, 56});
  letra->go().get<plat::Image>()->sprite = "Imagens/orvik1/letra";
  letra->go().add<plat::BoxCollider2D>();
  // A letter typed on the keyboard moves on to the next empty letter field of its word box.
  letra->go().add<engine::PulaInput>();
  letra->go().setActive(false);
  // Off the screen and see-through: it only takes the focus back.
  plat::ui::inputField(canvas, "Rebote", {0, -1000, 10, 10})->go().get<plat::Image>()->color = {0, 0, 0, 0};

  // The pictures and targets, shown in the drag phase.
  plat::GameObject* respostas = plat::ui::node(canvas, "Respostas", {0, 0, 1920, 1080});
  Dic4_16* tela = ditado.tela(*canvas);
  for (size_t k = 0; k < 3; ++k) {
    const float x = -600.0f + 600.0f * static_cast<float>(k);
    // The target a frame behind its picture: the picture is seen whole.
    plat::Image* alvo = plat::ui::image(respostas, "Alvo" + std::to_string(k + 1), {x, -300, 220, 220}, "Imagens/orvik1/alvo");
    alvo->go().add<plat::BoxCollider2D>();
    tela->FundoRespostas[k] = alvo->go().handle();
    tela->FundoImagens[k] = plat::ui::image(respostas, "Imagem" + std::to_string(k + 1), {x, -300, 180, 180});
    tela->FundoImagens[k]->raycastTarget = false;
  }
  respostas->setActive(false);

  const float xs[3] = {-312, -28, 253};
  for (size_t i = 0; i < 3; ++i) {
    plat::Image* caixa = plat::ui::image(canvas, "Fundo" + std::to_string(i + 1), {xs[i], 138, 280, 80}, "InputNormal");
    caixa->go().add<plat::BoxCollider2D>()->isTrigger = true;
    // The letter fields side by side.
    auto* fila = caixa->go().add<plat::HorizontalLayoutGroup>();
    fila->childAlignment = plat::TextAnchor::MiddleCenter;
    fila->childForceExpandWidth = fila->childForceExpandHeight = false;
    fila->spacing = 2;
    auto* drag = caixa->go().add<DragAndDropDictation>();
    drag->setEnabled(false);
    drag->ChamaTocarSomAcerto.add([tela] { tela->ChamaAcerto(); });
    drag->ChamaTocarSomErro.add([tela] { tela->ChamaErro(); });
    tela->Box[i] = caixa->go().handle();
  }
  tela->PrefabInput = letra->go().handle();
  tela->ListaFrases = rodadas(conteudo);
  tela->InputNormal = "InputNormal";
  tela->InputArrastar = "InputArrastar";
  tela->Erro = "InputErro";
  tela->Respostas = respostas->handle();
  tela->Orelha = canvas->add<plat::AudioSource>();
  tela->Orelha->playOnAwake = false;
  tela->Sons = {plat::AudioClip::load("Sons/acerto"), plat::AudioClip::load("Sons/erro")};

  plat::Button* ouvir = plat::ui::button(canvas, "BtnListen", {-200, 360, 130, 130}, "", "Imagens/orvik1/ouvir");
  ouvir->onClick.add([tela] { tela->ChamaTocaSom(); });
  tela->BotaoListen = ouvir;
  plat::Button* checar = engine::figura::botaoRotulado(canvas, "BtnCheck", {200, 360, 240, 90}, "check", "Imagens/orvik1/botao");
  checar->onClick.add([tela] { tela->ChamaCheck(); });
  tela->BotaoCheck = checar;

  auto* fim = kit::placar(canvas);
  tela->fechamento = fim->handle<kit::Fechamento>();
  // Played over an adventure stage, the boxes and targets meet only each other.
  kit::camadaDaTela(*canvas);
  engine::poeTeclado(s);
}

[[gnu::section(".text.startup")]] void registerScenes() {
  for (const Ditado& d : tabelaDeDitados()) plat::Registry::addScene(linhaDe(d), [d](plat::Scene& s) { buildDictation(s, d); });
}

}  // namespace dictation
