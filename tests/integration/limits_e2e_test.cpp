// End to end under a bad network: the zelto program against loopback TLS servers that go silent or
// flood it, and the modes of what it leaves in its private folder.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/tests/support/silent_port.h"

namespace fs = std::filesystem;

#include "tests/integration/e2e.h"

namespace {

using e2e::kBin;
using e2e::slurp;
// Reply to `comando=login` in Fine mode, wrapped by page(). The first `*` field, 1002, is the
// value the last test later reads back as `CodAluno`.
const std::string kRecord =
    "1002*N*Bruno Lima*3*bruno.lima*1*12/05/2012*1*0*1*bruno.lima@example.com*#51|New Orvik 1";

std::string page(const std::string& payload) { return "<html><span id=\"Label1\">" + payload + "</span></html>"; }

// A stand-in for the school's service over TLS on loopback that answers well, never answers after
// taking the request, or answers the login with 100 MB.
class FakeService {
 public:
  enum class Mode { Fine, Silent, Flood };
  // Binding comes before the thread starts, so port() is valid as soon as the constructor returns,
  // and the loop holds the caller until the server is running. The thread starts in the
  // constructor body, after the mutex, the condition variable and the flag have been built.
  FakeService(const fs::path& certDir, Mode mode)
      : server_((certDir / "server.pem").c_str(), (certDir / "server.key").c_str()), mode_(mode) {
    // Every request is answered here, before routing, and is reported as Handled, so no path needs
    // registering and only the `comando` parameter picks the reply.
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      const std::string command = req.get_param_value("comando");
      if (mode_ == Mode::Silent) {
        std::unique_lock<std::mutex> lock(mu_);
        // wait_for gives up the mutex while it sleeps, so the destructor can set the flag. The 30
        // seconds are a ceiling far above the client's 1.5 second stall timeout.
        cv_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
        return httplib::Server::HandlerResponse::Handled;
      }
      if (mode_ == Mode::Flood && command == "login") {
        // 64 KiB of one letter, sent again and again. The provider runs after this handler has
        // returned, so the shared pointer it captures keeps the buffer alive.
        auto piece = std::make_shared<std::string>(1 << 16, 'z');
        res.set_chunked_content_provider("text/html", [piece](size_t offset, httplib::DataSink& sink) {
          // `offset` counts the bytes already sent: 100 << 20 is 104,857,600, reached after 1,600
          // pieces. A client that hangs up earlier makes write() return false, which ends the
          // reply.
          if (offset >= (size_t{100} << 20)) {
            sink.done();
            return true;
          }
          return sink.write(piece->data(), piece->size());
        });
        return httplib::Server::HandlerResponse::Handled;
      }
      res.set_content(page(command == "login" ? kRecord : command == "pega_avatar" ? "1|Cap|2|1" : "0"), "text/html");
      return httplib::Server::HandlerResponse::Handled;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The order matters: a Silent handler may still be waiting, and the server thread cannot finish
  // until its workers do. Raising the flag under the mutex and notifying first lets join() return
  // at once instead of after up to 30 seconds.
  ~FakeService() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      released_ = true;
    }
    cv_.notify_all();
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }

 private:
  httplib::SSLServer server_;
  Mode mode_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool released_ = false;
};

struct Outcome {
  std::string out;
  long peakKb = 0;  // the process's peak resident memory
};

// Runs zelto on a script with extra options; its output and peak memory.
Outcome zelto(const fs::path& dir, int port, const std::string& script, std::vector<std::string> extra = {}) {
  fs::path file = dir / "script.txt", outFile = dir / "out.txt";
  // The temporary stream closes at the end of this statement, so the whole script is on disk
  // before the child starts.
  std::ofstream(file) << script;
  std::vector<std::string> args = {kBin + "/zelto", "--data", (dir / "app").string(), "--host", "127.0.0.1", "--port",
                                   std::to_string(port), "--ca", (dir / "cert" / "ca.pem").string(), "--script",
                                   file.string(), "--vault"};
  args.insert(args.end(), extra.begin(), extra.end());
  pid_t pid = fork();
  if (pid == 0) {
    // Opened with "w", so a second run in the same folder replaces the output of the first. Both
    // descriptors share one file offset, so stdout and stderr append to each other instead of
    // overwriting.
    FILE* o = std::fopen(outFile.c_str(), "w");
    dup2(fileno(o), 1);
    dup2(fileno(o), 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
    // the test process, which would otherwise run or print twice.
    _exit(127);
  }
  int status = 0;
  rusage use{};
  // wait4 reports the usage of this one child, so the peaks of two runs can be compared.
  // RUSAGE_CHILDREN would give the largest of all children so far.
  wait4(pid, &status, 0, &use);
  return {slurp(outFile), use.ru_maxrss};
}

class Limits : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelto-limits-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Makes the `ca.pem` that zelto() passes to the client and the `server.pem` and `server.key`
    // that FakeService loads. As an ASSERT in SetUp, a failure here skips the test body.
    ASSERT_EQ(std::system(("'" + kBin + "/schoolsvc' make-cert '" + (dir_ / "cert").string() + "' >/dev/null").c_str()), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

const std::string kLogin =
    "type TxtEmail bruno.lima\n"
    "type TxtSenha orvik-bruno\n"
    "tap BtnEntrar\n";

// Each case taps Enter twice and waits 3 seconds after each tap, longer than the 1 second connect
// and 1.5 second stall limits, so both attempts have ended before `screen` prints the message.
TEST_F(Limits, SilentServerEndsAsNoInternetAndEnterWorksAgain) {
  plat::testsupport::SilentPort noTls;
  FakeService noAnswer(dir_ / "cert", FakeService::Mode::Silent);
  struct Case {
    const char* what;
    int port;
  } cases[] = {{"accepts, never starts TLS", noTls.port()}, {"takes the request, never answers", noAnswer.port()}};
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.what);
    // Each case starts with a new private folder, so nothing kept from the case before can affect
    // it.
    fs::remove_all(dir_ / "app");
    Outcome r = zelto(dir_, cs.port,
                  "wait 6\n" + kLogin +
                      "wait 3\n"
                      "screen\n"
                      "tap BtnEntrar\n"
                      "wait 3\n"
                      "screen\n"
                      "http 5\n"
                      "quit\n",
                  {"--realtime", "--connect-timeout", "1", "--stall-timeout", "1.5"});
    const std::string msg = "Sem conexão com a internet.";
    size_t first = r.out.find(msg);
    ASSERT_NE(first, std::string::npos) << r.out;
    // The search resumes after the first match, so one printed message cannot satisfy both checks.
    EXPECT_NE(r.out.find(msg, first + msg.size()), std::string::npos) << "the second try ends the same way\n" << r.out;
    size_t logins = 0;
    for (size_t at = r.out.find("comando=login"); at != std::string::npos; at = r.out.find("comando=login", at + 1))
      ++logins;
    // Exactly two, one per tap: one would mean the button stayed dead after the failure, three
    // that the program retried by itself.
    EXPECT_EQ(logins, 2u) << "Enter sent a second login\n" << r.out;
    EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
  }
}

