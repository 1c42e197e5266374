#pragma once
// A TCP relay on loopback in front of a server, for tests of what a client does when a connection
// dies at the worst moment. Bytes pass unchanged both ways (TLS stays end to end). Armed with a
// condition, the relay cuts the connection on which the server's next bytes arrive once the
// condition holds: the server has done the work, the client gets no byte of the answer.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat::testsupport {

class CuttingProxy {
 public:
  explicit CuttingProxy(int targetPort) : target_(targetPort) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = address(0);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(listen_, 16);
    accept_ = std::thread([this] { acceptLoop(); });
  }
  ~CuttingProxy() {
    stop_ = true;
    ::shutdown(listen_, SHUT_RDWR);
    accept_.join();
    ::close(listen_);
    std::vector<std::thread> relays;
    {
      std::lock_guard<std::mutex> lock(mu_);
      relays.swap(relays_);
    }
    for (auto& t : relays) t.join();
  }
  CuttingProxy(const CuttingProxy&) = delete;
  CuttingProxy& operator=(const CuttingProxy&) = delete;

  int port() const { return port_; }
  // One cut: the first server bytes that arrive, on any connection, while `condition` holds.
  void cutWhen(std::function<bool()> condition) {
    std::lock_guard<std::mutex> lock(mu_);
    condition_ = std::move(condition);
  }
  int connections() const { return connections_; }
  int cuts() const { return cuts_; }

 private:
  static sockaddr_in address(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    return a;
  }
  void acceptLoop() {
    for (;;) {
      const int client = ::accept(listen_, nullptr, nullptr);
      if (client < 0 || stop_) {
        if (client >= 0) ::close(client);
        return;
      }
      const int server = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a = address(target_);
      if (::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(server);
        ::close(client);
        continue;
      }
      ++connections_;
      std::lock_guard<std::mutex> lock(mu_);
      relays_.emplace_back([this, client, server] { relay(client, server); });
    }
  }
  // True when the server's bytes now arriving are to be cut (and the relay disarmed).
  bool cutNow() {
    std::lock_guard<std::mutex> lock(mu_);
    if (!condition_ || !condition_()) return false;
    condition_ = nullptr;
    ++cuts_;
    return true;
  }
  void relay(int client, int server) {
    char buf[16384];
    for (bool open = true; open && !stop_;) {
      pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
      if (::poll(fds, 2, 50) <= 0) continue;
      for (int i = 0; i < 2 && open; ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
        if (n <= 0 || (i == 1 && cutNow())) {
          open = false;
          break;
        }
        if (::send(i == 0 ? server : client, buf, static_cast<size_t>(n), MSG_NOSIGNAL) != n) open = false;
      }
    }
    ::shutdown(client, SHUT_RDWR);
    ::shutdown(server, SHUT_RDWR);
    ::close(client);
    ::close(server);
  }

  int target_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0}, cuts_{0};
  std::mutex mu_;
  std::function<bool()> condition_;
  std::vector<std::thread> relays_;
  std::thread accept_;
};

}  // namespace plat::testsupport
