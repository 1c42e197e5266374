#pragma once
// The scrolling picture-to-box game (slot `Game5` of the balloon and word chain). Five pictures
// ride a band that runs 150 units a second to the right at height 45 and jumps back to x −1150 once
// it passes 1100; five boxes "Caixa1" ... "Caixa5" carry the words as labels, pictures and labels in
// two independent shuffles. A picture dropped on the box whose label is its word empties the label,
// closes the box and turns transparent; any other box sends it back to the band. The fifth drop on
// a box wins, the third wrong one loses (also as the fifth); either way the game counts once, shows
// `proxJogo`, hides slot `Game5` and shows slot `Game6`. A picture let go over no box goes back to
// the band, uncounted.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/kit/peca_colisor.h"
#include "activities/orvik1/baloes.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace orvik1 {

class ValidaGame5 : public plat::Component {
 public:
  plat::Obj BgObjetos;
  std::vector<plat::Obj> Imagens;  // sprites of the words, in the order of Respostas
  std::array<std::string, 5> Respostas{"ELEPHANT", "TURTLE", "CASTLE", "ANT", "FISH"};
  std::vector<plat::Obj> FundoCaixas;          // the draggable pictures
  std::vector<plat::Obj> FundoCaixasAbertas;   // open boxes (box n at n − 1)
  std::vector<plat::Obj> FundoCaixasFechadas;  // closed-box pictures
  std::vector<plat::Obj> FundoTextos;          // box labels
  std::array<int32_t, 5> Ordem{0, 1, 2, 3, 4};
  float OffsetObjetos = 0;
  float speed = 6;
  std::vector<plat::AudioClip> Sons;  // 0 hit, 1 miss
  plat::Comp<plat::AudioSource> Orelha;
  plat::Comp<Cenas_Challenge_Varnel> ScriptCenas;
  int32_t Questoes = 0;
  int32_t Erros = 0;
  kit::Trava trava;

  void Start() override;
  void Update() override;
  void GeraNivel();
  void FechaCaixas(int caixa);
  void FechaJogo();
  plat::Seq TocaSom(int posicao);
  // The label text of box index i ("" when there is none).
  std::string rotulo(int i) const;
  void esvaziaRotulo(int i);
};

class PositionObjects : public kit::PecaColisor {
 public:
  plat::Vec3 PosicaoAntiga;
  std::string ObjetoColidido;
  int32_t CaixaEscolhida = 100;
  float PosicaoX = 0;
  plat::Comp<ValidaGame5> ScriptValidaGame5;
  plat::Obj proxJogo;

  PositionObjects();
  void Start() override;
  void PegaObjeto();
  void MudaPosicao() {}  // the piece follows the pointer itself
  void SoltaObjeto();
  void ValidaDados();

 protected:
  void aoPegar() override { PegaObjeto(); }
  void aoSoltar() override { SoltaObjeto(); }
  bool aceita(const plat::GameObject& outro) const override;
  void aoTocar(plat::GameObject& outro) override;
  void aoSair() override { ObjetoColidido.clear(); }

 private:
  void voltaParaFaixa();
};

}  // namespace orvik1
