#pragma once
// Runs a Service over HTTPS on 127.0.0.1, on a background thread.
//
// Limits that keep one client from starving the others: a connection gets 5 s to send a request
// line and its headers (counted from the TLS handshake, or from the end of the previous answer
// plus the 1 s keep-alive wait), at most 10,000 requests (a small cap makes busy clients that
// started together reconnect together, their TLS handshakes in one moment, again and again), and
// its own worker from a pool that grows with the connections (up to 1024). A body that ends before its Content-Length is refused (400,
// payload "0"), an upload past 64 MiB is refused with 413 before it is read, and a Range header
// of more than one range is ignored (the whole file).
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace schoolsvc {

class Service;
class Deadlines;

class Server {
 public:
  explicit Server(Service& service);
  ~Server();  // stops
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  static constexpr int kHeaderSeconds = 5;
  static constexpr int kKeepAliveSeconds = 1;
  static constexpr size_t kRequestsPerConnection = 10000;
  static constexpr size_t kMaxWorkers = 1024;
  static constexpr size_t kMaxUpload = size_t{64} << 20;
  // The most heap arenas the process's threads share (glibc), set by start().
  static constexpr size_t kHeapArenas = 4;

  // Listens on 127.0.0.1:port (0 picks a free port) with certDir/server.pem and certDir/server.key;
  // returns once connections are accepted, with the port in use. Throws std::runtime_error.
  // Ignores SIGPIPE for the whole process (a peer that goes away must not end it), and bounds the
  // process's heap arenas to kHeapArenas (so that an idle service gives back what a busy one took).
  int start(int port, const std::string& certDir);
  // Stops accepting, finishes the requests in progress and joins the thread. Safe to call twice.
  void stop();
  int port() const { return port_; }

 private:
  Service& service_;
  std::unique_ptr<Deadlines> deadlines_;
  std::unique_ptr<httplib::SSLServer> http_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace schoolsvc
