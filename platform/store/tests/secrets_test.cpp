/*
 * Checks the stores that keep passwords: one in files, one in the desktop's Secret Service, one in
 * memory. The file tests work in a fresh temporary folder, change the vault or its key on disk
 * behind the store's back, and ask again, often through a second FileSecrets on the same folder,
 * so that an answer must come from the files. The service tests run in two layers: an outer test
 * starts this same program inside a private D-Bus session, and an environment variable tells the
 * inner test that it may run. Log lines are part of what is checked, so tests clear the log before
 * the step they watch.
 */
#include "platform/store/secrets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/fileio.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be read gives "", the same as an empty one; where the
// difference matters, ask fs::exists as well.
std::string slurp(const std::string& path) { return plat::fileio::readAll(path).value_or(""); }

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the caller's next line.
void spill(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The mask drops the file type and keeps the permission bits: a plain file's 0100600 becomes 0600.
// If stat fails, the test is marked failed and the zeroed struct gives 0.
unsigned modeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class FileSecretsTest : public ::testing::Test {
 protected:
  // mkdtemp writes the final name over the X's, so it needs a string it may change. Neither
  // "private" nor "vault" is created here: the store has to make both levels itself.
  FileSecretsTest() {
    std::string tmpl = (fs::temp_directory_path() / "secrets-test-XXXXXX").string();
    base = mkdtemp(tmpl.data());
    folder = (base / "private" / "vault").string();
  }
  ~FileSecretsTest() override { fs::remove_all(base); }
  fs::path base;
  std::string folder;
};

TEST_F(FileSecretsTest, RoundTripReopenAndErase) {
  // The length is given because a plain literal would end at the zero byte; the value also holds a
  // byte that is not valid UTF-8, so it checks that values are kept as raw bytes.
  const std::string binary("p\0w\xff", 4);
  {
    plat::FileSecrets s(folder);
    EXPECT_FALSE(s.get("senha").has_value());
    ASSERT_TRUE(s.put("senha", "Segredo#1"));
    ASSERT_TRUE(s.put("pin", "4321"));
    ASSERT_TRUE(s.put("bin", binary));
    ASSERT_TRUE(s.put("senha", "Segredo#2"));  // replaces
    EXPECT_EQ(s.get("senha"), "Segredo#2");
  }
  // The first store has gone out of scope, so these values can come only from what it wrote.
  plat::FileSecrets s(folder);
  EXPECT_EQ(s.get("senha"), "Segredo#2");
  EXPECT_EQ(s.get("pin"), "4321");
  EXPECT_EQ(s.get("bin"), binary);
  s.erase("pin");
  // Erasing a name that was not stored must leave the other entries as they were.
  s.erase("never");
  EXPECT_FALSE(plat::FileSecrets(folder).get("pin").has_value());
  EXPECT_EQ(plat::FileSecrets(folder).get("senha"), "Segredo#2");
}

TEST_F(FileSecretsTest, VaultHidesValuesAndIsPrivate) {
  plat::FileSecrets s(folder);
  ASSERT_TRUE(s.put("senha", "MuitoSecreta123"));
  const std::string first = slurp(s.vaultPath());
  EXPECT_EQ(first.find("MuitoSecreta123"), std::string::npos);
  // The names of the entries are hidden too, not just their values.
  EXPECT_EQ(first.find("senha"), std::string::npos);
  ASSERT_TRUE(s.put("senha", "MuitoSecreta123"));
  EXPECT_NE(slurp(s.vaultPath()), first) << "each write takes a fresh nonce";
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(s.keyPath()), 0600u);
  EXPECT_EQ(modeOf(s.vaultPath()), 0600u);
  EXPECT_EQ(slurp(s.keyPath()).size(), 32u);
  EXPECT_FALSE(fs::exists(s.vaultPath() + ".tmp"));
}

