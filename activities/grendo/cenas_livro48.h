#pragma once
// The lesson games of Grendo 2 (book 48): the 48 markers of its map, challenges and dictations 1 to
// 24, each a setting of one of the Grendo game families with lesson n's words, pictures and clips
// from the content table ("CHALLENGE_48_<n>"). A dictation's start record says DICTATION; a lesson
// from 13 on gives the sticker of lesson n - 12 (the album has twelve places).
#include <span>

namespace grendo {

enum class Familia {
  // the book's own games, one lesson each
  BotoesNasFiguras,  // lesson 2: listen-then-drag, the sound buttons onto the pictures
  Comida,            // lesson 6: falling food
  OuveEscolheG7,     // lesson 7: listen-and-pick on three pictures, no marks
  Memoria,           // lesson 9: memory cards
  QuebraCabeca,      // lesson 11: jigsaw, then listening
  LigaPontos,        // lesson 12: connect the dots
  // games of any lesson
  OuveEscolhe3,    // listen-and-pick rounds on three pictures
  OuveEscolhe4,    // listen-and-pick rounds on four pictures, a replay button
  RodadasAcende,   // shuffled sound rounds, a found answer lit up
  RodadasSome,     // shuffled sound rounds, a found answer hidden
  ArrastaAoSom,    // listen-then-drag: the pictures onto their sound buttons
  DuasFiguras,     // two-picture listening turns, one per word
};

struct CenaDoLivro {
  const char* cena;
  Familia familia;
  int licao;
  bool ditado;
};

// Every marker of book 48's map, in the map's order (challenges, then dictations).
std::span<const CenaDoLivro> cenasDoLivro48();
// Registers every row.
void registraCenasLivro48();
// The sticker of a lesson of a Grendo book.
int figurinhaDaLicao(int licao);
// The name of the button that starts a family's game.
const char* botaoDeInicio(Familia f);

}  // namespace grendo
