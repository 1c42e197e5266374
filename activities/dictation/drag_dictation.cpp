/*
 * Matches a dropped box to its target by name alone, so the pairing rests on the numbering of the
 * scene's objects.
 */
#include "activities/dictation/drag_dictation.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/text/text.h"

namespace dictation {

bool DragAndDropDictation::aceitaAlvo(const std::string& nome) const {
  return nome == "Resposta1" || nome == "Resposta2" || nome == "Resposta3";
}

void DragAndDropDictation::soltouNoVazio() {
  alvo.clear();
  voltaParaCasa();
}

plat::Seq DragAndDropDictation::soltou(std::string nome) {
  // Dropped on "Resposta2", the name becomes "Fundo2", and only the box of that name counts as
  // right.
  if (go().name() == plat::text::replaceAll(nome, "Resposta", "Fundo")) {
    plat::GameObject* destino = plat::engine().find(nome);
    ObjectoEscolhido = destino;
    if (destino) {
      const plat::Vec3 p = destino->position();
      destino->setPosition({p.x, p.y, 0});
      go().setPosition({p.x, p.y, 0});
      if (auto* img = destino->get<plat::Image>()) img->setEnabled(false);
    }
    // The target's name stays in `alvo` for another half second, so handlers called here can still
    // read it through ObjetoColidido().
    ChamaTocarSomAcerto.invoke();
    co_await plat::wait(0.5);
    alvo.clear();
    co_return;
  }
  ChamaTocarSomErro.invoke();
  if (!Volta) co_return;
  soltouNoVazio();
}

}  // namespace dictation
