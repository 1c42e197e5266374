#pragma once
// A web-service command of the school-service screens: its payload into `*payload`; left empty,
// with the debug line of the failed command, when no page came.
#include <memory>
#include <optional>
#include <string>

#include "account/cliente_servidor.h"
#include "platform/core/seq.h"

namespace services::ajuda {

plat::Seq pede(std::string comando, account::Parametros params, std::shared_ptr<std::optional<std::string>> payload);
// The same for a command address already built (ClienteServidor::enderecoComando and more).
plat::Seq pedeEndereco(std::string endereco, std::shared_ptr<std::optional<std::string>> payload);

}  // namespace services::ajuda
