#pragma once
// The dictation screens: five rounds on the dictation base. Each round opens with a check of the
// word boxes (the first at once, the later ones 1 s after the boxes are rebuilt); a passing check
// and each right drop count towards the round's four hits; the third failed check or wrong drop
// loses it. A round ends once: a sequence that finishes after its round ended counts nothing.
// Listen plays the three answers 1 s apart, then parks the keyboard on "Rebote".
#include <array>
#include <cstdint>

#include "activities/dictation/abstrata_dictation.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace dictation {

class Dic4_16 : public AbstrataDictation {
 public:
  plat::Comp<plat::Button> BotaoListen;
  plat::Comp<plat::Button> BotaoCheck;
  int32_t PosicaoAtualGeral = 101;
  bool LiberaTab = true;
  bool LiberaClick = false;
  plat::Comp<plat::AudioSource> Orelha;
  std::array<plat::AudioClip, 2> Sons;
  int32_t posicao = 0;
  plat::Obj Respostas;
  int32_t AcertoRodadaDrag = 0;
  int32_t ErroRodadaDrag = 0;

  // Settings of the sibling screens.
  bool mudaTeclado = true;          // the listen, tab and backspace steps point the keyboard
  bool checkNasRodadas = true;      // the Check button's image comes back at each round

  void Start() override;
  void Update() override;

  void ChamaCheck();
  void ChamacolocaTexto();
  void ChamaTocaSom();
  void ChamaAcerto();
  void ChamaErro();
  void BloquearJogo();
  void EfeitoBotao(int32_t Botao);
  void VerificaLetras();
  void RecebeNome(int32_t Posicao) { PosicaoAtualGeral = Posicao; }
  void teclaTab();
  void Apagar();

 private:
  plat::Seq TocaSomAcerto(int32_t posicaoSom);
  plat::Seq TocaSomErro();
  plat::Seq ValidaCkeck();
  plat::Seq TocaSom();
  void botoes(bool on);
  // Plays `clip` on `Orelha` from its start; gives its length.
  double toca(const plat::AudioClip& clip);
  void fimDoJogo();
  void alvoDoTeclado(plat::GameObject* campo);
  bool atual(int32_t r) const { return r == rodada && rodada < rodadas() && !encerrado_; }
  bool encerrado_ = false;
};

// The sibling screens: settings of `Dic4_16`.
// `Dic4_2` keeps the keyboard's target where it was (the listen, tab and backspace steps move only
// the focus) and shows no Check button from round 2 on.
class Dic4_2 : public Dic4_16 {
 public:
  Dic4_2() {
    mudaTeclado = false;
    checkNasRodadas = false;
  }
};
class Dic4_4 : public Dic4_16 {};
// `Dic4_6` names its tab step `TeclaTab`.
class Dic4_6 : public Dic4_16 {
 public:
  void TeclaTab() { teclaTab(); }
};
class Dic4_8 : public Dic4_16 {};
class Dic4_10 : public Dic4_16 {};
class Dic4_12 : public Dic4_16 {};
class Dic4_14 : public Dic4_16 {};
class Dic4_18 : public Dic4_16 {};

}  // namespace dictation
