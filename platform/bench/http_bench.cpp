// Requests per second of HttpClient on the curl transport, polled the way the frame loop polls it,
// against a local TLS server on loopback, with 1 and with 32 requests in flight.
//
// ZELTO_BENCH_URL points it at another server instead (ZELTO_BENCH_CA: a CA file to trust there;
// the system bundle otherwise).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/http.h"
#include "platform/http_curl.h"
#include "platform/tests/support/testcert.h"

namespace {

// A small reply page, as the command page sends.
const char kPage[] =
    "<!DOCTYPE html>\n<html><head><title></title></head><body><form method=\"post\" action=\"executa.aspx\">"
    "<span id=\"Label1\">1</span></form></body></html>";

class LoopbackServer {
 public:
  LoopbackServer() : server_(cert_.certFile().c_str(), cert_.keyFile().c_str()) {
    server_.new_task_queue = [] { return new httplib::ThreadPool(40); };
    server_.set_tcp_nodelay(true);
    server_.set_keep_alive_max_count(1000000);
    server_.Get("/zeltoqesknew/ws/executa.aspx",
                [](const httplib::Request&, httplib::Response& res) { res.set_content(kPage, "text/html"); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server_.stop();
    thread_.join();
  }
  std::string url() const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/zeltoqesknew/ws/executa.aspx?comando=existe&usuario=ana";
  }
  const std::string& caFile() const { return cert_.caFile(); }

 private:
  plat::testsupport::TestCert cert_;
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
};

void BM_HttpLoopback(benchmark::State& state) {
  const size_t inFlight = static_cast<size_t>(state.range(0));
  std::unique_ptr<LoopbackServer> server;
  std::string url;
  plat::CurlSettings settings;
  if (const char* target = std::getenv("ZELTO_BENCH_URL")) {
    url = target;
    if (const char* ca = std::getenv("ZELTO_BENCH_CA")) settings.caFile = ca;
  } else {
    server = std::make_unique<LoopbackServer>();
    url = server->url();
    settings.caFile = server->caFile();
  }
  plat::HttpClient client(std::make_unique<plat::CurlTransport>(settings));

  size_t failures = 0;
  std::vector<plat::HttpRequestPtr> reqs;
  for (auto _ : state) {
    reqs.clear();
    for (size_t i = 0; i < inFlight; ++i) reqs.push_back(client.get(url));
    // Spins on poll() like a frame loop with nothing else to do; the time is then close to wall time.
    while (client.inFlight() > 0) client.poll();
    for (const auto& r : reqs) failures += r->result.error.empty() ? 0 : 1;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * inFlight));
  state.counters["failures"] = static_cast<double>(failures);
  if (failures) state.SkipWithError((std::to_string(failures) + " requests failed: " + reqs.back()->result.error).c_str());
}
BENCHMARK(BM_HttpLoopback)->Arg(1)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
