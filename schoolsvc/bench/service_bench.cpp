// Requests per second of the app's HTTP client against the stand-in school service over TLS on
// loopback (1 and 32 requests in flight), beside a bare TLS handler of the same server library
// answering a fixed page; the login round trip; the national ranking over 10,000 accounts, beside a
// bare read of the same rows; and soaks of 64 clients over TLS on loopback sending the app's mix of
// commands while the work history and the messages grow, the 99th percentile at the end of each
// beside the one at its start. The figures set beside their limits are measured in rounds of one
// of each, side by side, so that both meet the same load of a busy machine; each prints the median
// of its rounds (the spread with it). The soaks run the `schoolsvc serve` program as a process of
// its own: its memory at the start of each soak, after it and once idle, and each command's p99 at
// the end beside the start. ZELTO_SOAK_ONLY=1 runs the soaks alone (with --benchmark_filter=NONE,
// nothing else).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <tuple>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <chrono>
#include <fstream>
#include <map>
#include <filesystem>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "platform/bench/figures.h"
#include "platform/core/localtime.h"
#include "platform/net/http.h"
#include "platform/net/http_curl.h"
#include "schoolsvc/certs.h"
#include "schoolsvc/db.h"
#include "schoolsvc/server.h"
#include "schoolsvc/service.h"
#include "schoolsvc/tests/support/testutil.h"

namespace fs = std::filesystem;

