#pragma once
// The letter-button dictation of the fourth book: each round plays a word; the child clicks its
// pieces on the letter buttons in order. The word's pieces sit on the first buttons in a shuffled
// order, random capital letters on the rest. A completed word makes the fisherman cast his line
// (2 s) and brings the next round (0.5 s set-up); the third wrong click loses the word and shows it
// for 2 s. The game closes after the last round or after the answer display of the third lost
// word; reported as a dictation, passing unless three words were lost.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace dictation {

struct InfoRodada {
  std::vector<std::string> LetrasResposta;
  plat::AudioClip Audio;
};

class OV4_Dict : public plat::Component {
 public:
  plat::Obj PescadorParado;  // not used
  plat::Obj PescadorPescando;
  plat::AudioClip AudioAcerto;
  plat::AudioClip AudioErro;
  plat::Comp<plat::Text> CampoResposta;
  plat::Comp<plat::Text> NumExercicio;
  plat::Obj FundoEspera;
  std::vector<plat::Comp<plat::Text>> Alternativas;
  std::vector<InfoRodada> ListaOV4;
  int32_t acertos = 0;
  int32_t erros = 0;
  int32_t rodada = 0;
  int32_t acertoRodada = 0;
  int32_t erroRodada = 0;
  std::vector<int32_t> sortNum;
  // The score block (PainelScore, PCent, AcertouX, ErrouX, total, Congrat, TryAgain).
  plat::Comp<kit::Fechamento> fechamento;

  void Start() override;

  void TestarAcerto(int32_t id);
  void TocarAudio();
  void AcabaJogo();
  // One capital letter, A to Z, drawn as the fillers are.
  static std::string embaralhaLetra();

 private:
  plat::Seq avancaRodada();
  plat::Seq tocaSom(plat::AudioClip audio, bool acerto);
  plat::Seq mostraResposta();
  const InfoRodada* atual() const;
};

}  // namespace dictation
