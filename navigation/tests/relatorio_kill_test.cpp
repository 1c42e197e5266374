// The report upload killed at every step of a completion: the app is killed (SIGKILL) at the n-th
// step, for every n, then started again; every completion reaches the service exactly once on the
// wire, whatever the service's own repeat check would have hidden. Also with the app's clock a day
// off the service's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "account/cliente_servidor.h"
#include "navigation/relatorio.h"
#include "platform/core/localtime.h"
#include "platform/net/http.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "support/atividades.h"

namespace fs = std::filesystem;

namespace {

// The steps of a completion's delivery, counted in the child: a write of a pending key, a write
// request or look-up going out, and its answer coming back after the service handled it. The
// child kills itself at step `killAt` (0: never).
struct Passos {
  int killAt = 0;
  int n = 0;
  std::string wire;  // file where every request the service takes is written, one command a line
  void passo() {
    if (++n == killAt) ::raise(SIGKILL);
  }
  void naRede(const std::string& comando) {
    int fd = ::open(wire.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const std::string linha = comando + "\n";
    if (fd >= 0 && ::write(fd, linha.data(), linha.size()) < 0) {
      // the count would fall short and the test fail
    }
    if (fd >= 0) ::close(fd);
  }
};
Passos passos;

bool contado(const std::string& url) {
  for (const char* c : {"gravaDados", "trabalho_aluno", "trabalhos_aluno", "pegaDados"})
    if (url.find(std::string("comando=") + c + "&") != std::string::npos) return true;
  return false;
}
std::string comandoDe(const std::string& url) {
  size_t at = url.find("comando=") + 8;
  return url.substr(at, url.find('&', at) - at);
}

class PrefsContadas : public plat::SqlitePrefs {
 public:
  using SqlitePrefs::SqlitePrefs;

 protected:
  void stored(const std::string& key, const Value& v) override {
    SqlitePrefs::stored(key, v);
    if (key.ends_with("_Rel")) passos.passo();
  }
  void end() override {
    SqlitePrefs::end();
    // Committed: from here on the completion is the app's to deliver.
    if (!getString("521001CHALLENGE_Rel").empty()) std::ofstream(passos.wire + ".feito");
    passos.passo();
  }
};

// Wraps the in-process service so that the step after the service handled a request, and before
// the app reads the answer, is a kill point too. The service keeps its own clock: noon of the real
// day, whatever the app's says.
class RedeComRespostas : public plat::HttpTransport {
 public:
  RedeComRespostas(schoolsvc::Service& s, plat::DateTime relogio) : dentro_(s), relogio_(relogio) {}
  void start(const plat::HttpRequestPtr& req) override {
    if (contado(req->url)) {
      passos.passo();
      passos.naRede(comandoDe(req->url));
      vivos_.push_back(req);
    }
    dentro_.start(req);
  }
  void poll() override {
    const plat::DateTime app = plat::now();
    const bool fixo = plat::isFixedNow();
    plat::setFixedNow(relogio_);
    dentro_.poll();
    if (fixo)
      plat::setFixedNow(app);
    else
      plat::useWallClock();
    for (const plat::HttpRequestPtr& r : vivos_)
      if (r->done) passos.passo();
    std::erase_if(vivos_, [](const plat::HttpRequestPtr& r) { return r->done; });
  }

