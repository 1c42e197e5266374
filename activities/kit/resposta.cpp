/*
 * Judges a typed answer by upper-casing both sides: "cat" matches "CAT".
 */
#include "activities/kit/resposta.h"

#include "platform/text/text.h"

namespace kit {

bool mesmaResposta(std::string_view digitado, std::string_view esperado) {
  return plat::text::upper(digitado) == plat::text::upper(esperado);
}

}  // namespace kit
