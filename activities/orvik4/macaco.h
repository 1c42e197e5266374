#pragma once
// The monkey climb, first screen ("Jogo 1") of a book-5 "Jogo" chain: a question plays, the child
// presses the matching one of fifteen answer buttons; each right answer moves the monkey one step
// up, the fifteenth wins, the third wrong answer makes it fall. Either way the screen counts once
// and hands over at once (no wait): "Jogo 1" off, `proxJogo` on. Every sound locks the buttons for
// its length; the right sound is followed by the next question, unlocked.
#include <cstdint>
#include <vector>

#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik4 {

class CHALLENGE_4_1 : public Tela {
 public:
  static constexpr int32_t kNiveis = 15;
  static constexpr int32_t kSomCerto = 15;
  static constexpr int32_t kSomErro = 16;
  static constexpr int32_t kPerguntaAtual = 100;

  std::vector<plat::Obj> Macaquinhos;  // the monkey on steps 0-14
  plat::Obj MacaquinhoStart;           // the monkey at the foot
  std::vector<plat::Obj> Respostas;    // the answer buttons; i is right at level i
  std::vector<plat::AudioClip> Sons;   // questions 0-14, the right sound, the wrong sound
  plat::Comp<plat::AudioSource> Orelha;
  plat::Comp<plat::Button> Play;
  plat::Obj proxJogo;
  int32_t Level = 0;
  int32_t ErrosJogo = 0;

  void ValidaGame(int32_t Resposta);
  void TocaSom(int32_t Posicao);
  void AnimaErro();

 protected:
  void aoIniciar() override { TocaSom(Level); }
  plat::Obj proximaTela() const override { return proxJogo; }

 private:
  plat::Seq somSeq(int32_t Posicao);
  void trava(bool livre);
  void passa();
  plat::GameObject* macacoAtual() const;
};

// The relay the buttons are bound to.
class CHALLENGE_GERAL_4_1 : public plat::Component {
 public:
  plat::Comp<CHALLENGE_4_1> ScriptChallenge_4_1;
  void ChamaValidaGame(int32_t Resposta);
  void ChamaTocaSom();
};

}  // namespace orvik4
