#include "schoolsvc/server.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <algorithm>
#include <thread>
#include <vector>

#include "schoolsvc/service.h"

namespace schoolsvc {

// httplib listens with a backlog of 5; a burst of clients connecting at once would see dropped
// connection attempts, which the client's TCP only retries a second later.
class TlsServer : public httplib::SSLServer {
 public:
  using httplib::SSLServer::SSLServer;
  void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

// Connections still owing a request line and headers, each with the time it must be done by. The
// state of a connection hangs on its SSL object (made at the TLS handshake, freed with it, before
// the socket closes), so a watch thread that cuts late ones never touches a closed socket.
class Deadlines {
 public:
  using Clock = std::chrono::steady_clock;
  struct Conn {
    Deadlines* owner;
    int fd;
    bool reading = true;
    bool cut = false;
    Clock::time_point due;
  };

  Deadlines() : watch_([this] { run(); }) {}
  ~Deadlines() {
    {
      std::lock_guard<std::mutex> lock(mu_);
      stopping_ = true;
    }
    cv_.notify_all();
    watch_.join();
  }

  void attach(SSL_CTX* ctx) {
    SSL_CTX_set_ex_data(ctx, ctxIndex(), this);
    SSL_CTX_set_info_callback(ctx, &Deadlines::onInfo);
  }
  // Headers are in: the request is being handled.
  void handling(const httplib::Request& req) { set(req.ssl, false, {}); }
  // The answer went out: the next request line is due after the keep-alive wait and the deadline.
  void answered(const httplib::Request& req) {
    set(req.ssl, true, Clock::now() + std::chrono::seconds(Server::kKeepAliveSeconds + Server::kHeaderSeconds));
  }

 private:
  static int ctxIndex() {
    static const int i = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return i;
  }
  static int sslIndex() {
    static const int i = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, &Deadlines::onFree);
    return i;
  }
  static void onInfo(const SSL* ssl, int where, int) {
    if (!(where & SSL_CB_HANDSHAKE_START) || SSL_get_ex_data(ssl, sslIndex())) return;
    auto* self = static_cast<Deadlines*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), ctxIndex()));
    if (!self) return;
    auto* c = new Conn{self, SSL_get_fd(ssl), true, false, Clock::now() + std::chrono::seconds(Server::kHeaderSeconds)};
    {
      std::lock_guard<std::mutex> lock(self->mu_);
      self->conns_.insert(c);
    }
    SSL_set_ex_data(const_cast<SSL*>(ssl), sslIndex(), c);
  }
  static void onFree(void*, void* ptr, CRYPTO_EX_DATA*, int, long, void*) {
    auto* c = static_cast<Conn*>(ptr);
    if (!c) return;
    {
      std::lock_guard<std::mutex> lock(c->owner->mu_);
      c->owner->conns_.erase(c);
    }
    delete c;
  }
  void set(const SSL* ssl, bool reading, Clock::time_point due) {
    if (!ssl) return;
    auto* c = static_cast<Conn*>(SSL_get_ex_data(ssl, sslIndex()));
    if (!c) return;
    std::lock_guard<std::mutex> lock(mu_);
    c->reading = reading;
    c->due = due;
  }
  void run() {
    std::unique_lock<std::mutex> lock(mu_);
    while (!cv_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
      const auto now = Clock::now();
      for (Conn* c : conns_)
        if (c->reading && !c->cut && now > c->due) {
          // The worker's read ends at once and the connection closes.
          ::shutdown(c->fd, SHUT_RDWR);
          c->cut = true;
        }
    }
  }

  std::mutex mu_;
  std::condition_variable cv_;
  bool stopping_ = false;
  std::set<Conn*> conns_;
  std::thread watch_;
};

namespace {

// Workers made as connections need them, up to a cap, and kept for the next ones: a slow client
// holds one worker, never the others' (a fixed pool lets a few dozen slow clients stall everyone).
// A worker left without work for kIdleExit ends (a few stay), so that a pool grown by a busy
// moment gives its threads' memory back once the service is idle.
class GrowingPool : public httplib::TaskQueue {
 public:
  static constexpr auto kIdleExit = std::chrono::seconds(1);
  static constexpr size_t kKept = 2;

