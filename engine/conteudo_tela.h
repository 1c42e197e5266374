#pragma once
// What a screen reads from the content table: its title (an instruction, in the app's language) and
// the words of its activity, taken round.
//
//   engine::tituloDaInstrucao(tela, "Titulo", {0, 470, 1400, 80}, "listen_touch");
//   const engine::Palavras p = engine::palavras(51, 1, "CHALLENGE_51_1");
//   plat::ui::button(tela, "R1", r, p[0].texto, p[0].figura);
#include <string>
#include <vector>

#include "engine/conteudo.h"
#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace engine {

// "pt", "en" or "es": the language the app shows (the one in use, else the stored choice, Portuguese
// when none).
std::string linguaDoApp();

// The instruction under `chave` in the language the app shows (the stored choice, Portuguese when
// none), English when the table lacks that language.
std::string textoDaInstrucao(const std::string& chave);

// Writes the instruction under `chave` on a text the screen already has, and keeps it following a
// later change of language; one log line when the table has no such instruction. Null stays null.
plat::Text* escreveInstrucao(plat::Text* texto, const std::string& chave);

// Writes the app's own label under `chave` (the content table's "labels": "back", "start", "check",
// "restart", ...) on `texto`, in the app's language, and keeps it following a change of language;
// one log line when the table has no such label. Gives the text back (null stays null).
//
//   engine::rotulo(botao, "back");
plat::Text* rotulo(plat::Text* texto, const std::string& chave);
// The same on a button's label (its first text); gives the button back.
plat::Button* rotulo(plat::Button* botao, const std::string& chave);

// A title text showing the instruction under `chave`; it follows a later change of language.
plat::Text* tituloDaInstrucao(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& chave,
                              int tamanho = 40);

// The words of one activity of the table. Entry i is word i modulo their count, so a screen with
// more places than words repeats them; an activity without words gives empty entries.
class Palavras {
 public:
  Palavras() = default;
  explicit Palavras(std::vector<ItemConteudo> itens) : itens_(std::move(itens)) {}
  const ItemConteudo& operator[](int i) const;
  size_t size() const { return itens_.size(); }
  bool empty() const { return itens_.empty(); }

 private:
  std::vector<ItemConteudo> itens_;
};

Palavras palavras(int livro, int unidade, const std::string& atividade);
// The sentences of an activity, taken round the same way.
Palavras frases(int livro, int unidade, const std::string& atividade);

}  // namespace engine
