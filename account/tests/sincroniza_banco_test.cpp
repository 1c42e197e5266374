// The completion-value sync: the download of "Sincronia" and its routing, and the upload of a
// book's 33 values; against canned replies and against the stand-in school service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/sincroniza_banco.h"
#include "account/scenes.h"
#include "platform/core/log.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

using account::SincronizaBanco;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;
using Nomes = std::vector<std::string>;

namespace {

// List names join the chosen book, the student code and the kind: 52 and 1001, as set in SetUp,
// give "521001". The same name is sent to the service as "vlr" and, with a slot number appended,
// is the preference key of one value.
const std::string kCha = "521001CHALLENGE_Comp";
const std::string kDic = "521001DICTATION_Comp";

R pagina(const std::string& payload) { return R{.body = ScriptedTransport::page(payload)}; }

class Sincronia : public ::testing::Test {
 protected:
  void SetUp() override {
    account::registerScenes();
    plat::Registry::addScene("menuLogado", [](plat::Scene& s) { s.create("controleBase"); });
    plat::Registry::addScene("EscolheDidaticos", [](plat::Scene& s) { s.create("ClickSelecionaDidatico"); });
    app.prefs().setInt("livroEscolhido", 52);
    app.prefs().setString("CodAluno", "1001");
  }
  // The scene registry is global, so it is emptied for the next test to register its own.
  void TearDown() override { plat::Registry::clear(); }

  // The main menu with "Sincronia" on top, as the module chooser leaves it.
  void abre() {
    app.load("menuLogado");
    app.eng().loadScene("Sincronia", plat::LoadMode::Additive);
    app.runFrames(1);
  }
  // Past the 3 s wait and both replies.
  void conclui() { app.advance(3.3); }
  // A slot never written reads as 0.
  int slot(const std::string& lista, int i) { return app.prefs().getInt(lista + std::to_string(i)); }
  // Returns the first object of that name, or null when there is none; callers use the result
  // unchecked. The search must also reach inactive objects, because the tests look up "video"
  // while it is switched off.
  plat::GameObject* objeto(const std::string& nome) {
    plat::GameObject* achado = nullptr;
    app.eng().visitAll([&](plat::GameObject& o) {
      if (!achado && o.name() == nome) achado = &o;
    });
    return achado;
  }

