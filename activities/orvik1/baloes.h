#pragma once
// The balloon and word chain: its holder and its balloon games.
//
// `Cenas_Challenge_Varnel` only holds the chain's seven slots (`Game1` ... `Game7`); the box game
// and the letter game hand over through it.
//
// Dialogue balloons (`DragBaloes`, `DragBaloes2`, `DragBaloes3`): each balloon is dragged onto the
// dialogue and judged when it is let go, by the tag its trigger touched last (never forgotten). A
// right drop plays the hit sound, fills one line of the dialogue and hides the balloon; a wrong one
// sends it home with the miss sound, and a balloon's third wrong drop loses the dialogue. The
// balloons of one dialogue (`DialogoBaloes`, on a parent) share their right drops: the dialogue is
// won when they reach the kind's hit count (1 for `DragBaloes`, 2 for the twins), and it counts into
// the chain once (drops after that still sound, and count nothing). A balloon let go before touching anything goes home, uncounted and silent.
// `DragBaloes` opens the chain ("acertosCalc" and "errosCalc" back to 0 when it starts). A dialogue
// hands over to nothing: once it counted, it shows its own way on (`DialogoBaloes::proximo`).
//
// Question-box balloons (`ValidaGame2`, `ValidaGame3`, `ValidaGame4`): judged the moment they touch
// something. The same tag as the balloon's is right (the box's line is written, the balloon hides);
// anything else is wrong, and the balloon goes home, 0.2 s later, to (234, height of its tag). The
// game's sound player (`TocaSons` and twins) holds the shared count: 2 right win, the kind's limit
// of wrong loses; 1.5 s after counting it shows `proxJogo` and hides the balloons' parent.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/kit/peca_colisor.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik1 {

class Cenas_Challenge_Varnel : public plat::Component {
 public:
  plat::Obj Game1, Game2, Game3, Game4, Game5, Game6, Game7;
};

// ---------------------------------------------------------------- dialogue balloons

class DialogoBaloes : public plat::Component {
 public:
  int32_t acertos = 0;  // right drops of all the dialogue's balloons
  plat::Obj proximo;    // the way on, shown once the dialogue counted
  kit::Trava trava;

  // "acertou" adds 1 to "acertosCalc", "errou" to "errosCalc", once per dialogue; any other text
  // does nothing.
  void FimJogo(const std::string& Acao);
};

class DragBaloes : public kit::PecaColisor {
 public:
  std::vector<plat::AudioClip> Sons;  // 3 hit, 4 miss
  plat::Comp<plat::AudioSource> Orelha;
  plat::Comp<plat::Text> Resposta1, Resposta2;
  plat::Comp<Cenas_Challenge_Varnel> ScriptCenas;  // not used
  plat::Comp<DialogoBaloes> dialogo;               // empty: the nearest one above, else its own
  int32_t acertos = 0;
  int32_t erros = 0;

  DragBaloes();
  void Start() override;
  void GetOriginal() { posicaoOriginal = go().position(); }
  void EndDrag();
  void ChamaTocaSom(int posicao);
  void FimJogo(const std::string& Acao);

 protected:
  // The kind's table: the own tag tested, the line written when it matches (into Resposta1) and
  // otherwise (into Resposta2), the hit count, and whether it opens the chain.
  std::string tagTestada = "Resposta 2";
  std::string linhaIgual = "I'm 8!";
  std::string linhaOutra = "How old are you";
  int32_t acertosPrecisos = 1;
  bool abridor = true;

  void aoSoltar() override { EndDrag(); }

 private:
  plat::Seq TocaSons(int posicao);
};

class DragBaloes2 : public DragBaloes {
 public:
  DragBaloes2();
};

class DragBaloes3 : public DragBaloes {
 public:
  DragBaloes3();
};

// ---------------------------------------------------------------- question-box balloons

class ValidaGame2;

class TocaSons : public plat::Component {
 public:
  std::vector<plat::AudioClip> Sons;  // 3 hit, 4 miss
  plat::Comp<plat::AudioSource> Orelha;
  plat::Comp<ValidaGame2> ScriptValidaGame2;  // its PodeTocar gates the sounds
  plat::Obj BloqueiaTela;
  int32_t Acertos = 0;
  int32_t Erros = 0;
  kit::Trava trava;  // the game counts once

  void ChamaTocaSons(int posicao);
  // 1.5 s later: shows `proximo` and hides `esconde`.
  void Finaliza(plat::Obj esconde, plat::Obj proximo);

 private:
  plat::Seq TocarSons(int posicao);
  plat::Seq fechar(plat::Obj esconde, plat::Obj proximo);
};

class TocaSonsGame3 : public TocaSons {};
class TocaSonsGame4 : public TocaSons {};

class ValidaGame2 : public kit::PecaColisor {
 public:
  bool PodeTocar = true;
  plat::Comp<plat::Text> TextResposta1, TextResposta2;
  plat::Comp<TocaSons> ScriptTocaSons;
  plat::Comp<Cenas_Challenge_Varnel> ScriptCenas;  // not used
  int32_t PositionY = 0;
  plat::Obj proxJogo;

  ValidaGame2();
  void MudaPosicao() {}  // the piece follows the pointer itself
  void prox();

 protected:
  std::string linha1 = "What's your name?";
  std::string linha2 = "My name is Olive.";
  bool terceiraConta = false;  // a right touch on "colisorPergunta3" counts
  int32_t alturas[3] = {44, -64, -174};
  int32_t limiteErros = 3;

  void aoTocar(plat::GameObject& outro) override;

 private:
  plat::Seq Voltar();
};

class ValidaGame3 : public ValidaGame2 {
 public:
  ValidaGame3();
};

class ValidaGame4 : public ValidaGame2 {
 public:
  ValidaGame4();
};

}  // namespace orvik1
