#pragma once
// The frame of a Grendo lesson game's scene: "controle" with the start record (a CHALLENGE of the
// book's "gv" series and the lesson's number) and, if asked, the game's audio source; the canvas
// above the map; its background picture ("Imagens/GV<n>/fundo_l<lesson>" unless another is given);
// the lesson's instruction at the top of the canvas as the game starts.
#include <string>

#include "engine/grava_didaticos.h"
#include "platform/core/object.h"

namespace grendo {

struct Quadro {
  plat::GameObject* controle = nullptr;
  plat::GameObject* canvas = nullptr;
  plat::Comp<engine::gravaDidaticos> gravaD;
};

enum class ComSom { Nao, Sim };

Quadro quadroLicao(plat::Scene& s, int livro, int numero, ComSom som, const std::string& fundo = "");

}  // namespace grendo
