/*
 * Configures the balloon piece's screen name and picture kind, and registers a reset for the
 * shared drag flag.
 */
#include "activities/orvik4/arraste.h"

#include "platform/core/statics.h"

namespace orvik4 {

namespace {

[[maybe_unused]] const bool kArrastandoReset = plat::Statics::add([] { EstaticoGame10_12::arrastando = false; });

}  // namespace

Drag_Game1_2::Drag_Game1_2() {
  nomeParte = "Game1_2";
  pinta = kit::Figura::Imagem;
}

}  // namespace orvik4
