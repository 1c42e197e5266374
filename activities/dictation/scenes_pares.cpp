/*
 * Builds the listen-and-pair screens from a row of the games table. Registration binds two game
 * families to one template, which lays down the canvas, the background and the "Jogo" node, puts
 * the game component on that node and then fills it with buttons, pictures and panels. The builder
 * keeps no state of its own: what the game needs later is stored in the component as handles.
 * After that, control runs through the button lambdas, where a tap first reports the pair's number
 * and then hands over the tapped object.
 */
#include "activities/dictation/scenes_pares.h"

#include <type_traits>

#include "activities/dictation/jogos_tabela.h"
#include "activities/dictation/ov_1_2.h"
#include "engine/figuras.h"
#include "engine/conteudo_tela.h"
#include "activities/kit/placar.h"
#include "engine/grava_didaticos.h"
#include "platform/media/audio.h"
#include "platform/ui/ui_build.h"

namespace dictation {

namespace {

// The boy and his ball.
plat::GameObject* figura(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& imagem,
                         bool visivel) {
  plat::Image* i = plat::ui::image(pai, nome, r, "Imagens/orvik1/" + imagem);
  // The figures are decoration: as raycast targets they would catch taps meant for whatever lies
  // under them.
  i->raycastTarget = false;
  i->go().setActive(visivel);
  return &i->go();
}

// The screen: a start button, eight sound buttons over eight pictures, the boy below, the blockers
// and the score panel.
void buildPares(plat::Scene& s, ParSomFigura* tela, plat::GameObject* jogo, const JogoDitado& j, bool laco) {
  auto* registro = engine::registraInicio(s, j.jogo, engine::gravaDidaticos::DICTATION);
  tela->gravaD = registro->handle<engine::gravaDidaticos>();

  // `jogo` must already hang under the canvas, because the voice source is added to its parent.
  plat::GameObject* canvas = jogo->parent();
  auto* fonte = jogo->add<plat::AudioSource>();
  fonte->playOnAwake = false;
  auto* voz = canvas->add<plat::AudioSource>();  // the words of the sound buttons
  voz->playOnAwake = false;
  tela->acAcerto = plat::AudioClip::load("Sons/sample/acerto");
  tela->acErro = plat::AudioClip::load("Sons/sample/erro");

  plat::GameObject* objetos = plat::ui::node(jogo, "objetosJogo", {0, 0, 1920, 1080});
  tela->objetosJogo = objetos;
  const engine::AtividadeConteudo& atividade = atividadeDe(j);
  engine::tituloDaInstrucao(jogo, "Titulo", {0, 460, 1400, 80}, instrucaoDe(j.familia), 40);
  // Pair k is word k - 1 of the game's activity in the table.
  const engine::Palavras palavras(atividade.palavras);
  for (int k = 1; k <= 8; ++k) {
    const engine::ItemConteudo& p = palavras[k - 1];
    // Columns are 220 apart and centred on 0: k = 1 gives -770 and k = 8 gives -770 + 1540 = 770.
    // The 200 wide sound buttons therefore keep gaps of 20.
    const float x = -770.0f + 220.0f * static_cast<float>(k - 1);
    plat::Button* som = plat::ui::button(objetos, "pergunta" + std::to_string(k), {x, 300, 200, 90}, p.texto,
                                         "Imagens/orvik1/botao");
    // `k` is copied, so each button keeps its own pair number after the loop ends. The clip is
    // loaded here, at build time, and a tap only plays it.
    som->onClick.add([tela, voz, k, r = som->go().handle(), clip = plat::AudioClip::load(p.clip)] {
      tela->clickBtsSom(k);
      voz->playOneShot(clip);
      tela->responder(r.get());
    });
    tela->btsSom.push_back(som->go().handle());
    plat::Button* img = plat::ui::button(objetos, "resposta" + std::to_string(k), {x, 40, 190, 190}, "", p.figura);
    // The same two calls in the same order as for the sound button, with no clip. Picture k is
    // built right under sound k; nothing is shuffled here.
    img->onClick.add([tela, k, r = img->go().handle()] {
      tela->clickBt(k);
      tela->responder(r.get());
    });
    tela->imgResposta.push_back(img->go().handle());
  }
  // A light veil over the pictures: they take no taps while the boy plays.
  plat::Image* campo = plat::ui::image(objetos, "bloqueiaCampo", {0, 40, 1800, 200}, "Imagens/orvik1/veu");
  tela->bloqueiaCampo = campo->go().handle();

  tela->meninoParado = figura(objetos, "meninoParado", {-200, -280, 200, 200}, "menino", true);
  // Each game gets only its own poses. The handles of the other branch are not set here, so code
  // shared by both games must not count on them.
  if (laco) {
    tela->meninoLaçando = figura(objetos, "meninoLaçando", {-200, -280, 220, 220}, "menino_laca", false);
  } else {
    tela->meninoChutando = figura(objetos, "meninoChutando", {-200, -280, 200, 200}, "menino_chuta", false);
    tela->bola = figura(objetos, "bola", {-60, -340, 70, 70}, "bola", true);
    tela->bolaGol = figura(objetos, "bolaGol", {300, -240, 90, 90}, "gol", false);
    tela->bolaFora = figura(objetos, "bolaFora", {300, -60, 70, 70}, "fora", false);
  }
  // The title and the back and start buttons hang on `jogo` instead, so they do not go away with
  // this node.
  objetos->setActive(false);

  plat::Button* voltar = engine::figura::botaoRotulado(jogo, "BtnVoltar", {-820, 470, 200, 70}, "back", "Imagens/orvik1/botao");
  voltar->onClick.add([tela] { tela->BtnVoltar(); });
  // The wait blocker only holds the taps: the boy's move and the pair's marks show through it.
  tela->fundoEspera = kit::painelOculto(jogo, "fundoEspera", "");
  tela->fundoEspera->get<plat::Image>()->color = plat::Color{0, 0, 0, 0};
  plat::Button* inicio = engine::figura::botaoRotulado(jogo, "btStart", {0, 0, 320, 100}, "start", "Imagens/orvik1/botao");
  inicio->onClick.add([tela] { tela->comeca(); });
  tela->btStart = inicio->go().handle();

  auto* fim = kit::placar(jogo);
  tela->fechamento = fim->handle<kit::Fechamento>();
}

// `T` must derive from `ParSomFigura`, since the new component is passed on as one. The lasso flag
// is worked out from the type itself, so the figures built always match the component: `OV_2_2`
// gives true, `OV_1_2` gives false.
template <class T>
void monta(plat::Scene& s, const JogoDitado& j) {
  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 20);
  plat::ui::panel(canvas, "Fundo", {1, 1, 1, 1})->sprite = "Imagens/orvik1/fundo";
  plat::GameObject* jogo = plat::ui::node(canvas, "Jogo", {0, 0, 1920, 1080});
  buildPares(s, jogo->add<T>(), jogo, j, std::is_same_v<T, OV_2_2>);
}

}  // namespace

// Hands over only the addresses of the two `monta` instances; no screen is built at this point. A
// further pair family would need its own line here.
[[gnu::section(".text.startup")]] void registerScenesPares() {
  registraFamilias({Familia::ParesChute}, &monta<OV_1_2>);
  registraFamilias({Familia::ParesLaco}, &monta<OV_2_2>);
}

}  // namespace dictation
