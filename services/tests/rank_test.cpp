// The rankings screen against the stand-in service: which command each choice sends, the classes,
// and the rows a person sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/text/encoding.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "services/rank.h"
#include "services/scenes.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Country 1: students 601 Ana (unit 7, book 52, 300 points), 602 Bia (unit 7, 500), 603 Caio (unit 8,
// 100); teacher 11 with classes A1 (601, 602) and B2 (603); coordinator 21.
fs::path semeia() {
  // Process id and test name together keep the folders of tests running side by side apart. The
  // name comes from the running test, so this can only be called inside one, SetUp included.
  fs::path dir = fs::temp_directory_path() / ("rank-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Starts from an empty folder even if an earlier run left one under the same name.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "accounts.json") << R"([
  {"usuario": "ana", "senha": "a", "codigo": "601", "tipo": "N", "nome": "Ana", "unidade": 7, "pais": 1, "sexo": "2",
   "email": "a@x.example", "livros": [{"id": 52, "nome": "New Orvik 2"}]},
  {"usuario": "bia", "senha": "b", "codigo": "602", "tipo": "N", "nome": "Bia", "unidade": 7, "pais": 1, "sexo": "2",
   "email": "b@x.example", "livros": []},
  {"usuario": "caio", "senha": "c", "codigo": "603", "tipo": "N", "nome": "Caio", "unidade": 8, "pais": 1, "sexo": "1",
   "email": "c@x.example", "livros": []},
  {"usuario": "onze", "senha": "p", "codigo": "11", "tipo": "S", "nome": "Prof Onze", "unidade": 7, "pais": 1,
   "sexo": "1", "email": "o@x.example", "livros": []},
  {"usuario": "olga", "senha": "o", "codigo": "21", "tipo": "O", "nome": "Olga", "unidade": 7, "pais": 1, "sexo": "2",
   "email": "g@x.example", "livros": []}])";
  // The spaces around A1 are deliberate: the service returns the name with them and the screen
  // shows it without. Both classes belong to teacher 11, which decides who appears in a class
  // ranking.
  std::ofstream(dir / "groups.json") << R"([
  {"id": 1, "nome": " A1 ", "professor": "11", "unidade": 7, "alunos": ["601", "602"]},
  {"id": 2, "nome": "B2", "professor": "11", "unidade": 8, "alunos": ["603"]}])";
  // The points of a ranking are the sum of the two scores: 200 + 100 = 300 for Ana, 500 for Bia,
  // 100 for Caio.
  std::ofstream(dir / "rankings.json") << R"([
  {"id_aluno": "601", "cha": 200, "dic": 100}, {"id_aluno": "602", "cha": 400, "dic": 100},
  {"id_aluno": "603", "cha": 100, "dic": 0}])";
  return dir;
}

