#pragma once
// The lesson-1 game of Grendo 1: one picture at a time; for each of its parts a word is heard and
// the child presses the part named. A found part is revealed; when every part of a picture is found
// the whole picture ("<q>_completo") is revealed for 2 s and the next picture follows. After the
// last picture the common ending ("GameScore", "GG" 1).
//
// Objects by name (q the question, s the part, from 0): "<q>_<s>" a part (a picture with
// `spriteclick` and an audio source holding its word), "<q>_completo" the whole picture, "<q>_vazio"
// the background (its audio source plays the wrong sound when it is pressed). To reveal is to set
// the raw image's (else the image's) colour to opaque white. Once the last part of the last picture
// is found, further presses change nothing.
#include <string>
#include <vector>

#include "activities/grendo/final_comum.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/events.h"

namespace grendo {

class Game1 : public plat::Component {
 public:
  std::vector<plat::Obj> listaImagens;        // one picture per question, in playing order
  std::vector<int> listaNumeroSubQuestao;     // parts per question
  plat::Obj PnlEspera;
  plat::AudioClip AudioAcerto;
  plat::AudioClip AudioErro;
  int questaoAtual = 0;
  int subQuestaoAtual = 0;

  void pnlBtnOk(plat::GameObject* pnl);
  void TocarSomSubQuestao();
  void ClicouCerto(plat::GameObject* objClicado);
  void ButtonErrado();
  void BtnVoltar();
  bool terminou() const { return fim_.terminou(); }

 private:
  plat::Seq tocarSom(plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip, bool habilitarEsperar);
  plat::Seq tocarSomSubQuestao();
  plat::Seq confere(plat::Obj objClicado);
  plat::Seq carregarNovaQuestao();
  void mostraInteira();  // the whole picture over the figure, which takes no further press
  std::string nome(const std::string& fim) const { return std::to_string(questaoAtual) + "_" + fim; }
  plat::Comp<plat::AudioSource> fonteDe(const std::string& nomeObj) const;
  int partes() const;
  bool ultimaQuestao() const { return static_cast<size_t>(questaoAtual) + 1 >= listaImagens.size(); }
  FinalComum fim_{47, 1};
  bool encerrando_ = false;  // the last part of the last picture was found
};

// A pressable part of a Game1 picture: a press on it is reported to the Game1 on "controle".
class spriteclick : public plat::Component {
 public:
  void OnPointerDown(plat::PointerEvent& e) override;
};

}  // namespace grendo
