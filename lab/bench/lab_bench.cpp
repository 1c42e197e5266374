// The steps of one 5-s Lab recording against the stand-in school service over TLS on loopback:
// save as WAV, encode as a base64 data URI, upload, download, decode back into samples.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/wav.h"
#include "platform/net/http.h"
#include "platform/net/http_curl.h"
#include "platform/store/files.h"
#include "platform/text/base64.h"
#include "schoolsvc/certs.h"
#include "schoolsvc/server.h"
#include "schoolsvc/service.h"

namespace fs = std::filesystem;

namespace {

// Holds a school service, its TLS server and a client in one process, together with the sample
// recording that the benchmarks share. The process id in the folder name keeps two runs at the
// same time apart.
struct Fixture {
  fs::path dir = fs::temp_directory_path() / ("zelto-lab-bench-" + std::to_string(::getpid()));
  std::unique_ptr<schoolsvc::Service> service;
  std::unique_ptr<schoolsvc::Server> server;
  std::unique_ptr<plat::HttpClient> client;
  std::unique_ptr<plat::FileStore> files;
  std::vector<float> samples;
  std::string wav, dataUri;
  int port = 0;
  Fixture() {
    fs::remove_all(dir);
    fs::create_directories(dir / "app");
    // The certificates come before the server starts and before the client is given ca.pem, since
    // both read from this folder.
    schoolsvc::makeCertificates((dir / "cert").string());
    service = std::make_unique<schoolsvc::Service>((dir / "data").string(), ZELTO_SEED_DIR);
    server = std::make_unique<schoolsvc::Server>(*service);
    // Port 0 asks for a free port; the returned number goes into the addresses built by command.
    port = server->start(0, (dir / "cert").string());
    plat::CurlSettings s;
    s.caFile = (dir / "cert" / "ca.pem").string();
    client = std::make_unique<plat::HttpClient>(std::make_unique<plat::CurlTransport>(s));
    files = std::make_unique<plat::FileStore>((dir / "app").string());
    // 5 s at 44100 samples per second make 220500 mono samples. The sine advances 0.0627 radians a
    // sample, about 440 Hz, and peaks at 0.3, well inside the range of -1 to 1.
    samples.resize(5 * 44100);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(0.3 * std::sin(i * 0.0627));
    wav = plat::encodeWav(samples, 1, 44100);
    dataUri = "data:audio/wav;base64," + plat::base64Encode(wav);
  }
  ~Fixture() {
    // The client goes first, then the server, then the service that the server was built on; the
    // folder they work in is removed last.
    client.reset();
    server.reset();
    service.reset();
    fs::remove_all(dir);
  }
  std::string command(const std::string& q) const {
    return "https://127.0.0.1:" + std::to_string(port) + "/zeltoqesknew/ws/executa.aspx?" + q;
  }
  // Polls without sleeping and without a time limit until the request is done, so it adds no pause
  // of its own to the measured time.
  plat::HttpResult wait(const plat::HttpRequestPtr& r) {
    while (!r->done) client->poll();
    return r->result;
  }
};

// Built on first use and then shared, so the set-up cost falls outside the timed loops.
Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_LabSaveWav(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(f.files->write("rec.wav", plat::encodeWav(f.samples, 1, 44100)));
}
BENCHMARK(BM_LabSaveWav)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// Reads the rec.wav that BM_LabSaveWav writes, so that benchmark has to run first.
void BM_LabEncodeBase64(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(plat::base64Encode(*f.files->read("rec.wav")));
}
BENCHMARK(BM_LabEncodeBase64)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_LabUpload(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    auto r = f.wait(f.client->post(f.command("comando=gravaAudio&nome=bench_1001"), "imageData", f.dataUri));
    if (!r.error.empty()) state.SkipWithError(r.error.c_str());
  }
}
// Much of the time goes in waiting for the server, which CPU time would not show; real time counts
// it.
BENCHMARK(BM_LabUpload)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();

// Fetches the name that BM_LabUpload stored, which makes the order of the two matter.
void BM_LabDownload(benchmark::State& state) {
  auto& f = fixture();
  for (auto _ : state) {
    auto r = f.wait(f.client->get(f.command("comando=pegaAudio&nome=bench_1001")));
    if (!r.error.empty()) state.SkipWithError(r.error.c_str());
  }
}
BENCHMARK(BM_LabDownload)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LabDecode(benchmark::State& state) {
  auto& f = fixture();
  // The prefix is cut off outside the loop, leaving base64 and WAV decoding as the work timed.
  std::string payload = f.dataUri.substr(std::string("data:audio/wav;base64,").size());
  for (auto _ : state) {
    auto bytes = plat::base64Decode(payload);
    benchmark::DoNotOptimize(plat::decodeWav(*bytes));
  }
}
BENCHMARK(BM_LabDecode)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