 private:
  schoolsvc::InProcessTransport dentro_;
  plat::DateTime relogio_;
  std::vector<plat::HttpRequestPtr> vivos_;
};

struct Pastas {
  fs::path raiz;
  explicit Pastas(const std::string& tag) {
    raiz = fs::temp_directory_path() / ("zelto-relkill-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz);
  }
  ~Pastas() { fs::remove_all(raiz); }
  std::string prefs() const { return (raiz / "prefs.db").string(); }
  std::string servico() const { return (raiz / "svc").string(); }
  std::string rede() const { return (raiz / "wire").string(); }
};

// One start of the app in a child process: the service's clock is the real one; the app's is
// `diasApp` days off it. `completa`: plays challenge 1 to 80 % (its completion starts an upload);
// otherwise opens the menu and runs the upload of what is pending. Returns true when the child
// ended by itself (it was not killed).
bool inicia(const Pastas& p, int killAt, bool completa, int diasApp = 0) {
  pid_t filho = fork();
  if (filho == 0) {
    passos = Passos{killAt, 0, p.rede()};
    fixture::Tela t;
    PrefsContadas prefs(p.prefs());
    plat::setPrefs(&prefs);
    prefs.setString("usuarioMikos", "ana.souza");
    prefs.setInt("livroEscolhido", 52);
    prefs.setString("CodAluno", "1001");
    schoolsvc::Service servico(p.servico(), ZELTO_SEED_DIR);
    plat::useWallClock();
    const plat::DateTime hoje = plat::now();
    plat::HttpClient cliente{std::make_unique<RedeComRespostas>(servico, plat::DateTime{hoje.year, hoje.month, hoje.day, 12, 0, 0})};
    plat::setHttp(&cliente);
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
    plat::setFixedNow(plat::addDays({hoje.year, hoje.month, hoje.day, 10, 0, 0}, diasApp));
    t.abreMenu();
    if (completa) {
      t.abre("BtnCha1", "CHALLENGE_52_1");
      plat::advanceFixed(200);
      t.joga(80);
    } else {
      t.menu()->start(t.menu()->GravaRelatorioSemAdv());
    }
    t.app.advance(0.5);
    t.app.runUntil([] { return !navigation::relatorio::emAndamento(); }, 10);
    plat::setHttp(nullptr);
    plat::setPrefs(nullptr);
    _exit(navigation::relatorio::emAndamento() ? 1 : 0);
  }
  int status = 0;
  waitpid(filho, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int vezes(const Pastas& p, const std::string& comando) {
  std::ifstream f(p.rede());
  int n = 0;
  for (std::string l; std::getline(f, l);) n += l == comando;
  return n;
}

std::string pendente(const Pastas& p) {
  plat::SqlitePrefs prefs(p.prefs());
  return prefs.getString("521001CHALLENGE_Rel");
}

}  // namespace

TEST(ReportUploadKilled, EveryCompletionReachesTheServiceOnceWhereverTheAppIsKilled) {
  int mortes = 0;
  for (int passo = 1; passo < 60; ++passo) {
    SCOPED_TRACE("killed at step " + std::to_string(passo));
    Pastas p("k" + std::to_string(passo));
    const bool inteiro = inicia(p, passo, true);
    // Started again as often as needed (each start may be killed nowhere now).
    for (int i = 0; i < 3 && !pendente(p).empty(); ++i) ASSERT_TRUE(inicia(p, 0, false));
    EXPECT_EQ(pendente(p), "");
    // A kill before the record was written leaves no completion to send; from then on, one each.
    const int dados = vezes(p, "gravaDados"), trabalhos = vezes(p, "trabalho_aluno");
    EXPECT_LE(dados, 1);
    EXPECT_LE(trabalhos, 1);
    EXPECT_EQ(dados, trabalhos);
    if (inteiro) {
      EXPECT_EQ(trabalhos, 1);
      break;  // past the last step: every step has had its kill
    }
    ++mortes;
    if (fs::exists(p.rede() + ".feito")) {
      EXPECT_EQ(trabalhos, 1) << "the record was written by then";
    }
  }
  EXPECT_GE(mortes, 8) << "a completion's delivery has that many steps";
}

TEST(ReportUploadKilled, AClockADayOffTheServicesFindsTheRecordAndSendsItOnce) {
  for (int dias : {1, -1}) {
    SCOPED_TRACE(dias > 0 ? "the app a day ahead" : "the app's clock set back a day after the record");
    Pastas p(dias > 0 ? "ahead" : "back");
    // Killed right after the service stored the work record and before the app heard of it.
    int killAt = 0;
    for (int passo = 1; passo < 60 && !killAt; ++passo) {
      Pastas sonda("probe" + std::to_string(passo));
      inicia(sonda, passo, true, dias > 0 ? 1 : 0);
      if (vezes(sonda, "trabalho_aluno") == 1 && !pendente(sonda).empty()) killAt = passo;
    }
    ASSERT_GT(killAt, 0);
    inicia(p, killAt, true, dias > 0 ? 1 : 0);
    ASSERT_EQ(vezes(p, "trabalho_aluno"), 1);
    ASSERT_FALSE(pendente(p).empty());
    ASSERT_TRUE(inicia(p, 0, false, dias > 0 ? 1 : -1));
    EXPECT_EQ(pendente(p), "");
    EXPECT_EQ(vezes(p, "trabalho_aluno"), 1) << "looked up, found, not sent again";
  }
}
