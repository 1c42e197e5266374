#pragma once
// HTTP requests inside timed step sequences:
//   plat::HttpResult r = co_await plat::http().get(url);
// The sequence resumes at the first sequence pass after the request completed (the client is polled
// in the frame's network phase). A sequence that ends while waiting cancels its request, whose
// result is then never read.
#include "platform/core/engine.h"
#include "platform/net/http.h"

namespace plat {

// Polls the current HTTP client once a frame.
class NetModule : public Module {
 public:
  void netPoll() override;
};

ValueAwaiter<HttpResult> operator co_await(const HttpRequestPtr& req);

}  // namespace plat
