// End to end: the zelto program against the schoolsvc program over TLS on loopback, driven through
// the runner's commands, from the opening scene to the main menu with a demo student; then a second
// start on the same private folder enters through the saved login.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBin = ZELTO_BIN_DIR;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The stand-in service as a child process on a free port.
class Service {
 public:
  explicit Service(const fs::path& dir) {
    run("'" + kBin + "/schoolsvc' make-cert '" + (dir / "cert").string() + "' >/dev/null");
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      std::string data = (dir / "svc").string(), cert = (dir / "cert").string();
      execl((kBin + "/schoolsvc").c_str(), "schoolsvc", "serve", "--data", data.c_str(), "--port", "0", "--cert",
            cert.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    FILE* f = fdopen(out[0], "r");
    char line[256];
    while (f && std::fgets(line, sizeof line, f)) {
      std::string l = line;
      auto at = l.find("listening on 127.0.0.1:");
      if (at != std::string::npos) {
        port_ = std::stoi(l.substr(at + 23));
        break;
      }
    }
    out_ = f;
  }
  ~Service() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int st = 0;
      waitpid(pid_, &st, 0);
    }
    if (out_) std::fclose(out_);
  }
  int port() const { return port_; }
  static void run(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  FILE* out_ = nullptr;
};

// The reachability probe asks the stand-in service too: there is no internet here.
std::string zelto(const fs::path& dir, int port, const std::string& script, const std::string& app = "app") {
  fs::path file = dir / "script.txt";
  std::ofstream(file) << script;
  std::string cmd = "'" + kBin + "/zelto' --data '" + (dir / app).string() + "' --host 127.0.0.1 --port " +
                    std::to_string(port) + " --ca '" + (dir / "cert" / "ca.pem").string() +
                    "' --probe https://127.0.0.1:" + std::to_string(port) + "/zeltoqesknew/ws/executa.aspx --script '" +
                    file.string() + "' 2>&1";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

TEST(LoginEndToEnd, OpeningToMainMenuThenSavedLoginOnTheNextStart) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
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
    EXPECT_NE(first.find("0 menu\n"), std::string::npos) << first;
    EXPECT_NE(first.find("0 menuLogado"), std::string::npos) << first;
    EXPECT_NE(first.find("CodAluno = \"1002\""), std::string::npos) << first;
    EXPECT_EQ(first.find("orvik-bruno"), std::string::npos) << "the password shows in the output";
    EXPECT_EQ(first.find("error:"), std::string::npos) << first;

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
      EXPECT_EQ(slurp(e.path()).find("orvik-bruno"), std::string::npos) << e.path();
    }
  fs::remove_all(dir);
}

// Lines of `out` that start with `prefix`, in order.
std::vector<std::string> linhas(const std::string& out, const std::string& prefix) {
  std::vector<std::string> v;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (l.rfind(prefix, 0) == 0) v.push_back(l);
  return v;
}

std::string entra(const std::string& usuario, const std::string& senha) {
  return "wait 8\ntype TxtEmail " + usuario + "\ntype TxtSenha " + senha + "\ntap BtnEntrar\nwait 4\n";
}

TEST(MenuEndToEnd, BooksOfEachAccountThenABookTheModulesAndTheSync) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-menu-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    const std::string livros = "MainGUI/Livros/scvLivros/Viewport/Content/Livro";
    std::string marta = zelto(dir, svc.port(), entra("prof.marta", "teacher-marta") + "screen\nquit\n", "marta");
    std::vector<std::string> todos;
    for (const std::string& l : linhas(marta, livros))
      if (l.find("capaLicao") == std::string::npos) todos.push_back(l.substr(livros.size(), l.find(' ') - livros.size()));
    EXPECT_EQ(todos, (std::vector<std::string>{"69", "51", "52", "4", "5", "47", "48", "49"})) << marta;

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
    EXPECT_EQ(dela, (std::vector<std::string>{"52", "47"})) << ana;
    EXPECT_NE(ana.find("Nome Text \"CaptainAna\""), std::string::npos) << ana;
    EXPECT_NE(ana.find("ValorXP Text \"210/300\""), std::string::npos) << ana;
    EXPECT_NE(ana.find("textoQuantNovaMensagem Text \"2\""), std::string::npos) << ana;
    EXPECT_NE(ana.find("livroEscolhido = 52"), std::string::npos) << ana;
    std::vector<std::string> cenas = linhas(ana, "0 ");
    std::vector<std::string> topo = linhas(ana, "1 ");
    ASSERT_EQ(topo.size(), 2u) << ana;
    EXPECT_EQ(topo[0], "1 Modulos") << "on top about 4.5 s after the tap";
    EXPECT_EQ(topo[1], "1 Sincronia");
    EXPECT_EQ(cenas.back(), "0 menuLogado") << "the sync unloads itself";
    EXPECT_NE(ana.find("521001CHALLENGE_Comp0 = 100"), std::string::npos) << ana;
    EXPECT_NE(ana.find("521001CHALLENGE_Comp1 = 95"), std::string::npos) << ana;
    EXPECT_NE(ana.find("EscolheDidaticos"), std::string::npos) << "the activity menu is asked for\n" << ana;
    EXPECT_EQ(ana.find("orvik-ana"), std::string::npos);
  }
  fs::remove_all(dir);
}

}  // namespace

namespace {

TEST(MidiaEndToEnd, VideoLessonsOfBookFiftyOneAndTheModuleAudioOfBookFortySeven) {
  fs::path dir = fs::temp_directory_path() / ("zelto-e2e-midia-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Service svc(dir);
    ASSERT_GT(svc.port(), 0);
    std::string bruno = zelto(dir, svc.port(),
                              entra("bruno.lima", "orvik-bruno") +
                                  "tap Livro51\n"
                                  "wait 4.7\n"
                                  "tap BtnVideos\n"
                                  "wait 1\n"
                                  "tap Lesson2\n"
                                  "wait 1\n"
                                  "screen\n"
                                  "tap GOThumbs(Clone)\n"
                                  "wait 1.5\n"
                                  "log 400\n"
                                  "tap btVoltarVideo\n"
                                  "scenes\n"
                                  "quit\n",
                              "bruno");
    EXPECT_NE(bruno.find("Lesson1 Button \"Lesson 1 - Lição 1\""), std::string::npos) << bruno;
    EXPECT_NE(bruno.find("GOP/GOThumbs(Clone)/Text Text \"My Family!\""), std::string::npos) << bruno;
    EXPECT_NE(bruno.find("/zeltoqesknew/videos/modulo51/family_MyFamily_2.mp4"), std::string::npos) << bruno;
    EXPECT_EQ(linhas(bruno, "1 Modulos").size(), 1u) << bruno;

    std::string ana = zelto(dir, svc.port(),
                            entra("ana.souza", "orvik-ana") +
                                "tap Livro47\n"
                                "wait 4.7\n"
                                "scenes\n"
                                "tap BtnAudios\n"
                                "wait 1\n"
                                "prefs baixado47\n"
                                "tap BotaoDownload\n"
                                "tap Unit2\n"
                                "tap song3.wav\n"
                                "screen\n"
                                "quit\n",
                            "ana");
    EXPECT_NE(ana.find("baixado47 = 1"), std::string::npos) << ana;
    EXPECT_NE(ana.find("TextoAudio Text \"song3.wav\""), std::string::npos) << ana;
    EXPECT_NE(ana.find("TextoLivro Text \"Grendo 1\""), std::string::npos) << ana;
  }
  fs::remove_all(dir);
}

}  // namespace
