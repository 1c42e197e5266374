/*
 * Helpers that switch scene objects on and off, write texts and end a game for the typing and
 * letter games. Bad indexes and missing objects are logged or skipped, so a scene with a gap in it
 * keeps running.
 */
#include "activities/dictation/exercicios.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace dictation {

void ativa(const std::vector<plat::Obj>& lista, int64_t i, bool on, const std::string& quem) {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  if (i < 0 || i >= static_cast<int64_t>(lista.size()) || !lista[static_cast<size_t>(i)]) {
    plat::log(quem + ": no object at " + std::to_string(i) + " of " + std::to_string(lista.size()));
    return;
  }
  lista[static_cast<size_t>(i)]->setActive(on);
}

bool proximoExercicio(const std::vector<plat::Obj>& exercicios, const std::array<int32_t, 8>& ordem, int32_t rodadas,
                      const std::string& quem) {
  if (rodadas >= 8) {
    ativa(exercicios, ordem[7], false, quem);
    return false;
  }
  if (rodadas < 0) return false;
  // With `rodadas` 3 this hides exercicios[ordem[2]], and the next line shows
  // exercicios[ordem[3]]. The result is true even if `ativa` found no object there and only logged
  // it.
  if (rodadas >= 1) ativa(exercicios, ordem[static_cast<size_t>(rodadas - 1)], false, quem);
  ativa(exercicios, ordem[static_cast<size_t>(rodadas)], true, quem);
  return true;
}

// The handles come by value because the coroutine needs them again after the wait.
plat::Seq mostraRespostas(plat::Obj fundoEspera, std::vector<plat::Obj> respostas) {
  if (fundoEspera) fundoEspera->setActive(true);
  if (plat::GameObject* txt = plat::engine().find("txt"))
    escreve(txt, "", "answer display");
  for (const plat::Obj& r : respostas)
    if (r) r->setActive(true);
  co_await plat::wait(4.0);
  for (const plat::Obj& r : respostas)
    if (r) r->setActive(false);
  if (fundoEspera) fundoEspera->setActive(false);
}

void escreve(plat::GameObject* alvo, const std::string& texto, const std::string& quem) {
  plat::Text* t = alvo ? alvo->get<plat::Text>() : nullptr;
  // The object's own Text wins; its children are searched only when it has none.
  if (!t && alvo) t = alvo->getInChildren<plat::Text>();
  if (!t) {
    plat::log(quem + ": no text to show \"" + texto + "\"");
    return;
  }
  t->text = texto;
}

void fechaMenosDeTres(const plat::Comp<kit::Fechamento>& f, const std::string& codigo, int32_t acertos,
                      int32_t perdidos, const std::string& quem) {
  if (!f) {
    plat::log(quem + ": no closing step");
    return;
  }
  // The rule is set before acabaJogo, which is handed the counts.
  f->regra = kit::Fechamento::Regra::MenosDeTresPerdidos;
  f->acabaJogo(codigo, acertos, perdidos);
  plat::log(quem + ": closed, " + std::to_string(acertos) + " right, " + std::to_string(perdidos) + " lost");
}

}  // namespace dictation
