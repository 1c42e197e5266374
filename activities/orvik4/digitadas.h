#pragma once
// Typed-answer screens of the book-4 challenges: the child types an English answer and presses the
// check button. The typed text is upper-cased (full Unicode case mapping) and compared whole, never
// trimmed. Two wrong tries are allowed, the third loses the screen.
//
//   Cha_orvi4_2_part4  "TWENTY", after a hand animation; counted at FimJogo, 2 s after the clip
//   Cha_orvi4_2_part5  six rows, one open at a time; counted at FimJogo, 0.5 s after the clip
//   CHA_ORVI4_4_4      the answer to a machine; counted at the verdict, destroyed 2 s later
//   CHA_ORVI4_6_5      six sound-and-picture pairs, then one typed answer (pares.h)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik4 {

// What the check screens of challenge 2 share: the answer, the tries, the check button, and the
// hand-over at FimJogo after the last clip and a wait (`esperaFim`) with the blocker on.
class TelaDoDesafio2 : public Tela {
 public:
  std::string respAluno = "vazio";
  int32_t erros = 0;
  plat::Comp<plat::AudioSource> Orelha;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::Comp<plat::Button> btCheck;
  plat::Obj GameAtual;
  plat::Obj proximoJogo;

 protected:
  double esperaFim = 0.5;
  plat::Obj proximaTela() const override { return proximoJogo; }
  plat::Obj telaAtual() const override { return GameAtual ? GameAtual : plat::Obj(gameObject()); }
  void checkAtivo(bool on) const {
    if (btCheck) btCheck->interactable = on;
  }
  // The verdict of a check: the screen's right sequence behind the blocker, or one more wrong try.
  void julga(bool certo);
  virtual plat::Seq acertou() = 0;
  // The wrong sequence, after `erros` has grown: the wrong clip behind the blocker; then the same
  // try again (`reabre`), or the loss at the third.
  plat::Seq errou();
  virtual void reabre() { checkAtivo(true); }
};

class Cha_orvi4_2_part4 : public TelaDoDesafio2 {
 public:
  std::vector<std::string> imagensAni;  // hand 0..2, pencil case 4..6
  plat::Obj imagemMao;
  plat::Obj imagemEstojo;
  plat::Comp<plat::Text> textoAluno;

  Cha_orvi4_2_part4() { esperaFim = 2.0; }
  void ClicouMao();
  void TestarAcerto();

 protected:
  void aoIniciar() override { checkAtivo(false); }

 private:
  plat::Seq mao();
  plat::Seq acertou() override;
  void quadro(const plat::Obj& o, size_t i) const;
};

// One row of Cha_orvi4_2_part5.
struct orvi4_2_5 {
  std::string Label;
  plat::Obj atvGO;  // with a canvas group
  plat::AudioClip atvSomPergunta;
  plat::AudioClip atvSomResposta;
  plat::Comp<plat::Text> atvTxt;  // the text of the row's field; the field is its parent
  plat::Comp<plat::Button> btAudio;
  std::string respCerta;  // compared as it stands: given in capitals
};

class Cha_orvi4_2_part5 : public TelaDoDesafio2 {
 public:
  std::vector<orvi4_2_5> atividades;
  int32_t numRodada = 0;
  plat::AudioClip acAtividade;

  void clicouBTSom();
  void TestarAcerto();

 protected:
  void aoIniciar() override;
  void reabre() override;

 private:
  orvi4_2_5* linha();
  static plat::InputField* campo(const orvi4_2_5& l);
  static void abreLinha(orvi4_2_5& l, bool on);
  void trancaTodas();
  void abre();
  plat::Seq pergunta();
  plat::Seq acertou() override;
};

// The expected answer of CHA_ORVI4_4_4 and CHA_ORVI4_6_5, on the object "textoCompara".
class RespostaCompara : public plat::Component {
 public:
  std::string resposta;
};
using CHA_ORVI4_4_4Input = RespostaCompara;
using CHA_ORVI4_6_5Input = RespostaCompara;

// The typed answer of "textInput" against the `resposta` on "textoCompara", both upper-cased; empty
// (one log line) when either object is missing.
std::optional<bool> confereTextoCompara();

class CHA_ORVI4_4_4 : public Tela {
 public:
  plat::Comp<plat::AudioSource> tocador;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::AudioClip somMaquina;
  plat::Obj proxGame;
  int32_t erros = 0;

  void clicaMaquina();
  void testaAcerto();
  void tocaSom(const std::string& qualsom);

 protected:
  plat::Obj proximaTela() const override { return proxGame; }
};

}  // namespace orvik4
