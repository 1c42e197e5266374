// End to end: the older login screen, zelto started at it with --scene against schoolsvc over TLS
// on loopback: good credentials open the main menu with the student's books; the next start, with
// the login saved, goes there at once.
#include "e2e.h"

namespace {

using namespace e2e;

TEST(LoginAntigoEndToEnd, GoodCredentialsOpenTheMainMenuWithTheStudentsBooks) {
  fs::path dir = tempDir("login-antigo");
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string out = zelto(dir, svc.port(),
                            "type txtLogUser bruno.lima\ntype txtLogPassword orvik-bruno\ntap btLogin\nwait 5\n"
                            "scenes\nscreen\nprefs IdLivrosCadastrados\nlog 60\nquit\n",
                            "app", "--scene login");
    EXPECT_EQ(out.find("scene not found"), std::string::npos) << out;
    EXPECT_NE(out.find("0 menuLogado"), std::string::npos) << out;
    EXPECT_EQ(linhas(out, "1 ").size(), 0u) << out;
    EXPECT_NE(out.find("IdLivrosCadastrados = \"51|4|5\""), std::string::npos) << out;
    // Each book button on screen, tappable and uncovered (nothing follows the kind on its line).
    for (const std::string livro : {"Livro51", "Livro4", "Livro5"})
      EXPECT_NE(out.find("/Viewport/Content/" + livro + " Button\n"), std::string::npos) << livro << "\n" << out;
    EXPECT_EQ(out.find("orvik-bruno"), std::string::npos) << "the password is never printed\n" << out;

    out = zelto(dir, svc.port(), "wait 1\nscenes\nquit\n", "app", "--scene login");
    EXPECT_NE(out.find("0 menuLogado"), std::string::npos) << "the saved login\n" << out;
  }
  fs::remove_all(dir);
}

}  // namespace
