#pragma once
// The opening panel of a configurable activity, and an empty companion.
//
// UteisMono sits on the activity's "controle" beside BaseCtrl. When the scene starts it silences the
// audio source of "tocador" (volume 0, stopped), so that what begins to sound as the scene opens
// stays silent while the opening panel covers the screen. The panel's button calls
// FecharTelaBtnInicio with the panel: the source is stopped and set back to volume 1, BaseCtrl plays
// what its sound button "BtnSom" would (SomBtn, else the current question's audio), the panel goes,
// and once that clip has played the blocker "fundoEspera_comeco" is switched off.
//
//   auto* mono = controle->add<engine::UteisMono>();
//   botao->onClick.add([m = mono->handle<engine::UteisMono>(), p = painel->handle()] {
//     if (m) m->FecharTelaBtnInicio(p.get());
//   });
#include <cstdint>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace engine {

class BaseCtrl;

class UteisMono : public plat::Component {
 public:
  static constexpr const char* kNomeTocador = "tocador";
  static constexpr const char* kNomeFundoEspera = "fundoEspera_comeco";

  void Start() override;
  // Bound to the opening panel's button; `objAlvo` is the panel.
  void FecharTelaBtnInicio(plat::GameObject* objAlvo);

 private:
  plat::Seq esperaSom();

  plat::Comp<BaseCtrl> scriptBase;
  plat::Obj btnSom;
  plat::Comp<plat::AudioSource> sourceTocador;
  bool tocandoAudio = true;  // never read
};

// Carries no behaviour; its counter is neither written nor read.
class Uteis_Cha : public plat::Component {
 public:
  inline static int32_t Acerto = 0;
};

}  // namespace engine
