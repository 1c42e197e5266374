#pragma once
// The multi-drop part: self-judging pieces (`PecaAutoJulgada`) report each drop right or wrong; the
// `acertosPrecisos`-th right drop solves the part, the third wrong one fails it, and from then on
// drops still sound but count nothing. While the question plays (`audioTocando`) a report is refused
// and the piece stays in play. Settings: "certo" on every right drop or on the solving one only,
// the applause with the solving one, the question clip by path (none: no question), the blocker in
// the sound step (`bloqueioNoSom`) and the hand-over form (`entrega`).
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/kit/peca_desafio.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace kit {

class VariosAlvos : public Parte, public ParteDeArraste {
 public:
  VariosAlvos() { instrucao = "listen_drag"; }
  plat::AudioClip perguntaAudio;  // loaded each time the question plays
  plat::AudioClip somFinal;       // the applause, loaded when it plays
  plat::Obj btnAudio;
  std::vector<plat::Obj> imgList;  // shuffled when the part starts
  bool audioTocando = false;

  // Settings.
  std::string caminhoPergunta;  // the question clip's resource path; empty: no question
  bool guardaPergunta = true;   // refuse reports while the question plays
  bool certoEmCada = false;     // "certo" on every right drop (else on the solving one only)
  bool aplausoNoFim = false;    // the applause with the solving drop
  bool perguntaComBloqueio = true;     // the question shows the blocker
  bool perguntaDesligaRaio = false;    // the question switches the part's own raw image off
  bool perguntaDaCena = false;  // no path: the question plays `perguntaAudio` as the scene set it
  double perguntaSoEspera = -1;  // >= 0: the question only shows the blocker this long, no clip
  bool embaralha = true;        // `imgList` is shuffled at the start

  using ParteDeArraste::ConfereAcerto;
  bool ConfereAcerto(bool acertou) override;
  bool aceitaRelato() const override { return !(guardaPergunta && audioTocando); }
  void ClickAudio();
  void TocarSomPergunta();
  void TocaSomFinal();
  // Blocks touches for 2 s (bound in the scene, while an animation plays).
  void esperarAudio();

 protected:
  void aoIniciar() override;
  void raioProprio(bool liga);

 private:
  plat::Seq perguntaSeq();
  plat::Seq aplausoSeq();
  plat::Seq esperaSeq();
};

}  // namespace kit
