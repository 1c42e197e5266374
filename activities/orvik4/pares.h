#pragma once
// Sound-and-answer pairs of challenge 6: the child chooses a sound button ("btAudio" + its number),
// hears its clip, then taps an answer; the answer is right when its number is the sound's. Every
// feedback holds the blocker for a fixed 2 s; the hand-over comes 1 s after the deciding try and
// destroys the screen (its feedback step ends with it, the blocker lies inside the screen). The
// positions of the sound buttons are permuted when the screen first becomes active.
//
//   CHA_ORVI4_6_6   three right answers win; after each the sound button is disabled and
//                   `bloqueiaClickInicial` shown (the sound buttons' wiring hides it again)
//   CHA_ORVI4_6_5   six pairs free the answer field (`bloqueiaInput` hidden, the pairs covered by
//                   `bloqueiaClickInicial`); then the typed answer decides the win. Wrong pairs and
//                   wrong typed answers share the three tries
#include <cstdint>
#include <string>
#include <vector>

#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik4 {

class ParesDeSom : public Tela {
 public:
  plat::Obj bloqueiaClickInicial;
  plat::Comp<plat::AudioSource> tocador;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  int32_t idObj = 0;
  int32_t idAudio = 0;
  std::vector<plat::AudioClip> acRodadas;  // by sound number
  std::vector<plat::Obj> btAudio;
  std::vector<plat::Obj> respostas;
  int32_t acertos = 0;
  int32_t erros = 0;
  plat::Obj proxGame;

  void setaIdSom(int32_t id) { idAudio = id; }
  void tocaPergunta() { start(tocaSom("pergunta")); }
  void setaId(int32_t id) { idObj = id; }
  void testaAcerto();
  // "acertou", "errou", or anything else for the chosen sound's clip.
  plat::Seq tocaSom(std::string qualsom);
  plat::Seq proxJogo() { return passaAdiante(1.0, Saida::Destroi); }

 protected:
  void aoIniciar() override;
  plat::Obj proximaTela() const override { return proxGame; }
  // A right pair, after its sound started and `acertos` grew; false (nothing judged) when an
  // object it needs is missing.
  virtual bool parCerto() = 0;
  // A wrong try: its sound, one more of the three, the loss at the third.
  void tentativaErrada();
  bool desligaBotaoDoSom() const;
};

class CHA_ORVI4_6_6 : public ParesDeSom {
 protected:
  bool parCerto() override;
};

class CHA_ORVI4_6_5 : public ParesDeSom {
 public:
  plat::Obj acertoInput;
  plat::Obj bloqueiaInput;

  void testaAcertoInput();

 protected:
  bool parCerto() override;
};

}  // namespace orvik4
