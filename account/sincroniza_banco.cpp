/*
 * Moves the 33 completion values of each kind between the preference store and the web service.
 * Start picks the direction: an upload joins the stored values into one list and sends it, while a
 * download waits, fetches both lists in turn, merges them slot by slot and then switches to the
 * next screen. Both directions build their keys from the same student-and-book prefix, so that
 * must be set before either runs. The two download flags are shared by all instances.
 */
#include "account/sincroniza_banco.h"

#include <algorithm>
#include <optional>

#include "account/cliente_servidor.h"
#include "account/registro_login.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace account {

namespace {
const char* tipoLista(bool desafio) { return desafio ? "CHALLENGE_Comp" : "DICTATION_Comp"; }
// Index 0 is the dictations, 1 the challenges.
bool baixados[2] = {false, false};
const bool registrado = plat::Statics::add([] { baixados[0] = baixados[1] = false; });
}  // namespace

bool SincronizaBanco::baixou(bool desafio) { return baixados[desafio ? 1 : 0]; }

std::string SincronizaBanco::URL() { return ClienteServidor::URL_Executa() + "comando="; }

std::string SincronizaBanco::prefixo() { return prefixoAlunoLivro(); }

std::string SincronizaBanco::nomeLista(bool desafio) { return prefixo() + tipoLista(desafio); }

std::string SincronizaBanco::chave(bool desafio, int slot) { return nomeLista(desafio) + std::to_string(slot); }

std::string SincronizaBanco::montaLista(bool desafio) {
  const std::string nome = nomeLista(desafio);
  std::string lista;
  for (int i = 0; i < kSlots; ++i) lista += std::to_string(plat::prefs().getInt(nome + std::to_string(i))) + ",";
  return lista;
}

bool SincronizaBanco::gravaLista(bool desafio, const std::string& lista) {
  std::vector<std::string> pecas = plat::text::split(lista, ',');
  // "100,95," splits into "100", "95" and "", leaving two values; "100,95" without the final comma
  // would keep only 100.
  pecas.pop_back();  // the text after the last ',' (empty in a well-formed list) is never a value
  if (pecas.size() > static_cast<size_t>(kSlots)) {
    plat::log("SincronizaBanco: " + std::string(tipoLista(desafio)) + " list with " + std::to_string(pecas.size()) +
              " values (at most 33): nothing stored");
    return false;
  }
  // Everything is parsed before the first write, so one bad piece leaves all slots untouched.
  std::vector<int> valores;
  for (const std::string& p : pecas) {
    std::optional<int> v = plat::text::parseInt(p);
    if (!v) {
      plat::log("SincronizaBanco: " + std::string(tipoLista(desafio)) + " list holds \"" + p +
                "\", not a number: nothing stored");
      return false;
    }
    valores.push_back(*v);
  }
  const std::string nome = nomeLista(desafio);
  for (size_t d = 0; d < valores.size(); ++d) {
    const std::string k = nome + std::to_string(d);
    plat::prefs().setInt(k, std::max(plat::prefs().getInt(k), valores[d]));
  }
  return true;
}

void SincronizaBanco::Start() {
  if (Inicio)
    start(PegaBanco());
  else if (TIPO == "Challenge")
    processaCha();
  else
    processaDic();
}

void SincronizaBanco::processaCha() { start(Grave(nomeLista(true), montaLista(true))); }

void SincronizaBanco::processaDic() { start(Grave(nomeLista(false), montaLista(false))); }

// Takes its strings by value because the coroutine outlives the caller's temporaries across
// co_await.
plat::Seq SincronizaBanco::Grave(std::string Propriedade, std::string aGravar) {
  plat::HttpRequestPtr req = ClienteServidor::comando("gravaDados", {{"vlr", Propriedade}, {"texto_gravar", aGravar}});
  plat::HttpResult r = co_await req;
  if (!ClienteServidor::falhou(r)) plat::log("GRAVADO BANCO...");
}

plat::Seq SincronizaBanco::baixa(bool desafio) {
  // Cleared before the request, so baixou is false while it runs and stays so on the early return
  // below.
  baixados[desafio ? 1 : 0] = false;
  plat::HttpRequestPtr req = ClienteServidor::comando("pegaDados", {{"vlr", nomeLista(desafio)}});
  plat::HttpResult r = co_await req;
  if (ClienteServidor::falhou(r)) {
    plat::log("SincronizaBanco: pegaDados " + std::string(tipoLista(desafio)) + ": " + r.error);
    co_return;
  }
  baixados[desafio ? 1 : 0] = gravaLista(desafio, ClienteServidor::pegaRespostaServidor(r.body));
}

// The routing runs whether or not the downloads succeeded, so a failed connection does not hold
// the student on the waiting screen.
plat::Seq SincronizaBanco::PegaBanco() {
  co_await plat::wait(3);
  co_await baixa(true);
  co_await baixa(false);
  encaminha();
}

void SincronizaBanco::encaminha() {
  if (plat::prefs().getString("ComAdventure") == "S") {
    if (video) video->setActive(true);
  } else {
    plat::engine().unloadScene("Sincronia");
    plat::engine().loadScene("EscolheDidaticos", plat::LoadMode::Additive);
  }
  if (textoWait) textoWait->text = "";
  if (animacaoSincronia) animacaoSincronia->setActive(false);
}

void SincronizaBanco::Sincroniza() { start(PegaBanco()); }

}  // namespace account
