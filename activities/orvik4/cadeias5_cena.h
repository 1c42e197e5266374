#pragma once
// The challenge scenes of units 1, 3 and 5 of book 5: "CHALLENGE_5_1", "CHALLENGE_5_3" and
// "CHALLENGE_5_5". Each holds its chain of seven screens, one shown at a time and one count each, a
// start record on "controle" (the challenge's number) and the score panel over the chain, whose
// "BtnVoltar" unloads the scene named under "CenaChamada".
//
// A chain is a table of screens, in order: a row names the screen object and its builder, so a
// screen is replaced or inserted by one row. The first row opens the chain (it zeroes the chain
// counters), the last one closes it (the score panel). Each builder makes its screen under the
// canvas, hidden, and says how the screen is pointed at its successor.
//
//   std::vector<orvik4::TelaDaCadeia> t = orvik4::cadeia5_1();
//   t.insert(t.begin() + 1, {"Outra", &montaOutra});
//   orvik4::montaDesafio(scene, 1, t);
#include <functional>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace orvik4 {

// What the builders of one challenge scene share.
struct Desafio {
  plat::GameObject* canvas = nullptr;
  plat::Comp<kit::Fechamento> placar;  // the closing step and its score panel
  plat::GameObject* placarDono = nullptr;  // the node of the score panel, over the chain
};

// A screen as its builder made it: its object, and how to set its successor.
struct TelaMontada {
  plat::GameObject* tela = nullptr;
  std::function<void(plat::GameObject* proximo)> liga;
};

struct TelaDaCadeia {
  std::string nome;  // the screen object's name
  std::function<TelaMontada(Desafio&, const std::string& nome)> monta;
};

// The chains of the three challenges, part 1 (the letter-fill opener) to part 7 (the closer).
std::vector<TelaDaCadeia> cadeia5_1();
std::vector<TelaDaCadeia> cadeia5_3();
std::vector<TelaDaCadeia> cadeia5_5();

// Builds a challenge scene: the start record (game `numero`), the canvas, the screens of `telas`
// linked in order with only the first shown, and the score panel over them.
void montaDesafio(plat::Scene& s, int numero, const std::vector<TelaDaCadeia>& telas);

// Registers the three scenes; a name already registered keeps its builder.

}  // namespace orvik4
