#pragma once
// The expected answer of a typing game's input field, on the field's own object; the typing games
// of the third and fourth books read it when the field is submitted.
#include <optional>
#include <string>

#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace dictation {

class textosOrvik3 : public plat::Component {
 public:
  std::string notas =
      "Holds one value only: the text that typed answers are compared with in the typing games of "
      "the third and fourth books.";
  std::string textos;
};

// The expected answer of `campo`; empty (and one debug line) for a missing field or a field
// without a textosOrvik3.
std::optional<std::string> respostaEsperada(const plat::InputField* campo);

}  // namespace dictation
