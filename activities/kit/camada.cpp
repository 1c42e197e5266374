/*
 * Isolates a screen's objects in the shared physics world by layer.
 */
#include "activities/kit/camada.h"

#include "platform/physics/physics.h"

namespace kit {

// Writes all 32 pairings of `camada`, so a later call for the same layer replaces the earlier
// list.
void camadaEncontra(int camada, std::initializer_list<int> encontra) {
  plat::Physics2D& f = plat::physics2D();
  for (int l = 0; l < 32; ++l) {
    bool sim = false;
    for (int e : encontra) sim = sim || e == l;
    f.setLayerCollision(camada, l, sim);
  }
}

void camadaDaTela(plat::GameObject& raiz) {
  raiz.visit([](plat::GameObject& o) { o.setLayer(kCamadaTela); });
  camadaEncontra(kCamadaTela, {kCamadaTela});
}

}  // namespace kit
