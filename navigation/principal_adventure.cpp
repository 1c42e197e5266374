#include "navigation/principal_adventure.h"

#include "account/cliente_servidor.h"
#include "navigation/progresso.h"
#include "navigation/relatorio.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"

namespace navigation {

plat::Comp<principalAdventure> principalAdventure::instance;
plat::Obj principalAdventure::Loading;

namespace {
const bool registrado = plat::Statics::add([] {
  principalAdventure::instance = {};
  principalAdventure::Loading = {};
});
}  // namespace

void principalAdventure::Awake() { instance = handle<principalAdventure>(); }

std::string principalAdventure::nomeJogador() { return progresso::sufixoJogador(); }

std::string principalAdventure::gravaHora() { return progresso::hora(); }

std::string principalAdventure::CodParaLivro(int livro) { return progresso::tituloLivro(livro); }

void principalAdventure::completouAtv(std::string tipo) {
  plat::Prefs& p = plat::prefs();
  if (Loading) Loading->setActive(false);
  plat::log("==> atividade completada no mapa (" + tipo + ")");
  const std::string sufixo = nomeJogador();
  p.setString("retornouDoDidatico" + sufixo, "S");
  const int k = p.getInt("atvJogadaOrvi" + sufixo);
  const std::string kind = progresso::tipoDe(tipo);
  if (p.getInt("totalJogo") >= progresso::kNotaAprovacao)
    progresso::marcaFlag((kind == "DICTATION" ? "dicsCompletos" : "chasCompletos") + sufixo, k - 1);

  const int n = p.getInt("NumeroJogoAtv");
  const std::string fim = gravaHora();
  const std::string pendentes = progresso::registraResultado(kind, n, p.getInt("totalJogo"), fim);
  plat::log("==> pendentes " + pendentes + ": " + p.getString(pendentes));

  if (!instance) {
    plat::log("principalAdventure: no stage loaded; the report waits for the next completion");
    return;
  }
  instance->start(instance->GravaRelatorio());
}

plat::Seq principalAdventure::GravaRelatorio() { co_await relatorio::envia(relatorio::Comeco::Espera); }

plat::Seq principalAdventure::GraveAtividadesCompletadasBanco(std::string Propriedade, std::string aGravar) {
  plat::HttpRequestPtr req =
      account::ClienteServidor::comando("gravaDados", {{"vlr", Propriedade}, {"texto_gravar", aGravar}});
  plat::HttpResult r = co_await req;
  if (r.error.empty())
    plat::log("==> GRAVADO BANCO... " + account::ClienteServidor::pegaRespostaServidor(r.body));
  else
    plat::log("gravaDados: Error: " + r.error);
}

}  // namespace navigation
