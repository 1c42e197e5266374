#pragma once
// The picker screens of challenges 1, 3 and 5 of book 5: a small scene plays out, the child picks
// or types the answer, and the clip that answers each try decides, after it has played, whether the
// screen goes on, is won or is lost (TelaDeSons). Each screen is decided once, keeps its blocker up
// from the deciding clip on and shows `ProximoJogo` 2 s after the verdict; from the verdict on, its
// handlers ignore every press with a debug line.
//
//   Orvi4_1_part6  the hand throws the dice (hand frames 0.2 s, dice frames 0.1 s apart); the result
//                  is typed as a word. Three rounds in shuffled order, two tries each; only three
//                  lost rounds lose the screen.
//   Orvi4_3_part5  a question is heard, the backpack opens the panels, "Sim" or "Nao" answers. A
//                  wrong answer keeps the question; seven right answers win, three wrong lose.
//   Orvi4_3_part6  the jar pours out (four frames, 0.2 s apart); the number buttons answer. 30 wins
//                  at once, the third other number loses.
//   Orvi4_5_part6  a sentence is heard and built from a first and a second half. Six right
//                  sentences win, the third wrong one loses; a sentence built right is locked.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/orvik4/tela_sons.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace orvik4 {

// Clips of Orvi4_1_part6, Orvi4_3_part5 and Orvi4_3_part6: 0 right, 1 wrong.
constexpr int32_t kSomCerto = 0;
constexpr int32_t kSomErrado = 1;

class Orvi4_1_part6 : public TelaDeSons {
 public:
  static constexpr int kRodadas = 3;

  std::vector<std::string> Maos;  // 0..2 while throwing, 3 after the throw
  plat::Comp<plat::Button> BotaoMao;
  int32_t Rodada = 0;
  int32_t AcertosRodada = 0;
  int32_t ErrosRodada = 0;       // 1 once the round has had a wrong answer
  int32_t ErrosRodadaGeral = 0;  // rounds lost
  std::vector<plat::Obj> DadoSCaindo;          // three frames of the falling dice
  std::vector<std::string> DadosResultados;    // the result picture of answer 0..2
  plat::Comp<plat::Image> LugarResultado;
  std::array<int32_t, kRodadas> OrdemDados{0, 1, 2};
  std::array<std::string, kRodadas> RespostasCertas{"TEN", "TWELVE", "EIGHT"};
  // The same numbers in figures, taken as well (the title asks for either).
  std::array<std::string, kRodadas> RespostasEmAlgarismos{"10", "12", "8"};
  plat::Comp<plat::InputField> Resposta;
  plat::Comp<plat::Button> Check;
  bool PodeReiniciar = false;

  void ChamaAnimaMao();
  void ValidaClique();
  plat::Seq AnimaMao();
  plat::Seq AnimaDados();
  void ReiniciaNivel();

 protected:
  void aoIniciar() override;
  void aoFinalizar() override;
  void decide(int32_t posicao) override;

 private:
  void respostaAberta(bool on);
  void mao(size_t quadro, bool tamanhoNativo);
};

class Orvi4_3_part5 : public TelaDeSons {
 public:
  static constexpr int kLinhas = 8;
  static constexpr int32_t kFechadoEsquerda = 640, kFechadoDireita = 1340;
  static constexpr int32_t kAbertoEsquerda = 420, kAbertoDireita = 800;

  plat::Obj PainelEsquerda;
  plat::Obj PainelDireita;
  plat::Comp<plat::Button> Mochila;  // its image is shown while the panels are closed
  plat::Comp<plat::Button> BotaoSom;
  int32_t Rodada = 0;  // index into PosicaoRespostas; moves on a right answer only
  int32_t AcertosRodada = 0;
  int32_t ErrosRodada = 0;  // of the whole screen
  int32_t posicaoEsquerda = kFechadoEsquerda;
  int32_t posicaoDireita = 0;
  plat::Comp<plat::Button> BotaoSim;  // each with a child text
  plat::Comp<plat::Button> BotaoNao;
  std::array<int32_t, kLinhas> PosicaoRespostas{0, 1, 2, 3, 4, 5, 6, 7};
  // Per row: the yes text, the no text, the sentence a right answer shows, "Sim" or "Nao".
  std::array<std::array<std::string, 4>, kLinhas> Opcoes;

