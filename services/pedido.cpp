#include "services/pedido.h"

#include "platform/core/log.h"
#include "platform/net/net.h"

namespace services::ajuda {

plat::Seq pede(std::string comando, account::Parametros params, std::shared_ptr<std::optional<std::string>> payload) {
  co_await pedeEndereco(account::ClienteServidor::enderecoComando(comando, params), std::move(payload));
}

// Sent through the service's client: a command that changes the service's data goes out as a write,
// on a connection of its own, which the transport never sends again.
plat::Seq pedeEndereco(std::string endereco, std::shared_ptr<std::optional<std::string>> payload) {
  plat::HttpResult r = co_await account::ClienteServidor::pedeEndereco(endereco);
  if (account::ClienteServidor::falhou(r))
    plat::log(account::ClienteServidor::linhaErro(endereco, r.error));
  else
    *payload = account::ClienteServidor::pegaRespostaServidor(r.body);
}

}  // namespace services::ajuda
