#pragma once
// A shipped challenge scene opened as the activity menu opens one: loaded over a plain menu, with
// its name under "CenaChamada", for a student without the adventure map; and how often a clip was
// heard. The pictures and clips come from the pack; SDL runs on its off-screen drivers.
#include <cstdlib>
#include <string>

#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace testes {

inline const bool kSemTela = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

// The scenes must be registered first (the family's own registration).
inline void abreSobreMenu(plat::TestApp& app, const std::string& cena) {
  (void)kSemTela;
  plat::assets().load(ZELTO_SOURCE_DIR "/assets/manifest.json");
  plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "Menu"); });
  plat::prefs().setString("ComAdventure", "N");
  plat::prefs().setString("CenaChamada", cena);
  app.load("menu");
  app.eng().loadScene(cena, plat::LoadMode::Additive);
  app.runFrames(3);
}

// How many times the clip was started, played or as a one-shot.
inline int vezesTocado(const std::string& clip) {
  int n = 0;
  for (const plat::AudioEvent& e : plat::audioLog())
    if ((e.kind == plat::AudioEvent::OneShot || e.kind == plat::AudioEvent::Play) && e.clip == clip) ++n;
  return n;
}

}  // namespace testes