TEST_F(FileSecretsTest, DamagedVaultReadsAbsentAndNextPutStartsFresh) {
  struct Case {
    const char* name;
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"truncated", [](std::string v) { return v.substr(0, v.size() - 5); }},
      {"header only", [](std::string v) { return v.substr(0, 10); }},
      {"flipped byte",
       [](std::string v) {
         // One changed bit in the middle must be enough to make the whole vault unreadable.
         v[v.size() / 2] ^= 0x01;
         return v;
       }},
      {"flipped tag",
       [](std::string v) {
         v.back() ^= 0x80;
         return v;
       }},
      {"empty", [](std::string) { return std::string(); }},
      {"garbage", [](std::string v) { return std::string(v.size(), 'x'); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the key along with the vault, so each case starts from a new pair and no damage
    // carries over.
    fs::remove_all(folder);
    plat::FileSecrets s(folder);
    ASSERT_TRUE(s.put("senha", "abc"));
    ASSERT_TRUE(s.put("pin", "1234"));
    // The argument is read in full before spill opens, and so empties, the same file.
    spill(s.vaultPath(), c.damage(slurp(s.vaultPath())));
    // Both entries go, not just the one near the damage: the vault is read whole or not at all.
    EXPECT_FALSE(s.get("senha").has_value());
    EXPECT_FALSE(s.get("pin").has_value());
    ASSERT_TRUE(s.put("pin", "9999"));
    EXPECT_EQ(s.get("pin"), "9999");
    // The put after the damage starts an empty vault; "senha" must not come back with it.
    EXPECT_FALSE(s.get("senha").has_value());
  }
}

// Something other than the vault where it belongs would keep every password from being saved, with
// nothing said: it is moved aside, said once, and the vault works.
TEST_F(FileSecretsTest, SomethingElseWhereTheVaultBelongsIsSetAsideAndSaid) {
  struct Case {
    const char* name;
    std::function<void()> plant;
    std::string aside;
  } cases[] = {
      {"vault.bin a folder",
       [this] {
         // The file inside keeps the folder from being empty, so a plain rmdir could not clear it
         // out of the way.
         fs::create_directories(folder + "/vault.bin");
         spill(folder + "/vault.bin/x", "x");
       },
       folder + "/vault.bin.damaged"},
      {"the vault's folder a file",
       [this] {
         // Makes just the parent, which leaves the folder's own path free to be taken by a file.
         fs::create_directories(fs::path(folder).parent_path());
         spill(folder, "x");
       },
       folder + ".damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the whole parent, because in the second case the ".damaged" copy lies beside the
    // folder and not in it.
    fs::remove_all(base / "private");
    c.plant();
    plat::clearLog();
    plat::FileSecrets s(folder);
    EXPECT_EQ(s.setAsideIfDamaged(), c.aside);
    EXPECT_EQ(s.setAsideIfDamaged(), "") << "said once";
    EXPECT_TRUE(fs::exists(c.aside));
    EXPECT_TRUE(plat::logContains("was no vault; moved to " + c.aside));
    // Checked before the first put: setting the intruder aside must also leave a private folder
    // ready for use.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(modeOf(folder), 0700u);
    ASSERT_TRUE(s.put("senha", "abc"));
    EXPECT_EQ(plat::FileSecrets(folder).get("senha"), "abc");
  }
}

TEST_F(FileSecretsTest, ReplacedKeyReadsAbsent) {
  plat::FileSecrets s(folder);
  ASSERT_TRUE(s.put("senha", "abc"));
  // The new key has the right size, 32 bytes, so nothing but the failed opening of the vault can
  // show that it is the wrong one. The same store object is asked, so it may not answer from
  // values it remembers.
  spill(s.keyPath(), std::string(32, 'k'));
  EXPECT_FALSE(s.get("senha").has_value());
}

bool logSays(const std::string& words) {
  for (const auto& l : plat::logLines())
    if (l.find(words) != std::string::npos) return true;
  return false;
}

TEST_F(FileSecretsTest, LeftoverCopiesAreRemovedAtStartAndWritesUseOneTemporaryName) {
  {
    plat::FileSecrets s(folder);
    ASSERT_TRUE(s.put("senha", "apagada"));
  }
  // What killed writers leave: whole sealed copies, one still holding a value erased since.
  const std::string copy = slurp(folder + "/vault.bin");
  // Covers the plain temporary name, two with numbers after it, and the key's own.
  for (const char* name : {"vault.bin.tmp", "vault.bin.tmp.4242.0", "vault.bin.tmp.4242.7", "vault.key.tmp"})
    spill(folder + "/" + name, copy);
  plat::FileSecrets s(folder);
  s.erase("senha");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(folder)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"vault.bin", "vault.key"}));
  // A write that fails leaves no temporary file either.
  fs::create_directory(folder + "/vault.bin.tmp");  // the temporary name cannot be opened as a file
  // With a folder in the way the put must report failure; once it is removed, the same object must
  // be able to write again.
  EXPECT_FALSE(s.put("pin", "1"));
  fs::remove(folder + "/vault.bin.tmp");
  EXPECT_TRUE(s.put("pin", "1"));
  EXPECT_FALSE(fs::exists(folder + "/vault.bin.tmp"));
}

TEST_F(FileSecretsTest, DamagedKeyIsReplacedWithALogLine) {
  plat::FileSecrets s(folder);
  ASSERT_TRUE(s.put("senha", "abc"));
  plat::clearLog();
  // Five bytes cannot be a key of 32, so here the key itself is replaced, unlike a wrong key of
  // the right size.
  spill(s.keyPath(), "short");
  EXPECT_FALSE(s.get("senha").has_value());
  EXPECT_TRUE(logSays("the old vault is unreadable")) << "no log line";
  EXPECT_EQ(slurp(s.keyPath()).size(), 32u);
  ASSERT_TRUE(s.put("senha", "new"));
  EXPECT_EQ(plat::FileSecrets(folder).get("senha"), "new");
}