  plat::TestApp app;
};

struct CasoLista {
  const char* payload;
  std::vector<int> esperado;  // slots 0..4 after the download; every slot started at 5
};

class ListaBaixada : public Sincronia, public ::testing::WithParamInterface<CasoLista> {};

// Only a piece followed by a comma is stored, so "70,80" stores 70 alone and "0" stores nothing.
// In "70,0,100," the 0 loses to the 5 already held. One piece that is not a number drops the whole
// list, even the 70 before it, while spaces around a number are accepted.
TEST_P(ListaBaixada, StoresEachPieceButTheLastKeepingTheHigherValue) {
  for (int i = 0; i < 5; ++i) app.prefs().setInt(kCha + std::to_string(i), 5);
  app.net().reply("pegaDados", {{"vlr", kCha}}, pagina(GetParam().payload));
  abre();
  conclui();
  std::vector<int> agora;
  for (int i = 0; i < 5; ++i) agora.push_back(slot(kCha, i));
  EXPECT_EQ(agora, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ListaBaixada,
                         ::testing::Values(CasoLista{"70,0,100,", {70, 5, 100, 5, 5}},
                                           CasoLista{"70,80", {70, 5, 5, 5, 5}},
                                           CasoLista{"0", {5, 5, 5, 5, 5}},
                                           CasoLista{"", {5, 5, 5, 5, 5}},
                                           CasoLista{"70,abc,100,", {5, 5, 5, 5, 5}},
                                           CasoLista{"70, 90 ,", {70, 90, 5, 5, 5}}));

TEST_F(Sincronia, DeviceValueAboveTheServiceStaysAndABrokenListStoresNothing) {
  app.prefs().setInt(kCha + "0", 90);
  app.prefs().setInt(kDic + "0", 12);
  std::string longa;
  // The closing comma makes all 34 pieces count, one more than the 33 slots, numbered 0 to 32,
  // that a list may fill.
  for (int i = 0; i < 34; ++i) longa += "99,";
  app.net().reply("pegaDados", {{"vlr", kCha}}, pagina("70,80,"));
  app.net().reply("pegaDados", {{"vlr", kDic}}, pagina(longa));
  abre();
  conclui();
  EXPECT_EQ(slot(kCha, 0), 90) << "the device's best score has not reached the service yet";
  EXPECT_EQ(slot(kCha, 1), 80);
  EXPECT_EQ(slot(kDic, 0), 12) << "34 values: a broken list";
  EXPECT_EQ(slot(kDic, 33), 0);
  EXPECT_TRUE(plat::logContains("34 values"));
}

TEST_F(Sincronia, WaitsThreeSecondsThenAsksChallengesThenDictationsAndRoutesToTheActivityMenu) {
  app.net().reply("pegaDados", {{"vlr", kCha}}, R{.noAnswer = true});
  app.net().reply("pegaDados", {{"vlr", kDic}}, pagina("40,"));
  abre();
  // Just short of the wait: no request may have gone out yet, and the waiting animation must still
  // show.
  app.advance(2.9);
  EXPECT_EQ(app.net().count("pegaDados"), 0u);
  EXPECT_TRUE(objeto("animacaoSincronia")->activeInHierarchy());
  conclui();
  auto log = app.net().log();
  ASSERT_EQ(log.size(), 2u) << "a failed first request still sends the second";
  EXPECT_EQ(log[0].params, (ScriptedTransport::Params{{"vlr", kCha}}));
  EXPECT_EQ(log[1].params, (ScriptedTransport::Params{{"vlr", kDic}}));
  EXPECT_EQ(slot(kDic, 0), 40);
  EXPECT_EQ(app.eng().sceneNames(), (Nomes{"menuLogado", "EscolheDidaticos"})) << "\"ComAdventure\" never written";
}

TEST_F(Sincronia, AdventureModeKeepsTheSceneWithTheIntroOnAndTheWaitingGone) {
  // Must be set before the sync ends, since it decides whether the scene stays or gives way to
  // "EscolheDidaticos".
  app.prefs().setString("ComAdventure", "S");
  abre();
  plat::Driver d(app);
  EXPECT_EQ(d.text("textoWait"), "Sincronizando...");
  EXPECT_FALSE(objeto("video")->activeSelf());
  conclui();
  EXPECT_EQ(app.eng().sceneNames(), (Nomes{"menuLogado", "Sincronia"}));
  EXPECT_TRUE(objeto("video")->activeInHierarchy());
  EXPECT_FALSE(objeto("animacaoSincronia")->activeSelf());
  EXPECT_EQ(d.text("textoWait"), "");
}

struct CasoUpload {
  const char* tipo;
  std::string lista;
};

TEST_F(Sincronia, UploadSendsTheThirtyThreeValuesOfItsKind) {
  std::string zeros;
  for (int i = 0; i < 33; ++i) zeros += "0,";
  // Each "0," is two characters, so 2 * 31 of them are 31 zeros; with 88 in front and 7 at the end
  // that makes 33 values, slots 0 to 32.
  std::string dic = "88," + zeros.substr(0, 2 * 31) + "7,";
  app.prefs().setInt(kDic + "0", 88);
  app.prefs().setInt(kDic + "32", 7);
  // The kind is compared with exact case: "challenge" in lower case sends the dictation list. The
  // challenge list is all zeros because none of its slots was written.
  const CasoUpload casos[] = {{"Challenge", zeros}, {"Dictation", dic}, {"challenge", dic}};
  app.load("menuLogado");
  for (const CasoUpload& c : casos) {
    SCOPED_TRACE(c.tipo);
    app.net().clearLog();
    plat::GameObject* o = app.eng().activeScene()->create("upload");
    // The object is inactive while the component is added, so TIPO is in place before activation
    // starts the upload.
    o->setActive(false);
    auto* s = o->add<SincronizaBanco>();
    s->TIPO = c.tipo;
    o->setActive(true);
    app.runFrames(3);
    auto log = app.net().log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].command, "gravaDados");
    std::string nome = std::string(c.tipo) == "Challenge" ? kCha : kDic;
    EXPECT_EQ(log[0].params, (ScriptedTransport::Params{{"vlr", nome}, {"texto_gravar", c.lista}}));
  }
  EXPECT_TRUE(plat::logContains("GRAVADO BANCO..."));
}

TEST_F(Sincronia, SeededListsOfTheDemoStudentArriveFromTheService) {
  schoolsvc::LocalService servico;
  // Slot 5 is set beforehand to show that a device value survives the seeded list.
  app.prefs().setInt(kCha + "5", 30);
  abre();
  conclui();
  // The service answers through its own transport, so the wait is for the scene change, not a
  // fixed time.
  ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("EscolheDidaticos") != nullptr; }, 2));
  EXPECT_EQ(slot(kCha, 0), 100);
  EXPECT_EQ(slot(kCha, 1), 95);
  EXPECT_EQ(slot(kCha, 5), 30);
  EXPECT_EQ(slot(kDic, 0), 90);

  // An upload goes back and is what the next download reads.
  app.prefs().setInt(kCha + "2", 77);
  plat::GameObject* o = app.eng().activeScene()->create("upload");
  // TIPO is left at its default here, and the value must come back in the challenge list.
  o->add<SincronizaBanco>();
  app.runFrames(3);
  auto log = servico.service().requestLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().command, "gravaDados");
  // The download keeps the higher value, so the slot is cleared first; otherwise the 77 still on
  // the device would pass the check without the service having stored it.
  app.prefs().setInt(kCha + "2", 0);
  app.eng().loadScene("Sincronia", plat::LoadMode::Additive);
  app.advance(3.3);
  EXPECT_EQ(slot(kCha, 2), 77);
}

}  // namespace
