#pragma once
// Tap-the-right-picture parts of the book-1 challenges: several answers, the right one tagged
// "certo"; one right tap solves the part (the mark comes onto the tapped answer), the third wrong
// tap fails it. Every member is a setting of one base:
//   a question sound  the sound button plays the clip at `caminhoPergunta` (loaded anew each time)
//                     and takes no taps meanwhile; answers tapped while it plays are ignored;
//   colour reveal     each tap on a colour button (named by the index of its picture in
//                     `listImgCor`) shows that picture; the `tapsGuardado`-th tap shows `txtGuardado`.
//                     Colour taps count nothing and end nothing.
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace orvik1 {

class TocaFigura : public kit::Parte {
 public:
  plat::Obj marca;                 // `bola_color` / `circulo`
  std::vector<plat::Obj> respostas;  // shuffled at start when `embaralha`
  std::vector<plat::Obj> ideias;     // shown one by one, 0.2 s apart, at start
  bool embaralha = true;
  bool marcaSegue = true;          // the mark moves onto the tapped answer
  std::string nomeCerto;           // when set, the right answer is the one of this name (not the tag)
  bool ideiasComBloqueio = false;  // the blocker stays up while the ideas come

  // The question sound (members with one).
  std::string caminhoPergunta;
  plat::AudioClip perguntaAudio;
  plat::Obj btnAudio;              // the sound button
  bool audioTocando = false;
  bool perguntaNoInicio = false;     // the question plays when the part starts
  bool perguntaComBloqueio = false;  // the blocker stays up while the question plays

  // The colour reveal (members with one).
  std::vector<plat::Obj> listImgCor;
  plat::Obj txtGuardado;
  int32_t tapsGuardado = 0;        // colour taps that show `txtGuardado`
  int32_t primeiroNomeCor = 0;     // the colour button named this shows `listImgCor[0]`
  int32_t guardaNum = 0;           // index of the last colour tap
  int32_t clicado = 0;             // colour taps so far

  // Bound to every answer's button with the answer's own object.
  void TestaAcerto(plat::GameObject* resposta);
  // Bound to the sound button: plays the question.
  void ClickAudio();
  // Bound to every colour button with the button's own object.
  void ApareceCor(plat::GameObject* btn);

 protected:
  void aoIniciar() override;

 private:
  plat::Seq ativaIdeias();
  plat::Seq TocarSomPergunta();
  void botaoAudio(bool ligado);
};

// Opener of challenge 1: zeroes the chain counters; its back unloads the scene under "CenaChamada".
class Cha_orvi1_1 : public TocaFigura {
 public:
  Cha_orvi1_1();
};
// Part 2 of challenge 1: its back does nothing.
class Cha_orvi1_part2 : public TocaFigura {};
// Part 5 of challenge 3: answers keep their places; the part is destroyed after handing over.
class Cha_orvi1_3_part5 : public TocaFigura {
 public:
  Cha_orvi1_3_part5();
};
// Part 9 of challenge 3: as part 5, and the mark stays where the scene put it.
class Cha_orvi1_3_part9 : public TocaFigura {
 public:
  Cha_orvi1_3_part9();
};
// Part 7 of challenge 4: shows its ideas at start; no blocker during the result sounds.
class Cha_orvi1_4_part7 : public TocaFigura {
 public:
  Cha_orvi1_4_part7();
};

// Tap parts with a question sound. The opener of challenge 2 zeroes the chain counters; the four
// parts of challenge 2 show the blocker while they wait to hand over.
class Cha_orvi1_2 : public TocaFigura {
 public:
  Cha_orvi1_2();
};
class Cha_orvi1_2_part2 : public TocaFigura {
 public:
  Cha_orvi1_2_part2();
};
class Cha_orvi1_2_part3 : public TocaFigura {
 public:
  Cha_orvi1_2_part3();
};
class Cha_orvi1_2_part4 : public TocaFigura {
 public:
  Cha_orvi1_2_part4();
};
// Parts 3 to 5 of challenge 1: their back does nothing.
class Cha_orvi1_part3 : public TocaFigura {
 public:
  Cha_orvi1_part3();
};
class Cha_orvi1_part4 : public TocaFigura {
 public:
  Cha_orvi1_part4();
};
class Cha_orvi1_part5 : public TocaFigura {
 public:
  Cha_orvi1_part5();
};

// Colour-reveal parts: part 7 of challenge 6 (18 colour taps) and part 5 of challenge 5 (15, the
// mark stays where the scene put it).
class Game6_pt7 : public TocaFigura {
 public:
  Game6_pt7();
};
class Cha_orvi1_5_part5 : public TocaFigura {
 public:
  Cha_orvi1_5_part5();
};

}  // namespace orvik1
