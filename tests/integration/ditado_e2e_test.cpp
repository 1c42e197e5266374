// End to end: book 51's first dictation from the plain activity menu, four rounds won of five, and
// what the school web service receives.
#include "e2e.h"

namespace {

using namespace e2e;

TEST(DictationEndToEnd, FourRoundsOfFiveReachTheServiceAsEightyPercent) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-dic-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port());
    std::string out = z(entra("bruno.lima", "orvik-bruno"));
    out += z("tap Livro51\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\ntap BtnDic1\nwait 2.5\nscenes\n");
    ASSERT_NE(out.find("2 DICTATION_51_1"), std::string::npos) << out;
    for (int r = 0; r < 5; ++r) {
      if (r > 0) out += z("wait 1.2\n");
      for (int i = 1; i <= 3; ++i)
        out += z(r == 2 ? std::string("drag Fundo1 Resposta2\nwait 0.7\n")
                        : "drag Fundo" + std::to_string(i) + " Resposta" + std::to_string(i) + "\nwait 0.7\n");
      out += z("wait 0.3\n");
    }
    out += z("wait 3\nscreen\nprefs totalJogo\nhttp 12\n");
    EXPECT_NE(out.find("Canvas/painelScore/pcent Text \"80%\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/painelScore/congrat"), std::string::npos) << out;
    EXPECT_NE(out.find("totalJogo = 80"), std::string::npos) << out;
    EXPECT_NE(out.find("comando=gravaDados&vlr=dic_1002_51_1&texto_gravar=S&pontosRankDic=80"), std::string::npos)
        << out;
    EXPECT_NE(out.find("trabalho=Zelto%20Dictation&livro=New%20Orvik%201&score=80%25&hini="), std::string::npos) << out;
    EXPECT_NE(out.find("&nivel=Lesson%201"), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

}  // namespace
