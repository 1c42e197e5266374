/*
 * Switches 2D box colliders off and on through the list as last loaded, so colliders created since
 * then are left alone.
 */
#include "engine/bloquear_click.h"

#include "platform/core/engine.h"

namespace engine {

void BloquearClick::LoadLista() {
  listaBoxCollider.clear();
  for (plat::BoxCollider2D* c : plat::engine().findObjectsOfType<plat::BoxCollider2D>()) listaBoxCollider.emplace_back(c);
}

void BloquearClick::BloquearClicks(plat::GameObject* go) {
  if (!go) return;
  const std::string& nome = go->name();
  for (const auto& c : listaBoxCollider)
    if (c && c->go().name() != nome) c->setEnabled(false);
}

// Earlier states are not kept: colliders already off before the block come on too.
void BloquearClick::DesbloquearClicks() {
  for (const auto& c : listaBoxCollider)
    if (c) c->setEnabled(true);
}

}  // namespace engine
