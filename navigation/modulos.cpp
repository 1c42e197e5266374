/*
 * Moves between the main menu, the activity question, the audio player and the video lessons by
 * asking the engine to load or unload scenes. The one value it stores for later scenes is the
 * "ComAdventure" preference.
 */
#include "navigation/modulos.h"

#include "platform/core/engine.h"
#include "platform/store/prefs.h"

namespace navigation {

using plat::LoadMode;

void modulos::defineModulo(int id) {
  switch (id) {
    case 1:
      if (telaTipoDeJogo) telaTipoDeJogo->setActive(true);
      break;
    case 2:
      plat::engine().loadScene("player", LoadMode::Additive);
      break;
    case 3:
      plat::engine().loadScene("VideoPlayer", LoadMode::Additive);
      break;
    default:
      break;
  }
}

void modulos::defineTipoDeJogo(int id) {
  // Stored before "Sincronia" is asked for, so that scene finds the new choice.
  plat::prefs().setString("ComAdventure", id == 1 ? "S" : "N");
  plat::engine().loadScene("Sincronia", LoadMode::Additive);
  plat::engine().unloadScene("Modulos");
}

void modulos::irParaAdventure() { plat::engine().loadScene("Sincronia", LoadMode::Additive); }

void modulos::voltar() {
  plat::engine().loadScene("menuLogado", LoadMode::Single);
  plat::engine().unloadScene("Modulos");
}

}  // namespace navigation
