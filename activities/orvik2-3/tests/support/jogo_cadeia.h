#pragma once
// A challenge chain of books 52 and 4 on its shipped scene, opened over a menu and played by the
// runner's player, every screen won, up to the screen of a class; what it played, by the audio log.
#include <cstdlib>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "activities/orvik2-3/cenas_desafio.h"
#include "app/tests/support/jogador23.h"
#include "app/tests/support/roda_driver.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace cadeia23 {

inline const bool g_env = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

// A chain opened over a menu and played, every screen won, up to the screen of class `classe`.
struct Jogo {
  plat::TestApp app;
  plat::Driver d{app};
  Jogo(const std::string& cena, const std::string& classe) {
    (void)g_env;
    plat::assets().load(ZELTO_SOURCE_DIR "/assets/manifest.json");
    orvik23::registerDesafios();
    plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "Menu"); });
    plat::prefs().setString("ComAdventure", "N");
    plat::prefs().setString("CenaChamada", cena);
    app.load("menu");
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.runFrames(3);
    const auto v = jogador23::jogaCadeia([this](const std::string& c) { return roda(c); }, {}, nullptr, {}, 14, classe);
    chegou = !v.empty() && v.back() == classe;
  }
  ~Jogo() { plat::Registry::clear(); }
  std::string roda(const std::string& comandos) { return testes::rodaNoDriver(app, d, comandos); }
  bool chegou = false;
};

inline int tocou(const std::string& clip) {
  int n = 0;
  for (const plat::AudioEvent& e : plat::audioLog())
    if ((e.kind == plat::AudioEvent::OneShot || e.kind == plat::AudioEvent::Play) && e.clip == clip) ++n;
  return n;
}

}  // namespace cadeia23
