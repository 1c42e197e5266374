#pragma once
// The signed-in student the app's screen tests open scenes as: the demo's student 1001 with book
// `livro` chosen, on the activity menu's road (or the adventure's, `comAdventure`).
#include <string>

#include "platform/store/prefs.h"

namespace testes {

inline void alunaNoLivro(int livro, bool comAdventure = false) {
  plat::Prefs& p = plat::prefs();
  p.setString("usuarioMikos", "ana.souza");
  p.setInt("livroEscolhido", livro);
  p.setString("CodAluno", "1001");
  p.setString("ComAdventure", comAdventure ? "S" : "N");
}

}  // namespace testes

namespace testes {

// An account signed in and kept, as the login leaves it: its record ("AlunoLogado"), code, user
// name and books ("IdLivrosCadastrados").
inline void contaSalva(const std::string& codigo, const std::string& registro, const std::string& usuario,
                       const std::string& livros) {
  plat::Prefs& p = plat::prefs();
  p.setString("AlunoLogado", registro);
  p.setString("CodAluno", codigo);
  p.setString("usuarioMikos", usuario);
  p.setString("IdLivrosCadastrados", livros);
  p.setString("loginSalvo", "sim");
}

}  // namespace testes
