#include "platform/core/device.h"

#include <set>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

namespace {

struct State {
  RuntimePlatform platform = RuntimePlatform::Linux;
  std::vector<std::string> urls;
  std::set<std::string> granted;
  bool answerGrant = true;
  std::vector<std::string> requests;
};

State& st() {
  static State s;
  static const bool registered = Statics::add([] { Device::reset(); });
  (void)registered;
  return s;
}

}  // namespace

RuntimePlatform Device::platform() { return st().platform; }
void Device::setPlatform(RuntimePlatform p) { st().platform = p; }

void Device::openURL(const std::string& url) {
  log("openURL " + url);
  st().urls.push_back(url);
}
const std::vector<std::string>& Device::openedURLs() { return st().urls; }

bool Device::hasPermission(const std::string& name) {
  return platform() != RuntimePlatform::Android || st().granted.count(name) > 0;
}
void Device::requestPermission(const std::string& name) {
  st().requests.push_back(name);
  if (st().answerGrant) st().granted.insert(name);
}
void Device::setPermissionAnswer(bool grant) { st().answerGrant = grant; }
void Device::setPermission(const std::string& name, bool granted) {
  if (granted)
    st().granted.insert(name);
  else
    st().granted.erase(name);
}
const std::vector<std::string>& Device::permissionRequests() { return st().requests; }

void Device::reset() { st() = State{}; }

}  // namespace plat