// Each test gets its own seeded folder, service and app. Tests open the screen as some user with
// abre, act through the driver, then compare the service's request log and the rows on screen.
class Rank : public ::testing::Test {
 protected:
  void SetUp() override {
    services::registerScenes();
    // A scene with a single object, so that the rankings template is the only screen in it.
    plat::Registry::addScene("vazia", [](plat::Scene& s) { s.create("Raiz"); });
    // The files have to exist before the service is given their folder.
    dir_ = semeia();
    servico_ = std::make_unique<schoolsvc::LocalService>(dir_.string());
  }
  void TearDown() override {
    plat::Registry::clear();
    fs::remove_all(dir_);
  }
  // Opens the screen as the given user. The preferences are written first because the screen takes
  // the user from them when it starts. Loading the empty scene drops the previous screen, so a
  // test may call this repeatedly; the service and its log carry on.
  void abre(const char* codigo, const char* tipo, const char* nome, int idioma = 1) {
    auto& p = plat::prefs();
    p.setString("CodAluno", codigo);
    p.setString("tipoUsuario", tipo);
    p.setString("Nome", nome);
    // The unit is 7 for every user, also for Caio, whose account says 8: "My School" therefore
    // ranks Bia and Ana whoever is logged in.
    p.setString("IdUnidade", "7");
    p.setInt("idPais", 1);
    p.setInt("livroEscolhido", 52);
    p.setInt("ZeltoMikosAdventure_idiomaSel", idioma);
    app.load("vazia");
    app.eng().instantiate(kTemplateRank);
    app.advance(0.5);
  }
  // Looks the screen up by the name its instance gets. The reference is good only until the next
  // abre, which replaces the screen.
  retornaInfo& r() { return *app.eng().find("Rank(Clone)")->get<retornaInfo>(); }
  // Matches by the start of the command, so "ranking" gathers the national, school and class
  // variants with or without a book. The log grows through the whole test: use back() for the
  // latest call, and compare counts after a second abre.
  std::vector<schoolsvc::LoggedCall> pedidos(const std::string& prefixo) {
    std::vector<schoolsvc::LoggedCall> v;
    for (const auto& c : servico_->service().requestLog())
      if (c.command.starts_with(prefixo)) v.push_back(c);
    return v;
  }
  void escolhe(const std::string& drop, const std::string& opcao) {
    // A failed assertion here leaves only this helper; the calling test goes on and reports its
    // own checks.
    ASSERT_TRUE(d.choose(drop, opcao)) << drop << " " << opcao;
    app.advance(0.5);
  }
  // One entry per row on screen: the row object's name first, then the text of each cell from left
  // to right, as in aluno0, 1, Bia, 7, 500.
  std::vector<std::vector<std::string>> linhas() {
    std::vector<std::vector<std::string>> v;
    for (plat::GameObject* l : d.find("mostraInfo")->children()) {
      std::vector<std::string> c{l->name()};
      for (plat::GameObject* k : l->children()) c.push_back(k->getInChildren<plat::Text>(true)->text);
      v.push_back(c);
    }
    return v;
  }
  // Converts to whole 0-255 channels so that colours can be compared exactly. The row must exist,
  // which is why tests check the number of rows first.
  plat::Color32 fundo(int i) {
    return plat::Color32::from(d.find("mostraInfo")->child(i)->get<plat::Image>()->color);
  }

  plat::TestApp app;
  // Declared after app because it holds on to it.
  plat::Driver d{app};
  fs::path dir_;
  std::unique_ptr<schoolsvc::LocalService> servico_;
};

