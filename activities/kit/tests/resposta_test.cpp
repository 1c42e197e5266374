// Typed answers are judged in upper case, with nothing trimmed.
#include <gtest/gtest.h>

#include "activities/kit/resposta.h"

namespace {

TEST(Resposta, UpperCaseAndUntrimmed) {
  struct Linha {
    const char *digitado, *esperado;
    bool igual;
  };
  // Both sides are upper-cased, so "Cat" equals "cAt", while a stray space makes them differ.
  // "maçã" needs more than ASCII casing, and "ß" becomes two letters, so "straße" equals the
  // longer "STRASSE".
  for (Linha l : {Linha{"cat", "CAT", true}, Linha{"Cat", "cAt", true}, Linha{"CAT ", "CAT", false}, Linha{" cat", "CAT", false},
                  Linha{"", "", true}, Linha{"", "A", false}, Linha{"maçã", "MAÇÃ", true}, Linha{"straße", "STRASSE", true},
                  Linha{"CA", "CAT", false}})
    EXPECT_EQ(kit::mesmaResposta(l.digitado, l.esperado), l.igual) << '"' << l.digitado << "\" / \"" << l.esperado << '"';
}

}  // namespace
