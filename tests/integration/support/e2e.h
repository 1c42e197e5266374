#pragma once
// What the end-to-end tests share: the schoolsvc program as a child process on a free port over TLS,
// and the zelto program run on a script against it.
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

// The folder of the built programs.
extern const std::string kBin;

std::string slurp(const fs::path& p);
// A fresh, empty folder under the system's temporary folder.
fs::path tempDir(const std::string& tag);

// schoolsvc serving the demo seed: certificates in DIR/cert, data in DIR/svc.
class Service {
 public:
  explicit Service(const fs::path& dir);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  FILE* out_ = nullptr;
};

// Runs zelto with DIR/`app` as its private folder, trusting DIR/cert/ca.pem, on `script`; gives what
// it printed (standard output and errors). The reachability probe asks the stand-in service too:
// there is no internet here. `extra` goes on the command line as it is.
std::string zelto(const fs::path& dir, int port, const std::string& script, const std::string& app = "app",
                  const std::string& extra = "");

}  // namespace e2e
