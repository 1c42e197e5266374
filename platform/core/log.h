#pragma once
// The debug log: free-form lines without levels, never shown to the user. Tests read it back.
#include <string>
#include <string_view>
#include <vector>

namespace plat {

void log(std::string_view line);
// Every line written since the last clear, oldest first.
const std::vector<std::string>& logLines();
void clearLog();
// When set, every line is also written to standard error (the runner's --verbose).
void setLogEcho(bool on);
// True when any line contains `needle`.
bool logContains(std::string_view needle);

}  // namespace plat
