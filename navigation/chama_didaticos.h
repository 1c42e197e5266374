#pragma once
// The activity launcher panel of the walking map. Only what the title refresher calls is here for
// now; the launcher itself comes with the map markers.
#include "platform/core/object.h"

namespace navigation {

class ChamaDidaticos : public plat::Component {
 public:
  // Writes the title of the chosen activity into the panel.
  void AtualizaTitulos() {}
};

}  // namespace navigation
