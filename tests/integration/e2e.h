#pragma once
// End-to-end helpers: the schoolsvc program as a child process on a free port of loopback, and the
// zelto program driven through its runner commands, either by a whole script or line by line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

inline const std::string kBin = ZELTO_BIN_DIR;

inline std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// What a shell command prints on its standard output.
inline std::string saidaDe(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// A fresh, empty folder under the system's temporary folder.
inline fs::path tempDir(const std::string& tag) {
  fs::path dir = fs::temp_directory_path() / ("zelto-" + tag + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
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
  ~Service() { stop(); }
  // Stops the service (SIGTERM); its data folder stays for a later start.
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int st = 0;
      waitpid(pid_, &st, 0);
      pid_ = -1;
    }
    if (out_) std::fclose(out_);
    out_ = nullptr;
  }
  int port() const { return port_; }
  static void run(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  FILE* out_ = nullptr;
};

// The reachability probe asks the stand-in service too: there is no internet here. `extra` goes on
// the command line as it is.
inline std::string zelto(const fs::path& dir, int port, const std::string& script, const std::string& app = "app",
                         const std::string& extra = "") {
  fs::path file = dir / "script.txt";
  std::ofstream(file) << script;
  std::string cmd = "'" + kBin + "/zelto' --data '" + (dir / app).string() + "' --host 127.0.0.1 --port " +
                    std::to_string(port) + " --ca '" + (dir / "cert" / "ca.pem").string() +
                    "' --probe https://127.0.0.1:" + std::to_string(port) + "/zeltoqesknew/ws/executa.aspx --script '" +
                    file.string() + "' " + extra + " 2>&1";
  return saidaDe(cmd);
}

// Lines of `out` that start with `prefix`, in order.
inline std::vector<std::string> linhas(const std::string& out, const std::string& prefix) {
  std::vector<std::string> v;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (l.rfind(prefix, 0) == 0) v.push_back(l);
  return v;
}

inline std::string entra(const std::string& usuario, const std::string& senha) {
  return "wait 8\ntype TxtEmail " + usuario + "\ntype TxtSenha " + senha + "\ntap BtnEntrar\nwait 4\n";
}

// The zelto program on its standard input, one batch of commands at a time, so that a test can act
// on the service between two batches (stop it, start it again).
class Zelto {
 public:
  // `cena`, when set, is the scene the runner opens first (--scene).
  Zelto(const fs::path& dir, int port, const std::string& app = "app", const std::string& cena = "") {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(out[1], 2);
      close(in[1]);
      close(out[0]);
      const std::string data = (dir / app).string(), ca = (dir / "cert" / "ca.pem").string(), p = std::to_string(port),
                        sonda = "https://127.0.0.1:" + p + "/zeltoqesknew/ws/executa.aspx";
      const std::string exe = kBin + "/zelto";
      std::vector<const char*> args{"zelto", "--data", data.c_str(), "--host", "127.0.0.1", "--port", p.c_str(),
                                    "--ca", ca.c_str(), "--probe", sonda.c_str()};
      if (!cena.empty()) {
        args.push_back("--scene");
        args.push_back(cena.c_str());
      }
      args.push_back(nullptr);
      execv(exe.c_str(), const_cast<char* const*>(args.data()));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    in_ = fdopen(in[1], "w");
    out_ = fdopen(out[0], "r");
  }
  ~Zelto() { quit(); }
  // Runs the commands (lines) and returns what they printed.
  std::string operator()(const std::string& comandos) {
    if (!in_ || !out_) return "error: zelto did not start";
    const std::string fim = "__fim_do_lote__";
    std::fputs((comandos + "prefs " + fim + "\n").c_str(), in_);
    std::fflush(in_);
    std::string saida;
    char line[8192];
    while (std::fgets(line, sizeof line, out_)) {
      std::string l = line;
      if (l.rfind(fim, 0) == 0) break;
      saida += l;
    }
    return saida;
  }
  void quit() {
    if (in_) {
      std::fputs("quit\n", in_);
      std::fclose(in_);
      in_ = nullptr;
    }
    if (pid_ > 0) {
      int st = 0;
      waitpid(pid_, &st, 0);
      pid_ = -1;
    }
    if (out_) std::fclose(out_);
    out_ = nullptr;
  }

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

// The payload that the service at `port` answers to a command query ("comando=...&..."), asked
// over TLS as any client would.
inline std::string pergunta(const fs::path& dir, int port, const std::string& query) {
  std::string cmd = "curl -s --cacert '" + (dir / "cert" / "ca.pem").string() + "' 'https://127.0.0.1:" +
                    std::to_string(port) + "/zeltoqesknew/ws/executa.aspx?" + query + "'";
  std::string body = saidaDe(cmd);
  const std::string marca = "\"Label1\">";
  size_t at = body.find(marca);
  if (at == std::string::npos) return "";
  at += marca.size();
  return body.substr(at, body.find('<', at) - at);
}

}  // namespace e2e
