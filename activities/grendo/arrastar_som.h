#pragma once
// Listen-then-drag games: numbered sound buttons speak a word when tapped; the child drags a piece
// onto the target of the same number. Right drops count; wrong ones sound the error clip.
//
//   game (controller + piece)                    book, lesson  pieces        targets       wins
//   cha8 + drag_cha8                             49, 8         "imagemCG2"n  "btSomCG2"n   10 drops
//   ScriptPrincipal_cha_48_Game2                 48, 2         "btSomCG2"n   "imagemCG2"n  10 drops
//     + DragAndDropCha48G2
//   cha10 + drag_cha10                           49, 10        "imagemCG2"n  "btSomCG2"n   5 rounds
//   cha12 + drag_cha12                           49, 12        "imagemCG2"n  zones         9 rounds
//
// Pieces follow the pointer's position, not while a sound sequence plays (`estaTocando`); a drop
// is the trigger left as the released piece jumps home, and only once "FimDrag" is 1. The ending
// runs once per load: it waits len(acPergunta) + len(acAcerto), then the common ending.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/grendo/arrasta_peca.h"
#include "activities/grendo/final_comum.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace grendo {

class ArrastaOuve : public plat::Component {
 public:
  plat::AudioClip acAcerto;
  plat::AudioClip acErro;
  plat::AudioClip acPergunta;
  bool foiClick = true;
  bool podeTocar = true;
  int idPraDesabilitar = 0;
  std::vector<plat::Obj> imgsResposta;
  std::vector<plat::Obj> btsSom;
  std::vector<plat::Obj> btsDeSom;
  std::vector<plat::Obj> imgsCompletas;
  plat::Obj objetosJogo;
  plat::Obj fundoEspera;
  plat::Obj imagemAjuda;
  plat::Obj btStart;
  std::vector<int32_t> quantAlimentRodada;
  int arrastadoNum = 0;
  int contaAcertos = 0;
  bool jaAcabou = false;
  std::vector<int32_t> rodadas;
  int rodadaAtual = 0;
  bool estaTocando = false;

  void Start() override;
  void Update() override;

  void comeca();
  void ajuda();
  void tocarAudio();
  void ckickBt(int id);
  void clickBtsSom(int id);
  void acertouErrou(int certoOuErrado, std::string id);
  void tocouErro();
  void BtnVoltar() { voltaSemFigurinha(); }

  plat::Seq tocaSom(std::string oque);
  plat::Seq tocaAudio();
  plat::Seq esperaClick(int id);
  plat::Seq acabaJogo();

  bool terminou() const { return fim_.terminou(); }
  // The clip of word n, when the lesson's table gives them (else the game's own prefix + n).
  std::vector<std::string> clipsPalavras;
  // The word clip of a sound button (and of a round's word).
  std::string palavra(int n) const {
    const size_t i = static_cast<size_t>(n);
    return n >= 0 && i < clipsPalavras.size() ? clipsPalavras[i] : regras_.prefixo + std::to_string(n);
  }
  // cha12: the current round has its entry in `quantAlimentRodada` (else one debug line).
  bool rodadaValida();

 protected:
  enum class Tipo { Cha8, Cha48G2, Cha10, Cha12 };
  struct Regras {
    Tipo tipo;
    int livro;
    int figurinha;
    int alvo;
    const char* prefixo;
  };
  explicit ArrastaOuve(const Regras& r);
  const Regras& regras() const { return regras_; }

 private:
  void daTempo(int id) { start(esperaClick(id)); }
  void liberaSons();
  Regras regras_;
  FinalComum fim_;
};

class cha8 : public ArrastaOuve {
 public:
  cha8() : ArrastaOuve({Tipo::Cha8, 49, 8, 10, "Sons/fun_gv3_l8_"}) {}
};
class ScriptPrincipal_cha_48_Game2 : public ArrastaOuve {
 public:
  ScriptPrincipal_cha_48_Game2() : ArrastaOuve({Tipo::Cha48G2, 48, 2, 10, "Sons/fun_gv2_l2_"}) {}
};
// Any other lesson with the rules of cha8 (pictures onto their sound buttons): `pecas` drops win,
// the words' clips are `clipsPalavras`, sticker `figurinha` of book `livro`.
class ArrastaOuveLicao : public ArrastaOuve {
 public:
  ArrastaOuveLicao(int livro, int figurinha, int pecas) : ArrastaOuve({Tipo::Cha8, livro, figurinha, pecas, ""}) {}
};
class cha10 : public ArrastaOuve {
 public:
  cha10();
};
class cha12 : public ArrastaOuve {
 public:
  cha12();
};

// The pieces. `nomeObj` / `nomeCol` are the ids read from the piece's and the target's names.
class PecaOuve : public PecaGrendo {
 public:
  std::string nomeObj;
  std::string nomeCol;
  plat::Comp<ArrastaOuve> scriptPrincipal;

  PecaOuve() { movimento = Movimento::NaPosicaoDoPonteiro; }

 protected:
  bool congelada() const override { return scriptPrincipal && scriptPrincipal->estaTocando; }
  void saiuDe(plat::Collider2D& alvo) override;
  // The prefixes of the piece's and the target's names; whether equal ids must also be the round.
  virtual const char* prefixoPeca() const { return "imagemCG2"; }
  virtual const char* prefixoAlvo() const { return "btSomCG2"; }
  virtual bool daRodada() const { return false; }
};

class drag_cha8 : public PecaOuve {};
class DragAndDropCha48G2 : public PecaOuve {
 protected:
  const char* prefixoPeca() const override { return "btSomCG2"; }
  const char* prefixoAlvo() const override { return "imagemCG2"; }
};
class drag_cha10 : public PecaOuve {
 protected:
  bool daRodada() const override { return true; }
};
// `arrastando` (the kit's) is set by every drag step that moves the piece, cleared at the end.
class drag_cha12 : public PecaOuve {
 protected:
  void saiuDe(plat::Collider2D& alvo) override;
};

// cha12's plate: the foods of the round put on it stand on it (its children "NoPrato0", "NoPrato1"...)
// until the game goes on to the next round.
class PratoCheio : public plat::Component {
 public:
  plat::Comp<ArrastaOuve> jogo;
  void poe(const std::string& figura);
  void LateUpdate() override;

 private:
  int rodada_ = -1;
  int cheios_ = 0;
  void esvazia();
};

}  // namespace grendo
