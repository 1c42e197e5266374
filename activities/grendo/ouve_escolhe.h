#pragma once
// Listen-and-pick rounds: a word is heard and the child taps the matching picture among three or
// four; every right answer moves on to the next round, wrong answers cost nothing, and a fixed
// number of right answers wins (the common ending). The three games are settings of one base:
//
//                       pictures  wins  right answer counted   marks               after an error
//   cha5 (49, 5)        4         12    at the tap             right + three wrong  the word again
//   cha9 (49, 9)        3         5     after the success clip right (at the tap)   the word again
//   gv2_cha_..._g7      3         7     after the success clip none                 nothing more
//     (48, 7)
//
// Picture buttons pass "certo" (entry 0, always the right picture), "errado2" (entry 1), "errado3"
// (entry 2) or any other text (entry 3). The waiting panel `fundoEspera` lies over the pictures and
// the replay button while any clip plays; every clip plays once on the controller's audio source.
#include <string>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace grendo {

struct imgsRodadas {
  std::string imgCerta;
  std::string imgErrada1;
  std::string imgErrada2;
  std::string imgErrada3;
  plat::AudioClip audioLicao;
};

class OuveEscolhe : public plat::Component {
 public:
  plat::Obj btStart;
  plat::Obj fundoEspera;
  plat::Obj fundoCerto;
  // The wrong marks on entries 1, 2 and 3 (gv2_cha_ScriptPrincipal_g7: `fundoErrado` is the first).
  plat::Obj fundoErrado1;
  plat::Obj fundoErrado2;
  plat::Obj fundoErrado3;
  std::vector<plat::Obj> itens;  // pictures with an image and a button; entry 0 gets the right one
  plat::AudioClip somAcerto;
  plat::AudioClip somErro;
  plat::AudioClip somPergunta;
  plat::Obj btSom;  // shown when the game starts (cha5)
  bool jaAcabou = false;
  int rodadaAtual = 0;
  int Acertos = 0;
  std::vector<imgsRodadas> imagensRodadas;  // in play order, at least one per win

  void Update() override;

  void ComecaJogo();
  void colocaPergunta();
  void tocarSom();
  void testaAcerto(const std::string& recebeRespostas);
  plat::Seq LiberaAcao(std::string qualAcao);
  void BtnVoltar() { voltaSemFigurinha(); }
  void fimJogo();
  bool terminou() const { return fim_.terminou(); }

 protected:
  enum class Marca { NoSucesso, NoToque, Nenhuma };
  struct Regras {
    int livro;
    int figurinha;
    int acertosParaVencer;
    Marca certo;
    int marcasErradas;       // 3, 2 or 0 wrong marks placed
    bool contaNoToque;       // counted at the tap; the ending follows from the per-frame check
    bool repetePalavra;      // the word is heard again after the error clip
  };
  explicit OuveEscolhe(const Regras& r) : regras_(r), fim_(r.livro, r.figurinha) {}

 private:
  void marca(plat::Obj& m, size_t entrada);
  void escondeErradas();
  plat::Seq acabaJogo();
  Regras regras_;
  FinalComum fim_;
};

class cha5 : public OuveEscolhe {
 public:
  cha5() : OuveEscolhe({49, 5, 12, Marca::NoSucesso, 3, true, true}) {}
};
class cha9 : public OuveEscolhe {
 public:
  cha9() : OuveEscolhe({49, 9, 5, Marca::NoToque, 2, false, true}) {}
};
class gv2_cha_ScriptPrincipal_g7 : public OuveEscolhe {
 public:
  gv2_cha_ScriptPrincipal_g7() : OuveEscolhe({48, 7, 7, Marca::Nenhuma, 0, false, false}) {}
};
// Any other lesson, won after `rodadas` right answers, sticker `figurinha` of book `livro`: with three
// pictures played as cha9 plays (the right one marked at the tap, the word again after an error),
// with four as cha5 plays (marked once found, a button to hear the word again).
class OuveEscolheLicao : public OuveEscolhe {
 public:
  OuveEscolheLicao(int livro, int figurinha, int rodadas, int figuras = 3)
      : OuveEscolhe(figuras == 4 ? Regras{livro, figurinha, rodadas, Marca::NoSucesso, 3, true, true}
                                 : Regras{livro, figurinha, rodadas, Marca::NoToque, 2, false, true}) {}
};

}  // namespace grendo
