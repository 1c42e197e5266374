#pragma once
// The Grendo drag and chest games as the launcher opens them (JogosGrendo), with the feedback clips
// of known lengths and a drop as a child makes it.
#include "jogos.h"

namespace fixture {

class JogosDeArrastar : public JogosGrendo {
 public:
  static constexpr double kAcerto = 0.6;  // "Sons/acerto1"
  static constexpr double kErro = 0.4;    // "Sons/nao"

  void SetUp() override {
    JogosGrendo::SetUp();
    plat::assets().addClip("Sons/acerto1", kAcerto);
    plat::assets().addClip("Sons/nao", kErro);
  }
  // Drags `de` over `para`, lets it go, and lets the jump home report its exit.
  void solta(const std::string& de, const std::string& para) {
    ASSERT_TRUE(d.drag(de, para)) << de << " over " << para;
    app.runFrames(2);
  }
};

}  // namespace fixture
