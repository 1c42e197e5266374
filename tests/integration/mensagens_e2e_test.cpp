// End to end: a student reads her messages and answers one with the zelto program against the
// schoolsvc program over TLS; the teacher's box holds the answer as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/integration/e2e.h"

namespace {

TEST(MensagensEndToEnd, AStudentReadsAndAnswersAndTheTeachersBoxHoldsTheAnswer) {
  std::filesystem::path dir = e2e::tempDir("mensagens-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string out = e2e::zelto(dir, svc.port(),
                                 e2e::entra("ana.souza", "orvik-ana") +
                                     "wait 3\n"
                                     "tap BtnMensagens\n"
                                     "wait 3\n"
                                     "tap btnEntrada\n"
                                     "wait 2\n"
                                     "tap Mensagem_1\n"
                                     "wait 2\n"
                                     "screen\n"
                                     "type txtResposta Até já: 10h & mais #1 +50% *ok|\n"
                                     "tap btnEncaminharMsg\n"
                                     "wait 8\n"
                                     "tap btnFecharMensagem\n"
                                     "wait 2\n"
                                     "scenes\n"
                                     "quit\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    EXPECT_NE(out.find("Lembre de fazer o desafio 3."), std::string::npos) << out;
    // Read, it is marked on the service; the answer arrived escaped, with the typed separators made
    // harmless and the rest as typed.
    const std::string caixa = e2e::pergunta(dir, svc.port(), "comando=pega_mensagens_recebidas&codigo=2001");
    EXPECT_NE(caixa.find("Marta Rocha wrote:\n \nLembre de fazer o desafio 3.\n" + std::string(50, '-')),
              std::string::npos)
        << caixa;
    EXPECT_NE(caixa.find("Ana Souza escreveu: \nAt-11- j-3-: 10h & mais #1 +50% ＊ok｜|N*"), std::string::npos) << caixa;
    const std::string ana = e2e::pergunta(dir, svc.port(), "comando=pega_mensagens_recebidas&codigo=1001");
    EXPECT_NE(ana.find("Lembre de fazer o desafio 3.|S*"), std::string::npos) << ana;
    EXPECT_EQ(out.find("Mensagens(Clone)", out.rfind("scenes")), std::string::npos);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
