#pragma once
// Listen-and-point parts of the book-1 challenges: a word plays, the learner taps the picture it
// names, round after round, until the part's rounds are won (solved) or three wrong taps are made
// (failed). Round k's word is the clip at the member's path followed by a number, and the picture
// with id k answers it.
//   Rodadas           rounds in order; the word button replays the round's word; the result sound
//                     comes 0.9 s after the tap; a won round shows the member's burst (a blast over
//                     the picture in challenge 5, the cheese eaten in challenge 6);
//   Cha_orvi1_4       the learner picks which word to hear; a pointing hand shows the result;
//   Cha_orvi1_3_part4 rounds in order, and a song after the last round before handing over.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/animation.h"

namespace orvik1 {

class Rodadas : public kit::Parte {
 public:
  enum class Estouro {
    Explosao,  // after 0.9 s the blast comes over the picture, which takes no more taps (1.3 s)
    Queijo,    // after 1.0 s the picture's cheese is eaten; the picture keeps its button
  };

  plat::AudioClip perguntaAudio;
  plat::Obj explosao;
  std::vector<plat::Obj> imgResp;      // pictures by id, each with a button and a raw image
  std::vector<plat::Obj> jatos;        // one per picture, hidden when its picture is answered
  std::vector<plat::Obj> queijo;       // the cheese, one piece per picture
  std::vector<plat::Obj> queijoComido; // the same pieces eaten
  plat::Obj blockTela;                 // cover over the pictures
  bool audioTocando = false;
  int32_t guardaIdSom = 0;             // the current round's word, and the picture that answers it
  int32_t guardaIdImg = 0;             // the picture tapped last

  // Settings of the member.
  std::string caminhoPalavra;          // the round number follows
  Estouro estouro = Estouro::Explosao;

  void guardaIDImg(int32_t id) { guardaIdImg = id; }
  void TestaAcerto(int32_t id);
  void ClickAudio();
  void BtnVoltar() {}

 private:
  plat::Seq TocarSomPergunta();
  plat::Seq esperaAnim(int32_t j);
};

// Opener of challenge 5: six rounds, the blast.
class Game5_CHA_P1 : public Rodadas {
 public:
  Game5_CHA_P1();
};
// Opener of challenge 6: eight rounds, the cheese.
class Game6_pt1 : public Rodadas {
 public:
  Game6_pt1();
};

// Opener of challenge 4: eight words, any order.
class Cha_orvi1_4 : public kit::Parte {
 public:
  plat::AudioClip perguntaAudio;
  std::vector<plat::Obj> imgResp;        // pictures by id, each with a button and a raw image
  std::vector<plat::Obj> imgRespErrada;  // where the hand goes after a wrong tap; element 21 is its rest
  plat::Obj blockTela;
  std::vector<plat::Obj> btnAudioList;   // word buttons by id
  plat::Obj maoDeFrente;
  plat::Obj maoDeCosta;
  int32_t guardaId = 0;                  // the last right tap
  int32_t IdImg = 0;                     // the last wrong tap
  bool audioTocando = false;
  int32_t guardaIdSom = 0;               // the word played last

  Cha_orvi1_4();
  // Bound to word button `id`.
  void ClickAudio(int32_t id);
  void guardaIDImg(int32_t id) { IdImg = id; }
  void TestaAcerto(int32_t id);
  void TocaSom(const std::string& som);
  void BtnVoltar() {}

 protected:
  void aoIniciar() override;

 private:
  plat::Seq palavraSeq(int32_t id);
  plat::Seq somSeq(bool certo);
  void moveMaos(plat::GameObject* alvo);
  void botao(int32_t id, bool ligado);
};

// Part 4 of challenge 3: eight rounds in order, the song after the last.
class Cha_orvi1_3_part4 : public kit::Parte {
 public:
  plat::AudioClip perguntaAudio;
  plat::AudioClip somFinal;
  std::vector<plat::Obj> imgResp;   // pictures by id
  std::vector<plat::Obj> coliResp;  // what replaces a rightly answered picture, by id
  plat::Obj btnAudio;
  plat::Obj blockTela;
  bool audioTocando = false;

  Cha_orvi1_3_part4();
  void ClickAudio();
  void TestaAcerto(int32_t id);
  void BtnVoltar() {}

 protected:
  void aoIniciar() override;

 private:
  plat::Seq palavraSeq();
  plat::Seq TocaSomFinal();
  void alvoProprio(bool recebe);
};

// The character swaps that the animations of challenges 5 and 6 call: as the character's
// animation starts, the moving copy takes the standing one's place; as it ends, the standing one
// is back. The events of the animator on the same object call them by name.
class CHA_5_1_Anim : public plat::Component, public plat::AnimationEventTarget {
 public:
  plat::Comp<plat::Animator> heroiMovendo;
  plat::Comp<Game5_CHA_P1> jogoPrinc;
  float heroiMove = 0;
  float heroiPara = 0;
  plat::Obj heroiOriginal;
  plat::Obj heroiFalso;
  plat::Obj jato;
  plat::Obj texto;
  void comecoAnim();
  void alternaHerois();
  bool animationEvent(const std::string& function) override;
};
class Game6_pt1_Anim : public plat::Component, public plat::AnimationEventTarget {
 public:
  plat::Comp<plat::Animator> ratoMovendo;
  plat::Obj ratoOriginal;
  plat::Obj ratoFalso;
  void comecoAnim();
  void alternaRatos();
  bool animationEvent(const std::string& function) override;
};

}  // namespace orvik1
