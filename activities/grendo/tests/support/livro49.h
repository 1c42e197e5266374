#pragma once
// The start button a child presses first in each family of Grendo 3's table of lesson games.
#include <string>

#include "activities/grendo/cenas_livro49.h"

namespace fixture {

inline std::string inicioDoJogo49(grendo::JogoLivro49 j) {
  switch (j) {
    case grendo::JogoLivro49::Rodadas:
    case grendo::JogoLivro49::RodadasSome:
    case grendo::JogoLivro49::Cha7: return "BtnStart";
    case grendo::JogoLivro49::DuasFiguras: return "BtnOk";
    default: return "btStart";
  }
}

}  // namespace fixture
