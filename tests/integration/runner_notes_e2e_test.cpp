// End to end: what zelto tells the person at the terminal when a request to schoolsvc fails: the
// cause, once, on standard error (a certificate it cannot check, an address too long).
#include "e2e_support.h"

namespace {

using namespace e2e;

size_t count(const std::string& s, const std::string& needle) {
  size_t n = 0;
  for (size_t at = s.find(needle); at != std::string::npos; at = s.find(needle, at + 1)) ++n;
  return n;
}

TEST(RunnerNotesEndToEnd, AFailedRequestShowsItsCauseOnceOnStandardError) {
  fs::path dir = fs::temp_directory_path() / ("zelto-notes-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    const std::string login = "wait 6\ntype TxtEmail ana.souza\ntype TxtSenha x\ntap BtnEntrar\nwait 3\n";
    // Without --ca the service's self-signed certificate cannot be checked: two tries, one note.
    std::ofstream(dir / "s1.txt") << login << "tap BtnEntrar\nwait 3\n";
    std::string noCa = capture("'" + kBin + "/zelto' --data '" + (dir / "app1").string() + "' --port " +
                               std::to_string(svc.port()) + " --script '" + (dir / "s1.txt").string() +
                               "' 2>&1 >/dev/null");
    EXPECT_EQ(count(noCa, "zelto: a request failed: "), 1u) << noCa;
    EXPECT_NE(noCa.find("certificate"), std::string::npos) << noCa;
    EXPECT_EQ(noCa.find("senha=x"), std::string::npos) << "the password shows\n" << noCa;
    // A user name too long for an address: the service answers 414.
    std::string tooLong =
        zelto(dir, svc.port(), "wait 6\ntype TxtEmail " + std::string(9000, 'a') + "\ntap BtnEntrar\nwait 3\n",
              "2>&1 >/dev/null");
    EXPECT_EQ(count(tooLong, "zelto: a request failed: 414 URI Too Long (GET https://127.0.0.1:"), 1u) << tooLong;
    EXPECT_LT(tooLong.size(), 400u) << "the address is shortened";
  }
  fs::remove_all(dir);
}

}  // namespace
