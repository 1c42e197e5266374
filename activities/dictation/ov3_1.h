#pragma once
// The listen-and-type game of the third book: the child hears a word, types it into the current
// exercise's field and submits it. Each right answer brings the next of eight exercises and makes
// the boy climb further up the tree; the eighth puts him at the hut and closes the game 3 s later.
// Five wrong tries in a row on one exercise end the game at once (a lost game scores
// hits / (hits + 1)). Answers are compared in upper case with every "-" read as a blank; nothing is
// trimmed. Reported as a dictation, pass at 70 %.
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

class OV3_1;

// The speed of the boy's climb.
class gerAnim : public plat::Component {
 public:
  plat::Comp<plat::Animation> menino;
  plat::Comp<OV3_1> jogoPrinc;  // not used
  float meninoPara = 0;
  float meninoMove = 1;

  void pausarAnim();
  void retomarAnim();
};

class OV3_1 : public plat::Component {
 public:
  std::string Notes =
      "Games of the series in which the child hears an audio and types what was heard into the text "
      "field; each right answer makes the boy climb a little up the tree, and at the end the boy is at "
      "the window of the house.";
  plat::Obj meninoAnimado;
  plat::Obj meninoParad;
  plat::Obj meninoCabana;
  plat::Comp<gerAnim> controleAnimacao;
  plat::AudioClip aErro;
  plat::AudioClip aAcerto;
  plat::Obj start;
  std::vector<plat::Obj> exercicios;
  plat::Obj fundoEspera;
  plat::Obj blockTudo;
  int32_t acertou = 0;
  int32_t errou = 0;
  int32_t rodadas = 0;
  bool fimm = false;
  // The score block (painelScore, pcent, acertouX, errouX, totaliza, congrat, tryagain).
  plat::Comp<kit::Fechamento> fechamento;

  void Update() override;

  void comecaJogo();
  void colocaEx(plat::InputField* input);
  void acabaJogo();

 private:
  plat::Seq tocasom(std::string qualsom);
  plat::Seq esperaAnimar();
};

}  // namespace dictation
