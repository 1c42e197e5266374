#pragma once
// Round screens of book 4: a row of exercises (`exercicios`), one shown at a time, whose controls
// report each answer (`testaAcerto("acerto")` right, any other text wrong). A round is passed after
// its number of right answers, applied only when the right clip has ended; the last round passed
// wins the screen. Wrong answers count over the whole screen and move a picture story on; the
// losing one ends the screen. Win or loss adds one result to the chain counters, once: a decided
// screen takes no further answer. Sibling screens are rows of one table (`membrosRodadas`).
//
// A scene puts a member on its screen object by class name, or builds a whole sample screen:
//
//   orvik23::Rodadas* r = orvik23::poeRodadas(*o, "CHA_3_5_4");          // fields set by the scene
//   orvik23::Rodadas* r = orvik23::montaRodadas(canvas, "CHA_3_5_4", "Game2_part4");
//   r->tocador = fonte; r->acAcerto = certo; r->acErro = erro; r->sucessor() = proximo;
//   // CHA_3_1_3 closes its chain: static_cast<CHA_3_1_3*>(r)->fechamento = kit::placar(canvas)->handle<kit::Fechamento>();
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik23 {

// The rules of one member.
struct MembroRodadas {
  std::string_view classe;
  std::vector<int32_t> precisos;  // rights needed, round by round
  int32_t errosPerde;             // the wrong answer that loses
  int32_t primeiraFatia;          // pizza members: wrong answer e hides "p" + (e - 1 + this), up to "p5"; -1 none
  bool abridor;                   // zeroes the chain counters at start
  bool fechador;                  // the closing step instead of an end sequence
  bool contaRodadas;              // `acertosTotais` and the debug line "RODADA EH: " at each round change
  bool erroNoSom;                 // `erros` counted in the feedback step (the line shows the count before)
  bool logAcabou;                 // the end sequence writes "acabou"
  double esperaDepois;            // seconds between the successor shown and the own object hidden
  bool ocultaBloqueio;            // the end sequence hides the blocker
};
const std::vector<MembroRodadas>& membrosRodadas();
// The row of that class, or null.
const MembroRodadas* membroRodadas(std::string_view classe);

class Rodadas : public plat::Component {
 public:
  std::vector<plat::Obj> exercicios;
  plat::Obj fundoEspera;
  plat::Comp<plat::AudioSource> tocador;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  int32_t acertosTotais = 0;
  int32_t acertos = 0;
  int32_t erros = 0;
  int32_t rodadas = 0;
  // Asks the next question of the current round, once a right answer's clip has ended and the
  // round goes on (its arguments: the round and the right answers in it so far); none when unset.
  std::function<void(int32_t rodada, int32_t acertos)> outraPergunta;

  explicit Rodadas(std::string_view classe);
  const MembroRodadas& membro() const { return *m_; }
  // The successor field of the member (`ProxJogo`, `proxJogo` or `proximoJogo`).
  virtual plat::Obj& sucessor() = 0;

  void Start() override;
  void testaAcerto(const std::string& evento);
  void chamaProxRodada();
  void tocaAudio(const std::string& qual);
  // Ends the screen: the closing step (closer), else the end sequence; "perdeu" is a loss.
  void acabaJogo(const std::string& qqdeu);
  bool decidida() const { return trava_.fechada(); }

 protected:
  // The picture story at wrong answer `e` (the new count).
  virtual void historia(int32_t e);
  virtual void aoPerder() {}
  virtual void aoGanhar() {}
  virtual plat::Seq fimSeq(bool ganhou);
  // Hides the active object of that name (one log line when there is none).
  void ocultaNome(const std::string& nome) const;
  plat::GameObject* em(const std::vector<plat::Obj>& lista, int32_t i) const;

 private:
  plat::Seq somSeq(bool certo);
  void erra();
  void perde();
  void ganha();
  const MembroRodadas* m_;
  kit::Trava trava_;
};

// Unit 1, the apple tree; closes its chain at once with `fechamento` (the score panel).
class CHA_3_1_3 : public Rodadas {
 public:
  std::vector<plat::Obj> macasArvore;    // five
  std::vector<plat::Obj> macasAnimadas;  // five
  plat::Obj caiTudo;
  plat::Obj proxGame;  // not used
  plat::Comp<kit::Fechamento> fechamento;
  CHA_3_1_3() : Rodadas("CHA_3_1_3") {}
  plat::Obj& sucessor() override { return proxGame; }

 protected:
  void historia(int32_t e) override;
  void aoPerder() override;
};
// The unit-1 scene's empty companion.
class CHA_3_1_3Anim : public plat::Component {};

// Unit 3, the sea rising over the beach; needs the named objects "praia1", "bbparado",
// "bbMolhado", "castelo" and "areia".
class CHA_3_3_3 : public Rodadas {
 public:
  std::vector<plat::Obj> mar;  // five stages
  plat::Obj animacaoAgua;
  plat::Obj animacaoBebe;
  plat::Obj ProxJogo;
  CHA_3_3_3() : Rodadas("CHA_3_3_3") {}
  plat::Obj& sucessor() override { return ProxJogo; }

 protected:
  void historia(int32_t e) override;
  void aoPerder() override;
  void aoGanhar() override;
  plat::Seq fimSeq(bool ganhou) override;
};

// Unit 4, the nest; opens its chain. A win shows as many chicks as five less the wrong answers.
class CHA_3_4_1 : public Rodadas {
 public:
  std::vector<plat::Obj> ovosNinho;     // six
  std::vector<plat::Obj> ovosAnimados;  // six
  std::vector<plat::Obj> pintinhos;     // five
  plat::Obj ProxJogo;
  CHA_3_4_1() : Rodadas("CHA_3_4_1") {}
  plat::Obj& sucessor() override { return ProxJogo; }

 protected:
  void historia(int32_t e) override;
  void aoGanhar() override;
};

// Unit 5, the pizza of five rounds: slices "p1" to "p5" inside "pizza".
class CHA_3_5_4 : public Rodadas {
 public:
  plat::Obj perdeu;
  plat::Obj ganhou;
  plat::Obj proxJogo;
  CHA_3_5_4() : Rodadas("CHA_3_5_4") {}
  plat::Obj& sucessor() override { return proxJogo; }

 protected:
  void aoPerder() override;
  void aoGanhar() override;
};

// Unit 6, the pizza of four rounds: slices "p0" to "p5"; no loss picture.
class CHA_3_6_1 : public Rodadas {
 public:
  plat::Obj perdeu;  // not used
  plat::Obj ganhou;
  plat::Obj proximoJogo;
  CHA_3_6_1() : Rodadas("CHA_3_6_1") {}
  plat::Obj& sucessor() override { return proximoJogo; }

 protected:
  void aoGanhar() override;
};

// The member of that class put on `o`; null (one log line) for a class the table does not hold.
Rodadas* poeRodadas(plat::GameObject& o, std::string_view classe);

// A sample screen of that member, hidden, under `pai`: exercises "Exercicio0".. with buttons
// "Certo<r>" (reports "acerto") and "Errado<r>" (reports "erro"), the picture story with the
// member's field objects and named objects (the fields' objects are named after them: "macaArvore0",
// "mar0", "ovoNinho0", "pintinho0", "caiTudo", "perdeu", ...), and the blocker "<nome>Espera" over it.
// Clips, source, successor and (CHA_3_1_3) the closing step are the caller's.
Rodadas* montaRodadas(plat::GameObject* pai, std::string_view classe, const std::string& nome);

}  // namespace orvik23
