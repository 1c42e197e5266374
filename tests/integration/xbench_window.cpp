// Run under Xvfb by scripts/bench: the window beside a peer, a children's learning suite on Qt
// Quick's software renderer, measured in the same run on the same display where it is installed
// (ZELTO_PEER names its command; by default GCompris where Debian puts it; without it the figures
// are ours alone and no ratio is printed). For each, as a person meets them:
// - first paint seen from outside: from the start of the process to the first frame on the X
//   screen that shows pictures (the root window grabbed every 20 ms; a frame of more than 8
//   colours), the median of a few starts (the machine is shared);
// - peak resident memory over a scripted session;
// - the share of a core the main menu takes at rest, at 1280x720 and 1920x1080.
// Then the app's own figures: its first frame (a pixel near the centre) and peak memory on the
// login screen and on a challenge scene with pictures, and the share of a core other screens take
// at rest (--idle: only the figures at rest; --peer: only those beside the peer).
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/tests/support/jogador51.h"

namespace fs = std::filesystem;

namespace {

const std::string kBin = ZELTO_BIN_DIR;
constexpr int kStarts = 5;
// The peer's figures when it cannot be run here: first paint and peak memory under Xvfb.
constexpr double kPeerPaintSeconds = 0.94;
constexpr double kPeerPeakMb = 92;
constexpr double kPaintShare = 0.25, kMemoryShare = 0.4;

// A program started with its output thrown away and a null audio device.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env = {}) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return pid;
}

// `zelto --window` at `scene` ("": the opening scene), reading `script`.
std::vector<std::string> zelto(const fs::path& dir, const std::string& scene, const std::string& script) {
  fs::path file = dir / "script.txt";
  std::ofstream(file) << script;
  fs::remove_all(dir / "data");
  std::vector<std::string> a{kBin + "/zelto", "--window", "--data", (dir / "data").string(), "--script", file.string()};
  if (!scene.empty()) a.insert(a.end(), {"--scene", scene});
  return a;
}

unsigned long probe(Display* d) {
  Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  XImage* img = XGetImage(d, root, a.width / 2 - 100, a.height / 2 - 100, 1, 1, AllPlanes, ZPixmap);
  if (!img) return 0;
  unsigned long p = XGetPixel(img, 0, 0) & 0xffffff;
  XDestroyImage(img);
  return p;
}

// Seconds from the start until the display shows the program's first frame (a pixel near the
// centre shows neither what it showed before nor a new window's black); -1 when nothing came
// within 10 s.
double firstPaint(Display* d, const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env = {}) {
  unsigned long before = probe(d);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = spawn(argv, env);
  double seconds = -1;
  while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(10)) {
    const unsigned long now = probe(d);
    if (now != before && now != 0) {  // not what was shown before, nor a window still black
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return seconds;
}

double medianPaint(Display* d, const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env = {}) {
  std::vector<double> t;
  for (int i = 0; i < kStarts; ++i) t.push_back(firstPaint(d, argv, env));
  std::sort(t.begin(), t.end());
  return t.front() < 0 ? -1 : t[t.size() / 2];
}

// The peak resident memory (MB) of the program after `seconds`.
double peakMb(const std::vector<std::string>& argv, double seconds, const std::vector<std::pair<std::string, std::string>>& env = {}) {
  pid_t pid = spawn(argv, env);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  long kb = -1;
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string l; std::getline(f, l);)
    if (l.rfind("VmHWM:", 0) == 0) kb = std::stol(l.substr(6));
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return kb / 1024.0;
}

// Our figure beside the peer's in this run and beside its figure on this kind of machine (the
// target holds for both).
void ratio(const char* what, const char* where, double ours, double peer, double recorded, double share,
           const char* unit) {
  if (peer < 0) {  // no peer here: no ratio
    std::printf("FIGURE window: %s on %s %.3g %s (no peer measured: no ratio)\n", what, where, ours, unit);
    return;
  }
  double r = ours > 0 && peer > 0 ? ours / peer : -1, k = ours > 0 ? ours / recorded : -1;
  bool ok = r >= 0 && r <= share && k >= 0 && k <= share;
  std::printf("FIGURE window: %s on %s %.3g %s: x%.2f of the peer's %.3g %s in this run, x%.2f of its %.3g %s on this "
              "kind of machine (target <= %.2g)%s\n",
              what, where, ours, unit, r, peer, unit, k, recorded, unit, share, ok ? "" : " MISSED");
}

