#pragma once
// The conduct every screen of a book-4 challenge chain shares. A challenge is one scene holding a
// chain of screen objects; only the current one is active. Each screen is decided once, as won or
// lost, adds its one count to the chain counters ("acertosCalc" / "errosCalc") and hands over to
// the next screen, whose set-up runs when its object first becomes active. The opener zeroes both
// counters before anything else; the closer (a dice board) runs the closing step instead.
//
// Hand-over forms:
//   FimJogo(Acao)              counted at the hand-over: blocker on, the count, the screen's own
//                              object off (`telaAtual`), the next screen on
//   encerra(espera, Acao)      the same after a wait with the blocker on; the blocker off after it
//   passaAdiante(espera, ...)  counted at the decision (`conta`): after the wait the next screen
//                              shows, and this one is switched off (blocker off first) or destroyed
//   FinalizaJogo(Acao)         the verdict: the screen's clean-up (`aoFinalizar`), the count, a
//                              line with both counters in the log, then the hand-over `AvancaJogo`:
//                              after `esperaAvanco` the own object off and the next one on, in the
//                              form `avanco` names (a closer runs the closing step `fechamento`)
// Switching a screen off or destroying it ends every timed step it still runs, so the blocker must
// lie inside the screen's object.
//
//   class MinhaTela : public orvik4::Tela {
//     plat::Obj proxGame;
//     plat::Obj proximaTela() const override { return proxGame; }
//   };
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik4 {

// Plays `clip` once at volume 1 on `fonte` and waits its length (no wait for an empty clip).
plat::Seq tocaEspera(plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip);
// Feedback behind the blocker: blocker on, `clip` once on `fonte`, wait `espera` seconds (the clip's
// length when below 0), blocker off.
plat::Seq somComBloqueio(plat::Obj bloqueio, plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip,
                         double espera = -1);

class Tela : public plat::Component {
 public:
  enum class Saida {
    Desliga,  // blocker off, next screen on, own object off
    Destroi,  // next screen on, own object destroyed
  };
  // What `AvancaJogo` does after its wait.
  enum class Avanco {
    Troca,             // own object off, next screen on
    BloqueioEntre,     // own object off, blocker off, next screen on
    FechaETroca,       // the closing step, then own object off and next screen on
    FechaSemTroca,     // `ocultaNoVeredito` hidden at the verdict; after the wait the closing step only
  };

  plat::Obj fundoEspera;  // the blocker: covers the screen and swallows every tap while active
  bool abridor = false;   // the chain's first screen

  void Start() override;

  // The screen's one count: a hit for a win, a miss for a loss. Only the first call counts; gives
  // true when this one did.
  bool conta(bool ganhou);
  bool contou() const { return trava_.fechada(); }

  // "acertou" counts a win, "errou" a loss.
  void FimJogo(const std::string& Acao);
  plat::Seq encerra(double espera, std::string Acao);
  plat::Seq passaAdiante(double espera, Saida saida);

  // The verdict: "acertou" counts a win and "errou" a loss, once per screen, and starts the
  // hand-over; any other text counts nothing and the screen stays.
  void FinalizaJogo(const std::string& Acao);
  double esperaAvanco = 2.0;
  Avanco avanco = Avanco::Troca;
  plat::Comp<kit::Fechamento> fechamento;   // closers
  std::vector<plat::Obj> ocultaNoVeredito;  // `FechaSemTroca`: hidden at once at the verdict

 protected:
  // The screen's own set-up, after the opener's reset.
  virtual void aoIniciar() {}
  virtual plat::Obj proximaTela() const = 0;
  // The object FimJogo switches off (`GameAtual` where the screen names one).
  virtual plat::Obj telaAtual() const { return gameObject(); }
  void mostraBloqueio(bool on) const;
  // The family's own clean-up at the verdict, before the count.
  virtual void aoFinalizar() {}

 private:
  plat::Seq AvancaJogo();
  void fecha();
  kit::Trava trava_;
};

}  // namespace orvik4
