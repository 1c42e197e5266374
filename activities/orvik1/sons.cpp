/*
 * Forwards list clips to the kit's player and guards setActive against an empty handle, so callers
 * need no check of their own.
 */
#include "activities/orvik1/sons.h"

#include "activities/kit/lista_sons.h"

namespace orvik1 {

double tocaClipe(const std::vector<plat::AudioClip>& sons, int posicao, const plat::Comp<plat::AudioSource>& orelha,
                 const std::string& quem) {
  return kit::tocaDaLista(sons, posicao, orelha, quem);
}

void mostra(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace orvik1
