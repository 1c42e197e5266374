#pragma once
// An HTTP transport that hands requests straight to a Service in the same process: no sockets, no
// threads. A request started now is answered at the next poll().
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

}  // namespace schoolsvc
