// End to end: the zelto program started on a data folder that is full already (a small tmpfs, filled
// before the start). The child is told on screen, her challenge reaches the service once, and what
// the app kept in memory is on the disk once space returns: a second start finds it.
#include <set>

#include "app/tests/support/jogador51.h"
#include "e2e.h"
#include "platform/store/tests/support/full_disk.h"

namespace {

using namespace e2e;

// The stored values of this student and book as `prefs` lists them, one a line.
std::set<std::string> doAluno(const std::string& out) {
  std::set<std::string> v;
  for (const std::string& l : linhas(out, "51"))
    if (l.find("1002") != std::string::npos) v.insert(l);
  return v;
}

// Runs in a child with a mount namespace of its own (the programs it starts share it); exit 77: no
// tmpfs can be mounted here.
int comecaCheio(const fs::path& dir) {
  const fs::path app = dir / "app";
  fs::create_directories(app);
  if (!plat::testsupport::mountSmallTmpfs(app, "1m")) return 77;
  plat::testsupport::fillUp(app / "enchimento");
  Service svc(dir);
  if (svc.port() <= 0) return 1;
  std::set<std::string> guardado;
  {
    Zelto z(dir, svc.port());
    std::string out = z(entra("bruno.lima", "orvik-bruno"));
    out += z("tap Livro51\nwait 5\ntap BtnAtividades\ntap BtnSemAdventure\nwait 4\ntap BtnCha1\nwait 2.2\n");
    out += z(jogador51::ganhaODesafio1());
    out += z("screen\nhttp 20\n");
    EXPECT_NE(out.find("AvisoNaoSalvo/Faixa/Texto Text \"Não foi possível salvar o resultado"), std::string::npos) << out;
    EXPECT_NE(out.find("TxtPorcentagem Text \"100%\""), std::string::npos) << out;
    EXPECT_EQ(linhas(out, "GET https://127.0.0.1:" + std::to_string(svc.port()) +
                              "/zeltoqesknew/ws/executa.aspx?comando=trabalho_aluno&")
                  .size(),
              1u)
        << out;
    // Space returns while the app runs: the notice goes once everything kept is written.
    fs::remove(app / "enchimento");
    out = z("wait 2.5\nscreen\nprefs\n");
    EXPECT_EQ(out.find("AvisoNaoSalvo"), std::string::npos) << out;
    guardado = doAluno(out);
    EXPECT_FALSE(guardado.empty()) << out;
  }
  // The next start finds what the first one kept, and sends nothing again.
  {
    Zelto z(dir, svc.port());
    std::string out = z("wait 8\nprefs\nprefs usuarioMikos\n");
    EXPECT_EQ(doAluno(out), guardado) << out;
    EXPECT_NE(out.find("usuarioMikos = \"bruno.lima\""), std::string::npos) << out;
  }
  const std::string hoje = saidaDe("date +%d/%m/%Y").substr(0, 10);
  const std::string historico =
      pergunta(dir, svc.port(), "comando=trabalhos_aluno&usuario=1002&data1=" + hoje + "&data2=" + hoje);
  size_t linhasHoje = 0;
  for (size_t at = historico.find("*$"); at != std::string::npos; at = historico.find("*$", at + 1)) ++linhasHoje;
  EXPECT_EQ(linhasHoje, 1u) << historico;
  return ::testing::Test::HasFailure() ? 1 : 0;
}

TEST(FullDiskEndToEnd, StartedOnAFullFolderTheChildIsToldAndTheResultIsSentOnceAndKept) {
  plat::testsupport::inChild(tempDir("fullstart-e2e"), comecaCheio);
}

}  // namespace
