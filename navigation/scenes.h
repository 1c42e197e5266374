#pragma once
// The scenes of this folder, registered by name: "Abertura" (the app's opening scene), "Modulos"
// (the module chooser), "menuLogado" (the main menu and the book screen) and "EscolheDidaticos"
// (the plain activity menu).
//
// "menuLogado": "controleBase" (ControleMenu, IKVYTween, BloquearClick), "controleLivros"
// (AnimacaoTelaLivros), the camera "Main Camera" and the canvas "MainGUI". A script taps the book
// buttons "Livro<id>", "BtnMenu" (side menu: "btnAudioPlayer", "BtnConfiguracoes", closed by
// "BtnFecharMenu" or the backdrop "PnlFundo"), "BtnMensagens", "BtnRelatorio", "BtnRank", "BtnAvatar"
// ("BtnFecharAvatar"), "BtnSom"; behind "BtnConfiguracoes" the PIN pad "BtnSenha0".."BtnSenha9" with
// "campoSenha", "btRecuperar" ("BtnRecuperar2" logs out and clears the PIN), then the settings area
// with "BtnLogout". It reads "Nome", "ValorXP", "TxtLevel", "textoQuantNovaMensagem",
// "mensagemInternet".
#include "platform/core/engine.h"

namespace navigation {

void registerScenes();

void buildAbertura(plat::Scene& s);
void buildModulos(plat::Scene& s);
void buildMenuLogado(plat::Scene& s);
// The plain activity menu: "BtnDic1".."BtnDic18", "BtnCha1".."BtnCha6" (ticks "checkDic<n>",
// "checkCha<n>" under each), "BtnVoltarModulos", the loading panel "TelaLoading".
void buildEscolheDidaticos(plat::Scene& s);

}  // namespace navigation
