// The web-service client through the real HTTPS client against the stand-in school service on
// loopback: both failure forms, certificate checks, what the service receives, and where the
// password never goes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "account/cliente_servidor.h"
#include "platform/store/fileio.h"
#include "platform/net/http_curl.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/core/statics.h"
#include "schoolsvc/certs.h"
#include "schoolsvc/server.h"
#include "schoolsvc/service.h"

using account::ClienteServidor;
namespace fs = std::filesystem;

namespace {

// A file that cannot be read gives an empty text.
std::string slurp(const fs::path& p) { return plat::fileio::readAll(p.string()).value_or(""); }

// One service and one server are shared by the tests of the suite, since making certificates and
// starting up need doing only once. The client is new for each test. Whatever a test changes in
// the service has to be put back, or the next test would meet it.
class TlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process number keeps two runs at the same time out of each other's directory.
    dir = fs::temp_directory_path() / ("zelto-tls-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    schoolsvc::makeCertificates((dir / "cert").string());
    service = new schoolsvc::Service((dir / "data").string(), ZELTO_SEED_DIR);
    server = new schoolsvc::Server(*service);
    // Port 0 lets the system choose a free one; start returns it, and use needs it for the
    // address.
    port = server->start(0, (dir / "cert").string());
  }
  static void TearDownTestSuite() {
    // The server works on the service by reference, so it goes first. The directory goes last,
    // because the service keeps its data there.
    delete server;
    delete service;
    fs::remove_all(dir);
  }
  void SetUp() override { use((dir / "cert" / "ca.pem").string()); }
  void TearDown() override {
    // The global pointer is cleared before the client is destroyed, so it never points at a dead
    // one.
    plat::setHttp(nullptr);
    client.reset();
    // Ends a failure that a test may have left switched on.
    service->failCommand("login", schoolsvc::Failure::None);
    plat::Statics::resetAll();
  }
  // Builds a client that trusts the given CA file. The pointer is cleared first because assigning
  // the new client destroys the old one. The address is set back as well, since some tests change
  // it. Entries of resolve have the form host:port:address and replace the name lookup.
  void use(const std::string& ca, std::vector<std::string> resolve = {}) {
    plat::setHttp(nullptr);
    plat::CurlSettings cs;
    cs.caFile = ca;
    cs.resolve = std::move(resolve);
    client = std::make_unique<plat::HttpClient>(std::make_unique<plat::CurlTransport>(cs));
    plat::setHttp(client.get());
    ClienteServidor::configura("127.0.0.1", port);
  }
  // Nothing arrives unless poll is called, so it is called about every millisecond. After 20
  // seconds the wait ends with a failed check and an unfinished result, rather than hanging the
  // run.
  static plat::HttpResult await(const plat::HttpRequestPtr& r) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!r->done && std::chrono::steady_clock::now() < end) {
      plat::http().poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(r->done);
    return r->result;
  }
  static plat::HttpResult login(const std::string& u, const std::string& s) {
    return await(ClienteServidor::comando("login", {{"usuario", u}, {"senha", s}}));
  }
  static inline fs::path dir;
  static inline schoolsvc::Service* service = nullptr;
  static inline schoolsvc::Server* server = nullptr;
  static inline int port = 0;
  std::unique_ptr<plat::HttpClient> client;
};

// Every answer of the service carries its clock (the Date header), a day away here from the
// device's: the app reads it as the service's own date.
TEST_F(TlsTest, AnswersSayTheServicesClock) {
  // 86400 seconds are one day, so the service's clock is a day behind.
  service->setClockOffset(-86400);
  plat::HttpResult r = login("ana.souza", "orvik-ana");
  // Put back before the first assertion, which could leave the test early with the shared service
  // still a day off.
  service->setClockOffset(0);
  ASSERT_TRUE(r.error.empty()) << r.error;
  const std::optional<plat::DateTime> data = plat::parseHttpDate(r.date);
  ASSERT_TRUE(data) << r.date;
  // Only the dates are compared, so the seconds spent on the request do not matter.
  EXPECT_EQ(plat::format(*data, "dd/MM/yyyy"), plat::format(plat::addDays(plat::now(), -1), "dd/MM/yyyy"));
}

