// End to end: challenge 1 of book 51 from the plain activity menu to its score panel, zelto against
// schoolsvc over TLS on loopback, played through the runner's taps and drags.
#include "e2e.h"

namespace {

using namespace e2e;

std::string joga() {
  std::string s = "tap R1\nwait 1.5\ntap R2\nwait 3\n";
  for (int i = 0; i < 4; ++i) s += "tap R2\nwait 3\n";
  s += "wait 5.2\n";
  for (int k = 0; k < 4; ++k) s += "tap A" + std::to_string(k) + "\ntap B" + std::to_string(k) + "\nwait 4.6\n";
  s += "wait 2\n";
  for (int i = 1; i <= 3; ++i)
    s += "drag Canvas/Game1_part7/" + std::to_string(i) + " Canvas/Game1_part7/Alvos/" + std::to_string(i) + "\nwait 0.3\n";
  s += "wait 3\n";
  for (const char* p : {"Game1_part8", "Game1_part9", "Game1_part10"})
    s += std::string("drag Canvas/") + p + "/1 Canvas/" + p + "/Alvos/1\nwait 3\n";
  return s;
}

TEST(Challenge51EndToEnd, ChainOneFromTheMenuToTheScoreReachesTheService) {
  fs::path dir = tempDir("cha51");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port());
    std::string out = z(entra("bruno.lima", "orvik-bruno"));
    out += z("tap Livro51\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\ntap BtnCha1\nwait 2.2\nscenes\n");
    ASSERT_NE(out.find("2 CHALLENGE_51_1"), std::string::npos) << out;
    out = z(joga());
    out += z("screen\nprefs acertosCalc\nprefs errosCalc\nhttp 12\n");
    EXPECT_NE(out.find("acertosCalc = 10"), std::string::npos) << out;
    EXPECT_NE(out.find("TxtPorcentagem Text \"100%\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/BtnCha1/checkCha1 Image"), std::string::npos) << "the tick\n" << out;
    EXPECT_NE(out.find("comando=gravaDados&vlr=cha_1002_51_1-3&texto_gravar=S&pontosRankCha=100"), std::string::npos)
        << out;
    EXPECT_NE(out.find("trabalho=Zelto%20Challenge&livro=New%20Orvik%201&score=100%25"), std::string::npos) << out;
    out = z("tap BtnVoltar\nscenes\n");
    EXPECT_EQ(linhas(out, "2 ").size(), 0u) << out;
    EXPECT_NE(out.find("1 EscolheDidaticos"), std::string::npos) << out;

    // Opened again, the opener's back closes it at once.
    out = z("tap BtnCha1\nwait 2.2\nscenes\ntap BtnVoltar\nscenes\n");
    EXPECT_NE(out.find("2 CHALLENGE_51_1"), std::string::npos) << out;
    EXPECT_EQ(linhas(out, "2 ").size(), 1u) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

}  // namespace
