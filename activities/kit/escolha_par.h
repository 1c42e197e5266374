#pragma once
// What the pair games share: the choice of a pair in either order, and the checked reading of the
// numbers that scenes write into object names.
//
// The pair choice: every object that takes part in a pair is named by its kind and a one-digit pair
// number ("pergunta3", "resposta3"). A first choice is held; a choice of the other kind completes
// the pair and gives both numbers (the first choice's, then the second's); a second choice of the
// same kind replaces the first.
//
//   auto par = escolha.responder(clicado);
//   if (par) testaAcerto(par->primeiro, par->segundo);
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace kit {

class EscolhaPar {
 public:
  struct Par {
    std::string primeiro;  // the pair number of the first choice
    std::string segundo;   // that of the second
  };

  plat::Obj p1;                    // the first choice of the pair under way
  plat::Obj p2;                    // the second choice of the last pair completed
  std::string perguntaOuResposta;  // the kind of the pending first choice; empty when none is pending

  // One choice. Gives the pair when `clicado` completes one; an object whose name does not end in a
  // digit is ignored (one log line).
  std::optional<Par> responder(plat::GameObject* clicado);
  // No choice pending.
  void esvazia() { perguntaOuResposta.clear(); }
  // After a wrong pair: the first choice of that pair is pending again (one log line naming `quem`
  // when it is gone).
  void escolheDeNovo(const std::string& quem);

  // The sound button pressed last is kept in the preferences under "numIdSom"; a screen reads it
  // back after a miss (`seNenhum` when none was kept).
  static void guardaSom(int32_t id);
  static int32_t somGuardado(int32_t seNenhum);
};

// When a complete pair is right (k1 the pair number of the first choice, k2 of the second; idDoSom
// the sound button pressed last, idImg the picture, idPincel the brush).
enum class ChavePar {
  A,  // k1 == k2 and k1 == idDoSom in decimal
  B,  // A and idImg == idPincel
  C,  // idDoSom == idImg and k1 == idDoSom in decimal
  D,  // idDoSom == idImg
  E,  // idDoSom == idPincel
};
// True when the pair is right under that test (a sound number of 10 or more never equals a key).
bool parCerto(ChavePar c, char k1, char k2, int32_t idDoSom, int32_t idImg, int32_t idPincel);

// The element at `i`, or null with one log line naming `quem` when `i` is outside the list or the
// element is gone.
plat::GameObject* elemento(const std::vector<plat::Obj>& lista, long long i, const std::string& quem);
// The object's name read as a decimal index into a list of `tamanho` elements; empty, with one log
// line naming `quem`, when it is no such number.
std::optional<size_t> indiceDoNome(const plat::GameObject* o, size_t tamanho, const std::string& quem);
// Shows or hides an object that may be unset.
void mostra(const plat::Obj& o, bool visivel);

// The start button of the pair games: hides itself and the blocker, shows the game.
void comecaJogo(const plat::Obj& btStart, const plat::Obj& fundoEspera, const plat::Obj& objetosJogo);
// Holds the blocker up for a while (a sequence started on the screen's component).
plat::Seq seguraBloqueio(plat::Obj fundoEspera, double segundos);

}  // namespace kit
