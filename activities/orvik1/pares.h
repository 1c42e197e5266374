#pragma once
// Sound-and-picture pair parts of the book-1 challenges.
//   Cha5_part9         sound buttons and pictures chosen in either order (the pair choice of the
//                      pair games); a right pair shows its line; three right pairs solve the part
//                      after the third hit clip, the third wrong pair fails it at once;
//   Game5_part10       the closer of challenge 5: a sound button, then a picture; a right picture is
//                      outlined and takes no more taps; six right close the challenge after the hit
//                      clip, three wrong at once;
//   Cha_orvi1_4_part5  two groups of buttons named by number; one pick of each, marked with a red
//                      border; equal numbers pair. A wrong pick keeps the first pick pending and counts
//                      when its clip has ended; four right pairs solve the part (with applause).
// Each counts the chain once.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/escolha_par.h"
#include "activities/kit/parte.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace orvik1 {

class Cha5_part9 : public kit::Parte {
 public:
  std::vector<plat::Obj> imgResposta;  // the pictures; the steps do not use them
  plat::Obj objetosJogo;
  plat::Obj bloqueiaCima;
  plat::Obj bloqueiaBaixo;
  int32_t contaAcertos = 0;
  int32_t contaErros = 0;
  int32_t valordaRodada = 0;
  kit::EscolhaPar escolha;  // p1, p2 and the pending kind `perguntaOuResposta`
  plat::Obj gameAtual;
  std::vector<plat::Obj> linhas;  // entry k - 1 is the line of pair k
  int32_t idDoSom = 0;
  int32_t idImg = 0;

  Cha5_part9();
  void comeca();
  void clickBtsSom(int32_t id) { idDoSom = id; }
  void clickBt(int32_t id) { idImg = id; }
  void responder(plat::GameObject* clicado);
  void testaAcerto(const std::string& objsom, const std::string& objimagem);
  void tocaSom(const std::string& qualsom);
  void esperaTocar();

 private:
  void passaAdiante();
  kit::Trava contou_;
};

class Game5_part10 : public kit::Parte {
 public:
  std::vector<plat::Obj> imgResposta;  // picture buttons, by outline number
  std::vector<plat::AudioClip> audioResps;
  std::vector<plat::Obj> contornos;    // one outline per picture
  plat::Obj objetosJogo;
  plat::Obj bloqueiaBaixo;
  int32_t contaAcertos = 0;
  int32_t contaErros = 0;
  int32_t valordaRodada = 0;
  std::string perguntaOuResposta;
  int32_t idDoSom = 0;
  int32_t contornonum = 0;
  int32_t idImg = 0;

  Game5_part10();
  void comeca();
  void setaContorno(int32_t id) { contornonum = id; }
  void clickBt(int32_t id);
  void testaAcerto();
  void clickBtsSom(int32_t id) { idDoSom = id; }
  void esperaTocar();
  void toca() { esperaTocar(); }
  void tocaSom(const std::string& qualsom);
  void acabaJogo();

 private:
  kit::Trava contou_;
};

class Cha_orvi1_4_part5 : public kit::Parte {
 public:
  std::vector<plat::Obj> bordaVermelha;   // group 1's red borders, by button number
  std::vector<plat::Obj> bordaVermelha2;  // group 2's
  std::vector<plat::Obj> blockBtn;        // group 1's buttons (each with a raw image), by number
  std::vector<plat::Obj> blockBtn2;       // group 2's
  plat::AudioClip somFinal;
  int32_t guardaIdResp = 0;  // the first pick of the pair under way
  bool clicou = false;       // a first pick is pending
  int32_t guardaNum = 0;
  int32_t guardaNum2 = 0;
  bool grupo1 = false;       // the last pick was in group 1
  // A pick gives a touch surface back: the other group's last pick when the previous pick was in the
  // same group as this one, else this pick's own.
  bool devolveToque = false;

  Cha_orvi1_4_part5();
  void ApareceContorno(plat::GameObject* Botao);
  void ApareceContorno2(plat::GameObject* Botao);
  void TestaAcerto(int32_t id);
  void TocaSom(const std::string& som);
  void TocaSomFinal();
  void BtnVoltar() {}

 private:
  plat::Seq finalSeq();
  bool marca(plat::GameObject* botao, bool doGrupo1);
};

}  // namespace orvik1
