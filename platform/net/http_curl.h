#pragma once
// The HTTP transport on libcurl's multi interface. No threads: poll() advances every transfer
// without blocking and completes the finished ones. HTTP/1.1 only; certificate and host-name checks
// are always on; no redirects are followed, nothing is retried and no header beyond curl's own is
// sent. A write (HttpRequest::write, every POST) goes out on a fresh connection: libcurl resends a
// request only on a reused one. A slow answer may take as long as it takes; only a stalled one fails, as a network failure:
// no connection within `connectTimeoutMs`, or no byte either way for `stallTimeoutMs`. Replies are
// capped (kMaxReplyBytes in memory, kMaxDownloadBytes written to a file as they arrive).
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace plat {

struct CurlSettings {
  std::string caFile;                // PEM file of trusted CAs; empty: the system bundle
  std::vector<std::string> resolve;  // "host:port:address" entries (CURLOPT_RESOLVE), for tests
  long keepConnections = 32;         // open connections kept for reuse (CURLMOPT_MAXCONNECTS)
  long maxHostConnections = 6;       // at most this many connections to one host; the rest queue
                                     // and reuse them (CURLMOPT_MAX_HOST_CONNECTIONS)
  long connectTimeoutMs = 20000;     // connection and TLS handshake
  long stallTimeoutMs = 60000;       // once connected: longest time without a byte sent or received
  size_t maxReplyBytes = kMaxReplyBytes;
  size_t maxDownloadBytes = kMaxDownloadBytes;
};

class CurlTransport : public HttpTransport {
 public:
  explicit CurlTransport(CurlSettings settings = {});
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  // Only http and https addresses are fetched; any other address fails with networkFailure set.
  void start(const HttpRequestPtr& req) override;
  // Drops cancelled transfers, advances the others and completes the finished ones.
  void poll() override;

  // Transfers started and not yet completed or dropped.
  size_t active() const;
  const CurlSettings& settings() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
