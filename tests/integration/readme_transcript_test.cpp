// The README's sample session stays true: its commands are run through zelto against schoolsvc, and
// the lines it shows after each command must be the lines zelto prints ("..." stands for lines left
// out).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/integration/e2e.h"

namespace {

namespace fs = std::filesystem;

struct Step {
  std::string command;
  std::vector<std::string> shown;
};

// The fenced block after the "sample session" marker: "> " lines are commands, "$ " lines the shell's.
std::vector<Step> transcript(const std::string& readme) {
  std::vector<Step> steps;
  size_t at = readme.find("<!-- sample session");
  if (at == std::string::npos) return steps;
  at = readme.find("```", at);
  at = readme.find('\n', at) + 1;
  size_t end = readme.find("\n```", at);
  std::istringstream block(readme.substr(at, end - at));
  for (std::string l; std::getline(block, l);) {
    if (l.rfind("$ ", 0) == 0) continue;
    if (l.rfind("> ", 0) == 0)
      steps.push_back({l.substr(2), {}});
    else if (!steps.empty())
      steps.back().shown.push_back(l);
  }
  return steps;
}

// Whether `shown` matches `actual` line for line, a "..." line matching any number of lines.
bool matches(const std::vector<std::string>& shown, size_t i, const std::vector<std::string>& actual, size_t j) {
  if (i == shown.size()) return j == actual.size();
  if (shown[i] == "...") {
    for (size_t k = j; k <= actual.size(); ++k)
      if (matches(shown, i + 1, actual, k)) return true;
    return false;
  }
  return j < actual.size() && shown[i] == actual[j] && matches(shown, i + 1, actual, j + 1);
}

TEST(ReadmeTranscript, TheSampleSessionShowsWhatZeltoPrints) {
  std::vector<Step> steps = transcript(e2e::slurp(fs::path(ZELTO_SOURCE_DIR) / "README.md"));
  ASSERT_GE(steps.size(), 5u) << "the README's sample session was not found";
  if (steps.back().command == "quit") {
    EXPECT_TRUE(steps.back().shown.empty()) << "quit prints nothing";
    steps.pop_back();
  }
  fs::path dir = e2e::tempDir("readme");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    e2e::Zelto zelto(dir, svc.port());
    for (const Step& step : steps) {
      std::istringstream out(zelto(step.command + "\n"));
      std::vector<std::string> actual;
      std::string got;
      for (std::string l; std::getline(out, l);) {
        if (l.rfind("zelto: ", 0) == 0) continue;  // notes on standard error are not the command's lines
        actual.push_back(l);
        got += l + "\n";
      }
      EXPECT_TRUE(matches(step.shown, 0, actual, 0)) << "> " << step.command << "\nzelto printed:\n" << got;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
