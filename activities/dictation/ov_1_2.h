#pragma once
// The listen-and-pair games of the Orvik books, reported as dictations ("D"): sound buttons
// "pergunta" + k and pictures "resposta" + k; a sound and its picture, chosen in either order, make a
// pair when both carry the digit of the sound button pressed last. Each pair plays a feedback: the
// blocker comes up with the boy's move (and the miss is counted) in the frame of the tap; 2 s later a
// right pair plays the hit clip, after which both its buttons go off and the picture blocker is back;
// a wrong pair plays the miss clip and its first choice is pending again. The eighth right pair
// closes the game after its hit clip with the screen's own counts. Misses never end it. The picture
// of a tried pair is marked at once: a green tick that stays on a right pair, a red cross while the
// boy plays a wrong one.
//   OV_1_2  the boy kicks the ball into the goal or wide;
//   OV_2_2  the boy swings a lasso, one animation for both outcomes.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/escolha_par.h"
#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace engine {
class gravaDidaticos;
}

namespace dictation {

class ParSomFigura : public plat::Component {
 public:
  std::string Notes;
  bool estaTocando = false;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  bool foiClick = true;
  bool podeTocar = true;
  std::vector<plat::Obj> btsSom;       // shuffled at start
  std::vector<plat::Obj> imgResposta;  // the pictures; the steps do not use them
  plat::Obj objetosJogo;
  plat::Obj fundoEspera;
  plat::Obj bloqueiaCampo;             // over the pictures: lifted by a sound button
  plat::Obj btStart;
  int32_t contaAcertos = 0;
  int32_t contaErros = 0;
  int32_t rodadaAtual = 0;
  int32_t valordaRodada = 0;
  kit::EscolhaPar escolha;             // p1, p2 and the pending kind `perguntaOuResposta`
  int32_t idDoSom = 0;
  int32_t idImg = 0;
  int32_t idPraDesabilitar = 0;
  // The boy: at rest, then kicking (with the ball at rest, in the goal or wide) or lassoing.
  plat::Obj meninoParado;
  plat::Obj meninoChutando;
  plat::Obj bola;
  plat::Obj bolaGol;
  plat::Obj bolaFora;
  plat::Obj meninoLaçando;
  plat::Comp<kit::Fechamento> fechamento;  // the score block and the closing step
  plat::Comp<engine::gravaDidaticos> gravaD;

  void Start() override;
  void comeca();
  void clickBtsSom(int32_t id);
  void clickBt(int32_t id) {
    idImg = id;
    podeTocar = false;
  }
  void responder(plat::GameObject* clicado);
  void testaAcerto(const std::string& objsom, const std::string& objimagem);
  void tocaSom(const std::string& oque);
  void esperaTocar();
  void esperaClick(int32_t) {}
  void BtnVoltar();
  void acabaJogo();

 private:
  // How long the boy plays a pair's outcome before its clip.
  static constexpr double kTempoDoMenino = 2.0;
  plat::Seq somSeq(bool certo);
  void marcaPar(bool certo);
  void animacao(bool movendo, bool certo);
};

class OV_1_2 : public ParSomFigura {
 public:
  OV_1_2();
};

class OV_2_2 : public ParSomFigura {
 public:
  OV_2_2();
};

}  // namespace dictation
