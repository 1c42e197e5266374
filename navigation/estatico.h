#pragma once
// Statics shared by the main menu, the loading screen and the adventure stages; nothing resets them
// between scenes (tests reset them through plat::Statics).
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace navigation {

struct ESTATICO {
  // Written by the main menu and the loading screen; not read.
  inline static plat::Obj Adventure;
  // Not used by any operation.
  inline static plat::Obj goi;
  inline static bool LiberaTab = false;
  // The main menu's head-up display, set when a book is chosen (the stages leave it as it is: the
  // whole menu is off under a stage).
  inline static plat::Obj pnlHUD;

  ESTATICO() = delete;
};

// The adventure's stage-level operations that the other screens call.
class controleGeralAdvOrvik : public plat::Component {
 public:
  // Back from an activity (position 2): with "ComAdventure" "S" the stage (position 1) is loaded
  // afresh, so that it puts the character in front of the stones; else the activity menu stays.
  static plat::Seq reiniciaAdventureOrvi();
  // Back from an activity to the learner's stage, in front of the stones.
  static void finalizaDidatico();
  // Loads the learner's stage again.
  static void reiniciaFase();
  // Loads the learner's stored stage additively ("adv1_" or "advOrviFase" by the chosen book).
  static void carregaFaseGuardada();
  // Applies the stored sound switch to every audio source of the loaded scenes: off when
  // "pararSom" is "0", on otherwise; one debug line per source.
  static void pararSomAdvOrvik();
};

}  // namespace navigation
