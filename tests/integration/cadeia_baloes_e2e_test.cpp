// End to end: the balloon and word chain as a person plays it at the terminal, through
// `zelto --scene CHALLENGE_51_7`, losing every game (a picture put on the first truck or box whatever
// its word loses at least three times in five), to the closing step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/integration/e2e.h"

namespace {

namespace fs = std::filesystem;

const char* const kPerdeTudo = R"(drag Balao1_3 Fala1_1
drag Balao1_3 Fala1_1
drag Balao1_3 Fala1_1
tap BtnProximo1
drag Balao2_3 Fala2_1
drag Balao2_3 Fala2_1
drag Balao2_3 Fala2_1
tap BtnProximo2
drag Balao3_3 Fala3_1
drag Balao3_3 Fala3_1
drag Balao3_3 Fala3_1
tap BtnProximo3
drag Balao3_Game2 Pergunta1_Game2
wait 1.3
drag Balao3_Game2 Pergunta1_Game2
wait 1.3
drag Balao3_Game2 Pergunta1_Game2
wait 1.6
drag Balao3_Game3 Pergunta1_Game3
wait 1.3
drag Balao3_Game3 Pergunta1_Game3
wait 1.3
drag Balao3_Game3 Pergunta1_Game3
wait 1.6
drag Balao3_Game4 Pergunta1_Game4
wait 1.3
drag Balao3_Game4 Pergunta1_Game4
wait 1.3
drag Balao3_Game4 Pergunta1_Game4
wait 1.3
drag Balao3_Game4 Pergunta1_Game4
wait 1.6
prefs errosCalc
tap Tecla0
tap Tecla0
wait 1.1
tap Tecla0
tap Tecla0
wait 1.1
tap Tecla0
tap Tecla0
wait 1.1
drag PINS Caminhao0
wait 1.3
drag UMBRELLA Caminhao0
wait 1.3
drag UNICORN Caminhao0
wait 1.3
drag INSECT Caminhao0
wait 1.3
drag OCTOPUS Caminhao0
wait 1.3
prefs errosCalc
drag ELEPHANT Caixa1
wait 1.3
drag TURTLE Caixa1
wait 1.3
drag CASTLE Caixa1
wait 1.3
drag ANT Caixa1
wait 1.3
drag FISH Caixa1
wait 1.3
prefs errosCalc
tap A
wait 1.3
tap B
wait 1.3
tap C
wait 1.3
tap D
wait 1.3
tap F
wait 1.3
tap G
wait 1.3
tap H
wait 1.5
tap Borboleta5
wait 2.1
tap Borboleta5
wait 2.1
tap Borboleta5
wait 1
prefs errosCalc
prefs totalJogo
)";

TEST(BalloonChainEndToEnd, EveryGameLostEndsAtZeroPercent) {
  fs::path dir = e2e::tempDir("baloes");
  fs::path script = dir / "script.txt";
  std::ofstream(script) << kPerdeTudo << "prefs acertosCalc\nscreen\n";
  const std::string out = e2e::saidaDe("'" + e2e::kBin + "/zelto' --data '" + (dir / "app").string() +
                                       "' --scene CHALLENGE_51_7 --script '" + script.string() + "' 2>&1");
  const auto erros = e2e::linhas(out, "errosCalc = ");
  ASSERT_EQ(erros.size(), 4u) << out;
  EXPECT_EQ(erros[0], "errosCalc = 6") << "three dialogues and three question-box games";
  EXPECT_EQ(erros[1], "errosCalc = 8") << "the keypad and the trucks";
  EXPECT_EQ(erros[2], "errosCalc = 9") << "the boxes";
  EXPECT_EQ(erros[3], "errosCalc = 11") << "the letters and the butterflies";
  EXPECT_EQ(e2e::linhas(out, "acertosCalc = "), (std::vector<std::string>{"acertosCalc = 0"}));
  EXPECT_EQ(e2e::linhas(out, "totalJogo = "), (std::vector<std::string>{"totalJogo = 0"}));
  EXPECT_NE(out.find("TxtPorcentagem Text \"0%\""), std::string::npos) << out;
  EXPECT_NE(out.find("PnlTenteNovamente Text \"Try again!\""), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
