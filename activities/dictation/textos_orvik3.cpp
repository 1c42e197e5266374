/*
 * Reads the expected answer from the component beside a submitted input field; an empty stored
 * text still returns a value, unlike the two logged failures.
 */
#include "activities/dictation/textos_orvik3.h"

#include "platform/core/log.h"

namespace dictation {

std::optional<std::string> respostaEsperada(const plat::InputField* campo) {
  if (!campo) {
    plat::log("typing game: no input field submitted");
    return std::nullopt;
  }
  const auto* t = campo->gameObject()->get<textosOrvik3>();
  if (!t) {
    plat::log("typing game: field \"" + campo->gameObject()->name() + "\" holds no expected answer");
    return std::nullopt;
  }
  return t->textos;
}

}  // namespace dictation
