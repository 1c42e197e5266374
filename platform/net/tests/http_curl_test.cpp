/*
 * Runs the libcurl transport, through HttpClient, against real servers on loopback: one TLS server
 * shared by the CurlLoopback suite, and small socket servers for odd status lines and connections
 * dropped on purpose. The servers answer on threads of their own, while the test thread drives the
 * client by polling it as a frame loop would. Each test makes its own client, so kept connections
 * and settings do not carry over from one test to the next. Some tests clear the shared log or set
 * the current file store and count on running one after another.
 */
#include "platform/net/http_curl.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/net/tests/support/silent_port.h"
#include "platform/net/tests/support/testcert.h"
#include "platform/store/files.h"

namespace {

using plat::CurlSettings;
using plat::CurlTransport;
using plat::HttpClient;
using plat::HttpRequestPtr;

// Five MiB of letters: below the default cap of 8 MiB, above the 4 MiB cap of the download test.
// The letters repeat every 26 bytes, and i / 4093 shifts the pattern by one letter every 4093
// bytes, so a lost, repeated or swapped block shows. Byte 0 is 'a', byte 1 is 'h', and byte 4093
// is 'a' where the plain pattern would give 'z'.
std::string bigBody() {
  std::string s(5 * 1024 * 1024, '\0');
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 4093) % 26);
  return s;
}

// A TLS server on 127.0.0.1 with a throwaway certificate, answering on its own thread.
class LocalServer {
 public:
  // cert_ is declared before server_ and so is built first; the server needs its file paths here.
  LocalServer() : server_(cert_.certFile().c_str(), cert_.keyFile().c_str()) {
    // Handlers may hold their thread for long, "/hang" up to 20 s, so the pool is large enough for
    // other requests to be answered meanwhile.
    server_.new_task_queue = [] { return new httplib::ThreadPool(48); };
    // Small writes leave at once instead of being gathered, which matters for the single bytes of
    // "/slow".
    server_.set_tcp_nodelay(true);
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    // Returns the request's own number, so that answers mixed up between concurrent requests are
    // noticed.
    server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("i"), "text/plain");
    });
    server_.Get("/refuse", [](const httplib::Request&, httplib::Response& res) {
      res.status = 400;
      res.set_content("<span id=\"Label1\">0</span>", "text/html");
    });
    server_.Get("/crash", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("stack trace", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) { res.set_content(bigBody(), "text/plain"); });
    // A captive portal's answer, a redirect to itself, an empty success, a refusal with a huge page.
    server_.Get("/found", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/ok", 302);
      res.set_content("moved", "text/html");
    });
    server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop", 302); });
    server_.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server_.Get("/hugeRefusal", [](const httplib::Request&, httplib::Response& res) {
      res.status = 400;
      res.set_content("<html><body>" + bigBody() + "</body></html>", "text/html");
    });
    // Answers with the decoded value of the form field "valor", as a form decoder sees it.
    server_.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // The 415 turns a wrong content type or a missing field into an error the test sees, instead
      // of an empty answer that could pass for an empty value.
      if (req.get_header_value("Content-Type") != "application/x-www-form-urlencoded" || !req.has_param("valor")) {
        res.status = 415;
        return;
      }
      res.set_content(req.get_param_value("valor"), "text/plain");
    });
    // Answers only once released (or after 20 s): a server that takes the request and goes silent.
    server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mu_);
      // The wait gives up the lock while it sleeps and returns at once if released_ is already
      // set.
      cv_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
      res.set_content("late", "text/plain");
    });
    // A slow but steady answer: one byte every 150 ms, for 1.5 s.
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        // offset is the number of bytes sent so far. Ten bytes at 150 ms each take 1.5 s, longer
        // than the 700 ms stall limit used in the test, while each single gap stays well below it.
        if (offset >= 10) {
          sink.done();
          return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return sink.write("x", 1);
      });
    });
    // "/flood?n=BYTES", with its length announced; "/flood?n=BYTES&chunked=1" without.
    server_.Get("/flood", [](const httplib::Request& req, httplib::Response& res) {
      size_t n = std::stoul(req.get_param_value("n"));
      // The providers run after this handler has returned, so they share ownership of the buffer
      // through their captured copies.
      auto piece = std::make_shared<std::string>(64 * 1024, 'z');
      auto write = [n, piece](size_t offset, httplib::DataSink& sink) {
        if (offset >= n) return false;
        // The last piece is cut to what remains. For n = 1048576 the offset moves through 16 full
        // pieces of 65536 bytes.
        return sink.write(piece->data(), std::min(piece->size(), n - offset));
      };
      if (req.has_param("chunked"))
        res.set_chunked_content_provider("text/plain", [n, write](size_t offset, httplib::DataSink& sink) {
          // Without an announced length the provider itself has to say where the body ends; in the
          // other form it ends once n bytes are out.
          if (offset >= n) {
            sink.done();
            return true;
          }
          return write(offset, sink);
        });
      else
        res.set_content_provider(n, "text/plain", [write](size_t offset, size_t, httplib::DataSink& sink) {
          return write(offset, sink);
        });
    });
    // Binding happens before the thread starts, so port_ is set before anyone reads it. The system
    // picks a free port, and several test runs can go side by side.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // Has to come first: a handler still waiting in "/hang" would otherwise hold up the shutdown
    // for the rest of its 20 s.
    release();
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  void release() {
    // The flag changes under the lock so that a handler between its check and its sleep cannot
    // miss the wake-up.
    std::lock_guard<std::mutex> lock(mu_);
    released_ = true;
    cv_.notify_all();
  }
  const std::string& caFile() const { return cert_.caFile(); }
  std::string url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return "https://" + host + ":" + std::to_string(port_) + path;
  }

 private:
  plat::testsupport::TestCert cert_;
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool released_ = false;
};

