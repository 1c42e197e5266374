#pragma once
// What the screens played: the times a clip was started, by the audio log.
#include <string>

#include "platform/media/audio.h"

namespace fx {

inline int tocou(const std::string& clip, plat::AudioEvent::Kind kind = plat::AudioEvent::OneShot) {
  int n = 0;
  for (const plat::AudioEvent& e : plat::audioLog())
    if (e.clip == clip && e.kind == kind) ++n;
  return n;
}

}  // namespace fx
