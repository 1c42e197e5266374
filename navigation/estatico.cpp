#include "navigation/estatico.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"

namespace navigation {

namespace {
const bool registered = plat::Statics::add([] {
  ESTATICO::Adventure = {};
  ESTATICO::goi = {};
  ESTATICO::LiberaTab = false;
  ESTATICO::pnlHUD = {};
});
}  // namespace

void controleGeralAdvOrvik::pararSomAdvOrvik() {
  const bool comSom = plat::prefs().getString("pararSom") != "0";
  for (plat::AudioSource* a : plat::engine().findObjectsOfType<plat::AudioSource>(true)) {
    a->setEnabled(comSom);
    plat::log(std::string(comSom ? "som ligado: " : "som desligado: ") + a->go().name());
  }
}

}  // namespace navigation
