// The web-service client: addresses, payload extraction and failure classification.
#include <gtest/gtest.h>

#include <span>

#include "account/cliente_servidor.h"
#include "platform/net/net.h"
#include "platform/store/files.h"
#include "platform/testkit/testkit.h"

using account::ClienteServidor;

namespace {

// The payload is what stands between the first "Label1"> and the next '<', or the end of the body
// when no '<' follows. Without a whole marker the result is empty, the same as for an empty label.
TEST(PegaRespostaServidor, TableOfReplyPages) {
  struct Case {
    const char* name;
    std::string body;
    std::string payload;
  };
  // The text is passed on as it stands, with blanks and line breaks kept. The marker is searched
  // for as plain text, so one inside an attribute counts too and gives x">y. The binary case needs
  // explicit lengths, because a zero byte would end an ordinary literal too soon.
  const std::vector<Case> cases = {
      {"marker then '<'", R"(<span id="Label1">1234*N*Ana</span>)", "1234*N*Ana"},
      {"marker and no '<'", R"(<span id="Label1">abc)", "abc"},
      {"empty Label1", R"(<span id="Label1"></span>)", ""},
      {"no marker", "<html><body>erro</body></html>", ""},
      {"first marker wins", R"(<b id="Label1">um</b><b id="Label1">dois</b>)", "um"},
      {"separators and accents", R"(<span id="Label1">a*b|c#d,ção ñ</span>)", "a*b|c#d,ção ñ"},
      {"not trimmed", "<span id=\"Label1\"> 0 \n</span>", " 0 \n"},
      {"marker inside an attribute", R"(<a title="Label1">x">y</a>)", R"(x">y)"},
      {"truncated marker", R"(<span id="Label1")", ""},
      {"binary bytes", std::string("\"Label1\">\x01\x02\xff\0z<", 16), std::string("\x01\x02\xff\0z", 5)},
      {"empty body", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClienteServidor::pegaRespostaServidor(c.body), c.payload);
  }
  // A reply of several megabytes.
  std::string big = "\"Label1\">" + std::string(5 << 20, 'x') + "<";
  // 5 << 20 is 5,242,880 bytes, and none may be lost.
  EXPECT_EQ(ClienteServidor::pegaRespostaServidor(big).size(), size_t(5 << 20));
}

TEST(ClienteServidorAddresses, FormedOnceFromHostAndEncodedOnce) {
  plat::TestApp app;
  // Host and port are given once, and both addresses below are built from them.
  ClienteServidor::configura("escola.example", 175);
  EXPECT_EQ(ClienteServidor::URL_LAB(), "https://escola.example:175/zeltoqesknew/");
  EXPECT_EQ(ClienteServidor::URL_Executa(), "https://escola.example:175/zeltoqesknew/ws/executa.aspx?");
  struct Case {
    std::string value, wire;
  };
  // Colon, comma, star, bar, at sign and slash travel as they are. Signs with a meaning in a query
  // are encoded: a bare & in "a&b=c" would start a second parameter. Encoding happens once, so
  // "50%" becomes "50%25" and not "50%2525". Accented letters go byte by byte in UTF-8, which
  // makes ç into %C3%A7.
  const std::vector<Case> cases = {
      {"10:00:00", "10:00:00"},
      {"70,0,100,", "70,0,100,"},
      {"New Orvik 1", "New%20Orvik%201"},
      {"a&b=c", "a%26b%3Dc"},
      {"50%", "50%25"},
      {"x+y#z", "x%2By%23z"},
      {"ção", "%C3%A7%C3%A3o"},
      {"*|@/", "*|@/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ClienteServidor::enderecoComando("cmd", {{"v", c.value}}),
              ClienteServidor::URL_Executa() + "comando=cmd&v=" + c.wire);
  }
  // The typed text reaches the service decoded exactly, parameters unchanged in number.
  ClienteServidor::comando("login", {{"usuario", "a&senha=x"}, {"senha", "p%+#= ç"}});
  // One frame is enough for the request to reach the transport's log.
  app.runFrames(1);
  auto log = app.net().log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].command, "login");
  // The user name contains "&senha=x" on purpose: were it not encoded, a third parameter would
  // appear here.
  ASSERT_EQ(log[0].params.size(), 2u);
  EXPECT_EQ(log[0].params[0].second, "a&senha=x");
  // The log shows stars in place of the password. The line after next looks for "p%25", which is
  // how the typed one would begin once encoded.
  EXPECT_EQ(log[0].params[1].second, "***");
  EXPECT_EQ(log[0].url.find("p%25"), std::string::npos);
}

