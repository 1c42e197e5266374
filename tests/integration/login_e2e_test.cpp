// End to end: the zelto program against the schoolsvc program over TLS on loopback, driven through
// the runner's commands, from the opening scene to the main menu with a demo student; then a second
// start on the same private folder enters through the saved login.
#include "e2e_support.h"

namespace {

using namespace e2e;

TEST(LoginEndToEnd, OpeningToMainMenuThenSavedLoginOnTheNextStart) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string first = zelto(dir, svc.port(),
                              "scenes\n"
                              "wait 8\n"
                              "scenes\n"
                              "type TxtEmail bruno.lima\n"
                              "type TxtSenha orvik-bruno\n"
                              "tap BtnEntrar\n"
                              "wait 3\n"
                              "scenes\n"
                              "prefs CodAluno\n"
                              "http 20\n"
                              "log 2000\n"
                              "quit\n");
    EXPECT_NE(first.find("0 Abertura"), std::string::npos) << first;
    EXPECT_NE(first.find("0 menu [alone]\n"), std::string::npos) << first;
    EXPECT_NE(first.find("0 menuLogado"), std::string::npos) << first;
    EXPECT_NE(first.find("CodAluno = \"1002\""), std::string::npos) << first;
    EXPECT_EQ(first.find("orvik-bruno"), std::string::npos) << "the password shows in the output";
    EXPECT_EQ(first.find("error:"), std::string::npos) << first;

    std::string second = zelto(dir, svc.port(),
                               "wait 10\n"
                               "scenes\n"
                               "http 20\n"
                               "log 2000\n"
                               "quit\n");
    EXPECT_NE(second.find("0 menuLogado"), std::string::npos) << second;
    EXPECT_NE(second.find("comando=login"), std::string::npos) << "the saved login is checked\n" << second;
    EXPECT_EQ(second.find("orvik-bruno"), std::string::npos);
  }
  // Neither the preference database nor any file of the private folder holds the password.
  for (auto& e : fs::recursive_directory_iterator(dir / "app"))
    if (e.is_regular_file()) {
      EXPECT_EQ(slurp(e.path()).find("orvik-bruno"), std::string::npos) << e.path();
    }
  fs::remove_all(dir);
}

}  // namespace
