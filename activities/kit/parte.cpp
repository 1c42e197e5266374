/*
 * Takes a part from its start to its hand-over. Each answer goes through `contaResposta`, where
 * the latch `trava_` lets a single deciding answer through to `TempoJogo`; that starts a sequence
 * which waits, settles the counters, then shows the next part or runs the closing step. Result and
 * question sounds run as sequences of their own and share the blocker `fundoEspera` with the
 * hand-over. The chain's totals live in preferences, so they carry over from one part to the next.
 */
#include "activities/kit/parte.h"

#include "activities/kit/instrucao.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace kit {

void somaUm(const std::string& chave) { plat::prefs().setInt(chave, plat::prefs().getInt(chave) + 1); }

void zeraContadores() {
  plat::prefs().setInt("acertosCalc", 0);
  plat::prefs().setInt("errosCalc", 0);
  plat::log("acertosCalc: 0  errosCalc: 0");
}

void Parte::Start() {
  if (!instrucao.empty()) mostraInstrucao(go(), chaveDaInstrucao(go(), instrucao));
  // The reset precedes `aoIniciar`, so a kind's own start steps already see both counters at 0.
  if (abridor) zeraContadores();
  aoIniciar();
}

bool Parte::contaResposta(bool certo) {
  if (certo) {
    ++acerto;
    // The latch is tried only at the exact score: with `acertosPrecisos` 5, a fourth right answer
    // returns before touching it. A fifth that comes after the part has failed finds it closed and
    // counts nothing.
    if (acerto != acertosPrecisos || !trava_.fecha()) return false;
    if (conta == Conta::NaDecisao || conta == Conta::CertoNaDecisao) somaUm("acertosCalc");
  } else {
    // Tested before the increment: with `errosPerde` 3, the answer that finds `erro` at 2 is the
    // losing one.
    const bool terceiro = erro == errosPerde - 1;
    ++erro;
    if (!terceiro || !trava_.fecha()) return false;
    if (conta == Conta::NaDecisao) somaUm("errosCalc");
  }
  TempoJogo(certo);
  return true;
}

// Any word other than "certo" gives the miss sound.
void Parte::TocaSom(const std::string& som) { start(somSeq(som == "certo")); }

plat::Seq Parte::somSeq(bool certo) {
  // Decided once, before the waits, so the same answer governs both showing and hiding the
  // blocker.
  const bool bloqueia = bloqueioNoSom && fundoEspera && (certo || somBloqueio == SomBloqueio::Ambos);
  if (bloqueia) fundoEspera->setActive(true);
  if (esperaAntesDoSom > 0) co_await plat::wait(esperaAntesDoSom);
  const plat::AudioClip clip = certo ? somAcerto : somErro;
  co_await tocaEEspera(tocaAudio, clip);
  if (bloqueia && somBloqueio != SomBloqueio::CertoFica && fundoEspera) fundoEspera->setActive(false);
}

void Parte::TocarSomPergunta(int32_t posicao) {
  if (posicao < 0 || static_cast<size_t>(posicao) >= perguntaAudios.size()) {
    plat::log("Parte: \"" + gameObject()->name() + "\" has no question sound " + std::to_string(posicao));
    return;
  }
  start(perguntaSeq(perguntaAudios[static_cast<size_t>(posicao)]));
}

plat::Seq Parte::perguntaSeq(plat::AudioClip clip) {
  if (fundoEspera) fundoEspera->setActive(true);
  const double duracaoDoClip = tocaUmaVez(tocaAudio.get(), clip);
  // At -1 the clip's length is used; 0 is a real setting and drops the blocker without waiting.
  const double duracao = esperaPergunta >= 0 ? esperaPergunta : duracaoDoClip;
  if (duracao > 0) co_await plat::wait(duracao);
  if (fundoEspera) fundoEspera->setActive(false);
}

void Parte::TempoJogo(bool acertou) {
  if (entrega == Entrega::Propria) return;
  start(entregaSeq(acertou));
}

void Parte::fecha() {
  if (fechamento)
    fechamento->acabaJogo(codigo);
  else
    plat::log("Parte: closer \"" + gameObject()->name() + "\" has no closing step");
}

namespace {

void escreveContadores() {
  plat::log("acertosCalc: " + std::to_string(plat::prefs().getInt("acertosCalc")) +
            "  errosCalc: " + std::to_string(plat::prefs().getInt("errosCalc")));
}

}  // namespace

plat::Seq Parte::entregaSeq(bool acertou) {
  // This form skips everything below, the counting at hand-over included.
  if (entrega == Entrega::FechadorImediato) {
    fecha();
    co_return;
  }
  if ((entrega == Entrega::BloqueioNaEspera || entrega == Entrega::EsperaFixa ||
       entrega == Entrega::FechadorComBloqueio) &&
      fundoEspera)
    fundoEspera->setActive(true);
  double espera = entrega == Entrega::EsperaFixa ? esperaFixa : (acertou ? 2.0 : 0.5);
  // The clip's length replaces the fixed wait as well as the 2.0 and 0.5 s ones; with no clip the
  // wait is 0.
  if (esperaDoSom) {
    const plat::AudioClip& clip = acertou ? somAcerto : somErro;
    espera = clip ? clip.length() : 0;
  }
  if (espera > 0) co_await plat::wait(espera);
  // Counted before the closing step, which is fed from these counters. Under `CertoNaDecisao` a
  // win was already added in `contaResposta`, so only a loss is added here.
  if (conta == Conta::NaEntrega || (conta == Conta::CertoNaDecisao && !acertou))
    somaUm(acertou ? "acertosCalc" : "errosCalc");
  if (entrega == Entrega::Fechador || entrega == Entrega::FechadorComBloqueio) {
    if (logaContadores) escreveContadores();
    if ((fechadorOcultaBloqueio || entrega == Entrega::FechadorComBloqueio) && fundoEspera)
      fundoEspera->setActive(false);
    fecha();
    if (fechadorOcultaDepois && fundoEspera) fundoEspera->setActive(false);
    co_return;
  }
  if (entrega == Entrega::ErroDeNovo && !acertou && somErro && tocaAudio) tocaAudio->playOneShot(somErro);
  if (logaContadores) escreveContadores();
  if (entrega != Entrega::BloqueioIntocado && entrega != Entrega::RemoveIntocado && fundoEspera)
    fundoEspera->setActive(false);
  // The next part is shown first, because hiding this one stops the sequence at its next wait.
  if (proximoGame)
    proximoGame->setActive(true);
  else
    plat::log("Parte: \"" + gameObject()->name() + "\" has no next part");
  plat::GameObject* eu = gameObject();
  const bool remove = entrega == Entrega::Remove || entrega == Entrega::RemoveIntocado;
  eu->setActive(false);  // ends this sequence's later steps too
  // Still reached after the hiding, since no wait lies between the two.
  if (remove) plat::engine().destroy(eu);
}

void Parte::BtnVoltar() {
  if (voltaFechaCena) fechaCenaChamada();
}

}  // namespace kit
