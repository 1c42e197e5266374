// What the report, its charts and the rankings make of replies they cannot fully read, of failed
// requests, and of replies that a newer request superseded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/localtime.h"
#include "platform/core/log.h"
#include "platform/net/http_scripted.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "services/rank.h"
#include "services/relatorio.h"
#include "services/scenes.h"

namespace services {
namespace {

using R = plat::ScriptedTransport::Reply;
using Textos = std::vector<std::string>;

// Wraps a payload in the marked page that the screens look for; the tests for a missing marker
// hand over a raw body instead. The reply is sticky, so one registration answers repeated requests
// for the same command.
R pagina(const std::string& p, double atraso = 0) {
  return R{.body = plat::ScriptedTransport::page(p), .delaySeconds = atraso, .sticky = true};
}

// A record of trabalhos_aluno, or an item of pega_dados_trabalho_aluno, of book New Orvik 2.
std::string registro(const std::string& data, const std::string& licao) {
  // Gives seven fields with no end marker, as in 01/09/2025|10:00:00|Zelto Dictation|10:05:00|New
  // Orvik 2|80%|Lesson 1. Callers add the closing "*$" themselves, which lets a case leave it out
  // or double it.
  return data + "|10:00:00|Zelto Dictation|10:05:00|New Orvik 2|80%|" + licao;
}
// Five fields with the score last. Callers join items with ";", so an item cut before its score is
// one of four fields.
std::string item(const std::string& trabalho, const std::string& licao, const std::string& pontos) {
  return "05/09/2025|" + trabalho + "|New Orvik 2|" + licao + "|" + pontos;
}

// Runs the real screens over scripted replies, so that each test decides the exact text, status
// and delay a request meets. Tests register replies, drive the screen by taps or direct calls, and
// then read back the text on screen and the log.
class EntradaRuim : public ::testing::Test {
 protected:
  // The clock is fixed because the report takes its default period from today. The scenes must be
  // registered before one is loaded, and the bare scene gives the screens a place to be
  // instantiated in.
  void SetUp() override {
    plat::setFixedNow({2025, 9, 15, 9, 0, 0});
    services::registerScenes();
    plat::Registry::addScene("vazia", [](plat::Scene& s) { s.create("Raiz"); });
    app.load("vazia");
  }
  // The scene registry and the clock are shared by the whole process, so both are put back for the
  // next test.
  void TearDown() override {
    plat::Registry::clear();
    plat::useWallClock();
  }

