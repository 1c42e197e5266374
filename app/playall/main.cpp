// zelto_playall: plays every scene the runner can open along the paths a child takes, in parallel,
// and prints one line a scene, then the totals (see app/playall/jogador.h). scripts/playall runs it.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "activities/grendo/cenas_livro47.h"
#include "activities/grendo/cenas_livro48.h"
#include "activities/grendo/cenas_livro49.h"
#include "app/playall/jogador.h"
#include "app/registry.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

// The 90 and the order of the classes are typed by hand here: they follow Opcoes::maxPassos and
// Classe in jogador.h, and a change there has to be carried over.
const char* kUso =
    "usage: zelto_playall [--jobs N] [--steps N] [--no-draw] [--quiet] [--faults] [--strict] [SCENE...]\n"
    "Plays every scene the runner can open (or the scenes named) as a child would, along three paths:\n"
    "every answer right, one wrong answer first, wrong answers until the screen's rule ends it, each\n"
    "screen on into its next turn. Prints one line a scene (paths, steps, faults by class with the step\n"
    "and the object), then the totals:\n"
    "  N scenes, P paths: D dead ends, F frozen, X flat fills, S silent feedback, M stale marks,\n"
    "  I instructions, C clips or pictures, R refused answers, L layout\n"
    "options:\n"
    "  --jobs N    scenes played side by side (all processors unless given)\n"
    "  --steps N   actions a path may take (90)\n"
    "  --no-draw   skip the checks on the drawn frame (feedback drawn)\n"
    "  --quiet     print only the scenes with faults, and the totals\n"
    "  --faults    after each scene's line, every fault on a line of its own\n"
    "  --strict    exit 1 when any fault is found (else 0: it reports)\n"
    "  --help      print this text\n"
    "ZELTO_PLAYALL_TRACE=1 prints each step's offer and action on standard error.\n";

// The registry is filled only to read the names and then cleared: registerAll() does nothing on a
// filled registry, and joga() has it called again before each path.
std::vector<std::string> todasAsCenas() {
  app::registerAll();
  std::vector<std::string> v = plat::Registry::sceneNames();
  plat::Registry::clear();
  return v;
}

// One scene in this process: its line, and its counts as a tail line "#n paths c0 c1 ...".
// The lesson games of the Grendo books, whose screens give a child's finger 80 px at least.
bool ehGrendo(const std::string& cena) {
  for (auto tabela : {grendo::entradasLivro47(), grendo::entradasLivro48(), grendo::entradasLivro49()})
    for (const auto& e : tabela)
      if (e.cena == cena) return true;
  return false;
}

// The options come by value, so the 80 px minimum set for one scene does not carry over to the
// next one this worker plays.
std::string jogaUma(const std::string& cena, playall::Opcoes o, bool cada) {
  if (ehGrendo(cena)) o.menorToque = 80;
  playall::Resultado r = playall::joga(cena, [] { app::registerAll(); }, o);
  std::string s = r.linha() + "\n";
  if (cada)
    for (const playall::Falha& f : r.falhas) s += "  " + f.linha() + "\n";
  // The tail starts right after a line end, which is how main() finds it. Three paths with two
  // frozen faults give "#3 0 2 0 0 0 0 0 0 0", the counts in the order of Classe.
  s += "#" + std::to_string(r.caminhos);
  for (int n : r.contagem()) s += " " + std::to_string(n);
  return s + "\n";
}

}  // namespace

