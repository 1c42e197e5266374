#pragma once
// The part skeleton of a challenge chain: one small game on its own object, shown one at a time.
// A part counts its answers in `acerto` and `erro`; the answer that brings `acerto` to `acertosPrecisos`
// solves it ("acertosCalc" + 1), the third wrong one fails it ("errosCalc" + 1). Either way the part
// counts once: later answers may still sound, but add and hand over nothing. The sound step shows
// the blocker while the result sound plays; the hand-over waits (2.0 s solved, 0.5 s failed), then
// shows `proximoGame` and hides the part, in the form `entrega` names. The opener zeroes both chain
// counters when it starts; a closer runs the closing step instead of handing over.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/aviso.h"
#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace kit {

class Parte : public plat::Component {
 public:
  enum class Entrega {
    Padrao,             // wait, hide the blocker, show the next part, hide this one
    BloqueioNaEspera,   // the blocker is shown when the wait begins
    BloqueioIntocado,   // the blocker is left as it is
    Remove,             // as Padrao, then the part's object is destroyed
    ErroDeNovo,         // after a failure the miss sound plays once more before the blocker goes
    EsperaFixa,         // one wait (`esperaFixa`) whatever the result, the blocker shown meanwhile
    Fechador,           // after the wait the closing step runs instead (`fechamento`)
    FechadorImediato,   // the closing step runs at once
    Propria,            // the kind hands over in its own steps
    RemoveIntocado,     // as BloqueioIntocado, then the part's object is destroyed
    FechadorComBloqueio,  // the blocker is shown when the wait begins and hidden before the closing step
  };
  // Where the sound step's blocker goes (when `bloqueioNoSom`).
  enum class SomBloqueio {
    Ambos,        // shown for both sounds, hidden when the clip ends
    CertoFica,    // shown for the right sound only, and left up for the hand-over to take down
    CertoOculta,  // shown for the right sound only, hidden when the clip ends
  };
  // When the part's one count reaches the chain counters.
  enum class Conta {
    NaDecisao,  // at the answer that decides the part
    NaEntrega,  // when the hand-over runs
    Nunca,      // the part plays, decides and hands over, but counts nothing
    CertoNaDecisao,  // a win at the deciding answer, a loss when the hand-over runs
  };

  plat::AudioClip somAcerto;
  plat::AudioClip somErro;
  plat::Comp<plat::AudioSource> tocaAudio;
  plat::Obj btStart;
  plat::Obj fundoEspera;
  plat::Obj proximoGame;
  plat::Obj guardaResp;
  int32_t acerto = 0;
  int32_t erro = 0;
  int32_t rodadaAtual = 0;

  // Settings of the kind.
  int32_t acertosPrecisos = 1;      // N: right answers that solve the part
  int32_t errosPerde = 3;           // the wrong answer that fails the part (the third)
  bool abridor = false;             // zeroes "acertosCalc" and "errosCalc" when it starts
  bool bloqueioNoSom = true;        // the sound step shows and hides the blocker
  bool voltaFechaCena = false;      // BtnVoltar unloads the scene under "CenaChamada"
  Entrega entrega = Entrega::Padrao;
  double esperaFixa = 2.0;
  plat::Comp<Fechamento> fechamento;  // closers: the closing step, fed from the chain counters
  std::string codigo = "C";
  bool fechadorOcultaBloqueio = false;  // a closer hides the blocker before the closing step
  double esperaAntesDoSom = 0;      // the sound step waits this long before the clip
  bool logaContadores = false;      // the hand-over writes both chain counters to the log
  SomBloqueio somBloqueio = SomBloqueio::Ambos;
  Conta conta = Conta::NaDecisao;
  bool esperaDoSom = false;         // the hand-over waits the result clip's length, not 2.0 / 0.5 s
  bool fechadorOcultaDepois = false;  // a closer hides the blocker just after the closing step
  // The instruction shown at the top as the part starts (kit/instrucao.h): the key of the content
  // table's instruction texts, the table's for the activity named as the screen or its scene when it
  // gives one; "" shows none.
  std::string instrucao = "listen_touch";

  // The question sounds: `TocarSomPergunta(i)` plays number i behind the blocker and waits its
  // length (`esperaPergunta` seconds instead, when 0 or more).
  std::vector<plat::AudioClip> perguntaAudios;
  double esperaPergunta = -1;

  void Start() override;

  // One right or wrong answer, by the scoring rule. Gives true when this answer counted the part.
  bool contaResposta(bool certo);
  bool contou() const { return trava_.fechada(); }

  void TocaSom(const std::string& som);
  void TempoJogo(bool acertou);
  void BtnVoltar();
  void TocarSomPergunta(int32_t posicao);

 protected:
  // The kind's own start steps (shuffles and the like), after the opener's reset.
  virtual void aoIniciar() {}

 private:
  plat::Seq somSeq(bool certo);
  plat::Seq entregaSeq(bool acertou);
  plat::Seq perguntaSeq(plat::AudioClip clip);
  void fecha();
  Trava trava_;
};

// Adds 1 to an integer preference (a key holding text reads 0).
void somaUm(const std::string& chave);
// What an opener does first: "acertosCalc" and "errosCalc" back to 0 (one log line).
void zeraContadores();

}  // namespace kit
