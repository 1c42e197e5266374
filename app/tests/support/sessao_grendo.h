#pragma once
// One Grendo scene opened as the map opens it (the scene alone, its name under "CenaChamada", the
// book chosen), in an app of its own, for the tests that play the Grendo games and read the frame
// drawn off screen.
//
//   testes::SessaoGrendo s;
//   s.abre("CHALLENGE_47_6");
//   ASSERT_TRUE(s.tocaQuandoPuder("BtnStart"));
//   const auto [com, sem] = s.comESem(s.acha("caixa1"));
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "activities/grendo/cenas_livro47.h"
#include "activities/grendo/cenas_livro48.h"
#include "activities/grendo/cenas_livro49.h"
#include "app/registry.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"

namespace testes {

inline const bool g_telaSemJanela = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

struct SessaoGrendo {
  SessaoGrendo() {
    (void)g_telaSemJanela;
    app::registerAll();
    app.prefs().setString("CodAluno", "1001");
  }
  ~SessaoGrendo() { plat::Registry::clear(); }
  SessaoGrendo(const SessaoGrendo&) = delete;
  SessaoGrendo& operator=(const SessaoGrendo&) = delete;

  // As the map's launcher: the book of the scene's name chosen, the name under "CenaChamada".
  void abre(const std::string& cena) {
    const size_t a = cena.find('_');
    if (a != std::string::npos && cena.size() > a + 2) app.prefs().setInt("livroEscolhido", std::atoi(cena.c_str() + a + 1));
    app.prefs().setString("CenaChamada", cena);
    app.load(cena);
    app.runFrames(3);
  }
  // Taps as soon as the object can be reached (a waiting veil or a clip may hold it a while).
  bool tocaQuandoPuder(const std::string& nome, double limite = 15) {
    return app.runUntil([&] { return static_cast<bool>(d.tap(nome)); }, limite);
  }
  plat::GameObject* acha(const std::string& nome) { return d.find(nome); }
  // The frame with `o` and the frame without it.
  std::pair<plat::testkit::Drawn, plat::testkit::Drawn> comESem(plat::GameObject* o) {
    plat::testkit::Drawn com = plat::testkit::draw(1920, 1080);
    o->setActive(false);
    plat::testkit::Drawn sem = plat::testkit::draw(1920, 1080);
    o->setActive(true);
    return {com, sem};
  }
  // What the layout check finds wrong with the objects whose path holds `caminho`.
  std::string problemasDe(const std::string& caminho) {
    std::string s;
    for (const auto& p : plat::testkit::LayoutCheck{}.run())
      if (p.path.find(caminho) != std::string::npos) s += p.line() + "\n";
    return s;
  }
  // The clips started since `marca` (a position in the audio log), in order.
  static std::vector<std::string> tocados(size_t marca) {
    std::vector<std::string> out;
    const auto& log = plat::audioLog();
    for (size_t i = marca; i < log.size(); ++i)
      if (log[i].kind == plat::AudioEvent::Play || log[i].kind == plat::AudioEvent::OneShot) out.push_back(log[i].clip);
    return out;
  }

  plat::TestApp app;
  plat::Driver d{app};
};

// Every scene of the three books' tables of lesson games.
inline std::vector<std::string> cenasGrendo() {
  std::vector<std::string> out;
  for (auto tabela : {grendo::entradasLivro47(), grendo::entradasLivro48(), grendo::entradasLivro49()})
    for (const auto& e : tabela) out.push_back(e.cena);
  return out;
}

}  // namespace testes
