#pragma once
// Small steps the balloon and word chain's games share: a clip of a game's sound list played on its
// source (a missing clip or source plays nothing, with one debug line), and an object shown or
// hidden through a handle that may be empty.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/media/audio.h"

namespace orvik1 {

// Plays Sons[posicao] on `orelha` (play, not play once) and gives its length; 0 when there is none.
double tocaClipe(const std::vector<plat::AudioClip>& sons, int posicao, const plat::Comp<plat::AudioSource>& orelha,
                 const std::string& quem);
void mostra(const plat::Obj& o, bool on);

}  // namespace orvik1
