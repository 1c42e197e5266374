// zelto: the app as a program (`zelto --help` and the README list its commands and options).
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <fstream>
#include <iostream>

#include "app/registry.h"
#include "app/runner.h"
#include "app/window.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Blocks of a megabyte or more (a picture decoded before it becomes a texture, the textures of
  // a scene that goes) get pages of their own, given back as soon as they are freed, instead of
  // growing the heap.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  app::RunnerOptions opts;
  std::string error;
  if (!app::parseOptions(args, opts, error)) {
    std::cerr << "zelto: " << error << "\n";
    return 2;
  }
  if (opts.help) {
    app::registerAll();
    std::cout << app::usage();
    return 0;
  }
  app::registerAll();
  if (!app::checkOptions(opts, error) || !app::checkScene(opts, error)) {
    std::cerr << "zelto: " << error << "\n";
    return 2;
  }
  if (!app::takeDataFolder(opts, error)) {
    std::cerr << "zelto: " << error << "\n";
    return 3;
  }
  if (opts.window) {
    int rc = app::runWindow(opts);
    if (rc >= 0) return rc;
  }
  std::ifstream script;
  if (!opts.script.empty()) {
    script.open(opts.script, std::ios::binary);
    if (!script) {
      std::cerr << "zelto: cannot read " << app::printable(opts.script) << "\n";
      return 2;
    }
  }
  app::Runner runner(opts);
  if (script.is_open()) return runner.run(script, std::cout);
  return runner.runFd(STDIN_FILENO, std::cout, ::isatty(STDIN_FILENO) == 1);
}
