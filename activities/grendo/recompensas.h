#pragma once
// The small reward and lesson-frame components of the Grendo books.
//
//   chamaAnimacao   the claw scene "DICTATION_49_SCORE": its clip is heard from the start one second
//                   after the scene opens; the claw holds sticker "GG_gv3" ("EhBonus" "N") or bonus
//                   sticker "GG_gv3bonus" ("S"), else its scene picture. Its animation's events
//                   call paraAnimacao / contAnimacao (animator speed 0 / 1) and chamaBonus: 3 s
//                   later the bonus scene "DICTATION_49_<n>B" opens (only for "N") and the claw
//                   scene goes. Nothing writes "EhBonus" or "GG_gv3bonus" today.
//   SaiDoBonnus     a book-47 bonus scene's leave: replaces it by "DICTATION_47_SCORE".
//   FigurinhaBonus  the book-47 bonus page's sticker: the one of "GG".
//   setaBonus1/4/8/10  store their number under "GG_gv2" when they start.
//   LicaoPrincipal  shows "titulo-licao" in capitals; btnVoltar(Cena) opens `Cena` alone.
#include <string>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace grendo {

inline constexpr const char* kCenaGarra = "DICTATION_49_SCORE";
inline constexpr const char* kCenaBonus47 = "DICTATION_47_SCORE";
inline constexpr const char* kCenaPaginaBonus47 = "DICTATION_47_BONUS";

class chamaAnimacao : public plat::Component, public plat::AnimationEventTarget {
 public:
  static constexpr const char* kFigurinhas = "Imagens/GV3/Dictation/images_stickers/gv3img";

  plat::Comp<plat::RawImage> objNaGarra;

  void Start() override;
  void paraAnimacao();
  void contAnimacao();
  void chamaBonus();
  bool animationEvent(const std::string& function) override;

 private:
  plat::Seq fecha();
};

// The claw's path along its animation (the animation of the scene, drawn by the claw's object): down
// into the machine over the toys, up again with the sticker it took, then to the front, where the
// sticker is shown big. `figura` (the picture it holds) shows from the grab on.
class TrajetoGarra : public plat::Component {
 public:
  static constexpr float kDesce = 1.6f, kSobe = 3.2f, kFrente = 4.6f;  // seconds into the animation
  float duracao = 5;  // the animation's length
  plat::Obj figura;
  void LateUpdate() override;
};

class SaiDoBonnus : public plat::Component {
 public:
  void sai() { saiMesmo(); }
  void saiMesmo();
};

// The bonus page's sticker: when its object starts, `figura` (on `cartao`) shows the book-47
// album's sticker of "GG"; the card is hidden when no game has given one.
class FigurinhaBonus : public plat::Component {
 public:
  plat::Obj cartao;
  plat::Obj figura;
  void Start() override;
};

// Stores `numero` under "GG_gv2" when its object starts.
class SetaBonus : public plat::Component {
 public:
  void Start() override;

 protected:
  explicit SetaBonus(int numero) : numero_(numero) {}

 private:
  int numero_;
};
class setaBonus1 : public SetaBonus {
 public:
  setaBonus1() : SetaBonus(1) {}
};
class setaBonus4 : public SetaBonus {
 public:
  setaBonus4() : SetaBonus(4) {}
};
class setaBonus8 : public SetaBonus {
 public:
  setaBonus8() : SetaBonus(8) {}
};
class setaBonus10 : public SetaBonus {
 public:
  setaBonus10() : SetaBonus(10) {}
};

class LicaoPrincipal : public plat::Component {
 public:
  std::string TituloLicao;

  void Start() override;
  void btnVoltar(const std::string& Cena);
};

}  // namespace grendo
