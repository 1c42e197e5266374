/*
 * Runs schoolsvc as a child process and zelto as a shell command against it. A Service makes the
 * certificates, forks the server and learns its port from the server's output through a pipe.
 * zelto() then writes the script to a file, runs the program on that port and returns what it
 * printed. Both work from one folder, since zelto() passes the cert/ca.pem made there.
 */
#include "tests/integration/support/e2e.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace e2e {

const std::string kBin = ZELTO_BIN_DIR;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

fs::path tempDir(const std::string& tag) {
  fs::path dir = fs::temp_directory_path() / ("zelto-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

Service::Service(const fs::path& dir) {
  std::string make = "'" + kBin + "/schoolsvc' make-cert '" + (dir / "cert").string() + "' >/dev/null";
  // An early return leaves port_ at 0, which the tests check for.
  if (std::system(make.c_str()) != 0) return;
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
  // Without this the loop below would never see end of file if the server died before printing its
  // port.
  close(out[1]);
  FILE* f = fdopen(out[0], "r");
  char line[256];
  while (f && std::fgets(line, sizeof line, f)) {
    std::string l = line;
    auto at = l.find("listening on 127.0.0.1:");
    if (at != std::string::npos) {
      // 23 is the length of the text searched for, so the digits start there.
      port_ = std::stoi(l.substr(at + 23));
      break;
    }
  }
  // Kept open while the server lives: with no reader left, its next write would raise SIGPIPE.
  out_ = f;
}

Service::~Service() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int st = 0;
    waitpid(pid_, &st, 0);
  }
  if (out_) std::fclose(out_);
}

std::string zelto(const fs::path& dir, int port, const std::string& script, const std::string& app,
                  const std::string& extra) {
  fs::path file = dir / "script.txt";
  // The temporary stream closes at the end of this statement, so the script is on disk before
  // zelto starts.
  std::ofstream(file) << script;
  std::string cmd = "'" + kBin + "/zelto' --data '" + (dir / app).string() + "' --host 127.0.0.1 --port " +
                    std::to_string(port) + " --ca '" + (dir / "cert" / "ca.pem").string() +
                    "' --probe https://127.0.0.1:" + std::to_string(port) + "/zeltoqesknew/ws/executa.aspx --script '" +
                    file.string() + "' " + extra + " 2>&1";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

}  // namespace e2e
