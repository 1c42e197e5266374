#include "navigation/scenes.h"

#include <string>
#include <vector>

#include "engine/dlgs.h"
#include "navigation/abertura.h"
#include "navigation/modulos.h"
#include "navigation/scenes_midia.h"
#include "platform/ui/camera.h"
#include "platform/ui/ui_build.h"

namespace navigation {

using plat::GameObject;

namespace {

GameObject* camera(plat::Scene& s, bool removeQuandoEmPilha) {
  GameObject* cam = s.create("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->add<plat::Camera>();
  if (removeQuandoEmPilha) cam->add<RemoveCameraSeNecessario>();
  return cam;
}

// A text that follows the interface language (Portuguese, English, Spanish).
void traduz(plat::Text* t, std::vector<std::string> textos) {
  t->go().add<engine::Dialogo>()->Textos = std::move(textos);
}

plat::Button* botao(GameObject* pai, const std::string& nome, plat::Rect r, std::vector<std::string> textos) {
  plat::Button* b = plat::ui::button(pai, nome, r, textos.front());
  traduz(b->go().findChild("Text")->get<plat::Text>(), std::move(textos));
  return b;
}

}  // namespace

void buildAbertura(plat::Scene& s) {
  camera(s, false);
  GameObject* canvas = plat::ui::canvas(s);
  plat::ui::panel(canvas, "Fundo", plat::Color::white());
  plat::ui::image(canvas, "Logo", {0, 0, 640, 320}, "Imagens/Loading/logoZelto");
  s.create("Abertura")->add<ScriptAbertura>();
}

void buildModulos(plat::Scene& s) {
  camera(s, true);
  // Above the main menu's canvases, on which this scene is stacked.
  GameObject* canvas = plat::ui::canvas(s, "Canvas", 10);

  GameObject* telaModulos = &plat::ui::panel(canvas, "telaModulos", {0.55f, 0.8f, 1, 1})->go();
  traduz(plat::ui::text(telaModulos, "TxtModulos", {0, 300, 1200, 120}, "Escolha o módulo", 56),
         {"Escolha o módulo", "Choose a module", "Elige el módulo"});
  plat::Button* atividades = botao(telaModulos, "BtnAtividades", {-500, 0, 400, 300},
                                   {"Atividades", "Activities", "Actividades"});
  plat::Button* audios = botao(telaModulos, "BtnAudios", {0, 0, 400, 300}, {"Áudios", "Audio", "Audios"});
  plat::Button* videos = botao(telaModulos, "BtnVideos", {500, 0, 400, 300}, {"Vídeos", "Videos", "Videos"});
  plat::Button* voltar = botao(telaModulos, "BtnVoltar", {-800, 420, 220, 100}, {"Voltar", "Back", "Volver"});

  GameObject* telaTipo = &plat::ui::panel(canvas, "telaTipoDeJogo", {0, 0, 0, 0.7f})->go();
  traduz(plat::ui::text(telaTipo, "TxtPergunta", {0, 150, 1400, 160},
                        "Deseja jogar as atividades pelo mapa de aventura?", 48),
         {"Deseja jogar as atividades pelo mapa de aventura?",
          "Do you want to play the activities on the adventure map?",
          "¿Quieres jugar las actividades en el mapa de aventura?"});
  plat::Button* sim = botao(telaTipo, "BtnComAdventure", {-250, -100, 360, 140}, {"Sim", "Yes", "Sí"});
  plat::Button* nao = botao(telaTipo, "BtnSemAdventure", {250, -100, 360, 140}, {"Não", "No", "No"});
  telaTipo->setActive(false);

  auto* m = s.create("controleModulos")->add<modulos>();
  m->telaTipoDeJogo = telaTipo;
  m->telaModulos = telaModulos;
  auto h = m->handle<modulos>();
  atividades->onClick.add([h] { if (h) h->defineModulo(1); });
  audios->onClick.add([h] { if (h) h->defineModulo(2); });
  videos->onClick.add([h] { if (h) h->defineModulo(3); });
  voltar->onClick.add([h] { if (h) h->voltar(); });
  sim->onClick.add([h] { if (h) h->defineTipoDeJogo(1); });
  nao->onClick.add([h] { if (h) h->defineTipoDeJogo(0); });
}

void registerScenes() {
  plat::Registry::addScene("Abertura", &buildAbertura);
  plat::Registry::addScene("Modulos", &buildModulos);
  plat::Registry::addScene("player", &buildPlayer);
  plat::Registry::addScene("VideoPlayer", &buildVideoPlayer);
}

}  // namespace navigation
