#include "activities/kit/instrucao.h"

#include "engine/conteudo.h"
#include "engine/dlgs.h"
#include "platform/core/log.h"

namespace kit {

namespace {

// The table's languages in the order of a three-entry text list (Portuguese, English, Spanish).
constexpr const char* kLinguas[3] = {"pt", "en", "es"};

int32_t linguaAtual() {
  using engine::DLgs;
  const DLgs::IDIOMA i = DLgs::idioma == DLgs::IDIOMA::PADRAO ? DLgs::IntToIdioma(DLgs::IdiomaSalvo()) : DLgs::idioma;
  return DLgs::IdiomaToInt(i);
}

}  // namespace

std::string textoDaInstrucao(const std::string& chave) {
  return engine::conteudo().instrucao(chave, kLinguas[linguaAtual()]);
}

plat::Text* instrucao(plat::Text* texto, const std::string& chave) {
  if (!texto) return texto;
  std::vector<std::string> textos;
  for (const char* l : kLinguas) textos.push_back(engine::conteudo().instrucao(chave, l));
  if (textos[0].empty()) plat::log("instruction: no texts under \"" + chave + "\" in the table");
  texto->text = textos[static_cast<size_t>(linguaAtual())];
  texto->raycastTarget = false;
  texto->go().add<engine::Dialogo>()->Textos = std::move(textos);
  return texto;
}

}  // namespace kit
