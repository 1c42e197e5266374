/*
 * Judges the answers of the climb and moves its state from level to level. A press reaches
 * ValidaGame through the relay. `Level` serves as question number, right answer and monkey
 * position at once, so the order in which it is read and raised matters. Sounds run as coroutines
 * that lock the buttons first and unlock them at the end.
 */
#include "activities/orvik4/macaco.h"

#include <string>

#include "activities/kit/parte.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/tween.h"

namespace orvik4 {

// The argument is the new interactable state: true unlocks, false locks.
void CHALLENGE_4_1::trava(bool livre) {
  if (Play) Play->interactable = livre;
  for (const plat::Obj& r : Respostas)
    if (plat::Button* b = r ? r->get<plat::Button>() : nullptr) b->interactable = livre;
}

void CHALLENGE_4_1::TocaSom(int32_t Posicao) { start(somSeq(Posicao)); }

plat::Seq CHALLENGE_4_1::somSeq(int32_t Posicao) {
  trava(false);
  const int32_t i = Posicao == kPerguntaAtual ? Level : Posicao;
  if (i >= 0 && i < static_cast<int32_t>(Sons.size()))
    co_await tocaEspera(Orelha, Sons[static_cast<size_t>(i)]);
  else
    plat::log("CHALLENGE_4_1: no sound " + std::to_string(i));
  // Level is read after the right sound's wait, when ValidaGame has already raised it: answer 4 at
  // level 4 plays clip 15, then question 5. At level 15 the first test on Level fails, so clip 15
  // is not replayed as a question.
  if (Posicao == kSomCerto && Level < kNiveis && Level < static_cast<int32_t>(Sons.size()) && Orelha)
    Orelha->playOneShot(Sons[static_cast<size_t>(Level)]);
  trava(true);
}

plat::GameObject* CHALLENGE_4_1::macacoAtual() const {
  if (Level == 0) return MacaquinhoStart.get();
  const size_t i = static_cast<size_t>(Level - 1);
  return i < Macaquinhos.size() ? Macaquinhos[i].get() : nullptr;
}

void CHALLENGE_4_1::passa() {
  if (plat::GameObject* j = plat::engine().find("Jogo 1")) j->setActive(false);
  if (proxJogo) proxJogo->setActive(true);
}

void CHALLENGE_4_1::ValidaGame(int32_t Resposta) {
  if (Resposta < 0 || Resposta >= kNiveis) {
    plat::log("CHALLENGE_4_1: no answer " + std::to_string(Resposta));
    return;
  }
  if (contou()) return;  // decided: nothing more counts or hands over
  if (Resposta == Level) {
    // Must run before Level is raised, since macacoAtual derives the monkey to hide from it: at
    // level 3 that is Macaquinhos[2].
    if (plat::GameObject* m = macacoAtual()) m->setActive(false);
    TocaSom(kSomCerto);
    if (static_cast<size_t>(Resposta) < Macaquinhos.size() && Macaquinhos[static_cast<size_t>(Resposta)])
      Macaquinhos[static_cast<size_t>(Resposta)]->setActive(true);
    if (static_cast<size_t>(Resposta) < Respostas.size() && Respostas[static_cast<size_t>(Resposta)])
      Respostas[static_cast<size_t>(Resposta)]->setActive(false);
    if (++Level == kNiveis && conta(true)) passa();
    return;
  }
  TocaSom(kSomErro);
  if (++ErrosJogo == 3 && conta(false)) {
    AnimaErro();
    passa();
  }
}

void CHALLENGE_4_1::AnimaErro() {
  plat::GameObject* m = macacoAtual();
  if (!m) return;
  const plat::Vec3 p = m->position();
  plat::tweenMove(m, {p.x, p.y - 10, p.z}, 2.5f).setEase(plat::Ease::Linear);
}

void CHALLENGE_GERAL_4_1::ChamaValidaGame(int32_t Resposta) {
  if (ScriptChallenge_4_1) ScriptChallenge_4_1->ValidaGame(Resposta);
}

void CHALLENGE_GERAL_4_1::ChamaTocaSom() {
  if (ScriptChallenge_4_1) ScriptChallenge_4_1->TocaSom(CHALLENGE_4_1::kPerguntaAtual);
}

}  // namespace orvik4
