#include "activities/orvik4/arraste.h"

namespace orvik4 {

Drag_Game1_2::Drag_Game1_2() {
  nomeParte = "Game1_2";
  pinta = kit::Figura::Imagem;
}

}  // namespace orvik4
