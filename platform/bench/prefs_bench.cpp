/*
 * Times text preference writes through SqlitePrefs beside the same upserts issued straight to
 * SQLite, and separately times repeated reads of one key. Each benchmark works in its own
 * temporary directory. main passes the names of the two write benchmarks to zbench::run, which
 * looks up their medians and prints the ratio; a name with no recorded result prints as not
 * measured. The read benchmark has no limit beside it, so it gets no such line.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/bench/figures.h"
#include "platform/store/prefs.h"

namespace fs = std::filesystem;

namespace {

struct TempDb {
  TempDb() {
    // mkdtemp overwrites the six X's in place, so it needs this writable string.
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
  // Declared before the store and so destroyed after it: the directory is removed only once the
  // store is gone.
  TempDb tmp;
  plat::SqlitePrefs p(tmp.path());
  const std::string keys[] = {"ZeltoUsuario", "CenaChamada", "ZeltoMikosAdventure_idiomaSel", "Nota"};
  int i = 0;
  for (auto _ : state) {
    // i & 3 cycles through the four keys while the text keeps changing: i = 5 writes "valor 5"
    // under "CenaChamada".
    p.setString(keys[i & 3], "valor " + std::to_string(i));
    ++i;
  }
}
BENCHMARK(BM_PrefsSetText_Sqlite)->Repetitions(5)->ReportAggregatesOnly(true);

// The limit: a bare prepared SQLite upsert of the same rows, with the same journal and sync settings.
void BM_SqliteUpsert_Bare(benchmark::State& state) {
  TempDb tmp;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  if (sqlite3_open(tmp.path().c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db,
                   "PRAGMA page_size=512; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                   "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;",
                   nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, 2, ?2)", -1, &upsert,
                         nullptr) != SQLITE_OK) {
    state.SkipWithError("sqlite set-up failed");
    sqlite3_close(db);
    return;
  }
  const std::string keys[] = {"ZeltoUsuario", "CenaChamada", "ZeltoMikosAdventure_idiomaSel", "Nota"};
  int i = 0;
  for (auto _ : state) {
    const std::string& k = keys[i & 3];
    const std::string v = "valor " + std::to_string(i);
    // SQLITE_STATIC makes SQLite use these buffers without copying, so k and v have to outlive the
    // step below.
    sqlite3_bind_text(upsert, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
    sqlite3_reset(upsert);
    ++i;
  }
  // sqlite3_close refuses with SQLITE_BUSY while a statement is still open, so the statement goes
  // first.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_SqliteUpsert_Bare)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PrefsGetCached(benchmark::State& state) {
  TempDb tmp;
  plat::SqlitePrefs p(tmp.path());
  for (int k = 0; k < 200; ++k) p.setString("chave" + std::to_string(k), "valor");
  const std::string key = "chave117";
  for (auto _ : state) benchmark::DoNotOptimize(p.getString(key));
}
BENCHMARK(BM_PrefsGetCached)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  return zbench::run(argc, argv,
                     {{"preference set (text)", "BM_PrefsSetText_Sqlite", "a bare prepared SQLite upsert",
                       "BM_SqliteUpsert_Bare", false, 1.5}});
}
