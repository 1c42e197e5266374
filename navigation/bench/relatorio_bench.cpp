// The report upload against the stand-in school service (in process): 200 completions made
// offline, then one upload run; records per second and the time per record with 20 and with 200
// records pending (each delivered record rewrites its pending key: the run must stay near linear).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "account/cliente_servidor.h"
#include "navigation/click_seleciona_didatico.h"
#include "navigation/relatorio.h"
#include "navigation/scenes.h"
#include "platform/net/http.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace fs = std::filesystem;

namespace {

using navigation::ClickSelecionaDidatico;

// The pending text of `n` completions made offline: the menu's entry with no network.
std::string pendentesOffline(int n) {
  plat::TestApp app;
  navigation::registerScenes();
  plat::prefs().setString("usuarioMikos", "ana.souza");
  plat::prefs().setInt("livroEscolhido", 52);
  plat::prefs().setString("CodAluno", "1001");
  // With no answer to any request nothing is delivered, so the records made below pile up in the
  // pending key.
  app.net().setDefault({.noAnswer = true, .sticky = true});
  app.load("EscolheDidaticos");
  // `Start` must run before the loop because it fills `ClickSelecionaDidatico::instance`; without
  // it a completion is recorded but starts no upload.
  app.runFrames(2);
  for (int i = 0; i < n; ++i) {
    // The index cycles through 0 to 5, the range `slotDesafio` accepts, and the score through 60
    // to 100: i = 7 gives index 1 and score 67.
    plat::prefs().setInt("atvJogadaAdv" + std::string("ana.souza521001"), i % 6);
    plat::prefs().setInt("totalJogo", 60 + i % 41);
    ClickSelecionaDidatico::completouAtvSemAdv("C");
    app.runFrames(2);
  }
  std::string texto = plat::prefs().getString("521001CHALLENGE_Rel");
  plat::Registry::clear();
  return texto;
}

void BM_EnvioRelatorios(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // Static, so the offline run happens once and both sizes are cut from the same text.
  static const std::string todos = pendentesOffline(200);
  // The first n records.
  size_t corte = 0;
  // The first pass finds the first '*' and each later pass the next one, so for n = 20 the cut
  // falls on the 21st. If there is no such star, `corte` is npos and `substr` keeps the whole
  // text.
  for (int i = 0; i <= n && corte != std::string::npos; ++i) corte = todos.find('*', corte + (i ? 1 : 0));
  const std::string pendentes = todos.substr(0, corte);

  fs::path dir = fs::temp_directory_path() / ("zelto-bench-rel-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  {
    // The inner block ends the service, the app and the client before `remove_all` deletes the
    // data directory.
    schoolsvc::Service svc((dir / "data").string(), ZELTO_SEED_DIR);
    plat::TestApp app;
    plat::HttpClient cliente(std::make_unique<schoolsvc::InProcessTransport>(svc));
    plat::setHttp(&cliente);
    navigation::registerScenes();
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
    plat::prefs().setString("usuarioMikos", "ana.souza");
    plat::prefs().setInt("livroEscolhido", 52);
    plat::prefs().setString("CodAluno", "1001");
    app.load("EscolheDidaticos");
    app.runFrames(3);
    for (auto _ : state) {
      state.PauseTiming();
      // A complete upload leaves this key empty, so it is refilled before each run, outside the
      // timed part.
      plat::prefs().setString("521001CHALLENGE_Rel", pendentes);
      ClickSelecionaDidatico* m = ClickSelecionaDidatico::instance.get();
      state.ResumeTiming();
      m->start(m->GravaRelatorioSemAdv());
      while (navigation::relatorio::emAndamento()) app.runFrames(1);
    }
    if (!plat::prefs().getString("521001CHALLENGE_Rel").empty()) state.SkipWithError("records left unsent");
    state.SetItemsProcessed(state.iterations() * n);
    // The inverted rate is seconds per record: 200 records in 0.1 s make 2000 per second, hence
    // 0.0005 s each.
    state.counters["us_por_registro"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    app.eng().unloadScene("EscolheDidaticos");
    app.runFrames(1);
    // The global pointer refers to the local `cliente`, so it is cleared before the block destroys
    // that client.
    plat::setHttp(nullptr);
    plat::Registry::clear();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_EnvioRelatorios)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
