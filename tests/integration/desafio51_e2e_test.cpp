// End to end: challenge 1 of book 51 from the plain activity menu to its score panel, zelto against
// schoolsvc over TLS on loopback, played through the runner's taps and drags.
#include "app/tests/support/jogador51.h"
#include "e2e.h"

namespace {

using namespace e2e;

TEST(Challenge51EndToEnd, ChainOneFromTheMenuToTheScoreReachesTheService) {
  fs::path dir = tempDir("cha51");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port());
    std::string out = z(entra("bruno.lima", "orvik-bruno"));
    out += z("tap Livro51\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\ntap BtnCha1\nwait 2.2\nscenes\n");
    ASSERT_NE(out.find("2 CHALLENGE_51_1"), std::string::npos) << out;
    out = z(jogador51::ganhaODesafio1());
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