// Scenes run in forked processes, so one that crashes loses only the scene in hand: its finished
// blocks are already in the pipe, and the other workers take the remaining indexes. The exit code
// is 2 for a bad option or scene name, and 1 for a failed pipe or, under --strict, for a fault or
// a stopped scene.
int main(int argc, char** argv) {
  int jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
  bool quieto = false, estrito = false, cada = false;
  playall::Opcoes o;
  std::vector<std::string> cenas;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUso;
      return 0;
    } else if (a == "--jobs" && i + 1 < argc) {
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--steps" && i + 1 < argc) {
      o.maxPassos = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--no-draw") {
      o.desenha = false;
    } else if (a == "--quiet") {
      quieto = true;
    } else if (a == "--faults") {
      cada = true;
    } else if (a == "--strict") {
      estrito = true;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "zelto_playall: unknown option " << a << " (--help)\n";
      return 2;
    } else {
      cenas.push_back(a);
    }
  }
  // The last argument 0 keeps a driver the caller has already set; the workers inherit both
  // variables through fork.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::vector<std::string> todas = todasAsCenas();
  if (cenas.empty()) cenas = todas;
  for (const std::string& c : cenas)
    if (std::find(todas.begin(), todas.end(), c) == todas.end()) {
      std::cerr << "zelto_playall: no scene named " << c << "\n";
      return 2;
    }

  // Workers take the scenes in turn from a shared counter (a pipe of indexes) and write each
  // scene's lines to a pipe of their own; the parent prints them in the scenes' order.
  const auto inicio = std::chrono::steady_clock::now();
  std::vector<std::string> saida(cenas.size());
  int fila[2];
  if (pipe(fila) != 0) return 1;
  // The queue is filled before any reader exists, so all of it must fit in the pipe's buffer: at 4
  // bytes an index, 65536 bytes hold 16384 scenes.
  for (size_t i = 0; i < cenas.size(); ++i) {
    const uint32_t k = static_cast<uint32_t>(i);
    if (write(fila[1], &k, sizeof k) != sizeof k) return 1;
  }
  // Closed before the first fork so that no worker holds a write end; otherwise read() on the
  // drained queue would block instead of returning 0.
  close(fila[1]);
  struct Filho {
    pid_t pid;
    int fd;
    std::string lido;
  };
  std::vector<Filho> filhos;
  for (int j = 0; j < std::min<int>(jobs, static_cast<int>(cenas.size())); ++j) {
    int p[2];
    if (pipe(p) != 0) return 1;
    const pid_t pid = fork();
    if (pid == 0) {
      close(p[0]);
      plat::setLogEcho(false);
      uint32_t k;
      // The workers share this read end, so an index goes to a single worker, and one with short
      // scenes simply takes more of them.
      while (read(fila[0], &k, sizeof k) == sizeof k) {
        std::string s = std::to_string(k) + "\t" + jogaUma(cenas[k], o, cada);
        // One block a scene, ended by a NUL, written whole.
        s += '\0';
        // write() may accept only part of a long block; `at` keeps the place until the rest has
        // gone.
        for (size_t at = 0; at < s.size();) {
          const ssize_t n = write(p[1], s.data() + at, s.size() - at);
          if (n <= 0) _exit(1);
          at += static_cast<size_t>(n);
        }
      }
      // _exit leaves without flushing the output buffers or running the exit handlers copied from
      // the parent.
      _exit(0);
    }
    // The parent's copy has to go before the next fork: while any process holds this write end,
    // the read loop below sees no end of file.
    close(p[1]);
    filhos.push_back({pid, p[0], ""});
  }
  close(fila[0]);
  // Workers are read to their end one after another; one whose pipe fills up meanwhile waits in
  // write() until its turn.
  for (Filho& f : filhos) {
    char buf[65536];
    for (ssize_t n; (n = read(f.fd, buf, sizeof buf)) > 0;) f.lido.append(buf, static_cast<size_t>(n));
    close(f.fd);
    int st = 0;
    waitpid(f.pid, &st, 0);
    for (size_t at = 0; at < f.lido.size();) {
      const size_t fim = f.lido.find('\0', at);
      // Text without its closing NUL comes from a worker that died while writing; it is dropped,
      // and the scene's slot in `saida` stays empty.
      if (fim == std::string::npos) break;
      const std::string bloco = f.lido.substr(at, fim - at);
      at = fim + 1;
      const size_t tab = bloco.find('\t');
      const size_t k = std::stoul(bloco.substr(0, tab));
      if (k < saida.size()) saida[k] = bloco.substr(tab + 1);
    }
  }

  long caminhos = 0;
  std::vector<long> total(playall::kClasses, 0);
  int semLinha = 0;
  for (size_t i = 0; i < cenas.size(); ++i) {
    const std::string& b = saida[i];
    // The last "\n#" is the tail's start, whatever the fault lines above contain; the text before
    // it is what gets printed.
    const size_t cauda = b.rfind("\n#");
    if (b.empty() || cauda == std::string::npos) {
      ++semLinha;
      std::cout << cenas[i] << ": the player stopped on this scene (crashed or was killed)\n";
      continue;
    }
    std::vector<long> n;
    const char* c = b.c_str() + cauda + 2;
    // strtol sets `fim` before the loop step reads it. It also skips line ends as blanks, so the
    // loop itself must stop at '\n'.
    for (char* fim; *c && *c != '\n'; c = fim) {
      n.push_back(std::strtol(c, &fim, 10));
      if (fim == c) break;
    }
    bool alguma = false;
    if (!n.empty()) caminhos += n[0];
    for (int k = 0; k < playall::kClasses && k + 1 < static_cast<int>(n.size()); ++k) {
      // n[0] is the number of paths, so class k sits at n[k + 1]: with "#3 0 2", total[1] (frozen)
      // grows by 2.
      total[k] += n[k + 1];
      alguma = alguma || n[k + 1] > 0;
    }
    if (!quieto || alguma) std::cout << b.substr(0, cauda) << "\n";
  }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  std::cout << cenas.size() << " scenes, " << caminhos << " paths: " << total[0] << " dead ends, " << total[1]
            << " frozen, " << total[2] << " flat fills, " << total[3] << " silent feedback, " << total[4]
            << " stale marks, " << total[5] << " instructions, " << total[6] << " clips or pictures, " << total[7]
            << " refused answers, " << total[8] << " layout";
  if (semLinha) std::cout << "; " << semLinha << " scenes stopped the player";
  std::cout << " (" << static_cast<int>(s) << " s)\n";
  // A scene that stopped the player has no counts of its own, so it is added here as one fault and
  // --strict fails on it too.
  long soma = semLinha;
  for (long t : total) soma += t;
  return estrito && soma > 0 ? 1 : 0;
}
