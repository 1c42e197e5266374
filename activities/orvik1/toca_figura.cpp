/*
 * Judges taps in the tap-the-right-picture parts. A tap enters TestaAcerto, which decides right or
 * wrong by tag or name, shows the mark or a cross, sounds, and passes the result to contaResposta.
 * The question runs as a timed sequence that raises audioTocando, and TestaAcerto drops taps while
 * it is up. ApareceCor is a separate path that reveals pictures and counts clicks without judging
 * an answer. The constructors at the end only set fields, so these parts differ here by their
 * settings.
 */
#include "activities/orvik1/toca_figura.h"

#include "activities/kit/escolha_par.h"
#include "activities/kit/marca.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace orvik1 {

void TocaFigura::aoIniciar() {
  if (embaralha) engine::Randomizar::randomizaGO(std::span<const plat::Obj>(respostas));
  if (!ideias.empty()) start(ativaIdeias());
  if (perguntaNoInicio) ClickAudio();
}

// Four ideas come up at 0, 0.2, 0.4 and 0.6 s, and the blocker, if used, lifts at 0.8 s. A null
// entry still takes its 0.2 s.
plat::Seq TocaFigura::ativaIdeias() {
  if (ideiasComBloqueio) kit::mostra(fundoEspera, true);
  for (size_t i = 0; i < ideias.size(); ++i) {
    if (ideias[i]) ideias[i]->setActive(true);
    co_await plat::wait(0.2);
  }
  if (ideiasComBloqueio) kit::mostra(fundoEspera, false);
}

void TocaFigura::TestaAcerto(plat::GameObject* resposta) {
  if (!resposta) {
    plat::log("TocaFigura: a tap without an answer");
    return;
  }
  if (audioTocando) return;  // the question is playing
  guardaResp = resposta;
  const bool certo = nomeCerto.empty() ? resposta->compareTag("certo") : resposta->name() == nomeCerto;
  // A wrong tap leaves the mark as it was. The local position is copied unchanged, so mark and
  // answer line up only under the same parent.
  if (certo && marca) {
    marca->setActive(true);
    if (marcaSegue) marca->setLocalPosition(resposta->localPosition());
  }
  // A wrong answer gets a red cross for a while, where no blocker comes up to show the tap was taken.
  if (!certo && !bloqueioNoSom) kit::marca(resposta, false, kit::kMarcaDeErro);
  TocaSom(certo ? "certo" : "errado");
  contaResposta(certo);
}

void TocaFigura::botaoAudio(bool ligado) {
  if (plat::Button* b = btnAudio ? btnAudio->get<plat::Button>() : nullptr) b->interactable = ligado;
}

void TocaFigura::ClickAudio() {
  // Off first: a clip missing at its path ends the question in the same call.
  botaoAudio(false);
  start(TocarSomPergunta());
}

plat::Seq TocaFigura::TocarSomPergunta() {
  audioTocando = true;
  if (perguntaComBloqueio) kit::mostra(fundoEspera, true);
  // Without a path, the clip already held in perguntaAudio plays.
  if (!caminhoPergunta.empty()) perguntaAudio = plat::AudioClip::load(caminhoPergunta);
  if (tocaAudio) tocaAudio->playOneShot(perguntaAudio);
  const double duracao = perguntaAudio.length();
  if (duracao > 0) co_await plat::wait(duracao);
  botaoAudio(true);
  if (perguntaComBloqueio) kit::mostra(fundoEspera, false);
  audioTocando = false;
}

// Maps the button's index to a picture. With primeiroNomeCor 1 and five pictures the limit passed
// is 6, so 1 to 5 give pictures 0 to 4 and 0 is refused.
void TocaFigura::ApareceCor(plat::GameObject* btn) {
  const size_t primeiro = primeiroNomeCor > 0 ? static_cast<size_t>(primeiroNomeCor) : 0;
  std::optional<size_t> i = kit::indiceDoNome(btn, listImgCor.size() + primeiro, gameObject()->name());
  if (i && *i < primeiro) {
    plat::log("TocaFigura: colour button \"" + btn->name() + "\" names no picture");
    i.reset();
  }
  if (!i) return;
  *i -= primeiro;
  kit::mostra(listImgCor[*i], true);
  guardaNum = static_cast<int32_t>(*i);
  ++clicado;
  // Equality triggers this at that exact click and not on later ones. Clicking the same colour
  // again counts too.
  if (clicado == tapsGuardado) kit::mostra(txtGuardado, true);
}

namespace {
const std::string kSons = "Sons/CHALLEMGE_ORVI1/";
}

Cha_orvi1_2::Cha_orvi1_2() {
  abridor = true;
  caminhoPergunta = kSons + "ORVI1-F2-A1";
  entrega = Entrega::BloqueioNaEspera;
}
Cha_orvi1_2_part2::Cha_orvi1_2_part2() {
  caminhoPergunta = kSons + "ORVI1-F2-A2";
  entrega = Entrega::BloqueioNaEspera;
}
Cha_orvi1_2_part3::Cha_orvi1_2_part3() {
  caminhoPergunta = kSons + "ORVI1-F2-A3";
  entrega = Entrega::BloqueioNaEspera;
}
Cha_orvi1_2_part4::Cha_orvi1_2_part4() {
  caminhoPergunta = kSons + "ORVI1-F2-A4";
  entrega = Entrega::BloqueioNaEspera;
}
Cha_orvi1_part3::Cha_orvi1_part3() { caminhoPergunta = kSons + "ORVI1-F1-A3"; }
Cha_orvi1_part4::Cha_orvi1_part4() { caminhoPergunta = kSons + "ORVI1-F1-A4"; }
Cha_orvi1_part5::Cha_orvi1_part5() { caminhoPergunta = kSons + "ORVI1-F1-A5"; }

Game6_pt7::Game6_pt7() { tapsGuardado = 18; }
Cha_orvi1_5_part5::Cha_orvi1_5_part5() {
  tapsGuardado = 15;
  marcaSegue = false;
}

Cha_orvi1_1::Cha_orvi1_1() {
  abridor = true;
  voltaFechaCena = true;
}

Cha_orvi1_3_part5::Cha_orvi1_3_part5() {
  embaralha = false;
  entrega = Entrega::Remove;
}

Cha_orvi1_3_part9::Cha_orvi1_3_part9() {
  embaralha = false;
  marcaSegue = false;
  entrega = Entrega::Remove;
}

// With no blocker during the sounds, a new tap is judged even while the wrong sound plays, and
// TestaAcerto shows its red cross.
Cha_orvi1_4_part7::Cha_orvi1_4_part7() { bloqueioNoSom = false; }

}  // namespace orvik1
