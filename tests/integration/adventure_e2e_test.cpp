// End to end: a student of book 52 takes the adventure road, zelto against schoolsvc over TLS on
// loopback: Activities, Yes, the sync and the intro, then the first stage on top of the main menu,
// walked with the arrow key to the first stone, which opens its dictation.
#include "e2e.h"

namespace {

using namespace e2e;

const std::string kSufixo = "ana.souza521001";

TEST(AdventureEndToEnd, TheFirstStageOpensAfterTheIntroAndTheKeysWalkToTheFirstStone) {
  fs::path dir = tempDir("adv");
  Service svc(dir);
  ASSERT_GT(svc.port(), 0);
  Zelto z(dir, svc.port());
  std::string out = z(entra("ana.souza", "orvik-ana"));
  out += z("tap Livro52\nwait 5\ntap BtnAtividades\ntap BtnComAdventure\nwait 5\nscenes\n");
  EXPECT_NE(out.find("Sincronia"), std::string::npos) << "the sync and its intro\n" << out;
  out = z("wait 6\nscenes\nprefs faseAtual" + kSufixo + "\nprefs ComAdventure\n");
  EXPECT_NE(out.find("0 menuLogado"), std::string::npos) << out;
  EXPECT_NE(out.find("1 adv1_1"), std::string::npos) << out;
  EXPECT_EQ(out.find("Sincronia"), std::string::npos) << out;
  EXPECT_NE(out.find("faseAtual" + kSufixo + " = 1"), std::string::npos) << out;

  // Far from the stones a tap only tells the log.
  out = z("tap PedraA\nwait 2.5\nprefs atvJogadaOrvi" + kSufixo + "\nlog 20\n");
  EXPECT_NE(out.find("Personagem fora da área para chamar a atividade"), std::string::npos) << out;
  EXPECT_NE(out.find("atvJogadaOrvi" + kSufixo + " (none)"), std::string::npos) << out;

  std::string passos;
  for (int i = 0; i < 30; ++i) passos += "key Right\n";
  out = z(passos + "tap PedraA\nwait 2.5\nprefs atvJogadaOrvi" + kSufixo + "\nprefs CenaChamada\n");
  EXPECT_NE(out.find("atvJogadaOrvi" + kSufixo + " = 1"), std::string::npos) << "in the stones' zone\n" << out;
  EXPECT_NE(out.find("CenaChamada = \"DICTATION_52_1\""), std::string::npos) << out;
}

}  // namespace
