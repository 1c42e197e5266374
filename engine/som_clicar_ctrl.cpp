#include "engine/som_clicar_ctrl.h"

#include "engine/uteis.h"
#include "platform/core/engine.h"
#include "platform/ui/events.h"

namespace engine {

void SomClicarCtrl::VoltarCena() {
  if (const IVarPadrao* p = configPadrao()) Uteis::VoltarCena(p->PlayerPrefPontuacao, p->NomeCenaVoltar);
}

void SomClicarTrigger::DispararTrigger() {
  BaseCtrlTrigger::DispararTrigger();  // remembers the question audio; plays it on a question object
  if (name().find("Resposta") == std::string::npos) return;
  // The "controle" of this object's scene, else the first one loaded.
  plat::GameObject* c = nullptr;
  if (go().scene())
    go().scene()->visit([&](plat::GameObject& g) {
      if (!c && g.name() == kNomeControle && g.activeInHierarchy() && g.get<SomClicarCtrl>()) c = &g;
    });
  if (!c) c = plat::engine().find(kNomeControle);
  if (auto* ctrl = c ? c->get<SomClicarCtrl>() : nullptr) ctrl->ResponderSomClicar(&go());
}

SomClicarTrigger* SomClicarTrigger::Instalar(plat::GameObject* slot) {
  auto* gatilho = slot->add<SomClicarTrigger>();
  auto* rele = slot->add<plat::EventTrigger>();
  rele->add(plat::EventTriggerType::PointerClick, [h = gatilho->handle<SomClicarTrigger>()](plat::PointerEvent&) {
    if (h) h->DispararTrigger();
  });
  return gatilho;
}

}  // namespace engine
