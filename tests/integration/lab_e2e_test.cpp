// End to end: the Lab screen of the zelto program against the schoolsvc program over TLS; closing
// the lesson sends the Lab session report, which the service answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/integration/e2e.h"

namespace {

TEST(LabEndToEnd, ClosingTheLessonSendsTheReport) {
  std::filesystem::path dir = e2e::tempDir("lab-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string out = e2e::zelto(dir, svc.port(),
                                 "wait 0.5\n"
                                 "screen\n"
                                 "tap Fechar_btn\n"
                                 "wait 1\n"
                                 "screen\n"
                                 "http 5\n"
                                 "quit\n",
                                 "app", "--scene Lab");
    EXPECT_NE(out.find("Fechar_btn"), std::string::npos) << out;
    EXPECT_NE(out.find("comando=trabalho_aluno"), std::string::npos) << out;
    EXPECT_NE(out.find("trabalho=Zelto%20Lab"), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    // After the close the screen is gone: the last screen lists no Lab button.
    const std::string botao = "TelaLab/Fechar_btn Button";
    EXPECT_EQ(out.rfind(botao), out.find(botao)) << out;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
