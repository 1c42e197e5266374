// End to end: challenge 4 of book 5 from the plain activity menu to its score panel, zelto against
// schoolsvc over TLS on loopback, played through the runner's taps and drags: four screens won and
// three lost.
#include <cctype>

#include "e2e.h"

namespace {

using namespace e2e;

// `texto` with every %XX decoded.
std::string decodifica(const std::string& texto) {
  std::string out;
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == '%' && i + 2 < texto.size() && std::isxdigit(static_cast<unsigned char>(texto[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(texto[i + 2]))) {
      out += static_cast<char>(std::stoi(texto.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += texto[i];
    }
  }
  return out;
}

std::string arrasta(const std::string& tela, const std::string& peca, const std::string& zona, double espera) {
  return "drag CanvasDesafio/" + tela + "/" + peca + " CanvasDesafio/" + tela + "/" + zona + "\nwait " +
         std::to_string(espera) + "\n";
}

// Won: the first drag screen, the third (two drops), the machine, the words. Lost: the second drag
// screen, the pictures (dropped before their audio), the dice board (three wrong cards).
std::string joga(Zelto& z) {
  std::string s = arrasta("Game2_part1", "Pecas/1", "Zonas/1", 2.2);
  for (int k = 0; k < 3; ++k) s += arrasta("Game2_part2", "Pecas/1", "Zonas/2", 1.4);
  s += arrasta("Game2_part3", "Pecas/1", "Zonas/1", 1.2) + arrasta("Game2_part3", "Pecas/2", "Zonas/2", 2.2);
  s += "tap maquina\ntype resposta robot\ntap btCheck\nwait 2.2\n";
  for (int k = 0; k < 3; ++k) s += arrasta("Game2_part6", "img1", "acerto2", 1.4);
  // The words as the screen shows them: each piece goes to the zone of its name.
  const std::string pecas = z(s + "screen\n");
  s.clear();
  std::istringstream linhas(pecas);
  const std::string raiz = "CanvasDesafio/Game2_part7/Pecas/";
  for (std::string l; std::getline(linhas, l);)
    if (l.rfind(raiz, 0) == 0 && l.find(" Button ") != std::string::npos) {
      const std::string w = l.substr(raiz.size(), l.find(" Button ") - raiz.size());
      s += arrasta("Game2_part7", "Pecas/" + w, "Zonas/" + w, 1.2);
    }
  EXPECT_NE(s.size(), 0u) << pecas;
  std::string out = z(s + "wait 1\nscreen\n");
  // The die shown names the right card; any other one is wrong.
  int dado = -1;
  const char* dados[] = {"dadoVermelho", "dadoAzul", "dadoAmarelo"};
  for (int i = 0; i < 3; ++i)
    if (out.find(std::string("/") + dados[i] + " Button") != std::string::npos) dado = i;
  EXPECT_GE(dado, 0) << out;
  std::string board = std::string("tap ") + dados[dado < 0 ? 0 : dado] + "\nwait 0.3\n";
  const std::string errada = std::to_string((dado + 1) % 3 + 1);
  for (int k = 0; k < 3; ++k) board += "tap " + errada + "\nwait 1.4\n";
  return out + z(board);
}

TEST(Challenge5EndToEnd, ChallengeFourFromTheMenuWinsFourOfSeven) {
  fs::path dir = tempDir("cha5");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port());
    std::string out = z(entra("bruno.lima", "orvik-bruno"));
    out += z("tap Livro5\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\ntap BtnCha4\nwait 2.2\nscenes\n");
    ASSERT_NE(out.find("2 CHALLENGE_5_4"), std::string::npos) << out;
    out = joga(z);
    out += z("screen\nprefs acertosCalc\nprefs errosCalc\nprefs totalJogo\nhttp 30\n");
    EXPECT_NE(out.find("acertosCalc = 4"), std::string::npos) << out;
    EXPECT_NE(out.find("errosCalc = 3"), std::string::npos) << out;
    EXPECT_NE(out.find("totalJogo = 57"), std::string::npos) << out;
    EXPECT_NE(out.find("painelScore/pcent Text \"57%\""), std::string::npos) << out;
    EXPECT_NE(out.find("painelScore/tryagain"), std::string::npos) << out;
    const std::string pedidos = decodifica(out);
    EXPECT_NE(pedidos.find("comando=gravaDados&vlr=cha_1002_5_10-12&texto_gravar=N&pontosRankCha=57"), std::string::npos)
        << pedidos;
    const std::string trabalho = "comando=trabalho_aluno&id_aluno=1002&trabalho=Zelto Challenge&livro=Orvik 4&score=57%&hini=";
    const std::vector<std::string> envios = linhas(pedidos, "");
    int completou = 0;
    for (const std::string& l : envios)
      if (l.find(trabalho) != std::string::npos) {
        ++completou;
        EXPECT_NE(l.find("&nivel=Lessons 10-12"), std::string::npos) << l;
        EXPECT_NE(l.find("&hfim="), std::string::npos) << l;
      }
    EXPECT_EQ(completou, 1) << "one completion call\n" << pedidos;
    // And the service holds it: one challenge record of the book in the student's work history.
    const std::string h =
        pergunta(dir, svc.port(), "comando=trabalhos_aluno&usuario=1002&data1=01/01/2000&data2=31/12/2099");
    int registros = 0;
    for (size_t at = h.find("|Zelto Challenge|"); at != std::string::npos; at = h.find("|Zelto Challenge|", at + 1))
      registros += h.substr(at, h.find("*$", at) - at).find("|Orvik 4|57%|Lessons 10-12") != std::string::npos;
    EXPECT_EQ(registros, 1) << h;

    out = z("tap BtnVoltar\nscenes\n");
    EXPECT_EQ(linhas(out, "2 ").size(), 0u) << out;
    EXPECT_NE(out.find("1 EscolheDidaticos"), std::string::npos) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

}  // namespace
