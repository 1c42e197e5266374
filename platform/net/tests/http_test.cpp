/*
 * Checks the parts of the HTTP layer around the transports: date headers, masking of passwords,
 * the client's bookkeeping, and the process-wide current client. Client tests run on a scripted
 * transport that the client owns, so no network is used. The log and the current client are shared
 * by the whole process, which is why the fixture clears the log first and the last test puts the
 * default client back.
 */
#include "platform/net/http.h"

#include <gtest/gtest.h>

#include "platform/net/http_curl.h"
#include "platform/net/http_scripted.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace {

using plat::ScriptedTransport;

// A server's Date header read as the local time of that moment, and written back the same; any
// other form is no date.
TEST(HttpDate, ReadAndWrittenInGmt) {
  // Covers a plain date, the last second of a leap day and the first second of a year, where a
  // time zone shift changes day, month or year.
  for (const plat::DateTime& t : {plat::DateTime{2026, 3, 2, 10, 0, 0}, plat::DateTime{2024, 2, 29, 23, 59, 59},
                                  plat::DateTime{2000, 1, 1, 0, 0, 0}}) {
    const std::string texto = plat::httpDate(t);
    // The form has a fixed width: "Sun, 06 Nov 1994 08:49:37 GMT" is 29 characters.
    EXPECT_EQ(texto.size(), 29u) << texto;
    EXPECT_EQ(texto.substr(texto.size() - 4), " GMT");
    EXPECT_EQ(plat::parseHttpDate(texto), t) << texto;
  }
  // The parsed value is in local time and so depends on the machine's zone. The test therefore
  // compares it after writing it back and not field by field.
  const auto noon = plat::parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT");
  ASSERT_TRUE(noon);
  EXPECT_EQ(plat::httpDate(*noon), "Sun, 06 Nov 1994 08:49:37 GMT");
  // Rejected in turn are free text, another zone, a day the month does not have, a misspelt month,
  // hour 25 and a missing time.
  for (const char* ruim : {"", "yesterday", "Sun, 06 Nov 1994 08:49:37 CET", "Sun, 31 Feb 2024 08:49:37 GMT",
                           "Sun, 06 Nob 1994 08:49:37 GMT", "Sun, 06 Nov 1994 25:49:37 GMT", "Sun, 06 Nov 1994 GMT"})
    EXPECT_FALSE(plat::parseHttpDate(ruim)) << ruim;
}

// A query value is masked when its name, decoded and without regard to case, begins with "senha".
// Separators, the fragment and the spelling of the name stay as they were, and a name without '='
// has no value to mask.
TEST(MaskSecrets, HidesEveryPasswordValue) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"https://h:175/zeltoqesknew/ws/executa.aspx?comando=login&usuario=ana&senha=s3cr%26t",
       "https://h:175/zeltoqesknew/ws/executa.aspx?comando=login&usuario=ana&senha=***"},
      {"https://h/x?senha=a&Senha2=b&SENHA_NOVA=c&senhas=d", "https://h/x?senha=***&Senha2=***&SENHA_NOVA=***&senhas=***"},
      {"https://h/x?%73enha=a&usuario=senha", "https://h/x?%73enha=***&usuario=senha"},  // name compared decoded
      {"https://h/x?novasenha=a&sen=b", "https://h/x?novasenha=a&sen=b"},            // only names that begin with it
      {"https://h/x?senha=&a=1", "https://h/x?senha=***&a=1"},
      {"https://h/x?senha", "https://h/x?senha"},
      {"https://h/x?a=1&senha=p#frag", "https://h/x?a=1&senha=***#frag"},
      {"https://h/x?a=1&&senha=p&", "https://h/x?a=1&&senha=***&"},
      {"https://ana:pw@h:175/x?a=1", "https://ana:***@h:175/x?a=1"},
      {"https://ana@h/x", "https://ana@h/x"},
      {"https://h/videos/lista.txt", "https://h/videos/lista.txt"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(plat::maskSecrets(c.in), c.out);
  }
}

class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lines left by earlier tests would otherwise be found by logContains().
    plat::clearLog();
    auto t = std::make_unique<ScriptedTransport>();
    // Taken before the move, after which `t` is empty.
    scripted = t.get();
    client = std::make_unique<plat::HttpClient>(std::move(t));
  }
  std::unique_ptr<plat::HttpClient> client;
  // Borrowed from the client, so it is valid as long as `client` lives.
  ScriptedTransport* scripted = nullptr;
};

TEST_F(ClientTest, TracksRequestsUntilDoneAndDropsCancelled) {
  auto a = client->get("https://h/a");
  auto b = client->post("https://h/b", "campo", "v");
  EXPECT_EQ(client->inFlight(), 2u);
  b->cancelled = true;
  // A cancelled request stops counting at once, without a poll.
  EXPECT_EQ(client->inFlight(), 1u);
  client->poll();
  EXPECT_TRUE(a->done);
  EXPECT_FALSE(b->done);
  EXPECT_EQ(b->result.body, "");
  EXPECT_EQ(client->inFlight(), 0u);
  // The history keeps cancelled requests too, in the order they were started.
  ASSERT_EQ(client->history().size(), 2u);
  EXPECT_EQ(client->history()[0].status, 200);
  EXPECT_EQ(client->history()[1].error, "cancelled");
}

TEST_F(ClientTest, NoLogLineShowsAPassword) {
  scripted->reply("login", {}, {.status = 400, .body = ScriptedTransport::page("0")});
  auto login = client->get("https://h/ws/executa.aspx?comando=login&usuario=ana&senha=Segredo%21");
  // Carries a password in the URL and another in the form field, since both can reach the log.
  auto upload = client->post("https://h/ws/executa.aspx?comando=cadastra&senhaNova=Outro", "senha", "Terceiro");
  while (!login->done || !upload->done) client->poll();
  EXPECT_EQ(login->result.error, "400 Bad Request");
  // "Segredo" leaves out the encoded "%21" at the end, so a leak is found in encoded and in
  // decoded form.
  for (const char* secret : {"Segredo", "Outro", "Terceiro"}) EXPECT_FALSE(plat::logContains(secret)) << secret;
  EXPECT_TRUE(plat::logContains("usuario=ana&senha=***"));
  for (const auto& h : client->history()) EXPECT_EQ(h.url.find("Segredo"), std::string::npos);
}

TEST(CurrentClient, SetAndResetToDefault) {
  plat::HttpClient& def = plat::http();
  EXPECT_NE(dynamic_cast<plat::CurlTransport*>(&def.transport()), nullptr);
  // A local object: the current client must point elsewhere before this goes out of scope, which
  // the last reset sees to.
  plat::HttpClient mine(std::make_unique<ScriptedTransport>());
  plat::setHttp(&mine);
  EXPECT_EQ(&plat::http(), &mine);
  // Resetting the statics brings back the same default object and does not build a new one.
  plat::Statics::resetAll();
  EXPECT_EQ(&plat::http(), &def);
  plat::setHttp(&mine);
  // Null selects the default client.
  plat::setHttp(nullptr);
  EXPECT_EQ(&plat::http(), &def);
}

}  // namespace
