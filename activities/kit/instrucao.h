#pragma once
// The instruction a screen shows at its top, in the app's language: the texts under a key of the
// content table's "instructions" (English, Portuguese, Spanish).
//
//   kit::instrucao(plat::ui::text(tela, "Titulo", {0, 470, 1400, 80}, "", 40), "listen_drag");
#include <string>

#include "platform/ui/ui.h"

namespace kit {

// Writes the instruction under `chave` on the text, in the stored language (Portuguese when none
// was chosen), and keeps it following the language. A key the table lacks leaves the text empty
// (one log line).
plat::Text* instrucao(plat::Text* texto, const std::string& chave);

// The instruction under `chave` in the stored language.
std::string textoDaInstrucao(const std::string& chave);

}  // namespace kit
