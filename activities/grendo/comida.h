#pragma once
// The falling-food game of Grendo 2, lesson 6: fourteen food buttons with 2D rigid bodies hang still
// until the start button, then fall (gravity scale 600) and come back to the top on the bottom
// trigger. A word "Sons/fun_gv2_l6_<n>" names food n (shuffled order, each asked once); a right tap
// hides that food and the next word follows the right sound; a wrong tap plays the wrong sound and
// does not repeat the word (the sound button does). Any clip locks taps and the sound button for its
// length. After the fourteenth food the common ending ("GameScore2", "GG_gv2" 6).
#include <array>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "engine/grava_didaticos.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace plat {
class Collider2D;
}

namespace grendo {

class ScriptPrincipalChaGame6_48 : public plat::Component {
 public:
  static constexpr float kGravidade = 600;

  std::vector<plat::Obj> comida;  // entry n - 1 answers word n
  std::array<int, 14> sortRodada{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  int rodadaAtual = 0;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::AudioClip acPergunta;
  double tamanhoDoSom = 0;
  plat::Obj btTocaSom;
  plat::Obj fundoEspera;
  plat::Obj btStart;
  bool podeClicar = true;
  plat::Comp<engine::gravaDidaticos> gravaD;

  void Start() override;
  void comeca();
  void tocaSom();
  void clicouBt(int id);
  void novaRodada();
  void BtnVoltar() { voltaSemFigurinha(); }
  bool terminou() const { return fim_.terminou(); }
  // The word asked now (1 to 14), or 0 once all are found.
  int palavraAtual() const { return rodadaAtual < 14 ? sortRodada[static_cast<size_t>(rodadaAtual)] : 0; }

 private:
  void gravidade(float escala);
  plat::Seq esperaComeco();
  plat::Seq esperaSom(bool qual);
  FinalComum fim_{48, 6};
};

// On a falling food: entering a trigger sends it back to local height 295.
class colisaoChallenge_48_6 : public plat::Component {
 public:
  static constexpr float kTopo = 295;
  void OnTriggerEnter2D(plat::Collider2D&) override;
};

}  // namespace grendo
