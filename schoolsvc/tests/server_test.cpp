// The service over TLS on loopback: certificates, commands, uploads, dropped connections, a bounded
// load of concurrent clients, and the executable's start and stop.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/localtime.h"
#include "platform/text/encoding.h"
#include "schoolsvc/certs.h"
#include "schoolsvc/server.h"
#include "schoolsvc/service.h"
#include "schoolsvc/tests/support/testutil.h"

namespace schoolsvc {
namespace {
namespace fs = std::filesystem;

// Initialised before main, so it is ready when SetUpTestSuite seeds the shared folder.
const std::string kSeed = testutil::seedDir();
using testutil::payloadOf;


// The caller owns the folder and has to remove it with fs::remove_all.
std::string tempDir() { return testutil::tempDir("tls"); }

// `rest` is appended as it stands, so it has to start with '&' and its values have to be
// percent-encoded already: cmd("pega_avatar", "&id_aluno=1001") gives
// "/zeltoqesknew/ws/executa.aspx?comando=pega_avatar&id_aluno=1001".
std::string cmd(const std::string& command, const std::string& rest = "") {
  return "/zeltoqesknew/ws/executa.aspx?comando=" + command + rest;
}

// Runs a real TLS server inside the test process. Requests go over the socket, while svc_ stays
// within reach of the test, which can inject failures or read the request log directly.
class ServerTest : public ::testing::Test {
 protected:
  // Certificates and the seeded data are made once; each test serves a copy of the data.
  static void SetUpTestSuite() {
    // Static pointers, because gtest builds a new fixture object for each test; the strings have
    // to outlive them until TearDownTestSuite.
    certDir_ = new std::string(tempDir());
    makeCertificates(*certDir_);
    seeded_ = new std::string(tempDir());
    // Built for what its constructor leaves in the folder. It is destroyed when this function
    // returns, so no Service has the folder open when SetUp copies it.
    Service first(*seeded_, kSeed);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*certDir_);
    fs::remove_all(*seeded_);
    delete certDir_;
    delete seeded_;
  }
  void SetUp() override {
    dataDir_ = tempDir();
    // A test's writes land in its own copy, so the tests can run in any order and repeat the same
    // record names.
    fs::copy(*seeded_, dataDir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    svc_ = std::make_unique<Service>(dataDir_, kSeed);
    server_ = std::make_unique<Server>(*svc_);
    // Port 0 lets the system pick a free port, and start() returns the one it got. Clients have to
    // use port_, since the number differs from run to run.
    port_ = server_->start(0, *certDir_);
  }
  void TearDown() override {
    // The server was built on a reference to *svc_, so it goes first, then the service, and last
    // the folder the service works in.
    server_.reset();
    svc_.reset();
    fs::remove_all(dataDir_);
  }
  // The host matters beyond the connection: verification compares it with the names in the
  // certificate. The client reads port_ when it is made, so call this after SetUp has started the
  // server.
  std::unique_ptr<httplib::SSLClient> client(const std::string& host = "127.0.0.1") const {
    auto c = std::make_unique<httplib::SSLClient>(host, port_);
    c->set_ca_cert_path((*certDir_ + "/ca.pem").c_str());
    c->enable_server_certificate_verification(true);
    // The two timeouts end a test that would otherwise hang; 30 seconds leaves room for a loaded
    // machine.
    c->set_read_timeout(30, 0);
    c->set_write_timeout(30, 0);
    c->set_tcp_nodelay(true);
    return c;
  }

  // Shared by the whole suite and left unchanged by the tests; it holds ca.pem, server.pem and
  // server.key.
  static std::string* certDir_;
  static std::string* seeded_;
  std::string dataDir_;
  // Declared before server_, which refers to it: members are destroyed in reverse order, so this
  // also holds without TearDown.
  std::unique_ptr<Service> svc_;
  std::unique_ptr<Server> server_;
  int port_ = 0;
};
std::string* ServerTest::certDir_ = nullptr;
std::string* ServerTest::seeded_ = nullptr;

TEST_F(ServerTest, CertificatesNameLoopbackAndKeepTheKeyPrivate) {
  struct stat st {};
  ASSERT_EQ(::stat((*certDir_ + "/server.key").c_str(), &st), 0);
  // The mask drops the file type bits. What is left must be read and write for the owner and
  // nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Both names reach the same listener, but the certificate is checked against the name the client
  // used, so it has to carry the address and the host name.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    auto res = client(host)->Get(cmd("pega_avatar", "&id_aluno=1001"));
    ASSERT_TRUE(res) << host << ": " << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(payloadOf(res->body), "1|CaptainAna|2|1");
  }
  // A client that does not trust our authority refuses the server.
  httplib::SSLClient stranger("127.0.0.1", port_);
  stranger.enable_server_certificate_verification(true);
  stranger.set_ca_cert_path((*certDir_ + "/server.pem").c_str());  // not an authority
  // The handshake fails, so there is no response object and no status to look at.
  auto res = stranger.Get(cmd("pega_avatar", "&id_aluno=1001"));
  EXPECT_FALSE(res);
}

TEST_F(ServerTest, CommandsFilesAndUploadOverTls) {
  auto c = client();
  auto ok = c->Get(cmd("login", "&usuario=bruno.lima&senha=orvik-bruno"));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->status, 200);
  // rfind with start 0 can match at position 0 alone, which makes this a "starts with" check.
  EXPECT_TRUE(payloadOf(ok->body).rfind("1002*N*Bruno Lima*", 0) == 0) << ok->body;

