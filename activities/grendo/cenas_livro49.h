#pragma once
// Grendo 3 (book 49): a scene for every marker of the walking map and for every bonus road of the
// claw, each a row of one table: the scene's name, the family of lesson game it is, the lesson
// whose words, pictures and clips it plays (from the content table) and whose sticker it gives,
// and what its start record says (the marker's kind and number).
//
//   "CHALLENGE_49_<n>", "DICTATION_49_<n>"   n 1..24, lesson ((n - 1) mod 12) + 1; challenges 5
//                                            to 12 and dictation 11 as they were (dictation 11:
//                                            Grendo 2's lesson-12 game, ending in its album)
//   "DICTATION_49_<n>B"                      n 1..12, the claw's bonus road after sticker n: it
//                                            names itself under "CenaChamada" as it opens
//
// Every other one ends in the common ending (album "GameScore3", "GG_gv3" the lesson); every one has
// "BtnVoltar".
#include <string>
#include <vector>

namespace grendo {

// The families of the table's games (the last five: the book's own games of lessons 7, 10, 11, 12).
enum class JogoLivro49 {
  Nenhum, OuveQuatro, OuveTres, Rodadas, RodadasSome, Pares, DuasFiguras, Cha7, Cha10, Cha11, Cha11Dois, Cha12
};

void registraLivro49();
// The table read back: the scenes in its order, the family and the lesson of one (Nenhum, 0 when
// the table has no such scene).
std::vector<std::string> cenasLivro49();
JogoLivro49 jogoDaCena49(const std::string& cena);
int licaoDaCena49(const std::string& cena);

}  // namespace grendo
