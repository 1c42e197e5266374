// End to end: the listen-and-drag sample scene in the zelto program, started with --scene, played
// by drags as a person would: six shuffled rounds, eight wrong drops, eighteen right ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/integration/e2e.h"

namespace {

// Drags of every sound button of the book; only those of the round on screen can be reached (the
// others print one error line each and take no time). `par(n)` names the picture for button n.
template <class F>
std::string todos(F par, int porRodada) {
  std::string s;
  for (int n = 0; n < 18; ++n)
    if (n % 3 < porRodada)
      s += "drag btSomCG2" + std::to_string(n) + " imagemCG2" + std::to_string(par(n)) + "\nwait 0.7\n";
  return s;
}

TEST(ListenDragEndToEnd, SixRoundsWithEightWrongDropsShowSixtyNinePercent) {
  std::filesystem::path dir = e2e::tempDir("ov11-e2e");
  {
    e2e::Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    const int erros[6] = {3, 3, 2, 0, 0, 0};
    std::string script = "screen\ntap btStart\nwait 3.2\n";
    for (int r = 0; r < 6; ++r) {
      script += todos([](int n) { return 3 * (n / 3) + (n % 3 + 1) % 3; }, erros[r]);
      script += todos([](int n) { return n; }, 3);
      if (r < 5) script += "wait 3.2\ntap pulaRodada\nwait 3.2\n";
    }
    script += "wait 1\nscreen\nprefs totalJogo\nprefs FimDrag\nquit\n";
    // The child chose English with the flags, on an earlier start.
    e2e::zelto(dir, svc.port(), "wait 6\ntap BandeiraIngles\nquit\n", "app", "--scene menu");
    std::string out = e2e::zelto(dir, svc.port(), script, "app", "--scene DICTATION_51_2");
    EXPECT_NE(out.find("Canvas/Jogo/btStart Button \"Start\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/painelScore/pcent Text \"69%\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/painelScore/acertouX Text \"18\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/painelScore/errouX Text \"8\""), std::string::npos) << out;
    EXPECT_NE(out.find("Canvas/painelScore/tryagain"), std::string::npos) << out;
    EXPECT_EQ(out.find("Canvas/painelScore/congrat"), std::string::npos) << out;
    EXPECT_NE(out.find("totalJogo = 69"), std::string::npos) << out;
    EXPECT_NE(out.find("FimDrag = 1"), std::string::npos) << out;
    // The only errors are the drags of buttons of rounds not on screen.
    for (const std::string& l : e2e::linhas(out, "error:"))
      EXPECT_NE(l.find("CG2"), std::string::npos) << l;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