// A TCP socket bound to a free port on loopback, the port given back through `port`.
int loopbackSocket(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed struct leaves the port at 0, which asks the system for a free one; getsockname()
  // below reads back its choice. The socket is not listening yet, and the caller has to close it.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// A plain HTTP server on loopback that answers every connection with the same bytes and closes it.
class RawServer {
 public:
  explicit RawServer(std::string reply) : reply_(std::move(reply)) {
    fd_ = loopbackSocket(port_);
    // Listening starts before the thread does, so a client that connects right after construction
    // is queued rather than refused.
    listen(fd_, 4);
    thread_ = std::thread([this] {
      for (;;) {
        int c = accept(fd_, nullptr, nullptr);
        // This is how the thread ends: the destructor shuts the listening socket down and accept()
        // fails.
        if (c < 0) return;
        std::string got;
        char buf[4096];
        // The request may arrive in several pieces, so read up to the blank line that ends its
        // head. Closing a socket with unread data can reset the connection and lose the reply on
        // its way.
        while (got.find("\r\n\r\n") == std::string::npos) {
          ssize_t n = recv(c, buf, sizeof buf, 0);
          if (n <= 0) break;
          got.append(buf, static_cast<size_t>(n));
        }
        // MSG_NOSIGNAL makes a broken connection an error return; without it SIGPIPE would end the
        // whole test program.
        if (send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL) < 0) {
          // the client went away; nothing to do
        }
        close(c);
      }
    });
  }
  ~RawServer() {
    // Shutting down wakes a thread blocked in accept(), which close() alone need not do. The join
    // comes last, when the thread is bound to end.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }

 private:
  std::string reply_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// Log lines that tell a request's outcome (each request also logs its start).
int resultLines() {
  int n = 0;
  // rfind(text, 0) == 0 is true when the line starts with the text, and adds 1. Only GET requests
  // are counted.
  for (const auto& l : plat::logLines()) n += l.rfind("http GET ", 0) == 0;
  return n;
}

// A port on loopback where nothing listens.
int closedPort() {
  int port = 0;
  // The socket is bound but never listens. Once it is closed, a connection to its port is refused
  // at once, without waiting for a timeout.
  close(loopbackSocket(port));
  return port;
}

class CurlLoopback : public ::testing::Test {
 protected:
  // One server serves the whole suite, so the certificate and the start-up are paid for once. It
  // stays unreleased until the end, which keeps "/hang" silent for every test.
  static void SetUpTestSuite() { server_ = new LocalServer; }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  static std::unique_ptr<HttpClient> client(CurlSettings s) {
    return std::make_unique<HttpClient>(std::make_unique<CurlTransport>(std::move(s)));
  }
  // Names the first two settings, the CA file and an empty resolve list; the others keep their
  // defaults.
  static std::unique_ptr<HttpClient> trusting() { return client({server_->caFile(), {}}); }

  // Polls as the frame loop would, until every request is done (or a generous bound passes).
  static void runUntilDone(HttpClient& c, const std::vector<HttpRequestPtr>& reqs) {
    // Each round sleeps at least 1 ms, so the bound is at least 20 s. FAIL() leaves just this
    // function: fetch() then still returns the unfinished request's result, and the test goes on
    // with it.
    for (int i = 0; i < 20000; ++i) {
      c.poll();
      bool all = true;
      for (const auto& r : reqs) all = all && r->done;
      if (all) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FAIL() << "requests did not finish";
  }
  static plat::HttpResult fetch(HttpClient& c, HttpRequestPtr r) {
    runUntilDone(c, {r});
    return r->result;
  }

  static LocalServer* server_;
};
LocalServer* CurlLoopback::server_ = nullptr;

// An error status is still an answer: the error text carries the status, networkFailure stays
// false and the body is kept. No handler exists for "/missing", so the server itself supplies the
// 404.
TEST_F(CurlLoopback, AnswersAndErrorStatuses) {
  struct Case {
    const char* path;
    long status;
    const char* error;
    const char* body;
  } cases[] = {
      {"/ok", 200, "", "hello"},
      {"/refuse", 400, "400 Bad Request", "<span id=\"Label1\">0</span>"},
      {"/crash", 500, "500 Internal Server Error", "stack trace"},
      {"/missing", 404, "404 Not Found", ""},
  };
  auto c = trusting();
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.path);
    auto r = fetch(*c, c->get(server_->url(cs.path)));
    EXPECT_EQ(r.status, cs.status);
    EXPECT_EQ(r.error, cs.error);
    EXPECT_FALSE(r.networkFailure);
    EXPECT_EQ(r.body, cs.body);
  }
  EXPECT_EQ(c->inFlight(), 0u);
}

// Each case has settings of its own and so a client of its own. In the host-name case the CA is
// trusted and the resolve entry leads wrong.example to the running server, so the name in the
// certificate is the one thing left to object to. Status 0 tells these failures from an answer
// with an error status.
TEST_F(CurlLoopback, NoAnswerIsANetworkFailure) {
  struct Case {
    const char* what;
    std::string url;
    CurlSettings settings;
  } cases[] = {
      {"connection refused", "https://127.0.0.1:" + std::to_string(closedPort()) + "/ok", {server_->caFile(), {}}},
      {"system bundle does not trust the test CA", server_->url("/ok"), {}},
      {"certificate names another host", "https://wrong.example:" + std::to_string(server_->port()) + "/ok",
       {server_->caFile(), {"wrong.example:" + std::to_string(server_->port()) + ":127.0.0.1"}}},
      {"only http and https", "file:///etc/hostname", {}},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.what);
    auto c = client(cs.settings);
    auto r = fetch(*c, c->get(cs.url));
    EXPECT_TRUE(r.networkFailure);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(r.status, 0);
  }
}

