#pragma once
// The one-off screens of books 52 and 4, each with a builder of a sample screen for the scenes:
//
//   CHA_3_4_2      tap a target while its moving object overlaps it: 5 rights win ("acertosCalc"),
//                  3 wrongs lose ("errosCalc"); decided by the tap that made the count, once.
//   CHA_Orvi2_2_4  paint cans (the kit's self-judging piece) dragged onto the petals of four flowers;
//                  never counts; the 4th right drop or the 99th wrong one hands over 2 s later.
//   CHA_Orvi2_4_9  the kit's paint part with three rights (pintarCha9 its regions).
//   CHA_Orvi3_1_2  makes its object wander over the lower left of the screen.
//   CHA_3_2_4      the empty last screen of book 4's unit 2: as it comes up it closes the chain with
//                  the shared closing step (`fechamento`, "C"), so the unit's result is shown and kept.
//
//   auto* t = orvik23::montaAlvoMovel(canvas, "Game2_part2");   // then clips, source, successor
//   auto* f = orvik23::montaFlores(canvas);                      // on "Game2_part4"
//   auto* p = orvik23::montaPintura(canvas, "Game2_part9");
//   picture->add<orvik23::CHA_Orvi3_1_2>();                       // a wandering picture
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/kit/parte.h"
#include "activities/kit/peca_desafio.h"
#include "activities/kit/pintura.h"
#include "activities/orvik2-3/escuta_escolhe.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace orvik23 {



// ---------------------------------------------------------------- the moving-target screen

// On every tap target: whether a moving object of its own overlaps it now, and what a right tap reveals.
class GuardaVars : public plat::Component {
 public:
  bool Colidindo = false;
  plat::Obj LiberaMeuCarinha;
};

class CHA_3_4_2 : public plat::Component {
 public:
  int32_t idObj = 0;      // not used
  int32_t idColisor = 0;  // not used
  plat::Obj proximoGame;
  int32_t erros = 0;
  int32_t acertos = 0;
  plat::Comp<plat::AudioSource> tocador;
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;

  // The tapped target (with `GuardaVars`).
  void testaAcerto(plat::GameObject* emMim);
  void setaIdObj(int32_t) {}
  // "certo" a right tap, anything else a wrong one: counts it, sounds it, and when that count
  // decides the screen hands over (5th right: 0.01 s + 2 s; 3rd wrong: when its clip ends).
  void tocaSom(const std::string& qualsom);
  bool decidida() const { return trava_.fechada(); }

 private:
  plat::Seq certoSeq(bool fim);
  plat::Seq erroSeq(double espera, bool fim);
  void entrega(bool ganhou);
  kit::Trava trava_;
};

// On every moving object: its trigger marks its own target (`Certo`) as overlapped.
class CHA_3_4_2Mov : public plat::Component {
 public:
  float speed = 3.0f;  // not used
  plat::Vec3 posIni;
  plat::Comp<plat::Animator> controlaCaixas;
  plat::Comp<CHA_3_4_2> scriptPrincipal;  // not used
  plat::Obj Certo;
  plat::Obj MeuCarinha;

  void Start() override;
  void OnTriggerEnter2D(plat::Collider2D& outro) override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;
  // Pauses the moving animation for 3.1 s.
  void animar();

 private:
  plat::Seq animarSeq();
};

// ---------------------------------------------------------------- the flower-colouring screen

// The part takes the cans' reports (`kit::ParteDeArraste`). Its sounds, source and counts are the
// part's: `somAcerto`/`somErro` (acAcerto/acErro), `tocaAudio` (tocador), `acerto`/`erro`.
class CHA_Orvi2_2_4 : public kit::Parte, public kit::ParteDeArraste {
 public:
  std::vector<plat::Obj> peçasFlor;       // a petal with a polygon collider per flower
  std::vector<plat::Color> coresFlor;     // not used
  std::vector<plat::Obj> bloqueioFlor;    // the covers of the flowers, lifted one by one
  std::vector<plat::Obj> comparaFlor;     // flower i's petal collider is enabled once entry i is off
  std::vector<plat::Obj> textos;
  std::vector<plat::Obj> latinhas;
  int32_t rodadas = 0;
  // The colour each flower asks for: its word, shown under it once its cover is lifted, and its
  // clip, said then on `voz` (after the right drop's sound when another flower was just painted).
  std::vector<plat::Obj> pedidos;
  std::vector<plat::AudioClip> somPedidos;
  plat::Comp<plat::AudioSource> voz;