// The Secret Service path runs inside a private D-Bus session with its own unlocked keyring: the
// outer test starts one and runs this binary's inner test there.
TEST(ServiceSecretsTest, InsideAPrivateSession) {
  if (!std::getenv("ZELTO_INNER_SECRET_SERVICE")) GTEST_SKIP() << "runs inside the session of the test below";
  auto s = plat::ServiceSecrets::connect("/tmp/store-a");
  ASSERT_TRUE(s) << "no Secret Service answers";
  auto other = plat::ServiceSecrets::connect("/tmp/store-b");
  ASSERT_TRUE(other);
  EXPECT_FALSE(s->get("senhaMikos").has_value());
  ASSERT_TRUE(s->put("senhaMikos", "Segredo ção #1"));
  ASSERT_TRUE(s->put("pin", "4321"));
  EXPECT_EQ(s->get("senhaMikos"), "Segredo ção #1");
  EXPECT_FALSE(other->get("senhaMikos").has_value()) << "each private folder has its own entries";
  ASSERT_TRUE(s->put("senhaMikos", "Segredo#2"));
  EXPECT_EQ(s->get("senhaMikos"), "Segredo#2");
  s->erase("senhaMikos");
  EXPECT_FALSE(s->get("senhaMikos").has_value());
  EXPECT_EQ(s->get("pin"), "4321");

  // openSecrets picks the service, says so, and moves what the vault held.
  const std::string tmpl = (fs::temp_directory_path() / "secrets-svc-XXXXXX").string();
  std::string base = tmpl;
  ASSERT_TRUE(mkdtemp(base.data()));
  const std::string folder = base + "/secrets";
  // Filled before openSecrets is called, so there is a value to move into the service.
  ASSERT_TRUE(plat::FileSecrets(folder).put("senhaMikos", "da-vault"));
  plat::clearLog();
  auto chosen = plat::openSecrets(folder);
  EXPECT_TRUE(logSays("kept by the Secret Service"));
  EXPECT_EQ(chosen->get("senhaMikos"), "da-vault");
  EXPECT_FALSE(fs::exists(folder + "/vault.bin")) << "the vault's copy is gone";
  // Asks for the vault by name although the service answers, to show that the value was moved and
  // not copied.
  auto vault = plat::openSecrets(folder, plat::SecretStore::Vault);
  EXPECT_FALSE(vault->get("senhaMikos").has_value());
  fs::remove_all(base);
}

TEST(ServiceSecretsTest, UnderDbusRunSessionWithGnomeKeyring) {
  // Inside the private session the variable is set, and skipping there keeps the program from
  // starting itself again and again.
  if (std::getenv("ZELTO_INNER_SECRET_SERVICE")) GTEST_SKIP();
  if (std::system("command -v dbus-run-session >/dev/null && command -v gnome-keyring-daemon >/dev/null") != 0)
    GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon is not installed";
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::string home = (fs::temp_directory_path() / "secrets-home-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(home.data()));
  // HOME and the XDG folders point into the temporary home, so the user's own keyring is not
  // touched. The daemon is unlocked first, then exec replaces the shell with this program, whose
  // exit code comes back through dbus-run-session.
  const std::string cmd = "HOME='" + home + "' XDG_DATA_HOME='" + home + "/data' XDG_RUNTIME_DIR='" + home +
                          "' ZELTO_INNER_SECRET_SERVICE=1 dbus-run-session -- sh -c '"
                          "printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; "
                          "exec \"" + self + "\" --gtest_filter=ServiceSecretsTest.InsideAPrivateSession' >'" +
                          home + "/out.txt' 2>&1";
  int rc = std::system(cmd.c_str());
  std::string out = slurp(home + "/out.txt");
  EXPECT_EQ(rc, 0) << out;
  // The exit code is not enough: a skipped inner test also exits with 0, but then the summary
  // counts no passed test.
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
  std::error_code ec;  // the keyring daemon may still be taking its own files away
  fs::remove_all(home, ec);
}

// Without a session bus the file vault is used, and the log says so.
TEST(ServiceSecretsTest, NoSessionBusMeansTheVault) {
  if (std::getenv("ZELTO_INNER_SECRET_SERVICE")) GTEST_SKIP();
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied, because the pointer from getenv need not stay valid once the variable is unset.
  std::string saved = bus ? bus : "";
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  std::string base = (fs::temp_directory_path() / "secrets-nobus-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(base.data()));
  plat::clearLog();
  auto s = plat::openSecrets(base + "/secrets");
  EXPECT_TRUE(logSays("kept in the file vault"));
  ASSERT_TRUE(s->put("pin", "1"));
  EXPECT_TRUE(fs::exists(base + "/secrets/vault.bin"));
  if (bus) setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  fs::remove_all(base);
}

TEST(SecretsCurrent, DefaultIsMemoryAndResetRestoresIt) {
  plat::secrets().put("pin", "1");
  EXPECT_EQ(plat::secrets().get("pin"), "1");
  plat::MemorySecrets mine;
  plat::setSecrets(&mine);
  EXPECT_FALSE(plat::secrets().get("pin").has_value());
  plat::Statics::resetAll();
  // The reset must drop the pointer to the local store, which dies with this test, and the default
  // store must come back without the "1" put at the start.
  EXPECT_NE(&plat::secrets(), &mine);
  EXPECT_FALSE(plat::secrets().get("pin").has_value());
}

}  // namespace
