// The pair choice of the pair games and the checked reading of numbers in object names.
#include <gtest/gtest.h>

#include "activities/kit/escolha_par.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

// A scene of bare named objects, since the code under test reads the kind and the number from an
// object's name.
struct Escolha : ::testing::Test {
  plat::TestApp app;
  std::map<std::string, plat::GameObject*> obj;
  void SetUp() override {
    plat::Registry::addScene("pares", [](plat::Scene& s) { plat::ui::canvas(s); });
    plat::Scene* s = app.load("pares");
    plat::GameObject* c = s->roots().front();
    // The first six names serve the pair test, the rest the index test.
    for (const char* n : {"pergunta3", "pergunta4", "resposta3", "resposta4", "resposta5", "pergunta", "0", "7",
                          "8", "x", "99", "-1", ""})
      obj[n] = plat::ui::node(c, n, {0, 0, 10, 10});
  }
  void TearDown() override { plat::Registry::clear(); }
};

TEST_F(Escolha, ChoicesInEitherOrderMakeAPair) {
  struct Caso {
    std::vector<const char*> escolhas;
    const char* primeiro;  // "" when the last choice completes no pair
    const char* segundo;
    const char* pendente;  // the kind pending afterwards
  };
  // A pair is complete when the two kinds meet, even with different numbers: 3 and 5 come back as
  // a pair for the game to judge. A second choice of the same kind replaces the first, so
  // "pergunta3", "pergunta4", "resposta4" gives 4 and 4.
  const Caso casos[] = {
      {{"pergunta3", "resposta3"}, "3", "3", "pergunta"},
      {{"resposta3", "pergunta3"}, "3", "3", "resposta"},
      {{"pergunta3", "resposta5"}, "3", "5", "pergunta"},
      {{"pergunta3", "pergunta4", "resposta4"}, "4", "4", "pergunta"},
      {{"resposta5", "resposta3"}, "", "", "resposta"},
      // A name without its digit is ignored: the first choice stays pending.
      {{"pergunta3", "pergunta"}, "", "", "pergunta"},
      {{"pergunta", "resposta4"}, "", "", "resposta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.escolhas.front()) + " " + c.escolhas.back());
    kit::EscolhaPar e;
    std::optional<kit::EscolhaPar::Par> par;
    // Only the result of the last choice is kept; the earlier ones just set what is pending.
    for (const char* n : c.escolhas) par = e.responder(obj[n]);
    // An empty `primeiro` starts with the terminator, so it stands for no pair.
    EXPECT_EQ(par.has_value(), *c.primeiro != 0);
    if (par) {
      EXPECT_EQ(par->primeiro, c.primeiro);
      EXPECT_EQ(par->segundo, c.segundo);
      EXPECT_EQ(e.p2, obj[c.escolhas.back()]);
    }
    // A pair leaves its first choice pending until the game empties it.
    EXPECT_EQ(e.perguntaOuResposta, c.pendente);
  }
  kit::EscolhaPar e;
  plat::clearLog();
  // A null choice gives no pair and leaves one log line.
  EXPECT_FALSE(e.responder(nullptr));
  EXPECT_EQ(plat::logLines().size(), 1u);
}

TEST_F(Escolha, NamesReadAsIndexesWithinTheirList) {
  const std::pair<const char*, std::optional<size_t>> casos[] = {
      {"0", 0}, {"7", 7}, {"8", std::nullopt}, {"x", std::nullopt}, {"99", std::nullopt}, {"-1", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [nome, esperado] : casos) {
    plat::clearLog();
    // The bound 8 is itself outside: "7" is the last name read as an index.
    EXPECT_EQ(kit::indiceDoNome(obj[nome], 8, "teste"), esperado) << nome;
    // `esperado` is tested for holding a value, so index 0 counts as a good reading and must log
    // nothing.
    EXPECT_EQ(plat::logLines().size(), esperado ? 0u : 1u) << nome;
  }
  std::vector<plat::Obj> lista{obj["0"], obj["7"]};
  EXPECT_EQ(kit::elemento(lista, 1, "teste"), obj["7"]);
  // With two elements, 2 is the first index past the end; it and -1 give null.
  EXPECT_EQ(kit::elemento(lista, 2, "teste"), nullptr);
  EXPECT_EQ(kit::elemento(lista, -1, "teste"), nullptr);
}

}  // namespace
