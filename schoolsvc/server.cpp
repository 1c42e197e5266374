#include "schoolsvc/server.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "schoolsvc/service.h"

namespace schoolsvc {

// httplib listens with a backlog of 5; a burst of clients connecting at once would see dropped
// connection attempts, which the client's TCP only retries a second later.
class TlsServer : public httplib::SSLServer {
 public:
  using httplib::SSLServer::SSLServer;
  void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

namespace {

Call toCall(const httplib::Request& req) {
  return {req.method, req.target, req.body, req.get_header_value("Content-Type")};
}

void answer(const httplib::Request& req, httplib::Response& res, const Reply& reply) {
  if (reply.status == 0) {
    // No answer at all: cut the connection before anything is written.
    if (req.ssl) ::shutdown(SSL_get_fd(req.ssl), SHUT_RDWR);
    res.status = 500;
    res.set_header("Connection", "close");
    return;
  }
  res.status = reply.status;
  res.set_content(reply.body, reply.contentType.empty() ? "text/html" : reply.contentType.c_str());
}

}  // namespace

Server::Server(Service& service) : service_(service) {}

Server::~Server() { stop(); }

int Server::start(int port, const std::string& certDir) {
  if (http_) throw std::runtime_error("server already started");
  std::signal(SIGPIPE, SIG_IGN);
  std::string cert = (std::filesystem::path(certDir) / "server.pem").string();
  std::string key = (std::filesystem::path(certDir) / "server.key").string();
  auto http = std::make_unique<TlsServer>(cert.c_str(), key.c_str());
  if (!http->is_valid()) throw std::runtime_error("cannot load " + cert + " and " + key);

  // A worker stays with a kept-alive connection until it closes or idles out: enough workers for
  // many clients, and a short idle time, so that queued connections are not left waiting.
  http->new_task_queue = [] { return new httplib::ThreadPool(64); };
  http->set_keep_alive_max_count(1000);
  http->set_keep_alive_timeout(1);
  http->set_tcp_nodelay(true);
  // httplib's default also sets SO_REUSEPORT, which would let a second server share the port.
  http->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Command pages and files: answered before httplib's own routing, which would match the whole
  // path against a regular expression.
  http->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    if (req.method != "GET") return httplib::Server::HandlerResponse::Unhandled;
    answer(req, res, service_.handle(toCall(req)));
    return httplib::Server::HandlerResponse::Handled;
  });
  // The recording upload. Read through a content reader: httplib caps form bodies it reads itself
  // at 8 KiB, far below a recording.
  http->Post("/zeltoqesknew/+ws/executa\\.aspx",
             [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
               Call call = toCall(req);
               reader([&call](const char* data, size_t len) {
                 call.body.append(data, len);
                 return true;
               });
               answer(req, res, service_.handle(call));
             });

  int bound = port == 0 ? http->bind_to_any_port("127.0.0.1") : (http->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  http->widenBacklog();
  httplib::SSLServer* raw = http.get();
  http_ = std::move(http);
  port_ = bound;
  thread_ = std::thread([raw] { raw->listen_after_bind(); });
  // listen_after_bind() marks the server running before it accepts; the socket is already
  // listening, so connections made now wait in the backlog.
  for (int i = 0; i < 5000 && !raw->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port_;
}

void Server::stop() {
  if (!http_) return;
  http_->stop();
  if (thread_.joinable()) thread_.join();
  http_.reset();
}

}  // namespace schoolsvc