// Processor time (seconds, user and system) a process has used so far; -1 when it has ended.
double cpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(all.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {  // fields 3 onwards; 14 and 15 are the times
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The stand-in school service on a free loopback port, with the demo seed; its port, 0 when it did
// not start.
struct Service {
  pid_t pid = -1;
  int port = 0;
  fs::path cert;
  explicit Service(const fs::path& dir) {
    cert = dir / "cert";
    pid_t made = spawn({kBin + "/schoolsvc", "make-cert", cert.string()});
    waitpid(made, nullptr, 0);
    const fs::path logFile = dir / "schoolsvc.log";
    std::fflush(stdout);
    pid = fork();
    if (pid == 0) {
      if (!freopen(logFile.c_str(), "w", stdout) || !freopen(logFile.c_str(), "a", stderr)) _exit(127);
      execl((kBin + "/schoolsvc").c_str(), "schoolsvc", "serve", "--data", (dir / "service").c_str(), "--port", "0",
            "--cert", cert.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 200 && !port; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream log(logFile);
      for (std::string l; std::getline(log, l);)
        if (size_t at = l.find("listening on 127.0.0.1:"); at != std::string::npos)
          port = std::atoi(l.c_str() + at + std::string("listening on 127.0.0.1:").size());
    }
  }
  ~Service() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

// The share of one core `zelto --window` uses while a screen rests: once the screen is reached
// (its script writes the shot `ready` there, after the sign-in and the screen's opening) and a
// second more has passed, its processor time over `seconds`, beside the time passed; -1 when the
// screen was not reached within 60 s or the program ended.
double idleShare(std::vector<std::string> argv, const fs::path& ready, double seconds) {
  fs::remove(ready);
  pid_t pid = spawn(argv);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::error_code ec;
  while (!(fs::exists(ready, ec) && fs::file_size(ready, ec) > 0) && std::chrono::steady_clock::now() < give_up &&
         waitpid(pid, nullptr, WNOHANG) == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  double share = -1;
  if (fs::exists(ready, ec)) {
    std::this_thread::sleep_for(std::chrono::seconds(1));  // the shot written, the window back to its frames
    const double c0 = cpuSeconds(pid);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double c1 = cpuSeconds(pid);
    const double passed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (c0 >= 0 && c1 >= 0) share = (c1 - c0) / passed;
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return share;
}

// The idle figures: the login panel, the main menu after signing in (its clouds and ground move),
// a challenge's first screen and the activity menu (nothing moves), each the median of five
// measures, with their spread (the largest less the smallest).
void idleFigures(const fs::path& dir) {
  Service svc(dir);
  if (!svc.port) {
    std::printf("FIGURE window at rest: not measured (the service did not start)\n");
    return;
  }
  const std::string port = std::to_string(svc.port);
  auto withService = [&](std::vector<std::string> a) {
    a.insert(a.end(), {"--host", "127.0.0.1", "--port", port, "--ca", (svc.cert / "ca.pem").string(), "--probe",
                       "https://127.0.0.1:" + port + "/zeltoqesknew/ws/executa.aspx"});
    return a;
  };
  const fs::path ready = dir / "ready.png";
  const std::string shot = "shot " + ready.string() + " 64 36\nwait 120\nquit\n";
  const std::string signIn = "wait 6\ntype TxtEmail bruno.lima\ntype TxtSenha orvik-bruno\ntap BtnEntrar\n";
  struct Screen {
    const char* what;
    std::string scene, script;
    double target;
  };
  const Screen screens[] = {
      {"the login panel", "menu", "wait 7\n" + shot, 0.15},
      {"the main menu", "menu", signIn + "wait 5\n" + shot, 0.15},
      {"CHALLENGE_5_1's first screen", "CHALLENGE_5_1", "wait 4\n" + shot, 0.15},
      {"the activity menu (nothing moves)", "EscolheDidaticos", "wait 3\n" + shot, 0.03},
  };
  constexpr int kRuns = 5;
  constexpr double kSeconds = 3;
  for (const Screen& s : screens) {
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) runs.push_back(idleShare(withService(zelto(dir, s.scene, s.script)), ready, kSeconds));
    std::sort(runs.begin(), runs.end());
    const double m = runs[kRuns / 2];
    if (runs.front() < 0) {
      std::printf("FIGURE window at rest, %s: not measured (the screen was not reached in %d of %d runs) MISSED\n", s.what,
                  static_cast<int>(std::count_if(runs.begin(), runs.end(), [](double r) { return r < 0; })), kRuns);
      continue;
    }
    std::printf("FIGURE window at rest, %s, 1280x720 in software: %.1f %% of a core in processor time (median of %d runs "
                "of %.0f s, spread %.1f) (target <= %.0f %%)%s\n",
                s.what, m * 100, kRuns, kSeconds, (runs.back() - runs.front()) * 100, s.target * 100,
                m <= s.target ? "" : " MISSED");
    std::fflush(stdout);
  }
}


// ---------------------------------------------------------------- beside the peer

using Env = std::vector<std::pair<std::string, std::string>>;

// The peer: its command, and a home of its own (its first start shows a welcome and writes its
// settings there; the figures are taken from the second start on, as a family meets it).
struct Peer {
  std::string cmd;
  fs::path home;
  bool here = false;
  std::vector<std::string> argv(const std::vector<std::string>& more = {}) const {
    std::vector<std::string> a{cmd};
    if (fs::path(cmd).filename() == "gcompris-qt") a.insert(a.end(), {"--window", "--software-renderer", "--mute"});
    a.insert(a.end(), more.begin(), more.end());
    return a;
  }
  Env env() const { return {{"HOME", home.string()}, {"XDG_RUNTIME_DIR", (home / "run").string()}}; }
};

// The viewable top-level window of process `pid` (by _NET_WM_PID), the largest when there are
// several; 0 when none shows.
Window windowOf(Display* d, pid_t pid) {
  const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Window root = DefaultRootWindow(d), r = 0, parent = 0, *kids = nullptr, found = 0;
  unsigned n = 0;
  long best = 0;
  if (!XQueryTree(d, root, &r, &parent, &kids, &n)) return 0;
  for (unsigned i = 0; i < n; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* prop = nullptr;
    if (XGetWindowProperty(d, kids[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &prop) != Success ||
        !prop)
      continue;
    const bool ours = items == 1 && *reinterpret_cast<unsigned long*>(prop) == static_cast<unsigned long>(pid);
    XFree(prop);
    XWindowAttributes a;
    if (ours && XGetWindowAttributes(d, kids[i], &a) && a.map_state == IsViewable && long{a.width} * a.height > best) {
      best = long{a.width} * a.height;
      found = kids[i];
    }
  }
  if (kids) XFree(kids);
  return found;
}

// Resizes the process's window to w × h at the screen's corner, as a person dragging it would;
// false when it has no window.
bool resize(Display* d, pid_t pid, int w, int h) {
  for (int i = 0; i < 100; ++i) {
    if (Window win = windowOf(d, pid)) {
      XMoveResizeWindow(d, win, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h));
      XSync(d, False);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// The share of a core a process takes over `seconds`, -1 when it ended.
double shareOver(pid_t pid, double seconds) {
  const double c0 = cpuSeconds(pid);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double c1 = cpuSeconds(pid);
  const double passed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  return c0 >= 0 && c1 >= 0 ? (c1 - c0) / passed : -1;
}

// Whether the root window shows more than 8 colours (a picture, not a blank or flat window).
bool showsPictures(Display* d) {
  Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  XImage* img = XGetImage(d, root, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
  if (!img) return false;
  std::vector<uint32_t> seen;
  for (int y = 0; y < a.height && seen.size() <= 8; ++y)
    for (int x = 0; x < a.width && seen.size() <= 8; ++x) {
      const uint32_t p = img->bits_per_pixel == 32
                             ? reinterpret_cast<const uint32_t*>(img->data + static_cast<ptrdiff_t>(y) * img->bytes_per_line)[x]
                             : static_cast<uint32_t>(XGetPixel(img, x, y));
      if (std::find(seen.begin(), seen.end(), p & 0xffffff) == seen.end()) seen.push_back(p & 0xffffff);
    }
  XDestroyImage(img);
  return seen.size() > 8;
}

// Seconds from the start of the process to the first grab of the root window (every 20 ms) that
// shows pictures; -1 when none came within 15 s.
double firstPaintSeen(Display* d, const std::vector<std::string>& argv, const Env& env = {}) {
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = spawn(argv, env);
  double seconds = -1;
  for (int k = 1; std::chrono::steady_clock::now() - t0 < std::chrono::seconds(15); ++k) {
    const double at = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (showsPictures(d)) {
      seconds = at;
      break;
    }
    std::this_thread::sleep_until(t0 + std::chrono::milliseconds(20 * k));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the screen blank again
  return seconds;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() || v.front() < 0 ? -1 : v[v.size() / 2];
}

// Peak resident memory (MB) of a process once `ready` holds, or after `seconds`; -1 when it ended.
double peakAt(pid_t pid, const std::function<bool()>& ready, double seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < give_up && !(ready && ready()) && waitpid(pid, nullptr, WNOHANG) == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  long kb = -1;
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string l; std::getline(f, l);)
    if (l.rfind("VmHWM:", 0) == 0) kb = std::stol(l.substr(6));
  return kb / 1024.0;
}

void besidePeer(const char* what, double ours, double peer, bool peerHere, double target, const char* unit, int digits) {
  if (ours < 0) {
    std::printf("FIGURE beside the peer, %s: not measured MISSED\n", what);
    return;
  }
  if (!peerHere) {
    std::printf("FIGURE beside the peer, %s: ours %.*f %s; the peer is not installed, no ratio (target <= x%.2g of it)\n",
                what, digits, ours, unit, target);
    return;
  }
  if (peer <= 0) {
    std::printf("FIGURE beside the peer, %s: ours %.*f %s, the peer's not measured\n", what, digits, ours, unit);
    return;
  }
  const double r = ours / peer;
  std::printf("FIGURE beside the peer, %s: ours %.*f %s, the peer's %.*f %s: x%.2f (target <= x%.2g)%s\n", what, digits, ours,
              unit, digits, peer, unit, r, target, r <= target ? "" : " MISSED");
  std::fflush(stdout);
}

// The figures a person compares: the main menu at rest at two sizes, the first paint seen on the
// screen, the peak memory over a session; ours and the peer's, from this run.
void peerFigures(Display* d, const fs::path& dir, const Peer& peer) {
  Service svc(dir);
  if (!svc.port) {
    std::printf("FIGURE beside the peer: not measured (the service did not start) MISSED\n");
    return;
  }
  const std::string port = std::to_string(svc.port);
  auto withService = [&](std::vector<std::string> a) {
    a.insert(a.end(), {"--host", "127.0.0.1", "--port", port, "--ca", (svc.cert / "ca.pem").string(), "--probe",
                       "https://127.0.0.1:" + port + "/zeltoqesknew/ws/executa.aspx"});
    return a;
  };
  const fs::path ready = dir / "ready.png";
  const std::string signIn = "wait 6\ntype TxtEmail bruno.lima\ntype TxtSenha orvik-bruno\ntap BtnEntrar\n";
  const std::string shot = "shot " + ready.string() + " 64 36\n";
  auto readyNow = [&] {
    std::error_code ec;
    return fs::exists(ready, ec) && fs::file_size(ready, ec) > 0;
  };
  constexpr int kRuns = 3;
  constexpr double kSeconds = 3;
  const int sizes[][2] = {{1280, 720}, {1920, 1080}};
  for (const auto& size : sizes) {
    std::vector<double> ours, theirs;
    for (int i = 0; i < kRuns; ++i) {
      fs::remove(ready);
      pid_t pid = spawn(withService(zelto(dir, "menu", signIn + "wait 5\n" + shot + "wait 120\nquit\n")));
      peakAt(pid, readyNow, 60);
      double share = -1;
      if (readyNow() && resize(d, pid, size[0], size[1])) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        share = shareOver(pid, kSeconds);
      }
      ours.push_back(share);
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      if (!peer.here) continue;
      pid = spawn(peer.argv(), peer.env());
      std::this_thread::sleep_for(std::chrono::seconds(8));  // its main menu up and still
      share = -1;
      if (resize(d, pid, size[0], size[1])) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        share = shareOver(pid, kSeconds);
      }
      theirs.push_back(share);
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    const std::string what = "the main menu at rest, " + std::to_string(size[0]) + "x" + std::to_string(size[1]) +
                             " (% of a core, median of " + std::to_string(kRuns) + " runs of 3 s)";
    besidePeer(what.c_str(), median(ours) * 100, peer.here ? median(theirs) * 100 : -1, peer.here, 1, "%", 1);
  }

  // First paint: the opening's pictures on the screen, and the peer's first screen.
  {
    std::vector<double> ours, theirs;
    for (int i = 0; i < kStarts; ++i) {
      ours.push_back(firstPaintSeen(d, zelto(dir, "", "wait 3\nquit\n")));
      if (peer.here) theirs.push_back(firstPaintSeen(d, peer.argv(), peer.env()));
    }
    besidePeer("first paint seen on the screen (s from the start, median of 5; a grab every 20 ms, more than 8 colours)",
               median(ours), peer.here ? median(theirs) : -1, peer.here, kPaintShare, "s", 3);
  }

  // Peak memory over a session: signing in, a book, its activity menu, a challenge played to its
  // score; the peer's: its menu, then an activity it opens.
  {
    std::string session = signIn + "wait 5\ntap Livro51\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\n"
                           "tap BtnCha1\nwait 2.2\n" + jogador51::ganhaODesafio1() + "wait 2\n" + shot + "wait 120\nquit\n";
    fs::remove(ready);
    pid_t pid = spawn(withService(zelto(dir, "menu", session)));
    const double ourPeak = peakAt(pid, readyNow, 240);
    const bool ended = readyNow();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    double theirPeak = -1;
    if (peer.here) {
      pid = spawn(peer.argv({"--launch", "algebra_plus"}), peer.env());
      theirPeak = peakAt(pid, {}, 20);
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    besidePeer(ended ? "peak memory over a session (sign-in, a book, a challenge to its score)"
                     : "peak memory over a session (the session did not reach its end)",
               ended ? ourPeak : -1, theirPeak, peer.here, kMemoryShare, "MB", 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::printf("FIGURE window: no X display (run under xvfb-run)\n");
    return 0;
  }
  fs::path dir = fs::temp_directory_path() / ("zelto-xbench-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // --idle: only the figures of the window at rest.
  if (argc > 1 && std::string(argv[1]) == "--idle") {
    idleFigures(dir);
    XCloseDisplay(d);
    fs::remove_all(dir);
    return 0;
  }

  // The peer, in this run where it is installed.
  const char* env = std::getenv("ZELTO_PEER");
  Peer peer;
  peer.cmd = env ? env : "/usr/games/gcompris-qt";
  peer.home = dir / "peer-home";
  peer.here = !peer.cmd.empty() && access(peer.cmd.c_str(), X_OK) == 0;
  double peerPaint = -1, peerPeak = -1;
  if (peer.here) {
    fs::create_directories(peer.home / "run");
    fs::permissions(peer.home / "run", fs::perms::owner_all);
    pid_t first = spawn(peer.argv(), peer.env());  // its first start: the welcome, its settings written
    std::this_thread::sleep_for(std::chrono::seconds(10));
    kill(first, SIGTERM);
    waitpid(first, nullptr, 0);
    peerPaint = medianPaint(d, peer.argv(), peer.env());
    peerPeak = peakMb(peer.argv(), 6.5, peer.env());
    std::printf("FIGURE window: the peer (%s) measured in this run: first paint %.3f s, peak memory %.1f MB\n",
                peer.cmd.c_str(), peerPaint, peerPeak);
  } else {
    std::printf("FIGURE window: the peer (%s) is not installed here, so no ratio is printed: install it with "
                "`sudo apt-get install gcompris-qt`, or name another with ZELTO_PEER=COMMAND\n",
                peer.cmd.c_str());
  }
  peerFigures(d, dir, peer);
  if (argc > 1 && std::string(argv[1]) == "--peer") {  // only the figures beside the peer
    XCloseDisplay(d);
    fs::remove_all(dir);
    return 0;
  }

  // The login screen: the opening scene's first frame, and the login panel after its 5 s opening.
  double paint = medianPaint(d, zelto(dir, "", "wait 1\nquit\n"));
  double peak = peakMb(zelto(dir, "menu", "wait 7\nquit\n"), 6.5);
  ratio("first paint", "the login screen", paint, peerPaint, kPeerPaintSeconds, kPaintShare, "s");
  ratio("peak memory", "the login screen", peak, peerPeak, kPeerPeakMb, kMemoryShare, "MB");
  // A challenge scene whose first screen draws pictures of the content pack.
  const std::string challenge = "CHALLENGE_5_1";
  paint = medianPaint(d, zelto(dir, challenge, "wait 1\nquit\n"));
  peak = peakMb(zelto(dir, challenge, "wait 7\nquit\n"), 6.5);
  ratio("first paint", challenge.c_str(), paint, peerPaint, kPeerPaintSeconds, kPaintShare, "s");
  ratio("peak memory", challenge.c_str(), peak, peerPeak, kPeerPeakMb, kMemoryShare, "MB");
  idleFigures(dir);
  XCloseDisplay(d);
  fs::remove_all(dir);
  return 0;
}