  // Student 601 with books New Orvik 1 and 2, in English.
  void abreRelatorio() {
    // The session is written before the screen exists, since the screen works from it when it
    // opens. The two book lists run in parallel: the second name, New Orvik 2, goes with the
    // second id, 52.
    auto& p = plat::prefs();
    p.setString("AlunoLogado", "601*N*Ana*7*ana*1*01/01/2010*2*0*1*a@x.example*");
    p.setString("CodAluno", "601");
    p.setString("Nome", "Ana");
    p.setString("NomeLivrosCadastrados", "New Orvik 1|New Orvik 2");
    p.setString("IdLivrosCadastrados", "51|52");
    p.setInt("ZeltoMikosAdventure_idiomaSel", 1);
    // Registered before the screen is instantiated, because opening it as a student sends this
    // request at once.
    app.net().reply("LivroAlunoRelatorio", {}, pagina("1"));
    tela_ = app.eng().instantiate(kTemplateRelatorio);
    app.advance(0.5);
  }
  void fechaRelatorio() {
    app.eng().destroy(tela_);
    app.runFrames(1);
  }
  // Student 601 of teacher 11's class "A1", or the coordinator 21, in English.
  void abreRank(const char* codigo = "601", const char* tipo = "N") {
    // No reply is registered here. The screen asks for its lists and its ranking as it opens, so a
    // test must script those replies before calling this.
    auto& p = plat::prefs();
    p.setString("CodAluno", codigo);
    p.setString("tipoUsuario", tipo);
    p.setString("Nome", "Ana");
    p.setString("IdUnidade", "7");
    p.setInt("idPais", 1);
    p.setInt("ZeltoMikosAdventure_idiomaSel", 1);
    app.eng().instantiate(kTemplateRank);
    app.advance(0.5);
  }
  // Looks the component up afresh on each call and dereferences it unchecked, so the report must
  // be open.
  GraficosRelatorios& g() { return *app.eng().find("CanvasRelatorio")->get<GraficosRelatorios>(); }
  retornaInfo& r() { return *app.eng().find("Rank(Clone)")->get<retornaInfo>(); }
  // A failed ASSERT leaves only this helper: the test is marked as failed but goes on with its
  // next line. The half second lets replies without a delay arrive and be shown.
  void toca(const std::string& nome) {
    auto res = d.tap(nome);
    ASSERT_TRUE(res) << nome << ": " << res.error;
    app.advance(0.5);
  }
  // Counts over the whole log, so callers clear it first when they want the lines of one case
  // alone.
  size_t linhasCom(const std::string& trecho) {
    size_t n = 0;
    for (const std::string& l : plat::logLines()) n += l.find(trecho) != std::string::npos;
    return n;
  }
  // The first column of the report's first page.
  Textos datas() {
    // Gives an empty list both when the page does not exist and when it has no rows. A test that
    // must tell these apart looks for the page itself.
    Textos v;
    if (plat::GameObject* p = app.eng().find("Pagina 1"))
      for (plat::GameObject* l : p->child(0)->child(0)->child(0)->children())
        v.push_back(l->child(0)->getInChildren<plat::Text>(true)->text);
    return v;
  }
  // The labels come in the order challenges, dictations, Lab.
  Textos barras() {
    Textos v;
    for (const auto& b : g().Barras) v.push_back(b->gameObject()->getInChildren<plat::Text>(true)->text);
    return v;
  }
  // Each ranking row as position and name.
  Textos linhasRank() {
    // The first column is the position sent in the record, not a count of the rows: when the
    // second of three records is skipped, the third still reads "3 Caio".
    Textos v;
    for (plat::GameObject* l : d.find("mostraInfo")->children())
      v.push_back(l->child(0)->getInChildren<plat::Text>(true)->text + " " +
                  l->child(1)->getInChildren<plat::Text>(true)->text);
    return v;
  }

