/*
 * Checks what the child has typed and moves the screen on, to another try or to its end. In the
 * screens built on TelaDoDesafio2 a check switches off its own controls, reads the answer and
 * passes a yes or no to julga, which starts the screen's acertou or the shared errou. Those
 * sequences put the blocker on, play their clips and then either open the input again or call
 * encerra. CHA_ORVI4_4_4 goes its own way: it finds its objects by name, counts the result through
 * conta at once and leaves the wait to passaAdiante.
 */
#include "activities/orvik4/digitadas.h"

#include "activities/kit/resposta.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/ui/animation.h"

namespace orvik4 {

// ------------------------------------------------------------------ challenge 2's check screens

void TelaDoDesafio2::julga(bool certo) {
  if (certo) {
    mostraBloqueio(true);
    start(acertou());
    return;
  }
  ++erros;
  start(errou());
}

plat::Seq TelaDoDesafio2::errou() {
  mostraBloqueio(true);
  co_await tocaEspera(Orelha, acErro);
  if (erros < 3) {
    mostraBloqueio(false);
    // What opens again depends on the screen: by default the check button alone, in
    // Cha_orvi4_2_part5 the current row as well.
    reabre();
    co_return;
  }
  co_await encerra(esperaFim, "errou");
}

// ------------------------------------------------------------------ Cha_orvi4_2_part4

void Cha_orvi4_2_part4::quadro(const plat::Obj& o, size_t i) const {
  // A missing object or a frame number past the list leaves the picture as it is, so a short
  // imagensAni skips frames without stopping the animation.
  if (!o || i >= imagensAni.size()) return;
  if (auto* img = o->get<plat::Image>()) {
    img->sprite = imagensAni[i];
    img->setNativeSize();
  }
}

void Cha_orvi4_2_part4::ClicouMao() { start(mao()); }

// The hand's button goes off here and is not switched on again, so the animation is meant to run
// once. The check button opens only at the end, after four waits of 0.3 s.
plat::Seq Cha_orvi4_2_part4::mao() {
  mostraBloqueio(true);
  if (imagemMao)
    if (auto* b = imagemMao->get<plat::Button>()) b->interactable = false;
  quadro(imagemMao, 0);
  co_await plat::wait(0.3);
  quadro(imagemMao, 1);
  if (imagemMao) imagemMao->setAnchoredPosition({-497.5f, 128});
  if (imagemEstojo) imagemEstojo->setActive(true);
  co_await plat::wait(0.3);
  quadro(imagemMao, 2);
  if (imagemMao) imagemMao->setAnchoredPosition({-508.5f, 98});
  quadro(imagemEstojo, 4);
  if (imagemEstojo) imagemEstojo->setAnchoredPosition({-355, -174});
  co_await plat::wait(0.3);
  quadro(imagemEstojo, 5);
  co_await plat::wait(0.3);
  quadro(imagemEstojo, 6);
  checkAtivo(true);
  mostraBloqueio(false);
}

void Cha_orvi4_2_part4::TestarAcerto() {
  if (!textoAluno) {
    plat::log("Cha_orvi4_2_part4: no answer text to read");
    return;
  }
  checkAtivo(false);
  respAluno = textoAluno->text;
  julga(kit::mesmaResposta(respAluno, "TWENTY"));
}

plat::Seq Cha_orvi4_2_part4::acertou() {
  mostraBloqueio(true);
  co_await tocaEspera(Orelha, acAcerto);
  co_await encerra(esperaFim, "acertou");
}

// ------------------------------------------------------------------ Cha_orvi4_2_part5

orvi4_2_5* Cha_orvi4_2_part5::linha() {
  // numRodada reaches 6 after the sixth right answer, so the index is checked before use. The
  // returned pointer leads into atividades and holds only while that vector is not resized.
  if (numRodada < 0 || static_cast<size_t>(numRodada) >= atividades.size()) {
    plat::log("Cha_orvi4_2_part5: no row " + std::to_string(numRodada));
    return nullptr;
  }
  return &atividades[static_cast<size_t>(numRodada)];
}

plat::InputField* Cha_orvi4_2_part5::campo(const orvi4_2_5& l) {
  plat::GameObject* pai = l.atvTxt ? l.atvTxt->go().parent() : nullptr;
  return pai ? pai->get<plat::InputField>() : nullptr;
}

void Cha_orvi4_2_part5::abreLinha(orvi4_2_5& l, bool on) {
  if (l.btAudio) l.btAudio->interactable = on;
  if (l.atvGO)
    if (auto* g = l.atvGO->get<plat::CanvasGroup>()) g->alpha = on ? 1.0f : 0.7f;
  if (plat::InputField* f = campo(l)) f->interactable = on;
}

void Cha_orvi4_2_part5::trancaTodas() {
  for (orvi4_2_5& l : atividades) abreLinha(l, false);
}

// Opens the current row without locking the others. A caller that has moved to a new row must call
// trancaTodas first, as acertou does.
void Cha_orvi4_2_part5::abre() {
  checkAtivo(true);
  if (orvi4_2_5* l = linha()) abreLinha(*l, true);
}

void Cha_orvi4_2_part5::aoIniciar() {
  checkAtivo(false);
  trancaTodas();
  abre();
}

void Cha_orvi4_2_part5::reabre() { abre(); }

void Cha_orvi4_2_part5::clicouBTSom() { start(pergunta()); }

plat::Seq Cha_orvi4_2_part5::pergunta() {
  orvi4_2_5* l = linha();
  if (!l) co_return;
  // The button is copied out of the row, so the lines after the wait need no pointer into
  // atividades.
  plat::Comp<plat::Button> bt = l->btAudio;
  mostraBloqueio(true);
  if (bt) bt->interactable = false;
  acAtividade = l->atvSomPergunta;
  co_await tocaEspera(Orelha, acAtividade);
  if (bt) bt->interactable = true;
  mostraBloqueio(false);
}

void Cha_orvi4_2_part5::TestarAcerto() {
  orvi4_2_5* l = linha();
  if (!l || !l->atvTxt) {
    plat::log("Cha_orvi4_2_part5: no answer text to read");
    return;
  }
  if (l->btAudio) l->btAudio->interactable = false;
  checkAtivo(false);
  if (plat::InputField* f = campo(*l)) f->interactable = false;
  respAluno = l->atvTxt->text;
  // A typed "dog" becomes "DOG" and matches a respCerta of "DOG", but it could never match "Dog".
  julga(plat::text::upper(respAluno) == l->respCerta);  // the expected text is not upper-cased
}

plat::Seq Cha_orvi4_2_part5::acertou() {
  mostraBloqueio(true);
  orvi4_2_5* l = linha();
  plat::AudioClip resposta;
  if (l) {
    if (plat::InputField* f = campo(*l)) f->setText(plat::text::upper(f->text()));
    resposta = l->atvSomResposta;
  }
  co_await tocaEspera(Orelha, resposta);
  co_await tocaEspera(Orelha, acAcerto);
  ++numRodada;
  // Rows run from 0 to 5, so 6 ends the screen. erros is not reset between rows: the wrong tries
  // are shared by the whole screen.
  if (numRodada > 5) {
    co_await encerra(esperaFim, "acertou");
    co_return;
  }
  trancaTodas();
  abre();
  mostraBloqueio(false);
}

// ------------------------------------------------------------------ CHA_ORVI4_4_4

std::optional<bool> confereTextoCompara() {
  plat::GameObject* compara = plat::engine().find("textoCompara");
  plat::GameObject* digitado = plat::engine().find("textInput");
  RespostaCompara* esperado = compara ? compara->get<RespostaCompara>() : nullptr;
  plat::Text* texto = digitado ? digitado->get<plat::Text>() : nullptr;
  if (!esperado || !texto) {
    plat::log("orvik4: no expected or typed answer to compare");
    return std::nullopt;
  }
  return kit::mesmaResposta(texto->text, esperado->resposta);
}

void CHA_ORVI4_4_4::clicaMaquina() {
  if (plat::GameObject* m = plat::engine().find("maquina")) {
    if (auto* b = m->get<plat::Button>()) b->setEnabled(false);
    if (auto* a = m->get<plat::Animator>()) a->setEnabled(true);
  }
  if (plat::GameObject* c = plat::engine().find("btCheck"))
    if (auto* b = c->get<plat::Button>()) b->interactable = true;
  if (tocador && somMaquina) tocador->playOneShot(somMaquina, 1.0f);
}

void CHA_ORVI4_4_4::testaAcerto() {
  const std::optional<bool> certo = confereTextoCompara();
  // An empty result is not a wrong answer: it plays no sound and adds nothing to erros.
  if (!certo) return;
  if (*certo) {
    tocaSom("acertou");
    if (conta(true)) start(passaAdiante(2.0, Saida::Destroi));
    return;
  }
  tocaSom("errou");
  ++erros;
  // The test is for exactly 3, so a fourth wrong answer would play its clip but not start the
  // hand-over again. As with a right answer, conta must also return true.
  if (erros == 3 && conta(false)) start(passaAdiante(2.0, Saida::Destroi));
}

// Any name other than "acertou" plays the wrong-answer clip.
void CHA_ORVI4_4_4::tocaSom(const std::string& qualsom) {
  start(somComBloqueio(fundoEspera, tocador, qualsom == "acertou" ? acAcerto : acErro, 2.0));
}

}  // namespace orvik4
