#include "platform/core/log.h"

#include <cstdio>

namespace plat {
namespace {
struct LogState {
  std::vector<std::string> lines;
  bool echo = false;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void log(std::string_view line) {
  auto& s = state();
  // Keep memory bounded in long runs: drop the oldest half past a large size.
  if (s.lines.size() >= 200000) s.lines.erase(s.lines.begin(), s.lines.begin() + 100000);
  s.lines.emplace_back(line);
  if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
const std::vector<std::string>& logLines() { return state().lines; }
void clearLog() { state().lines.clear(); }
void setLogEcho(bool on) { state().echo = on; }
bool logContains(std::string_view needle) {
  for (const auto& l : state().lines)
    if (l.find(needle) != std::string::npos) return true;
  return false;
}

}  // namespace plat
