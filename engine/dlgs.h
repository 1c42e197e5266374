#pragma once
// The interface language.
//
// The user's choice is stored as an integer under DLgs::kChaveIdioma (0 Portuguese, 1 English,
// 2 Spanish; never written reads 0). The static current language `DLgs::idioma` is PADRAO until the
// language flags first call SetaIdioma; `Dialogo` texts follow it from then on, one frame late.
//
//   auto* d = titulo->add<engine::Dialogo>();   // on an object that carries a plat::Text
//   d->Textos = {"Olá", "Hello", "Hola"};
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace engine {

class DLgs {
 public:
  enum class IDIOMA : int32_t { PORTUGUES = 0, INGLES = 1, ESPANHOL = 2, PADRAO = 3 };

  // The preference key of the chosen language.
  static constexpr const char* kChaveIdioma = "ZeltoMikosAdventure_idiomaSel";

  // The current interface language; PADRAO until SetaIdioma first runs.
  static IDIOMA idioma;

  // 0, 1, 2 give PORTUGUES, INGLES, ESPANHOL; every other value gives PADRAO.
  static IDIOMA IntToIdioma(int32_t idi);
  // The index into a three-entry text table: INGLES 1, ESPANHOL 2, anything else 0.
  static int32_t IdiomaToInt(IDIOMA idi);
  // Sets `idioma` from a stored key value: 1 INGLES, 2 ESPANHOL, anything else PORTUGUES.
  static void SetaIdioma(int32_t idi);

  // The stored choice (0 when never written).
  static int32_t IdiomaSalvo();

  DLgs() = delete;
};

// Shows, on the text element of its own object, the entry of `Textos` for the current language:
// entry 0 Portuguese, 1 English, 2 Spanish. Until a language is set the element keeps the text the
// scene gave it. The text is rewritten each frame from the frame after the object was enabled; an
// entry that `Textos` lacks leaves the text as it is.
class Dialogo : public plat::Component {
 public:
  std::vector<std::string> Textos;

  void OnEnable() override;

 private:
  plat::Seq Acompanha();
  DLgs::IDIOMA idiomaDoMeuCara = DLgs::IDIOMA::PADRAO;
};

// A marker that scenes may carry; it does nothing.
class Dialogos : public plat::Component {};

}  // namespace engine
