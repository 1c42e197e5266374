#pragma once
// The Orvik adventure's routing: which stage scene belongs to a book, the intro routers that open
// the adventure after the completion-value sync, the intro of the scene "orviInicio", the start-up of
// the last stage and the closing scene.
//
//   "adv1_<n>"       stages of the books 51 and 52         "advOrviFase<n>"   stages of the books 4, 5
//
// With "ComAdventure" "S" the routers open the learner's stored stage (else stage 1) of the Orvik
// books; the Grendo books (47–49) get no stage, their walking map lives in "menuLogado"; any other
// book opens the plain activity menu "EscolheDidaticos". "Sincronia" is unloaded in every case.
#include <string>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/media.h"
#include "platform/ui/ui.h"

namespace navigation {

namespace adventure {

inline constexpr int kUltimaFase = 13;

// 1 for book 51, 2 for 52, 3 for 4, 4 for 5; 0 for any other book.
int idLivroMenuApp(int livro);
// The stage scene of stage n: "adv1_" + n for the books 51 and 52, "advOrviFase" + n for the others.
std::string nomeFase(int livro, int n);
// The same by book number of the routers (1, 2: "adv1_"; else "advOrviFase").
std::string nomeFaseMenuApp(int idLivroMenuApp, int n);
// The key of the stored stage: "faseAtual" + learner key suffix.
std::string chaveFase();
// The stored stage, brought into 1..13 (one debug line when it was outside).
int faseGuardada();
// Whether n is a stage of the map; otherwise one debug line naming `quem`.
bool faseValida(int n, const std::string& quem);
// The picture of the jump button in the interface language: "btPuloAdvOrvi" + 0, 1 or 2.
std::string spritePulo();
// Gives "BT_Pulo" its picture; a missing button is one debug line.
void trocaBotaoPulo();

// Routes after the intro: the stage to open (`temFase`: the learner has a stored stage), the plain
// activity menu, or nothing (Grendo books); then unloads "Sincronia".
void rota(int idLivroMenuApp, bool temFase);

}  // namespace adventure

// The intro router on the object "video" of "Sincronia": switched on when the sync ends in the
// adventure mode, it waits for its video and routes.
class video : public plat::Component {
 public:
  plat::Comp<plat::VideoPlayer> videoIntro;
  float tempoVideo = 3;
  int idLivroMenuApp = 0;

  void Start() override;
  plat::Seq terminouVideo();
};

// The router a scene binds to a button (`iniciaAdventure`).
class orviInicio : public plat::Component {
 public:
  int idLivroMenuApp = 0;

  void Start() override;
  void iniciaAdventure();
};

// The intro of the scene "orviInicio": after `tempo` (or at once by the skip button) it opens the
// learner's stored stage and unloads "orviInicio".
class videoControle : public plat::Component {
 public:
  float tempo = 0.1f;
  plat::Comp<plat::VideoPlayer> video;

  void Awake() override;
  void Start() override;
  plat::Seq espera();
  void pulaIntro();
  void fecha() {}

 private:
  void entrega(bool aposEspera);
  bool entregue_ = false;
};

// The start-up of the last stage: jump button picture, stored stage 13 and the title.
class finalizaAdventure : public plat::Component {
 public:
  plat::Comp<plat::Text> levelTxt;
  plat::Obj CanvasMenuLogado;

  void Start() override;
};

// The closing scene "orviCenaFinal": plays its video, then "menu" replaces every loaded scene.
class videoFinal : public plat::Component {
 public:
  plat::Comp<plat::VideoPlayer> videoIntro;
  float tempo = 5;

  void Start() override;
  plat::Seq aguardoMobile();
};

}  // namespace navigation
