#pragma once
// The letter-clicking word games of the fourth book: the child hears a word and clicks letters to
// build it; a right answer makes the fisherman cast his line, three wrong answers lose the
// exercise and show its answer, three lost exercises end the game.
//
// `OV4_2Refeito` counts the results the scene's letter controls send ("acerto" or anything else),
// walks the exercises in scene order (the scene calls `adicionaRodadas` when one is done) and
// reports as a dictation, passing unless three exercises were lost. The third loss closes at once
// and nothing advances after it.
//
// `OV4_2`, the earlier form, judges the clicks itself, plays eight exercises in a shuffled order
// and reports nothing. The letters are numbered through the game in the scene order of the
// exercises: exercise k's letters follow those of exercise k - 1, as many as its complete answer
// (`respostasCompletas[k]`) has letters other than blanks. When an exercise comes up, `apoio`
// moves to the number of its first letter; the letters must be clicked in their order, and the
// word is complete when its last letter is revealed. `numExercicio` shows the number of the
// exercise on screen ("1." for the first, "2." for the second...).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace dictation {

class OV4_2Apoio : public plat::Component {
 public:
  int32_t apoioNum = 0;
};

class OV4_2Refeito : public plat::Component {
 public:
  std::vector<plat::Obj> exercicios;
  int32_t rodadas = 0;
  int32_t acertos = 0;
  int32_t erros = 0;
  int32_t errosGeral = 0;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::Comp<plat::AudioSource> tocador;
  plat::Obj pescadorParado;  // not used
  plat::Obj pescadorPesca;
  int32_t idobj = 0;
  int32_t apoio = 0;  // not used
  plat::Obj fundoEspera;
  // The score block (painelScore, pcent, acertouX, errouX, totaliza, congrat, tryagain).
  plat::Comp<kit::Fechamento> fechamento;

  void Start() override;

  void testaAcerto(const std::string& resultado);
  void adicionaRodadas();
  void tocaAcerto();
  void tocaErro();
  void setaIdObj(int32_t id);
  void acabaJogo();

 private:
  plat::Seq tocaSom(std::string qualsom);
  plat::Seq mostraResposta();
  plat::Seq avancaRodada();
  bool fechou() const { return fechamento && fechamento->fechou(); }
};

class OV4_2 : public plat::Component {
 public:
  std::string Notes =
      "Games of the series in which the child hears an audio and clicks the letters until they form "
      "the word of the audio; when the child is right the character plays an animation.";
  plat::Obj pescadorParado;  // not used
  plat::Obj pescadorPescando;
  plat::AudioClip aErro;
  plat::AudioClip aAcerto;
  plat::Obj start;
  plat::Obj seta;  // not used
  int32_t idDaLetra = 11;
  std::vector<plat::Obj> exercicios;
  std::vector<plat::Obj> respostas;
  std::vector<plat::Comp<plat::Text>> respostasCompletas;
  plat::Obj fundoEspera;
  plat::Obj fundoGanhou, fundoPerdeu;  // not used
  plat::Comp<plat::Text> numExercicio;
  int32_t numEx = 1;
  std::array<int32_t, 8> sortRodada{0, 1, 2, 3, 4, 5, 6, 7};
  int32_t apoio = 0;
  int32_t rodadas = 0;
  int32_t errosTotais = 0;
  int32_t acertou = 0;
  int32_t errou = 0;
  // The score block (painelScore, pcent, acertouX, errouX, totaliza, congrat, tryagain).
  plat::Comp<kit::Fechamento> fechamento;

  void Start() override;

  void comecaJogo();
  void setaIdLetra(int32_t id);
  void acertouErrou(int32_t certoErrado);
  void mostraResposta();
  void acabaJogo();

  // The number of the first letter of exercise k, and the number of its letters.
  int32_t primeiraLetra(int32_t k) const;
  int32_t letras(int32_t k) const;

 private:
  plat::Seq tocasom(std::string qualsom);
  void seguinte();
  int32_t atual() const { return rodadas < 8 ? sortRodada[static_cast<size_t>(rodadas)] : -1; }
};

}  // namespace dictation
