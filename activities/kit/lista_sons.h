#pragma once
// A clip of a screen's sound list, by its place in the list, played on the screen's source with
// play (not play once), so that a clip started later on the same source replaces it. An index
// outside the list, an empty clip or a missing source plays nothing, with one debug line.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/media/audio.h"

namespace kit {

// Plays sons[posicao] on `orelha` and gives its length; 0 when there is no such clip. Without a
// source nothing plays, and the clip's length is still given (the screen waits as if it had).
double tocaDaLista(const std::vector<plat::AudioClip>& sons, int posicao, const plat::Comp<plat::AudioSource>& orelha,
                   const std::string& quem);

}  // namespace kit
