#pragma once
// The lesson games of Grendo 2 (book 48): the markers of its map, each a row of the book's table of
// lesson games (tabela_licoes.h) with lesson n's words, pictures and clips from the content table
// ("CHALLENGE_48_<n>"). The games of their own: challenges 2, 6, 7, 9, 11 and 12.
#include <span>

#include "activities/grendo/tabela_licoes.h"

namespace grendo {

std::span<const EntradaLivro> entradasLivro48();
void registraLivro48();

}  // namespace grendo
