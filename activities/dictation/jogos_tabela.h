#pragma once
// The listen-and-drag, typing, letter and pair games of the dictation entries: one row per scene,
// each a setting of its family's screen, with its words, pictures and clips read from the content
// table under (book, unit, activity).
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/conteudo.h"
#include "platform/core/engine.h"

namespace dictation {

enum class Familia {
  ArrastaOuvindo,       // ov_1_1: hear a word, drag its button onto the picture
  ParesChute,           // OV_1_2: sound and picture pairs, the boy kicks
  ParesLaco,            // OV_2_2: the same, the boy swings his lasso
  Digita,               // OV3_1: type the heard word, the boy climbs the tree
  UmaLetraPorCampo,     // OV3_2: one character a field (reports nothing)
  Corrida,              // OV4_1: the typing race
  CorridaSemRelatorio,  // OV4_3: the race that reports nothing
  LetrasRefeito,        // OV4_2Refeito: the letter-clicking game, current form
  LetrasAntigo,         // OV4_2: the letter-clicking game, earlier form (reports nothing)
  BotoesDeLetras,       // OV4_Dict: the letter-button dictation
};

struct JogoDitado {
  Familia familia;
  int livro;
  int jogo;               // the entry's number, also the game number of the start record
  int unidade;            // unit of the content table
  std::string atividade = {};  // the activity's name there; empty: the scene's name
  // "DICTATION_<book>_<n>"
  std::string cena() const { return "DICTATION_" + std::to_string(livro) + "_" + std::to_string(jogo); }
};

// Every row, books 51, 52, 4 and 5 in entry order.
const std::vector<JogoDitado>& jogosDitado();
// The row of a scene; the first row when there is none (one log line).
const JogoDitado& jogoDitado(const std::string& cena);
// Whether the family closes with a report (completion code "D").
bool reporta(Familia f);
// The activity of a row in the content table.
const engine::AtividadeConteudo& atividadeDe(const JogoDitado& j);
// The key of the instruction texts of a family's screen: what the child does there.
std::string instrucaoDe(Familia f);

// What a reader sees of a row (`zelto` prints it with `scene NAME`): its family, its screen, the
// content table's activity and the file of the family's screen.
plat::SceneRow linhaDe(const JogoDitado& j);
// Registers every row of the families given, each scene built by `monta` with its row.
using MontaJogo = void (*)(plat::Scene& s, const JogoDitado& j);
void registraFamilias(std::initializer_list<Familia> familias, MontaJogo monta);

}  // namespace dictation
