#pragma once
// The mark a child sees on an answer: a large green tick on a right one, a large red cross on a
// wrong one, each with a white rim so that it reads on any picture, laid as the answer's last child
// and sorted just above its screen's canvas (drawn over everything the answer holds and over the
// screen's wait veils and blockers), and the answer's own outline in the same colour. A new
// mark on the same answer replaces the last one; a mark given a time goes after it, with the
// outline. The sounds stay the part's (`Parte::TocaSom`).
//
//   kit::marca(alvo, acertou, acertou ? 0 : 1.0);   // a wrong mark for a second, a right one stays
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace kit {

inline constexpr plat::Color kCorCerto{0.0f, 0.45f, 0.15f, 1};
inline constexpr plat::Color kCorErrado{0.75f, 0.05f, 0.05f, 1};
inline constexpr const char* kSinalCerto = "✓";
inline constexpr const char* kSinalErrado = "×";
// How long a wrong mark stays: the piece is back home and the child tries again.
inline constexpr double kMarcaDeErro = 1.0;

// The mark object ("Marca"), or null when there is no answer to mark.
plat::GameObject* marca(plat::GameObject* alvo, bool certo, double segundos = 0);
// The same, laid just right of an answer that shows words of its own (a field, a word button), so
// that the mark does not cover them.
plat::GameObject* marcaAoLado(plat::GameObject* alvo, bool certo, double segundos = 0);

// Takes the mark (and the outline it gave) away after a while.
class Marca : public plat::Component {
 public:
  double segundos = 0;
  plat::Obj dono;  // the answer marked (its outline goes with the mark)
  void Start() override;

 private:
  plat::Seq some(double espera);
};

}  // namespace kit