  auto refused = c->Get(cmd("login", "&usuario=bruno.lima&senha=nope"));
  ASSERT_TRUE(refused);
  // A refused login still carries a framed payload, so the client sees both the 400 and the "0".
  EXPECT_EQ(refused->status, 400);
  EXPECT_EQ(payloadOf(refused->body), "0");

  // The double slash belongs to the address under test: the command has to be found behind it as
  // well.
  auto lab = c->Get("/zeltoqesknew//ws/executa.aspx?comando=pegaDados&vlr=511002CHALLENGE_Comp");
  ASSERT_TRUE(lab);
  EXPECT_EQ(payloadOf(lab->body).substr(0, 5), "65,0,");

  auto sound = c->Get("/zeltoqesknew//sounds/modulo47/Unit2/song3.wav");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->status, 200);
  EXPECT_EQ(sound->get_header_value("Content-Type"), "audio/wav");
  EXPECT_EQ(sound->body.substr(0, 4), "RIFF");
  // "%2e%2e" decodes to "..", which would lead from the served folder to the database. The
  // expected answer is a plain 404.
  auto outside = c->Get("/zeltoqesknew/%2e%2e/schoolsvc.db");
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->status, 404);

  // A recording far larger than a small form.
  std::string data = "data:audio/wav;base64," + std::string(200000, 'A') + "+/==";
  // The value is 22 + 200000 + 4 = 200026 characters before encoding. Encoding is needed because a
  // bare '+' means a blank in a form body, which would damage the base64 text.
  auto up = c->Post(cmd("gravaAudio", "&nome=lab3_item1_1002"), "imageData=" + plat::percentEncode(data),
                    "application/x-www-form-urlencoded");
  ASSERT_TRUE(up) << httplib::to_string(up.error());
  EXPECT_EQ(payloadOf(up->body), "1");
  auto back = c->Get(cmd("pegaAudio", "&nome=lab3_item1_1002"));
  ASSERT_TRUE(back);
  // Equality over the whole text shows that the size and the trailing "+/==" both survived the
  // upload, the storage and the way back.
  EXPECT_EQ(payloadOf(back->body), data);
}

