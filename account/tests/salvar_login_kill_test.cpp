// Saving a login under SIGKILL: the app is killed at random moments while it saves logins, and the
// next start finds no leftover copy of the vault and a password never older than the user name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "account/registro_login.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"

namespace fs = std::filesystem;

namespace {

const std::string kRecord = "1002*N*Bruno Lima*7*x*1*x*M*x*x*bruno@example.org";

// The number in "u123" or "p123"; -1 for anything else.
long numberIn(const std::string& s) {
  if (s.size() < 2) return -1;
  try {
    return std::stol(s.substr(1));
  } catch (...) {
    return -1;
  }
}

TEST(SalvarLoginKilled, NoVaultCopyIsLeftAndThePasswordIsNeverOlderThanTheUserName) {
  fs::path dir = fs::temp_directory_path() / ("zelto-savekill-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const std::string prefsPath = (dir / "prefs.db").string(), vault = (dir / "secrets").string();
  fs::create_directories(dir);
  {
    plat::SqlitePrefs p(prefsPath);
    plat::FileSecrets s(vault);
    plat::setPrefs(&p);
    plat::setSecrets(&s);
    account::SalvarLogin(kRecord, "u0", "p0");
    plat::setPrefs(nullptr);
    plat::setSecrets(nullptr);
  }
  std::mt19937 rng(20261218);
  long prevUser = 0, prevPass = 0;
  for (int round = 1; round <= 200; ++round) {
    const long base = round * 1000L;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      plat::SqlitePrefs p(prefsPath);
      plat::FileSecrets s(vault);
      plat::setPrefs(&p);
      plat::setSecrets(&s);
      char b = 1;
      if (write(ready[1], &b, 1) != 1) _exit(1);
      for (long i = 1; i < 1000; ++i)
        account::SalvarLogin(kRecord, "u" + std::to_string(base + i), "p" + std::to_string(base + i));
      _exit(0);
    }
    close(ready[1]);
    char b = 0;
    ASSERT_EQ(read(ready[0], &b, 1), 1);
    close(ready[0]);
    usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    // The next start.
    plat::SqlitePrefs p(prefsPath);
    plat::FileSecrets s(vault);
    for (const auto& e : fs::directory_iterator(vault))
      EXPECT_NE(e.path().filename().string().rfind("vault.bin.tmp", 0), 0u) << "round " << round << ": " << e.path();
    const long user = numberIn(p.getString(account::chave::usuarioMikos));
    const long pass = numberIn(s.get(account::segredo::senhaMikos).value_or(""));
    ASSERT_GE(user, 0) << "round " << round;
    ASSERT_GE(pass, 0) << "round " << round << ": the vault lost its password";
    // The pair of one save, the password of the save under way beside the user name of the one
    // before, or what the last round left when this one saved nothing.
    const bool whole = user == pass;
    const bool passwordAhead = (pass == user + 1 && pass / 1000 == user / 1000) || (pass == base + 1 && user == prevUser);
    const bool untouched = user == prevUser && pass == prevPass;
    ASSERT_TRUE(whole || passwordAhead || untouched) << "round " << round << ": user " << user << ", password " << pass;
    EXPECT_EQ(p.getString(account::chave::loginSalvo), "sim");
    prevUser = user;
    prevPass = pass;
  }
  fs::remove_all(dir);
}

}  // namespace