TEST_F(Rank, AStudentStartsNationalAndEachChoiceSendsItsCommand) {
  abre("601", "N", "Ana");
  auto n = pedidos("ranking");
  // Opening the screen sends exactly one ranking request, even though the class list is fetched as
  // well.
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].command, "ranking_nacional");
  EXPECT_EQ(n[0].param("categoria"), "1");
  EXPECT_EQ(n[0].param("categoria2"), "1");
  EXPECT_EQ(n[0].param("idAluno"), "601");
  // Bia 500, Ana 300, Caio 100: white, grey, white; Ana's own row red with white texts.
  auto l = linhas();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], (std::vector<std::string>{"aluno0", "1", "Bia", "7", "500"}));
  EXPECT_EQ(l[1], (std::vector<std::string>{"aluno1", "2", "Ana", "7", "300"}));
  EXPECT_EQ(fundo(0), (plat::Color32{255, 255, 255, 255}));
  EXPECT_EQ(fundo(1), (plat::Color32{217, 0, 0, 255}));
  EXPECT_EQ(fundo(2), (plat::Color32{255, 255, 255, 255}));
  // The second cell of the second row, Ana's name.
  EXPECT_EQ(plat::Color32::from(d.find("mostraInfo")->child(1)->child(1)->getInChildren<plat::Text>()->color),
            (plat::Color32{255, 255, 255, 255}));
  EXPECT_FALSE(d.visible("TelaLoading"));
  EXPECT_EQ(d.text("rotuloNome"), "Name");
  EXPECT_EQ(d.text("rotuloEscola"), "School");
  EXPECT_EQ(r().dropPais->options[1].text, "My School");

  escolhe("dropLivros", "Orvik 2");
  EXPECT_EQ(pedidos("ranking").back().command, "ranking_nacional_livro");
  // The quotes are part of the value: the service answers a bare 52 with "0".
  EXPECT_EQ(pedidos("ranking").back().param("idLivro"), "'52'");
  ASSERT_EQ(linhas().size(), 1u);  // only Ana has book 52
  // Changing the scope keeps the book already chosen, so the command becomes the school one with a
  // book.
  escolhe("dropPais", "My School");
  auto e = pedidos("ranking").back();
  EXPECT_EQ(e.command, "ranking_escola_livro");
  EXPECT_EQ(e.param("idLivro"), "'52'");
  // Book and school each go out twice, under a plain name and one ending in 2, and both must
  // agree.
  EXPECT_EQ(e.param("idLivro2"), "'52'");
  EXPECT_EQ(e.param("idEscola"), "7");
  EXPECT_EQ(e.param("idEscola2"), "7");
  // Choosing the prompt, the first entry, takes the book filter away and leaves the school scope
  // in place.
  escolhe("dropLivros", "Select the Book");
  EXPECT_EQ(pedidos("ranking").back().command, "ranking_escola");
  // Bia and Ana, the two students of unit 7; Ana is second, so the red row is number 1.
  EXPECT_EQ(linhas().size(), 2u);
  EXPECT_EQ(fundo(1), (plat::Color32{217, 0, 0, 255}));
}

