// The activity report on screen with a short and a long history, opened over the main menu as the
// app opens it: the processor time from the generate tap to the frame that shows the first page's
// rows with the page strip at rest (the rest of the reply is read in the frames after; every frame drawn at 1280x720 with SDL's software renderer,
// kept as a window keeps it), and the process's peak memory from the tap on, for 1,000 and for 100,000 records (7.5 MB, under the reply cap). Each
// case runs in a process of its own (five times, the median kept), so that one case's memory is
// not the other's. The reply comes as a network's would, in one body made for it, not copied from
// a script's kept one.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/registry.h"
#include "platform/core/engine.h"
#include "platform/front/renderer.h"
#include "platform/net/http.h"
#include "platform/core/localtime.h"
#include "platform/net/http_scripted.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "services/relatorio.h"
#include "services/scenes.h"

namespace {

struct Medida {
  double segundos = 0, mib = 0, agora = 0;  // the peak and the resident memory once shown
  size_t linhas = 0;  // rows on screen
};

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double statusMiB(const char* campo) {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(campo, 0) == 0) return std::atof(linha.c_str() + 6) / 1024;
  return 0;
}
double picoMiB() { return statusMiB("VmHWM:"); }
double residenteMiB() { return statusMiB("VmRSS:"); }

// `n` records of New Orvik 2 as the service sends them, oldest first.
std::string historico(int n) {
  std::string s;
  s.reserve(static_cast<size_t>(n) * 76);
  char b[128];
  for (int i = 0; i < n; ++i) {
    std::snprintf(b, sizeof b, "%02d/%02d/20%02d|%02d:%02d:%02d|Zelto Dictation|10:30:00|New Orvik 2|%d%%|Lesson %d*$",
                  1 + i % 28, 1 + i / 28 % 12, 10 + i / 336 % 15, i / 3600 % 24, i / 60 % 60, i % 60, i % 101,
                  1 + i % 18);
    s += b;
  }
  return s;
}

// Answers the report's two commands at the next poll: the book request with "1", the history with
// its page, handed over once (the body the request holds is the only copy, as a network's is).
class Resposta : public plat::HttpTransport {
 public:
  explicit Resposta(std::string pagina) : pagina_(std::move(pagina)) {}
  void start(const plat::HttpRequestPtr& req) override { fila_.push_back(req); }
  void poll() override {
    std::vector<plat::HttpRequestPtr> agora;
    agora.swap(fila_);
    for (const plat::HttpRequestPtr& req : agora) {
      req->result.status = 200;
      if (req->url.find("comando=trabalhos_aluno") != std::string::npos) req->result.body = std::move(pagina_);
      else req->result.body = plat::ScriptedTransport::page("1");
      req->done = true;
    }
  }

 private:
  std::string pagina_;
  std::vector<plat::HttpRequestPtr> fila_;
};

size_t linhasNaTela(plat::GameObject* content) {
  size_t n = 0;
  for (plat::GameObject* p : content->children()) {
    plat::GameObject* l = p;
    for (int i = 0; i < 3 && l->childCount() > 0; ++i) l = l->child(0);
    n += l->childCount();
  }
  return n;
}

Medida mede(int registros) {
  Medida m;
  plat::setFixedNow({2025, 9, 15, 9, 0, 0});
  plat::TestApp app;
  app::registerAll();
  auto& p = plat::prefs();
  p.setString("AlunoLogado", "601*N*Ana*7*ana*1*01/01/2010*2*0*1*a@x.example*");
  p.setString("CodAluno", "601");
  p.setString("Nome", "Ana");
  p.setString("NomeLivrosCadastrados", "New Orvik 1|New Orvik 2");
  p.setString("IdLivrosCadastrados", "51|52");
  app.net().reply("LivroAlunoRelatorio", {}, {.body = plat::ScriptedTransport::page("1"), .sticky = true});
  app.net().reply("trabalhos_aluno", {}, {.body = plat::ScriptedTransport::page(historico(registros))});
  // The report opens over the main menu, drawn as the window draws it.
  app.load("menu");
  app.advance(7);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  auto draw = std::make_unique<plat::front::Renderer>(r);
  for (int i = 0; i < 3; ++i) draw->draw(1280, 720);
  app.eng().instantiate(services::kTemplateRelatorio);
  app.advance(0.5);
  plat::GameObject* canvas = app.eng().find("CanvasRelatorio");
  auto* g = canvas->get<services::GraficosRelatorios>();
  {
    for (int i = 0; i < 3; ++i) draw->draw(1280, 720);  // the screen as it stands, its pictures and fonts made
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here on
    const double t0 = threadSeconds();
    g->ChamaBuscaInformacoes();
    // The reply read, the first page built, its neighbour filled and the strip laid out, each
    // frame drawn.
    for (int i = 0; i < 4 || g->TelaLoad->activeSelf(); ++i) {
      app.runFrames(1);
      draw->draw(1280, 720);
    }
    SDL_RenderFlush(r);
    m.segundos = threadSeconds() - t0;
  }
  m.linhas = linhasNaTela(g->Content.get());
  m.mib = picoMiB();
  m.agora = residenteMiB();
  draw.reset();
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  // The rest of the records are read in the frames after; then every one is there.
  for (int i = 0; i < 1000 && g->ListaInfo.reading(); ++i) app.runFrames(1);
  if (g->ListaInfo.size() != static_cast<size_t>(registros)) m.linhas = 0;
  plat::setHttp(nullptr);
  return m;
}

// The case in a child process; false when it failed.
bool emProcessoProprio(int registros, Medida& m) {
  int fd[2];
  if (pipe(fd) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    const Medida r = mede(registros);
    const bool ok = write(fd[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    _exit(ok ? 0 : 1);
  }
  close(fd[1]);
  const bool lido = read(fd[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m);
  close(fd[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  return lido && WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

double mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  constexpr int kVezes = 5;
  constexpr double kAlvo = 2;
  const int casos[2] = {1000, 100000};
  double tempo[2], memoria[2];
  for (int c = 0; c < 2; ++c) {
    std::vector<double> t, mem;
    for (int k = 0; k < kVezes; ++k) {
      Medida m;
      if (!emProcessoProprio(casos[c], m) || m.linhas == 0) {
        std::printf("REPORT %d records: the run failed (%zu rows on screen)\n", casos[c], m.linhas);
        return 1;
      }
      t.push_back(m.segundos);
      mem.push_back(m.mib);
      std::printf("REPORT %d records: %.1f ms, peak %.1f MiB, resident once shown %.1f MiB, %zu rows on screen\n",
                  casos[c], m.segundos * 1e3, m.mib, m.agora, m.linhas);
    }
    tempo[c] = mediana(t);
    memoria[c] = mediana(mem);
  }
  const double rt = tempo[1] / tempo[0], rm = memoria[1] / memoria[0];
  std::printf("FIGURE report of 100,000 records to its first page at rest: %.1f ms beside 1,000 records %.1f ms "
              "(processor time, median of %d): %.2fx (target <= %.2gx)%s\n",
              tempo[1] * 1e3, tempo[0] * 1e3, kVezes, rt, kAlvo, rt <= kAlvo ? "" : " MISSED");
  std::printf("FIGURE report of 100,000 records, the process's peak memory: %.1f MiB beside 1,000 records %.1f MiB "
              "(median of %d): %.2fx (target <= %.2gx)%s\n",
              memoria[1], memoria[0], kVezes, rm, kAlvo, rm <= kAlvo ? "" : " MISSED");
  return 0;
}
