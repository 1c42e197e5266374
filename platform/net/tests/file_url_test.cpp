// "file://" addresses through the app's request path: a sequence awaits them like any web request,
// and the app's file store answers them, never the network.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/net/http.h"
#include "platform/net/net.h"
#include "platform/store/files.h"
#include "platform/testkit/testkit.h"

namespace {

// Awaits one address and keeps what came back, and the frame it came in.
class Leitor : public plat::Component {
 public:
  plat::HttpResult resultado;
  bool pronto = false;
  int64_t quadro = -1;
  // The address is taken by value: the coroutine keeps its own copy, which stays valid while it is
  // suspended.
  plat::Seq le(std::string endereco) {
    plat::HttpResult r = co_await plat::http().get(endereco, true);
    resultado = r;
    pronto = true;
    quadro = plat::engine().frameCount();
  }
};

TEST(FileUrl, AwaitedFromTheFileStoreNeverFromTheNetwork) {
  plat::TestApp app;
  ASSERT_TRUE(app.files().mkdir("modulo51/unidade1"));
  // The length is given because the bytes contain a NUL; without it the string would end after
  // "ID3". The content thus also shows that binary data passes whole.
  const std::string bytes("ID3\0\x01\xff audio", 12);
  ASSERT_TRUE(app.files().write("modulo51/unidade1/faixa 1.mp3", bytes));
  plat::Registry::addScene("S", [](plat::Scene& s) { s.create("leitor")->add<Leitor>(); });
  app.load("S");
  app.runFrames(1);
  Leitor* leitor = app.eng().find("leitor")->get<Leitor>();

  struct Caso {
    const char* nome;
    std::string endereco;
    bool encontrado;
  } casos[] = {
      {"relative to the private folder", "file://modulo51/unidade1/faixa 1.mp3", true},
      {"absolute inside it", "file://" + app.files().root() + "/modulo51/unidade1/faixa 1.mp3", true},
      {"missing", "file://modulo51/unidade1/faixa 2.mp3", false},
      {"outside the private folder", "file://../segredos", false},
      {"absolute elsewhere", "file:///etc/hostname", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // One component serves all cases, so the flag of the case before has to be cleared or the wait
    // below would end at once.
    leitor->pronto = false;
    const int64_t inicio = app.eng().frameCount();
    leitor->start(leitor->le(c.endereco));
    EXPECT_FALSE(leitor->pronto) << "answered in a later frame, never inside the call";
    ASSERT_TRUE(app.runUntil([&] { return leitor->pronto; }, 1));
    EXPECT_GT(leitor->quadro, inicio);
    EXPECT_EQ(leitor->resultado.error.empty(), c.encontrado) << leitor->resultado.error;
    // Missing files and paths outside the folder look the same to the caller: a network failure
    // with status 0 and no body.
    EXPECT_EQ(leitor->resultado.networkFailure, !c.encontrado);
    EXPECT_EQ(leitor->resultado.body, c.encontrado ? bytes : "");
    EXPECT_EQ(leitor->resultado.status, c.encontrado ? 200 : 0);
  }
  // The test transport logs each request that reaches it, so an empty log shows that none of the
  // addresses got that far.
  EXPECT_TRUE(app.net().log().empty());
  EXPECT_EQ(plat::http().inFlight(), 0u);
  // The registry is static and outlives the app, so the scene is removed for the tests that
  // follow.
  plat::Registry::clear();
}

}  // namespace
