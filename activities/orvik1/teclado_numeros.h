#pragma once
// The number keypad game of the balloon and word chain: the listen button plays a number from 11
// to 19 (all nine once, shuffled), typed in two digits on the keypad. The first digit shows at once,
// the second when the number is judged: right, the display turns green for 0.85 s, then the hit
// sound; wrong, it turns red with the miss sound for 1 s and the same number stays. A digit typed
// during those waits is ignored; the clear key (−1) empties what was typed. Nine right win, three
// wrong lose; either way the game counts once, shows `proxJogo` and destroys its own object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik1 {

class ValidaJogo4 : public plat::Component {
 public:
  plat::Comp<plat::Text> TextNumbers;
  std::string Digitado;
  std::array<std::string, 9> Numeros{"11", "12", "13", "14", "15", "16", "17", "18", "19"};
  std::array<int32_t, 9> Posicoes{0, 1, 2, 3, 4, 5, 6, 7, 8};
  int32_t Level = 0;
  int32_t Erros = 0;
  std::vector<plat::AudioClip> Sons;  // 0-8 the numbers, 9 hit, 10 miss
  plat::Comp<plat::AudioSource> Orelha;
  plat::Obj Telabranca;
  plat::Comp<plat::Button> OuvirSom;
  plat::Obj proxJogo;
  plat::Obj FundoDisplayVerde, FundoDisplayVermelho;

  void Start() override;
  void ChamaTocaSons();
  void PegaClique(int numero);
  void FimJogo(const std::string& Acao);
  // The number asked now.
  std::string pedido() const { return Level < 9 ? Numeros[Posicoes[Level]] : ""; }

 private:
  plat::Seq TocaSom(int Posicao);
  plat::Seq Preenche(std::string numero);
  void mostraDisplay(const std::string& t);
  kit::Trava trava_;
};

}  // namespace orvik1
