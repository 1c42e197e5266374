#include "services/pedido.h"

#include "platform/core/log.h"
#include "platform/net/net.h"

namespace services::ajuda {

plat::Seq pede(std::string comando, account::Parametros params, std::shared_ptr<std::optional<std::string>> payload) {
  plat::HttpRequestPtr req = account::ClienteServidor::comando(comando, params);
  const std::string endereco = req->url;
  plat::HttpResult r = co_await req;
  if (account::ClienteServidor::falhou(r))
    plat::log(account::ClienteServidor::linhaErro(endereco, r.error));
  else
    *payload = account::ClienteServidor::pegaRespostaServidor(r.body);
}

}  // namespace services::ajuda
