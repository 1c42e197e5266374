/*
 * Reads the JSON tables into maps and answers lookups from them. loadFolder feeds each file to
 * loadJson, which builds temporary maps first and merges them only when the whole file has been
 * read, so a bad file leaves the table as it was. Entries loaded later replace earlier ones with
 * the same key. The lookups don't change the table and give an empty result for an unknown key;
 * the shared table is filled on the first call of conteudo().
 */
#include "engine/conteudo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace engine {

namespace {

// The member of an object, or null when there is none.
const nlohmann::json& membro(const nlohmann::json& o, const char* nome) {
  // Static because a reference to it is returned. Being null, it is neither an array nor an
  // object, so callers see a missing member as an empty one.
  static const nlohmann::json nada;
  if (!o.is_object()) return nada;
  auto it = o.find(nome);
  return it == o.end() ? nada : *it;
}

// Absent fields become "". An entry that isn't an object, or a field that isn't a string, throws,
// and loadJson then drops the file.
std::vector<ItemConteudo> itens(const nlohmann::json& lista) {
  std::vector<ItemConteudo> out;
  if (!lista.is_array()) return out;
  for (const auto& i : lista)
    out.push_back({i.value("text", ""), i.value("picture", ""), i.value("clip", "")});
  return out;
}

// The missing activities already reported (one line per name, until the statics are reset).
std::set<std::string>& avisadas() {
  static std::set<std::string> s;
  return s;
}
const bool g_zera = plat::Statics::add([] { avisadas().clear(); });

}  // namespace

bool Conteudo::loadJson(std::string_view text) {
  // With exceptions switched off, broken JSON yields a discarded value, which fails the object
  // test below just as an array or a number does.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    plat::log("content: a table file that is not a JSON object was left out");
    return false;
  }
  try {
    std::map<std::tuple<int, int, std::string>, AtividadeConteudo> atividades;
    // A file holds one book ("book" and "units") or several ("books": [{"book", "units"}, ...]).
    auto leLivro = [&](const nlohmann::json& l) {
      const int livro = membro(l, "book").is_object() ? membro(l, "book").value("id", 0) : 0;
      const nlohmann::json& unidades = membro(l, "units");
      for (const auto& u : unidades.is_array() ? unidades : nlohmann::json::array()) {
        const int unidade = u.value("unit", 0);
        // In a file whose book id is 5, a unit with "book": 6 is stored under 6, and a unit
        // without that member under 5.
        const int livroDaUnidade = u.value("book", livro);  // a book's file may hold the units of a second book
        const nlohmann::json& lista = membro(u, "activities");
        for (const auto& a : lista.is_array() ? lista : nlohmann::json::array()) {
          AtividadeConteudo at{a.value("activity", ""), a.value("instruction", ""), itens(membro(a, "words")),
                               itens(membro(a, "sentences"))};
          // std::move is only a cast, so at.nome is still whole when the key copies it; the move
          // happens in the assignment after that. A repeated key keeps the last activity.
          atividades[{livroDaUnidade, unidade, at.nome}] = std::move(at);
        }
      }
    };
    // A file in the several-books form has no "units" at the top, so this call adds nothing for
    // it.
    leLivro(doc);
    const nlohmann::json& livros = membro(doc, "books");
    for (const auto& l : livros.is_array() ? livros : nlohmann::json::array()) leLivro(l);
    std::map<std::string, std::string> clips;
    // Iterating over a null value visits nothing, so a file may leave out this section, and
    // likewise the two below.
    for (const auto& [nome, c] : membro(doc, "clips").items()) clips[nome] = c.value("text", "");
    std::map<std::string, std::map<std::string, std::string>> instrucoes;
    for (const auto& [chave, linguas] : membro(doc, "instructions").items())
      for (const auto& [lingua, texto] : linguas.items()) instrucoes[chave][lingua] = texto.get<std::string>();
    std::map<std::string, std::map<std::string, std::string>> rotulos;
    for (const auto& [chave, linguas] : membro(doc, "labels").items())
      for (const auto& [lingua, texto] : linguas.items()) rotulos[chave][lingua] = texto.get<std::string>();
    // All read: only now does the table change.
    for (auto& [k, v] : atividades) atividades_[k] = std::move(v);
    for (auto& [k, v] : clips) clips_[k] = std::move(v);
    // Replaces the whole set of languages under a key. If a later file gives a key only in "pt",
    // the "en" text from an earlier file is gone.
    for (auto& [k, v] : instrucoes) instrucoes_[k] = std::move(v);
    for (auto& [k, v] : rotulos) rotulos_[k] = std::move(v);
  } catch (const nlohmann::json::exception& e) {
    plat::log(std::string("content: a table file was left out (") + e.what() + ")");
    return false;
  }
  return true;
}

bool Conteudo::loadFolder(const std::string& dir) {
  std::error_code ec;
  std::vector<std::filesystem::path> arquivos;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") arquivos.push_back(e.path());
  // A folder that can't be opened sets ec and gives an empty range, so the loop above is skipped
  // and the failure shows up here.
  if (ec) {
    plat::log("content: cannot read the folder " + dir);
    return false;
  }
  // Directory order is unspecified; sorting fixes which file wins when two define the same key.
  std::sort(arquivos.begin(), arquivos.end());
  bool tudo = true;
  for (const auto& p : arquivos) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // A file that can't be opened yields empty text, which fails to parse and is reported like any
    // other bad file. The remaining files are still loaded.
    if (!loadJson(ss.str())) {
      plat::log("content: " + p.filename().string() + " was not read");
      tudo = false;
    }
  }
  return tudo;
}

const AtividadeConteudo& Conteudo::atividade(int livro, int unidade, const std::string& nome) const {
  auto it = atividades_.find({livro, unidade, nome});
  if (it != atividades_.end()) return it->second;
  (void)g_zera;
  static const AtividadeConteudo vazia;
  const std::string chave = std::to_string(livro) + "/" + std::to_string(unidade) + "/" + nome;
  // insert reports true only for a name not yet in the set, which limits the log to one line per
  // name.
  if (avisadas().insert(chave).second) plat::log("content: no activity " + chave + " in the table");
  return vazia;
}

std::string Conteudo::textoDoClip(const std::string& clip) const {
  auto it = clips_.find(clip);
  return it == clips_.end() ? "" : it->second;
}

bool Conteudo::ehInstrucao(const std::string& texto) const {
  // Keeps empty text from matching a translation that was left empty.
  if (texto.empty()) return false;
  for (const auto& [chave, linguas] : instrucoes_)
    for (const auto& [lingua, t] : linguas)
      if (t == texto) return true;
  return false;
}

std::string Conteudo::instrucao(const std::string& chave, const std::string& lingua) const {
  auto it = instrucoes_.find(chave);
  // Uses find at both levels because operator[] would add entries and isn't available on a const
  // map.
  if (it == instrucoes_.end()) return "";
  auto t = it->second.find(lingua);
  return t == it->second.end() ? "" : t->second;
}

std::string Conteudo::rotulo(const std::string& chave, const std::string& lingua) const {
  auto it = rotulos_.find(chave);
  if (it == rotulos_.end()) return "";
  auto t = it->second.find(lingua);
  return t == it->second.end() ? "" : t->second;
}

const Conteudo& conteudo() {
  // Built once, on the first call. If the folder can't be read the table stays empty, and lookups
  // give their empty results.
  static const Conteudo c = [] {
    Conteudo t;
    t.loadFolder(ZELTO_SOURCE_DIR "/assets/content");
    return t;
  }();
  return c;
}

}  // namespace engine