TEST_F(ServerTest, InjectedFailuresOnTheWire) {
  auto c = client();
  // A failure stays set for its command until another failCommand replaces it, so the steps below
  // each set their own and None ends the series.
  svc_->failCommand("pega_rank", Failure::NoAnswer);
  auto none = c->Get(cmd("pega_rank", "&id_avatar=1"));
  EXPECT_FALSE(none);  // the connection was cut without an answer
  svc_->failCommand("pega_rank", Failure::Status500);
  auto err = c->Get(cmd("pega_rank", "&id_avatar=1"));
  ASSERT_TRUE(err);
  EXPECT_EQ(err->status, 500);
  // payloadOf gives this text when the body has no framed payload, so the injected 500 is told
  // apart from a service answer of "0".
  EXPECT_EQ(payloadOf(err->body), "<no marker>");
  svc_->failCommand("pega_rank", Failure::None);
  // The same client is used again after its connection was cut, so this also covers a reconnect.
  auto fine = c->Get(cmd("pega_rank", "&id_avatar=1"));
  ASSERT_TRUE(fine);
  EXPECT_EQ(payloadOf(fine->body), "150|60|210");
}

TEST_F(ServerTest, ConcurrentClientsAreAllAnswered) {
  // 50 threads with 40 requests each make 2000 requests.
  constexpr int kThreads = 50, kRequests = 40;
  // Atomic because the threads count without a lock. A request that got no response raises neither
  // counter and shows up as a shortfall in `answered`.
  std::atomic<int> answered{0}, wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      auto c = client();
      // Keeps one TLS connection for the thread's 40 requests, so up to 50 connections stay open
      // side by side.
      c->set_keep_alive(true);
      for (int i = 0; i < kRequests; ++i) {
        // Thread and request number make the key unique, so no write can hide the loss of another.
        std::string key = "load_" + std::to_string(t) + "_" + std::to_string(i);
        bool write = i % 2 == 0;
        // The stored number also names its origin: thread 3, request 4 stores "3004,". As i stays
        // below 1000, no two writes share a value.
        auto res = write ? c->Get(cmd("gravaDados", "&vlr=" + key + "&texto_gravar=" + std::to_string(t * 1000 + i) + ","))
                         : c->Get(cmd("pega_avatar", "&id_aluno=1001"));
        if (!res) continue;
        ++answered;
        if (res->status != 200 || payloadOf(res->body) != (write ? "1" : "1|CaptainAna|2|1")) ++wrong;
      }
      c->stop();
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(answered.load(), kThreads * kRequests);
  EXPECT_EQ(wrong.load(), 0);
  // Has to run before the read-back below, which adds its own calls to the log. A request carried
  // out twice would push the size above 2000.
  EXPECT_EQ(svc_->requestLog().size(), static_cast<size_t>(kThreads * kRequests));
  // Every write is stored.
  auto c = client();
  // Reads a sample: threads 0, 7, ... 49 are 8 threads, with 20 even request numbers each, so 160
  // values. The step of 2 follows the writes, which were the even ones.
  for (int t = 0; t < kThreads; t += 7)
    for (int i = 0; i < kRequests; i += 2) {
      auto res = c->Get(cmd("pegaDados", "&vlr=load_" + std::to_string(t) + "_" + std::to_string(i)));
      ASSERT_TRUE(res);
      EXPECT_EQ(payloadOf(res->body), std::to_string(t * 1000 + i) + ",");
    }
}

TEST_F(ServerTest, PortInUseAndStop) {
  Server second(*svc_);
  // server_ still listens on port_, so the second server cannot have it and start() throws.
  EXPECT_THROW(second.start(port_, *certDir_), std::runtime_error);
  Server noCert(*svc_);
  // Port 0 rules out a port conflict; what is missing is the certificate, as dataDir_ is a data
  // folder and not the one makeCertificates filled.
  EXPECT_THROW(noCert.start(0, dataDir_), std::runtime_error);

  server_->stop();
  // A second stop has to be harmless; TearDown then destroys the stopped server.
  server_->stop();
  // A new client, so the result does not depend on a connection left over from before the stop.
  auto res = client()->Get(cmd("pega_avatar", "&id_aluno=1001"));
  EXPECT_FALSE(res);
}

