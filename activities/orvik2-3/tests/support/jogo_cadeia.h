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
#include "app/tests/support/sobre_menu.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace cadeia23 {

// A chain opened over a menu and played, every screen won, up to the screen of class `classe`.
struct Jogo {
  plat::TestApp app;
  plat::Driver d{app};
  Jogo(const std::string& cena, const std::string& classe) {
    orvik23::registerDesafios();
    testes::abreSobreMenu(app, cena);
    const auto v = jogador23::jogaCadeia([this](const std::string& c) { return roda(c); }, {}, nullptr, {}, 14, classe);
    chegou = !v.empty() && v.back() == classe;
  }
  ~Jogo() { plat::Registry::clear(); }
  std::string roda(const std::string& comandos) { return testes::rodaNoDriver(app, d, comandos); }
  bool chegou = false;
};

inline int tocou(const std::string& clip) { return testes::vezesTocado(clip); }

}  // namespace cadeia23
