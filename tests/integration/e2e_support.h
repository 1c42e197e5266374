#pragma once
// What the end-to-end tests share: the stand-in service as a child process on a free port, and the
// zelto program run on a script against it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

inline const std::string kBin = ZELTO_BIN_DIR;

inline std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Output (standard output and error) of a shell command.
inline std::string capture(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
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
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  int port() const { return port_; }
  static void run(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  FILE* out_ = nullptr;
};

// zelto on `script` against the service in `dir` (its certificate in dir/cert), private folder dir/app.
// `streams` picks what is read back: "2>&1" both, "2>/dev/null" standard output only.
inline std::string zelto(const fs::path& dir, int port, const std::string& script,
                         const std::string& streams = "2>&1") {
  fs::path file = dir / "script.txt";
  std::ofstream(file) << script;
  return capture("'" + kBin + "/zelto' --data '" + (dir / "app").string() + "' --host 127.0.0.1 --port " +
                 std::to_string(port) + " --ca '" + (dir / "cert" / "ca.pem").string() + "' --script '" +
                 file.string() + "' " + streams);
}

}  // namespace e2e
