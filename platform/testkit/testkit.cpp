/*
 * Builds an isolated app for one test and moves its simulated time on in fixed steps. The
 * constructor clears shared state, then installs its own stores and HTTP client through
 * process-wide setters, so a second instance alive at once would replace the first one's. The
 * three running methods reach the engine through frame(), which also keeps the fixed date in step.
 */
#include "platform/testkit/testkit.h"

#include <filesystem>
#include <random>

#include "platform/store/files.h"
#include "platform/net/http.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/core/random.h"
#include "platform/core/statics.h"

namespace plat {

TestApp::TestApp() {
  Statics::resetAll();
  clearLog();
  engine_ = std::make_unique<Engine>();
  prefs_ = std::make_unique<MemoryPrefs>();
  setPrefs(prefs_.get());
  secrets_ = std::make_unique<MemorySecrets>();
  setSecrets(secrets_.get());
  std::random_device rd;
  fileRoot_ = (std::filesystem::temp_directory_path() / ("zelto-test-" + std::to_string(rd()))).string();
  files_ = std::make_unique<FileStore>(fileRoot_);
  setFiles(files_.get());
  auto st = std::make_unique<ScriptedTransport>();
  transport_ = st.get();
  Engine* e = engine_.get();
  // The clock reads the engine through a raw pointer, so it must not be asked once engine_ is
  // reset.
  transport_->setClock([e] { return e->now(); });
  http_ = std::make_unique<HttpClient>(std::move(st));
  setHttp(http_.get());
  engine_->module<NetModule>();
  seedRandom(12345);
  setFixedNow(defaultDate());
}

TestApp::~TestApp() {
  engine_.reset();  // objects and sequences go first, while the stores they may touch still exist
  setHttp(nullptr);
  setPrefs(nullptr);
  setSecrets(nullptr);
  setFiles(nullptr);
  http_.reset();
  Statics::resetAll();
  std::error_code ec;
  std::filesystem::remove_all(fileRoot_, ec);
}

Scene* TestApp::load(const std::string& scene) { return engine_->loadSceneNow(scene, LoadMode::Single); }

void TestApp::frame() {
  engine_->frame(kFrame);
  clockRest_ += kFrame;
  // The date moves by whole seconds and the rest carries over: 50 frames of 20000 make one second.
  if (clockRest_ >= 1000000) {
    advanceFixed(clockRest_ / 1000000);
    clockRest_ %= 1000000;
  }
}

void TestApp::runFrames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void TestApp::advance(double seconds) {
  Micros end = engine_->now() + static_cast<Micros>(seconds * 1e6 + 0.5);
  while (engine_->now() < end) frame();
}

bool TestApp::runUntil(const std::function<bool()>& pred, double limitSeconds) {
  Micros end = engine_->now() + static_cast<Micros>(limitSeconds * 1e6);
  while (engine_->now() < end) {
    frame();
    if (pred()) return true;
  }
  // With a limit of zero no frame runs, and this is the one check made.
  return pred();
}

}  // namespace plat