TEST(ClienteServidorFailures, ErrorTextAndNetworkFlagForms) {
  plat::TestApp app;
  using R = plat::ScriptedTransport::Reply;
  struct Case {
    const char* name;
    R reply;
    // What credenciaisErradas, falhou and falhouRede must answer. A refusal and a network failure
    // both count as failures, but never as each other.
    bool refused, failedByText, failedByNetwork;
  };
  // Payload 0 with status 200 is an ordinary answer, whose meaning is left to the caller. Only the
  // 400 counts as refused credentials, and only silence as the network.
  const std::vector<Case> cases = {
      {"payload 0", R{200, plat::ScriptedTransport::page("0")}, false, false, false},
      {"400 with body", R{400, plat::ScriptedTransport::page("0")}, true, true, false},
      {"500", R{500, "oops"}, false, true, false},
      {"no answer", R{.noAnswer = true}, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.net().setDefault(c.reply);
    auto req = ClienteServidor::comando("login", {{"usuario", "u"}, {"senha", "s"}});
    ASSERT_TRUE(app.runUntil([&] { return req->done; }, 1));
    const auto& r = req->result;
    EXPECT_EQ(ClienteServidor::credenciaisErradas(r.error), c.refused);
    EXPECT_EQ(ClienteServidor::falhou(r), c.failedByText);
    EXPECT_EQ(ClienteServidor::falhouRede(r), c.failedByNetwork);
  }
}

TEST(ClienteServidorDownloads, WholeFileOrNothing) {
  plat::TestApp app;
  ASSERT_TRUE(app.files().mkdir("modulo51"));
  // An older copy is in place first, so a failed download can be seen to leave it untouched.
  ASSERT_TRUE(app.files().write("modulo51/faixa1.mp3", "old"));
  using R = plat::ScriptedTransport::Reply;
  struct Case {
    const char* name;
    R reply;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"error status", R{404, "not here"}, "old"},
      {"no answer", R{.noAnswer = true}, "old"},
      {"whole file", R{200, std::string("ID3\0\xff", 5)}, std::string("ID3\0\xff", 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.net().setDefault(c.reply);
    auto req = ClienteServidor::baixaArquivo("sounds/modulo51/faixa 1.mp3", "modulo51/faixa1.mp3");
    ASSERT_TRUE(app.runUntil([&] { return req->done; }, 1));
    EXPECT_EQ(req->result.body, "") << "a download is not held in memory";
    // Holds for both outcomes: the cases that fail are exactly those that keep "old".
    EXPECT_EQ(req->result.error.empty(), c.stored != "old");
    EXPECT_EQ(app.files().read("modulo51/faixa1.mp3"), c.stored);
    // No partial or temporary file may stay beside the real one, whether the download worked or
    // not.
    EXPECT_EQ(app.files().listFiles("modulo51"), std::vector<std::string>{"faixa1.mp3"});
  }
  // The blank in the remote name is encoded while the slashes stay as path separators. The local
  // name is separate and has no blank.
  EXPECT_NE(app.net().log().back().url.find("/zeltoqesknew/sounds/modulo51/faixa%201.mp3"), std::string::npos);
}

// Every command that stores, marks or sends something goes out as a write (a connection of its own,
// never sent again by the transport), whether built here or given as an address; reads do not; a
// command the app does not know counts as a write.
TEST(ClienteServidorWrites, EveryCommandThatChangesTheServiceIsAWrite) {
  plat::TestApp app;
  const char* const escritas[] = {"cadastra",      "cadastra_avatar", "gravaDados", "trabalho_aluno", "mensagem_lida",
                                  "grava_mensagem", "gravaAudio",     "envia_email", "cadastro_validaEmail",
                                  "comando_novo"};
  // Names have to match whole: trabalhos_aluno reads, while trabalho_aluno in the list above
  // writes.
  const char* const leituras[] = {"login",        "pega_avatar",    "pega_rank",       "existe",
                                  "veja_codigo",  "select",         "pegaDados",       "trabalhos_aluno",
                                  "LivroAlunoRelatorio", "pega_dados_trabalho_aluno", "select_lista",
                                  "ranking_nacional", "ranking_nacional_livro", "ranking_escola",
                                  "ranking_escola_livro", "ranking_grupo", "ranking_grupo_livro",
                                  "pega_mensagens_recebidas", "pega_mensagens_enviadas", "pegagrupos_prof",
                                  "alunos_grupo", "pegaalunos", "pega_pasta", "pegaAudio"};
  // The two lists differ in length and so in type; turning both into spans lets one loop run over
  // either.
  for (bool grava : {true, false})
    for (const char* c : grava ? std::span<const char* const>(escritas) : std::span<const char* const>(leituras)) {
      SCOPED_TRACE(c);
      EXPECT_EQ(ClienteServidor::grava(c), grava);
      EXPECT_EQ(ClienteServidor::comando(c, {{"codigo", "3"}})->write, grava);
      // An address built elsewhere, the command anywhere in it and encoded or not.
      const std::string endereco = ClienteServidor::enderecoComando(c, {{"data", "03/05/2024"}}) + "&mensagem=a%26b";
      // The flag must not depend on how the request was made, so the same command is tried with
      // its name first in the address and, below, after another parameter.
      EXPECT_EQ(ClienteServidor::pedeEndereco(endereco)->write, grava);
      EXPECT_EQ(ClienteServidor::pedeEndereco(ClienteServidor::URL_Executa() + "x=1&comando=" + c)->write, grava);
    }
  EXPECT_TRUE(ClienteServidor::pedeEndereco(ClienteServidor::URL_Executa() + "x=1")->write) << "no command: a write";
  EXPECT_TRUE(ClienteServidor::pedeEndereco(ClienteServidor::URL_Executa() + "comando=grava%5Fmensagem")->write);
  // Lets the requests made above go through while the app still exists.
  app.runFrames(2);
}

TEST(ClienteServidorTexts, NoInternetInThreeLanguages) {
  EXPECT_EQ(ClienteServidor::semInternet(0), "Sem conexão com a internet.");
  EXPECT_EQ(ClienteServidor::semInternet(1), "No internet connection.");
  EXPECT_EQ(ClienteServidor::semInternet(2), "No hay conexión a internet.");
  // A language number out of range still gives a text, the Spanish one.
  EXPECT_EQ(ClienteServidor::semInternet(-1), "No hay conexión a internet.");
}

}  // namespace
