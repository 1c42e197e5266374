// The escape table of stored message texts, and the HTML encoding of a coordinator's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ajudantes.h"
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

// A text with the shape of a sequence is kept by an invisible word joiner after the '-' that would
// begin one: it comes back as typed, and a reader that knows only the table shows it as typed too.
TEST(Escape, TextsShapedLikeSequencesComeBackAsTyped) {
  const std::string wj = "\u2060";
  struct Caso {
    std::string texto, escapado;
  } casos[] = {
      {"-3-", "-" + wj + "3-"},
      {"-30-", "-" + wj + "30-"},
      {"10-11-2014", "10-" + wj + "11-" + wj + "2014"},
      {"-2-9-", "-" + wj + "2-" + wj + "9-"},
      {"ç9-", "-1-" + wj + "9-"},          // the sequence's last '-' and a typed "9-"
      {"á-3_-", "-3--" + wj + "3_-"},
      {"-" + wj + "1-", "-" + wj + wj + "1-"},  // a typed joiner after a '-' is kept too
      {"Olá -1- d'água 2-3", "Ol-3- -" + wj + "1- d-30--3-gua 2-" + wj + "3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(codifica(c.texto), c.escapado);
    EXPECT_EQ(decodifica(c.escapado), c.texto);
    // The table alone (every sequence replaced in its order) leaves no sequence-shaped text
    // changed: the joiners are all it adds.
    std::string semJuntor = decodifica(c.escapado);
    EXPECT_EQ(decodifica(codifica(semJuntor)), semJuntor);
  }
  // Every row's character before and after a digit, a '-' and a joiner.
  for (const Linha& l : kFormato)
    for (const std::string& viz : {std::string("1"), std::string("-"), std::string("-1"), wj, std::string("_-")}) {
      const std::string t = viz + l.caractere + viz + l.caractere + "0";
      EXPECT_EQ(decodifica(codifica(t)), t) << t;
    }
}

TEST(Escape, DecodingTwiceChangesNothingAndOtherCharactersPassThrough) {
  for (const std::string& s : {std::string("São Paulo, ação!"), std::string("-2-9- e -30-"), std::string("Ÿ¡ÿ")})
    EXPECT_EQ(decodifica(decodifica(s)), decodifica(s)) << s;
  const std::string fora = "ß Ł 日本 😀\nline\t\"x\" ＊｜";
  EXPECT_EQ(codifica(fora), fora);
  EXPECT_EQ(decodifica(fora), fora);
}

// The stored form of the separators: typed '*', '|', '<' go full-width; typed full-width signs
// keep a word joiner after them; both read back as typed, also beside typed marks.
TEST(Escape, SeparatorsAndTheirFullWidthFormsComeBackAsTyped) {
  for (const std::string& t :
       {std::string("a*b|c<d"), std::string("＊｜＜"), std::string("*＊|｜<＜"), std::string("＊\u2060x"),
        std::string("*\u2060x"), std::string("|\u200Cy"), std::string("＜\u200C\u2060"), std::string("2*3-4")}) {
    SCOPED_TRACE(t);
    const std::string guardado = ajuda::semSeparadores(t);
    EXPECT_EQ(guardado.find_first_of("*|<"), std::string::npos);
    EXPECT_EQ(ajuda::comSeparadores(guardado), t);
    EXPECT_EQ(ajuda::comSeparadores(decodifica(codifica(guardado))), t);
  }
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
