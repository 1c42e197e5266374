#pragma once
// Statics shared by the main menu, the loading screen and the adventure stages; nothing resets them
// between scenes (tests reset them through plat::Statics).
#include "platform/core/object.h"

namespace navigation {

struct ESTATICO {
  // Written by the main menu and the loading screen; not read.
  inline static plat::Obj Adventure;
  // Not used by any operation.
  inline static plat::Obj goi;
  inline static bool LiberaTab = false;
  // The main menu's head-up display, set when a book is chosen; an adventure stage shows it again.
  inline static plat::Obj pnlHUD;

  ESTATICO() = delete;
};

// The adventure's stage-level operations that the other screens call.
class controleGeralAdvOrvik : public plat::Component {
 public:
  // Applies the stored sound switch to every audio source of the loaded scenes: off when
  // "pararSom" is "0", on otherwise; one debug line per source.
  static void pararSomAdvOrvik();
};

}  // namespace navigation