namespace {

struct Fixture {
  fs::path dir = fs::temp_directory_path() / ("zelto-bench-" + std::to_string(::getpid()));
  std::unique_ptr<schoolsvc::Service> service;
  std::unique_ptr<schoolsvc::Server> server;
  int port = 0;
  Fixture() {
    fs::remove_all(dir);
    fs::create_directories(dir);
    schoolsvc::makeCertificates((dir / "cert").string());
    service = std::make_unique<schoolsvc::Service>((dir / "data").string(), ZELTO_SEED_DIR);
    server = std::make_unique<schoolsvc::Server>(*service);
    port = server->start(0, (dir / "cert").string());
  }
  ~Fixture() {
    server.reset();
    service.reset();
    fs::remove_all(dir);
  }
  std::string base() const { return "https://127.0.0.1:" + std::to_string(port) + "/zeltoqesknew/ws/executa.aspx?"; }
  std::unique_ptr<plat::HttpClient> client() const {
    plat::CurlSettings s;
    s.caFile = (dir / "cert" / "ca.pem").string();
    return std::make_unique<plat::HttpClient>(std::make_unique<plat::CurlTransport>(s));
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The limit: the same server library with the service's connection settings and its certificate,
// answering every command address with one fixed reply page.
struct BareServer {
  httplib::SSLServer http;
  std::thread thread;
  int port = 0;
  explicit BareServer(const fs::path& certDir)
      : http((certDir / "server.pem").c_str(), (certDir / "server.key").c_str()) {
    http.new_task_queue = [] { return new httplib::ThreadPool(64); };
    http.set_keep_alive_max_count(1000);
    http.set_keep_alive_timeout(1);
    http.set_tcp_nodelay(true);
    const std::string page = schoolsvc::replyPage("1");
    http.set_pre_routing_handler([page](const httplib::Request&, httplib::Response& res) {
      res.set_content(page, "text/html; charset=utf-8");
      return httplib::Server::HandlerResponse::Handled;
    });
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BareServer() {
    http.stop();
    thread.join();
  }
};

BareServer& bare() {
  static BareServer b(fixture().dir / "cert");
  return b;
}

size_t runBatch(plat::HttpClient& client, const std::string& url, size_t n) {
  std::vector<plat::HttpRequestPtr> reqs;
  for (size_t i = 0; i < n; ++i) reqs.push_back(client.get(url));
  while (client.inFlight() > 0) client.poll();
  size_t failures = 0;
  for (const auto& r : reqs) failures += r->result.error.empty() ? 0 : 1;
  return failures;
}

void BM_HttpSchoolsvc(benchmark::State& state) {
  auto& f = fixture();
  auto client = f.client();
  const size_t n = static_cast<size_t>(state.range(0));
  const std::string url = f.base() + "comando=existe&usuario=ana.souza";
  f.service->clearRequestLog();
  size_t failures = 0;
  for (auto _ : state) failures += runBatch(*client, url, n);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
  if (failures) state.SkipWithError((std::to_string(failures) + " requests failed").c_str());
}
BENCHMARK(BM_HttpSchoolsvc)->Arg(1)->Arg(32)->UseRealTime();

// The same with 200 slow clients holding connections open (a request line sent, headers never
// finished), as on a bad network; to set beside BM_HttpSchoolsvc/32.
void BM_HttpSchoolsvcWith200SlowClients(benchmark::State& state) {
  auto& f = fixture();
  std::vector<std::unique_ptr<schoolsvc::testutil::RawTls>> slow;
  for (int i = 0; i < 200; ++i) {
    slow.push_back(std::make_unique<schoolsvc::testutil::RawTls>(f.port, (f.dir / "cert" / "ca.pem").string()));
    slow.back()->send("GET /zeltoqesknew/ws/executa.aspx?comando=existe HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  auto client = f.client();
  const size_t n = static_cast<size_t>(state.range(0));
  const std::string url = f.base() + "comando=existe&usuario=ana.souza";
  size_t failures = 0;
  for (auto _ : state) failures += runBatch(*client, url, n);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
  if (failures) state.SkipWithError((std::to_string(failures) + " requests failed").c_str());
}
BENCHMARK(BM_HttpSchoolsvcWith200SlowClients)->Arg(32)->UseRealTime();

void BM_HttpBareTls(benchmark::State& state) {
  auto& b = bare();
  auto client = fixture().client();
  const size_t n = static_cast<size_t>(state.range(0));
  const std::string url =
      "https://127.0.0.1:" + std::to_string(b.port) + "/zeltoqesknew/ws/executa.aspx?comando=existe&usuario=ana.souza";
  size_t failures = 0;
  for (auto _ : state) failures += runBatch(*client, url, n);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
  if (failures) state.SkipWithError((std::to_string(failures) + " requests failed").c_str());
}
BENCHMARK(BM_HttpBareTls)->Arg(1)->Arg(32)->UseRealTime();

void BM_LoginRoundTrip(benchmark::State& state) {
  auto& f = fixture();
  auto client = f.client();
  const std::string url = f.base() + "comando=login&usuario=ana.souza&senha=orvik-ana";
  size_t failures = 0;
  for (auto _ : state) failures += runBatch(*client, url, 1);
  if (failures) state.SkipWithError("login failed");
}
BENCHMARK(BM_LoginRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// A service whose database holds `n` students of country 1 with points, put straight into the
// database after the first start (hashing 10,000 seeded passwords would take minutes).
struct RankingFixture {
  fs::path dir = fs::temp_directory_path() / ("zelto-bench-rank-" + std::to_string(::getpid()));
  std::unique_ptr<schoolsvc::Service> service;
  explicit RankingFixture(int n) {
    fs::remove_all(dir);
    fs::create_directories(dir / "seed");
    std::ofstream(dir / "seed" / "accounts.json") << "[]";
    schoolsvc::Service((dir / "data").string(), (dir / "seed").string());
    {
      schoolsvc::Db db((dir / "data" / "schoolsvc.db").string());
      schoolsvc::Transaction tx(db);
      const std::vector<unsigned char> blob(32, 7);
      for (int i = 0; i < n; ++i) {
        const std::string codigo = std::to_string(100000 + i);
        db.prepare("INSERT INTO accounts(codigo, usuario, salt, hash, iterations, tipo, nome, unidade, pais, sexo, "
                   "email) VALUES (?, ?, ?, ?, 1, 'N', ?, ?, 1, '1', ?)")
            .bind(codigo)
            .bind("aluno" + codigo)
            .bindBlob(blob)
            .bindBlob(blob)
            .bind("Aluno " + codigo)
            .bind(std::to_string(i % 40))
            .bind(codigo + "@example.com")
            .run();
        db.prepare("INSERT INTO points(id_aluno, cha, dic) VALUES (?, ?, ?)")
            .bind(codigo)
            .bind((i * 7919) % 5000)
            .bind((i * 104729) % 3000)
            .run();
      }
      tx.commit();
    }
    service = std::make_unique<schoolsvc::Service>((dir / "data").string(), (dir / "seed").string());
  }
  ~RankingFixture() {
    service.reset();
    fs::remove_all(dir);
  }
};

RankingFixture& ranking() {
  static RankingFixture f(10000);
  return f;
}

// ---- figures measured side by side ----

// A benchmark of a figure that cannot be run by the benchmark library's loop failed (it did not
// measure what it names): main() then fails.
bool benchFailed = false;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double deviation(const std::vector<double>& v) {
  if (v.size() < 2) return -1;
  double mean = 0, sq = 0;
  for (double x : v) mean += x;
  mean /= static_cast<double>(v.size());
  for (double x : v) sq += (x - mean) * (x - mean);
  return std::sqrt(sq / static_cast<double>(v.size() - 1));
}

// The median of the runs and their spread, as the figures print them.
zbench::Recorder::Seen summary(const std::vector<double>& runs) { return {median(runs), 0, deviation(runs)}; }

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The times of `rounds` rounds of one run of each of `a` and `b` (each gives the time it took),
// their order turned every round, and the ratio a / b of each round.
struct Rounds {
  std::vector<double> a, b, ratios;
};
template <class A, class B>
Rounds sideBySide(int rounds, const A& a, const B& b) {
  Rounds r;
  for (int i = 0; i < rounds; ++i) {
    double x, y;
    if (i % 2) {
      y = b();
      x = a();
    } else {
      x = a();
      y = b();
    }
    r.a.push_back(x);
    r.b.push_back(y);
    r.ratios.push_back(x / y);
  }
  return r;
}

// "from 0.98x to 1.20x, median 1.05x" (`unit` after each ratio).
std::string ratioRange(std::vector<double> ratios, const char* unit) {
  if (ratios.empty()) return "none";
  std::sort(ratios.begin(), ratios.end());
  char b[128];
  std::snprintf(b, sizeof b, "from %.2f%s to %.2f%s, median %.2f%s", ratios.front(), unit, ratios.back(), unit,
                median(ratios), unit);
  return b;
}

// The national ranking over 10,000 accounts and, beside it, the same rows read straight from the
// database in the same order, without the service: kRankingRounds rounds of one of each, their
// order turned every round, each in the processor time of this thread, so that both meet the same
// load of a busy machine.
void rankingBesideBareRead(zbench::Recorder& rec) {
  constexpr int kRankingRounds = 15;
  auto& f = ranking();
  schoolsvc::Db db((f.dir / "data" / "schoolsvc.db").string());
  const schoolsvc::Call call{"GET", "/zeltoqesknew/ws/executa.aspx?comando=ranking_nacional&categoria=1&categoria2=1&idAluno=100042",
                             "", ""};
  size_t rows = 0;
  auto service = [&] {
    schoolsvc::Reply r = f.service->handle(call);
    rows = static_cast<size_t>(std::count(r.body.begin(), r.body.end(), '*'));
    benchmark::DoNotOptimize(r.body.data());
    f.service->clearRequestLog();
  };
  auto bareRead = [&] {
    schoolsvc::Stmt st = db.prepare(
        "SELECT a.codigo, a.nome, a.unidade, COALESCE(p.cha, 0) + COALESCE(p.dic, 0) AS pts FROM accounts a "
        "LEFT JOIN points p ON p.id_aluno = a.codigo WHERE a.tipo = 'N' AND a.pais = ? ORDER BY pts DESC, a.nome, a.codigo");
    st.bind(1LL);
    std::string out;
    while (st.step()) out += st.text(0) + "|" + st.text(1) + "|" + st.text(2) + "|" + st.text(3) + "*";
    benchmark::DoNotOptimize(out.data());
  };
  auto timed = [](const auto& what) {
    const double t0 = threadSeconds();
    what();
    return threadSeconds() - t0;
  };
  service();  // the first of each reads the database into the caches
  bareRead();
  const Rounds r = sideBySide(kRankingRounds, [&] { return timed(service); }, [&] { return timed(bareRead); });
  if (rows != 10000) {
    std::printf("RANKING ranking_nacional gave %zu rows, not 10000\n", rows);
    benchFailed = true;
    return;
  }
  std::printf("RANKING %d rounds side by side: the ratio of each round %s\n", kRankingRounds,
              ratioRange(r.ratios, "x").c_str());
  rec.seen["ranking/service"] = summary(r.a);
  rec.seen["ranking/bare"] = summary(r.b);
}

// Requests per second of the service's command with `inFlight` requests in flight and, beside
// it, of the bare TLS handler: many rounds of one batch of each (a single request when one is in
// flight), their order turned every round, in wall time (the work is the client's and the server's
// threads'). The median batch of each gives its rate: a batch that met a busy moment of the machine
// is left aside, and both meet the same moments.
void httpBesideBare(zbench::Recorder& rec, size_t inFlight) {
  const int kHttpRounds = inFlight == 1 ? 801 : 101;
  auto& f = fixture();
  auto& b = bare();
  auto svcClient = f.client(), bareClient = f.client();
  const std::string svcUrl = f.base() + "comando=existe&usuario=ana.souza";
  const std::string bareUrl =
      "https://127.0.0.1:" + std::to_string(b.port) + "/zeltoqesknew/ws/executa.aspx?comando=existe&usuario=ana.souza";
  size_t failures = 0;
  auto timed = [&](plat::HttpClient& client, const std::string& url) {
    const auto t0 = std::chrono::steady_clock::now();
    failures += runBatch(client, url, inFlight);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  };
  timed(*svcClient, svcUrl);  // connections made
  timed(*bareClient, bareUrl);
  const Rounds r = sideBySide(
      kHttpRounds,
      [&] {
        f.service->clearRequestLog();
        return timed(*svcClient, svcUrl);
      },
      [&] { return timed(*bareClient, bareUrl); });
  const std::string name = "http/" + std::to_string(inFlight);
  if (failures) {
    std::printf("HTTP %zu in flight: %zu requests failed\n", inFlight, failures);
    benchFailed = true;
    return;
  }
  const double requests = static_cast<double>(inFlight);
  auto rate = [&](const std::vector<double>& v) {
    zbench::Recorder::Seen s = summary(v);
    s.perSecond = requests / s.seconds;
    return s;
  };
  rec.seen[name + "/service"] = rate(r.a);
  rec.seen[name + "/bare"] = rate(r.b);
  // The rate's ratio is the inverse of the times'.
  std::vector<double> rates;
  for (double x : r.ratios) rates.push_back(1 / x);
  std::printf("HTTP %zu in flight, %d rounds side by side: schoolsvc %.0f/s, bare %.0f/s (medians); the ratio of each "
              "round %s\n",
              inFlight, kHttpRounds, rec.seen[name + "/service"].perSecond, rec.seen[name + "/bare"].perSecond,
              ratioRange(rates, "").c_str());
}

// ---- the soak: latency as the data grows ----

// Students, teachers with a group of 40 students each, and the students' avatars, put straight
// into the database after the first start, as the ranking fixture does.
constexpr int kSoakStudents = 2000, kSoakTeachers = 50, kGroupSize = 40;
// The clients of a soak, each with a connection of its own, as many as a school's rooms send at once.
constexpr int kSoakClients = 64;
std::string studentCode(int i) { return std::to_string(200000 + i); }
std::string teacherCode(int i) { return std::to_string(300000 + i); }

void fillSoakDatabase(const fs::path& dbFile) {
  schoolsvc::Db db(dbFile.string());
  schoolsvc::Transaction tx(db);
  const std::vector<unsigned char> blob(32, 7);
  auto account = [&](const std::string& codigo, const char* tipo) {
    db.prepare("INSERT INTO accounts(codigo, usuario, salt, hash, iterations, tipo, nome, unidade, pais, sexo, "
               "email) VALUES (?, ?, ?, ?, 1, ?, ?, '1', 1, '1', ?)")
        .bind(codigo)
        .bind("u" + codigo)
        .bindBlob(blob)
        .bindBlob(blob)
        .bind(tipo)
        .bind("Name " + codigo)
        .bind(codigo + "@example.com")
        .run();
  };
  for (int i = 0; i < kSoakStudents; ++i) {
    account(studentCode(i), "N");
    db.prepare("INSERT INTO avatars(id_aluno, nome, classe, evolucao) VALUES (?, ?, 1, 0)")
        .bind(studentCode(i))
        .bind("Avatar" + studentCode(i))
        .run();
  }
  for (int t = 0; t < kSoakTeachers; ++t) {
    account(teacherCode(t), "S");
    db.prepare("INSERT INTO groups_(id, nome, professor, unidade) VALUES (?, ?, ?, '1')")
        .bind(1000 + t)
        .bind("Group " + std::to_string(t))
        .bind(teacherCode(t))
        .run();
    for (int k = 0; k < kGroupSize; ++k)
      db.prepare("INSERT INTO group_members(grupo, id_aluno) VALUES (?, ?)")
          .bind(1000 + t)
          .bind(studentCode(t * kGroupSize + k))
          .run();
  }
  tx.commit();
}

struct Sample {
  double at;       // seconds since the soak began
  double seconds;  // the request's round trip
  const char* command;
};

// One client of the soak: a kept-alive TLS connection sending the app's mix of commands for the
// students and teachers of the soak database, one every kSoakPeriod (at once when late), until
// `end`. A quarter of them store something.
constexpr auto kSoakPeriod = std::chrono::microseconds(4000);
void soakClient(int port, const std::string& ca, unsigned seed, std::chrono::steady_clock::time_point begin,
                std::chrono::steady_clock::time_point end, std::vector<Sample>& out, size_t& failures) {
  httplib::SSLClient c("127.0.0.1", port);
  c.set_ca_cert_path(ca.c_str());
  c.enable_server_certificate_verification(true);
  c.set_keep_alive(true);
  c.set_tcp_nodelay(true);
  c.set_read_timeout(30, 0);
  std::mt19937 rng(seed);
  const std::string base = "/zeltoqesknew/ws/executa.aspx?comando=";
  const std::string today = plat::format(plat::now(), "dd/MM/yyyy");
  int n = 0;
  bool handshake = true;
  auto next = begin;
  while (std::chrono::steady_clock::now() < end) {
    next = std::max(next + kSoakPeriod, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next);
    const int s = static_cast<int>(rng() % kSoakStudents), pick = static_cast<int>(rng() % 100);
    const std::string aluno = studentCode(s);
    std::string target;
    const char* command = pick < 15   ? "trabalho_aluno"
                          : pick < 35 ? "trabalhos_aluno"
                          : pick < 50 ? "pega_mensagens_recebidas"
                          : pick < 53 ? "grava_mensagem"
                          : pick < 58 ? "gravaDados"
                          : pick < 78 ? "pega_rank"
                                      : "pegaDados";
    if (pick < 15) {
      target = base + "trabalho_aluno&id_aluno=" + aluno + "&trabalho=Unit%201%20Challenge&livro=New%20Orvik%201" +
               "&score=" + std::to_string(pick) + "&hini=10:00:" + std::to_string(10 + n % 50) + "&hfim=10:05:00&nivel=1";
    } else if (pick < 35) {
      target = base + "trabalhos_aluno&usuario=" + aluno + "&data1=" + today + "&data2=" + today;
    } else if (pick < 50) {
      target = base + "pega_mensagens_recebidas&codigo=" + aluno;
    } else if (pick < 53) {
      // A teacher writes to a student of its group.
      const int t = s / kGroupSize;
      if (t >= kSoakTeachers) continue;
      target = base + "grava_mensagem&dequem=" + teacherCode(t) + "&paraquem=" + aluno + "&mensagem=Hello%20" +
               std::to_string(n) + "&data=x&todos=&dequemnome=x";
    } else if (pick < 58) {
      target = base + "gravaDados&vlr=cha_" + aluno + "_" + std::to_string(n) + "&texto_gravar=1&pontosRankCha=5";
    } else if (pick < 78) {
      target = base + "pega_rank&id_avatar=" + std::to_string(s + 1);
    } else {
      target = base + "pegaDados&vlr=521001CHALLENGE_Comp" + aluno;
    }
    ++n;
    const auto t0 = std::chrono::steady_clock::now();
    auto res = c.Get(target);
    const auto t1 = std::chrono::steady_clock::now();
    if (!res || res->status != 200) {
      ++failures;
      continue;
    }
    // The first request of a connection also makes the TLS handshake, which is no part of the
    // history's cost.
    if (std::exchange(handshake, false)) continue;
    out.push_back(
        {std::chrono::duration<double>(t0 - begin).count(), std::chrono::duration<double>(t1 - t0).count(), command});
  }
}

double p99(std::vector<double> v) {
  if (v.empty()) return 0;
  const size_t at = std::min(v.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(v.size())));
  std::nth_element(v.begin(), v.begin() + static_cast<long>(at), v.end());
  return v[at];
}

// A line of a process's status, in MiB ("VmRSS:", "VmHWM:", "RssAnon:").
double statusMiB(pid_t pid, const char* campo) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(campo, 0) == 0) return std::atof(linha.c_str() + std::strlen(campo)) / 1024;
  return 0;
}

// The `schoolsvc serve` program beside this one, on a data folder, as a process of its own: its
// memory is the service's alone, none of the clients'.
class ServiceProgram {
 public:
  ServiceProgram(const fs::path& data, const fs::path& cert, const fs::path& seed) {
    const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "schoolsvc").string();
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string args[] = {program, "serve", "--data", data.string(), "--cert", cert.string(),
                                "--seed", seed.string(), "--port", "0"};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
      ::close(out[0]);
      throw std::runtime_error("cannot start " + program);
    }
    out_ = ::fdopen(out[0], "r");
    char line[256];
    while (out_ && std::fgets(line, sizeof line, out_))
      if (std::sscanf(line, "listening on 127.0.0.1:%d", &port_) == 1) return;
    stop();
    throw std::runtime_error(program + " did not start");
  }
  ~ServiceProgram() { stop(); }
  ServiceProgram(const ServiceProgram&) = delete;
  ServiceProgram& operator=(const ServiceProgram&) = delete;
  void stop() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
    if (out_) std::fclose(std::exchange(out_, nullptr));
  }
  int port() const { return port_; }
  double miB(const char* campo) const { return statusMiB(pid_, campo); }

