#pragma once
// The listen-and-drag screens of challenge 4: audio buttons beside draggable pieces. Both count every
// judged exit that is not a right match as a wrong drop, whatever the collider left; the third wrong
// drop loses, the winning right drop wins, and either way the next screen comes 1 s later (blocker
// off, own object off). A right drop plays its clip behind the blocker; a wrong one only sounds.
// Once the screen is decided, later drops still sound but change neither counter and start no
// second hand-over.
//
//   CHA_ORVI4_4_6   audio button "audio"n, picture "img"n (its piece's `idNegocio` n), zone
//                   "acerto"n tagged "colisor" whose image is off. A drop is right only on its own
//                   zone just after its own audio button was pressed (wrong before any press). A press
//                   blocks the screen 1.5 s and locks its button; a right drop puts the picture's
//                   image off and locks its button for good. Five right drops win. One flag,
//                   `EstaticoGame10_12::arrastando`, stands for a drag of any of its pieces: while it
//                   is set no exit is judged. It clears whenever a drag ends, also when the dragged
//                   piece is switched off or destroyed, and when the screen is set up.
//   CHA_ORVI_4_4_7  a piece is right on the "colisor" zone of its own name: the zone's text shows,
//                   the piece is hidden. The cover over the audio buttons (`blockAudios`) is hidden
//                   after the 2nd, 4th and 6th right drops; eight win. Each piece has its own drag flag.
//
// Each piece holds its screen (`scriptPrincipal`); the screen permutes the positions of `objs` when
// it is set up and never touches the chain counters then.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/peca_desafio.h"
#include "activities/orvik4/arraste.h"
#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik4 {

class EscutaArrasta : public Tela {
 public:
  plat::AudioClip somAcerto;
  plat::AudioClip somErro;
  plat::Comp<plat::AudioSource> tocaAudio;
  plat::Obj guardaResp;  // no behaviour reads it
  plat::Obj proximoGame;
  std::vector<plat::Obj> objs;  // positions permuted at the set-up
  int32_t acerto = 0;
  int32_t erro = 0;
  int32_t idAudio = 0;  // the audio button pressed last

  virtual void setaIdAudio(int32_t id) { idAudio = id; }
  // A right drop, a wrong drop (told by the pieces).
  void acertou();
  void errou();
  // "certo": the right clip behind the blocker; anything else: the wrong clip, no blocker.
  void TocaSom(const std::string& som);
  void TempoJogo();

 protected:
  int32_t acertosVencem = 5;
  void aoIniciar() override;
  plat::Obj proximaTela() const override { return proximoGame; }
  // The member's own steps of a right drop, after `acerto` grew and before its sound.
  virtual void aoAcertar() {}
};

class CHA_ORVI4_4_6 : public EscutaArrasta {
 public:
  CHA_ORVI4_4_6() { acertosVencem = 5; }
  // Records the press and blocks the screen 1.5 s with that button locked.
  void setaIdAudio(int32_t id) override;
  plat::Seq esperaTempo(int32_t id);

 protected:
  void aoIniciar() override;
  void aoAcertar() override;

 private:
  std::vector<int32_t> colocados_;  // numbers whose picture is placed: their buttons stay locked
};

class CHA_ORVI_4_4_7 : public EscutaArrasta {
 public:
  plat::Obj blockAudios;  // the cover over the audio buttons
  CHA_ORVI_4_4_7() { acertosVencem = 8; }

 protected:
  void aoAcertar() override;
};

// The pieces: home at each drag begin, moved by the pointer's movement (`somenteY` / `XFixo`), in
// front while dragged, home again at the drag end while `Volta` is set; a drop is the exit that jump
// causes, from any collider.
class PecaEscuta : public kit::PecaDesafio {
 public:
  bool cronometro = false;  // no behaviour reads it
  int32_t idNegocio = 0;
  PecaEscuta();

 protected:
  bool aceitaOutro(plat::Collider2D&) const override { return true; }
};

class CHA_ORVI4_4_6Drag : public PecaEscuta {
 public:
  plat::Comp<CHA_ORVI4_4_6> scriptPrincipal;

  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;
  void OnDisable() override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;

 protected:
  void soltouSobre(plat::GameObject& alvo) override;

 private:
  void largaFlag();
  bool segura_ = false;  // this piece's drag set the shared flag
};

class CHA_ORVI_4_4_7Drag : public PecaEscuta {
 public:
  plat::Comp<CHA_ORVI_4_4_7> scriptPrincipal;

 protected:
  void soltouSobre(plat::GameObject& alvo) override;
};

}  // namespace orvik4
