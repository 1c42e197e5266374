#pragma once
// The device the app runs on: its platform, links opened in the system browser, the runtime
// permissions, and what it tells about itself and its network interfaces for diagnostic lines.
// Tests set them; everything resets with the statics.
#include <string>
#include <vector>

namespace plat {

enum class RuntimePlatform { Android, Editor, Linux };

// What the device tells about itself. Identifiers of the device or its parts are not kept.
struct DeviceInfo {
  std::string graphicsDeviceName;
  std::string graphicsDeviceVendor;
  std::string graphicsDeviceVersion;
  std::string operatingSystem;   // "Linux 6.1.0", "unknown"
  std::string processorType;     // "x86_64", "unknown"
  long long memoryMB = 0;        // physical memory, 0 when unknown
  std::string deviceType;        // "Handheld" on Android, else "Desktop"
  std::string deviceModel;
  bool operator==(const DeviceInfo&) const = default;
};

// One network interface, without its hardware or network addresses.
struct NetworkInterface {
  std::string name;
  bool loopback = false;
  bool multicast = false;
  bool receiveOnly = false;
  bool operator==(const NetworkInterface&) const = default;
};

class Device {
 public:
  static RuntimePlatform platform();
  static void setPlatform(RuntimePlatform p);
  static bool isMobile() { return platform() == RuntimePlatform::Android; }
  // Logs "openURL <url>" and records it; nothing is opened.
  static void openURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();
  // Off Android every permission counts as granted. On Android a request is recorded and answered
  // at once with the answer set for tests (grant by default).
  static bool hasPermission(const std::string& name);
  static void requestPermission(const std::string& name);
  static void setPermissionAnswer(bool grant);
  static const std::vector<std::string>& permissionRequests();
  // Read from the system (a headless model has no graphics device) unless a test set them; the
  // device type follows the current platform.
  static DeviceInfo info();
  static void setInfo(const DeviceInfo& i);
  // In the system's order, each name once.
  static std::vector<NetworkInterface> networkInterfaces();
  static void setNetworkInterfaces(std::vector<NetworkInterface> list);
  // Back to the start values (also registered with Statics).
  static void reset();
};

}  // namespace plat
