// A Grendo lesson game won as a child plays it from the walking map, against the stand-in school
// service: the game ends in its book's sticker album and sends nothing to the service (a Grendo
// game keeps no score, no completion flag and no report; its sticker is kept on the device).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry.h"
#include "navigation/mapa_grendo.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/camera.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

class ResultadoGrendo : public ::testing::Test {
 protected:
  void SetUp() override {
    app::registerAll();
    // What the login stored for the demo student.
    auto& p = plat::prefs();
    p.setString("AlunoLogado", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana.souza@example.com*#52|New Orvik 2#47|Grendo 1");
    p.setString("CodAluno", "1001");
    p.setString("usuarioMikos", "ana.souza");
    p.setString("IdLivrosCadastrados", "52|47");
  }
  void TearDown() override { plat::Registry::clear(); }
  plat::GameObject* achado(const std::string& nome) {
    plat::GameObject* o = nullptr;
    app.eng().visitAll([&](plat::GameObject& g) {
      if (!o && g.name() == nome) o = &g;
    });
    return o;
  }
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

  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

TEST_F(ResultadoGrendo, Lesson1WonFromTheMapEndsInTheAlbumAndSendsNothing) {
  app.load("menuLogado");
  app.advance(2.2);
  ASSERT_TRUE(d.tap("Livro47"));
  ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("Modulos") != nullptr; }, 6));
  app.advance(0.2);
  ASSERT_TRUE(d.tap("BtnAtividades"));
  ASSERT_TRUE(d.tap("BtnComAdventure"));
  ASSERT_TRUE(app.runUntil([&] { plat::GameObject* a = achado("Adventure"); return a && a->activeSelf(); }, 15));
  app.advance(3.5);
  plat::GameObject* marca = achado("MarcadorCha1");
  d.tapAt(plat::Camera::main()->worldToScreen(marca->position() - plat::Vec3{0, 0.8f, 0}).xy());
  ASSERT_TRUE(app.runUntil([&] { return navigation::movimentacao::ParaCaminhada; }, 6));
  ASSERT_TRUE(d.tap("MarcadorCha1"));
  ASSERT_TRUE(d.tap("BtnJogar"));
  app.advance(0.1);
  ASSERT_NE(app.eng().sceneByName("CHALLENGE_47_1"), nullptr);
  const size_t antes = servico.service().requestLog().size();
  const int totalJogo = plat::prefs().getInt("totalJogo");

  // The lesson: start, then each part of the picture once its word has played.
  ASSERT_TRUE(tocaQuandoPuder("BtnOk"));
  for (const char* parte : {"0_0", "1_0", "1_1"}) ASSERT_TRUE(tocaQuandoPuder(parte)) << parte;
  ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("GameScore") != nullptr; }, 10));
  app.advance(0.5);
  EXPECT_EQ(app.eng().sceneByName("CHALLENGE_47_1"), nullptr);
  EXPECT_EQ(plat::prefs().getInt("GG"), 1) << "the sticker of lesson 1";
  EXPECT_TRUE(d.visible("btnVoltar"));

  // The child collects the sticker, kept on the device, and goes back to the map.
  ASSERT_TRUE(tocaQuandoPuder("Figurinha1"));
  ASSERT_TRUE(app.runUntil([&] { return plat::prefs().getString("471001recompensa1") == "1"; }, 10));
  ASSERT_TRUE(tocaQuandoPuder("btnVoltar"));
  app.advance(1);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"menuLogado"});
  EXPECT_EQ(comandosDesde(antes), std::vector<std::string>{}) << "no gravaDados, no trabalho_aluno";
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), totalJogo);
}

}  // namespace
