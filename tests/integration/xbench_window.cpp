// Run under Xvfb by scripts/bench: the time from starting `zelto --window` to its first painted
// frame (seen on the X display) and the app's peak memory, on the login screen and on a challenge
// scene with pictures, beside the same two figures of a peer: a children's learning suite on Qt
// Quick. The peer is measured in the same run when it is installed (ZELTO_PEER names its command;
// by default GCompris where Debian puts it); the figures it showed on this kind of machine are the
// other yardstick, and the only one where it is not installed. A start time is the median of a few starts (the machine is shared).
// Then the share of a core the window takes while a screen rests, in processor time (--idle: only
// those figures).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBin = ZELTO_BIN_DIR;
constexpr int kStarts = 5;
// The peer's figures when it cannot be run here: first paint and peak memory under Xvfb.
constexpr double kPeerPaintSeconds = 0.94;
constexpr double kPeerPeakMb = 92;
constexpr double kPaintShare = 0.25, kMemoryShare = 0.4;

// A program started with its output thrown away and a null audio device.
pid_t spawn(const std::vector<std::string>& argv) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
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
double firstPaint(Display* d, const std::vector<std::string>& argv) {
  unsigned long before = probe(d);
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = spawn(argv);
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

double medianPaint(Display* d, const std::vector<std::string>& argv) {
  std::vector<double> t;
  for (int i = 0; i < kStarts; ++i) t.push_back(firstPaint(d, argv));
  std::sort(t.begin(), t.end());
  return t.front() < 0 ? -1 : t[t.size() / 2];
}

// The peak resident memory (MB) of the program after `seconds`.
double peakMb(const std::vector<std::string>& argv, double seconds) {
  pid_t pid = spawn(argv);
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
  double r = ours > 0 && peer > 0 ? ours / peer : -1, k = ours > 0 ? ours / recorded : -1;
  bool ok = r >= 0 && r <= share && k >= 0 && k <= share;
  if (peer == recorded) {  // no peer here
    std::printf("FIGURE window: %s on %s %.3g %s: x%.2f of the peer's %.3g %s on this kind of machine (target <= %.2g)%s\n",
                what, where, ours, unit, k, recorded, unit, share, ok ? "" : " MISSED");
    return;
  }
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
  std::string peer = env ? env : "/usr/games/gcompris-qt";
  double peerPaint = kPeerPaintSeconds, peerPeak = kPeerPeakMb;
  if (!peer.empty() && access(peer.c_str(), X_OK) == 0) {
    peerPaint = medianPaint(d, {peer});
    peerPeak = peakMb({peer}, 6.5);
    std::printf("FIGURE window: the peer (%s) measured in this run: first paint %.3f s, peak memory %.1f MB\n",
                peer.c_str(), peerPaint, peerPeak);
  } else {
    std::printf("FIGURE window: the peer is not installed here; its figures on this kind of machine stand in "
                "(first paint %.2f s, peak memory %.0f MB)\n",
                kPeerPaintSeconds, kPeerPeakMb);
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
