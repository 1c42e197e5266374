/*
 * Checks the preference stores from three sides: behaviour that the memory and SQLite versions
 * share, what the SQLite version does with its file, and which store is current in the process.
 * The shared tests are written once and run for each implementation through a factory. The file
 * tests open, close and reopen stores on one path, since only a second store proves that a value
 * reached the disk. Where several processes matter, the tests fork, talk over a pipe or an exit
 * status, and leave each child with _exit or a kill so that it never runs the parent's teardown.
 */
#include "platform/store/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/fileio.h"

namespace fs = std::filesystem;

namespace {

fs::path tempDir() {
  std::string tmpl = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
  return fs::path(mkdtemp(tmpl.data()));
}

// One implementation under test: the name ends up in the test's name, and `make` builds a fresh
// store, in `dir` if it needs a file.
struct Impl {
  const char* name;
  std::function<std::unique_ptr<plat::Prefs>(const fs::path& dir)> make;
};

class PrefsBoth : public ::testing::TestWithParam<Impl> {
 protected:
  void SetUp() override { store = GetParam().make(dir); }
  void TearDown() override {
    // The store goes first, so that its database is closed before the folder under it is deleted.
    store.reset();
    fs::remove_all(dir);
  }
  fs::path dir = tempDir();
  std::unique_ptr<plat::Prefs> store;
};

TEST_P(PrefsBoth, NeverWrittenReadsZeroOrEmptyOrCallerDefault) {
  auto& p = *store;
  EXPECT_EQ(p.getInt("nada"), 0);
  EXPECT_EQ(p.getFloat("nada"), 0.0f);
  EXPECT_EQ(p.getString("nada"), "");
  EXPECT_EQ(p.getInt("nada", 7), 7);
  EXPECT_EQ(p.getString("nada", "x"), "x");
  EXPECT_FALSE(p.has("nada"));
}

// Reading a key as another type does not convert: it gives the default, as if the key had never
// been written, while has() stays true for it.
TEST_P(PrefsBoth, ValuesAreTyped) {
  auto& p = *store;
  p.setInt("i", -42);
  p.setFloat("f", 2.5f);
  p.setString("s", "texto");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    const char* asString;
  } cases[] = {{"i", -42, 0.0f, ""}, {"f", 0, 2.5f, ""}, {"s", 0, 0.0f, "texto"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(p.getInt(c.key), c.asInt);
    EXPECT_EQ(p.getFloat(c.key), c.asFloat);
    EXPECT_EQ(p.getString(c.key), c.asString);
    EXPECT_TRUE(p.has(c.key));
  }
  // Writing another type replaces the value and its type.
  p.setString("i", "agora texto");
  // Neither -42 nor a number parsed from the text: the key now holds a string, so the caller's 9
  // comes back.
  EXPECT_EQ(p.getInt("i", 9), 9);
  EXPECT_EQ(p.getString("i"), "agora texto");
}

TEST_P(PrefsBoth, HasEraseEraseAll) {
  auto& p = *store;
  p.setInt("a", 1);
  p.setString("b", "2");
  p.erase("a");
  // Erasing a key that was never written must do no harm.
  p.erase("never");
  EXPECT_FALSE(p.has("a"));
  EXPECT_EQ(p.getInt("a"), 0);
  EXPECT_TRUE(p.has("b"));
  p.eraseAll();
  EXPECT_FALSE(p.has("b"));
  p.setInt("c", 3);  // still usable after erase all
  EXPECT_EQ(p.getInt("c"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    All, PrefsBoth,
    ::testing::Values(Impl{"Memory", [](const fs::path&) { return std::make_unique<plat::MemoryPrefs>(); }},
                      Impl{"Sqlite",
                           [](const fs::path& d) {
                             return std::make_unique<plat::SqlitePrefs>((d / "p.db").string());
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives a folder and a path but no store, because these tests decide themselves when a store opens
// and closes, and some damage the file first. `path` is built from `dir` and must stay declared
// after it.
class SqlitePrefsFile : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir = tempDir();
  std::string path = (dir / "prefs.db").string();
};

// Values chosen to break careless storage: the smallest int, a float with no exact binary form,
// text beyond ASCII, a NUL inside a string, and a key that would end an SQL statement if it were
// pasted into one instead of bound.
TEST_F(SqlitePrefsFile, ReopenFindsValuesAndErasures) {
  const std::string withNul("a\0b", 3);
  {
    plat::SqlitePrefs p(path);
    ASSERT_TRUE(p.isOpen());
    p.setInt("int", INT32_MIN);
    p.setFloat("float", 0.1f);
    p.setString("text", "ção ✓");
    p.setString("nul", withNul);
    p.setString("'; DROP TABLE prefs; --", "quote");
    p.setInt("gone", 1);
    p.setInt("retyped", 5);
    p.setString("retyped", "five");
    p.erase("gone");
  }
  plat::SqlitePrefs p(path);
  EXPECT_EQ(p.getInt("int"), INT32_MIN);
  EXPECT_EQ(p.getFloat("float"), 0.1f);
  EXPECT_EQ(p.getString("text"), "ção ✓");
  EXPECT_EQ(p.getString("nul"), withNul);
  EXPECT_EQ(p.getString("'; DROP TABLE prefs; --"), "quote");
  EXPECT_FALSE(p.has("gone"));
  // The key was an int and then a string; a 5 here would mean that the older typed value had
  // survived in the file.
  EXPECT_EQ(p.getInt("retyped"), 0);
  EXPECT_EQ(p.getString("retyped"), "five");
  p.eraseAll();
  // Opened while `p` is still open, so the erasure must already be in the file and not wait for
  // `p` to close.
  plat::SqlitePrefs again(path);
  EXPECT_FALSE(again.has("int"));
}

// The parent folder is never made, so the database cannot be created; the store still has to serve
// reads and writes for the rest of its life.
TEST_F(SqlitePrefsFile, UnopenableFileKeepsWorkingInMemory) {
  plat::SqlitePrefs p((dir / "missing-folder" / "p.db").string());
  EXPECT_FALSE(p.isOpen());
  p.setInt("x", 3);
  EXPECT_EQ(p.getInt("x"), 3);
}

// A file that cannot be opened at start: every change counts as kept (the notice shows) and is
// written once the file can be made; nothing is written twice or lost.
TEST_F(SqlitePrefsFile, ChangesMadeBeforeTheFileCouldOpenAreWrittenOnceItCan) {
  const fs::path pasta = dir / "later";
  const std::string arquivo = (pasta / "p.db").string();
  plat::SqlitePrefs p(arquivo);
  ASSERT_FALSE(p.isOpen());
  p.setInt("x", 3);
  p.setString("gone", "soon");
  p.erase("gone");
  // Nothing is stored under "list" yet, so the function receives "" and the result is "*a".
  p.updateString("list", [](const std::string& s) { return s + "*a"; });
  // Counts keys, not calls: four changes touched "x", "gone" and "list". The erasure of "gone"
  // stays on the list of things to write, although the key was never in a file.
  EXPECT_EQ(p.keptCount(), 3u);
  EXPECT_FALSE(p.saveKept()) << "the folder is still missing";
  fs::create_directories(pasta);
  // The folder now exists, so this call opens the file and writes what was kept, which is why
  // isOpen() turns true afterwards.
  EXPECT_TRUE(p.saveKept());
  EXPECT_TRUE(p.isOpen());
  EXPECT_EQ(p.keptCount(), 0u);
  p.setInt("y", 4);  // written at once from now on
  EXPECT_EQ(p.keptCount(), 0u);
  // A separate store on the same path reads the file alone, not the memory of `p`.
  plat::SqlitePrefs again(arquivo);
  EXPECT_EQ(again.getInt("x"), 3);
  EXPECT_EQ(again.getInt("y"), 4);
  EXPECT_EQ(again.getString("list"), "*a");
  EXPECT_FALSE(again.has("gone"));
}

TEST_F(SqlitePrefsFile, DamagedFileIsPutAsideAndStoreStartsAfresh) {
  { std::ofstream(path, std::ios::binary) << std::string(4096, 'x'); }
  {
    plat::SqlitePrefs p(path);
    ASSERT_TRUE(p.isOpen());
    p.setInt("x", 3);
  }
  // The unreadable bytes are moved, not deleted, and the first free name is taken: ".damaged",
  // then ".damaged.2", then ".damaged.3".
  EXPECT_TRUE(fs::exists(path + ".damaged"));
  EXPECT_EQ(plat::SqlitePrefs(path).getInt("x"), 3);
  // A second and a third damage are kept beside the first.
  for (const char* aside : {".damaged.2", ".damaged.3"}) {
    { std::ofstream(path, std::ios::binary) << std::string(4096, aside[9]); }
    plat::SqlitePrefs p(path);
    // Index 9 of the suffix is its digit, so each damaged file is filled with its own number and
    // can be told apart below.
    EXPECT_EQ(p.setAside(), path + aside);
  }
  EXPECT_EQ(fs::file_size(path + ".damaged"), 4096u);
  std::ifstream first(path + ".damaged");
  EXPECT_EQ(first.get(), 'x') << "the first damaged file is not overwritten";
  std::ifstream second(path + ".damaged.2");
  EXPECT_EQ(second.get(), '2');
}

// Two processes on one store append to one key through its read-modify-write, each as fast as it
// can: every piece of both is there afterwards.
TEST_F(SqlitePrefsFile, TwoProcessesAppendingToOneKeyLoseNothing) {
  { plat::SqlitePrefs p(path); p.setString("pendentes", ""); }
  constexpr int kEach = 150;
  std::vector<pid_t> children;
  // Each child opens its own store after the fork, because an SQLite connection must not be
  // carried across one; the store that created the key was closed before this loop.
  for (char who : {'a', 'b'}) {
    pid_t c = fork();
    ASSERT_GE(c, 0);
    if (c == 0) {
      plat::SqlitePrefs p(path);
      for (int i = 0; i < kEach; ++i)
        p.updateString("pendentes", [&](const std::string& was) { return was + "*" + who + std::to_string(i); });
      // _exit skips destructors and exit handlers, so the child cannot run the fixture's teardown
      // and delete the folder that the other process is still using.
      _exit(p.getString("pendentes").empty() ? 1 : 0);
    }
    children.push_back(c);
  }
  // The final read has to wait for both children, or it would see a partial list.
  for (pid_t c : children) {
    int status = 0;
    waitpid(c, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string all = plat::SqlitePrefs(path).getString("pendentes");
  for (char who : {'a', 'b'})
    for (int i = 0; i < kEach; ++i) {
      const std::string piece = std::string("*") + who + std::to_string(i);
      // "*a1" is also the start of "*a10", so the piece must be followed by '*' or by the end of
      // the text. Each process appends in rising order, so the first match for "*a1" is the piece
      // itself, if it was stored at all.
      const size_t at = all.find(piece);
      EXPECT_TRUE(at != std::string::npos && (at + piece.size() == all.size() || all[at + piece.size()] == '*')) << piece;
    }
}

// One process per data folder: a second taker finds it busy, with the first one's process id, until
// the first ends (also by a kill); a folder that cannot be written is not taken nor refused.
TEST_F(SqlitePrefsFile, ADataFolderIsTakenByOneProcessAtATime) {
  using plat::fileio::FolderLock;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    // The result travels as one byte, so the parent learns whether the folder was taken and also
    // when: its read blocks until this point.
    char b = plat::fileio::lockFolder(dir.string()) == FolderLock::Taken ? 1 : 0;
    if (write(ready[1], &b, 1) != 1) _exit(1);
    // Staying alive is what holds the folder; if the child exited here, the parent would find it
    // free.
    pause();
    _exit(0);
  }
  char b = 0;
  ASSERT_EQ(read(ready[0], &b, 1), 1);
  ASSERT_EQ(b, 1);
  long holder = 0;
  EXPECT_EQ(plat::fileio::lockFolder(dir.string(), &holder), FolderLock::Busy);
  EXPECT_EQ(holder, first);
  // SIGKILL leaves the holder no chance to clean up, so the folder must come free through the end
  // of the process alone.
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  // Taken from another child and not from the test itself, so the test process never becomes the
  // holder.
  pid_t second = fork();
  if (second == 0) _exit(plat::fileio::lockFolder(dir.string()) == FolderLock::Taken ? 0 : 1);
  int status = 0;
  waitpid(second, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "free again once the first is gone";
  EXPECT_EQ(plat::fileio::lockFolder((dir / "no-such-folder").string()), FolderLock::Unavailable);
}

// The store must not trust what it wrote last: `mine` set "*1", another store made it "*1*2", and
// the function has to receive the latter. After the other store's erasure it receives "", so the
// result is "*4" alone.
TEST_F(SqlitePrefsFile, AReadModifyWriteSeesWhatAnotherWriterStored) {
  plat::SqlitePrefs mine(path);
  mine.setString("k", "*1");
  { plat::SqlitePrefs other(path); other.setString("k", "*1*2"); }
  mine.updateString("k", [](const std::string& was) { return was + "*3"; });
  EXPECT_EQ(mine.getString("k"), "*1*2*3");
  EXPECT_EQ(plat::SqlitePrefs(path).getString("k"), "*1*2*3");
  { plat::SqlitePrefs other(path); other.erase("k"); }
  mine.updateString("k", [](const std::string& was) { return was + "*4"; });
  EXPECT_EQ(mine.getString("k"), "*4");
}

// Files that hold no store of ours: one whose table has other columns is set aside like a
// damaged one; one that held nothing (empty, or a database without the table) is said once, since
// the saved login it should have held is gone.
TEST_F(SqlitePrefsFile, FilesWithoutTheStoresTableAreSetAsideOrSaid) {
  // Builds a database with plain SQLite, bypassing the store, and closes it before the store opens
  // the file. A failed ASSERT leaves only this lambda, not the test.
  auto database = [this](const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  struct Caso {
    const char* nome;
    std::function<void()> planta;
    bool posto;               // set aside as .damaged
    const char* aviso;        // part of the notice, "" for none
  };
  const Caso casos[] = {
      {"other columns", [&] { database("CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('a', 'b');"); },
       true, ""},
      {"two of the columns", [&] { database("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"); }, true, ""},
      {"empty file", [&] { std::ofstream(path, std::ios::trunc); }, false, "prefs.db was empty; starting with none"},
      {"no table", [&] { database("CREATE TABLE outra(x); INSERT INTO outra VALUES(1);"); }, false,
       "prefs.db held no preferences; starting with none"},
      {"no file", [] {}, false, ""},
      {"a store of ours", [&] { plat::SqlitePrefs(path).setInt("x", 1); }, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Wiped for each case: a ".damaged" file left by an earlier one would change the name the next
    // is moved to.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.planta();
    // Cleared after planting, since the last case opens a store of its own to make its file.
    plat::clearLog();
    {
      plat::SqlitePrefs p(path);
      ASSERT_TRUE(p.isOpen());
      EXPECT_EQ(p.setAside(), c.posto ? path + ".damaged" : "");
      EXPECT_EQ(fs::exists(path + ".damaged"), c.posto);
      EXPECT_NE(p.notice().find(c.aviso), std::string::npos) << p.notice();
      // Needed beside the search above, because find("") succeeds on any text: this is the check
      // that cases without a notice really have none.
      EXPECT_EQ(p.notice().empty(), std::string(c.aviso).empty()) << p.notice();
      EXPECT_EQ(plat::logContains("starting with none"), !std::string(c.aviso).empty());
      p.setInt("y", 2);
    }
    // The first opening left a proper table behind, so a second finds the value and has nothing to
    // report or move.
    plat::SqlitePrefs again(path);
    EXPECT_EQ(again.getInt("y"), 2) << "the store works on from here";
    EXPECT_EQ(again.notice(), "");
    EXPECT_EQ(again.setAside(), "");
  }
}

// Computed from the index alone, so the parent can rebuild what the child wrote without being sent
// it. The tail varies the length from 0 to 49 letters: 7 gives "valor-7" and seven z's, and 50
// gives no tail.
std::string valueFor(int i) { return "valor-" + std::to_string(i) + std::string(i % 50, 'z'); }

// A writer killed with SIGKILL right after a set returns leaves every value it had set.
TEST_F(SqlitePrefsFile, ValuesSurviveKillOfWriter) {
  constexpr int kAcked = 300;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    plat::SqlitePrefs p(path);
    // Far more rounds than the 300 waited for, so that the child is still writing when the kill
    // arrives.
    for (int i = 0; i < 100000; ++i) {
      const std::string key = "k" + std::to_string(i);
      // The index picks the type, and the check below repeats the same rule: 3 is a string, 4 is
      // the int 28, 5 is the float 2.5.
      switch (i % 3) {
        case 0: p.setString(key, valueFor(i)); break;
        case 1: p.setInt(key, i * 7); break;
        default: p.setFloat(key, i * 0.5f); break;
      }
      // The byte goes out only after the set has returned, so each byte received stands for one
      // value that must survive.
      char b = 1;
      if (write(fds[1], &b, 1) != 1) break;
    }
    _exit(0);
  }
  // Without this the parent would hold a write end itself, and read would block forever instead of
  // returning 0 if the child died early.
  close(fds[1]);
  int got = 0;
  char buf[64];
  while (got < kAcked) {
    // Bytes may arrive several at a time; the cap keeps the total from passing 300.
    ssize_t n = read(fds[0], buf, std::min<size_t>(sizeof buf, kAcked - got));
    if (n <= 0) break;
    got += static_cast<int>(n);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  ASSERT_EQ(got, kAcked) << "writer ended early";
  // Confirms that the child died from the signal and did not finish by itself, which would have
  // closed the store in an orderly way.
  ASSERT_TRUE(WIFSIGNALED(status));

  plat::SqlitePrefs p(path);
  ASSERT_TRUE(p.isOpen());
  // Checks only the acknowledged keys. The child may have stored more before it died, and those
  // are not counted either way.
  for (int i = 0; i < kAcked; ++i) {
    const std::string key = "k" + std::to_string(i);
    ASSERT_TRUE(p.has(key)) << key;
    switch (i % 3) {
      case 0: EXPECT_EQ(p.getString(key), valueFor(i)) << key; break;
      case 1: EXPECT_EQ(p.getInt(key), i * 7) << key; break;
      default: EXPECT_EQ(p.getFloat(key), i * 0.5f) << key; break;
    }
  }
}

// Two things are told apart: the reset drops the pointer to `mine`, and it also empties the
// default store, where "k" was set at the start.
TEST(PrefsCurrent, DefaultIsMemoryAndResetRestoresIt) {
  plat::prefs().setInt("k", 1);
  plat::MemoryPrefs mine;
  plat::setPrefs(&mine);
  EXPECT_EQ(&plat::prefs(), &mine);
  EXPECT_FALSE(plat::prefs().has("k"));
  plat::Statics::resetAll();
  EXPECT_NE(&plat::prefs(), &mine);
  EXPECT_FALSE(plat::prefs().has("k")) << "reset clears the default store";
}

}  // namespace
