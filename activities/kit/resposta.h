#pragma once
// Typed answers: the player's text and the expected word are both upper-cased (full Unicode case
// mapping) and compared character for character. Nothing is trimmed: "CAT " is not "CAT".
#include <string_view>

namespace kit {

bool mesmaResposta(std::string_view digitado, std::string_view esperado);

}  // namespace kit
