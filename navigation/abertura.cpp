#include "navigation/abertura.h"

#include "platform/core/engine.h"
#include "platform/ui/input.h"

namespace navigation {

int cenasCarregadas() {
  int n = 0;
  while (plat::engine().sceneAt(n)) ++n;
  return n;
}

void ScriptAbertura::Start() {
  plat::Input::setSleepTimeout(-1);  // never dims, never sleeps
  plat::engine().loadScene("menu", plat::LoadMode::Single);
}

void RemoveCameraSeNecessario::Awake() {
  if (cenasCarregadas() <= 1) return;
  // Switched off now so that no one draws with it; freed once the scene that is waking is built
  // (taking a root object out of its scene in the middle of that scene's wake-up is not safe).
  go().setActive(false);
  plat::engine().destroyAfter(gameObject(), 0);
}

void SetParent::Start() {
  if (RecebeConteudo) go().setParent(RecebeConteudo.get(), true);
}

void Titulos::OnEnable() {
  if (chamaDidaticos) chamaDidaticos->AtualizaTitulos();
}

}  // namespace navigation
