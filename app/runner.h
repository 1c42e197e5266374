#pragma once
// The app as a program: reads commands, one a line, and prints plain lines that scripts can check.
// Options and commands each live in one table (runner.cpp) that the parser, the dispatcher, `help`
// and `--help` all read: a new option or command is one more row.
#include <chrono>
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
  double connectTimeout = 20;  // seconds for a connection to the web service to come up
  double stallTimeout = 60;    // seconds without a byte before a request counts as offline
  bool vault = false;          // keep passwords in the file vault even where a Secret Service answers
  bool help = false;           // print the usage and leave
  bool window = false;         // show the app in a window, on the wall clock
  std::string developerDomain; // mail domain of the developer's accounts (testers' shortcuts); "" none
  int cacheMegabytes = 64;     // decoded pictures and clips kept at most (the least recently used go)
};

// The private folder when --data is not given.
inline const std::string kDefaultData = "zelto-data";
// `wait` refuses more simulated seconds than this in one command.
inline constexpr double kWaitLimit = 36000;

// Parses the command line; on a bad option writes the reason to `error` and returns false.
bool parseOptions(const std::vector<std::string>& args, RunnerOptions& out, std::string& error);
// What can only be checked against the machine (a --ca file that is not there); false with the reason.
bool checkOptions(const RunnerOptions& opts, std::string& error);
// Takes the data folder for this process (one app per folder: two would each keep their own copy
// of the preferences and overwrite the other's records). False with the reason when another app
// has it; a folder that cannot be locked (not writable) is left to the stores, which say so.
bool takeDataFolder(const RunnerOptions& opts, std::string& error);
// Whether --scene names a registered scene (the registry filled); false with the closest names.
bool checkScene(const RunnerOptions& opts, std::string& error);
// `zelto --help`: options, commands, key names, the scenes --scene can open and where data lives.
std::string usage();
// The key names `key` accepts, separated by blanks.
std::string keyNames();
// A text fit to print back on one line: control bytes and bytes that are not UTF-8 become \xNN.
std::string printable(const std::string& s);
// The candidates closest to `name` (same letters in another case first, then small misspellings),
// at most three; empty when none is close.
std::vector<std::string> closest(const std::string& name, const std::vector<std::string>& candidates);

class Runner {
 public:
  // Sets up the stores, the web-service client and the first scene. `ownStores` false leaves the
  // current stores and client alone (tests that bring their own). Notes for the person at the
  // terminal (a damaged store set aside, a failed request's cause) go to `notes` (standard error
  // when null).
  explicit Runner(RunnerOptions opts, bool ownStores = true, std::ostream* notes = nullptr);
  ~Runner();
  // Runs every command of `in`, writing to `out`, until end of input or "quit". Returns 0.
  int run(std::istream& in, std::ostream& out);
  // Reads commands from a file descriptor (standard input). With `prompt` (a terminal) it first
  // prints one start-up line and then a prompt before each command, on the notes stream. With
  // --realtime the clock keeps running while it waits for a line.
  int runFd(int fd, std::ostream& out, bool prompt);
  // One command line; false on "quit".
  bool command(const std::string& line, std::ostream& out);
  // The start-up line shown on a terminal: scene, data folder, service address, "type help".
  std::string banner() const;

  // Runs `seconds` of frames (simulated, or on the wall clock with --realtime or --window).
  void step(double seconds);
  // Called after every frame with its length in seconds (the window draws and plays it); false
  // ends the current wait at once (the window was closed).
  void setFrameHook(std::function<bool(double)> hook);
  // On the wall clock, waits for each frame in place of a plain sleep until it is due (the window
  // waits for input at the same time, and at rest for the frame after it too).
  void setWaitHook(std::function<void(std::chrono::steady_clock::time_point due)> hook);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace app