TEST_F(CurlLoopback, NameFromResolveListIsChecked) {
  // The certificate covers "localhost": the same address reached under that name is accepted.
  auto c = client({server_->caFile(), {"localhost:" + std::to_string(server_->port()) + ":127.0.0.1"}});
  auto r = fetch(*c, c->get(server_->url("/ok", "localhost")));
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.body, "hello");
}

// The values hold characters that mean something in a form body. Sent unescaped, "%41" would
// arrive as "A", the '+' in "1+1 = 2" as a blank, and "x=y&senha=z" would split into two fields.
// The empty value must still be sent as a field, or the server answers 415.
TEST_F(CurlLoopback, FormValueArrivesUnchanged) {
  const char* values[] = {"a&b=c", "1+1 = 2", "#tag", "100%", "%41", "  two  blanks ", "ação ç", "", "x=y&senha=z"};
  auto c = trusting();
  for (const char* v : values) {
    SCOPED_TRACE(v);
    auto r = fetch(*c, c->post(server_->url("/form"), "valor", v));
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.body, v);
  }
}

TEST_F(CurlLoopback, LargeReply) {
  auto c = trusting();
  auto r = fetch(*c, c->get(server_->url("/big"), true));
  EXPECT_EQ(r.error, "");
  // Compared as a bool so that a mismatch reports the size instead of printing megabytes of text.
  EXPECT_TRUE(r.body == bigBody()) << "body of " << r.body.size() << " bytes differs";
}