TEST_F(Limits, FloodedReplyIsRefusedWithinBoundedMemoryAndNotStored) {
  FakeService fine(dir_ / "cert", FakeService::Mode::Fine);
  FakeService flood(dir_ / "cert", FakeService::Mode::Flood);
  const std::string script = "wait 6\n" + kLogin + "wait 3\nscreen\nprefs AlunoLogado\nquit\n";
  // Baseline for memory: the same program and start, with no login typed. Its folder is removed
  // afterwards so the flooded run starts from nothing.
  Outcome idle = zelto(dir_, fine.port(), "wait 6\nquit\n");
  fs::remove_all(dir_ / "app");
  Outcome flooded = zelto(dir_, flood.port(), script);
  // Said as what it is: a reply too large, not a lost connection.
  EXPECT_NE(flooded.out.find("A resposta do serviço da escola é grande demais para ser lida."), std::string::npos)
      << flooded.out;
  EXPECT_NE(flooded.out.find("AlunoLogado (none)"), std::string::npos) << flooded.out;
  // ru_maxrss is in kilobytes on Linux, so the limit is 102,400 kB, exactly the size of the flood.
  // A program that held the whole body in memory would go past it.
  EXPECT_LT(flooded.peakKb - idle.peakKb, 100 * 1024) << "peak " << flooded.peakKb << " kB, idle " << idle.peakKb << " kB";
  EXPECT_LT(fs::file_size(dir_ / "app" / "prefs.db"), 1u << 20);
  for (auto& e : fs::recursive_directory_iterator(dir_ / "app"))
    if (e.is_regular_file()) {
      // The flood is nothing but this letter, so a run of sixteen betrays any piece of it written
      // to disk as plain bytes.
      EXPECT_EQ(slurp(e.path()).find("zzzzzzzzzzzzzzzz"), std::string::npos) << e.path();
    }
}

TEST_F(Limits, PrivateFolderIs0700AndItsFiles0600UnderUmask022) {
  FakeService fine(dir_ / "cert", FakeService::Mode::Fine);
  // The child inherits this mask. Under 022 a plain create gives 0644 files and 0755 folders, so
  // the modes expected below appear only if the program asks for them. The old mask is put back
  // once the run ends.
  mode_t old = umask(022);
  Outcome r = zelto(dir_, fine.port(), "wait 6\n" + kLogin + "wait 3\nscenes\nprefs CodAluno\nquit\n");
  umask(old);
  // Fatal, because without a completed login there would be little in the folder to check.
  ASSERT_NE(r.out.find("CodAluno = \"1002\""), std::string::npos) << r.out;
  auto modeOf = [](const fs::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    // Drops the file type bits but keeps setuid, setgid and sticky, so a stray one fails the
    // comparison too. If stat fails, the zeroed struct gives 0, which matches neither expected
    // mode.
    return st.st_mode & 07777;
  };
  // Checked apart, since the recursive iterator does not yield the folder it starts from.
  EXPECT_EQ(modeOf(dir_ / "app"), 0700u);
  int files = 0;
  for (auto& e : fs::recursive_directory_iterator(dir_ / "app")) {
    if (e.is_directory()) {
      EXPECT_EQ(modeOf(e.path()), 0700u) << e.path();
    } else {
      ++files;
      EXPECT_EQ(modeOf(e.path()), 0600u) << e.path();
    }
  }
  EXPECT_TRUE(fs::exists(dir_ / "app" / "secrets" / "vault.bin"));
  EXPECT_TRUE(fs::exists(dir_ / "app" / "prefs.db"));
  // The two files named above and at least one more, so the loop cannot pass by finding nothing.
  EXPECT_GE(files, 3);
}

}  // namespace
