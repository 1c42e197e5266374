#pragma once
// Stops taps on scene objects while an animation or a panel is in front: switches off every 2D box
// collider of the loaded scenes except those on objects named like a given one, and back on.
//
//   bloquear->LoadLista();            // snapshot of the box colliders on active objects, off ones too
//   bloquear->BloquearClicks(painel); // all off but those on objects named like `painel`
//   ...
//   bloquear->LoadLista();
//   bloquear->DesbloquearClicks();    // every collider of the snapshot on
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/physics.h"

namespace engine {

class BloquearClick : public plat::Component {
 public:
  std::vector<plat::Comp<plat::BoxCollider2D>> listaBoxCollider;

  void LoadLista();
  void BloquearClicks(plat::GameObject* go);
  void DesbloquearClicks();
};

}  // namespace engine
