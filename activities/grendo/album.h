#pragma once
// The sticker albums "GameScore" (book 47, Score), "GameScore2" (48, Score2) and "GameScore3" (49,
// Score3): one place per lesson of the book. When the album starts it shows every sticker whose
// reward key holds its number and presents the sticker under the book's game key on a spot of its
// own, with its button on. A tap glides it home (1 s, linear), plays one of its two clips (prefix +
// n + "_0" or "_1", half the time each) with the waiting panel up, and once the clip has played
// writes the reward key. The back button unloads the scene under "CenaChamada" (the album, after
// the common ending).
#include <string>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "activities/kit/fechamento.h"
#include "engine/kvy_tween.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace grendo {

class AlbumFigurinhas : public plat::Component {
 public:
  static constexpr int kFigurinhas = 12;

  std::vector<plat::Obj> ListaImagens;  // entry i: the sticker of lesson i + 1, with a button
  plat::Comp<plat::AudioSource> audioSource;
  plat::Obj PosicaoReferencia;
  plat::Vec3 posicaoNormal;
  int CenaAtual = 0;
  plat::Obj pnlEspera;
  plat::Obj objASerClicado;
  plat::Comp<engine::IKVYTween> IKVYTween;  // found on "controleScore"

  void Start() override;

  void IniciarCena(int cenaAtual);
  void ConfereImagens();
  // Bound to every sticker's button (only the presented one is ever on).
  void ClicouImg();
  void btnVoltar();

  const DadosAlbum& dados() const { return dados_; }

 protected:
  explicit AlbumFigurinhas(int livro) : dados_(*albumDoLivro(livro)) {}

 private:
  plat::Seq coleta();
  void grava();
  const DadosAlbum& dados_;
  kit::Trava trava_;
};

class Score : public AlbumFigurinhas {
 public:
  Score() : AlbumFigurinhas(47) {}
};
class Score2 : public AlbumFigurinhas {
 public:
  Score2() : AlbumFigurinhas(48) {}
};
class Score3 : public AlbumFigurinhas {
 public:
  Score3() : AlbumFigurinhas(49) {}
};

}  // namespace grendo
