// End to end: the runner's `screen` as a person reads it over the real service: under the activity
// report, an opaque panel over the whole screen, `screen -t` lists none of the menu beneath it (its
// sky, clouds, ground, heading and buttons) and plain `screen` marks all of that covered.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/integration/e2e.h"

namespace {

TEST(RunnerScreenEndToEnd, UnderTheReportScreenTListsNoneOfWhatItCovers) {
  std::filesystem::path dir = e2e::tempDir("screen-t-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    // "wait 0" answers "ok": it parts the two listings.
    const std::string out = e2e::zelto(dir, svc.port(),
                                       e2e::entra("davi.nunes", "lab-davi") +
                                           "wait 3\n"
                                           "tap BtnRelatorio\n"
                                           "wait 3\n"
                                           "tap btnGerarRelatorio\n"
                                           "wait 2\n"
                                           "screen -t\n"
                                           "wait 0\n"
                                           "screen\n"
                                           "quit\n");
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::vector<size_t> oks;
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == "ok") oks.push_back(i);
    ASSERT_GE(oks.size(), 2u) << out;
    const std::vector<std::string> reached(lines.begin() + oks[oks.size() - 2] + 1, lines.begin() + oks.back());
    const std::vector<std::string> all(lines.begin() + oks.back() + 1, lines.end());
    bool closer = false;
    for (const std::string& l : reached) {
      EXPECT_NE(l.rfind("MainGUI/", 0), 0u) << "screen -t lists what the report covers: " << l;
      closer = closer || l.rfind("Relatorio(Clone)/CanvasRelatorio/btnFecharRelatorio Button", 0) == 0;
    }
    EXPECT_TRUE(closer) << "the report's own close button is not listed\n" << out;
    int menu = 0;
    for (const std::string& l : all) {
      if (l.rfind("MainGUI/", 0) != 0) continue;
      ++menu;
      EXPECT_NE(l.find(" [covered by Relatorio(Clone)/"), std::string::npos) << l;
    }
    for (const char* shown : {"MainGUI/pnlCeu Image \"ceu\"", "MainGUI/pnlChaoPrincipal/chaoAzul Image \"chaoAzul\"",
                              "MainGUI/Livros/txtLivros/TxtTitulo Text \"Escolha o seu livro\""})
      EXPECT_NE(out.find(std::string(shown) + " [covered by"), std::string::npos) << shown << "\n" << out;
    EXPECT_GT(menu, 10) << out;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
