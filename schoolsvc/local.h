#pragma once
// The stand-in service inside the app's own process, for tests of screens: a fresh data folder filled
// from a seed (the demo seed unless given), and an HTTP client on it made the current one. The
// destructor puts the default client back and removes the folder.
//
//   schoolsvc::LocalService servico;
//   ... the screen's requests reach servico.service() ...
//   EXPECT_EQ(servico.service().requestLog().back().command, "pegaAudio");
#include <memory>
#include <string>

#include "platform/net/http.h"
#include "schoolsvc/service.h"

namespace schoolsvc {

class LocalService {
 public:
  explicit LocalService(const std::string& seedDir = ZELTO_SEED_DIR);
  ~LocalService();
  LocalService(const LocalService&) = delete;
  LocalService& operator=(const LocalService&) = delete;

  Service& service() { return *service_; }
  plat::HttpClient& client() { return *client_; }
  // The payload the service answers to a command address (path?query), "<no marker>" without one.
  std::string payload(const std::string& target);

 private:
  std::string dir_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<plat::HttpClient> client_;
};

}  // namespace schoolsvc
