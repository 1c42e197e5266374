// End to end: one app per data folder. A second zelto started on a folder that a running one uses
// refuses at start with a message and leaves the folder to the first; once the first has gone, the
// folder opens again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/integration/e2e.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolderEndToEnd, ASecondAppOnAFolderInUseRefusesWithAMessage) {
  fs::path dir = e2e::tempDir("folder");
  const std::string outra = "'" + e2e::kBin + "/zelto' --data '" + (dir / "app").string() + "' </dev/null 2>&1; echo rc=$?";
  e2e::Service svc(dir);
  ASSERT_GT(svc.port(), 0);
  {
    e2e::Zelto primeiro(dir, svc.port(), "app");
    primeiro("wait 1\n");  // running, the folder taken
    const std::string recusa = e2e::saidaDe(outra);
    EXPECT_NE(recusa.find("zelto: the data folder " + (dir / "app").string() + " is in use by another Zelto (process "),
              std::string::npos)
        << recusa;
    EXPECT_NE(recusa.find("rc=3"), std::string::npos) << recusa;
    primeiro("wait 1\n");
  }
  const std::string depois = e2e::saidaDe(outra);
  EXPECT_EQ(depois.find("in use"), std::string::npos) << depois;
  EXPECT_NE(depois.find("rc=0"), std::string::npos) << depois;
  fs::remove_all(dir);
}

}  // namespace