// 32 requests go to one host while the default allows 6 connections to it, so most of them have to
// queue and share. All 32 count as in flight before the first poll.
TEST_F(CurlLoopback, ManyInFlightAllComplete) {
  auto c = trusting();
  std::vector<HttpRequestPtr> reqs;
  for (int i = 0; i < 32; ++i) reqs.push_back(c->get(server_->url("/echo?i=" + std::to_string(i))));
  EXPECT_EQ(c->inFlight(), 32u);
  runUntilDone(*c, reqs);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(reqs[i]->result.error, "") << i;
    EXPECT_EQ(reqs[i]->result.body, std::to_string(i));
  }
}

TEST_F(CurlLoopback, CancelledRequestIsDropped) {
  auto c = trusting();
  auto dropped = c->get(server_->url("/big"));
  auto kept = c->get(server_->url("/ok"));
  // Cancelled before the first poll, while both requests are already started. Polling for the
  // other one has to clear it away, and its done flag stays false, so a loop that waited for it
  // would run to its bound.
  dropped->cancelled = true;
  runUntilDone(*c, {kept});
  // The cast holds because client() always builds the HttpClient on a CurlTransport.
  auto& transport = static_cast<CurlTransport&>(c->transport());
  EXPECT_EQ(transport.active(), 0u);
  EXPECT_EQ(c->inFlight(), 0u);
  EXPECT_FALSE(dropped->done);
  EXPECT_EQ(dropped->result.body, "");
  EXPECT_EQ(kept->result.body, "hello");
}

TEST_F(CurlLoopback, StalledRequestsFailAsOfflineAndSlowOnesDoNot) {
  plat::testsupport::SilentPort silent;
  CurlSettings quick{server_->caFile(), {}};
  // The two limits cover different phases: 400 ms for the connection with its TLS handshake, which
  // the silent port does not complete, and 700 ms without a byte once connected, which "/hang"
  // runs into.
  quick.connectTimeoutMs = 400;
  quick.stallTimeoutMs = 700;
  struct Case {
    const char* what;
    std::string url;
    bool fails;
  } cases[] = {
      {"no TLS handshake", "https://127.0.0.1:" + std::to_string(silent.port()) + "/ok", true},
      {"request taken, no answer", server_->url("/hang"), true},
      {"one byte every 150 ms", server_->url("/slow"), false},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.what);
    auto c = client(quick);
    auto t0 = std::chrono::steady_clock::now();
    auto r = fetch(*c, c->get(cs.url));
    auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_EQ(r.networkFailure, cs.fails) << r.error;
    EXPECT_EQ(r.error.empty(), !cs.fails) << r.error;
    if (cs.fails) {
      EXPECT_EQ(r.body, "");
      // Far above the limits set here and far below the defaults of 20 s and 60 s, so passing
      // shows that the given limits were the ones applied.
      EXPECT_LT(took, std::chrono::seconds(3));
    } else {
      EXPECT_EQ(r.body, "xxxxxxxxxx");
    }
  }
}

