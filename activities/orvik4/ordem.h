#pragma once
// The five-slot ordering screen of challenge 6 (`CHA_ORVI4_6_4`, on "Game2_part4"): five pieces
// "drag1".."drag5" dropped into the slots "1".."5" (tag "colisor"); each lands in the slot it was
// released over, takes that slot's number and closes the slot until the next clear. The fifth filling
// opens the check button "btCheck". A check with every piece in its own slot wins (+1 hit when the
// right sound starts, the next screen 2 s later, this object destroyed); a wrong check clears the
// board at once, and the third loses (+1 miss when its 2 s sound is over, the same hand-over).
//
// While a result plays, and after a right check, no press of the check button counts; after a wrong
// check that does not lose, the button is usable again once its 2 s are over. A check or a clear
// that cannot find a piece by its name logs one line and leaves that piece (a check: the board) alone.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/peca_desafio.h"
#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik4 {

class CHA_ORVI4_6_4 : public Tela {
 public:
  int32_t acertos = 0;
  int32_t erros = 0;
  int32_t preenchidos = 0;  // fillings counted, at most 4: the fifth opens the check button
  std::vector<plat::Obj> objetos;  // their places are permuted at the set-up
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::Comp<plat::AudioSource> tocador;
  plat::Obj proxJogo;

  void testaAcerto();
  void botaoClear();
  plat::Seq tocaSom(std::string qualsom);
  // A piece landed in a slot.
  void preencheu();
  bool julgando() const { return julgando_; }

 protected:
  void aoIniciar() override;
  plat::Obj proximaTela() const override { return proxJogo; }

 private:
  void entrega();
  bool julgando_ = false;
};

class CHA_ORVI4_6_4Drag : public kit::PecaDesafio {
 public:
  // `somenteY`, `XFixo`, `Volta`, `posIni` and `arrastando` are the base's.
  bool cronometro = false;
  int32_t idObj = 0;         // its own slot, 1..5
  int32_t idComparacao = 0;  // the slot it was last placed in

  CHA_ORVI4_6_4Drag();
  void Start() override;
  void retornaAoComeco() { voltaParaCasa(); }
  plat::Seq desbugarJogo();

 protected:
  void soltouSobre(plat::GameObject& slot) override;
};

// A sample "Game2_part4" under `pai`, inactive: slots "1".."5", pieces "drag1".."drag5" (piece n
// belongs in slot n) listed in `objetos`, "btCheck" with its image "btnCheck_img", "btClear".
CHA_ORVI4_6_4* montaOrdem(plat::GameObject* pai, plat::Obj proximo);

}  // namespace orvik4
