// End to end: the twelve challenges of books 52 and 4, each opened from the plain activity menu
// and played as a person would from its first screen to its last, zelto against schoolsvc over
// TLS on loopback. Each closer reports once to the service's work history (unit 2 of book 4 is
// closed by its empty last screen).
#include "app/tests/support/jogador23.h"
#include "e2e.h"

namespace {

using namespace e2e;

struct Unidade {
  int numero;
  const char* primeira;
  const char* ultima;
  bool fecha;
};

// The challenge records of the student's work history on the service that name the book.
int registros(const fs::path& dir, int port, const std::string& codigo, const std::string& livro) {
  const std::string h =
      pergunta(dir, port, "comando=trabalhos_aluno&usuario=" + codigo + "&data1=01/01/2000&data2=31/12/2099");
  int n = 0;
  for (size_t at = h.find("|Zelto Challenge|"); at != std::string::npos; at = h.find("|Zelto Challenge|", at + 1)) {
    const std::string r = h.substr(at, h.find("*$", at) - at);
    n += r.find("|" + livro + "|") != std::string::npos;
  }
  return n;
}

void jogaLivro(const std::string& usuario, const std::string& senha, const std::string& codigo, int livro,
               const std::string& nomeLivro, const std::vector<Unidade>& unidades, const std::string& tag) {
  fs::path dir = tempDir(tag);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    Zelto z(dir, svc.port());
    std::string out = z(entra(usuario, senha));
    out += z("tap Livro" + std::to_string(livro) + "\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\nscenes\n");
    ASSERT_NE(out.find("1 EscolheDidaticos"), std::string::npos) << out;
    for (const Unidade& u : unidades) {
      const std::string cena = "CHALLENGE_" + std::to_string(livro) + "_" + std::to_string(u.numero);
      SCOPED_TRACE(cena);
      const int antes = registros(dir, svc.port(), codigo, nomeLivro);
      out = z("tap BtnCha" + std::to_string(u.numero) + "\nwait 2.2\nscenes\n");
      ASSERT_NE(out.find("2 " + cena), std::string::npos) << out;
      const auto jogadas = jogador23::jogaCadeia([&](const std::string& c) { return z(c); }, {}, &out);
      ASSERT_FALSE(jogadas.empty()) << out;
      EXPECT_EQ(jogadas.front(), u.primeira);
      EXPECT_EQ(jogadas.back(), u.ultima) << out;
      out += z("wait 3\nscreen\n");
      EXPECT_EQ(out.find("error:"), std::string::npos) << out;
      EXPECT_EQ(registros(dir, svc.port(), codigo, nomeLivro) - antes, u.fecha ? 1 : 0);
      if (!u.fecha) continue;
      EXPECT_NE(out.find("Canvas/Placar/painelScore/pcent Text \"100%\""), std::string::npos) << out;
      out = z("tap BtnVoltar\nscenes\n");
      EXPECT_EQ(linhas(out, "2 ").size(), 0u) << out;
    }
  }
  fs::remove_all(dir);
}

TEST(Challenges23EndToEnd, EachChallengeOfBook52PlaysToItsLastScreen) {
  jogaLivro("ana.souza", "orvik-ana", "1001", 52, "New Orvik 2",
            {{1, "CHA_Orvi2_1", "CHA_Orvi2_10", true},
             {2, "CHA_Orvi2_2_1", "CHA_Orvi2_2_10", true},
             {3, "CHA_Orvi2_3_1", "CHA_Orvi2_3_10", true},
             {4, "CHA_Orvi2_4_1", "CHA_Orvi2_4_10", true},
             {5, "CHA_Orvi2_5_2", "CHA_Orvi2_5_9", true},
             {6, "CHA_Orvi2_6_1", "CHA_Orvi2_6_10", true}},
            "cha52");
}

TEST(Challenges23EndToEnd, EachChallengeOfBook4PlaysToItsLastScreen) {
  jogaLivro("bruno.lima", "orvik-bruno", "1002", 4, "Orvik 3",
            {{1, "CHA_Orvi3_1_1", "CHA_3_1_3", true},
             {3, "CHA_3_3_2", "CHA_3_3_6", true},
             {4, "CHA_3_4_1", "CHA_3_4_7", true},
             {5, "CHA_3_5_1", "CHA_3_5_7", true},
             {6, "CHA_3_6_1", "CHA_3_6_6", true},
             {2, "CHA_3_2_1", "CHA_3_2_4", true}},
            "cha4");
}

// Each scene also opens on its own from the command line (`zelto --scene`), with no one signed in,
// and plays from its first screen to its last; a closer shows its score panel.
TEST(Challenges23EndToEnd, EachChallengeSceneOpensFromTheCommandLineAndPlaysThrough) {
  struct Cena {
    const char* nome;
    const char* primeira;
    const char* ultima;
    bool fecha;
  };
  const Cena cenas[] = {
      {"CHALLENGE_52_1", "CHA_Orvi2_1", "CHA_Orvi2_10", true},   {"CHALLENGE_52_2", "CHA_Orvi2_2_1", "CHA_Orvi2_2_10", true},
      {"CHALLENGE_52_3", "CHA_Orvi2_3_1", "CHA_Orvi2_3_10", true}, {"CHALLENGE_52_4", "CHA_Orvi2_4_1", "CHA_Orvi2_4_10", true},
      {"CHALLENGE_52_5", "CHA_Orvi2_5_2", "CHA_Orvi2_5_9", true},  {"CHALLENGE_52_6", "CHA_Orvi2_6_1", "CHA_Orvi2_6_10", true},
      {"CHALLENGE_4_1", "CHA_Orvi3_1_1", "CHA_3_1_3", true},       {"CHALLENGE_4_2", "CHA_3_2_1", "CHA_3_2_4", true},
      {"CHALLENGE_4_3", "CHA_3_3_2", "CHA_3_3_6", true},           {"CHALLENGE_4_4", "CHA_3_4_1", "CHA_3_4_7", true},
      {"CHALLENGE_4_5", "CHA_3_5_1", "CHA_3_5_7", true},           {"CHALLENGE_4_6", "CHA_3_6_1", "CHA_3_6_6", true},
  };
  fs::path dir = tempDir("cha23-scene");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    for (const Cena& c : cenas) {
      SCOPED_TRACE(c.nome);
      Zelto z(dir, svc.port(), std::string("app-") + c.nome, c.nome);
      std::string out = z("wait 2.2\nscenes\n");
      ASSERT_NE(out.find(std::string(" ") + c.nome), std::string::npos) << out;
      const auto jogadas = jogador23::jogaCadeia([&](const std::string& cmd) { return z(cmd); }, {}, &out);
      ASSERT_FALSE(jogadas.empty()) << out;
      EXPECT_EQ(jogadas.front(), c.primeira);
      EXPECT_EQ(jogadas.back(), c.ultima) << out;
      out += z("wait 3\nscreen\n");
      EXPECT_EQ(out.find("error:"), std::string::npos) << out;
      if (c.fecha) {
        EXPECT_NE(out.find("painelScore/pcent Text \"100%\""), std::string::npos) << out;
      }
    }
  }
  fs::remove_all(dir);
}

}  // namespace