TEST_F(TlsTest, FailureFormsThroughTheRealClient) {
  struct Case {
    const char* name;
    // A function and not a ready result: each case switches its own failure on just before the
    // request and off again before returning, so the checks and the next case find the service
    // normal.
    std::function<plat::HttpResult()> act;
    // Empty means the payload is not checked.
    std::string payload;
    bool refused, failedByText, failedByNetwork;
  };
  const std::vector<Case> cases = {
      {"success", [] { return login("ana.souza", "orvik-ana"); }, "", false, false, false},
      {"payload 0 with status 400", [] { return login("ana.souza", "errada"); }, "0", true, true, false},
      {"500",
       [] {
         service->failCommand("login", schoolsvc::Failure::Status500);
         auto r = login("ana.souza", "orvik-ana");
         service->failCommand("login", schoolsvc::Failure::None);
         return r;
       },
       "", false, true, false},
      {"no answer",
       [] {
         service->failCommand("login", schoolsvc::Failure::NoAnswer);
         auto r = login("ana.souza", "orvik-ana");
         service->failCommand("login", schoolsvc::Failure::None);
         return r;
       },
       "", false, true, true},
      {"server down",
       [] {
         // Points the client at a port where no server is expected to answer, so the connection
         // itself fails; the real port is put back before returning.
         ClienteServidor::configura("127.0.0.1", 1);
         auto r = login("ana.souza", "orvik-ana");
         ClienteServidor::configura("127.0.0.1", port);
         return r;
       },
       "", false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::HttpResult r = c.act();
    EXPECT_EQ(ClienteServidor::credenciaisErradas(r.error), c.refused) << r.error;
    EXPECT_EQ(ClienteServidor::falhou(r), c.failedByText) << r.error;
    EXPECT_EQ(ClienteServidor::falhouRede(r), c.failedByNetwork) << r.error;
    if (!c.payload.empty()) {
      EXPECT_EQ(ClienteServidor::pegaRespostaServidor(r.body), c.payload);
    }
    if (c.failedByNetwork) {
      EXPECT_TRUE(r.body.empty());
    }
  }
  // A success carries the login record.
  auto ok = login("ana.souza", "orvik-ana");
  EXPECT_NE(ClienteServidor::pegaRespostaServidor(ok.body).find("52|"), std::string::npos);
}

TEST_F(TlsTest, CertificateChecks) {
  // With the test CA: answered.
  EXPECT_TRUE(login("ana.souza", "orvik-ana").error.empty());
  // The system bundle does not know the test CA: refused, as no answer.
  use("");
  auto r = login("ana.souza", "orvik-ana");
  EXPECT_TRUE(r.networkFailure) << r.error;
  // A host name the certificate does not name: refused.
  use((dir / "cert" / "ca.pem").string(), {"wrong.example:" + std::to_string(port) + ":127.0.0.1"});
  // Has to follow use, which sets the address to 127.0.0.1. The name is resolved to loopback, so
  // the connection does reach the server and only the certificate's name can be the reason for the
  // refusal.
  ClienteServidor::configura("wrong.example", port);
  r = login("ana.souza", "orvik-ana");
  EXPECT_TRUE(r.networkFailure) << r.error;
}

TEST_F(TlsTest, TypedTextArrivesUnchangedAndPasswordGoesNowhere) {
  // Both texts hold signs that would cut or change a query if sent bare: &, =, #, %, + and a
  // blank, with an accented letter at the end.
  const std::string user = "a&b=c#d%e+f g ç";
  const std::string password = "S&n=h#a%1+2 ç";
  service->clearRequestLog();
  plat::clearLog();
  fs::path prefsFile = dir / "prefs.db";
  {
    // The inner block closes the preferences before their file is read below. The global pointers
    // are set to null first, since both stores end with the block.
    plat::SqlitePrefs prefs(prefsFile.string());
    plat::setPrefs(&prefs);
    plat::MemorySecrets vault;
    plat::setSecrets(&vault);
    prefs.setString("usuarioMikos", user);
    // The password is placed only in the secrets store and the user name only in the preferences,
    // so each has one place where it may be found.
    vault.put("senhaMikos", password);
    login(user, password);
    await(ClienteServidor::comando("existe", {{"usuario", user}}));
    plat::setPrefs(nullptr);
    plat::setSecrets(nullptr);
  }
  auto log = service->requestLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0].command, "login");
  EXPECT_EQ(log[0].param("usuario"), user);
  EXPECT_EQ(log[0].param("senha"), "***");
  EXPECT_EQ(log[0].params.size(), 3u);  // comando, usuario, senha: nothing added or cut
  EXPECT_EQ(log[1].param("usuario"), user);
  for (const auto& l : plat::logLines()) EXPECT_EQ(l.find("S&n=h"), std::string::npos) << l;
  // The same search for the encoded form, since an address written to the log would show %26 in
  // place of &.
  for (const auto& l : plat::logLines()) EXPECT_EQ(l.find("S%26n"), std::string::npos) << l;
  std::string files;
  // Matching the start of the name also takes in side files that SQLite may keep next to the
  // database, such as a journal.
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("prefs.db", 0) == 0) files += slurp(e.path());
  // Proves that the files were really read; otherwise finding no password in them would mean
  // nothing.
  EXPECT_NE(files.find("usuarioMikos"), std::string::npos);
  EXPECT_EQ(files.find("S&n=h#a"), std::string::npos);
}

}  // namespace
