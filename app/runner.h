#pragma once
// The app as a program: reads commands, one a line, and prints plain lines that scripts can check.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class Engine;
class Driver;
}  // namespace plat

namespace app {

struct RunnerOptions {
  std::string data;      // private folder: preferences, secrets, files
  std::string host = "127.0.0.1";
  int port = 175;
  std::string ca;
  std::string probe;
  bool realtime = false;
  std::string scene;     // start here instead of the opening scene
  std::string script;    // read commands from this file instead of standard input
  bool verbose = false;  // echo the debug log to standard error
  bool window = false;   // show the app in a window, on the wall clock
  bool help = false;     // print the usage and stop
  double connectTimeout = 20;  // seconds for a connection to the web service to come up
  double stallTimeout = 60;    // seconds without a byte before a request counts as offline
  bool vault = false;          // keep passwords in the file vault even where a Secret Service answers
};

// What `zelto --help` prints.
std::string usage();

// Parses the command line; on a bad option writes the reason to `error` and returns false.
bool parseOptions(const std::vector<std::string>& args, RunnerOptions& out, std::string& error);

class Runner {
 public:
  // Sets up the stores, the web-service client and the first scene. `ownStores` false leaves the
  // current stores and client alone (tests that bring their own).
  explicit Runner(RunnerOptions opts, bool ownStores = true);
  ~Runner();
  // Runs every command of `in`, writing to `out`, until end of input or "quit". Returns 0.
  int run(std::istream& in, std::ostream& out);
  // One command line; false on "quit".
  bool command(const std::string& line, std::ostream& out);
  // Runs `seconds` of frames (simulated, or on the wall clock with --realtime or --window).
  void step(double seconds);
  // Called after every frame with its length in seconds (the window draws and plays it); false
  // ends the current wait at once (the window was closed).
  void setFrameHook(std::function<bool(double)> hook);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace app
