/*
 * Records the start of an activity in the preferences and in Uteis, and counts prizes per student
 * and book. The two components meet on the scene's "controle", where the prize counter reads the
 * book code from the recorder.
 */
#include "engine/grava_didaticos.h"

#include "engine/uteis.h"
#include "engine/var_padrao.h"
#include "platform/core/engine.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/core/statics.h"

namespace engine {
namespace {

// The start record is the only writer of these statics.
const bool registered = plat::Statics::add([] {
  Uteis::hini.clear();
  Uteis::Licao.clear();
});

}  // namespace

// The parts are joined without a separator: book 51 and student code "A7" give "51A7".
std::string prefixoAlunoLivro() {
  plat::Prefs& p = plat::prefs();
  return std::to_string(p.getInt("livroEscolhido")) + p.getString("CodAluno");
}

void gravaDidaticos::Start() {
  plat::Prefs& p = plat::prefs();
  HoraIni = plat::format(plat::now(), "HH:mm:ss");
  p.setInt(prefixoAlunoLivro() + siglaLivro + "_jogoSelecionado", Game);
  Uteis::hini = Uteis::pegaHora();
  Uteis::Licao = std::to_string(Game);
  p.setInt("totalJogo", 0);
  p.setInt("NumeroJogoAtv", Game);
}

void gravaPremiacao::Start() {
  // The record of this screen: a scene underneath may carry a "controle" of its own.
  plat::GameObject* controle = ControleDaCena(go(), false);
  scriptGrDid = controle ? controle->get<gravaDidaticos>() : nullptr;
  if (!scriptGrDid) return;
  plat::log("SIGLA LIVRO É: " + scriptGrDid->siglaLivro);
  const std::string chave =
      prefixoAlunoLivro() + scriptGrDid->siglaLivro + (dinheiro ? "_premiacao_dinheiro" : "_premiacao_moeda");
  plat::Prefs& p = plat::prefs();
  // A key never written reads 0, so the first prize stores 1.
  p.setInt(chave, p.getInt(chave) + 1);
}

// `siglaLivro` is left empty here; the caller must set it before Start runs, because Start builds
// its key from it.
gravaDidaticos* registraInicio(plat::Scene& s, int32_t jogo, gravaDidaticos::tipo t) {
  auto* registro = s.create("controle")->add<gravaDidaticos>();
  registro->Game = jogo;
  registro->tipoGame = t;
  return registro;
}

}  // namespace engine
