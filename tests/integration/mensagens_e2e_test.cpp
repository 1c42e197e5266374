// End to end: a student reads her messages and answers one with the zelto program against the
// schoolsvc program over TLS; the teacher's box holds the answer as typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/integration/e2e.h"

namespace {

// Ana logs in, opens her messages and the second message of her received box.
std::string abreMensagemDaAna() {
  return e2e::entra("ana.souza", "orvik-ana") +
         "wait 3\n"
         "tap BtnMensagens\n"
         "wait 3\n"
         "tap btnEntrada\n"
         "wait 2\n"
         "tap Mensagem_1\n"
         "wait 2\n";
}

TEST(MensagensEndToEnd, AStudentReadsAndAnswersAndTheTeachersBoxHoldsTheAnswer) {
  std::filesystem::path dir = e2e::tempDir("mensagens-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string out = e2e::zelto(dir, svc.port(),
                                 abreMensagemDaAna() +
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

// The service refuses an address past its limit (414); the app's reply field stops before it: a
// 10,240-character answer typed over TLS is cut where the address is full, sent, and stored.
TEST(MensagensEndToEnd, ALongAnswerStopsWhereTheServicesAddressLimitIsAndArrives) {
  std::filesystem::path dir = e2e::tempDir("mensagens-longas-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    // The service's limit, as a client meets it: a request line ("GET ", path and query, " HTTP/1.1",
    // CRLF) of 8,192 bytes.
    auto status = [&](size_t alvo) {
      const std::string base = "/zeltoqesknew/ws/executa.aspx?comando=mensagem_lida&codigo=";
      return e2e::saidaDe("curl -s -o /dev/null -w '%{http_code}' --cacert '" + (dir / "cert" / "ca.pem").string() +
                          "' 'https://127.0.0.1:" + std::to_string(svc.port()) + base +
                          std::string(alvo - base.size(), '9') + "'");
    };
    EXPECT_EQ(status(8192 - 15), "200");
    EXPECT_EQ(status(8192 - 14), "414");

    std::string longa;
    for (int i = 0; i < 1024; ++i) longa += "abc defgh ";  // 10,240 characters
    std::string out = e2e::zelto(dir, svc.port(),
                                 abreMensagemDaAna() +
                                     "type txtResposta " + longa + "\n"
                                     "tap btnEncaminharMsg\n"
                                     "wait 8\n"
                                     "screen\n"
                                     "http 40\n"
                                     "quit\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out.substr(0, 2000);
    EXPECT_EQ(out.find("could not be sent"), std::string::npos);
    const auto linhas = e2e::linhas(out, "GET https://127.0.0.1:" + std::to_string(svc.port()) +
                                             "/zeltoqesknew/ws/executa.aspx?comando=grava_mensagem&");
    ASSERT_EQ(linhas.size(), 1u) << out.substr(out.rfind("screen"));
    const std::string url = linhas[0].substr(4, linhas[0].rfind(' ') - 4);
    EXPECT_EQ(linhas[0].substr(linhas[0].rfind(' ') + 1), "200");
    const size_t linha = url.size() - url.find("/zeltoqesknew/") + 15;
    EXPECT_LE(linha, 8192u);
    EXPECT_GT(linha, 8192u - 8) << "the field stops at the last character that fits (a blank takes three bytes)";
    // The teacher's box holds the answer, cut where the field stopped, as typed.
    const std::string caixa = e2e::pergunta(dir, svc.port(), "comando=pega_mensagens_recebidas&codigo=2001");
    const std::string cabecalho = "Ana Souza escreveu: \n";
    const size_t de = caixa.find(cabecalho);
    ASSERT_NE(de, std::string::npos) << caixa.substr(0, 500);
    const size_t inicio = de + cabecalho.size();
    const std::string resposta = caixa.substr(inicio, caixa.find("|N*", de) - inicio);
    EXPECT_GT(resposta.size(), 5000u);
    EXPECT_LT(resposta.size(), 10240u);
    EXPECT_EQ(resposta, longa.substr(0, resposta.size()));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
