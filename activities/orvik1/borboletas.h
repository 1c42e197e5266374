#pragma once
// The butterfly closing game (slot `Game7` of the balloon and word chain): the listen button says
// the name of butterfly `Level` (0 to 9 in turn); a tap on it flies it, as the blue (1, 2, 3, 7, 9)
// or the orange flying butterfly, in 2 s with an in-out quartic ease to its place in `Trajetos`,
// where it stays with its label emptied and its second picture off. A tap on any other butterfly
// (or on one that flew already) is wrong: a flying butterfly goes to `Erro` and stays there. Ten
// right win, three wrong lose; either way the game counts once, hides the park and runs the
// closing step with "C".
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/orvik1/baloes.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik1 {

class ValidaGame7 : public plat::Component {
 public:
  std::vector<plat::Obj> Borboletas;
  std::vector<plat::Obj> Trajetos;
  plat::Obj Erro;
  plat::Obj AnimaLaranja, AnimaAzul;
  plat::Obj Bloqueio;
  std::vector<plat::AudioClip> Sons;  // 0-9 the names, 11 hit, 12 miss
  plat::Comp<plat::AudioSource> Orelha;
  plat::Comp<Cenas_Challenge_Varnel> Scriptcenas_Challenge_Varnel;  // not used
  int32_t BorboletaEscolhida = 0;
  plat::Obj Parque;
  int32_t Level = 0;
  int32_t Erros = 0;
  plat::Comp<kit::Fechamento> fechamento;  // the score block and the closing step

  void ChamaTocaSom() { start(TocaSom(100)); }
  void EscolheBorboleta(int borboleta);
  void acabaJogo();
  // The flying butterfly of pick b.
  plat::GameObject* voadora(int b) const;

 private:
  plat::Seq TocaSom(int posicao);
  void LevaBorboleta(int borboleta);
  void LevaBorboletaErrada();
  void ParaDeBaterAsas(int borboleta, plat::Obj voa);
  void ParaDeBaterAsasErrada(int borboleta);
  kit::Trava trava_;
};

}  // namespace orvik1
