#pragma once
// The Grendo tap games over the lesson-game fixture: feedback clips of known lengths and the word
// clips whose names fall outside the fixture's numbered ones.
#include <string>

#include "jogos.h"

namespace fixture {

class JogosToque : public JogosGrendo {
 public:
  static constexpr double kAcerto = 0.5;  // "Sons/acerto1"
  static constexpr double kErro = 0.6;    // "Sons/nao"

  void SetUp() override {
    JogosGrendo::SetUp();
    plat::Assets& a = plat::assets();
    a.addClip("Sons/acerto1", kAcerto);
    a.addClip("Sons/nao", kErro);
    for (int n = 1; n <= 4; ++n) {
      a.addClip("Sons/fun_gv2_l12_B" + std::to_string(n), kPalavra);
      a.addClip("Sons/cha_gv3_l11_" + std::to_string(n), kPalavra);
    }
    for (const char* f : {"apple", "banana", "grapes", "orange", "pear", "lemon", "cherry", "mango", "melon", "peach"})
      a.addClip(std::string("Sons/GV1/l7/") + f, kPalavra);
  }

  // The scene `cena` as registered, with its object `de` named `para` when built (before it starts).
  static void renomeiaAoConstruir(const std::string& cena, const std::string& de, const std::string& para) {
    plat::SceneBuilder original = *plat::Registry::scene(cena);
    plat::Registry::addScene(cena, [original, de, para](plat::Scene& s) {
      original(s);
      for (plat::GameObject* r : s.roots())
        r->visit([&](plat::GameObject& o) {
          if (o.name() == de) o.setName(para);
        });
    });
  }
};

}  // namespace fixture
