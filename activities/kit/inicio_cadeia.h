#pragma once
// The chain start of a challenge scene whose first screen does not zero the chain counters: put on
// an always-active object of the scene, it sets "acertosCalc" and "errosCalc" to 0 as the scene
// loads, before any screen starts, so the closer's percentage covers this chain only.
//
//   plat::ui::node(canvas, "InicioCadeia", {0, 0, 1, 1})->add<kit::InicioCadeia>();
#include "platform/core/object.h"

namespace kit {

class InicioCadeia : public plat::Component {
 public:
  void Awake() override;
};

}  // namespace kit
