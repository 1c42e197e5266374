#include "engine/conteudo_tela.h"

#include "engine/dlgs.h"
#include "platform/ui/ui_build.h"

namespace engine {

namespace {

const char* const kLinguas[3] = {"pt", "en", "es"};

std::string naLingua(const std::string& chave, int32_t i) {
  std::string t = conteudo().instrucao(chave, kLinguas[i]);
  return t.empty() ? conteudo().instrucao(chave, "en") : t;
}

int32_t linguaDoApp() {
  const DLgs::IDIOMA atual = DLgs::idioma == DLgs::IDIOMA::PADRAO
                                         ? DLgs::IntToIdioma(DLgs::IdiomaSalvo())
                                         : DLgs::idioma;
  return DLgs::IdiomaToInt(atual);
}

}  // namespace

std::string textoDaInstrucao(const std::string& chave) { return naLingua(chave, linguaDoApp()); }

plat::Text* tituloDaInstrucao(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& chave,
                              int tamanho) {
  plat::Text* t = plat::ui::text(pai, nome, r, textoDaInstrucao(chave), tamanho);
  t->raycastTarget = false;
  auto* d = t->go().add<Dialogo>();
  for (int32_t i = 0; i < 3; ++i) d->Textos.push_back(naLingua(chave, i));
  return t;
}

const ItemConteudo& Palavras::operator[](int i) const {
  static const ItemConteudo vazio;
  if (itens_.empty()) return vazio;
  const int n = static_cast<int>(itens_.size());
  return itens_[static_cast<size_t>(((i % n) + n) % n)];
}

Palavras palavras(int livro, int unidade, const std::string& atividade) {
  return Palavras(conteudo().atividade(livro, unidade, atividade).palavras);
}

Palavras frases(int livro, int unidade, const std::string& atividade) {
  return Palavras(conteudo().atividade(livro, unidade, atividade).frases);
}

}  // namespace engine
