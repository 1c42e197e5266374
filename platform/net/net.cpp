/*
 * Lets a sequence wait for an HTTP request: the awaiter's three functions test for completion,
 * hand over the result and cancel a request still unfinished.
 */
#include "platform/net/net.h"

namespace plat {

void NetModule::netPoll() { http().poll(); }

ValueAwaiter<HttpResult> operator co_await(const HttpRequestPtr& req) {
  engine().module<NetModule>();
  // Each function holds its own copy, so the request outlives the caller's handle.
  HttpRequestPtr keep = req;
  return ValueAwaiter<HttpResult>(
      [keep] { return !keep || keep->done; },
      [keep] {
        if (!keep) return HttpResult{"no request", true, "", 0};
        return keep->result;
      },
      [keep] {
        if (keep && !keep->done) keep->cancelled = true;
      });
}

}  // namespace plat
