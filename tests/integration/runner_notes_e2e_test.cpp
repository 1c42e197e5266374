// End to end: what zelto tells the person at the terminal when a request to schoolsvc fails: the
// cause, once, on standard error (a certificate it cannot check, an address too long).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/integration/e2e.h"

namespace {

namespace fs = std::filesystem;

size_t count(const std::string& s, const std::string& needle) {
  size_t n = 0;
  for (size_t at = s.find(needle); at != std::string::npos; at = s.find(needle, at + 1)) ++n;
  return n;
}

TEST(RunnerNotesEndToEnd, AFailedRequestShowsItsCauseOnceOnStandardError) {
  fs::path dir = e2e::tempDir("notes");
  {
    e2e::Service svc(dir);
    e2e::Service other(dir / "other");
    ASSERT_GT(svc.port(), 0);
    // Trusting another service's certificate authority: the certificate cannot be checked. Two
    // tries, one note.
    const std::string login = "wait 6\ntype TxtEmail ana.souza\ntype TxtSenha x\ntap BtnEntrar\nwait 3\n";
    std::string wrongCa = e2e::zelto(dir, svc.port(), login + "tap BtnEntrar\nwait 3\n", "app1",
                                     "--ca '" + (dir / "other" / "cert" / "ca.pem").string() + "'");
    EXPECT_EQ(count(wrongCa, "zelto: a request failed: "), 1u) << wrongCa;
    EXPECT_NE(wrongCa.find("certificate"), std::string::npos) << wrongCa;
    EXPECT_EQ(wrongCa.find("senha=x"), std::string::npos) << "the password shows\n" << wrongCa;
    // A user name too long for an address: the service answers 414.
    std::string tooLong = e2e::zelto(
        dir, svc.port(), "wait 6\ntype TxtEmail " + std::string(9000, 'a') + "\ntap BtnEntrar\nwait 3\n", "app2");
    EXPECT_EQ(count(tooLong, "zelto: a request failed: 414 URI Too Long (GET https://127.0.0.1:"), 1u) << tooLong;
    size_t at = tooLong.find("zelto: a request failed");
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(tooLong.find('\n', at) - at, 300u) << "the address is shortened";
  }
  fs::remove_all(dir);
}

// A refused login is the service's answer, which the screen says; standard error stays for what the
// person must act on.
TEST(RunnerNotesEndToEnd, AWrongPasswordIsTheScreensToSayNotAFailedRequest) {
  fs::path dir = e2e::tempDir("refused");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    const std::string out = e2e::zelto(
        dir, svc.port(), "wait 6\ntype TxtEmail ana.souza\ntype TxtSenha errada\ntap BtnEntrar\nwait 3\nscreen\nhttp 1\n");
    EXPECT_NE(out.find("Canvas/PnlLogin/Alerta Text \"Senha ou usu\xc3\xa1rio incorreto.\""), std::string::npos) << out;
    EXPECT_NE(out.find("comando=login&usuario=ana.souza&senha=*** 400"), std::string::npos) << "`http` shows it\n" << out;
    EXPECT_EQ(out.find("zelto: "), std::string::npos) << out;
  }
  fs::remove_all(dir);
}

// A --scene that is not there stops the program at once, with the closest names.
TEST(RunnerNotesEndToEnd, AnUnknownSceneEndsTheProgramWithTheClosestNames) {
  fs::path dir = e2e::tempDir("scene");
  const std::string base = "'" + e2e::kBin + "/zelto' --data '" + (dir / "app").string() + "' --scene ";
  EXPECT_EQ(e2e::saidaDe(base + "challenge_5_2 </dev/null 2>&1; echo \"rc=$?\""),
            "zelto: no scene named challenge_5_2; did you mean CHALLENGE_5_2? (zelto --help lists the scenes)\nrc=2\n");
  EXPECT_EQ(e2e::saidaDe(base + "Nope </dev/null 2>/dev/null; echo \"rc=$?\""), "rc=2\n") << "nothing on standard output";
  fs::remove_all(dir);
}

}  // namespace

namespace {

// --window on a machine without a display says so, runs the commands in the terminal and ends at
// the end of its input, as the terminal runner does; a second start ends the same way.
TEST(RunnerNotesEndToEnd, AWindowWithoutADisplaySaysSoAnswersTheCommandsAndEndsAtTheEndOfInput) {
  fs::path dir = e2e::tempDir("nodisplay");
  const std::string cmd = "printf 'scenes\\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 '" +
                          e2e::kBin + "/zelto' --window --data '" + (dir / "app").string() +
                          "' --scene menu 2>'" + (dir / "err").string() + "'; echo \"rc=$?\"";
  EXPECT_EQ(e2e::saidaDe(cmd), "0 menu\nrc=0\n");
  const std::string err = e2e::slurp(dir / "err");
  EXPECT_NE(err.find("zelto: no display"), std::string::npos) << err;
  EXPECT_NE(err.find("running in the terminal"), std::string::npos) << err;
  EXPECT_EQ(err.find("XDG_RUNTIME_DIR"), std::string::npos) << err;
  fs::remove_all(dir);
}

}  // namespace