  Orvi4_3_part5();

  // Clip 2 + r asks row r.
  void ChamaTocaSom(int32_t posicao);
  void CliqueMochila();
  void ValidaClique(const std::string& Resposta);
  void EscreveOpcoes();
  plat::Seq CorrePaineilEsquerda();

 protected:
  void aoIniciar() override;
  void aoFinalizar() override;
  void decide(int32_t posicao) override;

 private:
  // The answers' texts, drawn only while the right panel is open (closed, it waits off the screen).
  void respostasVisiveis(bool on);

 private:
  int32_t linha() const;  // the current row, -1 past the last
  plat::Image* imagemMochila() const;
};

class Orvi4_3_part6 : public TelaDeSons {
 public:
  static constexpr int32_t kConta = 30;

  std::vector<std::string> Potes;  // jar frames 0..3
  plat::Comp<plat::Button> BotaoJarro;
  plat::Obj PainelBotoes;  // the number buttons, shown once the jar is empty
  int32_t AcertosRodada = 0;
  int32_t ErrosRodada = 0;
  std::vector<plat::Obj> Botoes;  // change places when the screen starts
  plat::Obj Circulo;              // optional: shown on the right answer

  void ChamaAnimaJarro();
  void ValidaClique(int32_t Resposta);
  plat::Seq AnimaJarro();

 protected:
  void aoIniciar() override;
  void aoFinalizar() override;
  void decide(int32_t posicao) override;
};

class Orvi4_5_part6 : public TelaDeSons {
 public:
  static constexpr int kFrases = 6;
  static constexpr int32_t kNenhum = 100;
  // Clips 0..5 the sentences, 6 right, 7 wrong.
  static constexpr int32_t kSomFraseCerta = 6, kSomFraseErrada = 7;

  plat::Obj PainelAudios;  // not used by the screen's logic
  plat::Obj PainelOpcoes;  // not used by the screen's logic
  std::vector<plat::Obj> BotoesOpcoes;  // 0..5 first halves, 6..11 second halves; each a button with a child text
  std::vector<plat::Obj> BotoesAudios;  // the six sentence buttons
  std::vector<plat::Obj> FundoBotoes;   // the highlight behind each option
  std::array<std::string, kFrases> FrasesCompletas;
  std::array<std::string, kFrases> PrimeiraParte;
  std::array<std::string, kFrases> SegundaParte;
  std::array<int32_t, kFrases> OrdemPerguntas{0, 1, 2, 3, 4, 5};      // audio button i asks this sentence
  std::array<int32_t, kFrases> OrdemPrimeiraParte{0, 1, 2, 3, 4, 5};  // option i shows this first half
  std::array<int32_t, kFrases> OrdemSegundaParte{0, 1, 2, 3, 4, 5};   // option 6 + i this second half
  int32_t BotaoEscolhido = 0;
  std::string ClicadoPrimeiraParte;
  std::string ClicadoSegundaParte;
  std::vector<int32_t> PerguntaEscolhida;  // audio buttons whose sentence was built right
  int32_t acertos = 0;
  int32_t erros = 0;
  int32_t Cliques = 0;
  bool Libera = true;  // not read

  Orvi4_5_part6();

  void EscolheAudio(int32_t BotaoClicado);
  void EscolheOpcao(int32_t BotaoClicado);
  void PreencheRespostas();
  void ReiniciaNivel();

 protected:
  void aoIniciar() override;
  void decide(int32_t posicao) override;

 private:
  void opcoesInterativas(bool on) const;
  void ocultaFundos() const;
  std::string textoOpcao(size_t k) const;
};

}  // namespace orvik4
