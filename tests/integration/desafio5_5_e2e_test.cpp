// End to end: challenge 5 of book 5 from the plain activity menu to its score panel, zelto against
// schoolsvc over TLS on loopback, played through the runner as a child would: every screen won but
// the bubble count. Then challenges 1 and 3 played through to their score panels in scripted runs.
#include <map>
#include <set>

#include "e2e.h"

namespace {

using namespace e2e;

// The path of the button showing `texto` on the screen listed in `tela` (the runner's "screen").
std::string botaoCom(const std::string& tela, const std::string& texto) {
  for (const std::string& l : linhas(tela, "Canvas/"))
    if (l.find(" Button \"" + texto + "\"") != std::string::npos) return l.substr(0, l.find(' '));
  return "";
}

// The last "expected: " sentence in the debug log.
std::string esperada(const std::string& log) {
  const std::string marca = "expected: ";
  size_t at = log.rfind(marca);
  if (at == std::string::npos) return "";
  at += marca.size();
  return log.substr(at, log.find('\n', at) - at);
}

// The picture shown by `nome`, without its folder.
std::string figura(const std::string& tela, const std::string& nome) {
  for (const std::string& l : linhas(tela, "Canvas/"))
    if (l.find("/" + nome + " Image \"") != std::string::npos) {
      const size_t a = l.find('"') + 1;
      const std::string s = l.substr(a, l.find('"', a) - a);
      return s.substr(s.rfind('/') + 1);
    }
  return "";
}

// Challenge 5: letters, three drags, the bubbles lost, the sentences and the activities won.
std::string abertura() {
  std::string s;
  for (const char* l : {"U", "M", "A", "N", "J", "A", "P", "N", "F", "A", "S", "I", "G"})
    s += std::string("tap Bt") + l + "\nwait 1.6\n";
  s += "wait 4\n";
  for (const char* par : {"Describe Zona1", "under Zona2"}) s += std::string("drag ") + par + "\nwait 1.3\n";
  s += "wait 2.2\n";
  for (const char* par : {"Where Zona1", "left Zona2"}) s += std::string("drag ") + par + "\nwait 1.3\n";
  s += "wait 2.2\ndrag dive Zona1\nwait 3.5\n";
  s += "wait 25.2\n";
  for (int i = 0; i < 3; ++i) s += "type Resposta 50\ntap BotaoCheck\nwait 1.4\n";
  s += "wait 2.2\n";
  return s;
}

// Plays challenge 5 from its first screen to its score panel: every screen won but the bubble count.
void jogaDesafio5(Zelto& z) {
  const std::map<std::string, std::string> metade{
      {"There is a pan on the table.", "There is a pan|on the table."},
      {"There is a vase to the left of the pan.", "There is a vase|to the left of the pan."},
      {"There are chairs under the table.", "There are chairs|under the table."},
      {"There is a cat beside the chair.", "There is a cat|beside the chair."},
      {"There are plums on the tray.", "There are plums|on the tray."},
      {"There are fries to the right of the plums.", "There are fries|to the right of the plums."}};
  const std::map<std::string, std::string> atividades{{"sanduiche", "make a sandwich"}, {"mergulho", "dive"},
                                                      {"dirigir", "drive"},         {"skate", "skate"},
                                                      {"fotos", "take pictures"},   {"bicicleta", "ride a bike"}};
  std::string out = z(abertura() + "prefs acertosCalc\nprefs errosCalc\n");
  EXPECT_NE(out.find("acertosCalc = 4"), std::string::npos) << out;
  EXPECT_NE(out.find("errosCalc = 1"), std::string::npos) << out;
  // The sentences: listen, then the two halves of what was heard.
  for (int i = 0; i < 6; ++i) {
    const std::string ouvido = z("tap Audio" + std::to_string(i) + "\nwait 2.8\nlog 5\n");
    auto m = metade.find(esperada(ouvido));
    ASSERT_NE(m, metade.end()) << ouvido;
    const std::string tela = z("screen\n");
    const std::string primeira = m->second.substr(0, m->second.find('|')), segunda = m->second.substr(m->second.find('|') + 1);
    out = z("tap " + botaoCom(tela, primeira) + "\ntap " + botaoCom(tela, segunda) + "\nwait 1.3\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  out = z("wait 2.2\nprefs acertosCalc\n");
  EXPECT_NE(out.find("acertosCalc = 5"), std::string::npos) << out;
  // The activities, typed in the first field.
  for (int r = 0; r < 6; ++r) {
    const std::string tela = z("screen\n");
    auto a = atividades.find(figura(tela, "FundoImagem"));
    ASSERT_NE(a, atividades.end()) << tela;
    out = z("tap Escolhe1\ntype Input1 " + a->second + "\ntap Confere\nwait 1.3\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
}

TEST(Challenge5EndToEnd, ChallengeFiveLostOnlyAtTheBubblesScores86AndReachesTheService) {
  fs::path dir = tempDir("cha5");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port());
    std::string out = z(entra("bruno.lima", "orvik-bruno"));
    out += z("tap Livro5\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\ntap BtnCha5\nwait 2.2\nscenes\n");
    ASSERT_NE(out.find("2 CHALLENGE_5_5"), std::string::npos) << out;
    jogaDesafio5(z);
    out = z("wait 2\nscreen\nprefs totalJogo\nhttp 12\n");
    EXPECT_NE(out.find("pcent Text \"86%\""), std::string::npos) << out;
    EXPECT_NE(out.find("totalJogo = 86"), std::string::npos) << out;
    EXPECT_NE(out.find("comando=gravaDados&vlr=cha_1002_5_13-15&texto_gravar=S&pontosRankCha=86"), std::string::npos)
        << out;
    EXPECT_NE(out.find("trabalho=Zelto%20Challenge&livro=Orvik%204&score=86%25"), std::string::npos) << out;
    EXPECT_NE(out.find("nivel=Lessons%2013-15"), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/BtnCha5/checkCha5 Image"), std::string::npos) << "the tick\n" << out;
    out = z("tap BtnVoltar\nscenes\n");
    EXPECT_EQ(linhas(out, "2 ").size(), 0u) << out;
  }
  fs::remove_all(dir);
}

// Challenge 5 also opens on its own from the command line (`zelto --scene`), no one signed in.
TEST(Challenge5EndToEnd, ChallengeFiveOpensFromTheCommandLineAndPlaysToItsScorePanel) {
  fs::path dir = tempDir("cha5-scene");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port(), "app", "CHALLENGE_5_5");
    std::string out = z("wait 2.2\nscenes\n");
    ASSERT_NE(out.find(" CHALLENGE_5_5"), std::string::npos) << out;
    jogaDesafio5(z);
    out = z("wait 2\nscreen\nprefs totalJogo\n");
    EXPECT_NE(out.find("pcent Text \"86%\""), std::string::npos) << out;
    EXPECT_NE(out.find("totalJogo = 86"), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

// Challenges 1 and 3 from the command line, every screen played by a script that needs no
// knowledge of the shuffles: wrong answers where a loss is sure, "this" then "that", and so on.
std::string desafio1() {
  std::string s;
  // The letter game: each of the six words lost at its third letter that is in no word.
  for (int p = 0; p < 6; ++p)
    for (const char* l : {"Z", "Q", "X"}) s += std::string("tap Cha_orvi4_1/") + l + "\nwait 0.9\n";
  s += "wait 6\n";
  // The balloons: balloon 1 dropped until the three rounds are over (one to three drops a round).
  for (int i = 0; i < 9; ++i) s += "drag Game1_2/1 Game1_2/Alvo\nwait 2.4\n";
  s += "wait 5\n";
  for (int i = 0; i < 3; ++i) s += "drag this Zona1\nwait 1.4\n";
  s += "wait 2.2\ndrag computer Zona1\nwait 3.5\ndrag don't Zona1\nwait 3.5\n";
  for (int i = 0; i < 6; ++i) s += "type InputTexto zzz\ntap BotaoCheck\nwait 2.1\n";
  s += "wait 2.2\n";
  for (int r = 0; r < 3; ++r) s += "tap BotaoMao\nwait 1.1\ntype Resposta zero\ntap Check\nwait 1.4\ntype Resposta zero\ntap Check\nwait 1.4\n";
  s += "wait 2.2\n";
  for (int i = 0; i < 6; ++i)
    s += "tap Audio" + std::to_string(i) + "\nwait 1.6\ntap BotaoResposta1\nwait 1.3\ntap BotaoResposta2\nwait 1.3\n";
  return s + "wait 3\nscreen\nprefs acertosCalc\nprefs errosCalc\n";
}

std::string desafio3() {
  std::string s;
  for (int p = 0; p < 4; ++p)
    for (const char* l : {"Z2", "Q2", "X2", "J2"}) s += std::string("tap ") + l + "\nwait 1.6\n";
  s += "wait 2.2\ndrag snail Zona1\nwait 5.5\n";
  for (int i = 0; i < 3; ++i) s += "drag am Zona1\nwait 1.4\n";
  s += "wait 2.2\ndrag see Zona1\nwait 1.3\ndrag fly Zona2\nwait 3.5\n";
  // Yes, and no when yes was wrong: each row ends right; three wrong answers end it sooner.
  for (int r = 0; r < 7; ++r)
    s += "tap BotaoSom\nwait 1.9\ntap Mochila\nwait 1.4\ntap BotaoSim\nwait 1.4\ntap BotaoNao\nwait 2.8\n";
  s += "wait 2.2\ntap BotaoJarro\nwait 1\ntap N30\nwait 3.5\n";
  s += "tap Audio0\nwait 2\n";
  // The piece by its path: the verb slot takes the name of the verb expected.
  for (int i = 0; i < 3; ++i) s += "drag Canvas/Orvi4_3_part7/see Substantivo\nwait 1.4\n";
  return s + "wait 3\nscreen\nprefs acertosCalc\nprefs errosCalc\n";
}

TEST(Challenge5EndToEnd, ChallengesOneAndThreePlayThroughFromTheCommandLine) {
  fs::path dir = tempDir("cha5-script");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    for (auto [n, script] : {std::pair{1, desafio1()}, std::pair{3, desafio3()}}) {
      SCOPED_TRACE(n);
      const std::string out = zelto(dir, svc.port(), script, "app" + std::to_string(n),
                                    "--scene CHALLENGE_5_" + std::to_string(n));
      int h = -1, e = -1;
      for (const std::string& l : linhas(out, "acertosCalc = ")) h = std::stoi(l.substr(14));
      for (const std::string& l : linhas(out, "errosCalc = ")) e = std::stoi(l.substr(12));
      // One count a screen; challenge 1's letter game counts its six words and its balloons their
      // three rounds.
      const int feitas = n == 1 ? 15 : 7;
      EXPECT_EQ(h + e, feitas) << out;
      EXPECT_NE(out.find("painelScore"), std::string::npos) << out;
      const std::string pct =
          std::to_string(static_cast<int>(100.0f * static_cast<float>(h) / static_cast<float>(feitas) + 0.5f)) + "%";
      EXPECT_NE(out.find("pcent Text \"" + pct + "\""), std::string::npos) << out;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
