#pragma once
// A piece dragged over its collider: while the press is held it stands at the pointer's screen
// position (depth 0), and it remembers what its collider touched last, read off the other object by
// tag, by name or by the text of its first child text (`colisor`). A kind says what a touch or a
// drop does; the piece itself only moves and remembers.
//
//   Setting         touched by        `colisor` emptied
//   chave           Tag / Nome / TextoFilho
//   contato         trigger enter, or collision enter
//   limpaAoPegar    -                 when a drag begins
//   limpaAoSair     -                 on the trigger exit of the object it names; then the
//                                     object entered last among those it still overlaps names it
//   saidaEsvazia    -                 on any trigger exit, even while it still overlaps another
//
// Further settings: `vemAFrente` (drawn last among its siblings while dragged), `guardaAoPegar`
// (a drag's begin records `posicaoOriginal`; off, the kind records it itself) and
// `mantemArrastando` (a drop leaves `arrastando` set; the kind clears it).
//
//   struct Balao : kit::PecaColisor {
//     void aoSoltar() override { if (colisor == go().tag()) ...; else volta(); }
//   };
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/physics.h"
#include "platform/ui/events.h"

namespace kit {

class PecaColisor : public plat::Component {
 public:
  enum class Chave { Tag, Nome, TextoFilho };
  enum class Contato { Gatilho, Colisao };

  Chave chave = Chave::Tag;
  Contato contato = Contato::Gatilho;
  bool limpaAoPegar = false;
  bool limpaAoSair = false;
  // Objects whose key is empty leave `colisor` as it was.
  bool ignoraChaveVazia = false;
  bool saidaEsvazia = false;
  bool vemAFrente = false;
  bool guardaAoPegar = true;
  bool mantemArrastando = false;

  plat::Vec3 posicaoOriginal;  // where the current drag began (world)
  std::string colisor;         // key of the object touched last
  bool tocou = false;          // something was touched since creation (or since the last emptying)
  plat::Obj tocado;            // the object `colisor` was read from
  bool arrastando = false;

  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;
  void OnTriggerEnter2D(plat::Collider2D& outro) override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;
  void OnCollisionEnter2D(plat::Collision2D& c) override;

  // The key of an object as this piece reads it.
  virtual std::string chaveDe(const plat::GameObject& o) const;
  void volta() { go().setPosition(posicaoOriginal); }
  void esquece() {
    colisor.clear();
    tocou = false;
    tocado = {};
    dentro_.clear();
  }

 protected:
  // Objects a kind refuses leave `colisor` as it was and reach no aoTocar (one debug line).
  virtual bool aceita(const plat::GameObject& /*outro*/) const { return true; }
  virtual void aoPegar() {}
  virtual void aoArrastar() {}
  virtual void aoSoltar() {}
  // After `colisor` took the other object's key (or kept its own, for an empty key it ignores).
  virtual void aoTocar(plat::GameObject& /*outro*/) {}
  // After a trigger exit emptied `colisor` (limpaAoSair).
  virtual void aoSair() {}

 private:
  void toca(plat::GameObject& outro);
  void registra(plat::GameObject& outro);
  std::vector<plat::Obj> dentro_;  // limpaAoSair: accepted objects entered and not yet left, in order
};

}  // namespace kit
