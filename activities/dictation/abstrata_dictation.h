#pragma once
// The base of the dictation screens: five rounds of three word boxes, one one-character letter
// field per answer character (every character written in, only blanks open); a check of the boxes
// opens the drag phase, where each box is dropped on the picture of its answer. The screens run the
// round's timed steps; the closing step is the kit's, fed from the rounds won and lost, code "D".
//
// Letter fields are named by box and position from 1: "1", "2", … in box 0; "11", "12", … "110" in
// box 1; "21", "22", … in box 2. A field holding exactly "_" counts as empty.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace dictation {

struct FraseDictation {
  std::string StrNumFrase;
  std::vector<std::string> Frase;
  std::string RespCerta;
  plat::AudioClip AudiosJogo;
  std::string ImagensJogo;
};

struct PalavrasDictation {
  std::string Rodada;
  std::vector<FraseDictation> Palavra;
};

// The name of the letter field at `posicao` (from 1) of word box `caixa`.
std::string nomeLetra(int caixa, int posicao);

class AbstrataDictation : public plat::Component {
 public:
  static constexpr int kRodadas = 5;
  static constexpr size_t kMaxLetras = 10;

  plat::Obj PrefabInput;
  std::array<plat::Obj, 3> Box;
  std::vector<PalavrasDictation> ListaFrases;
  std::array<plat::AudioClip, 3> GuardaAudios;
  std::string InputNormal, InputArrastar, Erro;
  std::array<int32_t, 5> sortNumRodada{0, 1, 2, 3, 4};
  std::array<int32_t, 3> sortFrase{0, 1, 2};
  std::array<int32_t, 3> sortAudios{0, 1, 2};
  int32_t rodada = 0;
  int32_t AcertoRodada = 0;
  int32_t ErroRodada = 0;
  int32_t TotalLetras = 0;
  int32_t TotalLetrasPreenchidas = 0;
  std::array<int32_t, 3> OrdemRespostas{0, 1, 2};
  std::array<plat::Comp<plat::Image>, 3> FundoImagens;
  std::array<plat::Obj, 3> FundoRespostas;
  std::array<bool, 3> Bloqueia{};
  int32_t acertou = 0;
  int32_t errou = 0;
  plat::Comp<kit::Fechamento> fechamento;  // the score block and closing step
  bool fimm = false;  // set once the F1 shortcut (developer's account only) has ended the dictation
  // The instruction shown at the top as the screen wakes (kit/instrucao.h); "" shows none.
  std::string instrucao = "listen_write";

  void Awake() override;
  // Shows the instruction again once the round is dealt (letters in the boxes, pictures in their
  // slots): a drag instruction then names what the screen really drags.
  void instrucaoDaRodada();

  void colocaTexto(const std::array<plat::Obj, 3>& BoxInput);
  int32_t Check(const std::array<plat::Obj, 3>& BoxInput, int32_t rodada);
  void PreencheRespostas();
  // Counts the filled letter fields; also F1, which ends the dictation at 100 % when the saved
  // e-mail is the developer's (`kit::teclaDeTeste`), and does nothing else.
  void Verifica(const std::array<plat::Obj, 3>& BoxInput);
  void LimpaBox(const std::array<plat::Obj, 3>& BoxInput);
  void acabaJogo();

 protected:
  // The rounds played: five, or fewer when the data holds fewer (one log line at start).
  int32_t rodadas() const { return static_cast<int32_t>(std::min<size_t>(kRodadas, ListaFrases.size())); }
  // The answer in word box i of round r; null (one log line) when the data lacks it.
  const FraseDictation* resposta(int32_t r, int i) const;
};

}  // namespace dictation
