#pragma once
// Grendo 3 (book 49): a scene for every marker of the walking map and for every bonus road of the
// claw, each a row of one table: the scene's name, the family of lesson game it is, the lesson
// whose words, pictures and clips it plays (from the content table) and whose sticker it gives,
// and what its start record says (the marker's kind and number).
//
//   "CHALLENGE_49_<n>", "DICTATION_49_<n>"   n 1..24, lesson ((n - 1) mod 12) + 1 (the ones of
//                                            lessons 5 to 12 built elsewhere keep their scenes)
//   "DICTATION_49_<n>B"                      n 1..12, the claw's bonus road after sticker n: it
//                                            names itself under "CenaChamada" as it opens
//
// Every one ends in the common ending (album "GameScore3", "GG_gv3" the lesson) and has "BtnVoltar".
#include <string>
#include <vector>

namespace grendo {

enum class JogoLivro49 { Nenhum, OuveQuatro, OuveTres, Rodadas, RodadasSome, Pares, DuasFiguras };

void registraLivro49();
// The table read back: the scenes in its order, the family and the lesson of one (Nenhum, 0 when
// the table has no such scene).
std::vector<std::string> cenasLivro49();
JogoLivro49 jogoDaCena49(const std::string& cena);
int licaoDaCena49(const std::string& cena);

}  // namespace grendo
