#include "activities/kit/marca.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace kit {

namespace {
constexpr const char* kNome = "Marca";
// The outline a mark puts on its answer, told from one the screen set itself.
class ContornoDaMarca : public plat::Outline {};
}  // namespace

plat::GameObject* marca(plat::GameObject* alvo, bool certo, double segundos) {
  if (!alvo || !alvo->tf().isRect) return nullptr;
  for (plat::GameObject* k : alvo->children())
    if (k->name() == kNome) plat::engine().destroy(k);
  const plat::Color cor = certo ? kCorCerto : kCorErrado;
  const plat::Vec2 tam = alvo->rectSize();
  const float lado = std::max(48.0f, std::min(tam.x, tam.y));
  plat::Text* t = plat::ui::text(alvo, kNome, {0, 0, lado, lado}, certo ? kSinalCerto : kSinalErrado, static_cast<int>(lado * 0.8f));
  t->color = cor;
  t->raycastTarget = false;
  auto* rim = t->go().add<plat::Outline>();
  rim->effectColor = plat::Color::white();
  rim->effectDistance = {3, -3};
  if (alvo->get<plat::Graphic>()) {
    auto* contorno = alvo->get<ContornoDaMarca>();
    if (!contorno) contorno = alvo->add<ContornoDaMarca>();
    contorno->effectColor = cor;
    contorno->effectDistance = {5, -5};
    contorno->setEnabled(true);
  }
  // Over everything else of its screen, the wait veils and blockers laid over the answers too.
  plat::Canvas* raiz = nullptr;
  for (plat::GameObject* o = alvo; o; o = o->parent())
    if (auto* c = o->get<plat::Canvas>(); c && c->enabled()) raiz = c;
  if (raiz) {
    auto* camada = t->go().add<plat::Canvas>();
    camada->overrideSorting = true;
    camada->sortingOrder = raiz->sortingOrder + 1;
  }
  t->go().add<Marca>()->segundos = segundos;
  return &t->go();
}

void Marca::Start() {
  if (segundos > 0) start(some(segundos));
}

plat::Seq Marca::some(double espera) {
  co_await plat::wait(espera);
  plat::GameObject* eu = gameObject();
  if (plat::GameObject* alvo = eu->parent())
    if (auto* contorno = alvo->get<ContornoDaMarca>()) contorno->setEnabled(false);
  plat::engine().destroy(eu);
}

}  // namespace kit
