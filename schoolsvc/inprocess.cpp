/*
 * Answers the app's HTTP requests by calling the service directly. A started request waits in a
 * queue until the next poll, which turns its URL into a target, builds the call, and copies the
 * reply or a network failure into the request's result. The local service builds on this: it
 * creates a service in a temporary folder, wraps the transport in a client and installs that
 * client as the current one until it is destroyed.
 */
#include "schoolsvc/inprocess.h"

#include <filesystem>
#include <random>
#include <string>

#include "platform/text/encoding.h"
#include "schoolsvc/service.h"

namespace schoolsvc {
namespace {

// "https://host:port/path?query" to "/path?query"; false for any other kind of address.
bool targetOf(const std::string& url, std::string& target) {
  size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  std::string s = url.substr(0, scheme);
  if (s != "https" && s != "http") return false;
  size_t path = url.find_first_of("/?#", scheme + 3);
  target = path == std::string::npos ? "/" : url.substr(path);
  if (size_t hash = target.find('#'); hash != std::string::npos) target.erase(hash);
  if (target.empty() || target[0] != '/') target.insert(0, "/");
  return true;
}

}  // namespace

InProcessTransport::InProcessTransport(Service& service) : service_(service) {}

void InProcessTransport::start(const plat::HttpRequestPtr& req) { queue_.push_back(req); }

void InProcessTransport::poll() {
  std::vector<plat::HttpRequestPtr> due;
  // Taking the whole queue first means a request started while these are answered joins the next
  // poll and cannot disturb this loop.
  due.swap(queue_);
  for (const plat::HttpRequestPtr& req : due) {
    // A cancelled request is dropped from the queue without a result, and its done flag is not set
    // here.
    if (req->cancelled) continue;
    plat::HttpResult res;
    Call call;
    call.method = req->method.empty() ? "GET" : req->method;
    if (!targetOf(req->url, call.target)) {
      res.networkFailure = true;
      res.error = "Unsupported protocol";
    } else {
      if (call.method == "POST") {
        call.body = req->formField + "=" + plat::percentEncode(req->formValue);
        call.contentType = "application/x-www-form-urlencoded";
      }
      Reply rep = service_.handle(call);
      // Status 0 stands for a connection that gave no reply, so it becomes a network failure,
      // unlike error statuses such as 404, which keep their body.
      if (rep.status == 0) {
        res.networkFailure = true;
        res.error = "Server returned nothing (no headers, no data)";
      } else {
        res.status = rep.status;
        res.body = std::move(rep.body);
        res.error = plat::statusError(rep.status);
        res.date = std::move(rep.date);
      }
    }
    req->result = std::move(res);
    req->done = true;
  }
}

LocalService::LocalService(const std::string& seedDir) {
  namespace fs = std::filesystem;
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / ("zelto-svc-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  fs::create_directories(dir);
  dir_ = dir.string();
  std::string seed = seedDir.empty() ? std::string(ZELTO_SEED_DIR) : seedDir;
  service_ = std::make_unique<Service>((dir / "data").string(), seed);
  client_ = std::make_unique<plat::HttpClient>(std::make_unique<InProcessTransport>(*service_));
  plat::setHttp(client_.get());
}

LocalService::~LocalService() {
  plat::setHttp(nullptr);
  // The client owns the transport, which holds a reference to the service, so the client must go
  // first.
  client_.reset();
  service_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string LocalService::payload(const std::string& target) {
  Reply r = service_->handle(Call{"GET", target, "", ""});
  static const std::string marca = "\"Label1\">";
  size_t p = r.body.find(marca);
  if (p == std::string::npos) return "<no marker>";
  p += marca.size();
  // With no '<' after the marker, the huge length makes substr stop at the end of the body.
  return r.body.substr(p, r.body.find('<', p) - p);
}

}  // namespace schoolsvc
