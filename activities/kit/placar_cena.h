#pragma once
// Scene pieces of the closing step, for the builders of activity scenes: a covering panel (switched
// off) and the score block of `Fechamento` on it.
#include <string>

#include "activities/kit/fechamento.h"
#include "platform/core/object.h"

namespace kit {

// A panel over its parent with a caption "<nome>Texto" showing `texto`.
plat::GameObject* painelOculto(plat::GameObject* pai, const std::string& nome, const std::string& texto,
                               bool ativo = false);
// On `dono`: a `Fechamento` whose score panel "painelScore" (on `canvas`, switched off) holds the
// texts "pcent", "acertouX", "errouX" and the banners "congrat" and "tryagain".
Fechamento* placar(plat::GameObject* canvas, plat::GameObject* dono);

}  // namespace kit
