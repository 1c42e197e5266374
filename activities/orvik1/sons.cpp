#include "activities/orvik1/sons.h"

#include "platform/core/log.h"

namespace orvik1 {

double tocaClipe(const std::vector<plat::AudioClip>& sons, int posicao, const plat::Comp<plat::AudioSource>& orelha,
                 const std::string& quem) {
  if (posicao < 0 || static_cast<size_t>(posicao) >= sons.size() || !sons[posicao]) {
    plat::log(quem + ": no clip at " + std::to_string(posicao) + "; nothing plays");
    return 0;
  }
  if (!orelha) {
    plat::log(quem + ": no audio source; nothing plays");
    return sons[posicao].length();
  }
  orelha->clip = sons[posicao];
  orelha->play();
  return sons[posicao].length();
}

void mostra(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace orvik1
