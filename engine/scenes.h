#pragma once
// The engine's own scenes: the sample listen-and-click activity, played by BaseCtrl from its
// settings and bank, without and with the check button.
//
//   "SampleOuvirClicar"       immediate feedback
//   "SampleOuvirClicarCheck"  one pick per question, then "BtnChecar"
//
// Both open on the panel "PnlInicio": its button "BtnComecar" closes it and plays the first word
// (UteisMono); until that word has played, "fundoEspera_comeco" blocks the screen.
// Objects a script taps: "Resposta0".."Resposta2" (the pictures; tap the one that was heard),
// "Pergunta0".."Pergunta2" (play the word again), "BtnSom" (the current word again), "BtnChecar"
// (check variant), "BtnReiniciar", "BtnVoltar". The
// waiting panel "PnlEspera" covers the screen while a sound plays. The game ends in "GameScore"
// (NumeroCha 3 under "GG"); the best score is kept under "<scene name>_pontos".
//
// The sample content (English words with pictures and clips) is listed in assets/manifest.json
// under "Sons/sample/..." and "Imagens/sample/...".
#include <string>
#include <vector>

#include "engine/var_padrao.h"
#include "platform/core/engine.h"

namespace engine {

inline constexpr const char* kCenaOuvirClicar = "SampleOuvirClicar";
inline constexpr const char* kCenaOuvirClicarCheck = "SampleOuvirClicarCheck";

struct OpcoesOuvirClicar {
  std::string nomeCena = kCenaOuvirClicar;
  bool comChecar = false;
  // Question and answer slot pairs built (the bank asks for 3 a turn).
  int slots = 3;
  // The opening panel "PnlInicio" with its button "BtnComecar" and the blocker "fundoEspera_comeco".
  bool comAbertura = false;
};

// The sample words, in bank order.
const std::vector<std::string>& palavrasAmostra();

// Builds the sample activity into `s` and returns its settings and bank (on "controle"), which a
// caller may still change before the scene wakes.
VarPadraoObj* montaOuvirClicar(plat::Scene& s, const OpcoesOuvirClicar& opcoes);

void registerScenes();

}  // namespace engine
