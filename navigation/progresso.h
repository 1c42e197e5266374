#pragma once
// Progress of a learner: the keys every completion writes and the pieces both completion entries
// (the adventure map's and the activity menu's) share.
//
//   learner key suffix   "usuarioMikos" + "livroEscolhido" (decimal) + "CodAluno"; ends every map
//                        and menu progress key
//   student-book prefix  "livroEscolhido" (decimal) + "CodAluno"; begins the best-score and
//                        pending-report keys
//   flag string          18 values "S" or "N" joined by '|'; slot i of an activity is passed
//   best score           prefix + kind + "_Comp" + n, raised only
//   pending reports      prefix + kind + "_Rel": records "*book|n|score|dd/MM/yyyy|HH:mm:ss|HH:mm:ss"
//                        in completion order, until the upload has delivered them (a record the
//                        upload sent with an unknown outcome carries a seventh field "?1" or "?")
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace navigation::progresso {

inline constexpr const char* kFlagsNovas = "N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N";
inline constexpr int kSlots = 18;
inline constexpr int kNotaAprovacao = 70;

std::string sufixoJogador();
std::string prefixoAlunoLivro();
// The local time as "HH:mm:ss".
std::string hora();

// The kind of a completion code: "D" is a dictation, anything else a challenge.
std::string tipoDe(const std::string& codigo);  // "DICTATION" or "CHALLENGE"

// The 18 values of the flag string under `chave`, or nothing (one debug line) when the key does not
// hold a well-formed string (never created, or damaged).
std::optional<std::vector<std::string>> leFlags(const std::string& chave);
// Sets slot `slot` of the flag string under `chave` to "S" and stores it; the other slots stay.
// Returns the values now stored, or nothing (one debug line, nothing stored) when the string is not
// well formed or the slot is outside 0..17.
std::optional<std::vector<std::string>> marcaFlag(const std::string& chave, int slot);

// Raises the best score of activity n of `tipo` ("CHALLENGE"/"DICTATION") to `nota` and appends
// the report record (start time from "HoraInicioAtv", end time `fim`). Returns the pending key.
std::string registraResultado(const std::string& tipo, int n, int nota, const std::string& fim);

// The book title as the work history names it: 51 "New Orvik 1", 52 "New Orvik 2", 4 "Orvik 3",
// 5 "Orvik 4"; "" for any other book.
std::string tituloLivro(int livro);

}  // namespace navigation::progresso