// The cap is inclusive: with 1 MiB allowed, a reply of exactly 1048576 bytes passes and one of 3
// MiB fails. Both forms are tried because an announced length tells the size beforehand, while a
// chunked reply shows it only as the bytes arrive. The second fetch uses the same client, which
// has to work on after the failure.
TEST_F(CurlLoopback, RepliesPastTheCapFailAndKeepNothing) {
  CurlSettings capped{server_->caFile(), {}};
  capped.maxReplyBytes = 1 << 20;
  for (const char* form : {"", "&chunked=1"}) {
    // An empty string's first character is the terminating NUL, which counts as false.
    SCOPED_TRACE(*form ? "chunked" : "length announced");
    auto c = client(capped);
    auto over = fetch(*c, c->get(server_->url("/flood?n=" + std::to_string(3 << 20) + form)));
    EXPECT_EQ(over.error, plat::kTooLarge);
    EXPECT_TRUE(over.networkFailure);
    EXPECT_EQ(over.body, "");
    auto at = fetch(*c, c->get(server_->url("/flood?n=" + std::to_string(1 << 20) + form)));
    EXPECT_EQ(at.error, "");
    EXPECT_EQ(at.body.size(), size_t{1} << 20);
  }
  // Pins the defaults, 8 MiB in memory and 256 MiB to a file.
  EXPECT_EQ(CurlSettings{}.maxReplyBytes, size_t{8} << 20);
  EXPECT_EQ(CurlSettings{}.maxDownloadBytes, size_t{256} << 20);
}

TEST_F(CurlLoopback, DownloadsAreWrittenToTheFileStoreWholeOrNotAtAll) {
  namespace fs = std::filesystem;
  // The process id keeps runs side by side apart; leftovers under the same name are removed before
  // the store is made.
  fs::path dir = fs::temp_directory_path() / ("zelto-dl-" + std::to_string(getpid()));
  fs::remove_all(dir);
  plat::FileStore store(dir.string());
  plat::setFiles(&store);
  ASSERT_TRUE(store.mkdir("modulo51"));
  CurlSettings capped{server_->caFile(), {}};
  capped.maxDownloadBytes = 4 << 20;
  auto c = client(capped);

  // 3 MiB stays below the 4 MiB cap. The file it leaves is the one that each failing download
  // below aims at and must not touch.
  auto ok = fetch(*c, c->download(server_->url("/flood?n=" + std::to_string(3 << 20) + "&chunked=1"), "modulo51/a.mp3"));
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.body, "") << "a download is not held in memory";
  // value_or("") turns a file that cannot be read into size 0, which fails the comparison instead
  // of the read.
  EXPECT_EQ(store.read("modulo51/a.mp3").value_or("").size(), size_t{3} << 20);

  struct Case {
    const char* what;
    std::string path;
  } failing[] = {
      {"past the cap", "/big"},
      {"past the cap, no length", "/flood?n=" + std::to_string(5 << 20) + "&chunked=1"},
      {"error status", "/crash"},
      {"stalled", "/hang"},
  };
  // Changes the settings for the second client; the first was given a copy. With it "/hang" fails
  // after about half a second instead of the default 60.
  capped.stallTimeoutMs = 500;
  auto c2 = client(capped);
  for (const auto& cs : failing) {
    SCOPED_TRACE(cs.what);
    auto r = fetch(*c2, c2->download(server_->url(cs.path), "modulo51/a.mp3"));
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(store.read("modulo51/a.mp3").value_or("").size(), size_t{3} << 20) << "the old file stays";
    EXPECT_EQ(store.listFiles("modulo51"), std::vector<std::string>{"a.mp3"}) << "nothing partial is left";
  }
  // The store is a local variable, so the global pointer to it is cleared before the test returns.
  plat::setFiles(nullptr);
  fs::remove_all(dir);
}


