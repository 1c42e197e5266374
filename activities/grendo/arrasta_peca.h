#pragma once
// The drag piece of the Grendo drag games: the kit's piece with the Grendo rules around it.
//
//   - it drags only while `podeArrastar`; a drag's begin stores 0 under "FimDrag", its end 1;
//   - it follows the pointer's position (`Movimento::NaPosicaoDoPonteiro`) or its movement, with
//     `somenteY` / `XFixo` for a fixed horizontal step; a kind may freeze it (`congelada`);
//   - at the drag end it jumps back to where the drag began (`voltaAoSoltar`), and the trigger it
//     leaves then is judged by the kind (`saiuDe`).
#include <optional>
#include <string>

#include "activities/kit/peca.h"
#include "platform/media/audio.h"

namespace grendo {

class PecaGrendo : public kit::Peca {
 public:
  bool podeArrastar = true;
  bool somenteY = false;
  float XFixo = 0;

  PecaGrendo() { soltura = Soltura::SaidaAposVolta; }

  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;

  // "FimDrag" is 1: the last drag has ended.
  static bool fimDrag();

 protected:
  virtual bool congelada() const { return false; }
  virtual bool voltaAoSoltar() const { return true; }
  // Whether the drag end stores 1 under "FimDrag" (pieces judged by a flag of their own do not).
  virtual bool escreveFimDrag() const { return true; }
  virtual void aoSoltar() {}
  virtual void saiuDe(plat::Collider2D& alvo) = 0;

  bool aceitaAlvo(const std::string&) const override { return false; }
  plat::Seq soltou(std::string) override;
};

// Small steps the drag games share: show or hide a kept object (none: nothing); a clip's length
// (none: 0).
inline void mostra(const plat::Obj& o, bool sim) {
  if (o) o->setActive(sim);
}
inline double duracao(const plat::AudioClip& c) { return c ? c.length() : 0; }

// `nome` with every `parte` removed.
std::string semParte(std::string nome, const std::string& parte);
// The decimal number left of `nome` once every `parte` is removed; none (with one debug line naming
// `quem`) when the rest is no number.
std::optional<int> numeroDoNome(const std::string& nome, const std::string& parte, const std::string& quem);

}  // namespace grendo
