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
  plat::GameObject* c = plat::engine().find(kNomeControle);
  if (go().scene())
    go().scene()->visit([&](plat::GameObject& g) {
      if (g.name() == kNomeControle && g.activeInHierarchy() && g.get<SomClicarCtrl>()) c = &g;
    });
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
