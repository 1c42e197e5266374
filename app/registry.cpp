#include "app/registry.h"

#include "account/scenes.h"
#include "activities/dictation/digitacao_scenes.h"
#include "activities/dictation/ov_scenes.h"
#include "activities/dictation/scenes.h"
#include "activities/dictation/scenes_pares.h"
#include "app/desafio_provisorio.h"
#include "engine/scenes.h"
#include "lab/scenes.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_build.h"
#include "services/scenes.h"

namespace app {

namespace {

// Stand-ins for scenes whose own screens are not built yet; a real builder registered by its
// subsystem replaces them.

// The book-47 reward scene as the activities see it: it reads the sticker number under "GG" and
// its back button unloads the scene named under "CenaChamada" (the reward scene itself).
struct ScorePlaceholder : plat::Component {
  plat::Comp<plat::Text> rotulo;
  void Start() override {
    if (rotulo) rotulo->text = std::to_string(plat::prefs().getInt("GG"));
  }
  void btnVoltar() {
    std::string cena = plat::prefs().getString("CenaChamada");
    if (!cena.empty()) plat::engine().unloadScene(cena);
  }
};
void placeholderGameScore(plat::Scene& s) {
  auto* canvas = plat::ui::canvas(s, "Canvas", 20);
  plat::ui::panel(canvas, "Fundo", {0, 0, 0, 0.8f});
  auto* score = canvas->add<ScorePlaceholder>();
  score->rotulo = plat::ui::text(canvas, "Figurinha", {0, 100, 400, 80}, "");
  plat::ui::button(canvas, "btnVoltar", {0, -200, 300, 80}, "Voltar")->onClick.add([h = score->handle<ScorePlaceholder>()] {
    if (h) h->btnVoltar();
  });
}

void placeholder(const std::string& name, plat::SceneBuilder b) {
  if (!plat::Registry::scene(name)) plat::Registry::addScene(name, std::move(b));
}

}  // namespace

void registerAll() {
  engine::registerScenes();
  account::registerScenes();
  navigation::registerScenes();
  lab::registerScenes();
  services::registerScenes();
  dictation::registerScenes();
  dictation::registerScenesPares();
  dictation::registerDigitacaoScenes();
  dictation::registerListenDragScenes();
  placeholder("GameScore", &placeholderGameScore);
  placeholder("CHALLENGE_52_3", &buildDesafioProvisorio);
}

}  // namespace app
