#pragma once
// The colour-bucket and colouring lesson of Grendo 1, lesson 8. Bucket stage: a colour word
// "Sons/fun_gv1_l8_<n>" is heard (taps locked for its length + 0.5 s) and the child taps bucket n;
// a right tap fades the bucket's two images in over 0.5 s and shows its marker, a wrong one puts a
// red cross on the bucket for a second and plays the same word again; no feedback sound. After six
// colours the start button returns 2 s later and opens the colouring page: a palette of twelve
// colours and paintable parts. The back button leaves without a sticker in the bucket stage and,
// on the colouring page, ends the game 1 s later ("GameScore", "GG" 8), once.
//
// A bucket is the set of objects tagged "balde<n>": the first two carry its UI images (no hit
// target), another one the tappable scene collider with a clickLesson8. Paintable parts are scene
// objects with a sprite renderer, a collider and a clickLesson8.
#include <array>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "engine/grava_didaticos.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace plat {
class SpriteRenderer;
}

namespace grendo {

class scriptPrincipalLesson8 : public plat::Component {
 public:
  static constexpr int kSemCor = 20;
  static const std::array<plat::Color, 12> kCores;

  std::array<int, 6> rodadas{1, 2, 3, 4, 5, 6};
  std::vector<plat::Obj> circulos;
  plat::Obj parte1;
  plat::Obj parte2;
  plat::Obj canvas1;
  plat::Obj canvas2;
  plat::Obj btStart;
  plat::Obj btStartfundo;
  std::vector<plat::Obj> baldes2;
  int atividade = 0;
  plat::AudioClip somCor;
  plat::Obj btSom;
  bool podeClicar = true;
  std::vector<std::vector<plat::Obj>> testList;
  int parte = 1;
  int corAtual = kSemCor;
  std::array<plat::Color, 12> colors = kCores;
  plat::Comp<engine::gravaDidaticos> gravaD;

  void Start() override;
  void comecaJogo();
  void poeStart();
  void carregaBaldes();
  void novaRodada();
  void tocaCor() { novaRodada(); }
  void testaAcerto(int id);
  void colocaParte2();
  void setaCor(int id);
  void pintar(plat::SpriteRenderer* renderizador);
  void bloqueiaBts();
  void desbloqueiaBts();
  void voltar();
  bool terminou() const { return fim_.terminou(); }

 private:
  plat::Seq tocaPalavra(plat::AudioClip clip);
  plat::Seq esperaPoeStart();
  plat::Seq esperaFim();
  uint64_t palavra_ = 0;
  kit::Trava saida_;
  FinalComum fim_{47, 8};
};

// A tappable part (bucket or paintable area): a touch released on its collider paints it on the
// colouring page, else tests its bucket number.
class clickLesson8 : public plat::Component {
 public:
  int id = 0;
  plat::Comp<plat::SpriteRenderer> renderizador;
  plat::Comp<scriptPrincipalLesson8> scriptPrincipal;

  void Start() override;
  void OnMouseUp() override;
};

}  // namespace grendo
