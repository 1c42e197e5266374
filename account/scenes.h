#pragma once
// The scenes of the account screens.
//
//   "menu"   the login screen (AnimacaoMenu, AcoesMenu on "ScriptsMenu"; language flags on "Bandeiras").
//            Objects a script taps: "TxtEmail" and "TxtSenha" (user name and password fields),
//            "BtnEntrar", "BtnEsqueceuSenha", "BtnCriarConta", "BandeiraPortugues", "BandeiraIngles",
//            "BandeiraEspanhol"; it reads "Alerta" (login messages) and "TelaLoad" (loading overlay).
//            The sign-up, recovery and adults-only gate panels: account/scenes_cadastro.h.
//   "login"  the older login screen: "txtLogUser", "txtLogPassword", "btLogin", "Alerta".
//   "inicio" the splash: loads "menuLogado" alone after 4 s.
//   "Sincronia" the completion-value download (SincronizaBanco on "SincronizaBanco", set to download),
//            stacked on the main menu: "animacaoSincronia" (waiting panel), "textoWait", and the
//            adventure intro object "video" (off; the adventure screens fill it).
#include "platform/core/engine.h"

namespace account {

void registerScenes();

void buildMenu(plat::Scene& s);
void buildLoginAntigo(plat::Scene& s);
void buildInicio(plat::Scene& s);
void buildSincronia(plat::Scene& s);

}  // namespace account
