#pragma once
// The loading panel of the book screen: after a book was chosen it plays a short logo animation and
// hands over to the module chooser "Modulos", loaded on top of the main menu.
//
//   GameObject* pnl = navigation::buildLoadingPanel(canvas);   // switched off, inside "menuLogado"
//   auto* l = pnl->get<navigation::Loading>();
//   l->cameraMenuLogado = camera;
//   l->desabilitaEmGame = {hud, livros};
//   ...
//   pnl->setActive(true);
//   l->IniciarLoading();   // 4 s later: menu objects off, "Modulos" on top, panel off
#include <vector>

#include "engine/kvy_tween.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace navigation {

class Loading : public plat::Component {
 public:
  // The main menu's camera object; destroyed at the hand-over for books 51 and 69.
  plat::Obj cameraMenuLogado;
  plat::Obj LogoZelto;
  // Four clouds, in order.
  std::vector<plat::Obj> ListaNuvens;
  // The frame of the progress bar, and the bar.
  plat::Obj LoadBorda;
  plat::Obj LoadBarra;
  // Objects of the main menu switched off when the module chooser opens.
  std::vector<plat::Obj> desabilitaEmGame;
  // When empty the panel only animates and hands over to nothing.
  plat::Obj Game;
  // Taken from the panel's own object when the loading starts.
  plat::Comp<engine::IKVYTween> IKVYTween;

  // Starts the animation and, when `Game` is set, the hand-over 4 s later.
  void IniciarLoading();
  // Loads "Modulos" on top; for the books 51 and 69 the main menu's camera object goes.
  void Modulos();
  // Loads "Sincronia" on top.
  void Sincro();
  // Loads the active scene again, alone.
  void VoltaGame();

 private:
  plat::Seq PassaParaModulos();
};

// The loading panel "PnlLoading" under `parent` (a canvas or a full-screen node), switched off:
// "LogoZelto", clouds "Nuvem0".."Nuvem3", the frame "LoadBorda" (switched off until the animation
// shows it) with the bar "LoadBarra" inside, an IKVYTween and the Loading component. `Game` is set
// to the panel itself, so the hand-over runs; the scene sets `cameraMenuLogado` and
// `desabilitaEmGame`.
plat::GameObject* buildLoadingPanel(plat::GameObject* parent);

}  // namespace navigation
