// The table of scenes: every registered scene has a row that leads to its code, the runner's
// `scene NAME` prints it, and a row's screens are what its scene builds.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/registry.h"
#include "app/runner.h"
#include "app/tests/support/aluna.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

bool existe(const std::string& fonte) { return !fonte.empty() && fs::is_regular_file(fs::path(ZELTO_SOURCE_DIR) / fonte); }

// One scene of each family: its name, the family the row gives and the file of its code.
struct Caso {
  const char* cena;
  const char* familia;
  const char* fonte;
};

const Caso kCasos[] = {
    {"DICTATION_51_2", "dictation ArrastaOuvindo", "activities/dictation/ov_1_1.cpp"},
    {"DICTATION_52_3", "dictation BotoesDeLetras", "activities/dictation/ov4_dict.cpp"},
    {"DICTATION_51_1", "dictation Dic4", "activities/dictation/dic4.cpp"},
    {"CHALLENGE_47_1", "grendo Propria: cenaGame1", "activities/grendo/scenes.cpp"},
    {"DICTATION_47_2", "grendo Turnos", "activities/grendo/gv1_l12.cpp"},
    {"CHALLENGE_51_3", "orvik1 challenge chain", "activities/orvik1/cadeias_cena.cpp"},
    {"CHALLENGE_51_7", "orvik1 challenge chain", "activities/orvik1/cadeia_baloes_cena.cpp"},
    {"CHALLENGE_52_3", "orvik23 challenge chain", "activities/orvik2-3/cenas_desafio.cpp"},
    {"CHALLENGE_5_4", "orvik4 challenge chain", "activities/orvik4/desafios_cena.cpp"},
    {"CHALLENGE_5_1", "orvik4 challenge chain", "activities/orvik4/cadeias5_cena.cpp"},
    {"Abertura", "(a scene of its own)", "navigation/scenes.cpp"},
};

std::string roda(const std::string& script) {
  const fs::path dir = fs::temp_directory_path() / ("zelto-linhas-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "s.txt") << script;
  app::RunnerOptions o;
  std::string err;
  EXPECT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--script", (dir / "s.txt").string()}, o, err)) << err;
  std::ostringstream out;
  {
    app::Runner r(o);
    std::ifstream in(dir / "s.txt");
    r.run(in, out);
  }
  plat::Registry::clear();
  plat::Statics::resetAll();
  fs::remove_all(dir);
  return out.str();
}

TEST(TabelaDeCenas, TheRunnerPrintsTheRowOfAScene) {
  std::string script;
  for (const Caso& c : kCasos) script += std::string("scene ") + c.cena + "\n";
  script += "scene CHALENGE_51_3\nscene\nhelp\nquit\n";
  const std::string out = roda(script);
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.cena);
    const std::string linha = std::string("scene ") + c.cena + "\nfamily " + c.familia + "\n";
    const size_t em = out.find(linha);
    ASSERT_NE(em, std::string::npos) << out;
    const size_t fonte = out.find("\nsource ", em);
    ASSERT_NE(fonte, std::string::npos) << out;
    const std::string arquivo = out.substr(fonte + 8, out.find('\n', fonte + 1) - fonte - 8);
    EXPECT_EQ(arquivo, c.fonte) << out;
    EXPECT_TRUE(existe(arquivo)) << arquivo;
  }
  EXPECT_NE(out.find("screens Game3, Game3_part2, Game3_part3, Game3_part4"), std::string::npos) << out;
  EXPECT_NE(out.find("content 51/2/DICTATION_51_2\n"), std::string::npos) << out;
  EXPECT_NE(out.find("error: no scene named CHALENGE_51_3; did you mean CHALLENGE_51_3"), std::string::npos) << out;
  EXPECT_NE(out.find("error: scene takes one scene's name"), std::string::npos) << out;
  EXPECT_NE(out.find("\n  scene NAME"), std::string::npos) << "help lists the command\n" << out;
}

// The type's name without its namespaces ("orvik1::Cha_orvi1_1" gives "Cha_orvi1_1").
std::string classe(const plat::Component& c) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
  std::string s = status == 0 && nome ? nome.get() : typeid(c).name();
  const size_t ultimo = s.rfind("::");
  return ultimo == std::string::npos ? s : s.substr(ultimo + 2);
}

// Every registered scene has a row whose file is there; each screen of a row is an object of the
// scene it builds (a chain's screens, by name or by its title), or the class of a component in it
// (a one-screen game's).
TEST(TabelaDeCenas, EveryRegisteredSceneHasARowThatLeadsToItsCode) {
  app::registerAll();
  std::vector<plat::SceneRow> linhas;
  for (const std::string& n : plat::Registry::sceneNames()) {
    const plat::SceneRow* l = plat::Registry::row(n);
    ASSERT_NE(l, nullptr) << n;
    EXPECT_EQ(l->name, n);
    EXPECT_TRUE(existe(l->source)) << n << ": " << l->source;
    if (!l->screens.empty()) linhas.push_back(*l);
  }
  plat::Registry::clear();
  EXPECT_GT(linhas.size(), 100u) << "the activity scenes list their screens";
  for (const plat::SceneRow& l : linhas) {
    SCOPED_TRACE(l.name);
    plat::TestApp app;
    app::registerAll();
    testes::alunaNoLivro(52);
    plat::prefs().setString("CenaChamada", l.name);
    plat::Scene* s = app.load(l.name);
    ASSERT_NE(s, nullptr);
    std::set<std::string> nomes;
    s->visit([&nomes](plat::GameObject& o) {
      nomes.insert(o.name());
      for (const auto& c : o.components()) nomes.insert(classe(*c));
    });
    // A screen named after its class shows that class's title, "<class>Titulo".
    for (const std::string& t : l.screens) EXPECT_TRUE(nomes.count(t) || nomes.count(t + "Titulo")) << "no screen " << t;
    plat::Registry::clear();
  }
}

}  // namespace
