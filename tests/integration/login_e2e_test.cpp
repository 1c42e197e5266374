// End to end: the zelto program against the schoolsvc program over TLS on loopback, driven through
// the runner's commands, from the opening scene to the main menu with a demo student; then a second
// start on the same private folder enters through the saved login.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kBin = ZELTO_BIN_DIR;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The stand-in service as a child process on a free port.
class Service {
 public:
  explicit Service(const fs::path& dir) {
    run("'" + kBin + "/schoolsvc' make-cert '" + (dir / "cert").string() + "' >/dev/null");
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      std::string data = (dir / "svc").string(), cert = (dir / "cert").string();
      execl((kBin + "/schoolsvc").c_str(), "schoolsvc", "serve", "--data", data.c_str(), "--port", "0", "--cert",
            cert.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char line[256];
    while (f && std::fgets(line, sizeof line, f)) {
      std::string l = line;
      auto at = l.find("listening on 127.0.0.1:");
      if (at != std::string::npos) {
        port_ = std::stoi(l.substr(at + 23));
        break;
      }
    }
    out_ = f;
  }
  ~Service() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int st = 0;
      waitpid(pid_, &st, 0);
    }
    if (out_) std::fclose(out_);
  }
  int port() const { return port_; }
  static void run(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  FILE* out_ = nullptr;
};

std::string zelto(const fs::path& dir, int port, const std::string& script) {
  fs::path file = dir / "script.txt";
  std::ofstream(file) << script;
  std::string cmd = "'" + kBin + "/zelto' --data '" + (dir / "app").string() + "' --host 127.0.0.1 --port " +
                    std::to_string(port) + " --ca '" + (dir / "cert" / "ca.pem").string() + "' --script '" +
                    file.string() + "' 2>&1";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

TEST(LoginEndToEnd, OpeningToMainMenuThenSavedLoginOnTheNextStart) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string first = zelto(dir, svc.port(),
                              "scenes\n"
                              "wait 8\n"
                              "scenes\n"
                              "type TxtEmail bruno.lima\n"
                              "type TxtSenha orvik-bruno\n"
                              "tap BtnEntrar\n"
                              "wait 3\n"
                              "scenes\n"
                              "prefs CodAluno\n"
                              "http 20\n"
                              "log 2000\n"
                              "quit\n");
    EXPECT_NE(first.find("0 Abertura"), std::string::npos) << first;
    EXPECT_NE(first.find("0 menu [alone]\n"), std::string::npos) << first;
    EXPECT_NE(first.find("0 menuLogado"), std::string::npos) << first;
    EXPECT_NE(first.find("CodAluno = \"1002\""), std::string::npos) << first;
    EXPECT_EQ(first.find("orvik-bruno"), std::string::npos) << "the password shows in the output";
    EXPECT_EQ(first.find("error:"), std::string::npos) << first;

    std::string second = zelto(dir, svc.port(),
                               "wait 10\n"
                               "scenes\n"
                               "http 20\n"
                               "log 2000\n"
                               "quit\n");
    EXPECT_NE(second.find("0 menuLogado"), std::string::npos) << second;
    EXPECT_NE(second.find("comando=login"), std::string::npos) << "the saved login is checked\n" << second;
    EXPECT_EQ(second.find("orvik-bruno"), std::string::npos);
  }
  // Neither the preference database nor any file of the private folder holds the password.
  for (auto& e : fs::recursive_directory_iterator(dir / "app"))
    if (e.is_regular_file()) {
      EXPECT_EQ(slurp(e.path()).find("orvik-bruno"), std::string::npos) << e.path();
    }
  fs::remove_all(dir);
}

}  // namespace
