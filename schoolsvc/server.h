#pragma once
// Runs a Service over HTTPS on 127.0.0.1, on a background thread.
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace schoolsvc {

class Service;

class Server {
 public:
  explicit Server(Service& service);
  ~Server();  // stops
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Listens on 127.0.0.1:port (0 picks a free port) with certDir/server.pem and certDir/server.key;
  // returns once connections are accepted, with the port in use. Throws std::runtime_error.
  // Ignores SIGPIPE for the whole process (a peer that goes away must not end it).
  int start(int port, const std::string& certDir);
  // Stops accepting, finishes the requests in progress and joins the thread. Safe to call twice.
  void stop();
  int port() const { return port_; }

 private:
  Service& service_;
  std::unique_ptr<httplib::SSLServer> http_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace schoolsvc
