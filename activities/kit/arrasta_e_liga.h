#pragma once
// The drag-and-match part: numbered answer pieces (part-judged, `PecaJulgada`) and targets tagged
// "colisor"; a piece belongs on the target of its own name (compared as text). The right drop that
// brings `acerto` to `acertosPrecisos` solves the part (the piece goes, `textoResposta` comes), the
// third wrong one fails it; later drops still sound but count nothing. A click on a piece that is
// not being dragged plays its question clip (`perguntaAudios`[name - 1]) behind `blockTela`.
// Members are settings: the win rule (`acertosPrecisos`: the first, the second, ... right drop), the
// sound step with or without the blocker (`bloqueioNoSom`), the hand-over
// form (`entrega`), the blocker shown on a hit (`esperaNoAcerto`); a screen that reveals its answer
// otherwise overrides `revelaResposta`.
#include <functional>
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/kit/peca_desafio.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace kit {

class ArrastaELiga : public Parte, public ParteDeArraste {
 public:
  ArrastaELiga() { instrucao = "listen_drag"; }
  plat::Obj blockTela;
  std::vector<plat::AudioClip> perguntaAudios;
  plat::Obj textoResposta;
  std::vector<plat::Obj> botoesList;  // shuffled when the part starts
  bool esperaNoAcerto = false;        // a hit shows `fundoEspera` right after `textoResposta`
  bool certoEmCada = true;            // "certo" on every right drop that still counts (else the
                                      // solving one only)
  // Chosen answers: each right drop shows `respostas`[`idTexto`] (set by the scene's controls
  // through `setaIdTexto`), or always element 0 with `respostaFixa`.
  std::vector<plat::Obj> respostas;
  int32_t idTexto = 0;
  bool respostaFixa = false;
  bool revelaEmCada = false;          // every right drop shows its answer, also once decided
  bool venceComTodas = false;         // `acertosPrecisos` is the number of `respostas`
  bool perguntaNoFundo = false;       // the question step shows `fundoEspera`, not `blockTela`
  bool blockTelaComoFundo = false;    // `blockTela` is the blocker of every step
  bool embaralha = true;              // `botoesList` is shuffled at the start
  bool cliqueMudoComSom = false;      // a piece's click is ignored while `tocaAudio` plays any sound
  bool pecasNumeradas = false;        // a drop of a piece whose name is no number is not judged
  // Not empty: a right drop enables the text of the object named this + the piece's name.
  std::string prefixoTexto;
  // Told of each piece taken by a right drop, after the answer is shown (a scene that writes the
  // piece's own sentence into the answer); none when unset.
  std::function<void(plat::GameObject& btn)> aoRevelar;

  void setaIdTexto(int32_t id) { idTexto = id; }

  using ParteDeArraste::ConfereAcerto;
  void ConfereAcerto(plat::GameObject* colisor, plat::GameObject* btn) override;
  // Bound to each piece's click, with the piece.
  void ClickAudio(plat::GameObject* btn);
  void TocarSomPergunta(int32_t posicao);

 protected:
  void aoIniciar() override;
  // A right drop that still counts: the piece is taken (no return, hidden) and the answer shown.
  virtual void revelaResposta(plat::GameObject& btn);

 private:
  plat::Seq perguntaSeq(int32_t posicao);
};

// A name that is a plain decimal whole number ("12"; not "+1", " 1", "01x"); -1 otherwise.
int32_t numeroDoNome(const std::string& nome);

}  // namespace kit
