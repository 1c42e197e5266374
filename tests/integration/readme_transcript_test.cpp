// The README's sample session stays true: its commands are run through zelto against schoolsvc, and
// the lines it shows after each command must be the lines zelto prints ("..." stands for lines left
// out).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/integration/e2e.h"

namespace {

namespace fs = std::filesystem;

struct Step {
  std::string command;
  std::vector<std::string> shown;
};

// The fenced block after the "sample session" marker: "> " lines are commands, "$ " lines the shell's.
std::vector<Step> transcript(const std::string& readme) {
  std::vector<Step> steps;
  size_t at = readme.find("<!-- sample session");
  if (at == std::string::npos) return steps;
  at = readme.find("```", at);
  at = readme.find('\n', at) + 1;
  size_t end = readme.find("\n```", at);
  std::istringstream block(readme.substr(at, end - at));
  for (std::string l; std::getline(block, l);) {
    if (l.rfind("$ ", 0) == 0) continue;
    if (l.rfind("> ", 0) == 0)
      steps.push_back({l.substr(2), {}});
    else if (!steps.empty())
      steps.back().shown.push_back(l);
  }
  return steps;
}

// Whether `shown` matches `actual` line for line, a "..." line matching any number of lines.
bool matches(const std::vector<std::string>& shown, size_t i, const std::vector<std::string>& actual, size_t j) {
  if (i == shown.size()) return j == actual.size();
  if (shown[i] == "...") {
    for (size_t k = j; k <= actual.size(); ++k)
      if (matches(shown, i + 1, actual, k)) return true;
    return false;
  }
  return j < actual.size() && shown[i] == actual[j] && matches(shown, i + 1, actual, j + 1);
}

TEST(ReadmeTranscript, TheSampleSessionShowsWhatZeltoPrints) {
  std::vector<Step> steps = transcript(e2e::slurp(fs::path(ZELTO_SOURCE_DIR) / "README.md"));
  ASSERT_GE(steps.size(), 5u) << "the README's sample session was not found";
  if (steps.back().command == "quit") {
    EXPECT_TRUE(steps.back().shown.empty()) << "quit prints nothing";
    steps.pop_back();
  }
  fs::path dir = e2e::tempDir("readme");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    e2e::Zelto zelto(dir, svc.port());
    for (const Step& step : steps) {
      std::istringstream out(zelto(step.command + "\n"));
      std::vector<std::string> actual;
      std::string got;
      for (std::string l; std::getline(out, l);) {
        if (l.rfind("zelto: ", 0) == 0) continue;  // notes on standard error are not the command's lines
        actual.push_back(l);
        got += l + "\n";
      }
      EXPECT_TRUE(matches(step.shown, 0, actual, 0)) << "> " << step.command << "\nzelto printed:\n" << got;
    }
  }
  fs::remove_all(dir);
}

// The demo accounts' table: each row's user signs in as its last column says (enters the main
// menu, or is refused with the message quoted), with the books its fourth column lists.
struct Conta {
  std::string usuario, senha, livros, entrada;
};

std::vector<std::string> celulas(const std::string& linha) {
  std::vector<std::string> out;
  std::istringstream in(linha);
  for (std::string c; std::getline(in, c, '|');) {
    const size_t a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
    out.push_back(a == std::string::npos ? "" : c.substr(a, b - a + 1));
  }
  return out;  // out[0] is what precedes the first '|'
}

std::vector<Conta> contas(const std::string& readme) {
  std::vector<Conta> v;
  size_t at = readme.find("<!-- demo accounts");
  if (at == std::string::npos) return v;
  std::istringstream in(readme.substr(readme.find('\n', at) + 1));
  std::string l;
  std::getline(in, l);  // the header
  std::getline(in, l);  // |---|
  while (std::getline(in, l) && l.rfind("|", 0) == 0) {
    const auto c = celulas(l);
    if (c.size() < 6) continue;
    auto semCrase = [](std::string t) { return t.size() > 2 && t.front() == '`' ? t.substr(1, t.size() - 2) : t; };
    v.push_back({semCrase(c[1]), semCrase(c[2]), c[4], c[5]});
  }
  return v;
}

TEST(ReadmeTranscript, EveryDemoAccountSignsInAsTheTableSays) {
  const std::vector<Conta> tabela = contas(e2e::slurp(fs::path(ZELTO_SOURCE_DIR) / "README.md"));
  ASSERT_GE(tabela.size(), 5u) << "the README's demo accounts were not found";
  fs::path dir = e2e::tempDir("readme-contas");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    for (const Conta& c : tabela) {
      SCOPED_TRACE(c.usuario);
      const std::string out = e2e::zelto(dir, svc.port(),
                                         e2e::entra(c.usuario, c.senha) + "scenes\nscreen\nprefs IdLivrosCadastrados\n",
                                         "app-" + c.usuario);
      if (c.entrada.rfind("enters", 0) == 0) {
        EXPECT_NE(out.find("\n0 menuLogado\n"), std::string::npos) << out;
      } else {
        ASSERT_EQ(c.entrada.rfind("refused: \"", 0), 0u) << c.entrada;
        const std::string mensagem = c.entrada.substr(10, c.entrada.find('"', 10) - 10);
        EXPECT_NE(out.find("Canvas/PnlLogin/Alerta Text \"" + mensagem + "\""), std::string::npos) << out;
        EXPECT_EQ(out.find("menuLogado"), std::string::npos) << out;
      }
      // "52 New Orvik 2, 47 Grendo 1": the ids stored from the login record.
      std::istringstream livros(c.livros);
      for (std::string item; std::getline(livros, item, ',');) {
        const std::string id = std::to_string(std::atoi(item.c_str()));
        if (id == "0") continue;  // "—": staff
        const size_t at = out.find("IdLivrosCadastrados = \"");
        ASSERT_NE(at, std::string::npos) << out;
        const std::string ids = "|" + out.substr(at + 23, out.find('"', at + 23) - at - 23) + "|";
        EXPECT_NE(ids.find("|" + id + "|"), std::string::npos) << id << " in " << ids;
      }
    }
  }
  fs::remove_all(dir);
}

}  // namespace
