/*
 * Judges the drops its pieces report, plays the matching sounds and runs the question.
 * `ClickAudio` starts either a timed blocker or the question clip; while the clip plays,
 * `audioTocando` makes `ConfereAcerto` refuse reports if `guardaPergunta` is set. The timed work
 * runs as sequences, and those that show the blocker or switch off input undo that in their last
 * steps. The clips play through the shared `tocaAudio`.
 */
#include "activities/kit/varios_alvos.h"

#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace kit {

namespace {

void botao(const plat::Obj& o, bool liga) {
  if (plat::Button* b = o ? o->get<plat::Button>() : nullptr) b->interactable = liga;
}

}  // namespace

void VariosAlvos::aoIniciar() {
  if (embaralha) engine::Randomizar::randomizaGO(std::span<const plat::Obj>(imgList));
}

bool VariosAlvos::ConfereAcerto(bool acertou) {
  if (!aceitaRelato()) {
    plat::log("\"" + go().name() + "\": the question plays; the drop is refused");
    return false;
  }
  if (acertou) {
    if (certoEmCada) TocaSom("certo");
    // `contaResposta` returns true on the solving drop. With `certoEmCada` that drop has already
    // sounded "certo", so only the applause may follow; without it, the applause replaces "certo".
    if (contaResposta(true)) {
      if (aplausoNoFim)
        TocaSomFinal();
      else if (!certoEmCada)
        TocaSom("certo");
    }
  } else {
    TocaSom("errado");
    contaResposta(false);
  }
  return true;
}

void VariosAlvos::raioProprio(bool liga) {
  if (plat::RawImage* r = go().get<plat::RawImage>()) r->raycastTarget = liga;
}

void VariosAlvos::ClickAudio() {
  // Zero counts as a set wait. This path leaves `audioTocando` alone, so it does not make the part
  // refuse reports.
  if (perguntaSoEspera >= 0) {
    start(esperaSeq());
    return;
  }
  if (caminhoPergunta.empty() && !perguntaDaCena) {
    plat::log("\"" + go().name() + "\" has no question");
    return;
  }
  botao(btnAudio, false);
  if (perguntaDesligaRaio) raioProprio(false);
  TocarSomPergunta();
}

void VariosAlvos::TocarSomPergunta() { start(perguntaSeq()); }

plat::Seq VariosAlvos::perguntaSeq() {
  audioTocando = true;
  if (perguntaComBloqueio && fundoEspera) fundoEspera->setActive(true);
  if (!caminhoPergunta.empty()) perguntaAudio = plat::AudioClip::load(caminhoPergunta);
  co_await tocaEEspera(tocaAudio, perguntaAudio);
  if (perguntaComBloqueio && fundoEspera) fundoEspera->setActive(false);
  botao(btnAudio, true);
  audioTocando = false;
  if (perguntaDesligaRaio) raioProprio(true);
}

void VariosAlvos::esperarAudio() { start(esperaSeq()); }

plat::Seq VariosAlvos::esperaSeq() {
  if (fundoEspera) fundoEspera->setActive(true);
  co_await plat::wait(perguntaSoEspera >= 0 ? perguntaSoEspera : 2.0);
  if (fundoEspera) fundoEspera->setActive(false);
}

void VariosAlvos::TocaSomFinal() { start(aplausoSeq()); }

plat::Seq VariosAlvos::aplausoSeq() {
  somFinal = plat::AudioClip::load("Sons/CHALLEMGE_ORVI1/aplausos");
  co_await tocaEEspera(tocaAudio, somFinal);
}

}  // namespace kit
