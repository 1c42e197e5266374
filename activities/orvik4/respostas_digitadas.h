#pragma once
// The typed-answer screens of challenges 1 and 5 of book 5: the child types an English answer and
// presses the check button; the text is upper-cased (full Unicode case mapping) and compared whole,
// never trimmed.
//
//   Orvi4_1_part5  six school objects in a shuffled order. The hint under the field has one mark
//                  per character still to type; the field takes as many characters as the answer.
//                  A right answer, or a second wrong one, ends the question; every try's clip is
//                  followed by 2 s behind the blocker. The third lost question loses the screen,
//                  six questions with at most two lost win it.
//   Orvi4_5_part5  fifty bubbles appear, one every 0.5 s, behind the blocker; then "FIFTY" wins at
//                  once and the third wrong answer loses. The blocker stays up after the verdict.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/orvik4/tela_sons.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace orvik4 {

class Orvi4_1_part5 : public TelaDeSons {
 public:
  static constexpr int kPerguntas = 6;

  std::vector<std::string> ImagensRodada;  // question q's picture
  plat::Comp<plat::InputField> InputTexto;
  plat::Comp<plat::Text> InputUnderline;
  plat::Comp<plat::Image> LocalImagensRodada;
  int32_t Rodada = 0;            // questions played; the current one is OrdemPerguntas[Rodada]
  int32_t ErrosRodada = 0;       // wrong answers to the current question
  int32_t AcertosRodada = 0;     // questions answered right
  int32_t ErrosRodadaGeral = 0;  // questions lost
  plat::Comp<plat::Button> BotaoCheck;
  bool PodeReiniciar = false;    // once a question has ended, each feedback rebuilds the question
  std::array<int32_t, kPerguntas> OrdemPerguntas{0, 1, 2, 3, 4, 5};
  // Row q: columns 0..10 the hint marks ("_" a letter, " " a space, "" past the end), 11 the
  // answer, 12 its length in characters.
  std::array<std::array<std::string, 13>, kPerguntas> Respostas;

  Orvi4_1_part5();

  // Clip q (0..5) speaks answer q, clip 7 is the wrong-answer sound.
  static constexpr int32_t kSomErro = 7;

  void CompletaPalavraInput();
  void ReiniciaNivel();
  void ValidaClique();
  plat::Seq AnimaImagem();

 protected:
  void aoIniciar() override;
  void aoFinalizar() override { bloqueio(false); }
  void decide(int32_t posicao) override;

 private:
  // The current question's row, or -1 once all six are played.
  int32_t pergunta() const;
};

class Orvi4_5_part5 : public TelaDeSons {
 public:
  static constexpr int kBolhas = 50;

  std::vector<plat::Obj> Bolhas;  // hidden at the start
  plat::Comp<plat::InputField> Resposta;
  int32_t acertos = 0;
  int32_t erros = 0;

  Orvi4_5_part5() { bloqueioNaFrente = true; }

  // Clip 0 right, clip 1 wrong.
  plat::Seq PreencheBolhas();
  void ValidaValor();

 protected:
  void aoIniciar() override;
  void decide(int32_t posicao) override;
};

}  // namespace orvik4
