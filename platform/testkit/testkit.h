#pragma once
// The test kit: a fresh app on simulated time with memory stores, a scripted network, a seeded
// random generator and a fixed date. Frames are 20 ms.
//
//   plat::TestApp app;
//   app.net().reply("login", {}, {.body = plat::ScriptedTransport::page("0")});
//   app.load("menu");
//   plat::Driver d(app);
//   d.type("InputUsuario", "ana");
//   d.tap("BtnEntrar");
//   app.advance(1.0);
#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/net/http_scripted.h"
#include "platform/core/localtime.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"

namespace plat {

class HttpClient;
class FileStore;

class TestApp {
 public:
  static constexpr Micros kFrame = 20000;
  // The date the app believes it is, unless a test sets another.
  static DateTime defaultDate() { return DateTime{2026, 3, 2, 8, 4, 9}; }

  TestApp();
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  Engine& eng() { return *engine_; }
  ScriptedTransport& net() { return *transport_; }
  Prefs& prefs() { return *prefs_; }
  Secrets& secrets() { return *secrets_; }
  FileStore& files() { return *files_; }

  // Loads a registered scene alone, at once.
  Scene* load(const std::string& scene);
  void runFrames(int n);
  // Runs frames until `seconds` of simulated time have passed.
  void advance(double seconds);
  // Runs frames until pred() holds (checked after each frame) or the limit passes; says which.
  bool runUntil(const std::function<bool()>& pred, double limitSeconds = 30);

 private:
  void frame();
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<MemoryPrefs> prefs_;
  std::unique_ptr<MemorySecrets> secrets_;
  std::unique_ptr<FileStore> files_;
  ScriptedTransport* transport_ = nullptr;
  std::unique_ptr<HttpClient> http_;
  std::string fileRoot_;
  Micros clockRest_ = 0;
};

}  // namespace plat
