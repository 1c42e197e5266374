#pragma once
// A picture button whose label is a caption under the picture, not over it.
#include "platform/ui/ui.h"

namespace kit {

// Keeps the button's picture in its proportions and moves its label to a strip just under the
// button, in `tamanho` points. Gives the button.
plat::Button* comLegenda(plat::Button* b, int tamanho = 26);

}  // namespace kit
