#pragma once
// The module chooser "Modulos", loaded on top of the main menu: the book's activities (through the
// adventure map or the plain activity menu), the module audio player or the video lessons.
#include "platform/core/object.h"

namespace navigation {

class modulos : public plat::Component {
 public:
  // The question whether to play the activities through the adventure map.
  plat::Obj telaTipoDeJogo;
  // The panel of the three modules (shown by the scene, not switched here).
  plat::Obj telaModulos;

  // 1 activities (shows the question), 2 module audio ("player" on top), 3 video lessons
  // ("VideoPlayer" on top); any other value does nothing.
  void defineModulo(int id);
  // 1 stores "S" under "ComAdventure", any other id "N"; then "Sincronia" goes on top and
  // "Modulos" is unloaded.
  void defineTipoDeJogo(int id);
  // "Sincronia" on top, leaving "ComAdventure" and "Modulos" as they are.
  void irParaAdventure();
  // Back to the main menu, alone; "Modulos" is asked to unload as well.
  void voltar();
};

}  // namespace navigation
