#pragma once
// The engine's own scenes: sample configurable activities played by BaseCtrl from their settings
// and banks.
//
//   "SampleOuvirClicar"       listen and click, immediate feedback
//   "SampleOuvirClicarCheck"  listen and click, one pick per question, then "BtnChecar"
//   "SampleCompletar"         fill in: "I _ a _ ." and two more sentences, one a turn
//   "SampleLigar"             line matching: four words joined with four pictures
//
// Listen and click: both open on the panel "PnlInicio", whose button "BtnComecar" closes it and
// plays the first word (UteisMono); until that word has played, "fundoEspera_comeco" blocks the
// screen. Then tap "Resposta0".."Resposta2" (the pictures; tap the one that was heard),
// "Pergunta0".."Pergunta2" (play the word again), "BtnSom" (the current word again), "BtnChecar"
// (check variant).
// Fill in: tap "btnResp0", "btnResp1"... to choose a blank, type into "CampoResposta", then
// "BtnChecar"; the sentence is "Pergunta0".
// Line matching: tap a point "bPergunta<i>" then a point "bResposta<j>" (or the other way round);
// "BtnChecar" once four pairs are made; the lines are "Linha0".."Linha3".
// Every sample has "BtnReiniciar" and "BtnVoltar"; the waiting panel "PnlEspera" covers the screen
// while a sound plays. The game ends in "GameScore" (NumeroCha 3 under "GG"); the best score is
// kept under "<scene name>_pontos".
//
// The sample content (English words with pictures and clips) is listed in assets/manifest.json
// under "Sons/sample/..." and "Imagens/sample/...".
#include <string>
#include <utility>
#include <vector>

#include "engine/var_padrao.h"
#include "platform/core/engine.h"

namespace engine {

inline constexpr const char* kCenaOuvirClicar = "SampleOuvirClicar";
inline constexpr const char* kCenaOuvirClicarCheck = "SampleOuvirClicarCheck";
inline constexpr const char* kCenaCompletar = "SampleCompletar";
inline constexpr const char* kCenaLigar = "SampleLigar";

struct OpcoesOuvirClicar {
  std::string nomeCena = kCenaOuvirClicar;
  bool comChecar = false;
  // Question and answer slot pairs built (the bank asks for 3 a turn).
  int slots = 3;
  // Played by the stand-alone SomClicarCtrl (with SomClicarTrigger) instead of BaseCtrl.
  bool autonomo = false;
  // The opening panel "PnlInicio" with its button "BtnComecar" and the blocker "fundoEspera_comeco".
  bool comAbertura = false;
};

// The sample words, in bank order.
const std::vector<std::string>& palavrasAmostra();

// Builds the sample activity into `s` and returns its settings and bank (on "controle"), which a
// caller may still change before the scene wakes.
VarPadraoObj* montaOuvirClicar(plat::Scene& s, const OpcoesOuvirClicar& opcoes);

// The fill-in sample: three sentences, one a turn, typed into "CampoResposta" blank by blank.
VarPadraoObj* montaCompletar(plat::Scene& s);
// The sentences and their answers, in bank order.
const std::vector<std::pair<std::string, std::string>>& frasesAmostra();
// The line-matching sample: four words to join with four pictures.
VarPadraoObj* montaLigar(plat::Scene& s);

// The scenes, and the authoring tools in the converters of the settings and the bank.
void registerScenes();

}  // namespace engine
