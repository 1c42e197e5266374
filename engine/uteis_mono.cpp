/*
 * Finds the opening panel's partners when the scene starts and keeps handles that the button press
 * uses later; a partner that is missing just has its step skipped.
 */
#include "engine/uteis_mono.h"

#include "engine/base_ctrl.h"
#include "engine/var_padrao.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

void UteisMono::Start() {
  (void)tocandoAudio;
  plat::Engine& eng = plat::engine();
  plat::GameObject* controle = ControleDaCena(go());
  scriptBase = controle ? controle->get<BaseCtrl>() : nullptr;
  btnSom = eng.find(BaseCtrl::kNomeBtnSom);
  plat::GameObject* tocador = eng.find(kNomeTocador);
  sourceTocador = tocador ? tocador->get<plat::AudioSource>() : nullptr;
  // Tested last, so a missing player costs only the muting.
  if (!sourceTocador) return;
  sourceTocador->volume = 0;
  sourceTocador->stop();
}

void UteisMono::FecharTelaBtnInicio(plat::GameObject* objAlvo) {
  if (sourceTocador) {
    // Stopped before the volume returns, so the muted sound is not heard.
    sourceTocador->stop();
    sourceTocador->volume = 1;
  }
  if (scriptBase) scriptBase->BtnTocarSom(btnSom.get());
  start(esperaSom());
  if (objAlvo) objAlvo->setActive(false);
}

plat::Seq UteisMono::esperaSom() {
  const double duracao = scriptBase && scriptBase->som ? scriptBase->som.length() : 0;
  if (duracao > 0) co_await plat::wait(duracao);
  // Without a clip this is reached with no wait.
  if (plat::GameObject* fundo = plat::engine().find(kNomeFundoEspera)) fundo->setActive(false);
}

}  // namespace engine
