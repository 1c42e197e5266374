// The escape table of stored message texts, and the HTML encoding of a coordinator's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/mensagem.h"

namespace services {
namespace {

std::string codifica(const std::string& s) { return Mensagem::AjustaCaracteres(s, true); }
std::string decodifica(const std::string& s) { return Mensagem::AjustaCaracteres(s, false); }

struct Linha {
  const char* caractere;
  const char* sequencia;
};

// The wire format: a lower-case letter "-k-", its capital "-k_-"; Ç is "-2-"; the marks and the
// apostrophe have no capital.
const std::vector<Linha> kFormato = {
    {"ç", "-1-"},  {"Ç", "-2-"},   {"á", "-3-"},  {"Á", "-3_-"},  {"à", "-4-"},  {"À", "-4_-"},  {"â", "-5-"},
    {"Â", "-5_-"}, {"ã", "-6-"},   {"Ã", "-6_-"}, {"ó", "-7-"},   {"Ó", "-7_-"}, {"ò", "-8-"},   {"Ò", "-8_-"},
    {"ô", "-9-"},  {"Ô", "-9_-"},  {"õ", "-10-"}, {"Õ", "-10_-"}, {"é", "-11-"}, {"É", "-11_-"}, {"è", "-12-"},
    {"È", "-12_-"}, {"ê", "-13-"}, {"Ê", "-13_-"}, {"í", "-14-"}, {"Í", "-14_-"}, {"ì", "-15-"}, {"Ì", "-15_-"},
    {"î", "-16-"}, {"Î", "-16_-"}, {"ú", "-17-"}, {"Ú", "-17_-"}, {"ù", "-18-"}, {"Ù", "-18_-"}, {"û", "-19-"},
    {"Û", "-19_-"}, {"ñ", "-20-"}, {"Ñ", "-20_-"}, {"ä", "-21-"}, {"Ä", "-21_-"}, {"ë", "-22-"}, {"Ë", "-22_-"},
    {"ï", "-23-"}, {"Ï", "-23_-"}, {"ö", "-24-"}, {"Ö", "-24_-"}, {"ü", "-25-"}, {"Ü", "-25_-"}, {"¿", "-26-"},
    {"¡", "-27-"}, {"ý", "-28-"},  {"Ý", "-28_-"}, {"ÿ", "-29-"}, {"Ÿ", "-29_-"}, {"'", "-30-"},
};

TEST(Escape, EveryRowEncodesToItsSequenceAndBackAlsoBetweenOtherLetters) {
  ASSERT_EQ(kFormato.size(), 55u);
  std::string todos;
  for (const Linha& l : kFormato) {
    SCOPED_TRACE(l.caractere);
    EXPECT_EQ(codifica(l.caractere), l.sequencia);
    EXPECT_EQ(decodifica(l.sequencia), l.caractere);
    const std::string entre = std::string("x") + l.caractere + "y" + l.caractere;
    EXPECT_EQ(decodifica(codifica(entre)), entre);
    todos += l.caractere;
  }
  EXPECT_EQ(decodifica(codifica(todos)), todos);
}

TEST(Escape, WordsOfTheSchoolsAndTheOrderOfOverlappingSequences) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"Olá", "Ol-3-"},
      {"d'água", "d-30--3-gua"},
      {"¿Qué tal?", "-26-Qu-11- tal?"},
      {"AÇÃO", "A-2--6_-O"},
  };
  for (const auto& [texto, escapado] : casos) {
    EXPECT_EQ(codifica(texto), escapado);
    EXPECT_EQ(decodifica(escapado), texto);
  }
  // "-9-" is replaced before "-2-".
  EXPECT_EQ(decodifica("-2-9-"), "-2ô");
  // A typed sequence is not protected.
  EXPECT_EQ(decodifica("-1-"), "ç");
}

TEST(Escape, ASecondPassChangesNothingAndOtherCharactersPassThrough) {
  for (const std::string& s : {std::string("São Paulo, ação!"), std::string("-2-9- e -30-"), std::string("Ÿ¡ÿ")}) {
    EXPECT_EQ(codifica(codifica(s)), codifica(s)) << s;
    EXPECT_EQ(decodifica(decodifica(s)), decodifica(s)) << s;
  }
  const std::string fora = "ß Ł 日本 😀\nline\t\"x\" ＊｜";
  EXPECT_EQ(codifica(fora), fora);
  EXPECT_EQ(decodifica(fora), fora);
}

TEST(HtmlMensagem, EncodesTheMarkupCharactersTheirFullWidthFormsAndLatin1) {
  EXPECT_EQ(codificaHtmlMensagem("pens & paper"), "pens &amp; paper");
  EXPECT_EQ(codificaHtmlMensagem("\"<b>\""), "&quot;&lt;b&gt;&quot;");
  EXPECT_EQ(codificaHtmlMensagem("＜＞"), "&#65308;&#65310;");
  EXPECT_EQ(codificaHtmlMensagem("\u00A0é\u00FF"), "&#160;&#233;&#255;");
  EXPECT_EQ(codificaHtmlMensagem("S-6-o Paulo Ÿ 日"), "S-6-o Paulo Ÿ 日");
}

}  // namespace
}  // namespace services
