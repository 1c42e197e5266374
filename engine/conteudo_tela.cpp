/*
 * Looks up instructions, labels and activity words in the content table and puts them on screen
 * texts. Each text written here also gets a Dialogo loaded with its three translations, and that
 * component does the rewriting when the language changes later. Activity words and sentences leave
 * through Palavras, which wraps its indices round.
 */
#include "engine/conteudo_tela.h"

#include "engine/dlgs.h"
#include "platform/core/log.h"
#include "platform/ui/ui_build.h"

namespace engine {

namespace {

// The order must match DLgs::IdiomaToInt and the entries of Dialogo::Textos.
const char* const kLinguas[3] = {"pt", "en", "es"};

std::string naLingua(const std::string& chave, int32_t i) {
  std::string t = conteudo().instrucao(chave, kLinguas[i]);
  return t.empty() ? conteudo().instrucao(chave, "en") : t;
}

// While `idioma` is still PADRAO the stored number decides. A stored 7 becomes PADRAO and then 0,
// so the result always fits kLinguas.
int32_t indiceDaLingua() {
  const DLgs::IDIOMA atual = DLgs::idioma == DLgs::IDIOMA::PADRAO
                                         ? DLgs::IntToIdioma(DLgs::IdiomaSalvo())
                                         : DLgs::idioma;
  return DLgs::IdiomaToInt(atual);
}

}  // namespace

std::string linguaDoApp() { return kLinguas[indiceDaLingua()]; }

std::string textoDaInstrucao(const std::string& chave) { return naLingua(chave, indiceDaLingua()); }

plat::Text* escreveInstrucao(plat::Text* texto, const std::string& chave) {
  if (!texto) return texto;
  if (conteudo().instrucao(chave, "en").empty()) plat::log("instruction: no texts under \"" + chave + "\" in the table");
  texto->text = textoDaInstrucao(chave);
  texto->raycastTarget = false;
  auto* d = texto->go().get<Dialogo>();
  if (!d) d = texto->go().add<Dialogo>();
  // An existing Dialogo is refilled, so writing the same text twice replaces the entries instead
  // of piling them up.
  d->Textos.clear();
  for (int32_t i = 0; i < 3; ++i) d->Textos.push_back(naLingua(chave, i));
  return texto;
}

plat::Text* rotulo(plat::Text* texto, const std::string& chave) {
  if (!texto) return nullptr;
  const std::string agora = conteudo().rotulo(chave, linguaDoApp());
  // Leaving here keeps both the old text and the entries of a Dialogo already present.
  if (agora.empty()) {
    plat::log("label: no text for \"" + chave + "\" in " + linguaDoApp() + " (" + texto->go().path() + ")");
    return texto;
  }
  texto->text = agora;
  auto* d = texto->go().get<Dialogo>();
  if (!d) d = texto->go().add<Dialogo>();
  d->Textos.clear();
  for (const char* l : kLinguas) {
    const std::string t = conteudo().rotulo(chave, l);
    // A missing translation repeats the label of the current language; instructions fall back to
    // English instead.
    d->Textos.push_back(t.empty() ? agora : t);
  }
  return texto;
}

plat::Button* rotulo(plat::Button* botao, const std::string& chave) {
  if (botao) rotulo(botao->go().getInChildren<plat::Text>(true), chave);
  return botao;
}

plat::Text* tituloDaInstrucao(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& chave,
                              int tamanho) {
  return escreveInstrucao(plat::ui::text(pai, nome, r, "", tamanho), chave);
}

const ItemConteudo& Palavras::operator[](int i) const {
  static const ItemConteudo vazio;
  if (itens_.empty()) return vazio;
  const int n = static_cast<int>(itens_.size());
  // The second modulo brings negative indices into range: with n = 3, i = -1 gives -1, then 2,
  // then entry 2.
  return itens_[static_cast<size_t>(((i % n) + n) % n)];
}

Palavras palavras(int livro, int unidade, const std::string& atividade) {
  return Palavras(conteudo().atividade(livro, unidade, atividade).palavras);
}

Palavras frases(int livro, int unidade, const std::string& atividade) {
  return Palavras(conteudo().atividade(livro, unidade, atividade).frases);
}

}  // namespace engine
