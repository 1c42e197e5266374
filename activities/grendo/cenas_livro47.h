#pragma once
// Every marker of the Grendo 1 map (book 47): one row each of the book's table of lesson games
// (tabela_licoes.h). The games of their own: challenges 1, 2, 3, 5, 7, 8, 9, 10 and 12.
//
// Also the reward path of a bonus page: "DICTATION_47_BONUS" shows the sticker last won ("GG") and
// its leave button (SaiDoBonnus) opens "DICTATION_47_SCORE", the book's sticker album.
#include <span>

#include "activities/grendo/tabela_licoes.h"

namespace grendo {

std::span<const EntradaLivro> entradasLivro47();
void registraLivro47();

}  // namespace grendo
