#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/prefs.h"

namespace fs = std::filesystem;

namespace {

struct TempDb {
  TempDb() {
    std::string tmpl = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
  }
  ~TempDb() { fs::remove_all(dir); }
  fs::path dir;
  std::string path() const { return (dir / "prefs.db").string(); }
};

// A text write as the app does it: a few keys rewritten over and over. Reports the median when
// run with --benchmark_repetitions.
void BM_PrefsSetText_Sqlite(benchmark::State& state) {
  TempDb tmp;
  plat::SqlitePrefs p(tmp.path());
  const std::string keys[] = {"ZeltoUsuario", "CenaChamada", "ZeltoMikosAdventure_idiomaSel", "Nota"};
  int i = 0;
  for (auto _ : state) {
    p.setString(keys[i & 3], "valor " + std::to_string(i));
    ++i;
  }
}
BENCHMARK(BM_PrefsSetText_Sqlite)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsGetCached(benchmark::State& state) {
  TempDb tmp;
  plat::SqlitePrefs p(tmp.path());
  for (int k = 0; k < 200; ++k) p.setString("chave" + std::to_string(k), "valor");
  const std::string key = "chave117";
  for (auto _ : state) benchmark::DoNotOptimize(p.getString(key));
}
BENCHMARK(BM_PrefsGetCached)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