TEST_F(ServerTest, ManyRangesGetTheWholeFileOneRangeGetsItsPart) {
  const std::string path = "/zeltoqesknew//sounds/modulo47/Unit2/song3.wav";
  auto c = client();
  auto whole = c->Get(path);
  ASSERT_TRUE(whole);
  std::string ranges = "bytes=0-";
  // 2599 further ranges of 3 characters after the first 8 give 7805, under the bound asserted
  // next. Each range asks for the whole file, so honouring them would send 2600 copies.
  for (int i = 1; i < 2600; ++i) ranges += ",0-";
  ASSERT_LT(ranges.size(), 8192u);
  auto many = c->Get(path, {{"Range", ranges}});
  ASSERT_TRUE(many) << httplib::to_string(many.error());
  EXPECT_EQ(many->status, 200);
  EXPECT_LE(many->body.size(), whole->body.size());
  EXPECT_EQ(many->body, whole->body);
  // Range ends are inclusive, so 0-3 is four bytes, answered with 206 Partial Content.
  auto one = c->Get(path, {{"Range", "bytes=0-3"}});
  ASSERT_TRUE(one);
  EXPECT_EQ(one->status, 206);
  EXPECT_EQ(one->body, "RIFF");
}

TEST_F(ServerTest, SlowClientsAreCutAndDoNotDelayOthers) {
  const std::string ca = *certDir_ + "/ca.pem";
  // Taken before the first connection, so the time allowed below covers the oldest slow client as
  // well as the newest.
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<testutil::RawTls>> slow;
  for (int i = 0; i < 200; ++i) {
    slow.push_back(std::make_unique<testutil::RawTls>(port_, ca));
    ASSERT_TRUE(slow.back()->ok()) << i;
    // The text ends after a header line, without the blank line that closes the headers, so the
    // server cannot start on the request.
    slow.back()->send("GET " + cmd("existe", "&usuario=slow") + " HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  std::atomic<bool> done{false};
  std::thread dribble([&] {
    // One header byte per slow client every half second, never the end of the headers.
    while (!done) {
      // Steady bytes defeat a timeout that starts again with each read. It takes a limit on the
      // total header time to cut these clients.
      for (auto& s : slow) s->send("X");
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
  });
  auto c = client();
  c->set_keep_alive(true);
  double slowest = 0;
  int answered = 0;
  // 100 requests with 60 ms pauses take at least 6 seconds, so they overlap many rounds of the
  // dribbling thread.
  for (int i = 0; i < 100; ++i) {
    auto start = std::chrono::steady_clock::now();
    auto res = c->Get(cmd("pega_avatar", "&id_aluno=1001"));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Keeps the worst case, as an average would hide a single long stall. The first sample
    // includes the TLS handshake.
    slowest = std::max(slowest, took);
    if (res && res->status == 200) ++answered;
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  EXPECT_EQ(answered, 100);
  EXPECT_LT(slowest, 1.0);
  // Every slow client is cut once its headers are late.
  double left = Server::kHeaderSeconds + 2 - std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  int cut = 0;
  // `left` is what remains of kHeaderSeconds + 2 since t0 and may be negative on a slow machine;
  // the floor of 0.05 s still gives the check a moment to see the close.
  for (auto& s : slow) cut += s->closedWithin(std::max(left, 0.05)) ? 1 : 0;
  done = true;
  // The thread uses `slow` and `done` by reference, so it has to end before they do. Keep ASSERT
  // out of the stretch between its start and this join: an early return would destroy a joinable
  // thread, which terminates the program.
  dribble.join();
  EXPECT_EQ(cut, 200);
}

TEST_F(ServerTest, CutOffUploadIsRefusedAndTheRecordingStays) {
  const std::string target = cmd("gravaAudio", "&nome=lab3_item1_1002");
  const std::string good = "data:audio/wav;base64,GOOD";
  // Stores a good recording first, so the cut-off uploads below aim at a name that already has
  // content.
  auto up = client()->Post(target, "imageData=" + plat::percentEncode(good), "application/x-www-form-urlencoded");
  ASSERT_TRUE(up);
  ASSERT_EQ(payloadOf(up->body), "1");

  // Stops short of the blank line, so that each case can add its own headers and end them itself.
  const std::string head = "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
  for (bool tlsClose : {true, false}) {
    SCOPED_TRACE(tlsClose ? "closed" : "broken");
    testutil::RawTls short_(port_, *certDir_ + "/ca.pem");
    ASSERT_TRUE(short_.ok());
    // Announces 1000 bytes and sends 10 + 490 = 500, so the body ends halfway.
    short_.send(head + "Content-Length: 1000\r\n\r\nimageData=" + std::string(490, 'B'));
    short_.shutdownWrite(tlsClose);
    std::string answer = short_.readAll(5);
    if (tlsClose) {
      // A client that can still listen hears the refusal.
      EXPECT_EQ(testutil::statusOf(answer), 400) << answer.substr(0, 200);
      EXPECT_EQ(payloadOf(answer), "0");
    }
  }
  // Too large: refused with 413 before the body is read, whether the client waits to be told
  // (Expect: 100-continue) or sends at once.
  for (const char* expect : {"", "Expect: 100-continue\r\n"}) {
    SCOPED_TRACE(expect);
    testutil::RawTls huge(port_, *certDir_ + "/ca.pem");
    ASSERT_TRUE(huge.ok());
    // 65 << 20 is 68157440 bytes, of which at most the 10 of "imageData=" are sent. An answer
    // within the read time therefore has to come from the headers alone. The client that waits
    // sends no body at all.
    huge.send(head + expect + "Content-Length: " + std::to_string(65 << 20) + "\r\n\r\n" + (*expect ? "" : "imageData="));
    std::string answer = huge.readAll(5);
    // The 413 has to be the first status line; a "100 Continue" ahead of it would fail here.
    EXPECT_EQ(answer.rfind("HTTP/1.1 413 ", 0), 0u) << answer.substr(0, 200);
    EXPECT_EQ(payloadOf(answer), "0");
    // The connection cannot be used again: body bytes still on their way would be read as the next
    // request.
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer.substr(0, 300);
  }
  // Within the limit, a client that asks first is told to go on and is answered.
  {
    testutil::RawTls asks(port_, *certDir_ + "/ca.pem");
    ASSERT_TRUE(asks.ok());
    const std::string body = "imageData=" + plat::percentEncode(good);
    asks.send(head + "Expect: 100-continue\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n");
    std::string first;
    // Collects the interim answer in slices of 0.1 s, at most 50 of them, until its blank line
    // arrives. The body is held back until then.
    for (int i = 0; i < 50 && first.find("\r\n\r\n") == std::string::npos; ++i) first += asks.readAll(0.1);
    EXPECT_EQ(first.rfind("HTTP/1.1 100 ", 0), 0u) << first.substr(0, 200);
    asks.send(body);
    asks.shutdownWrite(true);
    std::string answer = asks.readAll(5);
    EXPECT_NE(answer.find("HTTP/1.1 200 "), std::string::npos) << answer.substr(0, 300);
    EXPECT_EQ(payloadOf(answer.substr(answer.find("HTTP/1.1 200 "))), "1");
  }
  auto back = client()->Get(cmd("pegaAudio", "&nome=lab3_item1_1002"));
  ASSERT_TRUE(back);
  EXPECT_EQ(payloadOf(back->body), good);
}

// Two Content-Length headers that disagree frame no body anyone can trust: refused with 400 and the
// connection closed, whatever the method; the same length twice is one length.
TEST_F(ServerTest, TwoDifferentContentLengthsAreRefused) {
  // `cabecalhos` holds complete header lines, each with its own line end; the sender adds the
  // blank line. `status` is the expected answer.
  struct Caso {
    const char* metodo;
    std::string comando, cabecalhos, corpo;
    int status;
  };
  const std::string audio = cmd("gravaAudio", "&nome=lab3_item1_1009");
  const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
  // "imageData=abc" is 13 bytes, so the POST rows set a right length beside a wrong one, or the
  // right one twice. The second row writes one name in lower case, since header names ignore case.
  const Caso casos[] = {
      {"GET", cmd("pegaDados", "&vlr=x"), "Content-Length: 0\r\nContent-Length: 5\r\n", "", 400},
      {"GET", cmd("pegaDados", "&vlr=x"), "Content-Length: 5\r\ncontent-length: 0\r\n", "abcde", 400},
      {"POST", cmd("gravaAudio", "&nome=lab3_item1_1008"), form + "Content-Length: 13\r\nContent-Length: 3\r\n",
       "imageData=abc", 400},
      {"POST", audio, form + "Content-Length: 13\r\nContent-Length: 13\r\n", "imageData=abc", 200},
      {"GET", cmd("pegaDados", "&vlr=x"), "Content-Length: 0\r\nContent-Length: 0\r\n", "", 200},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.metodo) + " " + c.cabecalhos);
    testutil::RawTls t(port_, *certDir_ + "/ca.pem");
    ASSERT_TRUE(t.ok());
    // Put together by hand, because the test needs full control over repeated headers.
    t.send(std::string(c.metodo) + " " + c.comando + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + c.cabecalhos + "\r\n" + c.corpo);
    t.shutdownWrite(true);
    const std::string answer = t.readAll(5);
    EXPECT_EQ(testutil::statusOf(answer), c.status) << answer.substr(0, 300);
    if (c.status == 400) {
      EXPECT_EQ(payloadOf(answer), "0");
      EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer.substr(0, 300);
    }
  }
  // The refused upload stored nothing; the one with one length twice did.
  for (const auto& [nome, guardado] : {std::pair{"lab3_item1_1008", "0"}, std::pair{"lab3_item1_1009", "abc"}}) {
    // "0" is the answer for a name with no recording, so it shows that the refused upload left
    // nothing behind.
    auto back = client()->Get(cmd("pegaAudio", std::string("&nome=") + nome));
    ASSERT_TRUE(back);
    EXPECT_EQ(payloadOf(back->body), guardado) << nome;
  }
}

// The executable: prints its address once ready, answers, and ends cleanly on SIGTERM.
TEST(SchoolsvcProgram, ServesUntilTerminated) {
  std::string exe = std::string(ZELTO_BIN_DIR) + "/schoolsvc";
  // A build without the executable skips the test instead of failing it.
  if (!fs::exists(exe)) GTEST_SKIP() << "schoolsvc not built";
  std::string dir = tempDir();
  ASSERT_EQ(std::system((exe + " make-cert " + dir + "/cert >/dev/null").c_str()), 0);

  testutil::Program program(exe, dir + "/data", dir + "/cert");
  // Port 0 means that the program reported no address, so there is nothing to connect to.
  ASSERT_NE(program.port(), 0);
  httplib::SSLClient c("127.0.0.1", program.port());
  c.set_ca_cert_path((dir + "/cert/ca.pem").c_str());
  c.enable_server_certificate_verification(true);
  auto res = c.Get(cmd("login", "&usuario=clara.melo&senha=grendo-clara"));
  ASSERT_TRUE(res);
  EXPECT_EQ(payloadOf(res->body).substr(0, 5), "1003*");
  c.stop();

  int status = program.stop(SIGTERM);
  // `status` is a wait status. A process killed by the signal itself would fail WIFEXITED, so the
  // program has to handle SIGTERM and return 0.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // The password travelled in the request address, so output that echoed requests would show it.
  EXPECT_EQ(program.rest().find("grendo-clara"), std::string::npos);  // no password on the output
  fs::remove_all(dir);
}

// Clients storing work records and report values side by side while the service is killed
// (SIGKILL) again and again: after each start every write it acknowledged is there.
TEST(SchoolsvcProgram, AcknowledgedWritesSurviveKills) {
  std::string exe = std::string(ZELTO_BIN_DIR) + "/schoolsvc";
  if (!fs::exists(exe)) GTEST_SKIP() << "schoolsvc not built";
  std::string dir = tempDir();
  ASSERT_EQ(std::system((exe + " make-cert " + dir + "/cert >/dev/null").c_str()), 0);
  // Applies to the whole process and stays in force after this test. With the signal ignored, such
  // a write returns an error instead of ending the test run.
  std::signal(SIGPIPE, SIG_IGN);  // clients write to connections the kill has broken
  constexpr int kKills = 4, kClients = 6;
  std::vector<std::string> acked;  // "w<tag>" work records, "d<tag>" report values
  // Guards `acked` while clients append and count() reads. The final loop needs no lock, as the
  // client threads have been joined by then.
  std::mutex ackedMu;
  size_t answered = 0;
  // The history is read from the day the test began: a run across midnight spans two days.
  const std::string firstDay = plat::format(plat::now(), "dd/MM/yyyy");
  for (int round = 0; round < kKills; ++round) {
    // The data folder is the same in each round, so a start has to cope with whatever the previous
    // kill left.
    testutil::Program program(exe, dir + "/data", dir + "/cert");
    ASSERT_NE(program.port(), 0) << round;
    std::atomic<bool> stop{false};
    std::vector<std::thread> clients;
    for (int k = 0; k < kClients; ++k)
      clients.emplace_back([&, k] {
        httplib::SSLClient c("127.0.0.1", program.port());
        c.set_ca_cert_path((dir + "/cert/ca.pem").c_str());
        c.enable_server_certificate_verification(true);
        // Bounds the wait for an answer that a killed program will not send, so the join below
        // cannot hang on it.
        c.set_read_timeout(5, 0);
        for (int i = 0; !stop; ++i) {
          // Round, client and request, as in "2-5-17", so a tag is unique over the whole test and
          // no write can stand in for another.
          const std::string tag = std::to_string(round) + "-" + std::to_string(k) + "-" + std::to_string(i);
          const bool work = i % 2 == 0;
          auto res = c.Get(work ? cmd("trabalho_aluno", "&id_aluno=1004&trabalho=K" + tag +
                                                            "&livro=Kestrio%201&score=1&hini=09:00:00&hfim=09:01:00&nivel=1")
                                : cmd("gravaDados", "&vlr=kill_" + tag + "&texto_gravar=" + tag));
          // Counts a write once its full answer has arrived. One without an answer may or may not
          // be stored, and nothing is claimed about it.
          if (res && res->status == 200 && payloadOf(res->body) == "1") {
            std::lock_guard<std::mutex> lock(ackedMu);
            acked.push_back((work ? "w" : "d") + tag);
          }
        }
      });
    // Killed mid-stream: after 400 ms and once this round has had some writes acknowledged (a slow,
    // loaded machine takes longer to get there), within 10 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto count = [&] {
      std::lock_guard<std::mutex> lock(ackedMu);
      return acked.size();
    };
    // `acked` keeps growing over the rounds, so the goal grows too: 30, 60, 90, 120. The time
    // limit ends the wait without failing the test here.
    while (count() < static_cast<size_t>(round + 1) * 30 && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // SIGKILL cannot be caught, so no shutdown code runs. It comes before `stop` is set, while the
    // clients are still writing.
    int status = program.stop(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status)) << status;
    stop = true;
    // The threads read program.port() through a reference, so they have to end before `program`
    // leaves scope.
    for (auto& t : clients) t.join();
  }
  // A last start, to read everything back.
  testutil::Program program(exe, dir + "/data", dir + "/cert");
  ASSERT_NE(program.port(), 0);
  httplib::SSLClient c("127.0.0.1", program.port());
  c.set_ca_cert_path((dir + "/cert/ca.pem").c_str());
  c.enable_server_certificate_verification(true);
  const std::string today = plat::format(plat::now(), "dd/MM/yyyy");
  auto history = c.Get(cmd("trabalhos_aluno", "&usuario=1004&data1=" + firstDay + "&data2=" + today));
  ASSERT_TRUE(history);
  size_t lost = 0;
  for (const std::string& a : acked) {
    bool there = false;
    if (a[0] == 'w') {
      // The bars on both sides match the whole field: without them "K0-1-2" would also be found
      // inside "K0-1-20".
      there = history->body.find("|K" + a.substr(1) + "|") != std::string::npos;
    } else {
      auto v = c.Get(cmd("pegaDados", "&vlr=kill_" + a.substr(1)));
      there = v && payloadOf(v->body) == a.substr(1);
    }
    if (!there) ++lost;
    ++answered;
  }
  ::testing::Test::RecordProperty("acknowledged", static_cast<int>(answered));
  // Guards against an empty success: with few acknowledged writes, "none lost" would say little.
  EXPECT_GT(answered, 100u);
  EXPECT_EQ(lost, 0u) << "of " << answered;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace schoolsvc
