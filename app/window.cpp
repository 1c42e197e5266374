#include "app/window.h"

#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/front/window.h"

namespace app {

namespace {

// Command lines, read on a thread of their own so that the window lives while no line comes.
struct Lines {
  std::mutex mu;
  std::deque<std::string> queue;
  bool next(std::string& line) {
    std::lock_guard<std::mutex> lock(mu);
    if (queue.empty()) return false;
    line = std::move(queue.front());
    queue.pop_front();
    return true;
  }
  void push(std::string line) {
    std::lock_guard<std::mutex> lock(mu);
    queue.push_back(std::move(line));
  }
};

}  // namespace

int runWindow(const RunnerOptions& opts) {
  plat::front::Window win({});
  if (!win.ok()) return -1;
  auto lines = std::make_shared<Lines>();
  if (!opts.script.empty()) {
    std::ifstream f(opts.script);
    if (!f) {
      std::cerr << "zelto: cannot read " << opts.script << "\n";
      return 2;
    }
    for (std::string l; std::getline(f, l);) lines->push(l);
  } else {
    // Left running at exit: it only ever touches the shared queue.
    std::thread([lines] {
      for (std::string l; std::getline(std::cin, l);) lines->push(l);
    }).detach();
  }
  Runner runner(opts);
  if (!win.sound()) std::cerr << "zelto: no sound device; the app is silent" << std::endl;
  runner.setFrameHook([&win](double dt) {
    win.present(dt);
    win.pump();
    return !win.closed();
  });
  win.present(0);
  win.pump();
  std::string line;
  while (!win.closed()) {
    if (lines->next(line)) {
      if (!runner.command(line, std::cout)) break;
      continue;
    }
    runner.step(0.02);
  }
  return 0;
}

}  // namespace app
