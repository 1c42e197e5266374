/*
 * Exercises the file store on real temporary folders: whole-file reads and writes, listings, the
 * refusal of paths that leave the root, file URLs, and the sweep of temporary files when a store
 * is opened. Several tests go around the store with std::ofstream to plant files it would not
 * create itself, then check what it shows or removes. The last test covers the process-wide
 * plat::files() and its return to the default store on reset.
 */
#include "platform/store/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

namespace {

// Each test gets its own folder, with the store's root one level below it in "private", so that a
// test can place files beside the root and see that they stay out of reach. The constructor body
// runs after the members are built, so the log also starts without anything written while the
// store opened.
class FileStoreTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in place, hence a writable string and not a literal.
  static fs::path makeTemp() {
    std::string tmpl = (fs::temp_directory_path() / "files-test-XXXXXX").string();
    return mkdtemp(tmpl.data());
  }
  FileStoreTest() { plat::clearLog(); }
  ~FileStoreTest() override { fs::remove_all(base); }
  // Must stay declared above `store`: members are built in declaration order, and the store's root
  // is made from this path.
  fs::path base = makeTemp();
  plat::FileStore store{(base / "private").string()};
};

TEST_F(FileStoreTest, WriteReadListRemove) {
  EXPECT_TRUE(fs::is_directory(base / "private"));
  EXPECT_FALSE(store.write("Lab/rec.wav", "x")) << "the folder must exist";
  ASSERT_TRUE(store.mkdir("Lab/old/deep"));
  EXPECT_TRUE(store.mkdir("Lab")) << "an existing folder is fine";
  // The explicit length keeps the bytes after the NUL; built from the literal alone, the string
  // would stop at "RIFF" and the test would not cover binary content.
  const std::string bytes("RIFF\0\x01\xff", 7);
  ASSERT_TRUE(store.write("Lab/rec.wav", bytes));
  ASSERT_TRUE(store.write("b.txt", "first"));
  // A second write replaces the whole content; nothing of "first" may remain.
  ASSERT_TRUE(store.write("b.txt", "second"));
  ASSERT_TRUE(store.write("a.txt", ""));
  EXPECT_EQ(store.read("Lab/rec.wav"), bytes);
  EXPECT_EQ(store.read("b.txt"), "second");
  EXPECT_EQ(store.read("a.txt"), "");
  EXPECT_FALSE(store.read("none.txt").has_value());
  EXPECT_FALSE(store.read("Lab").has_value()) << "a folder is not a file";
  EXPECT_FALSE(store.write("Lab", "x")) << "a folder is not replaced by a file";

  EXPECT_TRUE(store.exists("Lab") && store.isDir("Lab") && store.exists("a.txt"));
  EXPECT_FALSE(store.isDir("a.txt") || store.exists("none.txt"));
  EXPECT_EQ(store.listFiles(""), (Names{"a.txt", "b.txt"})) << "no temporary files left behind";
  EXPECT_EQ(store.listDirs(""), (Names{"Lab"}));
  EXPECT_EQ(store.listFiles("Lab"), (Names{"rec.wav"}));
  EXPECT_EQ(store.listDirs("Lab"), (Names{"old"}));
  EXPECT_TRUE(store.listFiles("none").empty());

  EXPECT_TRUE(store.remove("a.txt"));
  EXPECT_FALSE(store.remove("a.txt"));
  // Removing a folder takes its content along: "Lab" still holds rec.wav and old/deep here.
  EXPECT_TRUE(store.remove("Lab"));
  EXPECT_FALSE(store.exists("Lab"));
  // Both "" and "." name the root itself; removing either would take every stored file.
  EXPECT_FALSE(store.remove("")) << "never the root";
  EXPECT_FALSE(store.remove("."));
  EXPECT_TRUE(store.exists("b.txt"));
}

TEST_F(FileStoreTest, RefusesPathsOutsideTheRoot) {
  fs::create_directories(base / "outside");
  std::ofstream(base / "outside" / "secret.txt") << "no";
  std::ofstream(base / "private" / "ok.txt") << "yes";
  // Absolute paths are refused even when they point inside the root, as the last one does. The
  // string with a NUL has 11 bytes (6 + 1 + 4); cut at the NUL it would name ok.txt, which exists,
  // so a check made on the C string alone would let it through.
  const std::string refused[] = {
      "/etc/passwd", "../outside/secret.txt",         "a/../../outside/secret.txt",           "..",
      "a/..",        std::string("ok.txt\0.png", 11), (base / "private" / "ok.txt").string(),
  };
  for (const auto& rel : refused) {
    SCOPED_TRACE(rel);
    plat::clearLog();
    EXPECT_FALSE(store.exists(rel));
    EXPECT_FALSE(store.read(rel).has_value());
    EXPECT_FALSE(store.write(rel, "x"));
    EXPECT_FALSE(store.mkdir(rel));
    EXPECT_FALSE(store.remove(rel));
    EXPECT_TRUE(store.listFiles(rel).empty());
    // Six calls, six lines: each operation refuses and logs by itself, which is why the log is
    // cleared for each path.
    EXPECT_EQ(plat::logLines().size(), 6u) << "one line per refusal";
    EXPECT_TRUE(plat::logContains("refused"));
  }
  // The file began with "no"; an 'n' shows that it was neither removed nor overwritten with "x".
  EXPECT_EQ(std::ifstream(base / "outside" / "secret.txt").peek(), 'n');
  // A name that merely starts with dots is a name.
  EXPECT_TRUE(store.write("..x", "dots"));
  EXPECT_EQ(store.read("..x"), "dots");
}

