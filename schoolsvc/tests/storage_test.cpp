// The service's storage under concurrent callers: readers side by side and beside the writer,
// writers one at a time, read-only connections that refuse writes, the lookups of the growing
// tables on an index, and commands from many threads at once keeping every stored record.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/localtime.h"
#include "platform/text/encoding.h"
#include "platform/text/text.h"
#include "schoolsvc/db.h"
#include "schoolsvc/service.h"
#include "schoolsvc/tests/support/testutil.h"

namespace schoolsvc {
namespace {
namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testutil::tempDir("storage");
    conns_ = std::make_unique<Connections>(dir_ + "/t.db");
    auto w = conns_->write();
    w->execFixed("CREATE TABLE t(k TEXT PRIMARY KEY, n INTEGER NOT NULL)");
    w->prepare("INSERT INTO t(k, n) VALUES ('a', 0)").run();
  }
  void TearDown() override {
    conns_.reset();
    fs::remove_all(dir_);
  }
  static long long count(Db& db) {
    Stmt q = db.prepare("SELECT n FROM t WHERE k = 'a'");
    return q.step() ? q.integer(0) : -1;
  }
  std::string dir_;
  std::unique_ptr<Connections> conns_;
};

TEST_F(StorageTest, ReadersRunBesideEachOtherAndBesideTheWriter) {
  auto r1 = conns_->read();
  auto r2 = conns_->read();
  Stmt open = r1->prepare("SELECT n FROM t");  // a read in progress on the first reader
  ASSERT_TRUE(open.step());
  {
    auto w = conns_->write();
    w->prepare("UPDATE t SET n = 5 WHERE k = 'a'").run();
  }
  // The read in progress keeps its snapshot; every read begun after the commit sees it.
  EXPECT_EQ(open.integer(0), 0);
  EXPECT_EQ(count(*r2), 5);
  EXPECT_EQ(count(*conns_->read()), 5);
}

// A connection keeps the statements it has prepared: one that ends goes back reset, holding no
// read open and none of its values; one still in use is never handed out a second time.
TEST_F(StorageTest, KeptStatementsStartAfreshAndAreNeverSharedWhileInUse) {
  auto w = conns_->write();
  w->prepare("INSERT INTO t(k, n) VALUES ('b', 7)").run();
  const char* byKey = "SELECT n FROM t WHERE k = ?";
  {
    Stmt first = w->prepare(byKey);
    first.bind("a");
    ASSERT_TRUE(first.step());
    Stmt second = w->prepare(byKey);  // the same text while the first is still on its row
    second.bind("b");
    ASSERT_TRUE(second.step());
    EXPECT_EQ(first.integer(0), 0);
    EXPECT_EQ(second.integer(0), 7);
  }
  {
    Stmt again = w->prepare(byKey);  // no value bound: NULL matches no key
    EXPECT_FALSE(again.step());
  }
  // A statement left on its row holds no read: a write on another connection is seen at once.
  auto r = conns_->read();
  {
    Stmt left = r->prepare(byKey);
    left.bind("a");
    ASSERT_TRUE(left.step());
  }
  w->prepare("UPDATE t SET n = 9 WHERE k = 'a'").run();
  Stmt fresh = r->prepare(byKey);
  fresh.bind("a");
  ASSERT_TRUE(fresh.step());
  EXPECT_EQ(fresh.integer(0), 9);
}

TEST_F(StorageTest, AReaderRefusesToWrite) {
  auto r = conns_->read();
  EXPECT_THROW(r->prepare("UPDATE t SET n = 1").run(), std::runtime_error);
  EXPECT_THROW(r->execFixed("CREATE TABLE u(x)"), std::runtime_error);
  EXPECT_EQ(count(*r), 0);
}

