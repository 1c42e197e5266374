#pragma once
// Tap-the-picture screens of book 52, settings of the tap template `orvik1::TocaFigura`.
//
// Name-test screens: the right picture is the one named "imagemCerta". A tap plays its sound behind
// the blocker; a right tap shows the mark, and when the clip ends the screen hands over at once (no
// 2 s / 0.5 s wait); the third wrong tap hands over when its clip ends, the first two leave the
// screen waiting. Only some of them count (see each class); the replay of the question is
// `ClickAudio` (its button, "audio" unless the scene sets `btnAudio`, takes no taps meanwhile), the
// instruction clip of the unit-2 screens `tocouSom`.
//
// Tag-test screens: the right picture carries the tag "certo"; they count at the tap and hand over
// 2 s after a right tap and 0.5 s after the third wrong one, the blocker up only while a clip plays.
#include "activities/orvik1/toca_figura.h"

namespace orvik23 {

class FiguraPorNome : public orvik1::TocaFigura {
 public:
  FiguraPorNome();
  // Plays the instruction clip (`perguntaAudio`) behind the blocker.
  void tocouSom() { ClickAudio(); }

 protected:
  void aoIniciar() override;
};

// Unit 1: the opener (zeroes the counters, counts nothing itself) and screen 2 count nothing.
class CHA_Orvi2_1 : public FiguraPorNome {
 public:
  CHA_Orvi2_1();

 protected:
  void aoIniciar() override;
};
class CHA_Orvi2_2 : public FiguraPorNome {
 public:
  CHA_Orvi2_2();
};
// Unit 1, screens 3 to 5: play their question at start behind the blocker; count at the hand-over.
class CHA_Orvi2_3 : public FiguraPorNome {
 public:
  CHA_Orvi2_3();
};
class CHA_Orvi2_4 : public CHA_Orvi2_3 {};
class CHA_Orvi2_5 : public CHA_Orvi2_3 {};
// Unit 2, screens 8 and 9, unit 3 screen 8, unit 6 screen 8: count nothing.
class CHA_Orvi2_2_8 : public FiguraPorNome {
 public:
  CHA_Orvi2_2_8();
};
class CHA_Orvi2_2_9 : public CHA_Orvi2_2_8 {};
class CHA_Orvi2_3_8 : public CHA_Orvi2_2_8 {};
class CHA_Orvi2_6_8 : public CHA_Orvi2_2_8 {};
// Unit 2's closer: counts nothing; the closing step (`fechamento`) runs when the clip of the right
// tap, or of the third wrong tap, ends.
class CHA_Orvi2_2_10 : public FiguraPorNome {
 public:
  CHA_Orvi2_2_10();
};
// Unit 5, screen 6: a win counts as the right clip starts, a loss at the hand-over.
class CHA_Orvi2_5_6 : public FiguraPorNome {
 public:
  CHA_Orvi2_5_6();
};

// Unit 4, screen 8: the triangles (`ideias`) come one by one, 0.2 s apart, behind the blocker.
class CHA_Orvi2_4_8 : public orvik1::TocaFigura {
 public:
  CHA_Orvi2_4_8();
};
// Unit 2, screen 3: with the colouring game; colour buttons are named 1, 2, ...; the 20th colour
// tap shows `txtGuardado`.
class CHA_Orvi2_2_3 : public orvik1::TocaFigura {
 public:
  CHA_Orvi2_2_3();
};

}  // namespace orvik23
