#pragma once
// Shuffled sound rounds: the words of a lesson come in a shuffled order, one round per word; the
// child taps the answer of the word heard. A right answer marks it found and the next word plays by
// itself; a wrong one only plays the wrong-answer sound. The last word found wins (common ending).
//
//   cha6 (49, 6)                 6 words "Sons/fun_gv3_l6_<n>"   a found answer is lit up
//   cha7 (49, 7)                 4 words "Sons/fun_gv3_l7_<n>"   lit up; "Sons/fun_gv3_l7_t_<n>" first
//   ScriptPrincipal_cha_Game9    9 words "Sons/fun_gv1_l9_<n>"   a found answer is hidden
//     (47, 9)
//
// Answers lock at the tap until the sequence it started has ended (a right answer's ends once the
// next word has played), so a double tap counts once. `imgEspera` lies over the answers while a
// clip plays, from 0.1 s after the tap.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "engine/grava_didaticos.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace grendo {

class RodadasSom : public plat::Component {
 public:
  // Lit up when found (cha6, cha7; a child "Achado", the found mark, is shown); entry n answers word n.
  std::vector<plat::Obj> itensResposta;
  std::vector<plat::Obj> itensSumir;     // hidden when found (ScriptPrincipal_cha_Game9)
  plat::Obj imgEspera;
  plat::Obj janStart;
  std::vector<int32_t> sortRodada;  // 0 .. words - 1, shuffled when the scene starts
  int rodadaAtual = 0;
  int Acertos = 0;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::AudioClip acPergunta;
  plat::AudioClip acResposta;  // cha7
  plat::Comp<engine::gravaDidaticos> gravaD;
  // The clip of word n, when the lesson's table gives them (else the game's own prefix + n).
  std::vector<std::string> clipsPalavras;

  void Start() override;

  void clicouStart();
  void tocarSom();
  void clicouBotoes(int numResp);
  void BtnVoltar() { voltaSemFigurinha(); }
  plat::Seq LiberaAcao(std::string qualAcao);
  void fimJogo();
  bool terminou() const { return fim_.terminou(); }
  // The number of the word asked now (-1 after the last).
  int palavraAtual() const;
  // Whether a found answer is hidden (else lit up).
  bool some() const { return regras_.some; }

 protected:
  struct Regras {
    int livro;
    int figurinha;
    int palavras;
    const char* prefixoPalavra;
    const char* prefixoResposta;  // "" when no answer recording plays
    bool some;                    // a found answer is hidden instead of lit up
  };
  explicit RodadasSom(const Regras& r);

 private:
  plat::Seq responde(std::string qualAcao);
  Regras regras_;
  FinalComum fim_;
  bool respondendo_ = false;
};

class cha6 : public RodadasSom {
 public:
  cha6() : RodadasSom({49, 6, 6, "Sons/fun_gv3_l6_", "", false}) {}
};
class cha7 : public RodadasSom {
 public:
  cha7() : RodadasSom({49, 7, 4, "Sons/fun_gv3_l7_", "Sons/fun_gv3_l7_t_", false}) {}
};
class ScriptPrincipal_cha_Game9 : public RodadasSom {
 public:
  ScriptPrincipal_cha_Game9() : RodadasSom({47, 9, 9, "Sons/fun_gv1_l9_", "", true}) {}
};
// Any other lesson: `palavras` words whose clips are `clipsPalavras`, a found answer ringed (drawn as
// it is throughout, so that a colour is its colour)
// or hidden (`some`, as lesson 9 of Grendo 1), sticker `figurinha` of book `livro`.
class RodadasLicao : public RodadasSom {
 public:
  RodadasLicao(int livro, int figurinha, int palavras, bool some = false)
      : RodadasSom({livro, figurinha, palavras, "", "", some}) {}
};
// The lesson-9 scene's button script: no behaviour.
class Script_cha_botoes_Game9 : public plat::Component {};

}  // namespace grendo
