// zelto: the app as a program (see the README for its commands and options).
#include <fstream>
#include <iostream>

#include "app/runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::RunnerOptions opts;
  std::string error;
  if (!app::parseOptions(args, opts, error)) {
    std::cerr << "zelto: " << error << "\n";
    return 2;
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