// A read and then a write of what was read, with no transaction of its own, from many threads at
// once: no update is lost and none fails.
TEST_F(StorageTest, WritersTakeTurnsFromTheirFirstReadToTheirLastWrite) {
  constexpr int kThreads = 8, kEach = 100;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i) {
        try {
          auto w = conns_->write();
          const long long n = count(*w);
          w->prepare("UPDATE t SET n = ? WHERE k = 'a'").bind(n + 1).run();
          count(*conns_->read());  // readers meanwhile
        } catch (const std::exception&) {
          ++failures;
        }
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(count(*conns_->read()), kThreads * kEach);
}

TEST_F(StorageTest, ReadersPastTheCapWaitForOneToBeFree) {
  std::vector<Connections::Lease> held;
  for (size_t i = 0; i < Connections::kMaxReaders; ++i) held.push_back(conns_->read());
  auto late = std::async(std::launch::async, [&] { return count(*conns_->read()); });
  EXPECT_EQ(late.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  held.pop_back();
  ASSERT_EQ(late.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(late.get(), 0);
}

// The rankings read one row of totals a student, whatever the number of reports: the totals follow
// every insert, replacement and removal of a report's points, and a database made before the totals
// gets them at its next start.
TEST(ServiceSchema, RankTotalsFollowEveryReport) {
  const std::string dir = testutil::tempDir("totals");
  { Service seeded(dir, testutil::seedDir()); }
  auto pontos = [&](Db& db, const char* aluno) {
    Stmt q = db.prepare("SELECT cha, dic FROM rank_points WHERE id_aluno = ?");
    q.bind(aluno);
    return q.step() ? std::to_string(q.integer(0)) + "|" + std::to_string(q.integer(1)) : std::string("none");
  };
  std::string antes;
  {
    Db db(dir + "/schoolsvc.db");
    antes = pontos(db, "1001");
    db.execFixed("INSERT INTO scores(vlr, tipo, id_aluno, pontos) VALUES ('cha_1001_x', 'cha', '1001', 40)");
    db.execFixed("INSERT INTO scores(vlr, tipo, id_aluno, pontos) VALUES ('dic_1001_x', 'dic', '1001', 30)");
    db.execFixed("INSERT INTO scores(vlr, tipo, id_aluno, pontos) VALUES ('cha_1001_x', 'cha', '1001', 90) "
                 "ON CONFLICT(vlr) DO UPDATE SET pontos = excluded.pontos");
    db.execFixed("DELETE FROM scores WHERE vlr = 'dic_1001_x'");
    const auto base = plat::text::split(antes, '|');
    EXPECT_EQ(pontos(db, "1001"), std::to_string(std::stoll(base[0]) + 90) + "|" + base[1]);
    // As a database made before the totals: they are rebuilt from the reports at the next start.
    db.execFixed("DROP TRIGGER scores_in; DROP TRIGGER scores_out; DROP TRIGGER scores_change; DROP TABLE score_totals");
  }
  { Service again(dir, testutil::seedDir()); }
  Db db(dir + "/schoolsvc.db");
  const auto base = plat::text::split(antes, '|');
  EXPECT_EQ(pontos(db, "1001"), std::to_string(std::stoll(base[0]) + 90) + "|" + base[1]);
  fs::remove_all(dir);
}

// The write-ahead log stays small under a steady stream of readers: it is started again and cut
// back, instead of growing with every write.
TEST(ServiceSchema, TheLogStaysSmallWhileReadersComeAndGo) {
  const std::string dir = testutil::tempDir("wal");
  { Service seeded(dir, testutil::seedDir()); }
  Connections c(dir + "/schoolsvc.db");
  std::atomic<bool> fim{false};
  std::vector<std::thread> leitores;
  for (int i = 0; i < 4; ++i)
    leitores.emplace_back([&] {
      while (!fim) {
        Connections::Lease r = c.read();
        Stmt q = r->prepare("SELECT COUNT(*) FROM works");
        q.step();
      }
    });
  const std::string texto(2000, 'w');
  for (int i = 0; i < 6000; ++i) {
    Connections::Lease w = c.write();
    w->prepare("INSERT INTO works(id_aluno, dia, hora, trabalho, saida, livro, score, nivel) VALUES (?, '2026-03-02', "
               "'10:00:00', ?, '10:01:00', 'x', '1', '1')")
        .bind(std::to_string(i % 50))
        .bind(texto)
        .run();
  }
  fim = true;
  for (auto& t : leitores) t.join();
  std::error_code ec;
  const auto wal = fs::file_size(dir + "/schoolsvc.db-wal", ec);
  EXPECT_LT(wal, static_cast<uintmax_t>(6 * Db::kWalRestartPages) * 4096) << "the log grew to " << wal;
  fs::remove_all(dir);
}

// A service that was busy gives its memory back once idle: the readers beyond a few close, and it
// happens once an idle spell, not while leases come and go; the next callers are served as before.
TEST(ServiceSchema, IdleConnectionsGiveTheirMemoryBack) {
  const std::string dir = testutil::tempDir("idle");
  { Service seeded(dir, testutil::seedDir()); }
  Connections c(dir + "/schoolsvc.db");
  auto ocupa = [&](int leitores) {
    std::vector<Connections::Lease> v;
    for (int i = 0; i < leitores; ++i) {
      v.push_back(c.read());
      Stmt q = v.back()->prepare("SELECT COUNT(*) FROM accounts");
      ASSERT_TRUE(q.step());
    }
  };
  ocupa(8);
  EXPECT_EQ(c.openReaders(), 8u);
  // Busy: a lease every few milliseconds for longer than the idle spell gives nothing back.
  const auto ate = std::chrono::steady_clock::now() + std::chrono::milliseconds(Connections::kIdleMs + 300);
  while (std::chrono::steady_clock::now() < ate) {
    c.write();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(c.memoryReleases(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(Connections::kIdleMs + 500));
  EXPECT_EQ(c.memoryReleases(), 1);
  EXPECT_EQ(c.openReaders(), Connections::kReadersKeptIdle);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(c.memoryReleases(), 1) << "once an idle spell";
  ocupa(4);
  {
    Connections::Lease w = c.write();
    w->prepare("INSERT INTO config(campo, valor) VALUES ('depois', '1')").run();
  }
  {
    Connections::Lease r = c.read();
    Stmt q = r->prepare("SELECT valor FROM config WHERE campo = 'depois'");
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.text(0), "1");
  }
  fs::remove_all(dir);
}

// What the commands look up in the tables that grow with use is found through an index, never by
// reading the whole table.
TEST(ServiceSchema, LookupsOfTheGrowingTablesUseAnIndex) {
  const std::string dir = testutil::tempDir("schema");
  { Service seeded(dir, testutil::seedDir()); }
  Db db(dir + "/schoolsvc.db");
  const char* lookups[] = {
      "SELECT * FROM works WHERE id_aluno = ? AND dia >= ? AND dia <= ? ORDER BY dia, hora, id",
      "SELECT * FROM works WHERE id_aluno = ? ORDER BY dia, hora, id",
      "SELECT * FROM messages WHERE para = ? ORDER BY id",
      "SELECT * FROM messages WHERE de = ? ORDER BY id",
      "SELECT 1 FROM messages WHERE de = ? AND para = ?",
      "SELECT SUM(pontos) FROM scores WHERE id_aluno = ?",
      "SELECT * FROM group_members WHERE id_aluno = ?",
      "SELECT * FROM groups_ WHERE professor = ?",
      "SELECT * FROM score_totals WHERE id_aluno = ?",
      "SELECT * FROM avatars WHERE id_aluno = ?",
      "SELECT * FROM dados WHERE vlr = ?",
      "SELECT * FROM accounts WHERE usuario = ?",
      "SELECT 1 FROM accounts WHERE email = ? COLLATE NOCASE",
      "SELECT 1 FROM codes WHERE email = ? COLLATE NOCASE",
      "SELECT * FROM groups_ WHERE nome = ? AND unidade = ?",
      // The rankings of a country and of a unit, and a unit's teachers, read those accounts only.
      "SELECT codigo, nome, unidade FROM accounts WHERE tipo = 'N' AND pais = ?",
      "SELECT codigo, nome, unidade FROM accounts WHERE tipo = 'N' AND unidade = ?",
      "SELECT codigo, nome, email, usuario FROM accounts WHERE tipo = 'S' AND unidade = ? ORDER BY codigo",
  };
  for (const char* sql : lookups) {
    Stmt plan = db.prepare(std::string("EXPLAIN QUERY PLAN ") + sql);
    std::string steps;
    while (plan.step()) steps += plan.text(3) + "; ";
    EXPECT_NE(steps.find("USING"), std::string::npos) << sql << ": " << steps;
    EXPECT_EQ(steps.find("SCAN"), std::string::npos) << sql << ": " << steps;
  }
  fs::remove_all(dir);
}

std::string target(const std::string& command, const Params& params) {
  std::string t = "/zeltoqesknew/ws/executa.aspx?comando=" + command;
  for (const auto& [k, v] : params) t += "&" + k + "=" + plat::percentEncode(v);
  return t;
}

// Students saving work and reports, reading their history, and logging in, from many threads at
// once: every call is answered, every stored record is there at the end, and each thread reads
// back what it has just stored.
TEST(ServiceConcurrency, CommandsFromManyThreadsKeepEveryStoredRecord) {
  const std::string dir = testutil::tempDir("concurrent");
  Service svc(dir, testutil::seedDir());
  auto ask = [&svc](const std::string& command, const Params& params) {
    Reply r = svc.handle({"GET", target(command, params), "", ""});
    return std::make_pair(r.status, testutil::payloadOf(r.body));
  };
  const std::string today = plat::format(plat::now(), "dd/MM/yyyy");
  auto history = [&] {
    return ask("trabalhos_aluno", {{"usuario", "1002"}, {"data1", today}, {"data2", today}}).second;
  };
  const std::string before = history();
  constexpr int kThreads = 8, kEach = 60;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        const std::string tag = std::to_string(t) + "-" + std::to_string(i);
        const bool login = i % 20 == 0;
        auto a = login ? ask("login", {{"usuario", "bruno.lima"}, {"senha", "orvik-bruno"}})
                       : ask("trabalho_aluno", {{"id_aluno", "1002"}, {"trabalho", "Work " + tag}, {"livro", "Orvik 3"},
                                                {"score", "90"}, {"hini", "10:00:00"}, {"hfim", "10:01:00"}, {"nivel", "1"}});
        auto b = ask("gravaDados", {{"vlr", "soak_" + tag}, {"texto_gravar", "v" + tag}});
        auto c = ask("pegaDados", {{"vlr", "soak_" + tag}});
        auto d = ask("trabalhos_aluno", {{"usuario", "1002"}, {"data1", today}, {"data2", today}});
        const bool ok = a.first == 200 && (login ? a.second.starts_with("1002*") : a.second == "1") &&
                        b == std::make_pair(200, std::string("1")) && c == std::make_pair(200, "v" + tag) &&
                        d.first == 200 && (login || d.second.find("|Work " + tag + "|") != std::string::npos);
        if (!ok) ++wrong;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
  const std::string after = history();
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kEach; ++i)
      if (i % 20 != 0) {
        EXPECT_NE(after.find("|Work " + std::to_string(t) + "-" + std::to_string(i) + "|"), std::string::npos) << t << "-" << i;
      }
  EXPECT_EQ(plat::text::split(after, '$').size() - plat::text::split(before == "0" ? "" : before, '$').size(),
            static_cast<size_t>(kThreads * (kEach - kEach / 20)));
  for (const LoggedCall& c : svc.requestLog()) EXPECT_EQ(c.status, 200) << c.command;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace schoolsvc
