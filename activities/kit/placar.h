#pragma once
// The score panel of an activity scene, built in code: the closing step on `dono`, with a hidden
// "painelScore" holding "pcent", "acertouX" after the right mark "marcaAcerto", "errouX" after the
// wrong mark "marcaErro", the banners "congrat" and "tryagain" and a "BtnVoltar" that unloads the
// scene under "CenaChamada". It dims the whole screen and draws above the activity's screens.
//
//   tela->fechamento = kit::placar(canvas)->handle<kit::Fechamento>();
//
// A family whose screens and tests know the block by other names gives them in `NomesDoPlacar`:
//
//   kit::NomesDoPlacar n;  n.painel = "PainelScore";  n.pcent = "TxtPorcentagem";  ...
//   fim->fechamento = kit::placar(canvas, n);
#include <string>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"

namespace kit {

// The object names of the score block.
struct NomesDoPlacar {
  std::string painel = "painelScore";
  std::string pcent = "pcent";
  std::string acertos = "acertouX";
  std::string erros = "errouX";
  std::string congrat = "congrat";  // the banner of a pass
  std::string congratTexto = "congratTexto";  // its caption
  std::string tryagain = "tryagain";  // the banner of a fail
  std::string tryagainTexto = "tryagainTexto";
};

Fechamento* placar(plat::GameObject* dono, const NomesDoPlacar& nomes = {});
// The same score block for a closing step that is already there (a closer that is its own closing
// step), laid as the last child of `pai` so that it covers what came before.
void placarDe(Fechamento* fim, plat::GameObject* pai, const NomesDoPlacar& nomes = {});
// A full-screen panel with a large caption, hidden.
plat::GameObject* painelOculto(plat::GameObject* pai, const std::string& nome, const std::string& texto);

}  // namespace kit
