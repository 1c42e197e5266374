#pragma once
// The sign-up, recovery and adults-only gate panels of the login screen "menu", built into the
// panels that buildMenu lays out and bound to AcoesMenu.
//
// Objects a script taps or types into:
//   login panel   "BtnCriarConta" (sign-up), "BtnEsqueceuSenha" (recovery)
//   panel 1       "BtnAvancar1" (opens the adults-only gate), "BtnVoltar1"
//   gate          "Numero0".."Numero9" (digit buttons), "BtnFecharPais"; reads "textoNumeros"
//   panel 2       "codigoCadastro", "nomeCadastro", "dataNasciCadastro" (fixed date, not editable),
//                 "senhaCadastro", "senhaConfirmCadastro", "eMailCadastro", "BtnCadastrar", "BtnVoltar2",
//                 "BtnPedirCodigo" (the registration-code panel: "emailRecuperaCodigo",
//                 "btnEnviaCodigo", "BtnFecharCodigo"; reads "AlertaEnviaCodigo");
//                 reads "alertaNome", "alertaData", "alertaSenha", "alertaEmail", "alertaCodigo"
//   panel 3       "BtnMenino", "BtnMenina", "BtnClasse1".."BtnClasse4", "nomeAvatarCadastro",
//                 "BtnCadastrar2", "BtnVoltar3"; reads "alertaNomeAvatar", "alertaEscolhaAvatar"
//   panel 4       "BtnSim", "BtnNao" (share question "BtnCompartilhar"), "BtnNivel0".."BtnNivel3",
//                 "btSalvarCadastro", "BtnVoltar4"; result box "mensagemCadastro" with
//                 "tituloMensCadastro", "mensagCadastro" and "BtnFechaMensagem"
//   recovery      "inputEmailRecuperaSenha", "btnEnviarSenha", "BtnVoltarRecuperar"; reads
//                 "AlertaRecuperaSenha"; notice "PnlAviso" with "tituloConfiraEmail",
//                 "mensagemConfiraEmail", "btOkConfiraEmail"
#include "platform/core/object.h"

namespace account {

class AcoesMenu;
class AnimacaoMenu;

void buildPaineisCadastro(plat::GameObject* canvas, AnimacaoMenu* anim, AcoesMenu* acoes);

}  // namespace account
