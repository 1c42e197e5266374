#pragma once
// Drag-to-sentence screens: parts 2 to 4 of challenges 1, 3 and 5 of book 5. A sentence (in the
// two-gap screens a question and an answer) has a gap; the child drags a word piece onto it. Each
// piece carries the screen's component, all pieces of a screen with the same references; they
// count together in "acertosRodada" (right drops) and "errosRodada" (wrong drops), set to 0 when
// the screen's pieces start.
//
// A piece is the kit's collider-dragged piece, by tag: while held it stands at the pointer, drawn
// over its siblings; `colisor` is the tag of the zone its trigger entered last, "vazio" once it
// leaves any (so two overlapping zones, one of them left, give "vazio"). Let go:
//   over no zone     back home; nothing counted, nothing sounds
//   on its own tag   clip 3; the sentence of its gap written, the gap's image ("Image1" /
//                    "Image2") and the piece's own image off (or the piece shrunk to nothing);
//                    the piece stays; the kind's right count wins the screen
//   on another tag   back home; clip 4; the third wrong drop loses the screen
// An untagged piece is never judged (home, one debug line). The verdict hides the blocker at once,
// adds 1 to a chain counter and, 2 s later (4 s in Orvi4_3_part2), hides the screen and shows the
// next one. A screen is decided once: drops after its verdict sound and count in the per-screen
// keys, and decide nothing again.
//
// Kinds (win: right drops; start: the return point taken when the piece starts, else at its first
// drag):
//   Orvi4_1_part2  1  start   "I want this eraser and that ruler."
//   Orvi4_1_part3  1  start   "This is my favority computer game."
//   ORVI4_1_part4  1  start   "I want this pen. I don’t want that pen."
//   Orvi4_3_part2  1  start   "Look at that cloud! I see a snail."        scale 0; 4 s
//   Orvi4_3_part3  1  -       "I don’t have money."
//   Orvi4_3_part4  2  -       "What do you see every day?" / "I see a fly every day."
//   Orvi4_5_part2  2  -       "Describe your picture." / "There is a dog under the coat."
//   Orvi4_5_part3  2  -       "Where is the rubber duck?" / "It’s to the left of the musical box."
//                             (its sound buttons are mute once the piece moved)
//   Orvi4_5_part4  1  start   "I know how to dive."   every right drop is a win
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/peca_colisor.h"
#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik4 {

// One screen's verdict and hand-over, shared by its pieces: on the screen object, found there or
// added by the first piece that starts.
class TelaDeFrase : public Tela {
 public:
  plat::Obj JogoAtual;
  plat::Obj ProximoJogo;

 protected:
  plat::Obj proximaTela() const override { return ProximoJogo; }
  plat::Obj telaAtual() const override { return JogoAtual ? JogoAtual : plat::Obj(gameObject()); }
  void aoFinalizar() override { mostraBloqueio(false); }
};

class FraseArraste : public kit::PecaColisor {
 public:
  int32_t acertos = 0;
  int32_t erros = 0;
  std::vector<plat::AudioClip> Sons;  // 3 right drop, 4 wrong drop
  plat::Comp<plat::AudioSource> Orelha;
  plat::Comp<plat::Text> Resposta1;
  plat::Comp<plat::Text> Resposta2;
  plat::Obj Bloqueio;
  plat::Obj JogoAtual;
  plat::Obj ProximoJogo;
  std::vector<plat::Obj> Botoes;  // their places are exchanged when the piece starts
  plat::Comp<TelaDeFrase> tela;   // empty: the one on JogoAtual

  void Start() override;
  // The return point, while the piece is not being moved.
  void GetOriginal();
  // The drop test.
  void EndDrag();
  void ChamaTocaSom(int posicao);
  void FimJogo(const std::string& Acao);

  int32_t acertosPrecisos() const { return regras.vitoria; }
  double esperaAvanco() const { return regras.espera; }

 protected:
  struct Regras {
    bool registraInicio = true;
    int32_t vitoria = 1;           // right drops that win; 2 with two gaps
    std::string frase1 = "";       // the completed sentences
    std::string frase2 = "";
    bool encolhe = false;          // a right piece shrinks to nothing instead of images going off
    double espera = 2.0;           // the hand-over's wait
    bool somSoParado = false;      // ChamaTocaSom is mute once the piece moved
    bool logaAcertos = false;      // a debug line with the piece's right drops
    bool todoCertoVence = false;   // every right drop is a win, whatever the count
    bool logaSom = false;          // the sound step writes the clip's index
  };
  explicit FraseArraste(Regras r);

  void aoPegar() override { GetOriginal(); }
  void aoSoltar() override { EndDrag(); }
  void aoSair() override { colisor = "vazio"; }

  Regras regras;

 private:
  plat::Seq TocaSons(int posicao);
  void acerto();
  void erro();
  // Switches off the image of the gap object `lacuna` and the piece's own one (or shrinks it).
  void fechaLacuna(const std::string& lacuna);
};

class Orvi4_1_part2 : public FraseArraste {
 public:
  Orvi4_1_part2();
};
class Orvi4_1_part3 : public FraseArraste {
 public:
  Orvi4_1_part3();
};
class ORVI4_1_part4 : public FraseArraste {
 public:
  ORVI4_1_part4();
};
class Orvi4_3_part2 : public FraseArraste {
 public:
  Orvi4_3_part2();
};
class Orvi4_3_part3 : public FraseArraste {
 public:
  Orvi4_3_part3();
};
class Orvi4_3_part4 : public FraseArraste {
 public:
  Orvi4_3_part4();
};
class Orvi4_5_part2 : public FraseArraste {
 public:
  Orvi4_5_part2();
};
class Orvi4_5_part3 : public FraseArraste {
 public:
  Orvi4_5_part3();
};
class Orvi4_5_part4 : public FraseArraste {
 public:
  Orvi4_5_part4();
};

// Joins the pieces of one screen `tela`: the same clips, feedback source, sentence lines and
// blocker for all, and each other's places to exchange.
void juntaPecas(const std::vector<FraseArraste*>& pecas, const std::vector<plat::AudioClip>& sons,
                plat::Comp<plat::AudioSource> orelha, plat::Text* resposta1, plat::Text* resposta2,
                plat::Obj bloqueio, plat::GameObject* tela);

}  // namespace orvik4
