/*
 * Reads and rewrites the preference entries that hold a learner's progress: completion flags, best
 * scores and the queue of report records waiting for upload. No state is kept here; each call goes
 * to the preference store, and marking a flag goes through the same validating read as a plain
 * lookup. registraResultado takes the start time from "HoraInicioAtv", so that entry must be
 * stored before an activity's result is recorded.
 */
#include "navigation/progresso.h"

#include "engine/grava_didaticos.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace navigation::progresso {

std::string sufixoJogador() {
  plat::Prefs& p = plat::prefs();
  return p.getString("usuarioMikos") + std::to_string(p.getInt("livroEscolhido")) + p.getString("CodAluno");
}

std::string prefixoAlunoLivro() { return engine::prefixoAlunoLivro(); }

std::string hora() { return plat::format(plat::now(), "HH:mm:ss"); }

std::string tipoDe(const std::string& codigo) { return codigo == "D" ? "DICTATION" : "CHALLENGE"; }

std::optional<std::vector<std::string>> leFlags(const std::string& chave) {
  std::vector<std::string> v = plat::text::split(plat::prefs().getString(chave), '|');
  // Both tests are needed: a cut string gives the wrong count, while 18 parts with one lower-case
  // "s" pass the count and fail on the value.
  bool ok = v.size() == static_cast<size_t>(kSlots);
  for (const std::string& s : v) ok = ok && (s == "S" || s == "N");
  if (!ok) {
    plat::log("progresso: \"" + chave + "\" holds no completion flag string; left as it is");
    return std::nullopt;
  }
  return v;
}

std::optional<std::vector<std::string>> marcaFlag(const std::string& chave, int slot) {
  if (slot < 0 || slot >= kSlots) {
    plat::log("progresso: activity slot " + std::to_string(slot) + " is outside the flag string \"" + chave + "\"");
    return std::nullopt;
  }
  auto v = leFlags(chave);
  if (!v) return std::nullopt;
  (*v)[static_cast<size_t>(slot)] = "S";
  plat::prefs().setString(chave, plat::text::join(*v, "|"));
  return v;
}

std::string registraResultado(const std::string& tipo, int n, int nota, const std::string& fim) {
  plat::Prefs& p = plat::prefs();
  const std::string prefixo = prefixoAlunoLivro();
  const std::string melhor = prefixo + tipo + "_Comp" + std::to_string(n);
  // With 80 stored, a new 75 or 80 writes nothing and a 90 replaces it.
  if (p.getInt(melhor) < nota) p.setInt(melhor, nota);
  // Book 51, activity 3 and score 85 begin the record "*51|3|85|"; the leading '*' is where the
  // upload splits the queue.
  const std::string registro = "*" + std::to_string(p.getInt("livroEscolhido")) + "|" + std::to_string(n) + "|" +
                               std::to_string(nota) + "|" + plat::format(plat::now(), "dd/MM/yyyy") + "|" +
                               p.getString("HoraInicioAtv") + "|" + fim;
  const std::string pendentes = prefixo + tipo + "_Rel";
  p.updateString(pendentes, [&registro](const std::string& antes) { return antes + registro; });
  return pendentes;
}

std::string tituloLivro(int livro) {
  switch (livro) {
    case 51: return "New Orvik 1";
    case 52: return "New Orvik 2";
    case 4: return "Orvik 3";
    case 5: return "Orvik 4";
    default: return "";
  }
}

}  // namespace navigation::progresso
