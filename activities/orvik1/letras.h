#pragma once
// The missing-letter word game (slot `Game6` of the balloon and word chain): five words shown one
// after the other with letters missing, filled with the letter buttons A to Z (made once, under
// "PosicaoLetras", each pressable once per word). A right letter fills every place that holds it; a
// wrong one changes the chest picture and plays the miss sound. The last letter of a word is
// followed by 2 s of silence, then the next word and the word-complete sound; completing MORNING
// wins. The seventh wrong letter of the game loses, and letters are ignored from then on. Either way
// the game counts once, hides slot `Game6`, shows slot `Game7` and `proxJogo`, and hides itself.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/orvik1/baloes.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik1 {

class ClicaObjetos;

class ValidaGame6 : public plat::Component {
 public:
  using Grade = std::array<std::array<std::string, 7>, 5>;

  plat::Comp<Cenas_Challenge_Varnel> Scriptcenas_Challenge_Varnel;
  plat::Obj Botao;  // template of a letter button (a ClicaObjetos and a child text)
  plat::Obj Bau;    // the chest picture
  plat::Obj proxJogo;
  plat::Comp<ClicaObjetos> ScriptClicaObjetos;  // not used
  int32_t Level = 0;
  Grade LetrasPreenchidas;
  Grade Palavras;
  std::vector<std::string> LetrasQueFaltam;
  std::vector<std::string> PalavraCerta;
  plat::Obj PalavraTela;  // not used
  std::vector<plat::Comp<plat::Text>> PalavraAtual;  // the seven letter places
  std::vector<plat::Obj> ImagensErro;                // the chest pictures, one per wrong letter
  int32_t Erros = 0;
  std::vector<plat::AudioClip> Sons;  // 0 word complete, 1 miss
  plat::Comp<plat::AudioSource> Orelha;
  int32_t Acertos = 0;
  plat::Obj PrintaBotao;

  ValidaGame6();
  void Start() override { ChamaLevel(); }
  void ChamaLevel();
  void ValidaJogo(const std::string& Letra);
  void FimJogo();
  void HabilitaTodos();
  bool acabou() const { return trava_.fechada(); }

 private:
  plat::Seq TocaSom(int posicao);
  void encerra(bool ganhou);
  kit::Trava trava_;
};

class ClicaObjetos : public plat::Component {
 public:
  std::string LetraClicada;
  bool PodeExecutar = false;
  void Clica();
};

}  // namespace orvik1
