/*
 * Answers questions about the device from one process-wide State that the setters can override.
 * Hardware details and network interfaces are read from the system on each call until a
 * replacement is set. Opened URLs and permission requests are recorded in State, where callers can
 * read them back. The first access to State also registers Device::reset with Statics, and reset
 * puts the defaults back.
 */
#include "platform/core/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <optional>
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
  std::optional<DeviceInfo> info;
  // Empty means ask the system; a list that was set wins even when it has no entries.
  std::optional<std::vector<NetworkInterface>> interfaces;
};

DeviceInfo systemInfo() {
  DeviceInfo i;
  utsname u{};
  const bool known = uname(&u) == 0;
  const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
  i.graphicsDeviceName = "headless";
  i.graphicsDeviceVendor = "none";
  i.graphicsDeviceVersion = "none";
  i.operatingSystem = known ? std::string(u.sysname) + " " + u.release : "unknown";
  i.processorType = known ? u.machine : "unknown";
  // sysconf gives -1 on failure, which ends as 0 here. The cast widens before multiplying: 4194304
  // pages of 4096 bytes make 16384 MB.
  i.memoryMB = pages > 0 && pageSize > 0 ? static_cast<long long>(pages) * pageSize / (1024 * 1024) : 0;
  i.deviceModel = known ? u.machine : "unknown";
  return i;
}

std::vector<NetworkInterface> systemInterfaces() {
  std::vector<NetworkInterface> list;
  std::set<std::string> seen;
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return list;
  for (ifaddrs* i = all; i; i = i->ifa_next) {
    // getifaddrs gives an entry per address, so an interface with IPv4 and IPv6 appears
    // repeatedly; the first entry for a name is kept.
    if (!i->ifa_name || !seen.insert(i->ifa_name).second) continue;
    list.push_back({i->ifa_name, (i->ifa_flags & IFF_LOOPBACK) != 0, (i->ifa_flags & IFF_MULTICAST) != 0, false});
  }
  freeifaddrs(all);
  return list;
}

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
  // The granted set counts on Android only; other platforms answer true without a request.
  return platform() != RuntimePlatform::Android || st().granted.count(name) > 0;
}
void Device::requestPermission(const std::string& name) {
  st().requests.push_back(name);
  // The answer applies at once. A refusal adds nothing, but a name granted earlier stays granted.
  if (st().answerGrant) st().granted.insert(name);
}
void Device::setPermissionAnswer(bool grant) { st().answerGrant = grant; }
const std::vector<std::string>& Device::permissionRequests() { return st().requests; }

DeviceInfo Device::info() {
  if (st().info) return *st().info;
  DeviceInfo i = systemInfo();
  // Filled in on this path only; details given to setInfo are returned with their own deviceType.
  i.deviceType = isMobile() ? "Handheld" : "Desktop";
  return i;
}
void Device::setInfo(const DeviceInfo& i) { st().info = i; }

std::vector<NetworkInterface> Device::networkInterfaces() {
  return st().interfaces ? *st().interfaces : systemInterfaces();
}
void Device::setNetworkInterfaces(std::vector<NetworkInterface> list) { st().interfaces = std::move(list); }

void Device::reset() { st() = State{}; }

}  // namespace plat
