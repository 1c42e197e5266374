#pragma once
// The instruction a child reads at the top of an activity screen ("Listen and drag the word to its
// picture"), in the app's language, from the content table's instruction texts. The families' bases
// show it as a screen starts; a scene builder only says which instruction when the base's own does
// not fit (or the table's activity named as the screen or its scene gives one).
//
// One instruction per screen: a screen whose title (a child "Titulo", "<screen>Titulo" or
// "<kind>Titulo") reads something shows only that title, never rewritten; an empty title carries
// the instruction; a screen with no title gets a text "Instrucao" of its own, in the highest strip
// at its top that has room for it beside what the screen shows there (a back button, a sound
// button). The text follows a change of language.
//
//   kit::mostraInstrucao(go(), kit::chaveDaInstrucao(go(), "listen_drag"));
//   canvas->add<kit::Instrucao>()->padrao = "listen_touch";  // a screen with no base of the kit
#include <string>

#include "engine/conteudo_tela.h"
#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace kit {

// "pt", "en" or "es": the language in use, else the one chosen with the flags (stored under
// engine::DLgs::kChaveIdioma; never chosen reads Portuguese).
std::string linguaDoApp();

// The instruction key of a screen: the content table's for the activity named as the screen or as
// its scene (in the book a scene named "CHALLENGE_<book>_<unit>" or "DICTATION_<book>_<unit>" is
// of), else `padrao`.
std::string chaveDaInstrucao(const plat::GameObject& tela, const std::string& padrao);

// Shows the instruction under `chave` at the top of `tela` and gives its text; null, with one log
// line, when the table has no such instruction. Shown again, it rewrites the same text. Our labels
// on the screen's buttons (the table's "back", "start", "check", "listen") follow the app's
// language from then on too.
plat::Text* mostraInstrucao(plat::GameObject& tela, const std::string& chave);

// Writes the instruction under `chave` on a text the screen already has (its title), in the app's
// language, and keeps it following a change of language; one log line when the table has no such
// instruction. Gives the text back (null stays null).
plat::Text* instrucao(plat::Text* texto, const std::string& chave);

// Our labels ("back", "start", "check", "listen", ... of the content table's "labels") in the
// app's language, following a change of it: the engine's one writer of them.
//
//   kit::rotulo(botao, "back");
using engine::rotulo;

// The same for a screen whose base has no start of the kit: on its object, it shows the
// instruction as the screen starts (the table's key for the screen or its scene, else `padrao`).
class Instrucao : public plat::Component {
 public:
  std::string padrao = "listen_touch";
  void Start() override;
};

}  // namespace kit
