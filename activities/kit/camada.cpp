#include "activities/kit/camada.h"

#include "platform/physics/physics.h"

namespace kit {

void camadaDaTela(plat::GameObject& raiz) {
  raiz.visit([](plat::GameObject& o) { o.setLayer(kCamadaTela); });
  plat::Physics2D& f = plat::physics2D();
  for (int l = 0; l < 32; ++l) f.setLayerCollision(kCamadaTela, l, l == kCamadaTela);
}

}  // namespace kit
