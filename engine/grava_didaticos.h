#pragma once
// The start record of an activity, on the activity scene's object "controle". When its object
// starts it writes which game of the book is being played and when it began:
//
//   b + siglaLivro + "_jogoSelecionado"   Game
//   "totalJogo"                           0 (the activity stores its percentage there later)
//   "NumeroJogoAtv"                       Game (read by the completion entry of the adventure map)
//
// b is the student-book prefix: the book id under "livroEscolhido" in decimal followed by the
// student code under "CodAluno" (0 and "" when missing; the keys are written all the same).
// It also sets Uteis::hini (pegaHora) and Uteis::Licao (Game in decimal).
//
// gravaPremiacao counts prizes per book and student: each start of its object adds one to
// b + siglaLivro + "_premiacao_dinheiro" (money) or "_premiacao_moeda" (coins), with the
// siglaLivro of the gravaDidaticos on the "controle" of its own scene; without one nothing is counted.
#include <cstdint>
#include <string>

#include "platform/core/object.h"

namespace engine {

class BaseCtrl;

class gravaDidaticos : public plat::Component {
 public:
  enum tipo : int32_t { CHALLENGE = 0, DICTATION = 1 };

  plat::Comp<BaseCtrl> scriptBase;  // the screen's answer-checking controller; not used here
  int32_t Game = 0;                 // the game's number within the book
  tipo tipoGame = CHALLENGE;
  int32_t Pontos = 0;               // final points: lesson games set 10 at their end, the back button 0
  std::string siglaLivro;           // book code, part of the keys

  // "HH:mm:ss" of the start; empty until the object starts.
  const std::string& horaIni() const { return HoraIni; }

  void Start() override;

 private:
  std::string HoraIni;
};

class gravaPremiacao : public plat::Component {
 public:
  bool dinheiro = false;  // true counts money, false coins

  void Start() override;

 private:
  plat::Comp<gravaDidaticos> scriptGrDid;
};

// Puts the start record of an activity scene in place: the object "controle" with its recorder
// for game `jogo` of kind `t`.
gravaDidaticos* registraInicio(plat::Scene& s, int32_t jogo, gravaDidaticos::tipo t);

// The student-book prefix of the current preferences: book id in decimal + student code.
std::string prefixoAlunoLivro();

}  // namespace engine
