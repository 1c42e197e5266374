#pragma once
// The rankings screen, component `retornaInfo` of the screen template "Rank": national, school or
// class rankings, over all books or one Orvik book, with the user's own row highlighted.
//
// The class list is asked with one fixed query in which only the user's code varies, and only when
// that code is all digits. A teacher's classes come from the second request; when it fails the
// teacher gets no classes (the first reply does not stand in for it). A ranking reply that a newer
// request superseded is dropped.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/cliente_servidor.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace services {

class retornaInfo : public plat::Component {
 public:
  plat::Obj RankObject;
  plat::Obj infos;
  std::vector<plat::Obj> informacoes;
  std::string idAluno;
  int idLivro = 0;
  int idPais = 0;
  int contagemSplit = 0;
  std::string idGrupo;
  std::string idAcesso = "primeira vez";
  std::string tipoUsuario;
  std::string idEscola;
  plat::Comp<plat::Dropdown> dropLivros, dropPais, dropClasse;
  std::vector<std::string> nomeClasse, idClasse;
  plat::Obj TelaLoading;
  plat::Comp<plat::Text> rotuloNome, rotuloEscola;
  std::vector<plat::Comp<plat::Text>> labelsDropDown;

  void Start() override;

  void destruirRank();
  void FecharRank();
  plat::Seq criaClasse();
  void chamarInfo();
  plat::Seq mostraInfo(int pedido);
  void defineIDLivro();
  void traduzir();

  // The class query of a user code (all digits), filtered on `coluna`; empty for any other code.
  static std::string consultaClasses(const std::string& coluna, const std::string& codigo);

 private:
  static plat::Seq pede(std::string comando, account::Parametros params,
                        std::shared_ptr<std::optional<std::string>> payload);
  int pedidoAtual_ = 0;
};

}  // namespace services
