#pragma once
// The dice board that closes challenges 2, 4 and 6 of book 4: ten rounds. In each the child rolls
// the die shown (red, blue or yellow, drawn at random), picks the card of its colour and types the
// answer of the round's exercise. Ten answered rounds win the board, three wrong tries in a row
// (cards and typed answers alike; any right try starts the count again) lose it. Either way the
// board adds its one count to the chain counters and runs the closing step of the challenge.
//
// The board finds by name, among the active objects, "btCheck", the exercise's "comparaTexto" (with
// its `TextoCompara`) and "txtResponde" (the answer field's text), the dice "dadoVermelho",
// "dadoAzul", "dadoAmarelo" and the three cards. Exercises are switched by activating one and
// deactivating the one before, so each lookup finds the shown exercise's objects. After its closing
// step the board still takes taps: the score panel has to cover it.
//
// The three boards are settings of one base:
//   CHA_ORVI4_4_5      cards "1".."3", the two texts upper-cased, then compared
//   CHA_ORVI4_6_7      cards "1".."3", compared exactly
//   Cha_orvi4_2_part7  cards "carta1".."carta3", compared exactly
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik4 {

// The expected answer of one exercise, on its object "comparaTexto"; no behaviour of its own.
class TextoCompara : public plat::Component {
 public:
  std::string textoCompara;
};
using CHA_ORVI4_4_5Input = TextoCompara;
using CHA_ORVI4_6_7Input = TextoCompara;
using Cha_orvi4_2_part7input = TextoCompara;

// The score block (`painelScore`, `pcent`, `acertouX`, `errouX`, `totaliza`, `congrat`,
// `tryagain`) is the closing step's own.
class Tabuleiro : public kit::Fechamento {
 public:
  std::vector<plat::Obj> exercicios;  // ten, one shown at a time
  plat::Comp<plat::AudioSource> tocador;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::Obj fundoEspera;
  plat::Obj bloqueiaCartas;  // covers the cards while active
  int32_t erros = 0;         // wrong tries since the last right one
  int32_t rodadas = 0;       // rounds answered; the index of the shown exercise
  int32_t idCarta = 0;
  int32_t idDoDado = 0;  // 1 red, 2 blue, 3 yellow; 0 before the first roll
  std::vector<plat::Obj> completos;  // progress marks, one per round
  std::vector<plat::Obj> dados;      // red, blue, yellow
  std::vector<int32_t> idDados;      // 0, 1, 2: its first entry after a shuffle names the die shown

  void Start() override;

  void clicaDados();
  void setaIdCarta(int32_t id) { idCarta = id; }
  void testaAcertoCarta();
  void testaAcertoInput();
  void tocaSom(const std::string& qualsom);
  using kit::Fechamento::acabaJogo;
  // The closing step of the challenge, from the chain counters, reported as a challenge.
  void acabaJogo() { acabaJogo("C"); }

 protected:
  std::array<std::string, 3> cartas{"1", "2", "3"};

 private:
  plat::Seq avanca();
  void mostraDado();
  void mostra(const std::vector<plat::Obj>& lista, int32_t i, bool on);
  void perde();
  kit::Trava contou_;
};

class CHA_ORVI4_4_5 : public Tabuleiro {};
class CHA_ORVI4_6_7 : public Tabuleiro {};
class Cha_orvi4_2_part7 : public Tabuleiro {
 public:
  Cha_orvi4_2_part7() { cartas = {"carta1", "carta2", "carta3"}; }
};

}  // namespace orvik4