TEST_F(FileStoreTest, ReadsFileUrlsInsideTheRootOnly) {
  ASSERT_TRUE(store.mkdir("Pasta Atual"));
  ASSERT_TRUE(store.write("Pasta Atual/aud.mp3", "audio"));
  std::ofstream(base / "outside.txt") << "no";
  struct Case {
    std::string url;
    std::optional<std::string> want;
  } cases[] = {
      {"file://" + store.root() + "/Pasta Atual/aud.mp3", "audio"},
      {"file://" + store.root() + "/./Pasta Atual//aud.mp3", "audio"},
      {"file://Pasta Atual/aud.mp3", "audio"},
      {"file://" + store.root() + "/Pasta Atual/none.mp3", std::nullopt},
      {"file://" + (base / "outside.txt").string(), std::nullopt},
      {"file://" + store.root() + "/../outside.txt", std::nullopt},
      {"file://" + store.root() + "x/aud.mp3", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"http://localhost/aud.mp3", std::nullopt},
      {store.root() + "/Pasta Atual/aud.mp3", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(store.readUrl(c.url), c.want);
  }
}

// What a killed process leaves mid-write ("NAME.part" of a download, "NAME.tmp.PID.N" of a whole
// write) is gone at the next start and is never listed meanwhile; names that only look alike stay.
TEST_F(FileStoreTest, TemporaryFilesOfAnEarlierRunAreRemovedAndNeverListed) {
  const Names temporarios = {"song4.wav.part", "song3.wav.tmp.777.0", "a.tmp.1.22"};
  // Near misses of the two patterns: "x.tmp.1" has one number instead of two, "y.tmp..1" has an
  // empty first number, "z.tmp.a.1" has a letter where digits belong, and "part" has no dot before
  // it.
  const Names outros = {"a.tmp.wav", "notes.partial", "part", "song.wav", "x.tmp.1", "y.tmp..1", "z.tmp.a.1"};
  ASSERT_TRUE(store.mkdir("modulo47/Unit1"));
  for (const Names* lista : {&temporarios, &outros})
    for (const std::string& n : *lista) {
      // Planted both in a nested folder and in the root, to show that the sweep goes down the
      // tree.
      std::ofstream(base / "private/modulo47/Unit1" / n) << "x";
      std::ofstream(base / "private" / n) << "x";
    }
  // The listing comes back sorted, so the expected names must be sorted too.
  Names esperados = outros;
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(store.listFiles("modulo47/Unit1"), esperados);
  for (const std::string& n : temporarios) EXPECT_TRUE(plat::FileStore::isTemporaryName(n)) << n;
  for (const std::string& n : outros) EXPECT_FALSE(plat::FileStore::isTemporaryName(n)) << n;

  {
    // The writer lives in this block only: it is dropped unfinished before the next store opens,
    // and must leave no temporary file for that store to find.
    auto w = store.openWriter("modulo47/Unit1/song5.wav");
    ASSERT_TRUE(w && w->append("half"));
    EXPECT_EQ(store.listFiles("modulo47/Unit1"), esperados) << "a download on its way is no file yet";
  }

  // The sweep happens in the constructor, so opening a second store on the same root is enough to
  // stand for a restart.
  plat::FileStore again((base / "private").string());  // the next start
  for (const std::string& n : temporarios) {
    EXPECT_FALSE(fs::exists(base / "private/modulo47/Unit1" / n)) << n;
    EXPECT_FALSE(fs::exists(base / "private" / n)) << n;
  }
  for (const std::string& n : outros) EXPECT_TRUE(fs::exists(base / "private/modulo47/Unit1" / n)) << n;
  int linhas = 0;
  for (const std::string& l : plat::logLines()) linhas += l.find("removed the temporary file") != std::string::npos;
  // Three names in two folders; a leftover of the dropped writer would make it seven.
  EXPECT_EQ(linhas, 6);
}

// setFiles is given the address of a local store, so the reset has to come before `mine` goes out
// of scope. The default store is the same object before and after, only emptied.
TEST(FilesCurrent, DefaultIsATemporaryFolderAndResetEmptiesIt) {
  plat::FileStore& def = plat::files();
  EXPECT_TRUE(fs::is_directory(def.root()));
  ASSERT_TRUE(def.write("x.txt", "1"));
  std::string tmpl = (fs::temp_directory_path() / "files-cur-XXXXXX").string();
  fs::path dir = mkdtemp(tmpl.data());
  plat::FileStore mine(dir.string());
  plat::setFiles(&mine);
  EXPECT_EQ(plat::files().root(), mine.root());
  plat::Statics::resetAll();
  EXPECT_EQ(&plat::files(), &def);
  EXPECT_FALSE(def.exists("x.txt"));
  fs::remove_all(dir);
}

}  // namespace
