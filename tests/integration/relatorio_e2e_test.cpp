// End to end: the Lab student opens the activity report, its charts and the rankings with the zelto
// program against the schoolsvc program over TLS.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/integration/e2e.h"

namespace {

// The text the `screen` line of `path` shows, "" when it shows none.
std::string textoDe(const std::string& out, const std::string& path) {
  // The output holds one listing for each screen command, so the search runs from the end and the
  // latest one wins. The space after the path keeps out longer names that merely begin with it.
  const size_t at = out.rfind(path + " ");
  if (at == std::string::npos) return "";
  const size_t a = out.find('"', at), b = a == std::string::npos ? a : out.find('"', a + 1);
  const size_t fim = out.find('\n', at);
  // The quote search can run past the end of the line: an opening quote beyond the newline belongs
  // to another object, so it counts as no text. On a last line without a newline fim is npos and
  // rejects nothing.
  if (a == std::string::npos || b == std::string::npos || a > fim) return "";
  return out.substr(a + 1, b - a - 1);
}

TEST(RelatorioEndToEnd, TheLabStudentSeesHisReportChartsAndRanking) {
  std::filesystem::path dir = e2e::tempDir("relatorio-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    // A dictation of today, so that the report's default month holds a row.
    ASSERT_EQ(e2e::pergunta(dir, svc.port(),
                            "comando=trabalho_aluno&id_aluno=1004&trabalho=Zelto%20Dictation&livro=New%20Orvik%202"
                            "&score=70%25&hini=09:00:00&hfim=09:05:00&nivel=Lesson%203"),
              "1");
    // The chart is closed before the report, and the report before the ranking opens, because
    // BtnRank belongs to the menu that the report covers.
    std::string out = e2e::zelto(dir, svc.port(),
                                 e2e::entra("davi.nunes", "lab-davi") +
                                     "wait 3\n"
                                     "tap BtnRelatorio\n"
                                     "wait 3\n"
                                     "tap btnGerarRelatorio\n"
                                     "wait 2\n"
                                     "screen\n"
                                     "tap DropDownLivros\n"
                                     "tap Item 2: New Orvik 2\n"
                                     "tap btnGrafico\n"
                                     "wait 3\n"
                                     "screen\n"
                                     "tap btnFecharGrafico\n"
                                     "tap btnFecharRelatorio\n"
                                     "wait 1\n"
                                     "tap BtnRank\n"
                                     "wait 3\n"
                                     "screen\n"
                                     "http 12\n"
                                     "quit\n");
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    const std::string linha = "Relatorio(Clone)/CanvasRelatorio/ScrollRectPaginacao/Content/Pagina 1/Rolagem/Viewport/Linhas/";
    // If several rows share the name PrefabLinha(Clone), this reads the last one listed.
    EXPECT_EQ(textoDe(out, linha + "PrefabLinha(Clone)/Coluna 4/Text"), "Lesson 3") << out;
    EXPECT_EQ(textoDe(out, linha + "PrefabLinha(Clone)/Coluna 5/Text"), "70%") << out;
    const std::string barra = "Relatorio(Clone)/CanvasRelatorio/TelaGraficos/Grafico 0/Barra ";
    EXPECT_EQ(textoDe(out, barra + "0/Preenchimento/Valor"), "0%") << out;
    // 2 / 18 = 0.1111, shown with one decimal; the next bar, 2 / 10, is shown without any.
    EXPECT_EQ(textoDe(out, barra + "1/Preenchimento/Valor"), "11.1%") << "lessons 1 and 3 of 18";
    EXPECT_EQ(textoDe(out, barra + "2/Preenchimento/Valor"), "20%") << "two Lab lessons of ten";
    EXPECT_NE(out.find("Rank(Clone)/CanvasRank/RolagemRank/mostraInfo/aluno3/Campo 1/Text Text \"Davi Nunes\""),
              std::string::npos)
        << out;
    // The trailing 200 is the HTTP status, so a request that was sent but refused does not match.
    for (const char* pedido :
         {"comando=LivroAlunoRelatorio&id_aluno=1004 200", "comando=pega_dados_trabalho_aluno&id_aluno=1004&id_livro=52 200",
          "comando=ranking_nacional&categoria=1&categoria2=1&idAluno=1004 200"})
      EXPECT_NE(out.find(pedido), std::string::npos) << pedido;
    EXPECT_NE(out.find("GET https://127.0.0.1:"), std::string::npos) << "over TLS";
  }
  // The inner block has ended by now, so the service is stopped before its folder goes.
  std::filesystem::remove_all(dir);
}

}  // namespace
