#include "activities/dictation/scenes_pares.h"

#include "activities/dictation/ov_1_2.h"
#include "activities/kit/placar.h"
#include "engine/grava_didaticos.h"
#include "platform/media/audio.h"
#include "platform/ui/ui_build.h"

namespace dictation {

namespace {

struct Palavra {
  const char* rotulo;
  const char* som;
  const char* figura;
};
// Pair k is entry k - 1.
const Palavra kPalavras[8] = {
    {"apple", "Sons/sample/apple", "Imagens/sample/apple"}, {"ball", "Sons/sample/ball", "Imagens/sample/ball"},
    {"cat", "Sons/sample/cat", "Imagens/sample/cat"},       {"dog", "Sons/sample/dog", "Imagens/sample/dog"},
    {"egg", "Sons/sample/egg", "Imagens/sample/egg"},       {"fish", "Sons/sample/fish", "Imagens/sample/fish"},
    {"star", "Sons/sample/frase1", "Imagens/sample/estrela"}, {"dot", "Sons/sample/frase2", "Imagens/sample/ponto"},
};

plat::GameObject* figura(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto,
                         bool visivel) {
  plat::Image* i = plat::ui::image(pai, nome, r);
  i->raycastTarget = false;
  plat::ui::text(&i->go(), nome + "Texto", {0, 0, r.w, 40}, texto, 24)->raycastTarget = false;
  i->go().setActive(visivel);
  return &i->go();
}

// The screen: a start button, eight sound buttons over eight pictures, the boy below, the blockers
// and the score panel.
void buildPares(plat::Scene& s, ParSomFigura* tela, plat::GameObject* jogo, int numero, bool laco) {
  auto* registro = engine::registraInicio(s, numero, engine::gravaDidaticos::DICTATION);
  tela->gravaD = registro->handle<engine::gravaDidaticos>();

  plat::GameObject* canvas = jogo->parent();
  auto* fonte = jogo->add<plat::AudioSource>();
  fonte->playOnAwake = false;
  auto* voz = canvas->add<plat::AudioSource>();  // the words of the sound buttons
  voz->playOnAwake = false;
  tela->acAcerto = plat::AudioClip::load("Sons/sample/acerto");
  tela->acErro = plat::AudioClip::load("Sons/sample/erro");

  plat::GameObject* objetos = plat::ui::node(jogo, "objetosJogo", {0, 0, 1920, 1080});
  tela->objetosJogo = objetos;
  plat::ui::text(objetos, "Titulo", {0, 440, 1200, 80}, laco ? "Listen, then lasso the picture"
                                                               : "Listen, then kick to the picture", 40)
      ->raycastTarget = false;
  for (int k = 1; k <= 8; ++k) {
    const Palavra& p = kPalavras[k - 1];
    const float x = -770.0f + 220.0f * static_cast<float>(k - 1);
    plat::Button* som = plat::ui::button(objetos, "pergunta" + std::to_string(k), {x, 300, 180, 90}, p.rotulo,
                                         "Imagens/sample/ouvir");
    som->onClick.add([tela, voz, k, r = som->go().handle(), clip = plat::AudioClip::load(p.som)] {
      tela->clickBtsSom(k);
      voz->playOneShot(clip);
      tela->responder(r.get());
    });
    tela->btsSom.push_back(som->go().handle());
    plat::Button* img = plat::ui::button(objetos, "resposta" + std::to_string(k), {x, 40, 180, 180}, "", p.figura);
    img->onClick.add([tela, k, r = img->go().handle()] {
      tela->clickBt(k);
      tela->responder(r.get());
    });
    tela->imgResposta.push_back(img->go().handle());
  }
  plat::Image* campo = plat::ui::image(objetos, "bloqueiaCampo", {0, 40, 1800, 200}, "", {0.2f, 0.2f, 0.2f, 0.5f});
  tela->bloqueiaCampo = campo->go().handle();

  tela->meninoParado = figura(objetos, "meninoParado", {-200, -260, 160, 220}, "boy", true);
  if (laco) {
    tela->meninoLaçando = figura(objetos, "meninoLaçando", {-200, -260, 220, 220}, "lasso!", false);
  } else {
    tela->meninoChutando = figura(objetos, "meninoChutando", {-200, -260, 160, 220}, "kick!", false);
    tela->bola = figura(objetos, "bola", {-60, -320, 60, 60}, "ball", true);
    tela->bolaGol = figura(objetos, "bolaGol", {300, -220, 60, 60}, "goal!", false);
    tela->bolaFora = figura(objetos, "bolaFora", {300, -40, 60, 60}, "wide", false);
  }
  objetos->setActive(false);

  plat::Button* voltar = plat::ui::button(jogo, "BtnVoltar", {-820, 470, 200, 70}, "Back");
  voltar->onClick.add([tela] { tela->BtnVoltar(); });
  tela->fundoEspera = kit::painelOculto(jogo, "fundoEspera", "");
  plat::Button* inicio = plat::ui::button(jogo, "btStart", {0, 0, 320, 100}, "Start");
  inicio->onClick.add([tela] { tela->comeca(); });
  tela->btStart = inicio->go().handle();

  auto* fim = kit::placar(jogo);
  tela->fechamento = fim->handle<kit::Fechamento>();
}

template <class T>
void monta(plat::Scene& s, int numero, bool laco) {
  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 20);
  plat::ui::panel(canvas, "Fundo", {1, 1, 1, 1});
  plat::GameObject* jogo = plat::ui::node(canvas, "Jogo", {0, 0, 1920, 1080});
  buildPares(s, jogo->add<T>(), jogo, numero, laco);
}

}  // namespace

void buildParesChute(plat::Scene& s) { monta<OV_1_2>(s, 12, false); }
void buildParesLaco(plat::Scene& s) { monta<OV_2_2>(s, 13, true); }

void registerScenesPares() {
  plat::Registry::addScene("DICTATION_51_12", &buildParesChute);
  plat::Registry::addScene("DICTATION_51_13", &buildParesLaco);
}

}  // namespace dictation
