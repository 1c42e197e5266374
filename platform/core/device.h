#pragma once
// The device the app runs on: its platform, links opened in the system browser and the runtime
// permissions. Tests set them; everything resets with the statics.
#include <string>
#include <vector>

namespace plat {

enum class RuntimePlatform { Android, Editor, Linux };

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
  static void setPermission(const std::string& name, bool granted);
  static const std::vector<std::string>& permissionRequests();
  // Back to the start values (also registered with Statics).
  static void reset();
};

}  // namespace plat