  // The driver keeps working on this app, so the app has to be declared, and thus constructed,
  // before it.
  plat::TestApp app;
  plat::Driver d{app};
  plat::GameObject* tela_ = nullptr;
};

// ------------------------------------------------------------------ report

TEST_F(EntradaRuim, ReportRecordsUnderSevenFieldsAreSkippedWithOneLineEachTheRestShows) {
  // Records arrive oldest first and the page shows the latest first, so the expected dates run
  // backwards. "*$" closes a record: a text ending in one marker has no empty record after it,
  // while "*$*$" holds one, which is counted as skipped.
  struct Caso {
    const char* que;
    std::string payload;
    Textos datas;
    size_t pulados;
  } casos[] = {
      {"a short record between two good ones",
       registro("01/09/2025", "Lesson 1") + "*$02/09/2025|10:00:00|Zelto Dictation*$" + registro("03/09/2025", "Lesson 2") + "*$",
       {"03/09/2025", "01/09/2025"}, 1},
      {"an empty record", "*$" + registro("01/09/2025", "Lesson 1") + "*$", {"01/09/2025"}, 1},
      {"six fields: the lesson is missing", "01/09/2025|10:00:00|Zelto Dictation|10:05:00|New Orvik 2|80%*$", {}, 1},
      {"a lone separator", "|*$", {}, 1},
      {"fields past the seventh are ignored", registro("01/09/2025", "Lesson 1") + "|x|y*$", {"01/09/2025"}, 0},
      {"a line break ends a record too",
       registro("01/09/2025", "Lesson 1") + "\n" + registro("02/09/2025", "Lesson 2") + "*$" + registro("03/09/2025", "Lesson 3") + "*$",
       {"03/09/2025", "02/09/2025", "01/09/2025"}, 0},
      {"no marker after the last record", registro("01/09/2025", "Lesson 1") + "*$" + registro("02/09/2025", "Lesson 2"),
       {"02/09/2025", "01/09/2025"}, 0},
      {"an empty record at the end, before the last marker", registro("01/09/2025", "Lesson 1") + "*$*$", {"01/09/2025"}, 1},
  };
  // One screen serves all the cases, so each also shows that the rows of the case before are gone.
  abreRelatorio();
  for (const Caso& c : casos) {
    plat::clearLog();
    app.net().reply("trabalhos_aluno", {}, pagina(c.payload));
    toca("btnGerarRelatorio");
    EXPECT_EQ(datas(), c.datas) << c.que;
    EXPECT_EQ(linhasCom("trabalhos_aluno: record skipped"), c.pulados) << c.que;
    // The notice appears exactly when no row is left, even if the reply itself held records.
    EXPECT_EQ(d.visible("Texto 4"), c.datas.empty()) << c.que << ": the notice";
    EXPECT_FALSE(d.visible("TelaLoad")) << c.que;
  }
}

TEST_F(EntradaRuim, AFailedOrUnmarkedReportReplyHidesTheOverlayAndBuildsNothing) {
  // A null line means that no log text is checked. The 500 reply carries a well-formed page, so it
  // is the status that must stop it: if its body were read, a page and the notice would appear.
  struct Caso {
    const char* que;
    R resposta;
    const char* linha;
  } casos[] = {
      {"no answer", R{.noAnswer = true, .sticky = true}, "Error: Could not connect to server"},
      {"an error status", R{.status = 500, .body = plat::ScriptedTransport::page("0"), .sticky = true},
       "Error: 500"},
      {"a page without the marker", R{.body = "<html><body>busy</body></html>", .sticky = true}, nullptr},
  };
  abreRelatorio();
  for (const Caso& c : casos) {
    plat::clearLog();
    app.net().reply("trabalhos_aluno", {}, c.resposta);
    toca("btnGerarRelatorio");
    EXPECT_FALSE(d.visible("TelaLoad")) << c.que;
    // This differs from a readable reply without usable records, which does show the notice.
    EXPECT_EQ(app.eng().find("Pagina 1"), nullptr) << c.que;
    EXPECT_FALSE(d.visible("Texto 4")) << c.que << ": no notice either";
    if (c.linha) {
      EXPECT_TRUE(plat::logContains(c.linha)) << c.que;
    }
  }
  // The next good reply builds as usual.
  app.net().reply("trabalhos_aluno", {}, pagina(registro("01/09/2025", "Lesson 1") + "*$"));
  // The same screen is used after three failures, so none of them may leave it waiting or blocked.
  toca("btnGerarRelatorio");
  EXPECT_EQ(datas(), Textos{"01/09/2025"});
}

// ------------------------------------------------------------------ charts

TEST_F(EntradaRuim, ChartItemsShortEmptyOrWithoutAWholeScoreAreSkippedWithOneLineEach) {
  // One good item for each bar: one of six challenges is 16.7%, one of eighteen dictations 5.6%,
  // one of ten Lab lessons 10%. The Lab item counts although its score is only a dash.
  const std::string bons = item("Zelto Challenge", "Lessons 1-3", "90") + ";" + item("Zelto Dictation", "Lesson 2", "75") +
                           ";" + item("Zelto Lab", "Lesson 4", "-");
  // Each bad item names a lesson that the good ones do not. Were it counted, its bar would move:
  // Lessons 4-6 would lift the challenges from 16.7% to 33.3%, for instance.
  struct Caso {
    const char* que;
    std::string ruim;
    const char* linha;
  } casos[] = {
      {"a challenge item of four fields", "05/09/2025|Zelto Challenge|New Orvik 2|Lessons 4-6", "item skipped, 4 fields"},
      {"a Lab item of four fields", "05/09/2025|Zelto Lab|New Orvik 2|Lesson 5", "item skipped, 4 fields"},
      {"a score with a decimal point", item("Zelto Challenge", "Lessons 4-6", "95.5"), "item skipped, score 95.5"},
      {"a score with a percent sign", item("Zelto Dictation", "Lesson 3", "90%"), "item skipped, score 90%"},
      {"an empty item", "", "empty item skipped"},
  };
  abreRelatorio();
  for (const Caso& c : casos) {
    plat::clearLog();
    // With the empty case the text ends in ";", and the nothing after it counts as an item. The
    // report's records differ here, since their last marker adds none.
    app.net().reply("pega_dados_trabalho_aluno", {}, pagina(bons + ";" + c.ruim));
    // The book is chosen again in every round because closing the panel sets the list back to its
    // blank entry.
    ASSERT_TRUE(d.choose("DropDownLivros", "New Orvik 2"));
    toca("btnGrafico");
    app.advance(1.2);
    // One challenge of six, one dictation of eighteen, one Lab lesson of ten: the bad item adds nothing.
    EXPECT_EQ(barras(), (Textos{"16.7%", "5.6%", "10%"})) << c.que;
    EXPECT_EQ(linhasCom("pega_dados_trabalho_aluno: " + std::string(c.linha)), 1u) << c.que;
    EXPECT_FALSE(d.visible("TelaLoad")) << c.que;
    toca("btnFecharGrafico");
  }
}

TEST_F(EntradaRuim, AChartReplyWithoutItsMarkerOrNoneAtAllLeavesEveryBarAtZero) {
  const std::string bons = item("Zelto Challenge", "Lessons 1-3", "90") + ";" + item("Zelto Dictation", "Lesson 2", "75");
  // The 503 reply holds the good items, so reading its body despite the status would show 16.7%
  // and 5.6% instead of zeros.
  struct Caso {
    const char* que;
    R resposta;
  } casos[] = {
      {"a page without the marker", R{.body = "<html><body>busy</body></html>", .sticky = true}},
      {"no answer", R{.noAnswer = true, .sticky = true}},
      {"an error status", R{.status = 503, .body = plat::ScriptedTransport::page(bons), .sticky = true}},
  };
  abreRelatorio();
  for (const Caso& c : casos) {
    // A good load first, so that a bar left standing would show.
    app.net().reply("pega_dados_trabalho_aluno", {}, pagina(bons));
    ASSERT_TRUE(d.choose("DropDownLivros", "New Orvik 2"));
    toca("btnGrafico");
    app.advance(1.2);
    // Makes sure that the bars really stood above zero before the bad reply; otherwise the zeros
    // below would prove nothing.
    ASSERT_EQ(barras(), (Textos{"16.7%", "5.6%", "0%"}));
    toca("btnFecharGrafico");
    app.net().reply("pega_dados_trabalho_aluno", {}, c.resposta);
    ASSERT_TRUE(d.choose("DropDownLivros", "New Orvik 2"));
    toca("btnGrafico");
    app.advance(1.2);
    EXPECT_EQ(barras(), (Textos{"0%", "0%", "0%"})) << c.que;
    // The label and the fill are set apart from each other, so the bar itself is checked too.
    for (const auto& b : g().Barras) EXPECT_EQ(b->fillAmount, 0.f) << c.que;
    EXPECT_FALSE(d.visible("TelaLoad")) << c.que;
    toca("btnFecharGrafico");
  }
  // The lesson chart likewise: the dictation bars all read 0 %.
  ASSERT_TRUE(d.choose("DropDownLivros", "New Orvik 2"));
  // The 503 reply is still the registered one. Moving to the next chart waits about three seconds
  // before it asks, and 4.5 seconds cover that wait and the run of the bars.
  toca("btnGrafico");
  toca("BotaoAvancaGrafico");
  app.advance(4.5);
  for (const plat::Obj& b : g().BarrasTPDic) EXPECT_EQ(b->getInChildren<plat::Text>(true)->text, "0%");
  EXPECT_FALSE(d.visible("TelaLoad"));
}

// ------------------------------------------------------------------ rankings

TEST_F(EntradaRuim, ShortRankingRecordsAndClassPiecesWithoutABarAreSkippedWithOneLineEach) {
  // Pieces are parted by "*" and need a bar between name and id. Two are skipped, "B2" and the
  // empty one between the two stars; the empty start before the first star is not counted.
  app.net().reply("select_lista", {}, pagina("*A1|11*B2**C3|12"));
  // A national record has five fields and a class record six, with the position last in both. Five
  // fields are therefore whole for one command and short for the other. A closing star adds no
  // empty record.
  struct Caso {
    const char* que;
    const char* comando;
    std::string payload;
    Textos linhas;
    const char* linha;
    size_t pulados;
  } casos[] = {
      {"a national record of four fields", "ranking_nacional", "601|Ana|7|300|1*602|Bia|7*603|Caio|8|100|3*",
       {"1 Ana", "3 Caio"}, "ranking_nacional: record skipped", 1},
      {"an empty national record", "ranking_nacional", "601|Ana|7|300|1**603|Caio|8|100|3", {"1 Ana", "3 Caio"},
       "ranking_nacional: record skipped", 1},
      {"a class record of five fields", "ranking_grupo", "601|Ana|x|7|300|1*602|Bia|x|7|500*", {"1 Ana"},
       "ranking_grupo: record skipped, 5 fields", 1},
  };
  plat::clearLog();
  abreRank();
  EXPECT_EQ(r().nomeClasse, (Textos{"A1", "C3"}));
  EXPECT_EQ(r().idClasse, (Textos{"11", "12"}));
  EXPECT_EQ(linhasCom("select_lista: class skipped"), 2u) << "\"B2\" and \"\"";
  for (const Caso& c : casos) {
    plat::clearLog();
    app.net().reply(c.comando, {}, pagina(c.payload));
    // Choosing a class asks for the class ranking, while destruirRank asks again for the ranking
    // already selected.
    if (std::string(c.comando) == "ranking_grupo")
      ASSERT_TRUE(d.choose("dropClasse", "A1"));
    else
      r().destruirRank();
    app.advance(0.5);
    EXPECT_EQ(linhasRank(), c.linhas) << c.que;
    EXPECT_EQ(linhasCom(c.linha), c.pulados) << c.que;
    EXPECT_FALSE(d.visible("TelaLoading")) << c.que;
  }
}

TEST_F(EntradaRuim, ARankingReplyThatANewerRequestSupersededIsDropped) {
  // The two replies differ in their number of rows, so the list alone tells which one was drawn.
  const std::string nacional = "602|Bia|7|500|1*601|Ana|7|300|2*";
  const std::string escola = "601|Ana|7|300|1*";
  // The loading cover keeps a person from asking twice; a second request comes from the screen's
  // own calls, as here.
  auto pede = [&](int pais) {
    // Setting the value without notifying keeps the list's own handler from sending a request. The
    // call after it then sends exactly one, for the value just set: 0 is national, 1 is school.
    r().dropPais->setValueWithoutNotify(pais);
    r().destruirRank();
  };
  // The older reply comes last: only the newer one's rows show.
  app.net().reply("ranking_nacional", {}, pagina(nacional, 2));
  app.net().reply("ranking_escola", {}, pagina(escola, 0.1));
  // Opening sends the national request at 0 s, due at 2 s. The school request follows at 0.5 s and
  // is answered at about 0.6 s, well before it.
  abreRank("21", "O");
  pede(1);
  app.advance(0.5);
  EXPECT_EQ(linhasRank(), (Textos{"1 Ana"}));
  EXPECT_FALSE(d.visible("TelaLoading"));
  app.advance(2.5);
  // The national ranking was asked for once, so the late reply belongs to the first request and
  // not to a repeat.
  EXPECT_EQ(app.net().count("ranking_nacional"), 1u);
  EXPECT_EQ(linhasRank(), (Textos{"1 Ana"})) << "the national reply came late and was dropped";

  // The older reply comes first: it is dropped, and the cover stays until the newer one's rows.
  pede(0);
  // Counted from the first call, the replies are due at 2 s, 0.2 s and 2.1 s. The school one has
  // come by the first check; the first national one is superseded as well, though its command
  // equals the last.
  app.advance(0.1);
  pede(1);
  pede(0);
  app.advance(0.5);
  EXPECT_TRUE(linhasRank().empty()) << "the school reply was superseded";
  EXPECT_TRUE(d.visible("TelaLoading"));
  app.advance(2.5);
  // Two rows, not four: only one of the two national replies was drawn.
  EXPECT_EQ(linhasRank(), (Textos{"1 Bia", "2 Ana"}));
  EXPECT_FALSE(d.visible("TelaLoading"));
}

}  // namespace
}  // namespace services
