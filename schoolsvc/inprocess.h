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

// A Service seeded from `seedDir` into a fresh temporary folder, answering through the current HTTP
// client (plat::http) for as long as it lives; the folder goes with it.
class TemporaryService {
 public:
  explicit TemporaryService(const std::string& seedDir);
  ~TemporaryService();
  TemporaryService(const TemporaryService&) = delete;
  TemporaryService& operator=(const TemporaryService&) = delete;
  Service& service() { return *service_; }
  // The commands of the calls received so far, in order ("" for a file download).
  std::vector<std::string> commands() const;

 private:
  std::string dir_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<plat::HttpClient> client_;
};

}  // namespace schoolsvc