// The header in each language: the choosers' prompts and labels as the screen's table gives them,
// and the column captions, the points' too, in the same language.
TEST_F(Rank, TheHeaderReadsInTheAppsLanguage) {
  struct Caso {
    int idioma;
    std::vector<std::string> textos;  // labels 0..2, the three choosers' captions, name, school, points
  };
  const Caso casos[] = {
      {0, {"Ranking nacional", "Selecione a Turma", "Selecione o Livro", "Ranking Nacional", "Selecione a Turma",
           "Selecione o Livro", "Nome", "Escola", "Pontos"}},
      {1, {"National Ranking", "Select the Class", "Select the Book", "National Ranking", "Select the Class",
           "Select the Book", "Name", "School", "Points"}},
      {2, {"Clasificación nacional", "Selecciona la clase", "Selecciona el libro", "Clasificación Nacional",
           "Selecciona la clase", "Selecciona el libro", "Nombre", "Escuela", "Puntos"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.idioma);
    abre("601", "N", "Ana", c.idioma);
    // Read in the same order as textos, so a difference shows which label is wrong by its
    // position.
    const std::vector<std::string> vistos = {
        d.text("RotulodropPais"), d.text("RotulodropClasse"), d.text("RotulodropLivros"),
        d.text("dropPais"),       d.text("dropClasse"),       d.text("dropLivros"),
        d.text("rotuloNome"),     d.text("rotuloEscola"),     d.text("RotuloPontos")};
    EXPECT_EQ(vistos, c.textos);
  }
  // Without a class list there is no ranking, and the header reads Spanish all the same.
  servico_->service().failCommand("select_lista", schoolsvc::Failure::NoAnswer);
  // The three passes above are still in the log, so the check is that the count does not grow, not
  // that it is zero.
  const size_t antes = pedidos("ranking").size();
  abre("601", "N", "Ana", 2);
  EXPECT_EQ(pedidos("ranking").size(), antes);
  EXPECT_EQ(d.text("RotulodropPais"), "Clasificación nacional");
  EXPECT_EQ(d.text("RotuloPontos"), "Puntos");
}

// Outside the class rankings the grey rows are 233: rows alternate white and grey from the first,
// whoever is logged in, and only the user's own row is red.
TEST_F(Rank, OutsideTheClassRankingsEveryOtherRowIsGrey233) {
  const plat::Color32 branco{255, 255, 255, 255}, cinza{233, 233, 233, 255}, vermelho{217, 0, 0, 255};
  struct Caso {
    const char* codigo;
    const char* nome;
    std::vector<plat::Color32> nacional;  // Bia 500, Ana 300, Caio 100
    std::vector<plat::Color32> escola;    // unit 7: Bia, Ana
  };
  // The user's own row is found by name, not by code: code 601 logged in as "Zé" matches no row
  // and nothing turns red, although 601 is Ana in the data. Caio is red nationally but absent from
  // the school ranking, so no row is red there.
  const Caso casos[] = {
      {"601", "Zé", {branco, cinza, branco}, {branco, cinza}},
      {"603", "Caio", {branco, cinza, vermelho}, {branco, cinza}},
      {"602", "Bia", {vermelho, cinza, branco}, {vermelho, cinza}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    abre(c.codigo, "N", c.nome);
    ASSERT_EQ(pedidos("ranking").back().command, "ranking_nacional");
    // Stops here if a row is missing, since the loop below reaches rows by index.
    ASSERT_EQ(linhas().size(), c.nacional.size());
    for (size_t i = 0; i < c.nacional.size(); ++i) EXPECT_EQ(fundo(static_cast<int>(i)), c.nacional[i]) << i;
    escolhe("dropPais", "My School");
    ASSERT_EQ(pedidos("ranking").back().command, "ranking_escola");
    ASSERT_EQ(linhas().size(), c.escola.size());
    for (size_t i = 0; i < c.escola.size(); ++i) EXPECT_EQ(fundo(static_cast<int>(i)), c.escola[i]) << i;
  }
}

TEST_F(Rank, AStudentsClassesAndTheClassRanking) {
  // A name that is in no row keeps the second row from turning red, so its grey can be checked
  // below.
  abre("601", "N", "Zé");
  auto s = pedidos("select_lista");
  ASSERT_EQ(s.size(), 1u);
  // Compared whole, because the service answers this query only in its expected form, with the
  // code as a bare number.
  EXPECT_EQ(s[0].param("select"), "SELECT GRUPO, ID_PROF FROM gride_alunos_modulo WHERE ID_ALUNO = 601 GROUP BY GRUPO, ID_PROF");
  // Stored as " A1 " and trimmed by the screen.
  EXPECT_EQ(r().nomeClasse, (std::vector<std::string>{"A1"}));
  // The id kept for a class is its teacher's code, not the group's own id, 1.
  EXPECT_EQ(r().idClasse, (std::vector<std::string>{"11"}));
  escolhe("dropClasse", "A1");
  auto g = pedidos("ranking").back();
  EXPECT_EQ(g.command, "ranking_grupo");
  // Since teacher 11 also has B2, choosing A1 brings Caio into the ranking as well, with three
  // rows instead of A1's two.
  EXPECT_EQ(g.param("idGrupo"), "11");
  // Every student of teacher 11's classes; class layout and grey 194.
  auto l = linhas();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], (std::vector<std::string>{"aluno0", "1", "Bia", "7", "500"}));
  EXPECT_EQ(l[2], (std::vector<std::string>{"aluno2", "3", "Caio", "8", "100"}));
  // Class rankings use a darker grey than the 233 of the national and school ones.
  EXPECT_EQ(fundo(1), (plat::Color32{194, 194, 194, 255}));
  escolhe("dropLivros", "Orvik 1");
  EXPECT_EQ(pedidos("ranking").back().command, "ranking_grupo_livro");
  EXPECT_EQ(pedidos("ranking").back().param("idLivro"), "'51'");
}

