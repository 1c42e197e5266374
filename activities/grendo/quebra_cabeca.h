#pragma once
// Jigsaw-then-listening lessons: a jigsaw, then listening rounds in which the child taps the part
// of a picture that a recorded word names.
//
//   scriptPrincipalLesson3   (47, 3)   9 pieces; the finished picture's word; six shuffled rounds
//                                      on `imgFamilia`, then "…_01" and "…_02" on `imgIrmaos`
//   scriptPrincipalLesson11  (48, 11)  12 pieces; 2 s of the finished picture; six shuffled rounds
//
// Pieces "peca<n>" fit slots "col<n>" (2D triggers): the fit is judged when the released piece
// leaves the slot as it jumps home. The lesson-3 piece switches itself off and on at the drag end,
// its collider reporting the exits that brings. Every word or feedback locks the taps and `btSom`
// until the round's word has played and 0.5 s more have passed; the game ends 2 s after its last
// right answer.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/grendo/arrasta_peca.h"
#include "activities/grendo/final_comum.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace grendo {

class QuebraCabeca : public plat::Component {
 public:
  int pecasEncaixadas = 0;
  plat::Obj btStart;
  plat::Obj btnStartfundo;
  plat::Obj imgCompleta;
  plat::Obj canvasQuebraCabeca;
  plat::Obj imgFamilia;
  plat::Obj imgIrmaos;  // lesson 3
  plat::AudioClip somPalavra;
  plat::AudioClip acerto;
  plat::AudioClip erro;
  plat::Comp<plat::Button> btSom;
  int atividade = 0;
  std::vector<int32_t> rodadas{1, 2, 3, 4, 5, 6};
  int contPart2 = 0;
  bool podeClicar = true;

  void Start() override;

  void tiraBtStart();
  void terminaQuebraCabeca();
  void chamaParte2();
  void novaRodada();
  void testaAcerto(int id);
  void bloqueiaBts();
  void desbloqueiaBts();
  void voltar() { voltaSemFigurinha(); }
  plat::Seq tocaSom(plat::AudioClip som, int parte);

  bool terminou() const { return fim_.terminou(); }

 protected:
  struct Regras {
    int livro;
    int figurinha;
    int pecas;
    const char* prefixo;
    bool segundaEtapa;  // lesson 3: the word of the finished picture and the second picture
  };
  explicit QuebraCabeca(const Regras& r) : regras_(r), fim_(r.livro, r.figurinha) {}

 private:
  plat::Seq termina();
  Regras regras_;
  FinalComum fim_;
};

class scriptPrincipalLesson3 : public QuebraCabeca {
 public:
  scriptPrincipalLesson3() : QuebraCabeca({47, 3, 9, "Sons/fun_gv1_l3_", true}) {}
};
class scriptPrincipalLesson11 : public QuebraCabeca {
 public:
  scriptPrincipalLesson11() : QuebraCabeca({48, 11, 12, "Sons/fun_gv2_l11_", false}) {}
};

// A tappable part of a listening picture: a tap released on it answers with its id.
class ToqueParte : public plat::Component {
 public:
  int id = 0;
  plat::Comp<QuebraCabeca> scriptPrincipal;
  void OnPointerClick(plat::PointerEvent&) override {
    if (scriptPrincipal) scriptPrincipal->testaAcerto(id);
  }
};
class clickLesson3 : public ToqueParte {};
class clickLesson11 : public ToqueParte {};

// A jigsaw piece; it moves by the pointer's movement.
class PecaQuebraCabeca : public PecaGrendo {
 public:
  plat::Obj Volta;
  std::string nomeObj;
  std::string nomeCol;
  plat::Obj colisorGo;
  bool volta = true;
  plat::Comp<QuebraCabeca> scriptPrincipal;

  void Start() override { Volta = go().handle(); }

 protected:
  bool voltaAoSoltar() const override { return volta; }
  void saiuDe(plat::Collider2D& alvo) override;
};

// Lesson 3's: switched off and on at the drag end (its collider must report exits when switched
// off: `exitsWhenSwitchedOff`).
class DragAndDrop_ferramentas : public PecaQuebraCabeca {
 protected:
  void aoSoltar() override;
};
// Lesson 11's: its own image back to opaque white at the drag end.
class DragAndDrop_ferramentas_game11 : public PecaQuebraCabeca {
 protected:
  void aoSoltar() override;
};

}  // namespace grendo