// Only a 2xx status is a success; whatever comes back has a defined result and one log line.
TEST_F(CurlLoopback, RedirectsAndOddAnswersHaveADefinedResultAndOneLogLine) {
  struct Case {
    const char* what;
    std::string url;
    long status;
    const char* error;
    bool networkFailure;
  } cases[] = {
      {"redirect", server_->url("/found"), 302, "302 Found", false},
      {"redirect loop", server_->url("/loop"), 302, "302 Found", false},
      {"204 without a body", server_->url("/empty"), 204, "", false},
  };
  auto c = trusting();
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.what);
    // Cleared for each case, so the count below covers this request alone.
    plat::clearLog();
    auto r = fetch(*c, c->get(cs.url));
    EXPECT_EQ(r.status, cs.status);
    EXPECT_EQ(r.error, cs.error);
    EXPECT_EQ(r.networkFailure, cs.networkFailure);
    EXPECT_EQ(resultLines(), 1);
  }
  // A refusal with a page of several megabytes: refused, however much of the page is kept.
  plat::clearLog();
  auto r = fetch(*c, c->get(server_->url("/hugeRefusal")));
  EXPECT_FALSE(r.error.empty());
  if (!r.networkFailure) {
    EXPECT_EQ(r.error, "400 Bad Request");
  }
  EXPECT_EQ(resultLines(), 1);
}

// Status lines an HTTP library would hardly send, written out as raw bytes. A 1xx status announces
// that the final answer is still to come, and the server closes the connection after it, so none
// arrives. "399 Whatever" is no standard status, so its reason text can come only from the
// server's own line.
TEST(CurlRaw, InformationalAndUnknownStatusesAreNoSuccess) {
  struct Case {
    const char* what;
    std::string reply;
    const char* error;  // "" : any error text, as the transport words it
    bool networkFailure;
  } cases[] = {
      {"a final 1xx status", "HTTP/1.1 199 Odd\r\nContent-Length: 0\r\n\r\n", "", true},
      {"an interim 1xx and then nothing", "HTTP/1.1 103 Early Hints\r\n\r\n", "", true},
      {"an unknown 3xx", "HTTP/1.1 399 Whatever\r\nContent-Length: 2\r\n\r\nhi", "399 Whatever", false},
      {"a status line alone", "HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", "302 Found", false},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.what);
    RawServer raw(cs.reply);
    HttpClient c(std::make_unique<CurlTransport>(CurlSettings{}));
    plat::clearLog();
    auto req = c.get(raw.url());
    for (int i = 0; i < 20000 && !req->done; ++i) {
      c.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(req->done);
    EXPECT_FALSE(req->result.error.empty());
    if (*cs.error) {
      EXPECT_EQ(req->result.error, cs.error);
    }
    if (cs.networkFailure) {
      // Either sign of failure will do: the network flag, or a status below 200. The non-empty
      // error text is required in both cases.
      EXPECT_TRUE(req->result.networkFailure || req->result.status < 200) << req->result.error;
    } else {
      EXPECT_FALSE(req->result.networkFailure) << req->result.error;
    }
    EXPECT_EQ(resultLines(), 1);
  }
}

