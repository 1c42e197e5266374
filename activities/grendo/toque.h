#pragma once
// Small steps the Grendo tap games share: showing an object, letting its button take taps, the
// length of a clip that may be missing. Each one does nothing on an empty handle.
#include "platform/core/object.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace grendo {

inline void mostra(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

inline void aceitaToques(const plat::Obj& o, bool on) {
  if (o)
    if (auto* b = o->get<plat::Button>()) b->interactable = on;
}

// Seconds of a clip; 0 for a missing one.
inline double duracao(const plat::AudioClip& c) { return c ? c.length() : 0; }

}  // namespace grendo
