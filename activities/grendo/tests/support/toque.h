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
};

}  // namespace fixture
