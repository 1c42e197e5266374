// End to end: the balloon and word chain as a person plays it at the terminal, through
// `zelto --scene CHALLENGE_51_7`, losing every game to the closing step. The person reads the box
// labels off the screen to miss them; a picture put on the first truck, whatever its word, misses
// at least three times in five.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/e2e.h"

namespace {

namespace fs = std::filesystem;

const char* const kAteAsCaixas = R"(drag Balao1_3 Fala1_1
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
drag Botao0 Resposta1
drag Botao0 Resposta1
drag Botao0 Resposta1
wait 0.5
prefs errosCalc
)";

const char* const kDepoisDasCaixas = R"(tap A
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

// zelto on a pipe, its output in a file: each batch ends with a marker the test waits for.
class Sessao {
 public:
  explicit Sessao(const fs::path& dir) : saida_(dir / "saida.txt") {
    in_ = popen(("'" + e2e::kBin + "/zelto' --data '" + (dir / "app").string() +
                 "' --scene CHALLENGE_51_7 > '" + saida_.string() + "' 2>&1").c_str(),
                "w");
  }
  ~Sessao() {
    if (!in_) return;
    std::fputs("quit\n", in_);
    pclose(in_);
  }
  // What the commands printed.
  std::string operator()(const std::string& comandos) {
    if (!in_) return "";
    const std::string marca = "__lote" + std::to_string(++lotes_) + "__";
    std::fputs((comandos + "prefs " + marca + "\n").c_str(), in_);
    std::fflush(in_);
    std::string tudo;
    for (int i = 0; i < 3000 && tudo.find(marca) == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      tudo = e2e::slurp(saida_);
    }
    std::string novo = tudo.substr(std::min(lido_, tudo.size()));
    lido_ = tudo.size();
    return novo;
  }

 private:
  fs::path saida_;
  FILE* in_ = nullptr;
  int lotes_ = 0;
  size_t lido_ = 0;
};

TEST(BalloonChainEndToEnd, EveryGameLostEndsAtZeroPercent) {
  fs::path dir = e2e::tempDir("baloes");
  {
    Sessao z(dir);
    std::string out = z(kAteAsCaixas);
    // The boxes: three pictures, each on a box whose label, and whose neighbours' labels, are
    // other words (so that brushing a neighbour on the way cannot make it right).
    const std::string tela = z("screen\n");
    std::vector<std::string> rotulo(7);
    for (int n = 1; n <= 5; ++n) {
      const std::string marca = "Background/Rotulo" + std::to_string(n) + " Text \"";
      const size_t at = tela.find(marca);
      if (at == std::string::npos) continue;
      const size_t de = at + marca.size();
      rotulo[n] = tela.substr(de, tela.find('"', de) - de);
    }
    for (const char* figura : {"ELEPHANT", "TURTLE", "CASTLE"}) {
      int caixa = 1;
      while (caixa <= 5 && (rotulo[caixa - 1] == figura || rotulo[caixa] == figura || rotulo[caixa + 1] == figura))
        ++caixa;
      ASSERT_LE(caixa, 5) << tela;
      out += z(std::string("drag ") + figura + " Caixa" + std::to_string(caixa) + "\nwait 1.3\n");
    }
    out += z("prefs errosCalc\n");
    out += z(kDepoisDasCaixas);
    out += z("prefs acertosCalc\nscreen\n");

    const auto erros = e2e::linhas(out, "errosCalc = ");
    ASSERT_EQ(erros.size(), 5u) << out;
    EXPECT_EQ(erros[0], "errosCalc = 6") << "three dialogues and three question-box games";
    EXPECT_EQ(erros[1], "errosCalc = 8") << "the keypad and the trucks";
    EXPECT_EQ(erros[2], "errosCalc = 9") << "the lines";
    EXPECT_EQ(erros[3], "errosCalc = 10") << "the boxes";
    EXPECT_EQ(erros[4], "errosCalc = 12") << "the letters and the butterflies";
    EXPECT_EQ(e2e::linhas(out, "acertosCalc = "), (std::vector<std::string>{"acertosCalc = 0"}));
    EXPECT_EQ(e2e::linhas(out, "totalJogo = "), (std::vector<std::string>{"totalJogo = 0"}));
    EXPECT_NE(out.find("TxtPorcentagem Text \"0%\""), std::string::npos) << out;
    // The banner is the app's own word, in the app's language (never chosen: Portuguese).
    EXPECT_NE(out.find("PnlTenteNovamente Text \"Tente de novo!\""), std::string::npos);
  }
  fs::remove_all(dir);
}

}  // namespace
