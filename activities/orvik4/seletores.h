#pragma once
// The picker screen of challenge 2 (`Cha_orvi4_2_part6`): seven rounds on seven pictures. In each the
// child picks the left or the right hand, which opens the answer field on that side with its fixed
// text, types the answer and presses the check button. Either side's field takes the answer; it is
// upper-cased with the expected one and compared whole. Seven right rounds win, the third wrong
// check of the screen loses; counted at FimJogo, 0.5 s after the last clip.
// The picker of challenge 6, `CHA_ORVI4_6_6`, is a member of the sound pairs (pares.h).
#include <cstdint>
#include <string>
#include <vector>

#include "activities/orvik4/digitadas.h"
#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace orvik4 {

// One round of Cha_orvi4_2_part6.
struct orvi4_2_6 {
  std::string Label;
  std::string imagemAtv;  // the round's picture
  std::string respCerta;
};

class Cha_orvi4_2_part6 : public TelaDoDesafio2 {
 public:
  std::vector<orvi4_2_6> atividades;
  std::string qualMao = "nenhuma";  // "esquerda" or "direita"
  int32_t numRodada = 0;
  plat::Comp<plat::Button> btMaoEsq;
  plat::Comp<plat::Button> btMaoDir;
  plat::Comp<plat::Image> atvImagem;
  plat::Obj textoFixoEsquerda;
  plat::Obj textoFixoDireita;
  plat::Comp<plat::InputField> campoEsquerda;
  plat::Comp<plat::InputField> campoDireita;

  void clicouMaos(const std::string& qual);
  void TestarAcerto();

 protected:
  void aoIniciar() override;

 private:
  void trancaCampos();
  void abreRodada();
  void esvazia();
  plat::Seq acertou() override;
};

}  // namespace orvik4
