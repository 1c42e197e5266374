/*
 * Carries a chain screen from its start to the next one and counts its result once on the way.
 * Counting goes through conta, whose latch lets the first verdict stand. FimJogo and encerra count
 * at the hand-over, passaAdiante leaves counting to its caller, and FinalizaJogo counts first and
 * then starts AvancaJogo for the delayed switch. The two free functions play feedback clips as
 * sequences that a screen can wait for.
 */
#include "activities/orvik4/tela.h"

#include "activities/kit/parte.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace orvik4 {

plat::Seq tocaEspera(plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip) {
  if (!clip) co_return;
  // Without a source the clip's length is still waited, so the steps that follow keep their
  // timing.
  if (fonte) fonte->playOneShot(clip, 1.0f);
  if (clip.length() > 0) co_await plat::wait(clip.length());
}

plat::Seq somComBloqueio(plat::Obj bloqueio, plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip,
                         double espera) {
  if (bloqueio) bloqueio->setActive(true);
  if (espera < 0) {
    co_await tocaEspera(fonte, clip);
  } else {
    // A set time ignores the clip's length: with espera 1 a clip of 3 s is still playing when the
    // blocker drops.
    if (clip && fonte) fonte->playOneShot(clip, 1.0f);
    co_await plat::wait(espera);
  }
  if (bloqueio) bloqueio->setActive(false);
}

void Tela::Start() {
  if (abridor) kit::zeraContadores();
  aoIniciar();
}

bool Tela::conta(bool ganhou) {
  if (!trava_.fecha()) return false;
  kit::somaUm(ganhou ? "acertosCalc" : "errosCalc");
  return true;
}

void Tela::mostraBloqueio(bool on) const {
  if (fundoEspera) fundoEspera->setActive(on);
}

void Tela::FimJogo(const std::string& Acao) {
  mostraBloqueio(true);
  // Any other text counts nothing but still hands over, and so does a repeated call that conta
  // refuses.
  if (Acao == "acertou" || Acao == "errou") conta(Acao == "acertou");
  if (plat::Obj atual = telaAtual()) atual->setActive(false);
  if (plat::Obj prox = proximaTela())
    prox->setActive(true);
  else
    plat::log("orvik4: \"" + go().name() + "\" has no next screen");
}

plat::Seq Tela::encerra(double espera, std::string Acao) {
  mostraBloqueio(true);
  co_await plat::wait(espera);
  FimJogo(Acao);
  mostraBloqueio(false);
}

plat::Seq Tela::passaAdiante(double espera, Saida saida) {
  co_await plat::wait(espera);
  if (saida == Saida::Desliga) mostraBloqueio(false);
  if (plat::Obj prox = proximaTela())
    prox->setActive(true);
  else
    plat::log("orvik4: \"" + go().name() + "\" has no next screen");
  // This is the component's own object, not telaAtual(). It goes last because switching it off or
  // destroying it ends this sequence.
  plat::GameObject* eu = gameObject();
  if (saida == Saida::Destroi)
    plat::engine().destroy(eu);
  else
    eu->setActive(false);
}

void Tela::FinalizaJogo(const std::string& Acao) {
  // Runs on each call, even for an unknown text or after the verdict, so an override must bear
  // being repeated.
  aoFinalizar();
  if (Acao != "acertou" && Acao != "errou") {
    plat::log("orvik4: \"" + go().name() + "\" got the verdict \"" + Acao + "\"; nothing counted");
    return;
  }
  const bool contou = conta(Acao == "acertou");
  plat::log("acertosCalc: " + std::to_string(plat::prefs().getInt("acertosCalc")) +
            "  errosCalc: " + std::to_string(plat::prefs().getInt("errosCalc")));
  if (!contou) return;  // decided before: the first verdict's hand-over runs
  if (avanco == Avanco::FechaSemTroca)
    for (const plat::Obj& o : ocultaNoVeredito)
      if (o) o->setActive(false);
  start(AvancaJogo());
}

void Tela::fecha() {
  if (fechamento)
    fechamento->acabaJogo("C");
  else
    plat::log("orvik4: closer \"" + go().name() + "\" has no closing step");
}

plat::Seq Tela::AvancaJogo() {
  co_await plat::wait(esperaAvanco);
  // The closing step runs while this screen is still on; FechaSemTroca then stops and leaves it
  // on.
  if (avanco == Avanco::FechaETroca || avanco == Avanco::FechaSemTroca) fecha();
  if (avanco == Avanco::FechaSemTroca) co_return;
  // No wait may be put between the switch-off below and the next screen's setActive: the sequence
  // would end there and leave the chain with no screen shown.
  plat::Obj prox = proximaTela();
  if (plat::Obj atual = telaAtual()) atual->setActive(false);  // ends this sequence's later steps
  if (avanco == Avanco::BloqueioEntre) mostraBloqueio(false);
  if (prox)
    prox->setActive(true);
  else
    plat::log("orvik4: \"" + go().name() + "\" has no next screen");
}

}  // namespace orvik4
