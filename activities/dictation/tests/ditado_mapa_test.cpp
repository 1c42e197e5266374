// A dictation on the adventure road, in process against the stand-in school service: the demo
// student of a book (51, and 52 with a screen of its own) takes the adventure map, walks to the
// first stage's dictation stone, plays the dictation to 80 %, and its back button leaves the stage
// with the completion recorded and the report uploaded as the service receives it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "account/scenes.h"
#include "activities/dictation/scenes.h"
#include "navigation/adventure.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

// The seed's demo student of a book, as the login stored them.
struct Aluno {
  int livro;
  const char* usuario;
  const char* codigo;
  const char* registro;  // "AlunoLogado"
  const char* livros;    // "IdLivrosCadastrados"
  const char* nomeDoLivro;
};

const Aluno kAlunos[] = {
    {51, "bruno.lima", "1002",
     "1002*N*Bruno Lima*3*bruno.lima*1*x*1*0*1*bruno.lima@example.com*#51|New Orvik 1#4|Orvik 3#5|Orvik 4", "51|4|5",
     "New Orvik 1"},
    {52, "ana.souza", "1001", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana.souza@example.com*#52|New Orvik 2#47|Grendo 1",
     "52|47", "New Orvik 2"},
};

struct EstradaMapa : ::testing::TestWithParam<Aluno> {
  void SetUp() override {
    account::registerScenes();
    navigation::registerScenes();
    dictation::registerScenes();
    plat::Registry::addScene("menu", [](plat::Scene& s) { s.create("ScriptsMenu"); });
    plat::Prefs& p = app.prefs();
    p.setString("AlunoLogado", GetParam().registro);
    p.setString("CodAluno", GetParam().codigo);
    p.setString("usuarioMikos", GetParam().usuario);
    p.setString("IdLivrosCadastrados", GetParam().livros);
  }
  void TearDown() override {
    plat::Input::reset();
    plat::Registry::clear();
  }
  bool carregada(const std::string& cena) { return app.eng().sceneByName(cena) != nullptr; }
  std::vector<schoolsvc::LoggedCall> pedidos(const std::string& comando) {
    std::vector<schoolsvc::LoggedCall> v;
    for (const schoolsvc::LoggedCall& c : servico.service().requestLog())
      if (c.command == comando) v.push_back(c);
    return v;
  }

  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

TEST_P(EstradaMapa, FromTheStoneToTheDictationAndBackWithTheCompletionRecorded) {
  const Aluno& a = GetParam();
  const std::string livro = std::to_string(a.livro), cena = "DICTATION_" + livro + "_1";
  const std::string etapa = navigation::adventure::nomeFase(a.livro, 1), sufixo = a.usuario + livro + a.codigo;
  app.load("menuLogado");
  app.advance(2.2);
  ASSERT_TRUE(d.tap("Livro" + livro));
  ASSERT_TRUE(app.runUntil([&] { return carregada("Modulos"); }, 6));
  app.advance(0.2);
  ASSERT_TRUE(d.tap("BtnAtividades"));
  ASSERT_TRUE(d.tap("BtnComAdventure"));
  ASSERT_TRUE(app.runUntil([&] { return carregada(etapa) && app.eng().find("Urso"); }, 20));
  app.advance(1.0);

  // Walk to the stones; the first is the dictation of stage 1.
  plat::Input::keyDown(plat::Key::RightArrow);
  const bool chegou = app.runUntil([&] { return app.eng().find("Urso")->position().x >= -1.5f; }, 12);
  plat::Input::keyUp(plat::Key::RightArrow);
  ASSERT_TRUE(chegou);
  app.runFrames(2);
  ASSERT_TRUE(d.tap("PedraA"));
  ASSERT_TRUE(app.runUntil([&] { return carregada(cena); }, 3));
  app.advance(0.4);
  EXPECT_EQ(app.prefs().getString("CenaChamada"), cena);

  for (int r = 0; r < 5; ++r) {
    if (r > 0) app.advance(1.05);
    for (int i = 1; i <= 3; ++i) {
      const std::string de = r == 2 ? "Fundo1" : "Fundo" + std::to_string(i);
      ASSERT_TRUE(d.drag(de, r == 2 ? "Resposta2" : "Resposta" + std::to_string(i))) << r << " " << i;
      app.advance(0.7);
    }
    app.advance(0.3);
  }
  EXPECT_EQ(d.text("pcent"), "80%");
  EXPECT_TRUE(d.visible("congrat"));
  app.advance(3);

  // The map's completion entry: the stone's flag, the best score, and the report sent.
  EXPECT_EQ(app.prefs().getString("dicsCompletos" + sufixo).substr(0, 2), "S|");
  EXPECT_EQ(app.prefs().getInt(livro + a.codigo + "DICTATION_Comp1"), 80);
  const std::vector<schoolsvc::LoggedCall> dados = pedidos("gravaDados");
  bool gravou = false;
  for (const schoolsvc::LoggedCall& c : dados)
    gravou = gravou || (c.param("vlr") == "dic_" + std::string(a.codigo) + "_" + livro + "_1" && c.param("texto_gravar") == "S" &&
                        c.param("pontosRankDic") == "80");
  EXPECT_TRUE(gravou);
  const std::vector<schoolsvc::LoggedCall> trabalhos = pedidos("trabalho_aluno");
  ASSERT_EQ(trabalhos.size(), 1u);
  const schoolsvc::LoggedCall& t = trabalhos[0];
  EXPECT_EQ(t.param("id_aluno"), a.codigo);
  EXPECT_EQ(t.param("trabalho"), "Zelto Dictation");
  EXPECT_EQ(t.param("livro"), a.nomeDoLivro);
  EXPECT_EQ(t.param("score"), "80%");
  EXPECT_EQ(t.param("nivel"), "Lesson 1");
  auto hora = [](const std::string& h) {  // HH:mm:ss
    if (h.size() != 8) return false;
    for (size_t i = 0; i < 8; ++i)
      if (i % 3 == 2 ? h[i] != ':' : !std::isdigit(static_cast<unsigned char>(h[i]))) return false;
    return true;
  };
  EXPECT_TRUE(hora(t.param("hini"))) << t.param("hini");
  EXPECT_TRUE(hora(t.param("hfim"))) << t.param("hfim");
  EXPECT_EQ(app.prefs().getString(livro + a.codigo + "DICTATION_Rel"), "") << "sent, then emptied";

  // Back: the dictation goes, the stage stays.
  ASSERT_TRUE(d.tap("BtnVoltar"));
  app.runFrames(3);
  EXPECT_FALSE(carregada(cena));
  EXPECT_TRUE(carregada(etapa));
  EXPECT_NE(app.eng().find("PedraA"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Livros, EstradaMapa, ::testing::ValuesIn(kAlunos),
                         [](const ::testing::TestParamInfo<Aluno>& i) { return "Livro" + std::to_string(i.param.livro); });

}  // namespace
