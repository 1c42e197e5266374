#pragma once
// Grendo 3's table of lesson games read back: a scene's family and lesson, and the start button a
// child presses first in it.
#include <string>

#include "activities/grendo/cenas_livro49.h"

namespace fixture {

inline grendo::FamiliaLicao familia49(const std::string& cena) {
  const grendo::EntradaLivro* e = grendo::entradaDaCena(grendo::entradasLivro49(), cena);
  return e ? e->familia : grendo::FamiliaLicao::Propria;
}

inline int licao49(const std::string& cena) {
  const grendo::EntradaLivro* e = grendo::entradaDaCena(grendo::entradasLivro49(), cena);
  return e ? e->licao : 0;
}

// The games of their own start on "btStart", but for the sound rounds of lessons 6 and 7.
inline std::string inicioDoJogo49(const std::string& cena) {
  if (const char* b = grendo::botaoDeInicio(familia49(cena))) return b;
  return cena == "CHALLENGE_49_6" || cena == "CHALLENGE_49_7" ? "BtnStart" : "btStart";
}

}  // namespace fixture
