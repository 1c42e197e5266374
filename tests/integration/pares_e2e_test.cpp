// End to end: the kick pair game as a program, started at its scene, played through eight right
// pairs and four wrong ones to its score panel.
#include "e2e.h"

namespace {

using namespace e2e;

TEST(ParesEndToEnd, EightRightAndFourWrongPairsShowSixtySevenPercent) {
  fs::path dir = tempDir("pares-e2e");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string script = "tap btStart\n";
    for (int k = 1; k <= 8; ++k) {
      const std::string n = std::to_string(k);
      script += "tap pergunta" + n + "\n";
      // The first four sounds first meet the next picture: a miss, then the sound is pending again.
      if (k <= 4) script += "tap resposta" + std::to_string(k + 1) + "\nwait 2.1\n";
      script += "tap resposta" + n + "\nwait 3.2\n";
    }
    script += "screen\nprefs totalJogo\nquit\n";
    const std::string out = zelto(dir, svc.port(), script, "app", "--scene DICTATION_51_12");
    EXPECT_NE(out.find("Canvas/Jogo/painelScore/pcent Text \"67%\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/Jogo/painelScore/acertouX Text \"8\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/Jogo/painelScore/errouX Text \"4\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/Jogo/painelScore/tryagain"), std::string::npos) << out;
    EXPECT_EQ(out.find("Canvas/Jogo/painelScore/congrat"), std::string::npos) << out;
    EXPECT_NE(out.find("totalJogo = 67"), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

}  // namespace
