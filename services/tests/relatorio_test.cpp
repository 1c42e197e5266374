// The activity report and its calendar, driven as a person would against the stand-in service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/localtime.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_snap.h"
#include "platform/ui/tween.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "services/calendario.h"
#include "services/relatorio.h"
#include "services/scenes.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Filled by position in braces, so the order of the fields matters: date, book, activity, lesson,
// score. Activity and lesson have defaults, so most tests give just a date and a book.
struct Registro {
  std::string data, livro, trabalho = "Zelto Dictation", nivel = "Lesson 1";
  std::string score = "";  // the record's number when empty
};

// Student 601 (books New Orvik 1 and 2), student 602 (no book), staff 31.
fs::path semeia(const std::string& nome, const std::vector<Registro>& registros) {
  // The test's name and the process id keep tests that run at the same time apart, and a leftover
  // folder of the same name is removed first.
  fs::path dir = fs::temp_directory_path() / ("relatorio-" + nome + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The stream is a temporary, so the file is written and closed by the end of the statement,
  // before a service can read it.
  std::ofstream(dir / "accounts.json")
      << R"([{"usuario": "ana", "senha": "a", "codigo": "601", "tipo": "N", "nome": "Ana", "unidade": 7, "pais": 1,
   "sexo": "2", "email": "a@x.example", "livros": [{"id": 51, "nome": "New Orvik 1"}, {"id": 52, "nome": "New Orvik 2"}]},
  {"usuario": "bia", "senha": "b", "codigo": "602", "tipo": "N", "nome": "Bia", "unidade": 7, "pais": 1,
   "sexo": "2", "email": "b@x.example", "livros": []},
  {"usuario": "rui", "senha": "c", "codigo": "31", "tipo": "C", "nome": "Rui", "unidade": 7, "pais": 1,
   "sexo": "1", "email": "r@x.example", "livros": []}])";
  // Ties the Lab book Kestrio 1 to book 52, so that a chart request for New Orvik 2 also brings
  // the Lab lessons.
  std::ofstream(dir / "lab_books.json") << R"({"Kestrio 1": 52})";
  std::ofstream w(dir / "works.json");
  w << "[";
  for (size_t i = 0; i < registros.size(); ++i) {
    const Registro& r = registros[i];
    // The hour stays 10 and the minute is the index modulo 60, so record 7 is at 10:07:00 and
    // scores 7% unless it names its own. Fields are pasted in as they are: a quote or backslash in
    // one would break the JSON.
    w << (i ? ",\n" : "") << R"({"id_aluno": "601", "data": ")" << r.data << R"(", "hora": "10:)" << (i % 60 < 10 ? "0" : "")
      << i % 60 << R"(:00", "saida": "10:30:00", "trabalho": ")" << r.trabalho << R"(", "livro": ")" << r.livro
      << R"(", "score": ")" << (r.score.empty() ? std::to_string(i) + "%" : r.score) << R"(", "nivel": ")" << r.nivel << R"("})";
  }
  w << "]";
  // The folder is left to the caller; the fixture deletes it in TearDown.
  return dir;
}

// Plays a login by writing what the screen reads, so it must run before the screen is
// instantiated. Name and books are the same for every code; what differs for student 602 comes
// from the service.
void entra(const char* codigo, const char* tipo, int idioma) {
  auto& p = plat::prefs();
  p.setString("AlunoLogado", std::string(codigo) + "*" + tipo + "*Ana*7*ana*1*01/01/2010*2*0*1*a@x.example*");
  p.setString("CodAluno", codigo);
  p.setString("Nome", "Ana");
  p.setString("NomeLivrosCadastrados", "New Orvik 1|New Orvik 2");
  p.setString("IdLivrosCadastrados", "51|52");
  p.setInt("ZeltoMikosAdventure_idiomaSel", idioma);
}

// Runs the report against a service inside the process, which answers from files written for the
// test. Tests call abre with their records, act by taps or direct calls, and check both the screen
// and the requests that the service logged.
class Relatorio : public ::testing::Test {
 protected:
  // Opens no screen, because each test first has to say which records, user and language it wants.
  void SetUp() override {
    plat::setFixedNow({2025, 9, 15, 9, 0, 0});
    services::registerScenes();
    plat::Registry::addScene("vazia", [](plat::Scene& s) { s.create("Raiz"); });
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::useWallClock();
    // The path is empty when a test never called abre, and then there is nothing to delete.
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  void abre(const std::vector<Registro>& registros, const char* codigo = "601", const char* tipo = "N",
            int idioma = 1) {
    // The order matters: the files are there before the service that reads them, and the service
    // and the login before the screen, which may send its first request on opening.
    dir_ = semeia(::testing::UnitTest::GetInstance()->current_test_info()->name(), registros);
    servico_ = std::make_unique<schoolsvc::LocalService>(dir_.string());
    entra(codigo, tipo, idioma);
    app.load("vazia");
    app.eng().instantiate(kTemplateRelatorio);
    app.advance(0.5);
  }
  GraficosRelatorios& g() { return *app.eng().find("CanvasRelatorio")->get<GraficosRelatorios>(); }
  Calendar& cal() { return *app.eng().find("Calendario")->get<Calendar>(); }
  // Covers everything since the service was made, in the order of the log, so the counts grow
  // through a test.
  std::vector<schoolsvc::LoggedCall> pedidos(const std::string& comando) {
    std::vector<schoolsvc::LoggedCall> v;
    for (const auto& c : servico_->service().requestLog())
      if (c.command == comando) v.push_back(c);
    return v;
  }
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << nome << ": " << r.error;
    app.advance(0.5);
  }
  // The rows of a page, each as its seven texts.
  std::vector<std::vector<std::string>> linhas(int pagina) {
    // Empty when the page has not been made. Columns follow the screen and not the record: 0 date,
    // 1 time, 2 book, 3 activity, 4 lesson, 5 hits, 6 exit.
    std::vector<std::vector<std::string>> v;
    plat::GameObject* p = app.eng().find("Pagina " + std::to_string(pagina));
    if (!p) return v;
    for (plat::GameObject* l : p->child(0)->child(0)->child(0)->children()) {
      std::vector<std::string> campos;
      for (plat::GameObject* c : l->children()) campos.push_back(c->getInChildren<plat::Text>(true)->text);
      v.push_back(campos);
    }
    return v;
  }
  // A button without a text gives an empty string, so the list keeps one entry for each button.
  std::vector<std::string> botoesPagina() {
    std::vector<std::string> v;
    for (plat::GameObject* b : d.find("objHorizontalbtnPaginacao")->children())
      v.push_back(b->getInChildren<plat::Text>(true) ? b->getInChildren<plat::Text>(true)->text : "");
    return v;
  }
  // Joins the cell's name and its number, as in "Prev_Day 1=28". The number is the second child;
  // the first holds the image.
  std::vector<std::string> celulas() {
    std::vector<std::string> v;
    for (plat::GameObject* c : d.find("DOMContainer")->children())
      v.push_back(c->name() + "=" + c->child(1)->get<plat::Text>()->text);
    return v;
  }

