#pragma once
// The controller of an adventure stage (on the object "Scripts" of each stage scene) and the
// adventure map's completion entry.
//
// A stage starts from the keys alone: it creates the learner's map flag strings on a first entry,
// places the character (beside the portal when arriving from a later stage, in front of the stones
// when back from an activity, else at the start), shows the stones of passed activities with their
// passed pictures and opens the portal when both activities of the stage are passed, and stores
// itself as the learner's stage. Stone A of an odd stage is dictation 3k+1 of stage 2k+1, stone B
// dictation 3k+2; stone A of an even stage 2k is challenge k, stone B dictation 3k.
//
// While a stage is up, the main menu underneath (its canvas "MainGUI") is switched off: nothing of
// it shows or takes a tap; a stage that goes without another one after it gives the menu back.
// An activity opened from a stone closes itself by unloading its scene (its back button, by the
// name under "CenaChamada"): once nothing is stacked on the stage any more, the stage comes back
// rebuilt, in front of the stones, with its music and multi-touch on.
//
//   // an activity opened from a stage, at its end ("totalJogo" already stored):
//   navigation::principalAdventure::completouAtv("C");
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace navigation {

class principalAdventure : public plat::Component {
 public:
  // The stage component now awake; empty when no stage is loaded.
  static plat::Comp<principalAdventure> instance;
  // The stage's loading canvas object ("Canvas - Loading").
  static plat::Obj Loading;
  // Copies of the stage's stone pictures and renderers.
  inline static std::string A_sprite, B_sprite, A_efeito_sprite, B_efeito_sprite;
  inline static plat::Comp<plat::SpriteRenderer> spriteRenderA, spriteRenderB;
  // The character stands in an activity zone (written by the character only).
  inline static bool liberaAtv = false;

  // Set in the scene.
  int faseAtual = 1;
  plat::Obj portal;
  plat::Obj Player;
  plat::Obj posiInicio;
  plat::Obj posiPortal;
  plat::Obj posiaAtividades;
  plat::Obj camera;
  plat::Comp<plat::Image> preto;
  plat::Obj checkPointOBJ;
  std::string spriteA, spriteB, spriteEfeitoA, spriteEfeitoB;
  plat::Comp<plat::SpriteRenderer> RendererA, RendererB;
  // Found at start.
  plat::Obj CanvasMenuLogado;
  plat::Obj posiPortalLiberado;
  plat::Comp<plat::Text> levelTxt;
  // An activity is being opened: a second opening waits 6 s.
  bool chamou = false;
  // The character has touched the checkpoint.
  bool checkpoint = false;

  void Awake() override;
  // The stage start (see above).
  void Start() override;
  void OnDisable() override;

  // The scene of activity `numAtv` of the book: "DICTATION_52_1" (`tipo` "D"), "CHALLENGE_52_1".
  static std::string cenaDaAtividade(const std::string& tipo, int numAtv);
  // Open dictation or challenge `numAtv` of the book when the character stands in the stones' zone.
  void chamaGameDic(int numAtv);
  void chamaGameCha(int numAtv);
  // Loading canvas on, 2 s, the activity's scene on top (its name stored under "CenaChamada"
  // first), loading canvas off; then, once no scene is stacked on the stage any more, the return.
  plat::Seq carregaCenaDidatico(std::string nomeCena);
  // Back from an activity: "retornouDoDidatico" + suffix "S", multi-touch on, this stage unloaded
  // and loaded afresh on top of what lies under it.
  void voltaDaAtividade();
  // Clears `chamou` 6 s after an opening.
  plat::Seq VoltaLiberar();
  // Shows the portal and moves it to "posiPortalLiberado": 2 s delay, 1 s movement.
  void liberaPortal();
  void fimAniPortal();
  // The reset button: black fade, the character back to where it entered the stage.
  void reiniciaposicao();
  // After a fall: the character back at the checkpoint (once touched) or at the start.
  void perdeu();
  // Enables the canvas of the main menu's "MainGUI", when it exists: its head-up display shows over
  // the stage (the loading panel switched the rest of the menu off).
  void ativavaHUDMenu();
  void atvAtivada() {}
  void atvDesativada() {}
  // The stored stage ("faseAtual" + suffix) and the chosen book.
  static int GetNumFaseAtual();
  static int numeroLivro();

  // The learner key suffix: "usuarioMikos" + "livroEscolhido" + "CodAluno".
  static std::string nomeJogador();
  // The local time as "HH:mm:ss".
  static std::string gravaHora();

  // The adventure map's completion entry. `tipo` "D" is a dictation, any other a challenge. Marks
  // slot "atvJogadaOrvi" − 1 of "dicsCompletos"/"chasCompletos" + suffix when "totalJogo" is 70 or
  // more, raises the best score and appends the report record of activity "NumeroJogoAtv", then
  // starts GravaRelatorio on the stage.
  static void completouAtv(std::string tipo);

  // The report upload of the map: waits 0.2 s, then sends the pending records.
  plat::Seq GravaRelatorio();
  // The book title sent with the work history ("New Orvik 1", …; "" for other books).
  static std::string CodParaLivro(int livro);
  // One list upload: gravaDados with vlr=Propriedade and texto_gravar=aGravar; logs the outcome.
  plat::Seq GraveAtividadesCompletadasBanco(std::string Propriedade, std::string aGravar);

 private:
  void chamaGame(const std::string& tipo, int numAtv);
  void regraPortal();
  void posiciona(plat::GameObject* onde, float camX, float camY);
  void clareia();
  void musicaSegueSom();
  bool temCenaPorCima() const;
};

// An activity stone: a tap on its collider opens its activity through the stage's controller. A
// stone whose scene the app has not is switched off at start: its collider off, its picture dimmed,
// one log line naming the scene.
class clickPedraAtv : public plat::Component {
 public:
  std::string tipoAtv = "D";  // "D" a dictation, else a challenge
  plat::Comp<principalAdventure> scriptPrincipal;
  int numAtividade = 1;

  void Start() override;
  void OnMouseDown() override;
};

// The close action of an activity played from the map: back to the stage, in front of the stones.
class tiraEleMesmo : public plat::Component {
 public:
  void cenaSeFecha();
  // "S" under "retornouDoDidatico" + suffix and multi-touch on: the next stage start comes back
  // from an activity.
  static void marcaRetorno();
  // The same close action started on `quem`'s object.
  static void fecha(plat::Component& quem);
};

// A substitute activity: the stage's number as activity number, completed by a bound button.
class orvi_atvPF77 : public plat::Component {
 public:
  int numAtv = 0;
  std::string tipo = "D";

  void Start() override;
  void completarAtv();
};

// A substitute challenge that F1 completes with 100 % and closes.
class pf77 : public plat::Component {
 public:
  int totaliza = 0;
  plat::Obj painelScore;
  bool fimm = false;

  void Update() override;
};

}  // namespace navigation