 private:
  pid_t pid_ = 0;
  FILE* out_ = nullptr;
  int port_ = 0;
};

// How long the service is left idle after a soak before its memory is read again: its workers end
// (1 s after their connections close), then its connections and heap give their memory back (2 s
// after the last command).
constexpr int kOciosoMs = 3500;

// What one soak measured.
struct SoakRun {
  size_t requests = 0, failures = 0, works = 0;
  double wal = 0, banco = 0, residente = 0, pico = 0;  // MiB
  double inicio = 0, ocioso = 0;  // MiB resident: the service started, and idle after the load
  double anonInicio = 0, anonCarga = 0, anonOcioso = 0;  // the same of the process's own memory
  std::vector<std::vector<double>> tenths = std::vector<std::vector<double>>(10);  // round trips
  std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> porComando;  // first, last tenth
};

// kSoakClients clients on loopback for `seconds` against a fresh service whose history grows as they go.
SoakRun soakOnce(double seconds) {
  const fs::path dir = fs::temp_directory_path() / ("zelto-bench-soak-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "seed");
  std::ofstream(dir / "seed" / "accounts.json") << "[]";
  schoolsvc::makeCertificates((dir / "cert").string());
  schoolsvc::Service((dir / "data").string(), (dir / "seed").string());
  fillSoakDatabase(dir / "data" / "schoolsvc.db");
  SoakRun run;
  {
    ServiceProgram service(dir / "data", dir / "cert", dir / "seed");
    const int port = service.port();
    run.inicio = service.miB("VmRSS:");
    run.anonInicio = service.miB("RssAnon:");
    constexpr int kClients = kSoakClients;
    std::vector<std::vector<Sample>> samples(kClients);
    std::vector<size_t> failed(kClients, 0);
    const auto begin = std::chrono::steady_clock::now();
    const auto end = begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i)
      clients.emplace_back(soakClient, port, (dir / "cert" / "ca.pem").string(), 1000u + static_cast<unsigned>(i), begin,
                           end, std::ref(samples[static_cast<size_t>(i)]), std::ref(failed[static_cast<size_t>(i)]));
    for (auto& t : clients) t.join();
    // The service's resident memory once its clients have ended, then once it has been idle a while.
    run.residente = service.miB("VmRSS:");
    run.pico = service.miB("VmHWM:");
    run.anonCarga = service.miB("RssAnon:");
    std::this_thread::sleep_for(std::chrono::milliseconds(kOciosoMs));
    run.ocioso = service.miB("VmRSS:");
    run.anonOcioso = service.miB("RssAnon:");
    std::error_code ec;
    run.wal = static_cast<double>(fs::file_size(dir / "data" / "schoolsvc.db-wal", ec)) / (1 << 20);
    run.banco = static_cast<double>(fs::file_size(dir / "data" / "schoolsvc.db", ec)) / (1 << 20);
    service.stop();
    for (int i = 0; i < kClients; ++i) {
      run.failures += failed[static_cast<size_t>(i)];
      for (const Sample& x : samples[static_cast<size_t>(i)]) {
        ++run.requests;
        const size_t tenth = std::min<size_t>(9, static_cast<size_t>(x.at / seconds * 10));
        run.tenths[tenth].push_back(x.seconds);
        if (tenth == 0) run.porComando[x.command].first.push_back(x.seconds);
        if (tenth == 9) run.porComando[x.command].second.push_back(x.seconds);
      }
    }
  }
  {
    schoolsvc::Db db((dir / "data" / "schoolsvc.db").string());
    schoolsvc::Stmt q = db.prepare("SELECT COUNT(*) FROM works");
    if (q.step()) run.works = static_cast<size_t>(q.integer(0));
  }
  fs::remove_all(dir);
  return run;
}

// kSoakRuns soaks of ZELTO_SOAK_SECONDS each (10 unless set; 0 skips), each on a fresh service: the
// 99th percentile of the round trips (wall time, what a client waits) in the first and in the last
// tenth of each, their medians over the soaks with the spread, and the ratio of each soak, taken
// within it. The service's memory and log are the largest any soak left.
// Once idle the service keeps little beyond its start: the pages of its program and libraries
// that the load ran through, and the stacks of its workers.
constexpr double kMemoriaOciosa = 1.3;
// No command's p99 at the end of a soak beyond this many times its p99 at the start.
constexpr double kComandoMaisLento = 1.5;
void soak(zbench::Recorder& rec) {
  constexpr int kSoakRuns = 3;
  const char* env = std::getenv("ZELTO_SOAK_SECONDS");
  const double seconds = env ? std::atof(env) : 10;
  if (seconds <= 0) return;
  std::vector<double> first, last, ratios;
  SoakRun most;
  std::pair<double, double> piorVolta{0, 1};  // resident idle beside start, the soak with the largest ratio
  size_t failures = 0;
  std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> comandos;  // p99 first, last tenth a soak
  for (int k = 0; k < kSoakRuns; ++k) {
    const SoakRun run = soakOnce(seconds);
    failures += run.failures;
    const double a = p99(run.tenths.front()), b = p99(run.tenths.back());
    std::printf("SOAK %d of %d, %.0f s, %d clients: %zu requests, %zu failed; at the end %zu work rows and a log of %.1f "
                "MiB; p99 first tenth %s, last tenth %s: %.2fx\n",
                k + 1, kSoakRuns, seconds, kSoakClients, run.requests, run.failures, run.works, run.wal, zbench::time(a).c_str(),
                zbench::time(b).c_str(), a > 0 ? b / a : 0);
    std::string cada;
    for (const auto& t : run.tenths) cada += " " + zbench::time(p99(t));
    std::printf("SOAK %d p99 by tenth:%s\n", k + 1, cada.c_str());
    cada.clear();
    for (const auto& [c, v] : run.porComando) {
      cada += " " + c + " " + zbench::time(p99(v.first)) + " -> " + zbench::time(p99(v.second)) + ";";
      if (v.first.empty() || v.second.empty()) continue;
      comandos[c].first.push_back(p99(v.first));
      comandos[c].second.push_back(p99(v.second));
    }
    std::printf("SOAK %d p99 by command, first tenth -> last tenth:%s\n", k + 1, cada.c_str());
    std::fflush(stdout);
    if (run.tenths.front().empty() || run.tenths.back().empty()) continue;
    first.push_back(a);
    last.push_back(b);
    ratios.push_back(b / a);
    most.wal = std::max(most.wal, run.wal);
    most.banco = std::max(most.banco, run.banco);
    most.residente = std::max(most.residente, run.residente);
    most.pico = std::max(most.pico, run.pico);
    if (run.inicio > 0 && run.ocioso / run.inicio > piorVolta.first / piorVolta.second) piorVolta = {run.ocioso, run.inicio};
    std::printf("SERVICE memory of soak %d: resident %.1f MiB at its start, %.1f MiB after the load, %.1f MiB after "
                "%.1f s idle; of it the process's own (heap, stacks) %.1f, %.1f and %.1f MiB\n",
                k + 1, run.inicio, run.residente, run.ocioso, kOciosoMs / 1000.0,
                run.anonInicio, run.anonCarga, run.anonOcioso);
  }
  std::printf("FIGURE service memory and log after each %.0f s soak of growing writes and inbox reads, the largest of %d: "
              "resident %.1f MiB (peak %.1f MiB), write-ahead log %.1f MiB beside a %.1f "
              "MiB database\n",
              seconds, kSoakRuns, most.residente, most.pico, most.wal, most.banco);
  std::printf("FIGURE service memory once idle after a soak beside its start, the largest of %d: resident %.1f MiB "
              "beside %.1f MiB: %.2fx (target <= %.2gx)%s\n",
              kSoakRuns, piorVolta.first, piorVolta.second, piorVolta.first / piorVolta.second, kMemoriaOciosa,
              piorVolta.first <= kMemoriaOciosa * piorVolta.second ? "" : " MISSED");
  if (failures || ratios.size() != static_cast<size_t>(kSoakRuns)) {
    std::printf("SOAK %zu requests failed\n", failures);
    benchFailed = true;
    return;
  }
  std::printf("SOAK the ratio of each soak %s\n", ratioRange(ratios, "x").c_str());
  rec.seen["soak/first"] = summary(first);
  rec.seen["soak/last"] = summary(last);
  // Each command on its own, as a command that reads what grows would slow while the others hide
  // it in the whole: the median over the soaks of its p99 in the last tenth beside the first's.
  std::string cada, pior;
  double piorRazao = 0, piorPrimeiro = 0, piorUltimo = 0;
  for (const auto& [c, v] : comandos) {
    if (v.first.size() != static_cast<size_t>(kSoakRuns)) {
      std::printf("SOAK %s was not sent in the first and the last tenth of every soak\n", c.c_str());
      benchFailed = true;
      return;
    }
    const double a = median(v.first), b = median(v.second);
    char r[64];
    std::snprintf(r, sizeof r, " %.2fx;", b / a);
    cada += " " + c + r;
    if (b / a > piorRazao) std::tie(pior, piorRazao, piorPrimeiro, piorUltimo) = std::tuple(c, b / a, a, b);
  }
  std::printf("SOAK p99 last tenth beside first by command (medians of %d):%s\n", kSoakRuns, cada.c_str());
  std::printf("FIGURE soak p99 of the command that slows most as the history grows, last tenth beside first (medians of "
              "%d, %d clients): %s %s beside %s: %.2fx (target <= %.2gx)%s\n",
              kSoakRuns, kSoakClients, pior.c_str(), zbench::time(piorUltimo).c_str(), zbench::time(piorPrimeiro).c_str(),
              piorRazao, kComandoMaisLento, piorRazao <= kComandoMaisLento ? "" : " MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  const int rc = zbench::run(argc, argv,
                     {{"schoolsvc commands, 32 in flight (median of 101 batches, side by side)", "http/32/service",
                       "a bare TLS handler", "http/32/bare", true, 0.6},
                      {"schoolsvc commands, 1 in flight (median of 801 requests, side by side)", "http/1/service",
                       "a bare TLS handler", "http/1/bare", true, 0.6},
                      {"ranking_nacional over 10,000 accounts (median of 15, side by side)", "ranking/service",
                       "a bare read of the same rows", "ranking/bare", false, 2},
                      {"soak p99 in its last tenth, as the history grows (median of 3)", "soak/last", "its first tenth",
                       "soak/first", false, 1.5}},
                     [](zbench::Recorder& rec) {
                       // ZELTO_SOAK_ONLY=1: the soak's figures alone (a short run while working on them).
                       const char* only = std::getenv("ZELTO_SOAK_ONLY");
                       if (!only || std::string(only) != "1") {
                         httpBesideBare(rec, 32);
                         httpBesideBare(rec, 1);
                         rankingBesideBareRead(rec);
                       }
                       soak(rec);
                     });
  return rc != 0 ? rc : benchFailed ? 1 : 0;
}