  explicit GrowingPool(size_t max) : max_(max) {}
  ~GrowingPool() override { shutdown(); }
  void enqueue(std::function<void()> fn) override {
    std::lock_guard<std::mutex> lock(mu_);
    jobs_.push_back(std::move(fn));
    if (jobs_.size() > idle_ && threads_.size() < max_) {
      try {
        threads_.emplace_back([this] { work(); });
        return;
      } catch (const std::system_error&) {
        // No more threads to be had: the job waits for a free worker.
      }
    }
    cv_.notify_one();
  }
  void shutdown() override {
    {
      std::lock_guard<std::mutex> lock(mu_);
      stopping_ = true;
    }
    cv_.notify_all();
    // No worker leaves the list once stopping is set.
    for (auto& t : threads_)
      if (t.joinable()) t.join();
    threads_.clear();
  }

 private:
  void work() {
    std::unique_lock<std::mutex> lock(mu_);
    while (true) {
      ++idle_;
      const bool due = cv_.wait_for(lock, kIdleExit, [this] { return stopping_ || !jobs_.empty(); });
      --idle_;
      if (!due) {
        if (threads_.size() <= kKept) continue;
        // Idle too long: this worker leaves the list and ends; nothing of the pool is touched after.
        const auto self = std::find_if(threads_.begin(), threads_.end(),
                                       [](const std::thread& t) { return t.get_id() == std::this_thread::get_id(); });
        if (self == threads_.end()) continue;
        self->detach();
        threads_.erase(self);
        return;
      }
      if (jobs_.empty()) return;  // stopping, and every job done
      auto fn = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      fn();
      lock.lock();
    }
  }
  const size_t max_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

// More than one range is not served as ranges: the whole file goes out (httplib would build one
// part per range, a reply many times the file's size). One range is a partial answer.
void limitRanges(const httplib::Request& req, httplib::Response& res) {
  // The request is ours to change here: httplib hands it to the handlers as const only.
  auto& ranges = const_cast<httplib::Request&>(req).ranges;
  if (ranges.size() > 1) ranges.clear();
  if (ranges.size() == 1 && res.status == 200) res.status = 206;
}

Call toCall(const httplib::Request& req) {
  return {req.method, req.target, req.body, req.get_header_value("Content-Type")};
}

// Content-Length past the upload cap.
bool uploadTooLarge(const httplib::Request& req) {
  const std::string length = req.get_header_value("Content-Length");
  if (length.empty()) return false;
  try {
    return std::stoull(length) > Server::kMaxUpload;
  } catch (...) {
    return true;  // no number, or one past any size
  }
}

// A request (an upload …) refused with `status` and the payload "0"; the connection closes rather than read
// whatever of the body follows.
void refuseUpload(httplib::Response& res, int status) {
  res.status = status;
  res.set_header("Connection", "close");
  res.set_content(replyPage("0"), "text/html");
}

// Two Content-Length headers that disagree: which one frames the body is anyone's guess (a relay in
// front may have taken the other), so nothing of the request is trusted.
bool conflictingLengths(const httplib::Request& req) {
  auto [first, end] = req.headers.equal_range("Content-Length");
  for (auto it = first; it != end; ++it)
    if (it->second != first->second) return true;
  return false;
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
  if (!reply.date.empty()) res.set_header("Date", reply.date);
  res.set_content(reply.body, reply.contentType.empty() ? "text/html" : reply.contentType.c_str());
}

// glibc gives each new thread a heap arena of its own, up to eight a processor. Under load every
// worker holds one; once idle the heap's free pages go back to the system, but each arena keeps
// what it still holds a piece of, scattered through its pages: with a hundred arenas that stays
// several times the memory the service started with. A few arenas serve the workers as well (most
// of their allocations come from each thread's small cache of freed blocks, without the arena's
// lock). The threshold past which an arena's free end goes back to the system is fixed: glibc
// would otherwise raise it (up to 64 MiB) each time a large block is freed, and an arena that
// is not the first one gives its free end back only then, never on a trim.
void boundArenas() {
#ifdef __GLIBC__
  static const bool once = [] {
    constexpr int kTrimBytes = 128 << 10;
    return mallopt(M_ARENA_MAX, static_cast<int>(Server::kHeapArenas)) == 1 && mallopt(M_TRIM_THRESHOLD, kTrimBytes) == 1 &&
           mallopt(M_MMAP_THRESHOLD, kTrimBytes) == 1;
  }();
  (void)once;
#endif
}

}  // namespace

Server::Server(Service& service) : service_(service) {}

Server::~Server() { stop(); }

int Server::start(int port, const std::string& certDir) {
  if (http_) throw std::runtime_error("server already started");
  std::signal(SIGPIPE, SIG_IGN);
  boundArenas();
  std::string cert = (std::filesystem::path(certDir) / "server.pem").string();
  std::string key = (std::filesystem::path(certDir) / "server.key").string();
  auto http = std::make_unique<TlsServer>(cert.c_str(), key.c_str());
  if (!http->is_valid()) throw std::runtime_error("cannot load " + cert + " and " + key);

  // A worker stays with a kept-alive connection until it closes or idles out: enough workers for
  // many clients, and a short idle time, so that queued connections are not left waiting.
  http->new_task_queue = [] { return new GrowingPool(kMaxWorkers); };
  http->set_keep_alive_max_count(kRequestsPerConnection);
  http->set_keep_alive_timeout(kKeepAliveSeconds);
  http->set_read_timeout(kHeaderSeconds, 0);
  http->set_tcp_nodelay(true);
  auto deadlines = std::make_unique<Deadlines>();
  deadlines->attach(http->ssl_context());
  Deadlines* dl = deadlines.get();
  http->set_logger([dl](const httplib::Request& req, const httplib::Response&) { dl->answered(req); });
  // A client that asks first is told before it sends an upload that is too large: the answer is
  // the same refusal as for one that sends at once (httplib writes the response as it stands).
  http->set_expect_100_continue_handler([](const httplib::Request& req, httplib::Response& res) {
    if (!uploadTooLarge(req)) return 100;
    refuseUpload(res, 413);
    return 413;
  });
  // httplib's default also sets SO_REUSEPORT, which would let a second server share the port.
  http->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Command pages and files: answered before httplib's own routing, which would match the whole
  // path against a regular expression.
  http->set_pre_routing_handler([this, dl](const httplib::Request& req, httplib::Response& res) {
    dl->handling(req);
    if (conflictingLengths(req)) {
      refuseUpload(res, 400);
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.method != "GET") return httplib::Server::HandlerResponse::Unhandled;
    answer(req, res, service_.handle(toCall(req)));
    limitRanges(req, res);
    return httplib::Server::HandlerResponse::Handled;
  });
  // The recording upload. Read through a content reader: httplib caps form bodies it reads itself
  // at 8 KiB, far below a recording.
  http->Post("/zeltoqesknew/+ws/executa\\.aspx",
             [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
               if (uploadTooLarge(req)) {
                 refuseUpload(res, 413);  // unread
                 return;
               }
               Call call = toCall(req);
               bool tooLarge = false;
               bool whole = reader([&](const char* data, size_t len) {
                 tooLarge = call.body.size() + len > kMaxUpload;
                 if (!tooLarge) call.body.append(data, len);
                 return !tooLarge;
               });
               const std::string length = req.get_header_value("Content-Length");
               if (whole && !length.empty() && length != std::to_string(call.body.size())) whole = false;
               if (tooLarge || !whole) {
                 // A body cut short is no recording: the stored one stays.
                 refuseUpload(res, tooLarge ? 413 : 400);
                 return;
               }
               answer(req, res, service_.handle(call));
             });

  int bound = port == 0 ? http->bind_to_any_port("127.0.0.1") : (http->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
  http->widenBacklog();
  httplib::SSLServer* raw = http.get();
  deadlines_ = std::move(deadlines);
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
  deadlines_.reset();
}

}  // namespace schoolsvc
