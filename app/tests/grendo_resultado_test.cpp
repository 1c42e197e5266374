// A Grendo lesson game won as a child plays it from the walking map, against the stand-in school
// service: the game ends in its book's sticker album and sends nothing to the service (a Grendo
// game keeps no score, no completion flag and no report; its sticker is kept on the device).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry.h"
#include "navigation/tests/support/estrada_grendo.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

class ResultadoGrendo : public ::testing::Test {
 protected:
  void SetUp() override {
    app::registerAll();
    estrada_grendo::alunoDaDemo(plat::prefs());
  }
  void TearDown() override { plat::Registry::clear(); }
  // Taps as soon as the object can be reached (a waiting panel or a clip may hold it a while).
  bool tocaQuandoPuder(const std::string& nome, double limite = 10) {
    return app.runUntil([&] { return static_cast<bool>(d.tap(nome)); }, limite);
  }
  std::vector<std::string> comandosDesde(size_t n) {
    std::vector<std::string> v;
    const auto log = servico.service().requestLog();
    for (size_t i = n; i < log.size(); ++i) v.push_back(log[i].command);
    return v;
  }
  // From the main menu to the first marker's stop, then `marcador` and its panel's play button: the
  // game `cena` on top of the map, as the launcher opens it.
  void abreDoMapa(const std::string& marcador, const std::string& cena) {
    ASSERT_TRUE(estrada_grendo::ateOPrimeiroMarcador(app, d));
    ASSERT_TRUE(d.tap(marcador));
    ASSERT_TRUE(d.tap("BtnJogar"));
    app.advance(0.1);
    ASSERT_NE(app.eng().sceneByName(cena), nullptr);
    EXPECT_EQ(plat::prefs().getString("CenaChamada"), cena);
    antes = servico.service().requestLog().size();
    totalJogo = plat::prefs().getInt("totalJogo");
  }
  // The game `cena` has ended in the book's album with lesson 1's sticker, and nothing was sent.
  void terminouNoAlbum(const std::string& cena) {
    ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("GameScore") != nullptr; }, 10));
    app.advance(0.5);
    EXPECT_EQ(app.eng().sceneByName(cena), nullptr);
    EXPECT_EQ(plat::prefs().getInt("GG"), 1) << "the sticker of lesson 1";
    EXPECT_TRUE(d.visible("btnVoltar"));
    EXPECT_EQ(comandosDesde(antes), std::vector<std::string>{}) << "no gravaDados, no trabalho_aluno";
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), totalJogo);
  }

  size_t antes = 0;
  int totalJogo = 0;
  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

TEST_F(ResultadoGrendo, Lesson1WonFromTheMapEndsInTheAlbumAndSendsNothing) {
  abreDoMapa("MarcadorCha1", "CHALLENGE_47_1");
  if (HasFatalFailure()) return;

  // The lesson: start, then each part of the picture once its word has played.
  ASSERT_TRUE(tocaQuandoPuder("BtnOk"));
  for (const char* parte : {"0_0", "1_0", "1_1"}) ASSERT_TRUE(tocaQuandoPuder(parte)) << parte;
  terminouNoAlbum("CHALLENGE_47_1");

  // The child collects the sticker, kept on the device, and goes back to the map.
  ASSERT_TRUE(tocaQuandoPuder("Figurinha1"));
  ASSERT_TRUE(app.runUntil([&] { return plat::prefs().getString("471001recompensa1") == "1"; }, 10));
  ASSERT_TRUE(tocaQuandoPuder("btnVoltar"));
  app.advance(1);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"menuLogado"});
  EXPECT_EQ(comandosDesde(antes), std::vector<std::string>{}) << "no gravaDados, no trabalho_aluno";
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), totalJogo);
}

TEST_F(ResultadoGrendo, Dictation1WonFromItsMarkerEndsInTheAlbumAndSendsNothing) {
  abreDoMapa("MarcadorDic1", "DICTATION_47_1");
  if (HasFatalFailure()) return;

  // Listen and pick: each of the lesson's three words, then the right picture ("Item0", wherever
  // the round put it) once the word has played.
  ASSERT_TRUE(tocaQuandoPuder("btStart"));
  for (int rodada = 0; rodada < 3; ++rodada) {
    ASSERT_TRUE(tocaQuandoPuder("Item0")) << "round " << rodada;
    app.advance(0.3);
  }
  terminouNoAlbum("DICTATION_47_1");
  EXPECT_TRUE(d.visible("Figurinha1")) << "the sticker is presented";
}

}  // namespace
