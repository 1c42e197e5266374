#pragma once
// The content table (assets/content/*.json): for each book, unit and activity, the words (each with
// its picture and clip) and the sentences (each with its clip) the screens use, in the order given.
// Scene builders read their words, pictures and clips from it instead of writing them in. A unit
// with a "book" member belongs to that book instead of the file's (one file may hold two books).
//
//   const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 1, "school_objects");
//   for (const engine::ItemConteudo& p : a.palavras) imagens.push_back(p.figura);
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

struct ItemConteudo {
  std::string texto;   // what is read or said
  std::string figura;  // picture name, "" when it has none
  std::string clip;    // clip name, "" when it has none
};

struct AtividadeConteudo {
  std::string nome;
  std::string instrucao;  // key of the instruction texts, "" when none
  std::vector<ItemConteudo> palavras;
  std::vector<ItemConteudo> frases;
};

class Conteudo {
 public:
  // Adds one book's file. A text that is not such a file changes nothing, logs one line and gives false.
  bool loadJson(std::string_view text);
  // Every *.json of the folder, in name order; false when one of them was not read.
  bool loadFolder(const std::string& dir);
  // The activity, or an empty one (and one log line per name) when the table has none.
  const AtividadeConteudo& atividade(int livro, int unidade, const std::string& nome) const;
  // Every activity, by (book, unit, name).
  const std::map<std::tuple<int, int, std::string>, AtividadeConteudo>& atividades() const { return atividades_; }
  // The text of a clip, "" when the table has none.
  std::string textoDoClip(const std::string& clip) const;
  // The instruction under a key in a language ("en", "pt", "es"), "" when there is none.
  std::string instrucao(const std::string& chave, const std::string& lingua) const;
  // Whether a text is one of the instructions, in any language.
  bool ehInstrucao(const std::string& texto) const;
  // The app's own label under a key (a button's "Back", a banner's "Try again!") in a language,
  // "" when there is none.
  std::string rotulo(const std::string& chave, const std::string& lingua) const;

 private:
  std::map<std::tuple<int, int, std::string>, AtividadeConteudo> atividades_;
  std::map<std::string, std::string> clips_;
  std::map<std::string, std::map<std::string, std::string>> instrucoes_;
  std::map<std::string, std::map<std::string, std::string>> rotulos_;
};

// The app's table, ZELTO_SOURCE_DIR "/assets/content", read on first use.
const Conteudo& conteudo();

}  // namespace engine
