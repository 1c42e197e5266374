/*
 * Moves the learner between an activity and a stage by unloading and loading additive scenes, and
 * applies the stored sound switch to the loaded audio sources. The scene positions matter: an
 * activity is expected at 2 and what lies beneath it at 1, and the higher one is unloaded first so
 * that its removal can't shift the other. The stage to load is always named from the stored book
 * and stage, so those must be up to date before a call.
 */
#include "navigation/estatico.h"

#include <string>

#include "navigation/adventure.h"
#include "navigation/progresso.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/media/audio.h"
#include "platform/media/resources.h"
#include "platform/store/prefs.h"

namespace navigation {

namespace {
const bool registered = plat::Statics::add([] {
  ESTATICO::Adventure = {};
  ESTATICO::goi = {};
  ESTATICO::LiberaTab = false;
  ESTATICO::pnlHUD = {};
});
}  // namespace

void controleGeralAdvOrvik::pararSomAdvOrvik() {
  const bool comSom = plat::prefs().getString("pararSom") != "0";
  for (plat::AudioSource* a : plat::engine().findObjectsOfType<plat::AudioSource>(true)) {
    a->setEnabled(comSom);
    plat::log(std::string(comSom ? "som ligado: " : "som desligado: ") + a->go().name());
  }
}

plat::Seq controleGeralAdvOrvik::reiniciaAdventureOrvi() {
  plat::Engine& e = plat::engine();
  plat::Prefs& p = plat::prefs();
  e.unloadSceneAt(2);
  if (p.getString("ComAdventure") == "S") {
    e.unloadSceneAt(1);
    carregaFaseGuardada();
  }
  // The scenes go at the end of this frame, and this sequence with them: what they alone held is
  // released by the next release on demand.
  plat::Resources::collectGarbage();
  plat::Resources::unloadUnusedAssets();
  co_return;
}

void controleGeralAdvOrvik::finalizaDidatico() {
  plat::Engine& e = plat::engine();
  // Written before the stage is loaded, so the mark is already there when the stage starts.
  plat::prefs().setString("retornouDoDidatico" + progresso::sufixoJogador(), "S");
  e.unloadSceneAt(2);
  e.unloadSceneAt(1);
  carregaFaseGuardada();
}

void controleGeralAdvOrvik::carregaFaseGuardada() {
  plat::engine().loadScene(adventure::nomeFase(plat::prefs().getInt("livroEscolhido"), adventure::faseGuardada()),
                           plat::LoadMode::Additive);
}

void controleGeralAdvOrvik::reiniciaFase() {
  // The name is worked out once, so the scene unloaded and the one loaded are the same.
  const std::string fase = adventure::nomeFase(plat::prefs().getInt("livroEscolhido"), adventure::faseGuardada());
  plat::engine().unloadScene(fase);
  plat::engine().loadScene(fase, plat::LoadMode::Additive);
}

}  // namespace navigation
