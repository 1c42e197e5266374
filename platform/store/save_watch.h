#pragma once
// Results that the disk could not take (a full disk): the preference store and the file store keep
// such changes in memory. While any is kept, a notice stands over every screen (an object of the
// persistent scene, `kAviso`), and once a second the stores try to write what they keep; the notice
// goes when everything is written. Made by the frame loop's owner: engine.module<SaveWatch>().
#include <string>

#include "platform/core/engine.h"

namespace plat {

class SaveWatch : public Module {
 public:
  static constexpr const char* kAviso = "AvisoNaoSalvo";
  // The notice in the interface language (0 Portuguese, 1 English, any other Spanish).
  static std::string texto(int idioma);
  // How often what is kept is tried again.
  static constexpr double kIntervalo = 1.0;

  void animate(double dt) override;
  void objectFreed(GameObject* o) override;

 private:
  void mostra(bool sim);
  double espera_ = 0;
  GameObject* aviso_ = nullptr;
};

}  // namespace plat
