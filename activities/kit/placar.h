#pragma once
// The score panel of an activity scene, built in code: the closing step on `dono`, with a hidden
// "painelScore" holding "pcent", "acertouX" after the right mark "marcaAcerto", "errouX" after the
// wrong mark "marcaErro", the banners "congrat" and "tryagain" and a "BtnVoltar" that unloads the
// scene under "CenaChamada". It dims the whole screen and draws above the activity's screens.
//
//   tela->fechamento = kit::placar(canvas)->handle<kit::Fechamento>();
#include <string>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"

namespace kit {

Fechamento* placar(plat::GameObject* dono);
// The same score block for a closing step that is already there (a closer that is its own closing
// step), laid as the last child of `pai` so that it covers what came before.
void placarDe(Fechamento* fim, plat::GameObject* pai);
// A full-screen panel with a large caption, hidden.
plat::GameObject* painelOculto(plat::GameObject* pai, const std::string& nome, const std::string& texto);

}  // namespace kit
