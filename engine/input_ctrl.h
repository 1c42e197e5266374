#pragma once
// The fill-in companion of BaseCtrl (kind INPUT).
//
// The learner sees a sentence with blanks on Pergunta0, picks a blank with the numbered answer
// buttons "btnResp0", "btnResp1"... under "Content", and types its word into the scene's input
// field; the sentence is shown again with the typed words in place. BaseCtrl's check button then
// checks every blank at once: right when each blank holds exactly its expected word.
//
// The sentence is the first entry in play's Pergunta, cut at single blanks (a word holding "_" is a
// blank); the expected words are its Resposta cut at "|". A sentence has at most 100 blanks.
//
//   auto* input = controle->add<engine::InputCtrl>();
//   input->btnItemRef = modeloBotao;   // a button with a text, kept inactive in the scene
//   campo->onValueChanged.add([h = input->handle<engine::InputCtrl>()](const std::string&) {
//     if (h) h->BtnSelecionouPergInput();
//   });
// The template's tap calls MudarSelecaoResp with the button itself (see LigarBotaoResposta).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base_ctrl.h"

namespace engine {

class InputCtrl : public ControleDoTipo {
 public:
  static constexpr int kMaxLacunas = 100;
  static constexpr const char* kPrefixoBotao = "btnResp";

  int32_t Posicao = 0;   // the selected blank
  plat::Obj btnItemRef;  // the answer-button template

  // Answer buttons 1..quantPerg (at most 100) made anew under "Content", typed words forgotten, the
  // first blank selected.
  void PreencherBtnResp(int32_t quantPerg);
  // Selects the blank of the answer button `objAlvo`: the field shows its word, the button turns blue.
  void MudarSelecaoResp(plat::GameObject* objAlvo);
  // The field's text changed: the word of the selected blank, and the sentence shown again.
  void BtnSelecionouPergInput();
  // Stores `textoResp` as the word of blank `posicao` and returns the sentence with the typed words
  // in place, each word followed by one blank; none without a BaseCtrl on "controle".
  std::optional<std::string> SelecionouPerg(int32_t posicao, const std::string& textoResp);
  void TirarSelecaoBtnPerg();
  // One answer counted on BaseCtrl (NumQuestaoRespondida, and Acertos or Erros); true when right.
  bool ContarAcertosErro();

  // The typed word of a blank; none when it was never typed (or the blank is past 100).
  std::optional<std::string> palavraDigitada(int32_t lacuna) const;
  plat::GameObject* selecionado() const { return objSelecionado.get(); }

  // The tap of an answer-button template: MudarSelecaoResp with the button (copies tap themselves).
  static void LigarBotaoResposta(plat::GameObject* modelo, InputCtrl* ctrl);

  void PrepararTurno(BaseCtrl& base) override;
  bool ConferirChecagem(BaseCtrl&) override { return ContarAcertosErro(); }

 private:
  InputCtrl* doControle() const;
  BaseCtrl* base() const;
  std::array<std::optional<std::string>, kMaxLacunas> ListaResposta;
  plat::Obj lstItens;
  plat::Obj objSelecionado;
};

}  // namespace engine
