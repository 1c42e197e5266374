/*
 * Sets up a service on a fresh temporary folder, makes an in-process client for it the current
 * one, and undoes both in reverse order at the end.
 */
#include "schoolsvc/local.h"

#include <filesystem>
#include <random>

#include "schoolsvc/inprocess.h"

namespace schoolsvc {

namespace fs = std::filesystem;

LocalService::LocalService(const std::string& seedDir) {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / ("zelto-local-service-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dir);
  dir_ = dir.string();
  service_ = std::make_unique<Service>((dir / "data").string(), seedDir);
  client_ = std::make_unique<plat::HttpClient>(std::make_unique<InProcessTransport>(*service_));
  plat::setHttp(client_.get());
}

LocalService::~LocalService() {
  // The current client is unset before it is destroyed, so no caller is left with a dangling
  // pointer.
  plat::setHttp(nullptr);
  client_.reset();
  service_.reset();
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

std::string LocalService::payload(const std::string& target) {
  Reply r = service_->handle(Call{"GET", target, "", ""});
  static const std::string marca = "\"Label1\">";
  size_t p = r.body.find(marca);
  if (p == std::string::npos) return "<no marker>";
  p += marca.size();
  // For a body holding "Label1">ok</span> this returns ok.
  return r.body.substr(p, r.body.find('<', p) - p);
}

}  // namespace schoolsvc
