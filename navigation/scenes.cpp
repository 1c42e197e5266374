#include "navigation/scenes.h"

#include <string>
#include <vector>

#include "engine/dlgs.h"
#include "navigation/abertura.h"
#include "navigation/click_seleciona_didatico.h"
#include "navigation/modulos.h"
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

// An activity button of the activity menu: its label (child 0) and its tick "check…" (child 1), an
// image switched off until the activity is passed.
plat::Button* botaoAtividade(GameObject* pai, const std::string& nome, const std::string& tick, plat::Rect r,
                             const std::string& rotulo) {
  plat::Button* b = plat::ui::button(pai, nome, r, rotulo);
  plat::Image* marca = plat::ui::image(&b->go(), tick, {r.w / 2 - 24, r.h / 2 - 24, 44, 44}, "Imagens/Menu/check");
  marca->raycastTarget = false;
  marca->setEnabled(false);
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

void buildEscolheDidaticos(plat::Scene& s) {
  camera(s, true);
  // Above the main menu on which this scene is stacked, below the activities opened on top of it.
  GameObject* canvas = plat::ui::canvas(s, "Canvas", 10);
  plat::ui::panel(canvas, "Fundo", {0.55f, 0.8f, 1, 1});
  traduz(plat::ui::text(canvas, "TxtTitulo", {0, 470, 1200, 90}, "Escolha a atividade", 52),
         {"Escolha a atividade", "Choose an activity", "Elige la actividad"});

  auto* menu = s.create("controleDidaticos")->add<ClickSelecionaDidatico>();
  auto h = menu->handle<ClickSelecionaDidatico>();

  traduz(plat::ui::text(canvas, "TxtDitados", {-300, 370, 900, 60}, "Ditados", 40), {"Ditados", "Dictations", "Dictados"});
  for (int n = 1; n <= 18; ++n) {
    const int i = n - 1;
    const float x = -750.0f + 180.0f * static_cast<float>(i % 6), y = 260.0f - 150.0f * static_cast<float>(i / 6);
    plat::Button* b = botaoAtividade(canvas, "BtnDic" + std::to_string(n), "checkDic" + std::to_string(n),
                                     {x, y, 160, 130}, std::to_string(n));
    b->onClick.add([h, n] { if (h) h->seleciona("d_" + std::to_string(n)); });
    menu->botoesDic.push_back(&b->go());
    menu->checkDIC.push_back("N");
  }
  traduz(plat::ui::text(canvas, "TxtDesafios", {620, 370, 500, 60}, "Desafios", 40),
         {"Desafios", "Challenges", "Desafíos"});
  for (int n = 1; n <= 6; ++n) {
    const int i = n - 1;
    const float x = 520.0f + 200.0f * static_cast<float>(i % 2), y = 260.0f - 150.0f * static_cast<float>(i / 2);
    plat::Button* b = botaoAtividade(canvas, "BtnCha" + std::to_string(n), "checkCha" + std::to_string(n),
                                     {x, y, 180, 130}, std::to_string(n));
    b->onClick.add([h, n] { if (h) h->seleciona("c_" + std::to_string(n)); });
    menu->botoesCha.push_back(&b->go());
    menu->checkCHA.push_back("N");
  }
  plat::Button* voltar = botao(canvas, "BtnVoltarModulos", {-800, 470, 220, 100}, {"Voltar", "Back", "Volver"});
  voltar->onClick.add([h] { if (h) h->cliqueVoltar(); });

  // Covers the menu while the history is fetched and an activity loads.
  GameObject* loading = &plat::ui::panel(canvas, "TelaLoading", {0, 0, 0, 0.6f})->go();
  traduz(plat::ui::text(loading, "TxtCarregando", {0, 0, 800, 100}, "Carregando...", 48),
         {"Carregando...", "Loading...", "Cargando..."});
  loading->setActive(false);
  menu->TelaLoading = loading;
}

void registerScenes() {
  plat::Registry::addScene("Abertura", &buildAbertura);
  plat::Registry::addScene("Modulos", &buildModulos);
  plat::Registry::addScene("EscolheDidaticos", &buildEscolheDidaticos);
}

}  // namespace navigation
