/*
 * Builds a tick or cross as a text object, either on the answer or beside it on the answer's
 * parent, and colours an outline on the answer to match. Both public calls go through one builder,
 * which first removes the earlier mark of the same name, then lifts the new one above the
 * outermost canvas. The mark carries its own timer and a handle to its answer, so when the time is
 * up it can switch off the outline and destroy itself.
 */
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

namespace {
plat::GameObject* poeMarca(plat::GameObject* alvo, bool certo, double segundos, bool aoLado);
}

plat::GameObject* marca(plat::GameObject* alvo, bool certo, double segundos) { return poeMarca(alvo, certo, segundos, false); }
plat::GameObject* marcaAoLado(plat::GameObject* alvo, bool certo, double segundos) {
  return poeMarca(alvo, certo, segundos, true);
}

namespace {
plat::GameObject* poeMarca(plat::GameObject* alvo, bool certo, double segundos, bool aoLado) {
  if (!alvo || !alvo->tf().isRect) return nullptr;
  // Beside the answer, the mark lies on the answer's parent, named after it.
  plat::GameObject* pai = aoLado && alvo->parent() ? alvo->parent() : alvo;
  // The answer's name keeps the marks of siblings apart under their shared parent, so replacing
  // one leaves its neighbours' marks alone.
  const std::string nome = pai == alvo ? std::string(kNome) : std::string(kNome) + " " + alvo->name();
  for (plat::GameObject* k : pai->children())
    if (k->name() == nome) plat::engine().destroy(k);
  const plat::Color cor = certo ? kCorCerto : kCorErrado;
  const plat::Vec2 tam = alvo->rectSize();
  // The side never goes under 48: a 200 by 60 answer gets 60, a 200 by 30 one gets 48. Beside the
  // answer only the height counts, up to 110.
  const float lado = aoLado ? std::max(48.0f, std::min(tam.y, 110.0f)) : std::max(48.0f, std::min(tam.x, tam.y));
  plat::Rect onde{0, 0, lado, lado};
  if (pai != alvo) {
    const plat::Vec2 p = alvo->anchoredPosition();
    // Half of each width plus a gap of 8: for a 200 by 60 answer at x 0, the mark's x is 100 + 30
    // + 8 = 138.
    onde = {p.x + tam.x / 2 + lado / 2 + 8, p.y, lado, lado};
  }
  plat::Text* t = plat::ui::text(pai, nome, onde, certo ? kSinalCerto : kSinalErrado, static_cast<int>(lado * 0.8f));
  t->color = cor;
  t->raycastTarget = false;
  auto* rim = t->go().add<plat::Outline>();
  rim->effectColor = plat::Color::white();
  rim->effectDistance = {3, -3};
  if (alvo->get<plat::Graphic>()) {
    // The mark's own outline type is looked up, so a screen's plain outline is never recoloured,
    // and a later mark reuses the one it finds, switched off or not.
    auto* contorno = alvo->get<ContornoDaMarca>();
    if (!contorno) contorno = alvo->add<ContornoDaMarca>();
    contorno->effectColor = cor;
    contorno->effectDistance = {5, -5};
    contorno->setEnabled(true);
  }
  // Over everything else of its screen, the wait veils and blockers laid over the answers too.
  plat::Canvas* raiz = nullptr;
  // The walk goes on to the root, so the last enabled canvas found, the outermost, sets the order
  // to beat.
  for (plat::GameObject* o = alvo; o; o = o->parent())
    if (auto* c = o->get<plat::Canvas>(); c && c->enabled()) raiz = c;
  if (raiz) {
    auto* camada = t->go().add<plat::Canvas>();
    camada->overrideSorting = true;
    camada->sortingOrder = raiz->sortingOrder + 1;
  }
  auto* m = t->go().add<Marca>();
  m->segundos = segundos;
  m->dono = alvo->handle();
  return &t->go();
}
}  // namespace

void Marca::Start() {
  // With 0 seconds no timer starts and the mark stays until another replaces it.
  if (segundos > 0) start(some(segundos));
}

plat::Seq Marca::some(double espera) {
  co_await plat::wait(espera);
  plat::GameObject* eu = gameObject();
  // A mark beside its answer has the shared parent above it, so the outline must be reached
  // through `dono`; the parent serves only when that handle is empty.
  if (plat::GameObject* alvo = dono ? dono.get() : eu->parent())
    if (auto* contorno = alvo->get<ContornoDaMarca>()) contorno->setEnabled(false);
  plat::engine().destroy(eu);
}

}  // namespace kit