  CHA_Orvi2_2_4();
  void Update() override { checaPetalas(); }
  // 1 a right drop, any other value a wrong one.
  void testaAcerto(int32_t qqhouve);
  bool ConfereAcerto(bool acertou) override;
  bool aceitaRelato() const override { return !contou(); }
  void checaPetalas();

 protected:
  void aoIniciar() override;

 private:
  plat::Seq pede(size_t flor, double espera);
  std::vector<bool> pedidas_;
};

// A paint can: named after the petals it belongs on; a drop on a layer-11 petal is wrong, on one of
// its name right (the petal takes `corAcerta` through `objCerto` and is renamed + "Colisor"), on any
// other ignored. `script` is its `scriptPrincipal`.
class CHA_Orvi2_2_4Drag : public kit::PecaAutoJulgada, public kit::PoeTinta {
 public:
  static constexpr int kCamadaErrada = 11;
  bool cronometro = false;  // not used
  plat::Color corAcerta{1, 1, 1, 1};
  plat::Obj objCerto;
  bool desbuga = false;     // not used
  bool hasCollide = false;  // not used
  int32_t idRodada = 0;     // not used

  CHA_Orvi2_2_4Drag();

 protected:
  void aoAcertar(plat::GameObject& alvo) override;
};

// ---------------------------------------------------------------- the painting screen

// The kit's paint part with three rights; `proximoGame` is its `proximoJogo`, `acerto`/`erro` its
// counts. `imgClicada` names the part whose button a right answer turns off.
class CHA_Orvi2_4_9 : public kit::Pintura {
 public:
  std::vector<plat::Obj> objetos;
  int32_t clicouImg = 0;

  CHA_Orvi2_4_9();
  void imgClicada(int32_t id) { clicouImg = id; }
  void acertouErrou(int32_t oque);
};
using pintarCha9 = kit::RegiaoPintura;

// ---------------------------------------------------------------- the wandering object, the empty screen

class CHA_Orvi3_1_2 : public plat::Component {
 public:
  plat::Comp<CHA_Orvi3_1_2Principal> scriptPrincipal;  // not used
  int32_t asd = 0;                                     // not used

  void Start() override;
  // Moves to a point drawn in x 0..(width / 2 + 150), y 0..(height / 2 + 200) over 4 to 6 s, linearly,
  // then again, while the object is on.
  void funcaoanima();
  void processos();

 private:
  plat::Seq andaSeq();
};

class CHA_3_2_4 : public plat::Component {
 public:
  plat::Comp<kit::Fechamento> fechamento;
  void Start() override;
};

// ---------------------------------------------------------------- sample screens

// Moves its object to and fro between `de` and `ate` with the time of the object's animator (so the
// animator's speed 0 holds it): a sample scene's stand-in for the animation of the moving objects.
class VaiVem : public plat::Component {
 public:
  plat::Vec3 de, ate;
  void Update() override;
};

// Five targets "Alvo0".."Alvo4" (buttons bound to `testaAcerto`), each with a hidden face
// "Carinha<i>", and five moving objects "Caixa<i>" (an animator whose state lasts 4 + i / 2 s, one
// trip to and fro, moved by `VaiVem`) crossing their target; a "Pausa" button runs `animar` of all.
CHA_3_4_2* montaAlvoMovel(plat::GameObject* pai, const std::string& nome);
// On "Game2_part4": four flowers, flower i's petal "Flores/cor<i>" under its cover "Bloqueio<i>"
// (also its `comparaFlor` entry); a wrong petal "errada<i>" on layer 11 below each; four cans
// "Latas/cor0".."Latas/cor3" (one per flower, drawn in its paint), each with its colour word
// "Texto<i>" under it. Puts the screen on the screen layer and lets it meet layer 11.
CHA_Orvi2_2_4* montaFlores(plat::GameObject* pai);
// Four colour pots "Cor0".."Cor3" (`setaCor`), a cover "BloqueiaClick", six parts "Parte0".."Parte5"
// (pintarCha9; parts 0, 2 and 4 answer right, the others wrong through `acertouErrou`).
CHA_Orvi2_4_9* montaPintura(plat::GameObject* pai, const std::string& nome);

}  // namespace orvik23
