// zelto: the app as a program (see the README for its commands and options).
#include <fstream>
#include <iostream>

#include "app/runner.h"
#include "app/window.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::RunnerOptions opts;
  std::string error;
  if (!app::parseOptions(args, opts, error)) {
    std::cerr << "zelto: " << error << "\n" << app::usage();
    return 2;
  }
  if (opts.help) {
    std::cout << app::usage();
    return 0;
  }
  if (opts.window) {
    int rc = app::runWindow(opts);
    if (rc >= 0) return rc;
    std::cerr << "zelto: no window can be opened; running in the terminal\n";
  }
  app::Runner runner(opts);
  if (!opts.script.empty()) {
    std::ifstream f(opts.script);
    if (!f) {
      std::cerr << "zelto: cannot read " << opts.script << "\n";
      return 2;
    }
    return runner.run(f, std::cout);
  }
  return runner.run(std::cin, std::cout);
}
