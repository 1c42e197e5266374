/*
 * Resolves the clip before looking at the source, so the caller still gets a time to wait when
 * only the source is missing.
 */
#include "activities/kit/lista_sons.h"

#include "platform/core/log.h"

namespace kit {

double tocaDaLista(const std::vector<plat::AudioClip>& sons, int posicao, const plat::Comp<plat::AudioSource>& orelha,
                   const std::string& quem) {
  // The range is tested before the element is read: with 3 clips, position 3 stops at the size
  // test.
  if (posicao < 0 || static_cast<size_t>(posicao) >= sons.size() || !sons[static_cast<size_t>(posicao)]) {
    plat::log(quem + ": no clip at " + std::to_string(posicao) + "; nothing plays");
    return 0;
  }
  const plat::AudioClip& c = sons[static_cast<size_t>(posicao)];
  if (!orelha) {
    plat::log(quem + ": no audio source; nothing plays");
    return c.length();
  }
  orelha->clip = c;
  orelha->play();
  return c.length();
}

}  // namespace kit
