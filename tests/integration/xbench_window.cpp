// Run under Xvfb by scripts/bench: the time from starting `zelto --window` to the first painted
// frame of the opening scene (seen on the X display), and the app's peak memory on the login screen.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

const std::string kBin = ZELTO_BIN_DIR;

pid_t start(const fs::path& dir, const std::string& scene, const std::string& script) {
  fs::path file = dir / "script.txt";
  std::ofstream(file) << script;
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    freopen("/dev/null", "w", stdout);
    std::string data = (dir / "data").string(), f = file.string();
    if (scene.empty())
      execl((kBin + "/zelto").c_str(), "zelto", "--window", "--data", data.c_str(), "--script", f.c_str(), nullptr);
    else
      execl((kBin + "/zelto").c_str(), "zelto", "--window", "--data", data.c_str(), "--scene", scene.c_str(), "--script",
            f.c_str(), nullptr);
    _exit(127);
  }
  return pid;
}

// The colour of the display a little up and left of its centre (where the opening's sky shows).
long centrePixel(Display* d) {
  Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  XImage* img = XGetImage(d, root, a.width / 2 - 100, a.height / 2 - 100, 1, 1, AllPlanes, ZPixmap);
  if (!img) return -1;
  unsigned long p = XGetPixel(img, 0, 0);
  XDestroyImage(img);
  return static_cast<long>(p & 0xffffff);
}

// Painted: neither what the display showed before the app started nor a window's black before
// its first frame.
bool centrePainted(Display* d, long before) {
  long p = centrePixel(d);
  return p >= 0 && p != before && p != 0;
}

long peakKb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string l; std::getline(f, l);)
    if (l.rfind("VmHWM:", 0) == 0) return std::stol(l.substr(6));
  return -1;
}

}  // namespace

int main() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::printf("FIGURE window: no X display (run under xvfb-run)\n");
    return 0;
  }
  fs::path dir = fs::temp_directory_path() / ("zelto-xbench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);

  const long before = centrePixel(d);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = start(dir, "", "wait 1\nquit\n");
  double seconds = -1;
  long painted = -1;
  while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(10)) {
    if (centrePainted(d, before)) {
      painted = centrePixel(d);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  waitpid(pid, nullptr, 0);
  std::printf("FIGURE window: first painted frame of the opening scene after %.3f s (target 0.25 s; colour #%06lx)\n", seconds,
              painted < 0 ? 0 : painted);

  pid = start(dir, "menu", "wait 7\nquit\n");  // the login panel shows after the 5 s opening
  std::this_thread::sleep_for(std::chrono::milliseconds(6500));
  long kb = peakKb(pid);
  waitpid(pid, nullptr, 0);
  std::printf("FIGURE window: peak memory on the login screen %.1f MB (target 40 MB)\n", kb / 1024.0);
  XCloseDisplay(d);
  fs::remove_all(dir);
  return 0;
}
