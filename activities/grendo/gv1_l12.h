#pragma once
// The lesson-12 game of Grendo 1: two pictures side by side, a question is heard, the child taps the
// picture that answers it. The side of the right picture is drawn anew for every turn. A right tap
// shows "<button>Acerto", plays the turn's follow-up and the right sound, then the next turn; a wrong
// one shows "<button>Erro" and plays the wrong sound (the question is not repeated). After the last
// turn the common ending ("GameScore", "GG" 12) at once.
#include <string>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"

namespace grendo {

struct Turno {
  std::string ImagemCerta;
  std::string ImagemErrada;
  plat::AudioClip AudioAntes;
  plat::AudioClip AudioDepois;
};

class gv1_l12 : public plat::Component {
 public:
  std::vector<Turno> Turnos;
  plat::AudioClip audioAcerto;
  plat::AudioClip audioErro;
  plat::Obj objPerg1;  // picture buttons with a raw image each
  plat::Obj objPerg2;
  plat::Obj pnlEspera;
  plat::Comp<plat::AudioSource> audioSource;
  std::vector<plat::Obj> ImagensAcertoErro;  // "<button>Acerto", "<button>Erro"
  int turnoAtual = 0;

  gv1_l12() = default;
  // The same game for another lesson of a book: its turns as the scene gives them, the sticker given.
  gv1_l12(int livro, int figurinha) : fim_(livro, figurinha) {}

  void Start() override { preencherTurno(true); }

  void PnlOk(plat::GameObject* pnlOk);
  void BtnTocarSom();
  void CliqueBtn(plat::GameObject* go);
  void btnVoltar() { voltaSemFigurinha(); }
  bool terminou() const { return fim_.terminou(); }

 private:
  void preencherTurno(bool primeiroAcesso);
  plat::Seq tocarSom(plat::AudioClip audio);
  plat::Seq ConfereAcerto(plat::Obj go);
  plat::GameObject* marca(const std::string& nome) const;
  FinalComum fim_{47, 12};
};

}  // namespace grendo
