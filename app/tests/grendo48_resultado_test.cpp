// Book 48's lesson games won as a child plays them from the walking map, against the stand-in school
// service: a challenge and a dictation of the book's table, each opened from its marker, end in the
// book's sticker album with the lesson's sticker and send nothing to the service (a Grendo game keeps
// no score, no completion flag and no report).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/grendo/rodadas_som.h"
#include "app/registry.h"
#include "navigation/tests/support/estrada_grendo.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

struct Caso {
  const char* marcador;
  const char* cena;
  int figurinha;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.cena; }

class ResultadoGrendo2 : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override {
    app::registerAll();
    plat::Prefs& p = plat::prefs();
    estrada_grendo::alunoDaDemo(p);
    // the demo student with Grendo 2 instead of Grendo 1
    p.setString("AlunoLogado", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana.souza@example.com*#52|New Orvik 2#48|Grendo 2");
    p.setString("IdLivrosCadastrados", "52|48");
  }
  void TearDown() override { plat::Registry::clear(); }
  bool tocaQuandoPuder(const std::string& nome, double limite = 10) {
    return app.runUntil([&] { return static_cast<bool>(d.tap(nome)); }, limite);
  }
  plat::GameObject* objeto(const std::string& nome) { return estrada_grendo::achado(app, nome); }

  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

const Caso kCasos[] = {
    {"MarcadorCha3", "CHALLENGE_48_3", 3},  // shuffled sound rounds
    {"MarcadorDic1", "DICTATION_48_1", 1},  // the same family on another lesson, as a dictation
};

TEST_P(ResultadoGrendo2, WonFromItsMarkerItEndsInTheAlbumWithTheLessonsStickerAndSendsNothing) {
  const Caso& c = GetParam();
  ASSERT_TRUE(estrada_grendo::ateOPrimeiroMarcador(app, d, 48));
  ASSERT_TRUE(tocaQuandoPuder(c.marcador));
  ASSERT_TRUE(d.tap("BtnJogar"));
  app.advance(0.1);
  ASSERT_NE(app.eng().sceneByName(c.cena), nullptr);
  EXPECT_EQ(plat::prefs().getString("CenaChamada"), c.cena);
  const size_t antes = servico.service().requestLog().size();
  const int totalJogo = plat::prefs().getInt("totalJogo");

  // Every word, found once it has played.
  ASSERT_TRUE(tocaQuandoPuder("BtnStart"));
  auto* jogo = app.eng().findObjectOfType<grendo::RodadasSom>(true);
  ASSERT_NE(jogo, nullptr);
  for (size_t i = 0; i < jogo->sortRodada.size(); ++i) {
    const std::string resposta = "Resposta" + std::to_string(jogo->palavraAtual());
    ASSERT_TRUE(tocaQuandoPuder(resposta)) << resposta;
    if (i + 1 < jogo->sortRodada.size()) {
      // the next word starts 0.1 s after the right sound; the answers wait under the veil meanwhile
      ASSERT_TRUE(app.runUntil([&] { return jogo->rodadaAtual > static_cast<int>(i); }, 10));
      app.advance(0.2);
    }
  }
  ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("GameScore2") != nullptr; }, 10));
  app.advance(0.5);
  EXPECT_EQ(app.eng().sceneByName(c.cena), nullptr);
  EXPECT_EQ(plat::prefs().getInt("GG_gv2"), c.figurinha) << "the lesson's sticker";

  const std::string figurinha = "Figurinha" + std::to_string(c.figurinha);
  ASSERT_TRUE(tocaQuandoPuder(figurinha));
  const std::string chave = "481001recompensa" + std::to_string(c.figurinha) + "_gv2";
  ASSERT_TRUE(app.runUntil([&] { return plat::prefs().getString(chave) == std::to_string(c.figurinha); }, 10));
  ASSERT_TRUE(tocaQuandoPuder("btnVoltar"));
  app.advance(1);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"menuLogado"});
  std::vector<std::string> comandos;
  const auto log = servico.service().requestLog();
  for (size_t i = antes; i < log.size(); ++i) comandos.push_back(log[i].command);
  EXPECT_EQ(comandos, std::vector<std::string>{}) << "no gravaDados, no trabalho_aluno";
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), totalJogo);
}

INSTANTIATE_TEST_SUITE_P(Grendo2, ResultadoGrendo2, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.cena); });

}  // namespace
