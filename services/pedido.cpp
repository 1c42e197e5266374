#include "services/pedido.h"

#include "platform/core/log.h"
#include "platform/net/net.h"

namespace services::ajuda {

plat::Seq pede(std::string comando, account::Parametros params, std::shared_ptr<std::optional<std::string>> payload) {
  co_await pedeEndereco(account::ClienteServidor::enderecoComando(comando, params), std::move(payload));
}

plat::Seq pedeEndereco(std::string endereco, std::shared_ptr<std::optional<std::string>> payload) {
  plat::HttpResult r = co_await plat::http().get(endereco);
  if (account::ClienteServidor::falhou(r))
    plat::log(account::ClienteServidor::linhaErro(endereco, r.error));
  else
    *payload = account::ClienteServidor::pegaRespostaServidor(r.body);
}

}  // namespace services::ajuda
