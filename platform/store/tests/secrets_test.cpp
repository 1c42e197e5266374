#include "platform/store/secrets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/store/fileio.h"
#include "platform/core/statics.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const std::string& path) { return plat::fileio::readAll(path).value_or(""); }

void spill(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

unsigned modeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class FileSecretsTest : public ::testing::Test {
 protected:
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
  plat::FileSecrets s(folder);
  EXPECT_EQ(s.get("senha"), "Segredo#2");
  EXPECT_EQ(s.get("pin"), "4321");
  EXPECT_EQ(s.get("bin"), binary);
  s.erase("pin");
  s.erase("never");
  EXPECT_FALSE(plat::FileSecrets(folder).get("pin").has_value());
  EXPECT_EQ(plat::FileSecrets(folder).get("senha"), "Segredo#2");
}

TEST_F(FileSecretsTest, VaultHidesValuesAndIsPrivate) {
  plat::FileSecrets s(folder);
  ASSERT_TRUE(s.put("senha", "MuitoSecreta123"));
  const std::string first = slurp(s.vaultPath());
  EXPECT_EQ(first.find("MuitoSecreta123"), std::string::npos);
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
    fs::remove_all(folder);
    plat::FileSecrets s(folder);
    ASSERT_TRUE(s.put("senha", "abc"));
    ASSERT_TRUE(s.put("pin", "1234"));
    spill(s.vaultPath(), c.damage(slurp(s.vaultPath())));
    EXPECT_FALSE(s.get("senha").has_value());
    EXPECT_FALSE(s.get("pin").has_value());
    ASSERT_TRUE(s.put("pin", "9999"));
    EXPECT_EQ(s.get("pin"), "9999");
    EXPECT_FALSE(s.get("senha").has_value());
  }
}

TEST_F(FileSecretsTest, ReplacedKeyReadsAbsent) {
  plat::FileSecrets s(folder);
  ASSERT_TRUE(s.put("senha", "abc"));
  spill(s.keyPath(), std::string(32, 'k'));
  EXPECT_FALSE(s.get("senha").has_value());
}

TEST(SecretsCurrent, DefaultIsMemoryAndResetRestoresIt) {
  plat::secrets().put("pin", "1");
  EXPECT_EQ(plat::secrets().get("pin"), "1");
  plat::MemorySecrets mine;
  plat::setSecrets(&mine);
  EXPECT_FALSE(plat::secrets().get("pin").has_value());
  plat::Statics::resetAll();
  EXPECT_NE(&plat::secrets(), &mine);
  EXPECT_FALSE(plat::secrets().get("pin").has_value());
}

}  // namespace