TEST_F(Rank, ATeachersClassesComeFromTheSecondRequest) {
  abre("11", "S", "Prof Onze");
  auto s = pedidos("select_lista");
  ASSERT_EQ(s.size(), 2u);
  // The second query filters by the teacher's column instead of the student's, with the same code.
  EXPECT_NE(s[1].param("select").find("WHERE IDPROF = 11 GROUP"), std::string::npos);
  EXPECT_EQ(r().nomeClasse, (std::vector<std::string>{"A1", "B2"}));
  // Two class requests still lead to a single ranking request.
  EXPECT_EQ(pedidos("ranking").size(), 1u);
}

TEST_F(Rank, ACoordinatorHasNoClassesAndStartsNational) {
  abre("21", "O", "Olga");
  EXPECT_TRUE(pedidos("select_lista").empty());
  ASSERT_EQ(pedidos("ranking").size(), 1u);
  EXPECT_EQ(pedidos("ranking")[0].command, "ranking_nacional");
  // Only the prompt is in the class chooser.
  EXPECT_EQ(r().dropClasse->options.size(), 1u);
}

// The code goes into the class query as a bare number, so one with anything else in it sends no
// query at all. The ranking is requested all the same, unlike when the query is sent and gets no
// answer.
TEST_F(Rank, ACodeThatIsNoNumberSendsNoClassQuery) {
  abre("601 OR 1=1", "N", "Ana");
  EXPECT_TRUE(pedidos("select_lista").empty());
  EXPECT_TRUE(r().nomeClasse.empty());
  EXPECT_EQ(pedidos("ranking").size(), 1u);
}

TEST(RankServico, OnlyTheAppsClassQueryIsAnswered) {
  schoolsvc::LocalService s(semeia().string());
  // Sends a class query the way the screen does, encoded and with the two column names, and
  // returns the raw answer.
  auto pede = [&](const std::string& select) {
    return s.payload("/zeltoqesknew/ws/executa.aspx?comando=select_lista&select=" + plat::percentEncode(select) +
                     "&qtdColumn=2&nome_column1=GRUPO&nome_column2=ID_PROF");
  };
  const std::string base = "SELECT GRUPO, ID_PROF FROM gride_alunos_modulo WHERE ";
  // Each row of the answer starts with '*' and its columns are separated by '|': Caio's one class
  // is B2, taught by 11.
  EXPECT_EQ(pede(base + "ID_ALUNO = 603 GROUP BY GRUPO, ID_PROF"), "*B2|11");
  // The service returns the name with its spaces; trimming is the screen's work.
  EXPECT_EQ(pede(base + "IDPROF = 11 GROUP BY GRUPO, ID_PROF"), "* A1 |11*B2|11");
  // Each one departs from the accepted form in a single way: an added condition, a quoted number,
  // a second statement, a different column. All get the plain "0".
  for (const char* ruim : {"ID_ALUNO = 603 OR 1=1 GROUP BY GRUPO, ID_PROF", "ID_ALUNO = '603' GROUP BY GRUPO, ID_PROF",
                           "ID_ALUNO = 603; DROP TABLE accounts GROUP BY GRUPO, ID_PROF", "NOME = 603 GROUP BY GRUPO, ID_PROF"})
    EXPECT_EQ(pede(base + ruim), "0") << ruim;
  EXPECT_EQ(pede("SELECT * FROM accounts"), "0");
  EXPECT_EQ(s.payload("/zeltoqesknew/ws/executa.aspx?comando=ranking_nacional_livro&categoria=1&idLivro=52&categoria2=1&idAluno=601"),
            "0");
  // With the quotes the book is accepted, even without the second pair of parameters the screen
  // sends. Only Ana has book 52 in unit 7, so there is one row, and here '*' ends a row instead of
  // starting it.
  EXPECT_EQ(s.payload("/zeltoqesknew/ws/executa.aspx?comando=ranking_escola_livro&idLivro='52'&idEscola=7&idAluno=601"),
            "601|Ana|7|300|1*");
}

}  // namespace
}  // namespace services
