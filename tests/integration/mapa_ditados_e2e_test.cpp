// End to end: a student of book 51 on stage 1 of the adventure map, zelto against schoolsvc over
// TLS on loopback. Each stone's dictation is opened from the stage, won and closed with the Back
// of its score panel: the stage comes back rebuilt in front of the stones, with the passed stone,
// and once both are passed the portal opens. The main menu stays off under the stage throughout.
#include "e2e.h"

namespace {

using namespace e2e;

const std::string kSufixo = "bruno.lima511002";

// The listen-and-drag dictation: each sound button of the book dropped on its own picture; only
// those of the round on screen can be reached (the others print one error line and take no time).
std::string ganhaOuvirArrastar() {
  std::string s = "tap btStart\nwait 3.2\n";
  for (int r = 0; r < 6; ++r) {
    for (int n = 0; n < 18; ++n)
      s += "drag btSomCG2" + std::to_string(n) + " imagemCG2" + std::to_string(n) + "\nwait 0.7\n";
    if (r < 5) s += "wait 3.2\ntap pulaRodada\nwait 3.2\n";
  }
  return s + "wait 1\n";
}

// The drag dictation: five rounds of three words dropped on their boxes.
std::string ganhaDitadoArrastar() {
  std::string s;
  for (int r = 0; r < 5; ++r) {
    if (r > 0) s += "wait 1.2\n";
    for (int i = 1; i <= 3; ++i) s += "drag Fundo" + std::to_string(i) + " Resposta" + std::to_string(i) + "\nwait 0.7\n";
    s += "wait 0.3\n";
  }
  return s + "wait 3\n";
}

TEST(MapaDitadosEndToEnd, BothStonesOfStageOneWonAndClosedByBackRebuildTheStageAndOpenThePortal) {
  fs::path dir = tempDir("mapa-ditados");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port());
    std::string out = z(entra("bruno.lima", "orvik-bruno"));
    out += z("tap Livro51\nwait 5\ntap BtnAtividades\ntap BtnComAdventure\nwait 12\nscenes\nscreen\n");
    ASSERT_NE(out.find("1 adv1_1"), std::string::npos) << out;
    // Of the menu only its head-up display shows, over the stage: no sky, no ground, no books; the
    // stage's title uncovered.
    EXPECT_NE(out.find("MainGUI/pnlHUD/BtnMensagens Button"), std::string::npos) << out;
    for (const char* fora : {"MainGUI/pnlCeu", "MainGUI/pnlChaoPrincipal", "MainGUI/Livros", "MainGUI/Nuvem"})
      EXPECT_EQ(out.find(fora), std::string::npos) << fora << "\n" << out;
    EXPECT_NE(out.find("CanvasAdventure/Leveltxt Text \"STAGE: 1\""), std::string::npos) << out;

    std::string passos;
    for (int i = 0; i < 30; ++i) passos += "key Right\n";
    out = z(passos + "tap PedraB\nwait 2.5\nscenes\n");
    ASSERT_NE(out.find("2 DICTATION_51_2"), std::string::npos) << out;
    out = z(ganhaOuvirArrastar() + "screen\n");
    EXPECT_NE(out.find("Canvas/painelScore/pcent Text \"100%\""), std::string::npos) << out;
    out = z("tap BtnVoltar\nwait 0.5\nscenes\nprefs dicsCompletos" + kSufixo + "\nprefs retornouDoDidatico" + kSufixo +
            "\nscreen\nlog 40\n");
    EXPECT_NE(out.find("1 adv1_1"), std::string::npos) << out;
    EXPECT_EQ(linhas(out, "2 ").size(), 0u) << out;
    EXPECT_NE(out.find("dicsCompletos" + kSufixo + " = \"N|S|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N\""), std::string::npos)
        << out;
    EXPECT_NE(out.find("retornouDoDidatico" + kSufixo + " = \"S\""), std::string::npos) << out;
    EXPECT_NE(out.find("back from the activity, the stage is rebuilt"), std::string::npos) << out;
    EXPECT_EQ(out.find("MainGUI/pnlCeu"), std::string::npos) << out;

    // In front of the stones already: stone A opens at once.
    out = z("tap PedraA\nwait 2.5\nscenes\n");
    ASSERT_NE(out.find("2 DICTATION_51_1"), std::string::npos) << out;
    out = z(ganhaDitadoArrastar() + "screen\n");
    EXPECT_NE(out.find("Canvas/painelScore/pcent Text \"100%\""), std::string::npos) << out;
    out = z("tap BtnVoltar\nwait 3.5\nscenes\nprefs dicsCompletos" + kSufixo + "\nscreen -r\nlog 40\n");
    EXPECT_NE(out.find("1 adv1_1"), std::string::npos) << out;
    EXPECT_EQ(linhas(out, "2 ").size(), 0u) << out;
    EXPECT_NE(out.find("dicsCompletos" + kSufixo + " = \"S|S|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N\""), std::string::npos)
        << out;
    EXPECT_NE(out.find("==> portal liberado"), std::string::npos) << "the portal has opened\n" << out;
    EXPECT_NE(out.find("CanvasAdventure/Leveltxt Text \"STAGE: 1\" ["), std::string::npos) << out;
    EXPECT_NE(out.find("MainGUI/pnlHUD/BtnMenu Button \"Menu\" ["), std::string::npos) << "the HUD, uncovered\n" << out;
    EXPECT_EQ(out.find("MainGUI/pnlCeu"), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

}  // namespace
