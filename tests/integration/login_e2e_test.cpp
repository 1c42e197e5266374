// End to end: the zelto program against the schoolsvc program over TLS on loopback, driven through
// the runner's commands, from the opening scene to the main menu with a demo student; then a second
// start on the same private folder enters through the saved login.
#include "e2e.h"

namespace {

using namespace e2e;

// Both starts share one private folder, so what the first login saves is all the second has to go
// on. The service lives in the inner block and is gone before the folder is searched and removed.
TEST(LoginEndToEnd, OpeningToMainMenuThenSavedLoginOnTheNextStart) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    // The script ends by printing the requests and the log, so the password check below covers
    // those as well as the screens.
    std::string first = zelto(dir, svc.port(),
                              "scenes\n"
                              "wait 8\n"
                              "scenes\n"
                              "type TxtEmail bruno.lima\n"
                              "type TxtSenha orvik-bruno\n"
                              "tap BtnEntrar\n"
                              "wait 3\n"
                              "scenes\n"
                              "prefs CodAluno\n"
                              "http 20\n"
                              "log 2000\n"
                              "quit\n");
    EXPECT_NE(first.find("0 Abertura"), std::string::npos) << first;
    // The newline is needed: without it `0 menuLogado` would match as well, and the login screen
    // would never be checked by itself.
    EXPECT_NE(first.find("0 menu\n"), std::string::npos) << first;
    EXPECT_NE(first.find("0 menuLogado"), std::string::npos) << first;
    EXPECT_NE(first.find("CodAluno = \"1002\""), std::string::npos) << first;
    EXPECT_EQ(first.find("orvik-bruno"), std::string::npos) << "the password shows in the output";
    EXPECT_EQ(first.find("error:"), std::string::npos) << first;

    // This script types and taps nothing, so only the saved login can lead to `menuLogado`.
    std::string second = zelto(dir, svc.port(),
                               "wait 10\n"
                               "scenes\n"
                               "http 20\n"
                               "log 2000\n"
                               "quit\n");
    EXPECT_NE(second.find("0 menuLogado"), std::string::npos) << second;
    EXPECT_NE(second.find("comando=login"), std::string::npos) << "the saved login is checked\n" << second;
    EXPECT_EQ(second.find("orvik-bruno"), std::string::npos);
  }
  // Neither the preference database nor any file of the private folder holds the password.
  for (auto& e : fs::recursive_directory_iterator(dir / "app"))
    if (e.is_regular_file()) {
      // Compares raw bytes of each file, so it finds the password wherever it is stored as typed,
      // binary files included.
      EXPECT_EQ(slurp(e.path()).find("orvik-bruno"), std::string::npos) << e.path();
    }
  fs::remove_all(dir);
}

// Each account runs in a private folder of its own, `marta` and `ana`, against one service, so
// neither start finds the other's saved login.
TEST(MenuEndToEnd, BooksOfEachAccountThenABookTheModulesAndTheSync) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-menu-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    // Path shared by the book buttons; what follows it, up to the first blank, is the book number.
    const std::string livros = "MainGUI/Livros/scvLivros/Viewport/Content/Livro";
    std::string marta = zelto(dir, svc.port(), entra("prof.marta", "teacher-marta") + "screen\nquit\n", "marta");
    std::vector<std::string> todos;
    // Cuts the number out of each line: `...Content/Livro69 Button` gives "69". The path itself
    // has no blank, so the first one found ends the name. Lines with `capaLicao` lie under the
    // same path but are not books, and would add false entries.
    for (const std::string& l : linhas(marta, livros))
      if (l.find("capaLicao") == std::string::npos) todos.push_back(l.substr(livros.size(), l.find(' ') - livros.size()));
    // Comparing vectors checks the order on screen and rules out duplicates, besides the set of
    // twenty books.
    EXPECT_EQ(todos, (std::vector<std::string>{"69", "51", "52", "4", "5", "47", "48", "49", "10", "11", "12", "13",
                                               "14", "15", "38", "39", "41", "43", "44", "46"}))
        << marta;

    // `scenes` runs four times: 4.2 and 4.6 seconds after the book is tapped, right after
    // `BtnSemAdventure`, and 3.5 seconds later. The assertions on `topo` rely on these waits, so
    // changing one shifts what each listing catches.
    std::string ana = zelto(dir, svc.port(),
                            entra("ana.souza", "orvik-ana") +
                                "screen\n"
                                "tap Livro52\n"
                                "prefs livroEscolhido\n"
                                "wait 4.2\n"
                                "scenes\n"
                                "wait 0.4\n"
                                "scenes\n"
                                "tap BtnAtividades\n"
                                "tap BtnSemAdventure\n"
                                "scenes\n"
                                "wait 3.5\n"
                                "scenes\n"
                                "prefs 521001CHALLENGE_Comp0\n"
                                "prefs 521001CHALLENGE_Comp1\n"
                                "log 200\n"
                                "quit\n",
                            "ana");
    std::vector<std::string> dela;
    for (const std::string& l : linhas(ana, livros))
      if (l.find("capaLicao") == std::string::npos) dela.push_back(l.substr(livros.size(), l.find(' ') - livros.size()));
    // Ana's account shows just two books, in this order, where the teacher's shows twenty.
    EXPECT_EQ(dela, (std::vector<std::string>{"52", "47"})) << ana;
    EXPECT_NE(ana.find("Nome Text \"CaptainAna\""), std::string::npos) << ana;
    EXPECT_NE(ana.find("ValorXP Text \"210/300\""), std::string::npos) << ana;
    EXPECT_NE(ana.find("textoQuantNovaMensagem Text \"2\""), std::string::npos) << ana;
    EXPECT_NE(ana.find("livroEscolhido = 52"), std::string::npos) << ana;
    // Scene lines open with an index: 0 for the base scene, 1 for the one loaded over it. Lines
    // from all four listings are collected here in the order printed.
    std::vector<std::string> cenas = linhas(ana, "0 ");
    std::vector<std::string> topo = linhas(ana, "1 ");
    // Three lines from four listings: at 4.2 seconds nothing lies over the menu yet, and each
    // later listing adds one. Fatal, because the checks below index into the vector.
    ASSERT_EQ(topo.size(), 3u) << ana;
    EXPECT_EQ(topo[0], "1 Modulos") << "on top about 4.5 s after the tap";
    EXPECT_EQ(topo[1], "1 Sincronia");
    EXPECT_EQ(topo[2], "1 EscolheDidaticos");
    // The last base scene listed is still the main menu, so the scenes above came and went without
    // replacing it.
    EXPECT_EQ(cenas.back(), "0 menuLogado") << "the sync unloads itself";
    // Nothing in the script sets these two preferences; they are read after the `Sincronia` scene
    // has gone, in a folder that was new at the start of this run.
    EXPECT_NE(ana.find("521001CHALLENGE_Comp0 = 100"), std::string::npos) << ana;
    EXPECT_NE(ana.find("521001CHALLENGE_Comp1 = 95"), std::string::npos) << ana;
    EXPECT_NE(ana.find("EscolheDidaticos"), std::string::npos) << "the activity menu is asked for\n" << ana;
    EXPECT_EQ(ana.find("orvik-ana"), std::string::npos);
  }
  fs::remove_all(dir);
}

}  // namespace
