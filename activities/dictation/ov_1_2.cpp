/*
 * Taps on sounds and pictures meet in responder, which passes a complete pair to testaAcerto; the
 * verdict goes to somSeq, which runs the whole feedback. clickBtsSom and clickBt must have set
 * idDoSom and idImg by then, since both the check and the feedback use them. The two derived games
 * differ here only in their Notes text.
 */
#include "activities/dictation/ov_1_2.h"

#include "activities/kit/marca.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace dictation {

OV_1_2::OV_1_2() {
  Notes =
      "Games of the series in which the child hears an audio: after a right answer the character kicks at the "
      "goal, after a wrong one he kicks the ball wide.";
}

OV_2_2::OV_2_2() {
  Notes =
      "Games of the series in which the child hears an audio: after a right answer the character makes a move "
      "with the lasso.";
}

void ParSomFigura::Start() { engine::Randomizar::randomizaGO(std::span<const plat::Obj>(btsSom)); }

void ParSomFigura::comeca() { kit::comecaJogo(btStart, fundoEspera, objetosJogo); }

void ParSomFigura::clickBtsSom(int32_t id) {
  idDoSom = id;
  // Stored apart from idDoSom so that somSeq can bring it back after a wrong pair.
  kit::EscolhaPar::guardaSom(id);
  kit::mostra(bloqueiaCampo, false);
  podeTocar = true;
}

void ParSomFigura::responder(plat::GameObject* clicado) {
  // The first choice gives no pair yet, so nothing is judged until the second.
  if (auto par = escolha.responder(clicado)) testaAcerto(par->primeiro, par->segundo);
}

void ParSomFigura::testaAcerto(const std::string& objsom, const std::string& objimagem) {
  // The lengths are tested first because the first characters are read next; an empty or longer
  // key counts as a wrong pair.
  if (objsom.size() == 1 && objimagem.size() == 1 &&
      kit::parCerto(kit::ChavePar::A, objsom[0], objimagem[0], idDoSom, idImg, 0)) {
    ++rodadaAtual;
    kit::mostra(bolaFora, false);
    tocaSom("certo");
    if (!btsSom.empty()) kit::mostra(btsSom[0], true);
  } else {
    tocaSom("ERRO");
  }
  // Emptied at once, while somSeq calls escolheDeNovo only after its wait, so the choice it makes
  // pending again isn't wiped here.
  escolha.esvazia();
}

void ParSomFigura::tocaSom(const std::string& oque) { start(somSeq(oque == "certo")); }

// The pair just tried, as the child sees it: its picture carries a green tick that stays (the pair
// takes no more taps) or a red cross for as long as the boy plays. The sound button keeps its word
// in view.
void ParSomFigura::marcaPar(bool certo) {
  kit::marca(plat::engine().find("resposta" + std::to_string(idImg)), certo, certo ? 0 : kTempoDoMenino);
}

// The call that ends the move needs the same `certo` as the one that began it: animacao(true,
// false) shows bolaFora, and only animacao(false, false) hides it.
void ParSomFigura::animacao(bool movendo, bool certo) {
  kit::mostra(meninoChutando, movendo);
  kit::mostra(meninoLaçando, movendo);
  kit::mostra(meninoParado, !movendo);
  kit::mostra(bola, !movendo);
  kit::mostra(certo ? bolaGol : bolaFora, movendo);
}

plat::Seq ParSomFigura::somSeq(bool certo) {
  estaTocando = true;
  // Up before the first wait, so it covers the whole time in which idDoSom and idImg must keep the
  // values of this pair.
  kit::mostra(fundoEspera, true);
  animacao(true, certo);
  marcaPar(certo);
  if (certo) {
    if (plat::GameObject* b = kit::elemento(btsSom, idPraDesabilitar, gameObject()->name() + " btsSom"))
      b->setActive(false);
  } else {
    ++contaErros;
  }
  co_await plat::wait(kTempoDoMenino);
  plat::AudioSource* fonte = go().get<plat::AudioSource>();
  if (!fonte) plat::log(gameObject()->name() + ": no audio source on the screen's object");
  if (certo) {
    if (fonte) fonte->playOneShot(acAcerto, 1.0f);
    // An empty clip gives 0 and skips the wait; a missing audio source does not, so the timing
    // stays the same without sound.
    const double duracao = acAcerto ? acAcerto.length() : 0;
    if (duracao > 0) co_await plat::wait(duracao);
    animacao(false, true);
    kit::mostra(fundoEspera, false);
    kit::mostra(bloqueiaCampo, true);
    for (const std::string& nome : {"resposta" + std::to_string(idImg), "pergunta" + std::to_string(idDoSom)}) {
      plat::GameObject* o = plat::engine().find(nome);
      if (plat::Button* b = o ? o->get<plat::Button>() : nullptr) b->interactable = false;
    }
    ++contaAcertos;
    // Counted after the clip, so the score comes up once the last feedback has been heard. The
    // total of eight is fixed here and does not follow the size of btsSom.
    if (contaAcertos == 8) acabaJogo();
  } else {
    if (fonte) fonte->playOneShot(acErro, 1.0f);
    animacao(false, false);
    kit::mostra(fundoEspera, false);
    // The next try is checked against idDoSom, so it has to hold the pending sound again.
    idDoSom = kit::EscolhaPar::somGuardado(idDoSom);
    escolha.escolheDeNovo(gameObject()->name());
  }
  estaTocando = false;
  foiClick = true;
  podeTocar = true;
}

void ParSomFigura::esperaTocar() { start(kit::seguraBloqueio(fundoEspera, 2.0)); }

void ParSomFigura::BtnVoltar() { kit::fechaCenaChamada(); }

void ParSomFigura::acabaJogo() {
  // Without a closing step the end is only logged and the screen stays as it is.
  if (fechamento)
    fechamento->acabaJogo("D", contaAcertos, contaErros);
  else
    plat::log(gameObject()->name() + ": no closing step");
}

}  // namespace dictation
