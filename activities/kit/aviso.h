#pragma once
// The feedback step of the typing and letter games: shows the blocker (and, for some results, a
// second object such as a fisherman casting), plays the clip once at volume 1 on the source, waits
// the clip's length (or a fixed time), then hides them again. A missing clip waits 0 s.
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace kit {

// `espera` below 0: the clip's length.
plat::Seq avisoSonoro(plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip, plat::Obj bloqueio, plat::Obj extra,
                      double espera);
// Plays the clip once at volume 1 on the source; gives the clip's length (0 without a clip).
double tocaUmaVez(plat::AudioSource* fonte, const plat::AudioClip& clip);
// The same, then waits the clip's length (a missing clip: no wait).
plat::Seq tocaEEspera(plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip);

}  // namespace kit
