#pragma once
// Drag-into-place games of Grendo 1:
//
//   gv1_l2_2 (lesson 2)  controller (on "controle") and picture piece in one: pictures go onto the
//                        frames "BtnImg<n>" of their `posicaoCerta`; the third right drop ends the
//                        game as soon as its sound has ended
//   gv1_l6 (lesson 6)    the pictures dealt in shuffled order onto the figures (DragAndDrop_l6);
//                        figure k belongs to box "caixa<its picture's index + 1>"; a right drop says
//                        the picture's word, then the right sound; the ending 4 s after the last
//   fun_gv1_l2           a piece that moves and returns and checks nothing
//
// Pieces move by the pointer's movement and jump home at the drag end; leaving a trigger tagged
// "colisor" counts as a drop only while `verifica` is set (from the drag end to the next drag).
// They store 0 under "FimDrag" when a drag begins and nothing else.
#include <cstdint>
#include <string>
#include <vector>

#include "activities/grendo/arrasta_peca.h"
#include "activities/grendo/final_comum.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace grendo {

// The drag piece of these games.
class PecaVerifica : public PecaGrendo {
 public:
  plat::Obj Volta;
  bool verifica = false;

  PecaVerifica() { podeArrastar = true; }
  void Start() override { Volta = go().handle(); }
  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;

 protected:
  bool escreveFimDrag() const override { return false; }
  void aoSoltar() override { verifica = true; }
  void saiuDe(plat::Collider2D& alvo) override;
  // A drop on a "colisor" trigger.
  virtual void soltouEm(plat::GameObject& alvo) = 0;
  // The piece's own image back to opaque white at the drag end.
  void clareia();
};

class gv1_l2_2 : public PecaVerifica {
 public:
  plat::Comp<plat::AudioSource> audioSource;
  plat::AudioClip audioAcerto;
  plat::AudioClip audioErro;
  plat::AudioClip audioSom;
  plat::Obj pnlEspera;
  int posicaoCerta = 0;
  int acerto = 0;

  void PnlOk(plat::GameObject* pnlOk);
  void BtnSom();
  void ConfereAcerto(plat::GameObject* Imagem, plat::GameObject* quadro);
  plat::Seq tocarSom(plat::AudioClip audio);
  bool terminou() const { return fim_.terminou(); }

 protected:
  void soltouEm(plat::GameObject& alvo) override;

 private:
  FinalComum fim_{47, 2};
};

class gv1_l6;

class DragAndDrop_l6 : public PecaVerifica {
 public:
  int posicaoAcerto = 0;
  plat::Comp<gv1_l6> ControllerL6;

  void Start() override;

 protected:
  void aoSoltar() override;
  void soltouEm(plat::GameObject& alvo) override;
};

class fun_gv1_l2 : public PecaVerifica {
 protected:
  void aoSoltar() override;
  void soltouEm(plat::GameObject& alvo) override;
};

class gv1_l6 : public plat::Component {
 public:
  plat::AudioClip audioAcerto;
  plat::AudioClip audioErro;
  std::vector<plat::AudioClip> Audios;
  std::vector<plat::Obj> Figuras;
  std::vector<std::string> listaImgs;
  plat::Obj pnlEspera;
  plat::Comp<plat::AudioSource> audioSource;
  int acerto = 0;
  int quantPerg = 0;
  std::vector<int32_t> listaEmbaralhada;

  gv1_l6() = default;
  // Another lesson's pictures: its ending gives sticker `figurinha` of book `livro`.
  gv1_l6(int livro, int figurinha) : fim_{livro, figurinha} {}

  void Start() override;
  void BtnStart(plat::GameObject* pnlOk);
  void BtnSom(plat::AudioClip audio);
  void btnVoltar() { voltaSemFigurinha(); }
  void ConfereAcerto(int posicaoAcerto, plat::GameObject* objFigura, plat::GameObject* objCaixa);
  plat::Seq tocarSom(plat::AudioClip audio, bool tocarProximoAudio, int posicaoCerta);
  bool terminou() const { return fim_.terminou(); }

 private:
  plat::Seq termina();
  FinalComum fim_{47, 6};
};

}  // namespace grendo
