#pragma once
// Builders of the typed-answer and picker screens of the book-5 challenges, as the challenge scenes
// lay them out. Each makes the screen object `nome` (full screen, hidden) under `pai`, with its own
// audio source and its blocker as the last child, and gives its component; the caller sets
// `ProximoJogo`. Objects inside a screen:
//
//   Orvi4_1_part5  "Figura", "InputTexto" (the hint "InputUnderline" under it), "BotaoCheck"
//   Orvi4_5_part5  "Bolha0".."Bolha49", "Resposta", "BotaoCheck"
//   Orvi4_1_part6  "BotaoMao", "DadoCaindo0".."2", "LugarResultado", "Resposta", "Check"
//   Orvi4_3_part5  "BotaoSom", "Mochila", "PainelEsquerda", "PainelDireita" with "BotaoSim", "BotaoNao"
//   Orvi4_3_part6  "BotaoJarro", "PainelBotoes" with "N10".."N50" (the number each passes), "Circulo"
//   Orvi4_5_part6  "Audio0".."Audio5", "Opcao0".."Opcao11" each over its highlight "Fundo0".."Fundo11"
// The blocker is "<nome>Bloqueio".
#include <string>

#include "activities/orvik4/escolhas.h"
#include "activities/orvik4/respostas_digitadas.h"
#include "platform/core/object.h"

namespace orvik4 {

Orvi4_1_part5* telaOrvi4_1_part5(plat::GameObject* pai, const std::string& nome = "Orvi4_1_part5");
Orvi4_5_part5* telaOrvi4_5_part5(plat::GameObject* pai, const std::string& nome = "Orvi4_5_part5");
Orvi4_1_part6* telaOrvi4_1_part6(plat::GameObject* pai, const std::string& nome = "Orvi4_1_part6");
Orvi4_3_part5* telaOrvi4_3_part5(plat::GameObject* pai, const std::string& nome = "Orvi4_3_part5");
Orvi4_3_part6* telaOrvi4_3_part6(plat::GameObject* pai, const std::string& nome = "Orvi4_3_part6");
Orvi4_5_part6* telaOrvi4_5_part6(plat::GameObject* pai, const std::string& nome = "Orvi4_5_part6");

}  // namespace orvik4
