#pragma once
// The redone screens of challenge 1. Both add several counts when they end, one per word or round,
// and hand over by switching their own object off; `BtnVoltar` unloads the scene under
// "CenaChamada".
//
//   Cha_orvi4_1  the letter game: six picture words, the first letter given, the rest tapped on a
//                26-letter alphabet; a word fails at its third letter that is in no position. Every
//                word is played, failed or not: "acertosCalc" += 6 - failed, "errosCalc" += failed.
//                It zeroes the counters, so it opens its chain.
//   Cha_orvi4_2  three balloon rounds on "Game1_2": each balloon speaks a sentence; the balloon with
//                the round's first sentence dropped on the target wins the round, the third wrong
//                drop loses it. "acertosCalc" += rounds won, "errosCalc" += rounds lost.
//
// Once a screen is decided (applause and the 2 s wait before the hand-over) it takes no input.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/kit/peca_desafio.h"
#include "activities/orvik4/tela.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik4 {

class Cha_orvi4_1 : public Tela {
 public:
  plat::AudioClip somAcerto;
  plat::AudioClip somErro;
  plat::AudioClip somAplauso;
  plat::Comp<plat::AudioSource> tocaAudio;
  // `fundoEspera` is the base's.
  plat::Obj ProximoGame;
  plat::Obj PalavraResp;
  std::vector<plat::Obj> LetraResp;  // nine boxes, each with a text among its children
  std::vector<plat::Obj> ImgResp;    // the six pictures' covers, in word order
  std::vector<plat::Obj> Alfabeto;   // 26 letter buttons, named by their capital letter
  int32_t acerto = 0;
  int32_t erro = 0;
  int32_t erroj = 0;
  int32_t eerro = 0;
  int32_t maxerros = 2;
  int32_t rodadaAtual = -1;
  int32_t totalRodadas = 6;
  int32_t refRodada = 0;
  std::array<int32_t, 6> sortNum{0, 1, 2, 3, 4, 5};
  std::vector<std::array<std::string, 9>> Palavras;
  std::array<std::string, 9> palavraAt;
  int32_t maxLetras = 9;
  int32_t tamPAt = 0;
  int32_t tamAlf = 26;
  std::vector<plat::AudioClip> somPalavras;  // each word said, by row of `Palavras`

  Cha_orvi4_1() { abridor = true; }
  // Says the open word: as it opens, and from its loudspeaker button.
  void OuvePalavra();
  // A letter button: its index 0..25 in `Alfabeto`.
  void TestaAcerto(int32_t idletra);
  void BtnVoltar() { kit::fechaCenaChamada(); }
  bool decidido() const { return decidido_; }

 protected:
  void aoIniciar() override;
  plat::Obj proximaTela() const override { return ProximoGame; }

 private:
  void montaPalavras();
  void abrePalavra();
  void mostraCaixa(size_t i, const std::string& letra, bool on) const;
  plat::Seq completou();
  plat::Seq falhou();
  plat::Seq aplauso();
  bool decidido_ = false;
  kit::Trava fim_;
};

class Cha_orvi4_2 : public Tela, public kit::ParteDeArraste {
 public:
  plat::AudioClip somAcerto;
  plat::AudioClip somErro;
  plat::AudioClip somAplauso;
  std::vector<plat::AudioClip> somFrases;  // nine: three per round
  plat::Comp<plat::AudioSource> tocaAudio;
  plat::Obj ProximoGame;
  std::vector<plat::Obj> Imagem;  // one per round
  std::vector<plat::Obj> Balao;   // 0..2 the balloons; 3, 4, 5 shown in rounds 0, 1, 2
  std::vector<plat::Obj> Frases;  // shown when its round is won
  int32_t acerto = 0;
  int32_t erro = 0;
  int32_t erroj = 0;
  int32_t maxerros = 2;
  int32_t rodadaAtual = -1;
  int32_t totalRodadas = 3;
  std::array<int32_t, 3> sortNum{0, 1, 2};
  std::array<int32_t, 3> audioSeq{0, 1, 2};
  std::array<int32_t, 3> respostas{0, 3, 6};
  int32_t respEsc = 0;
  int32_t respAp = 0;

  // A balloon's sound button: "btn1", "btn2" or "btn3".
  void SelecionaAudio(const std::string& idaudio);
  void BtnVoltar() { kit::fechaCenaChamada(); }
  using kit::ParteDeArraste::ConfereAcerto;
  // The balloon `btn` ("1", "2" or "3") dropped on the target `colisor` (not read).
  void ConfereAcerto(plat::GameObject* colisor, plat::GameObject* btn) override;
  bool decidido() const { return decidido_; }

 protected:
  void aoIniciar() override;
  plat::Obj proximaTela() const override { return ProximoGame; }

 private:
  void abreRodada();
  plat::Seq frase(plat::AudioClip clip);
  plat::Seq certo();
  plat::Seq errado();
  plat::Seq termina();
  plat::Seq passo();
  bool decidido_ = false;
  kit::Trava fim_;
};

// Sample screens for a challenge-1 scene, inactive, with the blocker "<nome>Espera" last:
//   letter game   boxes "Letra0".."Letra8" in the row "PalavraResp", covers "Capa0".."Capa5",
//                 letter buttons "A".."Z", "BtnVoltar"
//   balloons      "Game1_2": pictures "Imagem0".."2", balloon pieces "1".."3" with sound buttons
//                 "btn1".."btn3", the target "Alvo", sentences "Frase0".."2", "BtnVoltar"
Cha_orvi4_1* montaLetras(plat::GameObject* pai, const std::string& nome, plat::Obj proximo);
Cha_orvi4_2* montaBaloes(plat::GameObject* pai, plat::Obj proximo);
// The same screens with no clips: the caller gives the content's.
Cha_orvi4_1* montaLetrasSemSons(plat::GameObject* pai, const std::string& nome, plat::Obj proximo);
Cha_orvi4_2* montaBaloesSemSons(plat::GameObject* pai, plat::Obj proximo);

}  // namespace orvik4
