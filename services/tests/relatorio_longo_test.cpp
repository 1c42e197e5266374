// The report with a long history: what it costs on screen does not grow with the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/localtime.h"
#include "platform/net/http_scripted.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "services/relatorio.h"
#include "services/scenes.h"

namespace services {
namespace {

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// `n` records of New Orvik 1, oldest first, the record's number as its hits.
std::string historico(int n) {
  std::string s;
  char b[128];
  for (int i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02d/09/2025|10:%02d:%02d|Zelto Dictation|10:30:00|New Orvik 1|%d|Lesson %d*$",
                  1 + i % 28, i / 60 % 60, i % 60, i, 1 + i % 18);
    s += b;
  }
  return s;
}

size_t objetos(plat::GameObject* o) {
  size_t n = 1;
  for (plat::GameObject* c : o->children()) n += objetos(c);
  return n;
}

struct Custo {
  double segundos = 1e9;  // the least of the tries: from the tap to the rows
  double paginas = 1e9;   // the pages made again from the records read
  size_t objetos = 0;     // under the page strip and the page buttons
  size_t registros = 0;
  std::string primeiro;   // the first row's hits
};

class RelatorioLongo : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::setFixedNow({2025, 9, 15, 9, 0, 0});
    services::registerScenes();
    plat::Registry::addScene("vazia", [](plat::Scene& s) { s.create("Raiz"); });
    auto& p = plat::prefs();
    p.setString("AlunoLogado", "601*N*Ana*7*ana*1*01/01/2010*2*0*1*a@x.example*");
    p.setString("CodAluno", "601");
    p.setString("Nome", "Ana");
    p.setString("NomeLivrosCadastrados", "New Orvik 1|New Orvik 2");
    p.setString("IdLivrosCadastrados", "51|52");
    p.setInt("ZeltoMikosAdventure_idiomaSel", 1);
    app.net().reply("LivroAlunoRelatorio", {}, {.body = plat::ScriptedTransport::page("1"), .sticky = true});
    app.load("vazia");
    app.eng().instantiate(kTemplateRelatorio);
    app.advance(0.5);
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::useWallClock();
  }
  GraficosRelatorios& g() { return *app.eng().find("CanvasRelatorio")->get<GraficosRelatorios>(); }

  // Generates the report of `n` records three times: from the tap to the first page and its
  // neighbour built with the strip laid out (the rest of the records read in the frames after,
  // until all are); then makes its pages again from the records read.
  Custo gera(int n) {
    app.net().reply("trabalhos_aluno", {}, {.body = plat::ScriptedTransport::page(historico(n)), .sticky = true});
    Custo c;
    for (int k = 0; k < 3; ++k) {
      const double t0 = threadSeconds();
      auto r = d.tap("btnGerarRelatorio");
      EXPECT_TRUE(r) << r.error;
      app.runFrames(4);
      c.segundos = std::min(c.segundos, threadSeconds() - t0);
      for (int i = 0; i < 1000 && g().ListaInfo.reading(); ++i) app.runFrames(1);
    }
    for (int k = 0; k < 5; ++k) {
      const double t0 = threadSeconds();
      g().InstanciaLinhasRelatorio();
      app.runFrames(4);
      c.paginas = std::min(c.paginas, threadSeconds() - t0);
    }
    c.objetos = objetos(g().Content.get()) + objetos(g().objHorizontalbtnPaginacao.get());
    c.registros = g().ListaInfo.size();
    plat::GameObject* linhas = app.eng().find("Pagina 1")->child(0)->child(0)->child(0);
    c.primeiro = linhas->child(0)->child(5)->getInChildren<plat::Text>(true)->text;
    return c;
  }

  plat::TestApp app;
  plat::Driver d{app};
};

// A hundred times the records: the same objects on screen, the pages made again in at most twice
// the time, and the first page at rest in far less than a hundred times the time (the reply's
// copies on its way in grow with it; the rest of it is read in the frames after). scripts/bench
// sets the whole report, drawn, beside its target of twice the time.
TEST_F(RelatorioLongo, AHundredTimesTheRecordsCostTheSameObjectsAndAtMostTwiceThePagesTime) {
  const Custo curto = gera(1000), longo = gera(100000);
  EXPECT_EQ(curto.registros, 1000u);
  EXPECT_EQ(longo.registros, 100000u);
  EXPECT_EQ(curto.primeiro, "999");  // latest first
  EXPECT_EQ(longo.primeiro, "99999");
  EXPECT_EQ(longo.objetos, curto.objetos) << "the same pages, buttons and rows on screen";
  EXPECT_LE(longo.paginas, 2 * curto.paginas)
      << "1,000 records " << curto.paginas * 1e3 << " ms, 100,000 records " << longo.paginas * 1e3 << " ms";
  EXPECT_LE(longo.segundos, 25 * curto.segundos)
      << "1,000 records " << curto.segundos * 1e3 << " ms, 100,000 records " << longo.segundos * 1e3 << " ms";
}

}  // namespace
}  // namespace services
