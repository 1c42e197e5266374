// uteis: the effects sound and the screen-rectangle hit test.
#include "engine/uteis.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/input.h"

namespace engine {

void uteis::TocarSom(const plat::AudioClip& esteSom) {
  // Looked up quietly: a missing source is told by the one line below.
  plat::GameObject* efeitos = nullptr;
  if (plat::Engine::exists())
    plat::engine().visitAll([&](plat::GameObject& g) {
      // Only an active object counts, the first one met; unlike Uteis::AcharSlot there is no
      // inactive fallback.
      if (!efeitos && g.activeInHierarchy() && !g.destroyed() && g.name() == kNomeEfeitos) efeitos = &g;
    });
  plat::AudioSource* fonte = efeitos ? efeitos->get<plat::AudioSource>() : nullptr;
  if (!fonte) {
    plat::log(std::string("uteis.TocarSom: sem \"") + kNomeEfeitos + "\" com fonte de áudio; nada toca");
    return;
  }
  // Stopping and replacing the clip makes a repeated sound start over, and a new one cut off the
  // last.
  fonte->stop();
  fonte->clip = esteSom;
  fonte->play();
}

// Unlike the Uteis version, this also takes half the height off y: on a screen 600 high, a 100 x
// 40 element at (300, 200) with scale 1 spans y from 380 to 420.
plat::Rect uteis::RectTransformToScreenSpace(const plat::GameObject& transform) {
  const plat::Vec2 tamanho = transform.rectSize();
  const plat::Vec3 escala = transform.lossyScale();
  const plat::Vec3 pos = transform.position();
  const float alturaTela = static_cast<float>(plat::Input::screenHeight());
  return plat::Rect{pos.x - 0.5f * tamanho.x, alturaTela - pos.y - 0.5f * tamanho.y, tamanho.x * escala.x,
                    tamanho.y * escala.y};
}

bool uteis::Colidiu(const plat::GameObject& objeto1, plat::Vec2 objeto2) {
  const plat::Rect r = RectTransformToScreenSpace(objeto1);
  const float px = objeto2.x;
  const float py = static_cast<float>(plat::Input::screenHeight()) - objeto2.y;
  // The far edges are excluded, so a rectangle of zero width or height contains no point.
  return r.x <= px && px < r.x + r.w && r.y <= py && py < r.y + r.h;
}

}  // namespace engine
