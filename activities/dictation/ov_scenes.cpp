/*
 * Builds the scene of one table row and wires it to ov_1_1, which then runs the game from its
 * callbacks. One running number per word ties everything together: it picks the word, ends the
 * object names and equals the index in imgsResposta and btsSom. Building order therefore matters,
 * because the game looks pairs up by that index. The exercises and their container start hidden,
 * and comeca reveals them.
 */
#include "activities/dictation/ov_scenes.h"

#include <string>

#include "activities/dictation/ov_1_1.h"
#include "activities/dictation/jogos_tabela.h"
#include "activities/kit/camada.h"
#include "engine/figuras.h"
#include "engine/conteudo_tela.h"
#include "activities/kit/placar.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace dictation {

void buildListenDrag(plat::Scene& s, const JogoDitado& j) {
  auto* registro = engine::registraInicio(s, j.jogo, engine::gravaDidaticos::DICTATION);
  const engine::AtividadeConteudo& atividade = atividadeDe(j);

  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 20);
  plat::ui::panel(canvas, "Fundo", {1, 1, 1, 1})->sprite = "Imagens/orvik1/papel";
  engine::tituloDaInstrucao(canvas, "Titulo", {0, 480, 1400, 70}, instrucaoDe(j.familia), 40);
  // Six rounds of three words of the table, taken round when it has fewer.
  const engine::Palavras palavras(atividade.palavras);
  plat::GameObject* jogo = plat::ui::node(canvas, "Jogo", {0, 0, 1920, 1080});
  auto* tela = jogo->add<ov_1_1>();
  tela->gravaD = registro->handle<engine::gravaDidaticos>();
  jogo->add<plat::AudioSource>()->playOnAwake = false;
  tela->acAcerto = plat::AudioClip::load("Sons/acerto");
  tela->acErro = plat::AudioClip::load("Sons/erro");
  // The field's default of 0 would fade the pictures with no time to look at them.
  tela->contaTempo = 3;

  plat::GameObject* objetos = plat::ui::node(jogo, "objetosJogo", {0, 0, 1920, 1080});
  tela->objetosJogo = objetos->handle();
  // A strip that no drop counts on.
  plat::Image* faixa = plat::ui::image(objetos, "Faixa", {0, 0, 1920, 60}, "", {0.9f, 0.9f, 0.9f, 1});
  // Lets the pointer pass, so the strip never takes a press meant for a piece.
  faixa->raycastTarget = false;
  faixa->go().setTag("ignora");
  faixa->go().add<plat::BoxCollider2D>()->isTrigger = true;

  // One pack per round, so that Start shuffles buttons only among the three of their own round.
  std::vector<plat::Obj>* packs[6] = {&tela->packsons1, &tela->packsons2, &tela->packsons3,
                                      &tela->packsons4, &tela->packsons5, &tela->packsons6};
  for (int r = 0; r < 6; ++r) {
    plat::GameObject* ex = plat::ui::node(objetos, "Exercicio" + std::to_string(r + 1), {0, 0, 1920, 1080});
    for (int k = 0; k < 3; ++k) {
      // Round index 2 with k = 1 gives 7, so the names are "imagemCG27" and "btSomCG27" and the
      // picture lands at imgsResposta[7]. The x positions come out as -500, 0 and 500.
      const int n = 3 * r + k;
      const float x = -500.0f + 500.0f * static_cast<float>(k);
      plat::Image* img = plat::ui::image(ex, "imagemCG2" + std::to_string(n), {x, 220, 260, 260}, palavras[n].figura);
      img->raycastTarget = false;
      // drag_ov1::julga tests for this number when the names don't match, so the two must change
      // together.
      img->go().setLayer(11);
      img->go().add<plat::BoxCollider2D>()->isTrigger = true;
      tela->imgsResposta.push_back(img->go().handle());
    }
    for (int k = 0; k < 3; ++k) {
      const int n = 3 * r + k;
      const float x = -500.0f + 500.0f * static_cast<float>(k);
      plat::Button* bt = plat::ui::button(ex, "btSomCG2" + std::to_string(n), {x, -250, 160, 160}, "", "Imagens/orvik1/ouvir");
      bt->go().add<plat::BoxCollider2D>()->isTrigger = true;
      // Each button has its own source for its word, apart from the one on "Jogo" that plays the
      // feedback clips.
      bt->go().add<plat::AudioSource>()->playOnAwake = false;
      auto* peca = bt->go().add<drag_ov1>();
      peca->scriptPrincipal = tela->handle<ov_1_1>();
      const plat::AudioClip palavra = plat::AudioClip::load(palavras[n].clip);
      // The button is held by a handle and tested at each click, while the word's clip and number
      // are copied into the callback. The number passed on is the pair number, not the place in
      // the round.
      bt->onClick.add([tela, o = bt->go().handle(), palavra, n] {
        if (plat::AudioSource* a = o ? o->get<plat::AudioSource>() : nullptr) a->playOneShot(palavra);
        tela->esperaPraTocarDeNovo();
        tela->clickBtsSom(n);
      });
      tela->btsSom.push_back(bt->go().handle());
      packs[r]->push_back(bt->go().handle());
    }
    ex->setActive(false);
    // Pushed in round order, which lets sortRodada pick any exercise by index.
    tela->exercicios.push_back(ex->handle());
  }
  objetos->setActive(false);

  tela->fundo = kit::painelOculto(jogo, "fundo", "")->handle();
  plat::Button* pula = engine::figura::botaoRotulado(jogo, "pulaRodada", {0, 0, 360, 100}, "next_round", "Imagens/orvik1/botao");
  pula->onClick.add([tela] { tela->proximaRodada(); });
  pula->go().setActive(false);
  tela->pulaRodada = pula->go().handle();
  tela->fundoEspera = kit::painelOculto(jogo, "fundoEspera", "")->handle();
  // Almost see-through, because it is up while the child has to look at the pictures.
  tela->fundoEspera->get<plat::Image>()->color = {0, 0, 0, 0.05f};
  plat::Button* comeca = engine::figura::botaoRotulado(jogo, "btStart", {0, 0, 300, 100}, "start", "Imagens/orvik1/botao");
  comeca->onClick.add([tela] { tela->comeca(); });
  tela->btStart = comeca->go().handle();

  engine::figura::botaoRotulado(canvas, "BtnSair", {-840, 480, 180, 80}, "back", "Imagens/orvik1/botao")->onClick.add([tela] { tela->BtnVoltar(); });
  // ov_1_1::acabaJogo needs this handle; without it the end of the game is only logged.
  tela->fechamento = kit::placar(canvas)->handle<kit::Fechamento>();
  // Played over an adventure stage, the game's pieces meet only each other; the pictures keep
  // layer 11, on which a drop with another name counts as wrong.
  kit::camadaDaTela(*canvas);
  // Has to follow camadaDaTela, or the layer set at creation would not be the one that lasts.
  for (const plat::Obj& o : tela->imgsResposta) o->setLayer(11);
  // The buttons are on the screen's layer and the pictures on 11, so the two layers must be
  // allowed to meet for a drop to be noticed at all.
  kit::camadaEncontra(11, {kit::kCamadaTela, 11});
}

void buildListenDrag51_2(plat::Scene& s) { buildListenDrag(s, jogoDitado("DICTATION_51_2")); }

// The attribute only places the function among the startup code; it still has to be called before
// these scenes can be opened.
[[gnu::section(".text.startup")]] void registerListenDragScenes() { registraFamilias({Familia::ArrastaOuvindo}, &buildListenDrag); }

}  // namespace dictation
