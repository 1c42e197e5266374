#include "app/window.h"

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "app/pace.h"
#include "platform/front/front.h"
#include "platform/front/window.h"

namespace app {

namespace {

// Command lines, read on a thread of their own so that the window lives while no line comes. The
// end of a script ends the app as "quit" does, once every line before it ran; so does the end of
// standard input (Ctrl-D at a terminal) where the window shows nowhere a person could close it.
// On a display the end of standard input (a launcher's /dev/null, `zelto --window &`) ends only
// the reading of commands: the window stays until it is closed.
struct Lines {
  std::mutex mu;
  std::deque<std::string> queue;
  bool ended = false;
  enum class Next { Line, None, End };
  Next next(std::string& line) {
    std::lock_guard<std::mutex> lock(mu);
    if (queue.empty()) return ended ? Next::End : Next::None;
    line = std::move(queue.front());
    queue.pop_front();
    return Next::Line;
  }
  void push(std::string line) {
    std::lock_guard<std::mutex> lock(mu);
    queue.push_back(std::move(line));
  }
  void end() {
    std::lock_guard<std::mutex> lock(mu);
    ended = true;
  }
};

// A display to open a window on: X11 or Wayland named by the environment, or a video driver named
// explicitly (SDL_VIDEODRIVER, as the tests' off-screen one).
bool haveDisplay() {
  auto set = [](const char* n) {
    const char* v = std::getenv(n);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// The display the environment names, as a person would recognise it (":0", "wayland-0").
std::string displayName() {
  for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(n); v && *v) return v;
  return "(none named)";
}

}  // namespace

int runWindow(const RunnerOptions& opts) {
  if (!haveDisplay()) {
    std::cerr << "zelto: no display (DISPLAY and WAYLAND_DISPLAY are not set); running in the terminal" << std::endl;
    return -1;
  }
  // What the window and sound libraries print goes to the debug log, not the terminal.
  std::unique_ptr<plat::front::Window> made;
  plat::front::quietly([&made] { made = std::make_unique<plat::front::Window>(plat::front::Window::Options{}); });
  plat::front::Window& win = *made;
  if (win.noDisplay()) {
    std::cerr << "zelto: cannot open display " << printable(displayName()) << "; running in the terminal" << std::endl;
    return -1;
  }
  if (!win.ok()) {
    std::cerr << "zelto: no window can be opened on this display; running in the terminal" << std::endl;
    return -1;
  }
  auto lines = std::make_shared<Lines>();
  const bool prompt = opts.script.empty() && ::isatty(STDIN_FILENO) == 1;
  if (!opts.script.empty()) {
    std::ifstream f(opts.script);
    if (!f) {
      std::cerr << "zelto: cannot read " << opts.script << "\n";
      return 2;
    }
    for (std::string l; std::getline(f, l);) lines->push(l);
    lines->end();
  } else {
    // Left running at exit: it only ever touches the shared queue.
    std::thread([lines] {
      for (std::string l; std::getline(std::cin, l);) lines->push(l);
      lines->end();
    }).detach();
  }
  Runner runner(opts);
  if (!win.sound()) std::cerr << "zelto: no sound device; the app is silent" << std::endl;
  if (prompt) std::cerr << runner.banner() << "\n> " << std::flush;
  WindowScreen screen(win);
  Pace pace(screen);
  paceFrames(runner, win, pace);
  win.present(0);
  win.pump();
  const bool staysOpen = opts.script.empty() && win.onDisplay();
  bool ended = false;
  std::string line;
  while (!win.closed()) {
    const Lines::Next n = lines->next(line);
    if (n == Lines::Next::End && !staysOpen) break;
    if (n == Lines::Next::End && !ended && prompt)
      std::cerr << "\nzelto: no more commands; the window stays until it is closed" << std::endl;
    ended = ended || n == Lines::Next::End;
    if (n == Lines::Next::Line) {
      if (!runner.command(line, std::cout)) break;
      if (prompt) std::cerr << "> " << std::flush;
      continue;
    }
    runner.step(0.02);
  }
  if (prompt && !ended) std::cerr << "\n";
  return 0;
}

}  // namespace app
