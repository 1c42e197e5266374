#pragma once
// The book screen of "menuLogado", the controller on the object "controleLivros": one button per book
// the user may open (students: the books of their account; staff: every book of `ListaIdLivros`), an
// entrance of sky, ground, clouds and buttons, the ground bobbing for as long as the screen is loaded,
// the side menu, the mute marker and the avatar panel (after a reachability probe).
//
// Choosing a book stores its id under "livroEscolhido" at once; 0.5 s of selection animation later
// the loading panel starts, which opens the module chooser on top of the menu; a Lab book (ids 10 to
// 46) opens the Lab's lesson list alone instead.
#include <array>
#include <vector>

#include "engine/bloquear_click.h"
#include "engine/kvy_tween.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace navigation {

class AnimacaoTelaLivros : public plat::Component {
 public:
  plat::Obj txtLivros;
  plat::Obj pnlChaoPrincipal;
  plat::Obj pnlCeu;
  plat::Obj pnlAguarde;
  plat::Obj PnlLoading;
  plat::Obj pnlHUD;
  plat::Obj TelaSemInternet, loadInternet;
  plat::Comp<plat::Text> mensagemInternet;
  plat::Obj chaoAzul, chaoVerde;
  std::vector<plat::Obj> ListaNuvens;
  plat::Obj BtnMenu, baseHUD, baseNome, baseEXP;
  plat::Obj scvLivros;
  // Element 0 for book ids below 69, element 1 for 69 and above.
  std::array<plat::Obj, 2> btnLivrosRef;
  std::vector<int> ListaIdLivros;
  plat::Obj PnlFundo, PnlBaseMenu, BtnFecharMenu;
  plat::Obj BtnBanSom;
  std::vector<plat::Obj> ListaLivrosParaAnimar;
  plat::Comp<engine::IKVYTween> IKVYTween;
  bool iniciarAnimacao = false;
  bool podeAnimarChao = true;
  bool podeAnimarLivro = false;
  plat::Comp<engine::BloquearClick> bloquearClick;

  void Start() override;
  void Update() override;

  void SelecionouLivro(int id);
  void IniciarLoading();
  // A Lab book opens the Lab alone (its lesson list) in place of the loading panel, after writing
  // the book's row under "idLivroYuvens" and "posOrdemLivro" and its id under "numLivroEscolhidoMenu".
  void EntrarNoLab(int id);
  void AbrirMenu();
  void FecharMenu();
  void AbrirPainel(plat::GameObject* pnl);
  void FecharPainel(plat::GameObject* pnl);
  void BloquearDesbloquearSom(bool ehParaBloquear);
  void barraExp(float expPct) { (void)expPct; }

  // The ids of `ListaIdLivros` that the logged-in user may open, in list order.
  std::vector<int> livrosMostrados() const;

  plat::Seq Entrada();
  plat::Seq ListaLivros();
  static void alinhaFila(plat::GameObject& content);
  plat::Seq AnimarChao();
  plat::Seq AnimarLivros();
  plat::Seq AnimacaoSelecao(int id);
  plat::Seq FechaMenu();
  // The cloud drift step (the screen does not start it).
};

}  // namespace navigation
