/*
 * Judges answers by comparing a stored id with the current round or the chosen word, then runs
 * timed feedback and end steps as coroutines. A handler passes julga first, compares idObjeto,
 * starts the feedback, raises acertos or erros and, at the limit, lets decide() close the screen
 * before the end sequence starts; CHA_3_6_6 takes that decision inside its own acertoSeq. Feedback
 * and end sequences can run side by side, so soltaBloqueio asks decidida() before it lifts
 * fundoEspera. The id must be set before the handler runs, since the handler reads it from the
 * member.
 */
#include "activities/orvik2-3/escuta_escolhe.h"

#include <span>

#include "activities/kit/aviso.h"
#include "activities/kit/escolha_par.h"
#include "activities/kit/parte.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace orvik23 {

namespace {

void interativo(const plat::Obj& o, bool on) {
  if (plat::Button* b = o ? o->get<plat::Button>() : nullptr) b->interactable = on;
}

double duracao(const plat::AudioClip& c) { return c ? c.length() : 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the members share

bool EscutaEscolhe::julga() {
  if (!decidida()) return true;
  plat::log("\"" + go().name() + "\" is decided; the answer is not judged");
  return false;
}

void EscutaEscolhe::somBloqueado(const plat::AudioClip& clip, double espera) { start(somSeq(clip, espera)); }

// The clip is taken by value because the coroutine outlives the call in somBloqueado; a reference
// could dangle after the first wait.
plat::Seq EscutaEscolhe::somSeq(plat::AudioClip clip, double espera) {
  kit::mostra(fundoEspera, true);
  const double duracaoDoClip = kit::tocaUmaVez(tocador.get(), clip);
  // With espera at -1 a clip of 1.8 s holds the blocker 1.8 s; with espera at 0 there is no wait
  // and the blocker is released at once.
  const double t = espera < 0 ? duracaoDoClip : espera;
  if (t > 0) co_await plat::wait(t);
  soltaBloqueio();
}

void EscutaEscolhe::soltaBloqueio() {
  if (!decidida()) kit::mostra(fundoEspera, false);
}

void EscutaEscolhe::entrega() {
  // The next screen is copied to a local first, so switching it on does not depend on the member
  // once this object is off.
  plat::Obj prox = proximoJogo;
  gameObject()->setActive(false);
  if (prox)
    prox->setActive(true);
  else
    plat::log("\"" + go().name() + "\" has no next screen");
}

plat::GameObject* EscutaEscolhe::em(const std::vector<plat::Obj>& lista, int32_t i) const {
  return kit::elemento(lista, i, go().name());
}

// The pointer refers to the element inside the list, so it holds only while that list is left
// unchanged. Callers must test for null, which stands for an index outside the list.
const plat::AudioClip* EscutaEscolhe::clipEm(const std::vector<plat::AudioClip>& lista, int32_t i) const {
  if (i >= 0 && static_cast<size_t>(i) < lista.size()) return &lista[static_cast<size_t>(i)];
  plat::log("\"" + go().name() + "\" has no clip " + std::to_string(i));
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// CHA_3_4_6

void CHA_3_4_6::tocarAudio() { tocaSom("pergunta"); }

void CHA_3_4_6::testaAcerto() {
  if (!julga()) return;
  // The round is a 0-based index shared by the clips and the answers: in round 3 the question is
  // audioAnimais[3] and the right id is 3.
  if (idObjeto == rodada) {
    tocaSom("acerto");
    if (++acertos == 10 && decide()) acabaJogo("ganhou");
  } else {
    tocaSom("erro");
    // The wrong answers add up over the whole screen; a right answer in between does not reset
    // them.
    if (++erros == 3 && decide()) acabaJogo("perdeu");
  }
}

void CHA_3_4_6::tocaSom(const std::string& qual) {
  if (qual == "pergunta") {
    if (const plat::AudioClip* c = clipEm(audioAnimais, rodada)) somBloqueado(*c);
  } else if (qual == "acerto") {
    // The clip is looked up before acertoSeq advances the round, so it belongs to the round just
    // answered. If it is missing, an empty clip goes in and the sequence still moves the round on,
    // silently.
    const plat::AudioClip* c = clipEm(audioAnimaisCerto, rodada);
    start(acertoSeq(c ? *c : plat::AudioClip()));
  } else if (qual == "erro") {
    somBloqueado(acErro);
  } else {
    // An unknown word plays nothing and lifts the blocker directly, even on a decided screen,
    // because it bypasses soltaBloqueio.
    kit::mostra(fundoEspera, false);
  }
}

plat::Seq CHA_3_4_6::acertoSeq(plat::AudioClip clip) {
  kit::mostra(fundoEspera, true);
  if (clip && tocador) tocador->playOneShot(clip, 1.0f);
  // The round goes up before the lookup, so the object names count from 1: the first right answer
  // takes rodada from 0 to 1 and lights the object named "1", the tenth lights "10".
  ++rodada;
  plat::GameObject* o = plat::engine().find(std::to_string(rodada));
  if (plat::Animator* a = o ? o->get<plat::Animator>() : nullptr) {
    a->setEnabled(true);
    if (auto* estrela = o->get<plat::Image>()) estrela->color.a = 1;  // the round's star lights up
  } else
    plat::log("\"" + go().name() + "\": no animation named " + std::to_string(rodada));
  // The blocker stays one second whatever the clip's length, so a longer clip is still sounding
  // when the next answer can be given.
  co_await plat::wait(1.0);
  soltaBloqueio();
}

// Any word other than "ganhou" ends the screen as lost. The lock is not tested here: testaAcerto
// calls this only after decide() has given true.
void CHA_3_4_6::acabaJogo(const std::string& comoAcaba) { start(fimSeq(comoAcaba == "ganhou")); }

plat::Seq CHA_3_4_6::fimSeq(bool ganhou) {
  co_await plat::wait(2.0);
  if (ganhou) {
    kit::mostra(principais, false);
    kit::mostra(animaTudo, true);
  }
  const plat::AudioClip fim = ganhou ? palmas : erroFinal;
  if (fim && tocador) tocador->playOneShot(fim, 1.0f);
  // The wait follows the clip's length even when tocador is missing; an empty clip has length 0
  // and the hand-over comes at once.
  if (duracao(fim) > 0) co_await plat::wait(duracao(fim));
  entrega();
}

// ---------------------------------------------------------------------------------------------
// CHA_3_3_2

void CHA_3_3_2::Start() {
  // The resting place is kept here because lupaEm moves the magnifier onto pictures, and acertoSeq
  // needs a position to send it back to.
  if (lupa) lupaInicio_ = lupa->localPosition();
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(btsSom));
}

// Picking a word also fixes the right answer, as testaAcerto compares the picture's id with idSom.
// Until a word is picked idSom is 0.
void CHA_3_3_2::setaIdSom(int32_t id) {
  idSom = id;
  kit::mostra(clickIni, false);
  tocaPergunta();
}

void CHA_3_3_2::tocaPergunta() {
  const plat::AudioClip* c = clipEm(acExercicio, idSom);
  if (!c) return;
  // The blocker stays for the wrong sound's length, whatever the word's.
  kit::tocaUmaVez(tocador.get(), *c);
  start(kit::seguraBloqueio(fundoEspera, duracao(acErro)));
}

void CHA_3_3_2::lupaEm(int32_t id) {
  plat::GameObject* img = em(imgs, id);
  // The position is copied in local coordinates, so the two objects line up only if their parents
  // share the same frame.
  if (lupa && img) lupa->setLocalPosition(img->localPosition());
}

void CHA_3_3_2::testaAcerto() {
  if (!julga()) return;
  const int32_t id = idObjeto;
  lupaEm(id);
  if (id == idSom) {
    if (plat::GameObject* a = em(imgsAmpliadas, id)) a->setActive(true);
    // An earlier wrong pick may have left this picture's broken version showing, and nothing else
    // takes it off.
    if (plat::GameObject* q = em(imgsQuebrada, id)) q->setActive(false);
    start(acertoSeq(id));
    if (++acertos == 8 && decide()) start(fimSeq());
  } else {
    if (plat::GameObject* q = em(imgsQuebrada, id)) q->setActive(true);
    somBloqueado(acErro);
    if (++erros == 3 && decide()) start(fimSeq());
  }
}

// The id is passed by value because idObjeto can change while the sound plays, and the steps after
// the wait must still act on the picture that was answered.
plat::Seq CHA_3_3_2::acertoSeq(int32_t id) {
  kit::mostra(fundoEspera, true);
  if (acAcerto && tocador) tocador->playOneShot(acAcerto, 1.0f);
  if (duracao(acAcerto) > 0) co_await plat::wait(duracao(acAcerto));
  // The word's button is found by name and goes dead only after the sound: id 4 looks for
  // "btSomCG24".
  interativo(plat::engine().find("btSomCG2" + std::to_string(id)), false);
  if (plat::GameObject* a = em(imgsAmpliadas, id)) a->setActive(false);
  if (lupa) lupa->setLocalPosition(lupaInicio_);
  soltaBloqueio();
}

// Won and lost screens end the same way here, with a two-second pause and the hand-over.
plat::Seq CHA_3_3_2::fimSeq() {
  co_await plat::wait(2.0);
  entrega();
}

// ---------------------------------------------------------------------------------------------
// CHA_3_3_4

void CHA_3_3_4::setaIdSom(int32_t id) {
  idSom = id;
  tocaPergunta();
}

void CHA_3_3_4::tocaPergunta() {
  kit::mostra(clickIni, false);
  // The round selects the clip, and testeAcerto compares the answer with that same round.
  const plat::AudioClip* c = clipEm(acExercicio, rodada);
  if (!c) return;
  kit::tocaUmaVez(tocador.get(), *c);
  start(kit::seguraBloqueio(fundoEspera, duracao(acErro)));
}

void CHA_3_3_4::testeAcerto() {
  if (!julga()) return;
  const int32_t id = idObjeto;
  if (id == rodada) {
    somBloqueado(acAcerto);
    ++rodada;
    // The round has already moved on, so the local id names what was answered: after a right
    // answer in round 5, "e5" goes off and animaNotas[5] comes on.
    kit::mostra(plat::engine().find("e" + std::to_string(id)), false);
    if (plat::GameObject* n = em(animaNotas, id)) n->setActive(true);
    if (++acertos == 12 && decide()) {
      kit::mostra(plat::engine().find("objs"), false);
      kit::mostra(animaTudo, true);
      start(fimSeq());
    }
  } else {
    somBloqueado(acErro);
    if (++erros == 3 && decide()) start(fimSeq());
  }
}

plat::Seq CHA_3_3_4::fimSeq() {
  co_await plat::wait(4.0);
  entrega();
}

// ---------------------------------------------------------------------------------------------
// CHA_3_5_6 and CHA_3_5_7

void CHA_3_5_6::tocarPergunta() {
  const plat::AudioClip* c = clipEm(audios, rodada);
  plat::GameObject* audio = plat::engine().find("audio");
  plat::AudioSource* fonte = audio ? audio->get<plat::AudioSource>() : nullptr;
  if (c && fonte) {
    // The question goes through the source on "audio" and not through tocador; the clip must be
    // assigned before play(), which takes no clip of its own.
    fonte->clip = *c;
    fonte->play();
  } else if (c) {
    plat::log("\"" + go().name() + "\": no audio source on \"audio\"");
  }
  // The blocker is held for one second even when the clip or the source is missing.
  start(kit::seguraBloqueio(fundoEspera, 1.0));
}

void CHA_3_5_6::proxRodada() {
  if (pinceis.empty()) return;  // the closer of the unit has no brushes
  // In round 3 brush 2 goes off and brush 3 comes on. Round 0 has no brush before it, and the test
  // keeps the index from becoming -1. Past the last brush, em logs and gives null, so none is lit.
  if (rodada > 0 && static_cast<size_t>(rodada - 1) < pinceis.size()) kit::mostra(pinceis[rodada - 1], false);
  if (plat::GameObject* p = em(pinceis, rodada)) p->setActive(true);
}

void CHA_3_5_6::testaAcerto() {
  if (!julga()) return;
  if (idObjeto == rodada) {
    ++acertos;
    start(acertoSeq());
    if (acertos == 7 && decide()) fim(true);
  } else {
    somBloqueado(acErro);
    // The hook runs before the limit is tested, so the third wrong answer gets its reaction too.
    aoErrar();
    if (++erros == 3 && decide()) fim(false);
  }
}

plat::Seq CHA_3_5_6::acertoSeq() {
  kit::mostra(fundoEspera, true);
  if (acAcerto && tocador) tocador->playOneShot(acAcerto, 1.0f);
  ++rodada;
  // Must follow the increase of rodada, since it hides the brush of the round before and lights
  // the current one.
  proxRodada();
  co_await plat::wait(3.0);
  soltaBloqueio();
  // After the seventh right answer no question follows, because the end sequence is already
  // running.
  if (acertos < 7) tocarPergunta();
}

void CHA_3_5_6::fim(bool ganhou) { start(fimSeq(ganhou)); }

plat::Seq CHA_3_5_6::fimSeq(bool ganhou) {
  kit::mostra(fundoEspera, true);
  if (ganhou) {
    // This pause outlasts the 3.0 s of the acertoSeq started by the same answer, so the text
    // appears after that feedback is over.
    co_await plat::wait(4.7);
    kit::mostra(animaTexto, true);
  } else {
    for (const plat::Obj& p : pinceis) kit::mostra(p, false);
    kit::mostra(pincelPerdeu, true);
    co_await plat::wait(1.45);
    kit::mostra(perdeu, true);
  }
  // Counted from the start of this sequence, a won screen hands over after 4.7 + 2.0 = 6.7 s and a
  // lost one after 1.45 + 2.0 = 3.45 s.
  co_await plat::wait(2.0);
  // The blocker is lifted directly, because soltaBloqueio does nothing once the screen is decided.
  kit::mostra(fundoEspera, false);
  entrega();
}

// The duck's id is handed over by value, so a later setaErro cannot make patoSeq restore a
// different duck.
void CHA_3_5_7::aoErrar() { start(patoSeq(idErro)); }

plat::Seq CHA_3_5_7::patoSeq(int32_t id) {
  plat::Obj pato = em(patos, id);
  plat::Obj furado = em(patosFurados, id);
  kit::mostra(pato, false);
  kit::mostra(furado, true);
  if (duracao(acErro) > 0) co_await plat::wait(duracao(acErro));
  kit::mostra(pato, true);
  kit::mostra(furado, false);
}

void CHA_3_5_7::fim(bool ganhou) {
  // On a loss the blocker comes from somBloqueado(acErro) and stays, since the screen is decided
  // by the time that sound ends.
  if (ganhou) kit::mostra(fundoEspera, true);
  start(fechaSeq());
}

// Replaces the base hand-over: the closing step is called at once and this object is not switched
// off. The blocker goes after two seconds, with or without a closing step.
plat::Seq CHA_3_5_7::fechaSeq() {
  if (fechamento)
    fechamento->acabaJogo("C");
  else
    plat::log("\"" + go().name() + "\" has no closing step");
  co_await plat::wait(2.0);
  kit::mostra(fundoEspera, false);
}

// ---------------------------------------------------------------------------------------------
// CHA_3_6_6

void CHA_3_6_6::Start() {
  engine::Randomizar::randomizaGO(std::span<const plat::Obj>(imagensResp));
  // A picture has to be on before checaIdObj, which derives the round from the active picture.
  if (plat::GameObject* p = em(trocaImagens, 0)) p->setActive(true);
  checaIdObj();
  start(rodadaSeq());
}

void CHA_3_6_6::respostasAtivas(bool on) {
  for (const plat::Obj& r : respostas) interativo(r, on);
}

// The active picture is the source of the round. Among the first four slots the highest active one
// wins, so with slots 0 and 1 both on, rodada becomes 1; with none on, it keeps its value.
void CHA_3_6_6::checaIdObj() {
  for (int32_t i = 0; i < 4 && static_cast<size_t>(i) < trocaImagens.size(); ++i)
    if (trocaImagens[static_cast<size_t>(i)] && trocaImagens[static_cast<size_t>(i)]->activeSelf()) rodada = i;
}

// Changes the pictures but not rodada; checaIdObj must run afterwards to bring the number in line.
void CHA_3_6_6::proximaRodada() {
  plat::GameObject* atual = em(trocaImagens, rodada);
  if (plat::GameObject* prox = em(trocaImagens, rodada + 1)) prox->setActive(true);
  if (atual) atual->setActive(false);
}

plat::Seq CHA_3_6_6::rodadaSeq() {
  respostasAtivas(false);
  if (somRodada && tocador) tocador->playOneShot(somRodada, 1.0f);
  if (duracao(somRodada) > 0) co_await plat::wait(duracao(somRodada));
  respostasAtivas(true);
}

void CHA_3_6_6::testaAcerto() {
  if (!julga()) return;
  if (idObjeto == rodada) {
    ++acertos;
    start(acertoSeq());
  } else {
    start(erroSeq());
    // The equality makes the loss count once: a fourth or fifth wrong answer adds nothing.
    // decide() is not called, so answers are still judged.
    if (++erros == 3) kit::somaUm("errosCalc");
  }
}

plat::Seq CHA_3_6_6::acertoSeq() {
  respostasAtivas(false);
  kit::mostra(fundoEspera, true);
  if (acAcerto && tocador) tocador->playOneShot(acAcerto, 1.0f);
  if (duracao(acAcerto) > 0) co_await plat::wait(duracao(acAcerto));
  // Round 3 is the fourth picture. The end depends on the round reached, not on acertos, and the
  // answer buttons stay off after it.
  if (rodada == 3) {
    if (decide()) {
      kit::somaUm("acertosCalc");
      if (fechamento)
        fechamento->acabaJogo("C");
      else
        plat::log("\"" + go().name() + "\" has no closing step");
    }
  } else {
    proximaRodada();
    checaIdObj();
    kit::mostra(fundoEspera, false);
    // The buttons come back only when rodadaSeq has played the round's sound to its end, though
    // the blocker is already off.
    co_await rodadaSeq();
  }
  kit::mostra(fundoEspera, false);
}

plat::Seq CHA_3_6_6::erroSeq() {
  respostasAtivas(false);
  kit::mostra(fundoEspera, true);
  if (acErro && tocador) tocador->playOneShot(acErro, 1.0f);
  if (duracao(acErro) > 0) co_await plat::wait(duracao(acErro));
  kit::mostra(fundoEspera, false);
  respostasAtivas(true);
}

// ---------------------------------------------------------------------------------------------
// CHA_Orvi3_1_2Principal

void CHA_Orvi3_1_2Principal::tocaPerg() {
  // Without a clip for the round neither sound nor blocker starts.
  if (const plat::AudioClip* c = clipEm(acRodadas, rodadas)) somBloqueado(*c);
}

void CHA_Orvi3_1_2Principal::testaAcerto(plat::GameObject* goj) {
  if (!julga()) return;
  // This screen counts its rounds in rodadas, not in the base class's rodada.
  if (idObjeto == rodadas) {
    somBloqueado(acAcerto);
    if (goj) goj->setActive(false);
    ++rodadas;
    if (++acertos == 12 && decide()) entrega();
  } else {
    somBloqueado(acErro);
    if (++erros == 3 && decide()) entrega();
  }
}

}  // namespace orvik23
