#pragma once
// An HTTP transport that hands requests straight to a Service in the same process: no sockets, no
// threads. A request started now is answered at the next poll().
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace schoolsvc {

class Service;

class InProcessTransport : public plat::HttpTransport {
 public:
  explicit InProcessTransport(Service& service);
  void start(const plat::HttpRequestPtr& req) override;
  void poll() override;
  // Requests started and not yet answered.
  size_t pending() const { return queue_.size(); }

 private:
  Service& service_;
  std::vector<plat::HttpRequestPtr> queue_;
};

// For tests of the app's screens: a Service on the demo seed (or `seedDir`) in a fresh temporary
// folder, reached through the app's current HTTP client while this object lives.
class LocalService {
 public:
  explicit LocalService(const std::string& seedDir = "");
  ~LocalService();
  LocalService(const LocalService&) = delete;
  LocalService& operator=(const LocalService&) = delete;
  Service& service() { return *service_; }
  // The payload the service answers to a command address (path?query), "<no marker>" without one.
  std::string payload(const std::string& target);

 private:
  std::string dir_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<plat::HttpClient> client_;
};

}  // namespace schoolsvc
