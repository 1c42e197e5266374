#pragma once
// A Grendo book's table of lesson games: one row per scene its map's markers (and its claw's bonus
// roads) open, registered by one loop. A row names the scene as the launcher asks for it, the family
// of game it is and the lesson whose words, pictures and clips it plays from the content table; a
// family setting gives the lesson's sticker, a dictation is the same setting with its own start
// record. Each book keeps its rows in its own file (cenas_livro47/48/49.cpp).
//
//   OuveEscolhe  listen and pick among three pictures     "btStart", "Item0".."Item2"
//   OuveQuatro   listen and pick among four pictures      "btStart", "Item0".."Item3", "btSom"
//   Rodadas      shuffled sound rounds, a found one ringed "BtnStart", "Resposta<n>", "BtnSom"
//   RodadasSome  shuffled sound rounds, a found one hidden
//   Turnos       two pictures a turn, one turn a word      "BtnOk", "objPerg1", "objPerg2"
//   TurnosPares  two pictures a turn, the words two by two
//   Caixas       drag each picture into its word's box     "BtnStart", "Figura<k>", "caixa<k>"
//   ArrastaOuve  drag the pictures onto their sound buttons "btStart", "imagemCG2<k>", "btSomCG2<k>"
//   Propria      a game made for its lesson (`propria` builds it)
#include <span>
#include <string>

#include "platform/core/engine.h"

namespace grendo {

enum class FamiliaLicao { OuveEscolhe, OuveQuatro, Rodadas, RodadasSome, Turnos, TurnosPares, Caixas, ArrastaOuve, Propria };

struct EntradaLivro {
  const char* cena;
  FamiliaLicao familia;
  int licao;
  void (*propria)(plat::Scene&) = nullptr;  // the builder of a game of its own
  int marcador = 0;  // the marker's number the start record gives, when not the lesson's
  bool bonus = false;  // opened on top of a scene that does not name it: it names itself as it opens
  int vitorias = 0;  // listen and pick: won after so many right answers (0: one a word)
};

// The album's sticker for a lesson of a map (1 to 12: lessons 13 to 24 give stickers 1 to 12 again).
int figurinhaDaLicao(int licao);
// The start button a child presses first in a family's game (nullptr: the game's own, see its file).
const char* botaoDeInicio(FamiliaLicao f);
// What a reader sees of a row (`zelto` prints it with `scene NAME`): its family, its game's class,
// the content table's activity it reads first and the file of its game.
plat::SceneRow linhaDe(int livro, const EntradaLivro& e);
// Builds a row's scene of book `livro`; registers every row of a book's table.
void constroiEntrada(plat::Scene& s, int livro, const EntradaLivro& e);
void registraLivro(int livro, std::span<const EntradaLivro> entradas);
// The row of a table naming `cena` (nullptr when none does).
const EntradaLivro* entradaDaCena(std::span<const EntradaLivro> entradas, const std::string& cena);

}  // namespace grendo
