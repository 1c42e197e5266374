#include "app/runner.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "account/cliente_servidor.h"
#include "app/registry.h"
#include "platform/testkit/driver.h"
#include "platform/core/engine.h"
#include "platform/front/shot.h"
#include "platform/ui/input.h"
#include "platform/store/fileio.h"
#include "platform/store/files.h"
#include "platform/net/http.h"
#include "platform/net/http_curl.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/text/text.h"

namespace app {

namespace {
constexpr plat::Micros kFrame = 20000;

bool toInt(const std::string& s, int& out) {
  try {
    size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size()) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}
bool toDouble(const std::string& s, double& out) {
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size()) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

bool parseOptions(const std::vector<std::string>& args, RunnerOptions& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& dst) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      dst = args[++i];
      return true;
    };
    std::string v;
    if (a == "--data") {
      if (!value(o.data)) return false;
    } else if (a == "--host") {
      if (!value(o.host)) return false;
    } else if (a == "--port") {
      if (!value(v)) return false;
      if (!toInt(v, o.port) || o.port <= 0 || o.port > 65535) {
        error = "bad port " + v;
        return false;
      }
    } else if (a == "--ca") {
      if (!value(o.ca)) return false;
    } else if (a == "--probe") {
      if (!value(o.probe)) return false;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--window") {
      o.window = true;
      o.realtime = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--connect-timeout" || a == "--stall-timeout") {
      double secs = 0;
      if (!value(v)) return false;
      if (!toDouble(v, secs) || !(secs > 0) || secs > 86400) {
        error = "bad number of seconds " + v;
        return false;
      }
      (a == "--connect-timeout" ? o.connectTimeout : o.stallTimeout) = secs;
    } else if (a == "--vault") {
      o.vault = true;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

struct Runner::Impl {
  RunnerOptions opts;
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<plat::SqlitePrefs> prefs;
  std::unique_ptr<plat::Secrets> secrets;
  std::unique_ptr<plat::FileStore> files;
  std::unique_ptr<plat::HttpClient> http;
  std::unique_ptr<plat::Driver> driver;
  bool ownStores = true;
  std::chrono::steady_clock::time_point wallStart;
  std::function<bool(double)> frameHook;
};

void Runner::setFrameHook(std::function<bool(double)> hook) { impl_->frameHook = std::move(hook); }

Runner::Runner(RunnerOptions opts, bool ownStores) : impl_(std::make_unique<Impl>()) {
  auto& m = *impl_;
  m.opts = std::move(opts);
  m.ownStores = ownStores;
  plat::setLogEcho(m.opts.verbose);
  m.engine = std::make_unique<plat::Engine>();
  if (ownStores) {
    std::string data = m.opts.data.empty() ? "zelto-data" : m.opts.data;
    // The private folder holds names, e-mail and birth date: 0700, its files 0600.
    if (!plat::fileio::makePrivateDir(data)) std::cout << "error: cannot make the folder " << data << std::endl;
    m.prefs = std::make_unique<plat::SqlitePrefs>(data + "/prefs.db");
    plat::setPrefs(m.prefs.get());
    m.secrets = plat::openSecrets(data + "/secrets", m.opts.vault ? plat::SecretStore::Vault : plat::SecretStore::Auto);
    plat::setSecrets(m.secrets.get());
    m.files = std::make_unique<plat::FileStore>(data + "/files");
    plat::setFiles(m.files.get());
    plat::CurlSettings cs;
    cs.caFile = m.opts.ca;
    cs.connectTimeoutMs = static_cast<long>(m.opts.connectTimeout * 1000 + 0.5);
    cs.stallTimeoutMs = static_cast<long>(m.opts.stallTimeout * 1000 + 0.5);
    m.http = std::make_unique<plat::HttpClient>(std::make_unique<plat::CurlTransport>(cs));
    plat::setHttp(m.http.get());
  }
  account::ClienteServidor::configura(m.opts.host, m.opts.port);
  if (!m.opts.probe.empty()) account::ClienteServidor::configuraSonda(m.opts.probe);
  m.engine->module<plat::NetModule>();
  m.driver = std::make_unique<plat::Driver>([this](double s) { step(s); });
  m.driver->actionSeconds = 0.1;
  m.wallStart = std::chrono::steady_clock::now();
  registerAll();
  std::string first = m.opts.scene.empty() ? kOpeningScene : m.opts.scene;
  if (!m.opts.scene.empty()) plat::prefs().setString("CenaChamada", m.opts.scene);
  if (!plat::Registry::scene(first))
    std::cout << "error: no scene named " << first << std::endl;
  else
    m.engine->loadSceneNow(first);
}

Runner::~Runner() {
  auto& m = *impl_;
  m.driver.reset();
  m.engine.reset();
  if (m.ownStores) {
    plat::setHttp(nullptr);
    plat::setFiles(nullptr);
    plat::setSecrets(nullptr);
    plat::setPrefs(nullptr);
  }
}

// Simulated time: a network answer takes no simulated time, so before each frame the runner waits
// (on the wall clock, boundedly) for requests in flight. Real time: frames follow the wall clock.
void Runner::step(double seconds) {
  auto& m = *impl_;
  plat::Micros end = m.engine->now() + static_cast<plat::Micros>(seconds * 1e6 + 0.5);
  while (m.engine->now() < end) {
    if (m.opts.realtime) {
      auto due = m.wallStart + std::chrono::microseconds(m.engine->now() + kFrame);
      std::this_thread::sleep_until(due);
    } else {
      auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (plat::http().inFlight() > 0 && std::chrono::steady_clock::now() < give_up) {
        plat::http().poll();
        if (plat::http().inFlight() == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    m.engine->frame(kFrame);
    if (m.frameHook && !m.frameHook(kFrame / 1e6)) break;
  }
}

int Runner::run(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    if (!command(line, out)) break;
  }
  return 0;
}

bool Runner::command(const std::string& raw, std::ostream& out) {
  auto& m = *impl_;
  std::string line = plat::text::trim(raw);
  if (line.empty() || line[0] == '#') return true;
  std::istringstream ss(line);
  std::string cmd;
  ss >> cmd;
  std::vector<std::string> args;
  for (std::string a; ss >> a;) args.push_back(a);
  auto rest = [&](size_t skipWords) {
    // The remainder of the line after the command and `skipWords` words, as typed.
    size_t pos = line.find(cmd) + cmd.size();
    for (size_t i = 0; i < skipWords; ++i) {
      pos = line.find_first_not_of(' ', pos);
      pos = line.find(' ', pos);
      if (pos == std::string::npos) return std::string();
    }
    pos = line.find_first_not_of(' ', pos);
    return pos == std::string::npos ? std::string() : line.substr(pos);
  };
  auto report = [&](const plat::Driver::Outcome& r) {
    if (r)
      out << "ok\n";
    else
      out << "error: " << r.error << "\n";
  };

  if (cmd == "quit") return false;
  if (cmd == "screen") {
    for (auto& it : m.driver->screen()) out << it.line() << "\n";
  } else if (cmd == "scenes") {
    for (int i = 0; i < m.engine->sceneCount(); ++i) out << i << " " << m.engine->sceneAt(i)->name() << "\n";
  } else if (cmd == "tap") {
    int x, y;
    if (args.size() == 2 && toInt(args[0], x) && toInt(args[1], y))
      report(m.driver->tapAt({static_cast<float>(x), static_cast<float>(y)}));
    else if (!args.empty())
      report(m.driver->tap(rest(0)));
    else
      out << "error: tap needs a name or X Y\n";
  } else if (cmd == "drag") {
    if (args.size() != 2)
      out << "error: drag needs two names\n";
    else
      report(m.driver->drag(args[0], args[1]));
  } else if (cmd == "type") {
    if (args.empty())
      out << "error: type needs a field name\n";
    else
      report(m.driver->type(args[0], rest(1)));
  } else if (cmd == "key") {
    if (args.size() != 1)
      out << "error: key needs one key name\n";
    else
      report(m.driver->key(args[0]));
  } else if (cmd == "wait") {
    double s = 0;
    if (args.size() != 1 || !toDouble(args[0], s) || s < 0 || s > 36000)
      out << "error: wait needs a number of seconds\n";
    else {
      step(s);
      out << "ok\n";
    }
  } else if (cmd == "shot") {
    // shot FILE.png [W H]: the current frame drawn off screen, at the app's screen size unless given.
    int w = plat::Input::screenWidth(), h = plat::Input::screenHeight();
    std::string error;
    if (args.empty() || (args.size() == 3 && (!toInt(args[1], w) || !toInt(args[2], h))) || args.size() == 2 ||
        args.size() > 3)
      out << "error: shot needs a file name (and a width and height)\n";
    else if (!plat::front::saveShot(args[0], w, h, error))
      out << "error: " << error << "\n";
    else
      out << "ok\n";
  } else if (cmd == "prefs") {
    auto& p = plat::prefs();
    auto show = [&](const std::string& k) {
      const plat::Prefs::Value* v = p.value(k);
      if (!v) {
        out << k << " (none)\n";
        return;
      }
      if (auto* i = std::get_if<int32_t>(&*v)) out << k << " = " << *i << "\n";
      else if (auto* f = std::get_if<float>(&*v)) out << k << " = " << *f << "\n";
      else out << k << " = \"" << std::get<std::string>(*v) << "\"\n";
    };
    if (args.empty())
      for (auto& k : p.keys()) show(k);
    else
      show(rest(0));
  } else if (cmd == "http") {
    int n = 20;
    if (!args.empty() && !toInt(args[0], n)) {
      out << "error: http takes a count\n";
      return true;
    }
    const auto& h = plat::http().history();
    size_t from = h.size() > static_cast<size_t>(std::max(n, 0)) ? h.size() - n : 0;
    for (size_t i = from; i < h.size(); ++i)
      out << h[i].method << " " << h[i].url << " " << h[i].status << (h[i].error.empty() ? "" : " " + h[i].error)
          << "\n";
  } else if (cmd == "log") {
    int n = 20;
    if (!args.empty() && !toInt(args[0], n)) {
      out << "error: log takes a count\n";
      return true;
    }
    const auto& l = plat::logLines();
    size_t from = l.size() > static_cast<size_t>(std::max(n, 0)) ? l.size() - n : 0;
    for (size_t i = from; i < l.size(); ++i) out << l[i] << "\n";
  } else {
    out << "error: unknown command " << cmd << "\n";
  }
  out.flush();
  return true;
}

}  // namespace app
