#pragma once
// The stand-alone listen-and-click activity: plays only the SOMCLICAR kind, from the settings and
// bank of "controle", with BaseCtrl's listen-and-click play (immediate feedback, or one pick per
// question confirmed by "BtnChecar"), except that:
//   - it stores nothing under "GG" at the start nor under "PontosGuardados" at the end;
//   - it does not read TiposJogos, and never makes fill-in buttons or asks a companion;
//   - a turn's entries are the first QuantDePerguntas of the bank in order when neither
//     EhEmbaralharPerg nor EhEmbaralharResp is on, else a random choice (UsarPergRespAleatorio is
//     not read); each side is placed shuffled when its flag is on, else in list order;
//   - an answer answered right stays visible (no SumirObjResp);
//   - its back button only zeroes the best score (Uteis::VoltarCena);
//   - one trigger, SomClicarTrigger, serves question and answer objects.
// The game ends once, as BaseCtrl's does: taps after the end, also during the closing animation,
// change nothing.
//
//   auto* ctrl = controle->add<engine::SomClicarCtrl>();
//   ctrl->PnlEspera = painel;
//   engine::SomClicarTrigger::Instalar(resposta0);
#include "engine/base_ctrl.h"

namespace engine {

class SomClicarCtrl : public BaseCtrl {
 public:
  SomClicarCtrl() { soOuvirClicar_ = true; }
  // The back button: the best-score key PlayerPrefPontuacao becomes 0 (NomeCenaVoltar is kept for
  // the scene; no scene changes).
  void VoltarCena();
};

// The click relay's target on the question and answer objects of a SomClicarCtrl.
class SomClicarTrigger : public BaseCtrlTrigger {
 public:
  // A question object with its audio and TocarSomNoObjPerg on plays that audio; otherwise an answer
  // object hands the tap to the controller.
  void DispararTrigger();
  static SomClicarTrigger* Instalar(plat::GameObject* slot);
};

}  // namespace engine
