#pragma once
// The listen-and-drag game of the Orvik books: six rounds of three pictures and three sound buttons
// that belong together in pairs ("btSomCG2" + n on "imagemCG2" + n). The pictures show for
// `contaTempo` s, then fade to alpha 0.01; a sound button dragged onto its picture brings it back
// and goes; three right drops end a round, six rounds the game, which closes as a dictation ("D")
// with its own counts. Wrong drops have no limit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/dictation/ov3_2.h"
#include "activities/kit/fechamento.h"
#include "activities/kit/peca_desafio.h"
#include "engine/grava_didaticos.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace dictation {

class ov_1_1 : public plat::Component {
 public:
  std::string Notes =
      "Jogos da serie em que a crianca arrasta o botao de som ate o objeto que corresponde ao audio.";
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  bool foiClick = true;
  bool podeTocar = true;
  int32_t idDoSom = 0;
  int32_t idPraDesabilitar = 0;
  bool estaTocando = false;
  plat::Obj fundo;
  std::vector<plat::Obj> exercicios;
  std::vector<plat::Obj> imgsResposta;
  std::vector<plat::Obj> btsSom;
  std::vector<plat::Obj> packsons1, packsons2, packsons3, packsons4, packsons5, packsons6;
  plat::Obj objetosJogo;
  plat::Obj fundoEspera;
  plat::Obj btStart;
  plat::Obj pulaRodada;
  float contaTempo = 0;
  float deuTempo = 0;
  plat::Comp<kit::Fechamento> fechamento;  // the score block and closing step
  int32_t acertou = 0;
  int32_t errou = 0;
  float totaliza = 0;
  int32_t contaAcertos = 0;
  int32_t exercicioN = 0;
  int32_t numAudio = 0;
  bool jaAcabou = false;
  int32_t rodadaAtual = 0;
  std::array<int32_t, 6> sortRodada{0, 1, 2, 3, 4, 5};
  plat::Comp<engine::gravaDidaticos> gravaD;

  void Start() override;
  void comeca();
  void proximaRodada();
  void avancaRodada();
  void esperaPraTocarDeNovo();
  void ckickBt(int32_t id);
  void clickBtsSom(int32_t id);
  void BtnVoltar();
  // A drop reported by a piece: 1 right, anything else wrong; `id` " " + the pair number.
  void acertouErrou(int32_t certoOuErrado, const std::string& id);
  void acabaJogo();
  void colorirImagem();

 private:
  plat::Seq esperaImagens();
  plat::Seq tocaSom(std::string oque);
  plat::Seq esperarRodada();
  plat::Seq bloqueiaAudio();
  plat::Seq daTempo(int32_t id);
  void esperaClick(int32_t) {}
  void mostraRodada(int32_t posicao, bool mostra);
  void alfa(float a);
};

// The sound button's piece: follows the pointer (not while a feedback sound plays), goes home to
// where the game put it, and reports the exit its jump home causes.
class drag_ov1 : public kit::PecaFimDrag {
 public:
  plat::UIEvent<> executaQuandoSolta;  // not invoked
  plat::Comp<ov_1_1> scriptPrincipal;
  drag_ov1();

 protected:
  bool podeMover() const override;
  void julga(bool iguais, plat::GameObject& outro) override;
};

// Lifts and snaps back; reports nothing.
class drag_ov3 : public kit::PecaFimDrag {
 public:
  plat::UIEvent<> executaQuandoSolta;
  plat::Comp<OV3_2> scriptPrincipal;  // not used
  drag_ov3();

 protected:
  void julga(bool, plat::GameObject&) override {}
};

}  // namespace dictation
