// The start record of an activity and the prize counter, on a scene opened in the test app.
#include "engine/grava_didaticos.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/uteis.h"
#include "platform/core/log.h"
#include "platform/testkit/testkit.h"

using engine::gravaDidaticos;
using engine::gravaPremiacao;
using engine::Uteis;

namespace {

class GravaDidaticos : public ::testing::Test {
 protected:
  void TearDown() override { plat::Registry::clear(); }

  // A scene "Atv" whose "controle" carries the start record; optionally a prize counter beside it.
  static void registraCena(int32_t game, std::string sigla, std::optional<bool> premio = std::nullopt,
                           bool comRegistro = true) {
    plat::Registry::addScene("Atv", [=](plat::Scene& s) {
      plat::GameObject* controle = s.create("controle");
      if (comRegistro) {
        auto* gd = controle->add<gravaDidaticos>();
        gd->Game = game;
        gd->siglaLivro = sigla;
        gd->tipoGame = gravaDidaticos::DICTATION;
      }
      if (premio) s.create("premio")->add<gravaPremiacao>()->dinheiro = *premio;
    });
  }
  static gravaDidaticos* registro() { return plat::engine().find("controle")->get<gravaDidaticos>(); }

  plat::TestApp app;
};

TEST_F(GravaDidaticos, OpeningTheSceneWritesTheRecordUnderTheStudentBookPrefix) {
  struct Case {
    std::optional<int> livro;
    std::optional<std::string> aluno;
    std::string sigla;
    int32_t game;
    plat::DateTime hora;
    std::string chave, horaIni, hini;
  } cases[] = {
      {51, "1234", "L1", 3, plat::TestApp::defaultDate(), "511234L1_jogoSelecionado", "08:04:09", "8:4:9"},
      {47, "1001", "", 12, {2026, 5, 1, 9, 5, 7}, "471001_jogoSelecionado", "09:05:07", "9:5:7"},
      // Nothing selected and nobody signed in: book 0, empty code, keys written all the same.
      {std::nullopt, std::nullopt, "D2", 7, {2026, 5, 1, 23, 0, 0}, "0D2_jogoSelecionado", "23:00:00", "23:0:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chave);
    plat::prefs().eraseAll();
    if (c.livro) plat::prefs().setInt("livroEscolhido", *c.livro);
    if (c.aluno) plat::prefs().setString("CodAluno", *c.aluno);
    plat::prefs().setInt("totalJogo", 85);  // left by the activity played before
    plat::setFixedNow(c.hora);
    registraCena(c.game, c.sigla);
    app.load("Atv");
    EXPECT_EQ(registro()->horaIni(), "");  // the record is made when the object starts
    app.runFrames(1);

    EXPECT_EQ(plat::prefs().getInt(c.chave, -1), c.game);
    EXPECT_EQ(plat::prefs().getInt("totalJogo", -1), 0);
    EXPECT_EQ(plat::prefs().getInt("NumeroJogoAtv", -1), c.game);
    EXPECT_EQ(registro()->horaIni(), c.horaIni);
    EXPECT_EQ(Uteis::hini, c.hini);
    EXPECT_EQ(Uteis::Licao, std::to_string(c.game));
    plat::Registry::clear();
  }
}

TEST_F(GravaDidaticos, EachOpeningRewritesTheRecordAndAnUnfinishedActivityLeavesZero) {
  plat::prefs().setInt("livroEscolhido", 52);
  plat::prefs().setString("CodAluno", "77");
  registraCena(4, "N2");
  app.load("Atv");
  app.runFrames(1);
  plat::prefs().setInt("totalJogo", 90);  // the activity finished with 90%

  registraCena(9, "N2");
  app.load("Atv");
  app.advance(1.0);  // opened and left before its end
  EXPECT_EQ(plat::prefs().getInt("totalJogo", -1), 0);
  EXPECT_EQ(plat::prefs().getInt("NumeroJogoAtv"), 9);
  EXPECT_EQ(plat::prefs().getInt("5277N2_jogoSelecionado"), 9);
}

TEST_F(GravaDidaticos, PrizeCounterAddsOnePerStartUnderItsKind) {
  plat::prefs().setInt("livroEscolhido", 51);
  plat::prefs().setString("CodAluno", "1234");
  struct Step {
    std::optional<bool> dinheiro;
    bool comRegistro;
    int moedas, dinheiros;
  } steps[] = {
      {false, true, 1, 0},
      {false, true, 2, 0},  // started twice: 2 coins
      {true, true, 2, 1},
      {true, false, 2, 1},  // no start record on "controle": nothing counted
  };
  for (const Step& st : steps) {
    plat::clearLog();
    registraCena(3, "L1", st.dinheiro, st.comRegistro);
    app.load("Atv");
    app.runFrames(1);
    EXPECT_EQ(plat::prefs().getInt("511234L1_premiacao_moeda"), st.moedas);
    EXPECT_EQ(plat::prefs().getInt("511234L1_premiacao_dinheiro"), st.dinheiros);
    EXPECT_EQ(plat::logContains("SIGLA LIVRO É: L1"), st.comRegistro);
    plat::Registry::clear();
  }
}

// A reward scene stacked over an activity with its own "controle" counts under its own book code,
// and one without a record of its own counts nothing, even with a record underneath.
TEST_F(GravaDidaticos, PrizeCounterStackedOverAnotherActivityCountsItsOwnRecord) {
  plat::prefs().setInt("livroEscolhido", 51);
  plat::prefs().setString("CodAluno", "1234");
  registraCena(3, "BAIXO");
  for (bool comRegistro : {true, false}) {
    SCOPED_TRACE(comRegistro);
    plat::Registry::addScene("Premio", [comRegistro](plat::Scene& s) {
      plat::GameObject* controle = s.create("controle");
      if (comRegistro) controle->add<gravaDidaticos>()->siglaLivro = "CIMA";
      s.create("premio")->add<gravaPremiacao>()->dinheiro = false;
    });
    app.load("Atv");
    app.eng().loadSceneNow("Premio", plat::LoadMode::Additive);
    app.runFrames(1);
    EXPECT_EQ(plat::prefs().getInt("511234CIMA_premiacao_moeda"), 1);
    EXPECT_EQ(plat::prefs().getInt("511234BAIXO_premiacao_moeda"), 0);
  }
}

}  // namespace
