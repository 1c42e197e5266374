#pragma once
// The heard-word typing race of the fourth book: the child's cyclist against two rivals. A right
// answer moves the child's cyclist; each wrong try moves a rival, the two taking turns through the
// race; the third wrong try loses the exercise. Eight exercises in a shuffled order; eight right
// win (blocker, the win picture at 3 s, the closing step at 6 s). After three lost exercises the
// screen is blocked and the race waits for a rival's ride to end: its animation event calls
// `gerAnim_OV4::acabaJogo`, which starts the lose sequence. The race is decided once: the first
// win or lose sequence stands and later events start nothing. Answers are compared in upper case,
// nothing else changed. Reported as a dictation; passes unless three exercises were lost.
//
// `OV4_3` is the twin that reports nothing, has no blocker, shows the answers when an exercise is
// lost and ends with the win picture after the eighth exercise whatever the score.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace dictation {

class OV4_1;

// The speed of one cyclist's ride; a rival's ride ends the race through `acabaJogo`.
class gerAnim_OV4 : public plat::Component {
 public:
  plat::Comp<plat::Animation> competidores;
  plat::Comp<OV4_1> jogoPrinc;
  float competidorPara = 0;
  float competidorMove = 1;

  void pausarAnim();
  void retomarAnim();
  // Bound to the end of a rival's ride: the race's lose sequence.
  void acabaJogo();
};

class OV4_1 : public plat::Component {
 public:
  std::string Notes =
      "Games of the series in which the child hears an audio and types what was heard into the text "
      "field; each right answer moves the competitor on with its bicycle.";
  plat::Obj competidorAnimado, competidorAnimado2, competidorAnimado3;  // not used
  plat::Comp<gerAnim_OV4> moveC1;
  plat::Comp<gerAnim_OV4> moveC2;
  plat::Comp<gerAnim_OV4> moveC3;
  plat::AudioClip aErro;
  plat::AudioClip aAcerto;
  plat::Obj start;
  plat::Obj seta;
  std::vector<plat::Obj> exercicios;
  std::vector<plat::Obj> respostas;
  plat::Obj fundoEspera;
  plat::Obj fundoGanhou;
  plat::Obj fundoPerdeu;
  plat::Comp<plat::Text> numExercicio;
  int32_t numEx = 1;
  int32_t errosMov = 0;
  std::array<int32_t, 8> sortRodada{0, 1, 2, 3, 4, 5, 6, 7};
  int32_t rodadas = 0;
  int32_t errosTotais = 0;
  int32_t acertou = 0;
  int32_t errou = 0;
  plat::Obj bloqueiaTudo;
  // The score block (painelScore, pcent, acertouX, errouX, totaliza, congrat, tryagain).
  plat::Comp<kit::Fechamento> fechamento;

  void Start() override;

  void comecaJogo();
  void colocaEx(plat::InputField* input);
  void mostraResposta();
  void perdeuAnima();
  void acabaJogo();
  bool decidida() const { return decidida_.fechada(); }

 protected:
  // Settings of the twin.
  bool reporta = true;              // "totalJogo" and the completion entry
  bool bloqueia = true;             // `bloqueiaTudo` at the win and at the third lost exercise
  bool respostasAoPerder = false;   // a lost exercise starts the answer display
  bool ganhaNoFim = false;          // the eighth finished exercise starts the win sequence

 private:
  plat::Seq tocasom(std::string qualsom, bool mostraNumero);
  plat::Seq fim(bool ganhou);
  void ganha();
  void seguinte();
  kit::Trava decidida_;
};

class OV4_3 : public OV4_1 {
 public:
  OV4_3() {
    reporta = false;
    bloqueia = false;
    respostasAoPerder = true;
    ganhaNoFim = true;
  }
};

}  // namespace dictation