  plat::TestApp app;
  plat::Driver d{app};
  fs::path dir_;
  std::unique_ptr<schoolsvc::LocalService> servico_;
};

// Days run from 01 to 09 and start over, so the single leading zero is right for every index.
std::vector<Registro> orvik(int n, const std::string& livro = "New Orvik 2") {
  std::vector<Registro> v;
  for (int i = 0; i < n; ++i) v.push_back({"0" + std::to_string(1 + i % 9) + "/09/2025", livro});
  return v;
}

TEST_F(Relatorio, AStudentsReportComesInPagesOfFiftyLatestFirstAndKeepsOnlyOrvikBooks) {
  std::vector<Registro> r = orvik(120);
  // The two books to be dropped stand among the good records, not at an end. Of 122 records 120
  // remain, which makes pages of 50, 50 and 20.
  r.insert(r.begin() + 7, {"02/09/2025", "Grendo 1"});
  r.insert(r.begin() + 9, {"02/09/2025", "Lab Teens 3"});
  abre(r);
  // The default period is the month that ends on the fixed day.
  EXPECT_EQ(d.text("DataInicial"), "15/08/2025");
  EXPECT_EQ(d.text("DataFinal"), "15/09/2025");
  ASSERT_EQ(pedidos("LivroAlunoRelatorio").size(), 1u);
  EXPECT_EQ(pedidos("LivroAlunoRelatorio")[0].param("id_aluno"), "601");
  const auto& op = g().DropDownLivros->options;
  std::vector<std::string> nomes;
  for (const auto& o : op) nomes.push_back(o.text);
  // The blank first entry stands for no choice. The student's own books come next, then the Orvik
  // books the student does not have.
  EXPECT_EQ(nomes, (std::vector<std::string>{"", "New Orvik 1", "New Orvik 2", "Orvik 3", "Orvik 4"}));

  toca("btnGerarRelatorio");
  auto t = pedidos("trabalhos_aluno");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].param("usuario"), "601");
  EXPECT_EQ(t[0].param("data1"), "15/08/2025");
  EXPECT_EQ(t[0].param("data2"), "15/09/2025");
  EXPECT_EQ(linhas(1).size(), 50u);
  EXPECT_EQ(linhas(2).size(), 50u);
  EXPECT_EQ(botoesPagina(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(d.visible("Texto 4"));
  // The reply is by date and time: its last record is the latest, 09/09 at the highest minute.
  const auto primeira = linhas(1)[0];
  EXPECT_EQ(primeira[0], "09/09/2025");
  EXPECT_EQ(primeira[2], "New Orvik 2");
  EXPECT_EQ(primeira[3], "Zelto Dictation");
  EXPECT_EQ(primeira[4], "Lesson 1");
  EXPECT_EQ(primeira[6], "10:30:00");
  // The last page's rows are there once a person turns to it.
  toca("btnProximo");
  toca("btnProximo");
  // Page 3 gets its rows as it becomes the page shown or a neighbour, and page 2, now beside it,
  // keeps its own.
  EXPECT_EQ(linhas(3).size(), 20u);
  EXPECT_EQ(linhas(2).size(), 50u);
  // A second generate rebuilds from scratch.
  toca("btnGerarRelatorio");
  // Started from the last page, so buttons or rows left from the first report would show up here
  // as extras.
  EXPECT_EQ(botoesPagina(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(linhas(1).size(), 50u);
}

// A page shows what its height holds; the bar at its right brings up the rest, down to the
// fiftieth row, and the page stays where it was.
TEST_F(Relatorio, ThePagesBarScrollsItsRowsDownToTheLast) {
  abre(orvik(120));
  toca("btnGerarRelatorio");
  const plat::Rect vista = d.find("ScrollRectPaginacao")->worldRect();
  const plat::Rect pagina = d.find("Pagina 1")->worldRect();
  plat::GameObject* linhas = d.find("Pagina 1")->child(0)->child(0)->child(0);
  ASSERT_EQ(linhas->childCount(), 50u);
  // A row counts as seen only if it lies wholly inside the view, with half a pixel of tolerance.
  // The rectangle is read on each call because scrolling moves the rows.
  auto seVe = [&](size_t i) {
    const plat::Rect r = linhas->child(i)->worldRect();
    return r.y >= vista.y - 0.5f && r.y + r.h <= vista.y + vista.h + 0.5f;
  };
  EXPECT_TRUE(seVe(0));
  EXPECT_FALSE(seVe(49)) << "fifty rows are more than a page's height";
  const std::string barra = "Pagina 1/Rolagem/BarraRolagem";
  ASSERT_NE(d.find(barra), nullptr);
  // One drag of 500 pixels need not reach the end, so up to six are made, stopping as soon as the
  // row is in view.
  for (int i = 0; i < 6 && !seVe(49); ++i) {
    const plat::Vec2 de = d.screenPoint(d.find(barra));
    ASSERT_TRUE(d.dragTo(barra, de + plat::Vec2{0, 500}));
    app.advance(0.2);
  }
  EXPECT_TRUE(seVe(49)) << "the last row comes into the view";
  EXPECT_FALSE(seVe(0));
  // Pages lie side by side, so an unchanged x shows that the vertical drag did not move the strip.
  EXPECT_EQ(d.find("Pagina 1")->worldRect().x, pagina.x) << "the bar does not turn the page";
  for (int i = 0; i < 6 && !seVe(0); ++i) {
    const plat::Vec2 de = d.screenPoint(d.find(barra));
    ASSERT_TRUE(d.dragTo(barra, de + plat::Vec2{0, -500}));
    app.advance(0.2);
  }
  EXPECT_TRUE(seVe(0)) << "and back up to the first";
}

// A long history: pages made around the one shown, rows only on it and its neighbours, and every
// record met once, in order, as a person pages through with the buttons, a swipe and the arrows.
TEST_F(Relatorio, ALongHistoryPagesThroughEveryRecordWithRowsOnlyAroundThePageShown) {
  // 24 full pages hold 1200 records, and 34 are left for the last.
  constexpr int kRegistros = 1234;  // 25 pages, the last of 34 rows
  std::vector<Registro> r;
  for (int i = 0; i < kRegistros; ++i) {
    char data[16];
    // Sixty records share a day, one for each minute: record 130 falls on 03/09 at 10:10. After
    // fourteen days, at record 840, the dates start again, so some records have equal date and
    // time.
    std::snprintf(data, sizeof data, "%02d/09/2025", 1 + i / 60 % 14);
    r.push_back({data, "New Orvik 1"});
    // The index serves as the score and so identifies a record in the hits column, even where date
    // and time are equal.
    r.back().score = std::to_string(i);
  }
  abre(r);
  toca("btnGerarRelatorio");
  plat::GameObject* content = d.find("ScrollRectPaginacao/Content");
  // Adds up the rows of all the pages that exist at the moment, not only those of the page shown.
  auto linhasFeitas = [&] {
    size_t n = 0;
    for (plat::GameObject* p : content->children()) n += p->child(0)->child(0)->child(0)->childCount();
    return n;
  };
  const float esquerda = d.find("ScrollRectPaginacao")->worldRect().x;
  // The page shown is the one whose left edge meets the view's. "Pagina 12" without its first
  // seven characters gives 12; the result is 0 while the strip rests on no page.
  auto mostrada = [&] {
    for (plat::GameObject* p : content->children())
      if (std::abs(p->worldRect().x - esquerda) < 0.5f) return std::stoi(p->name().substr(7));
    return 0;
  };
  EXPECT_EQ(botoesPagina(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  std::vector<std::string> vistos;
  std::vector<size_t> porPagina;
  for (int pagina = 1; pagina <= 25; ++pagina) {
    ASSERT_EQ(mostrada(), pagina);
    // Three pages of fifty: the one shown and a neighbour on each side.
    EXPECT_LE(linhasFeitas(), 150u) << "page " << pagina;
    for (const auto& l : linhas(pagina)) vistos.push_back(l[5]);
    porPagina.push_back(linhas(pagina).size());
    if (pagina == 25) break;
    // Takes turns between the three ways to move on: the arrow from pages 1, 4, 7, the numbered
    // button from 2, 5, 8, and a swipe to the left from 3, 6, 9, and so on.
    if (pagina % 3 == 1) {
      toca("btnProximo");
    } else if (pagina % 3 == 2) {
      toca("btnPagina " + std::to_string(pagina + 1));
    } else {
      const plat::Vec2 centro = d.screenPoint(d.find("ScrollRectPaginacao"));
      ASSERT_TRUE(d.dragTo("ScrollRectPaginacao", centro + plat::Vec2{-200, 0}));
      app.advance(0.5);
    }
    // The page shown keeps its button in the middle of the nine, but near the ends.
    const std::vector<std::string> botoes = botoesPagina();
    ASSERT_EQ(botoes.size(), 9u);
    // The loop's counter still holds the page just left, hence the + 1. Page 10 gives buttons 6 to
    // 14; page 25 would give 21, which is held at 17 so that nine buttons still fit.
    const int primeiro = std::clamp(pagina + 1 - 4, 1, 25 - 8);
    EXPECT_EQ(botoes.front(), std::to_string(primeiro)) << "page " << pagina + 1;
  }
  EXPECT_EQ(porPagina.front(), 50u);
  EXPECT_EQ(porPagina.back(), 34u);
  // Every record once, in the report's order (latest first).
  ASSERT_EQ(vistos.size(), static_cast<size_t>(kRegistros));
  std::vector<std::string> ordem;
  // The order is taken from the list itself, because records with equal date and time leave more
  // than one order possible by date.
  for (size_t i = 0; i < g().ListaInfo.size(); ++i) ordem.push_back(g().ListaInfo[i].Acertos);
  EXPECT_EQ(vistos, ordem);
  std::vector<std::string> todos = vistos;
  std::sort(todos.begin(), todos.end());
  // On sorted values, unique returns the end only if no two are equal. The comparison above would
  // miss a record that stood twice in the list itself.
  EXPECT_EQ(std::unique(todos.begin(), todos.end()), todos.end()) << "a record shown twice";
  // And back to the first page by the buttons and the back arrow.
  for (int i = 0; i < 12 && mostrada() > 1; ++i) toca("btnPagina " + botoesPagina().front());
  // Each tap took the leftmost button, which leads from 25 through 17, 13, 9 and 5 to 1: five taps
  // of the twelve allowed.
  EXPECT_EQ(mostrada(), 1);
  EXPECT_EQ(linhas(1).size(), 50u);
  // The first page had lost its rows on the way and must come back with the same record on top.
  EXPECT_EQ(linhas(1)[0][5], vistos[0]);
}

TEST_F(Relatorio, ThePageStripSnapsToAPageAndTheIndicatorMarksItsButton) {
  abre(orvik(120));
  toca("btnGerarRelatorio");
  const float esquerda = d.find("ScrollRectPaginacao")->worldRect().x;
  // Looks up all three pages by name, so it only fits a report whose three pages all exist.
  auto mostrada = [&] {
    for (int i = 1; i <= 3; ++i)
      if (std::abs(d.find("Pagina " + std::to_string(i))->worldRect().x - esquerda) < 0.5f) return i;
    return 0;
  };
  // Joins the texts of all the buttons in the marking colour, so two marked buttons would read
  // "12" and none would read as empty.
  auto marcado = [&] {
    std::string v;
    const plat::Color c = d.find("objHorizontalbtnPaginacao")->get<plat::PageIndicator>()->currentColor;
    for (plat::GameObject* b : d.find("objHorizontalbtnPaginacao")->children())
      if (b->get<plat::Image>()->color == c) v += b->getInChildren<plat::Text>(true)->text;
    return v;
  };
  EXPECT_EQ(mostrada(), 1);
  EXPECT_EQ(marcado(), "1");
  const plat::Vec2 centro = d.screenPoint(d.find("ScrollRectPaginacao"));
  // Far enough to turn one page, unlike the drag of 30 pixels further down.
  ASSERT_TRUE(d.dragTo("ScrollRectPaginacao", centro + plat::Vec2{-200, 0}));
  app.advance(0.5);
  EXPECT_EQ(mostrada(), 2);
  EXPECT_EQ(marcado(), "2");
  ASSERT_TRUE(d.dragTo("ScrollRectPaginacao", centro + plat::Vec2{-30, 0}));  // too short: back to page 2
  app.advance(0.5);
  EXPECT_EQ(mostrada(), 2);
  toca("btnPagina 3");
  EXPECT_EQ(mostrada(), 3);
  EXPECT_EQ(marcado(), "3");
  toca("btnProximo");  // no page after the last
  EXPECT_EQ(mostrada(), 3);
  toca("btnVoltar");
  EXPECT_EQ(mostrada(), 2);
  EXPECT_EQ(marcado(), "2");
  // A new report starts at its first page; while it is pending, neither snapping nor marks.
  g().ChamaBuscaInformacoes();
  // Read before a frame has run, while the request is still pending. Both parts have to rest then,
  // as the pages and buttons they work on are about to be replaced.
  EXPECT_FALSE(d.find("ScrollRectPaginacao")->get<plat::ScrollSnap>()->enabled());
  EXPECT_FALSE(d.find("objHorizontalbtnPaginacao")->get<plat::PageIndicator>()->enabled());
  app.advance(0.5);
  EXPECT_EQ(mostrada(), 1);
  EXPECT_EQ(marcado(), "1");
}

TEST_F(Relatorio, OnlyOtherBooksShowTheNoticeAndOneEmptyPage) {
  abre({{"02/09/2025", "Grendo 1"}, {"03/09/2025", "Lab Teens 3"}});
  toca("btnGerarRelatorio");
  EXPECT_TRUE(d.visible("Texto 4"));
  EXPECT_EQ(d.text("Texto 4"), "There is no data to display");
  // Even with every record dropped there is one page and its button, so the strip is never without
  // a page.
  EXPECT_EQ(botoesPagina(), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(linhas(1).empty());
}

TEST_F(Relatorio, TheLanguageFilterGoesByTheBooksName) {
  abre({{"02/09/2025", "Orvik 3"}, {"03/09/2025", "Orvik 3 Português"}, {"04/09/2025", "Orvik 4 Español"}});
  // These numbers are not those of the language preference: here 1 is a Portuguese book, while
  // preference 1 is English. A name without a language word gives 0.
  EXPECT_EQ(idiomaDoLivro("Dictate Chiquito"), 2);
  EXPECT_EQ(idiomaDoLivro("Dictate It"), 2);
  EXPECT_EQ(idiomaDoLivro("Dictate"), 0);
  EXPECT_EQ(idiomaDoLivro("Orvik Portugues"), 1);
  toca("btnGerarRelatorio");
  // The list stands on English, so the books marked as Portuguese and Spanish drop out and one of
  // three remains.
  ASSERT_EQ(linhas(1).size(), 1u);
  EXPECT_EQ(linhas(1)[0][2], "Orvik 3");
}

TEST_F(Relatorio, StaffGetTheReportButNoChartsAndNoBookRequest) {
  abre(orvik(3), "31", "C");
  EXPECT_TRUE(pedidos("LivroAlunoRelatorio").empty());
  // The button stays on screen for staff, but it cannot be pressed and its image is almost
  // transparent, with an alpha of 20 out of 255.
  EXPECT_FALSE(g().btnGrafico->interactable);
  const plat::Color32 c = plat::Color32::from(d.find("btnGrafico")->child(1)->get<plat::Image>()->color);
  EXPECT_EQ(c, (plat::Color32{255, 255, 225, 20}));
  // No book request is sent for staff, so no reply would come to take the cover away; it must not
  // be up at all.
  EXPECT_FALSE(d.visible("TelaLoad"));
}

TEST_F(Relatorio, AStudentWithoutBooksSeesTheNotice) {
  abre(orvik(3), "602", "N");
  EXPECT_TRUE(d.visible("Texto 4"));
  // The preferences still name two books for this student, so the empty list comes from the
  // service's answer.
  EXPECT_TRUE(g().ListaLivros.empty());
}

TEST_F(Relatorio, OnlyTheLaterOfTwoPendingRequestsShowsItsRows) {
  // Three records lie in the default period and one in July, so the rows tell which of the two
  // requests was drawn.
  std::vector<Registro> r = orvik(3);
  r.push_back({"20/07/2025", "Orvik 4"});
  abre(r);
  g().ChamaBuscaInformacoes();  // 15/08 to 15/09: three rows
  g().FechaCalendario("");
  // Decides which field FechaCalendario fills: 1 is the end date and 0 the start date. It has to
  // be set before each call.
  g().idCampoDataIniFim = 1;
  g().FechaCalendario("31/07/2025");
  g().idCampoDataIniFim = 0;
  g().FechaCalendario("01/07/2025");
  // No frame runs between the two requests, so the first is still unanswered when the second goes
  // out.
  g().ChamaBuscaInformacoes();  // July: one row
  app.advance(0.5);
  // Both reached the service, so it is the screen that drops the older reply; drawing both would
  // give four rows.
  EXPECT_EQ(pedidos("trabalhos_aluno").size(), 2u);
  ASSERT_EQ(linhas(1).size(), 1u);
  EXPECT_EQ(linhas(1)[0][2], "Orvik 4");
  EXPECT_EQ(botoesPagina(), (std::vector<std::string>{"1"}));
}

TEST_F(Relatorio, TheEnglishAndSpanishTexts) {
  abre({});
  EXPECT_EQ(d.text("Texto 1"), "Activities Report: Ana");
  EXPECT_EQ(d.text("btnGerarRelatorio"), "Generate Report");
  EXPECT_EQ(d.text("Texto 3"), "* The 'Hits' field does not apply to this activity.");
  std::vector<std::string> topo;
  for (plat::GameObject* c : d.find("ContentTopo")->children()) topo.push_back(c->getInChildren<plat::Text>()->text);
  EXPECT_EQ(topo, (std::vector<std::string>{"Date", "Time", "Book", "Mode", "Lesson", "Hits", "Exit"}));
  EXPECT_EQ(g().DropdownIdioma->options[0].text, "English");
  EXPECT_EQ(g().DropdownIdioma->captionText->text, "English");
  // The canvas sits under the root of the instantiated screen, so its parent is destroyed. The
  // frame after it lets that take effect, so that later lookups find only the new screen.
  app.eng().destroy(app.eng().find("CanvasRelatorio")->parent());
  app.runFrames(1);
  // Changed while no report is open, because the texts are chosen when the screen starts.
  plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", 2);
  app.eng().instantiate(kTemplateRelatorio);
  app.advance(0.5);
  EXPECT_EQ(g().camposParaTraduzir[4]->text, "No hay datos para mostrar");
  EXPECT_EQ(g().rotuloRelatorio[4], "Lección");
}

TEST_F(Relatorio, TheLayoutRuleByTheScreensAspect) {
  // The sizes are 4:3, 2:1, 16:9 and 1.99:1. The last is just short of 2:1 and falls under the
  // same rule as 16:9, which pins the edge between the two.
  struct Caso {
    int w, h;
    float graficos, calendario;
  } casos[] = {{1024, 768, 0, 1}, {2160, 1080, 0.5f, 1}, {1920, 1080, 0.5f, 0.5f}, {1990, 1000, 0.5f, 0.5f}};
  for (const Caso& c : casos) {
    // Set before the screen opens, since the rule is applied to the size found then.
    plat::Input::setScreenSize(c.w, c.h);
    abre({});
    EXPECT_EQ(g().escalaGraficos->matchWidthOrHeight, c.graficos) << c.w << "x" << c.h;
    EXPECT_EQ(g().escalaCalendario->matchWidthOrHeight, c.calendario) << c.w << "x" << c.h;
    // Let go before the next round, because assigning a new service in abre would build it while
    // the old one still existed.
    servico_.reset();
  }
  // The screen size is shared by the process, so it goes back to 1920 by 1080 for later tests.
  // Divided by 120, that is the 16 to 9 checked next.
  plat::Input::setScreenSize(1920, 1080);
  EXPECT_EQ(plat::screenAspect(), (plat::Aspect{16, 9}));
}

TEST_F(Relatorio, TheCloseButtonDestroysTheScreen) {
  abre({});
  toca("btnFecharRelatorio");
  EXPECT_EQ(app.eng().find("CanvasRelatorio"), nullptr);
}

// ------------------------------------------------------------------ calendar

TEST_F(Relatorio, TheCalendarFillsTheFieldItWasOpenedFor) {
  plat::setFixedNow({2025, 9, 15, 9, 0, 0});
  abre({});
  // The field that is tapped decides where the chosen day goes; the other must keep its date.
  toca("DataFinal");
  ASSERT_TRUE(d.visible("Calendario"));
  EXPECT_EQ(d.text("currentMonth"), "SEPTEMBER");
  toca("Day 7");
  EXPECT_FALSE(d.visible("Calendario"));
  EXPECT_EQ(d.text("DataFinal"), "07/09/2025");
  EXPECT_EQ(d.text("DataInicial"), "15/08/2025");
  toca("DataInicial");
  // One step back lands in August, so the calendar had opened on September although this field
  // held a date in August.
  toca("prevMonth");
  toca("Day 3");
  EXPECT_EQ(d.text("DataInicial"), "03/08/2025");
  EXPECT_EQ(d.text("DataFinal"), "07/09/2025");
}

TEST_F(Relatorio, TheGridStartsOnTheRightWeekday) {
  // The number of leading cells is the weekday of the first, with Sunday as 0. 1 March 2021 was a
  // Monday and needs one cell, 28 February; 1 June 2025 was a Sunday and needs none.
  struct Caso {
    int ano, mes;
    std::vector<std::string> anteriores;
    int dias;
  } casos[] = {
      {2021, 3, {"Prev_Day 1=28"}, 31},
      {2024, 3, {"Prev_Day 1=25", "Prev_Day 2=26", "Prev_Day 3=27", "Prev_Day 4=28", "Prev_Day 5=29"}, 31},
      {2025, 6, {}, 30},
      {2025, 11, {"Prev_Day 1=26", "Prev_Day 2=27", "Prev_Day 3=28", "Prev_Day 4=29", "Prev_Day 5=30", "Prev_Day 6=31"}, 30},
  };
  abre({});
  toca("DataInicial");
  for (const Caso& c : casos) {
    // UpdateCalendar builds the grid from targetDate, so the date is set first. The frame after it
    // lets the change of cells finish before they are counted.
    cal().targetDate = {c.ano, c.mes, 10};
    cal().UpdateCalendar();
    app.runFrames(1);
    const auto v = celulas();
    // Cells of the month before plus the month's own days, with none after the last day. It is an
    // ASSERT because the lines below index into the list by these sizes.
    ASSERT_EQ(v.size(), c.anteriores.size() + c.dias) << c.ano << "-" << c.mes;
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + c.anteriores.size()), c.anteriores) << c.mes;
    EXPECT_EQ(v[c.anteriores.size()], "Day 1=1");
    EXPECT_EQ(v.back(), "Day " + std::to_string(c.dias) + "=" + std::to_string(c.dias));
  }
}

TEST_F(Relatorio, MonthNamesWrapAndTodaysCellOnlyInTheCurrentMonth) {
  // Set before the calendar opens, so that both its first month and its idea of today come from
  // the 31st, a day that February lacks.
  plat::setFixedNow({2025, 1, 31, 9, 0, 0});
  abre({}, "601", "N", 0);
  toca("DataInicial");
  EXPECT_EQ(d.text("currentMonth"), "JANEIRO");
  // The month before January is December: the name wraps round the end of the list.
  EXPECT_EQ(d.text("prevMonth"), "DEZEMBRO");
  EXPECT_EQ(d.text("DiaSemana 1"), "S");
  // A cell marks today when its image has the colour of the DOM_selected template. The cell is
  // looked up on each call because changing the month replaces the cells.
  auto hoje = [&](int dia) {
    return d.find("DOMContainer")->findChild("Day " + std::to_string(dia))->child(0)->get<plat::Image>()->color ==
           cal().DOM_selected->child(0)->get<plat::Image>()->color;
  };
  EXPECT_TRUE(hoje(31));
  EXPECT_FALSE(hoje(30));
  toca("nextMonth");  // 31 January + 1 month: 28 February
  // The day is cut to the length of the new month and stays there: going on to March keeps 28 and
  // does not return to 31.
  EXPECT_EQ(cal().targetDate.day, 28);
  EXPECT_EQ(celulas().back(), "Day 28=28");
  toca("nextMonth");
  EXPECT_FALSE(hoje(28));
  // March has a 31st too, but today's number in another month is not today.
  EXPECT_FALSE(hoje(31));
  cal().targetDate = {2026, 1, 31};
  cal().UpdateCalendar();
  EXPECT_FALSE(hoje(31));  // same day and month, another year
  // Steps back from a day that February lacks, to check the same cut in the other direction.
  cal().targetDate = {2025, 3, 31};
  cal().UpdateCalendar();
  toca("prevMonth");
  EXPECT_EQ(cal().targetDate.month, 2);
  EXPECT_EQ(cal().targetDate.day, 28);
  EXPECT_EQ(d.text("currentMonth"), "FEVEREIRO");

  plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", 1);
  Calendar& c = cal();
  // Called by hand so that the open calendar reads the language preference again.
  c.Start();
  // From December the next month has to wrap to the first name, the counterpart of the wrap
  // checked in January.
  c.targetDate = {2025, 12, 1};
  c.UpdateCalendar();
  EXPECT_EQ(d.text("nextMonth"), "JANUARY");
  EXPECT_EQ(d.text("DiaSemana 1"), "M");
}

TEST_F(Relatorio, ClicksRaiseOneNotificationByButtonAndCount) {
  abre({});
  toca("DataInicial");
  Calendar& c = cal();
  std::vector<std::string> visto;
  c.OnButtonClicked.add([&](ButtonEventData&) { visto.push_back("click"); });
  c.OnButtonRightClicked.add([&](ButtonEventData&) { visto.push_back("right"); });
  // The events are made by hand because taps cannot give every button and count. In them button 0
  // raises the click, button 1 the right click, and button 2 nothing.
  plat::PointerEvent e;
  ButtonEventData dados;
  e.button = 0;
  e.clickCount = 2;
  c.SendClickEvents(e, dados);  // no double-click subscriber: nothing at all
  EXPECT_TRUE(visto.empty());
  // The id is kept because the subscription is removed by it further down.
  const size_t id = c.OnButtonDoubleClicked.add([&](ButtonEventData&) { visto.push_back("double"); });
  c.SendClickEvents(e, dados);
  e.clickCount = 1;
  c.SendClickEvents(e, dados);
  e.button = 1;
  c.SendClickEvents(e, dados);
  e.button = 2;
  c.SendClickEvents(e, dados);
  // Four calls gave three entries: the double click did not also raise a plain click, and button 2
  // raised nothing.
  EXPECT_EQ(visto, (std::vector<std::string>{"double", "click", "right"}));
  c.OnButtonDoubleClicked.remove(id);
  e.button = 0;
  // Without a double-click subscriber, a count of three is not turned into a plain click either,
  // so the list keeps its three entries.
  e.clickCount = 3;
  c.SendClickEvents(e, dados);
  EXPECT_EQ(visto.size(), 3u);
  // A tap on a day cell goes through its CalendarButton.
  toca("Day 4");
  EXPECT_EQ(visto.back(), "click");
}

TEST_F(Relatorio, DayEventsAndPicturesSurviveMonthChanges) {
  abre({});
  toca("DataInicial");
  Calendar& c = cal();
  std::vector<std::string> criados;
  c.OnEventCreated.add([&](const ButtonEvent& e) { criados.push_back(e.name); });
  c.AddEvent(5, "Prova", "Imagens/prova", true);
  EXPECT_EQ(c.GetEvents(5).size(), 1u);
  // The event is given only a day; year and month come from the month the calendar shows.
  EXPECT_EQ(c.GetEvents(5)[0].time, (plat::DateTime{2025, 9, 5}));
  // Looks the cell up again each time, since the month changes below build new cells.
  auto imagem = [&] { return d.find("DOMContainer")->findChild("Day 5")->child(0)->get<plat::Image>()->sprite; };
  EXPECT_EQ(imagem(), "Imagens/prova");
  // One step each way, so September is shown again with a fresh grid and the picture must have
  // been kept outside the cells.
  c.BtnChangeMonth(false);
  c.BtnChangeMonth(true);
  EXPECT_EQ(imagem(), "Imagens/prova");
  // Starts at a value the handler cannot give here, so a handler that never ran would not pass for
  // an empty list.
  size_t restantes = 99;
  c.OnEventRemoved.add([&](const std::vector<ButtonEvent>& v) { restantes = v.size(); });
  c.RemoveAllEvents(5);
  EXPECT_EQ(restantes, 0u);
  // Removing a day's events leaves its picture in place.
  EXPECT_EQ(c.GetButtonThumbnail(5), "Imagens/prova");
  EXPECT_EQ(criados, (std::vector<std::string>{"Prova"}));
}

// ------------------------------------------------------------------ charts

class Graficos : public Relatorio {
 protected:
  // The decimal separator is shared by the process, and one test changes it to a comma.
  void TearDown() override {
    plat::text::setDecimalSeparator('.');
    Relatorio::TearDown();
  }
  // Chooses the book and opens the panel, once the bars have run.
  void abreGraficos(const std::string& livro) {
    // The book comes first, since the panel asks for the charts of the book chosen when it opens.
    ASSERT_TRUE(d.choose("DropDownLivros", livro)) << livro;
    toca("btnGrafico");
    app.advance(1.2);
  }
  std::string barra(int i) { return g().Barras[i]->gameObject()->getInChildren<plat::Text>(true)->text; }
  // Counts from 0: licao(4) is the bar of Lesson 5. Among the challenges a bar stands for three
  // lessons, so licao(1, false) is Lessons 4-6.
  std::string licao(int i, bool dic = true) {
    return (dic ? g().BarrasTPDic : g().BarrasTPCha)[i]->getInChildren<plat::Text>(true)->text;
  }
};

// A challenge covers three lessons at a time, so eighteen lessons make the six that the completion
// bar divides by.
Registro desafio(const std::string& nivel, const std::string& score, const std::string& livro = "New Orvik 2") {
  return {"05/09/2025", livro, "Zelto Challenge", nivel, score};
}
Registro ditado(const std::string& nivel, const std::string& score, const std::string& livro = "New Orvik 2") {
  return {"05/09/2025", livro, "Zelto Dictation", nivel, score};
}

TEST_F(Graficos, CompletionCountsDistinctLessonsPassedInTheDevicesNumberFormat) {
  // The pass mark lies at 70: 70% counts, 69% does not. Counting Lessons 1-3 twice would give
  // three of six, or 50%, and the Orvik 3 record belongs to a book that is not asked for.
  abre({desafio("Lessons 1-3", "70%"), desafio("Lessons 4-6", "69%"), desafio("Lessons 7-9", "100%"),
        desafio("Lessons 10-12", "30%"), desafio("Lessons 1-3", "90%"), ditado("Lesson 1", "80%"),
        ditado("Lesson 1", "75%"), desafio("Lessons 13-15", "100%", "Orvik 3")});
  abreGraficos("New Orvik 2");
  auto p = pedidos("pega_dados_trabalho_aluno");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].param("id_aluno"), "601");
  EXPECT_EQ(p[0].param("id_livro"), "52");
  EXPECT_EQ(barra(0), "33.3%");  // 1-3 and 7-9 of six, 1-3 once
  EXPECT_EQ(barra(1), "5.6%");   // lesson 1 of eighteen, once
  EXPECT_EQ(barra(2), "0%");
  // The fill is the plain fraction 2/6; the rounding to 33.3% concerns the label alone.
  EXPECT_NEAR(g().Barras[0]->fillAmount, 1 / 3.0, 1e-4);
  EXPECT_FALSE(d.visible("TelaLoad"));
  toca("btnFecharGrafico");
  plat::text::setDecimalSeparator(',');
  // The panel is opened again because the labels are written when a reply is shown, and existing
  // ones keep their old separator.
  abreGraficos("New Orvik 2");
  EXPECT_EQ(barra(0), "33,3%");
}

// The Lab bar counts lessons by their number: a lesson reported as "Lesson 3" once and as
// "Lessons 3" (its title holds a dash) another time is one lesson.
TEST_F(Graficos, TheLabBarCountsEachLessonOnce) {
  // A Lab record carries a dash for its score, so these lessons count by being there, with no pass
  // mark.
  auto lab = [](const std::string& nivel) { return Registro{"05/09/2025", "Kestrio 1", "Zelto Lab", nivel, "-"}; };
  abre({lab("Lesson 1"), lab("Lessons 1"), lab("Lesson 3"), lab("Lessons 3"), lab("Lesson 7")});
  abreGraficos("New Orvik 2");
  EXPECT_EQ(barra(2), "30%");  // lessons 1, 3 and 7 of ten
  // Each bar says what it counts, in the report's language.
  std::vector<std::string> legendas;
  // The caption is a sibling of the bar, hence the step up to the parent.
  for (const auto& b : g().Barras) legendas.push_back(plat::uiText(*b->gameObject()->parent()->findChild("LegendaBarra")));
  EXPECT_EQ(legendas, (std::vector<std::string>{"Challenges", "Dictations", "Lab"}));
}

TEST_F(Graficos, TheFillFollowsAQuinticEaseOut) {
  // Three of six challenges, so the fill has to end at exactly one half.
  abre({desafio("Lessons 1-3", "90%"), desafio("Lessons 4-6", "90%"), desafio("Lessons 7-9", "90%")});
  ASSERT_TRUE(d.choose("DropDownLivros", "New Orvik 2"));
  toca("btnGrafico");
  // The reply came within the tap's frames; the bar to 0.5 started then.
  float antes = g().Barras[0]->fillAmount;
  app.advance(0.3);
  float depois = g().Barras[0]->fillAmount;
  EXPECT_GT(depois, antes);
  app.advance(1.0);
  EXPECT_FLOAT_EQ(g().Barras[0]->fillAmount, 0.5f);
  // The curve is 1 - (1 - t)^5: at t = 0.3 it is 1 - 0.16807, about 0.832, so most of the way is
  // covered early.
  EXPECT_FLOAT_EQ(plat::easeValue(plat::Ease::OutQuint, 0.3f), 1 - std::pow(0.7f, 5.f));
}

TEST_F(Graficos, LessonBarsShowTheLessonsLatestScoreAndSwitchingWaitsThreeSeconds) {
  // The reply keeps this order, which decides between two scores of one lesson. Lesson 99 has no
  // bar among the eighteen and must do no harm.
  abre({ditado("Lesson 5", "40%"), ditado("Lesson 5", "85%"), ditado("Lesson 6", "85%"), ditado("Lesson 6", "40%"),
        desafio("Lessons 4-6", "60%"), ditado("Lesson 99", "10%"), ditado("Lesson 7", "8x5%"), ditado("Lesson 8", "7.5%")});
  abreGraficos("New Orvik 2");
  toca("BotaoAvancaGrafico");
  // Both buttons are off during the wait, so a second tap cannot start another change of chart.
  EXPECT_FALSE(g().BotaoAvancaGrafico->interactable);
  EXPECT_FALSE(g().BotaoVoltaGrafico->interactable);
  EXPECT_EQ(pedidos("pega_dados_trabalho_aluno").size(), 1u);
  // With the half second of the tap this makes four seconds, past the three-second wait. Only then
  // does the second request appear.
  app.advance(3.5);
  EXPECT_EQ(pedidos("pega_dados_trabalho_aluno").size(), 2u);
  EXPECT_TRUE(g().BotaoAvancaGrafico->interactable);
  EXPECT_TRUE(g().BotaoVoltaGrafico->interactable);
  // A later item for the same lesson replaces an earlier one, whether its score is higher or lower.
  EXPECT_EQ(licao(4), "85%");
  EXPECT_EQ(licao(5), "40%");
  app.advance(1.0);
  // Reads the bar of Lesson 6 itself, child 5 counting from 0, once it has finished running.
  EXPECT_FLOAT_EQ(app.eng().find("Grafico 1")->findChild("ContentBarrasTPDictation")->child(5)->child(1)
                      ->get<plat::Image>()->fillAmount, 0.4f);
  EXPECT_EQ(licao(0), "0%");
  EXPECT_EQ(licao(6), "0%");  // a score that is no whole number is skipped
  EXPECT_EQ(licao(7), "0%");
  EXPECT_EQ(g().LegendasBarrasTPPontosDic->child(17)->get<plat::Text>()->text, "18");
  toca("BotaoAvancaGrafico");
  app.advance(4.5);
  // 60% is below the pass mark of the completion chart but appears here, since these bars show
  // scores and do not count passes.
  EXPECT_EQ(licao(1, false), "60%");
  // This is the third and last chart, so there is only a way back.
  EXPECT_FALSE(g().BotaoAvancaGrafico->interactable);
  EXPECT_TRUE(g().BotaoVoltaGrafico->interactable);
  toca("btnFecharGrafico");
  // Closing returns to the first chart and to the blank book, so the next opening starts afresh
  // whatever was shown last.
  EXPECT_EQ(g().idGraficoSelecionado, 0);
  EXPECT_TRUE(g().todosOsGraficos[0]->activeSelf());
  EXPECT_FALSE(g().todosOsGraficos[2]->activeSelf());
  EXPECT_EQ(g().DropDownLivros->value(), 0);
}

// The titles stand in the order the forward button reaches the charts: completion, dictation,
// challenge.
struct TitulosGraficos {
  int idioma;
  std::vector<std::string> titulos;
};

class TitulosPorIdioma : public Graficos, public ::testing::WithParamInterface<TitulosGraficos> {};

TEST_P(TitulosPorIdioma, EachChartsTitleIsShownInTheChosenLanguage) {
  const TitulosGraficos& c = GetParam();
  // Each title on screen, where a tap on it reaches the chart (nothing covers it).
  auto mostrado = [&](const std::string& titulo) {
    // Goes by what is on screen, so a title that exists but is hidden gives "not on screen", and
    // one under another object names what covers it.
    for (const plat::ScreenItem& i : d.screen())
      if (i.text == titulo) return i.coveredBy.empty() ? std::string("shown") : "covered by " + i.coveredBy;
    return std::string("not on screen");
  };
  abre({ditado("Lesson 1", "80%")}, "601", "N", c.idioma);
  abreGraficos("New Orvik 2");
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(mostrado(c.titulos[k]), "shown") << k;
    for (size_t outro = 0; outro < 3; ++outro) {
      if (outro == k) continue;
      // The three charts share one place, so the titles of the other two must be gone.
      EXPECT_EQ(mostrado(c.titulos[outro]), "not on screen") << k;
    }
    // There is no chart after the third, so the forward button is not tapped there.
    if (k < 2) {
      toca("BotaoAvancaGrafico");
      app.advance(4.5);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, TitulosPorIdioma,
    ::testing::Values(
        TitulosGraficos{0, {"Conclusão dos Módulos", "Pontuação Máxima Dictation -%", "Pontuação Máxima Challenge -%"}},
        TitulosGraficos{1, {"Completion of Modules", "Maximum Score Dictation -%", "Maximum Score Challenge -%"}},
        TitulosGraficos{2, {"Finalización de Módulos", "Máximo Puntaje de Dictation -%", "Máximo Puntaje de Challenge -%"}}));

TEST_F(Graficos, AnUnregisteredBookAsksForBookZeroAndEveryBarShowsZero) {
  abre({desafio("Lessons 1-3", "90%", "Orvik 3")});
  abreGraficos("Orvik 3");
  auto p = pedidos("pega_dados_trabalho_aluno");
  ASSERT_EQ(p.size(), 1u);
  // The chosen name is not among the registered books, so there is no id to send and 0 goes out.
  // The student's passed challenge in that book therefore does not show.
  EXPECT_EQ(p[0].param("id_livro"), "0");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(barra(i), "0%");
  EXPECT_FALSE(d.visible("TelaLoad"));
}

TEST_F(Graficos, TheLabAccountsBarCountsItsLabLessonsOnTheDemoSeed) {
  // Made without a folder and without calling abre, so the steps of abre follow by hand, in the
  // same order.
  servico_ = std::make_unique<schoolsvc::LocalService>();  // the demo seed: Davi, 1004, New Orvik 2 and the Lab
  entra("1004", "N", 1);
  // Written after entra, which would otherwise put back its two standard books. Names and ids stay
  // in step: 52 for New Orvik 2 and 10 for Kestrio 1.
  plat::prefs().setString("NomeLivrosCadastrados", "New Orvik 2|Kestrio 1");
  plat::prefs().setString("IdLivrosCadastrados", "52|10");
  app.load("vazia");
  app.eng().instantiate(kTemplateRelatorio);
  app.advance(0.5);
  abreGraficos("New Orvik 2");
  EXPECT_EQ(pedidos("pega_dados_trabalho_aluno").at(0).param("id_livro"), "52");
  EXPECT_EQ(barra(0), "0%");
  EXPECT_EQ(barra(1), "5.6%");  // one dictation of eighteen
  // Only book 52 was asked for, so the service adds the lessons of the linked Lab book to its
  // answer.
  EXPECT_EQ(barra(2), "20%");   // Kestrio 1 lessons 1 and 2 of ten
}

}  // namespace
}  // namespace services
