#pragma once
// The drag piece the activity families share, on the drag step of DragAndDrop: drawn above its
// siblings while dragged, moved by the pointer's movement since the last drag event or put at the
// pointer's screen position. A drop is judged in one of two forms:
//   AlvoEntrado     the last collider the piece entered while dragged (`alvo`), at the drag end;
//   SaidaAposVolta  the piece jumps home at the drag end, and the trigger exit that jump causes is
//                   the drop (exits while the piece is still dragged are ignored).
// A kind says what a target is (`aceitaAlvo`) and what a drop does (`soltou`, `soltouNoVazio`).
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/physics/physics.h"
#include "platform/ui/events.h"

namespace kit {

class Peca : public plat::Component {
 public:
  enum class Movimento { PeloDelta, NaPosicaoDoPonteiro };
  enum class Soltura { AlvoEntrado, SaidaAposVolta };

  Movimento movimento = Movimento::PeloDelta;
  Soltura soltura = Soltura::AlvoEntrado;
  plat::Vec3 posIni;
  bool arrastando = false;
  std::string alvo;  // AlvoEntrado: the name of the last target entered, "" after anything else
  // PeloDelta: while `somenteY`, the horizontal step of every drag event is `XFixo` (0 keeps the
  // piece on a vertical line).
  bool somenteY = false;
  float XFixo = 0;

  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;
  void OnTriggerEnter2D(plat::Collider2D& outro) override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;

  void voltaParaCasa() { go().setPosition(posIni); }

 protected:
  virtual bool aceitaAlvo(const std::string& nome) const = 0;
  // The drop on the target named `nome`; a sequence, so that a kind can wait.
  virtual plat::Seq soltou(std::string nome) = 0;
  // A drop over no target: home, silent.
  virtual void soltouNoVazio() { voltaParaCasa(); }
  // SaidaAposVolta: whether the collider the piece left is a target (by default its name is).
  virtual bool aceitaOutro(plat::Collider2D& outro) const { return aceitaAlvo(outro.go().name()); }
  // SaidaAposVolta: the drop on that target's object (by default `soltou` with its name).
  virtual void soltouSobre(plat::GameObject& alvo) { start(soltou(alvo.name())); }
};

}  // namespace kit