// A transport that is made and polled loads nothing: libcurl comes with the first transfer. Run in
// a fresh copy of this program, where no other test has loaded it yet.
TEST(CurlOnDemandDeathTest, LibcurlIsLoadedWhenTheFirstTransferStarts) {
  // In this style the child runs the program afresh up to this test. A plain fork would inherit a
  // libcurl that earlier tests had already loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // RTLD_NOLOAD returns a handle only if the library is already in the process, so asking does not
  // load it.
  auto loaded = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
  EXPECT_EXIT(
      {
        HttpClient c(std::make_unique<CurlTransport>(CurlSettings{}));
        c.poll();
        const bool before = loaded();
        auto req = c.get("http://127.0.0.1:" + std::to_string(closedPort()) + "/ok");
        for (int i = 0; i < 20000 && !req->done; ++i) {
          c.poll();
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::fprintf(stderr, "before %d after %d refused %d\n", before, loaded(), req->done && req->result.networkFailure);
        std::exit(!before && loaded() && req->done && req->result.networkFailure ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "before 0 after 1 refused 1");
}

}  // namespace

// A plain HTTP server on loopback that keeps connections open: "/read" is answered and the connection
// kept; "/write" is taken (counted, as a server that stores it) and the connection dropped before any
// answer, as when a kept connection dies under a request.
class DroppingServer {
 public:
  // One thread accepts, and each connection gets a thread of its own, because a kept connection
  // occupies its thread until the client closes it or a "/write" arrives.
  DroppingServer() {
    fd_ = loopbackSocket(port_);
    listen(fd_, 8);
    thread_ = std::thread([this] {
      for (;;) {
        int c = accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        connections_.emplace_back([this, c] { serve(c); });
      }
    });
  }
  ~DroppingServer() {
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    // The accepting thread is the one that adds to connections_, so it has to end before the list
    // is walked. The threads in the list end when their client closes, so the client has to be
    // gone before this destructor runs.
    thread_.join();
    for (auto& t : connections_) t.join();
  }
  std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Raised by the connection threads and read by the test's thread, hence atomic.
  std::atomic<int> writes{0};

 private:
  void serve(int c) {
    std::string got;
    char buf[4096];
    for (;;) {
      // got may hold part of a request or bytes of the next one: read on until a head is complete,
      // then handle it.
      size_t end = got.find("\r\n\r\n");
      if (end == std::string::npos) {
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
        continue;
      }
      const std::string head = got.substr(0, end);
      // Removes the head and the four bytes of the blank line, and keeps whatever followed for the
      // next round.
      got.erase(0, end + 4);
      // The blanks on both sides match the target in the request line, as in "POST /write
      // HTTP/1.1".
      if (head.find(" /write ") != std::string::npos) {
        // Counted before the connection closes, so the write is already on record when the client
        // sees the failure.
        ++writes;
        break;
      }
      const std::string ok = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
      if (send(c, ok.data(), ok.size(), MSG_NOSIGNAL) < 0) break;
    }
    close(c);
  }
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::vector<std::thread> connections_;
};

// A write that dies on a kept connection after the server took it reaches the server once and
// fails as a network failure; libcurl does not send it again on a new connection.
TEST(CurlRaw, AWriteIsNeverSentTwiceWhenItsConnectionDies) {
  // Both ways of marking a write are tried: a POST, and a GET with the write flag set.
  for (const char* method : {"GET", "POST"}) {
    SCOPED_TRACE(method);
    DroppingServer server;
    auto c = std::make_unique<HttpClient>(std::make_unique<CurlTransport>(CurlSettings{}));
    auto wait = [&c](const HttpRequestPtr& r) {
      for (int i = 0; i < 20000 && !r->done; ++i) {
        c->poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // Inside the lambda a failed ASSERT returns from the lambda only.
      ASSERT_TRUE(r->done);
    };
    // The read comes first to leave a kept connection behind. Without one, the write would go out
    // on a new connection anyway and the test would prove nothing.
    auto read = c->get(server.url("/read"));
    wait(read);
    ASSERT_EQ(read->result.body, "ok");  // the connection is kept for the next request
    HttpRequestPtr w;
    if (std::string(method) == "POST") {
      w = c->post(server.url("/write"), "valor", "1");
    } else {
      // Built by hand to set the write flag on a GET, the method libcurl would otherwise send on
      // the kept connection.
      w = std::make_shared<plat::HttpRequest>();
      w->method = "GET";
      w->url = server.url("/write");
      w->write = true;
      c->start(w);
    }
    wait(w);
    EXPECT_TRUE(w->result.networkFailure) << w->result.error;
    // Leaves time for a second sending, if there were one, to reach the server before the count is
    // read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server.writes.load(), 1);
    // Must happen before the server goes out of scope, whose destructor joins the thread still
    // reading from the kept connection.
    c.reset();  // its kept connection closes and the server's threads end
  }
}
