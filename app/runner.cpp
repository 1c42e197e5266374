#include "app/runner.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "account/cliente_servidor.h"
#include "app/registry.h"
#include "engine/conteudo.h"
#include "navigation/atalhos.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/front/font_metrics.h"
#include "platform/front/shot.h"
#include "platform/media/audio.h"
#include "platform/media/content_cache.h"
#include "platform/store/fileio.h"
#include "platform/net/http.h"
#include "platform/net/http_curl.h"
#include "platform/net/net.h"
#include "platform/store/files.h"
#include "platform/store/prefs.h"
#include "platform/store/save_watch.h"
#include "platform/store/secrets.h"
#include "platform/testkit/driver.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace app {

namespace {
constexpr plat::Micros kFrame = 20000;
constexpr std::chrono::milliseconds kMostBehind{100};  // on the wall clock, before the frames skip ahead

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
    if (used != s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}

std::string lowered(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diag = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diag = up;
    }
  }
  return row[b.size()];
}

// "; did you mean A?" or "; did you mean A, B or C?", or "" when nothing is close.
std::string didYouMean(const std::string& name, const std::vector<std::string>& candidates) {
  auto near = closest(name, candidates);
  if (near.empty()) return "";
  std::string s = "; did you mean " + near[0];
  for (size_t i = 1; i < near.size(); ++i) s += (i + 1 == near.size() ? " or " : ", ") + near[i];
  return s + "?";
}

// ---------------------------------------------------------------- options

struct Option {
  const char* name;
  const char* value;  // nullptr: a switch
  const char* summary;
  std::function<bool(RunnerOptions&, const std::string& value, std::string& error)> set;
};

bool setPort(RunnerOptions& o, const std::string& v, std::string& error) {
  if (!toInt(v, o.port) || o.port <= 0 || o.port > 65535) {
    error = "bad port " + v;
    return false;
  }
  return true;
}

bool setSeconds(double& out, const std::string& v, std::string& error) {
  double secs = 0;
  if (!toDouble(v, secs) || !(secs > 0) || secs > 86400) {
    error = "bad number of seconds " + printable(v);
    return false;
  }
  out = secs;
  return true;
}

const std::vector<Option>& options() {
  static const std::vector<Option> table = {
      {"--data", "DIR", "private folder: preferences, saved login, files (default ./zelto-data)",
       [](RunnerOptions& o, const std::string& v, std::string&) { return o.data = v, true; }},
      {"--host", "NAME", "the school web service's host (default 127.0.0.1)",
       [](RunnerOptions& o, const std::string& v, std::string&) { return o.host = v, true; }},
      {"--port", "N", "its HTTPS port (default 175)", &setPort},
      {"--ca", "FILE", "certificate authority to trust for the service (PEM); the file must exist",
       [](RunnerOptions& o, const std::string& v, std::string&) { return o.ca = v, true; }},
      {"--probe", "URL", "address of the reachability test the app makes before some screens",
       [](RunnerOptions& o, const std::string& v, std::string&) { return o.probe = v, true; }},
      {"--scene", "NAME", "start at this scene (loaded alone, its name stored under \"CenaChamada\")",
       [](RunnerOptions& o, const std::string& v, std::string&) { return o.scene = v, true; }},
      {"--script", "FILE", "read the commands from FILE instead of standard input",
       [](RunnerOptions& o, const std::string& v, std::string&) { return o.script = v, true; }},
      {"--realtime", nullptr,
       "follow the wall clock: time runs on its own, also while the runner waits for a line; `wait` "
       "takes real seconds",
       [](RunnerOptions& o, const std::string&, std::string&) { return o.realtime = true, true; }},
      {"--connect-timeout", "SECONDS", "how long a connection to the service may take to come up (20)",
       [](RunnerOptions& o, const std::string& v, std::string& e) { return setSeconds(o.connectTimeout, v, e); }},
      {"--stall-timeout", "SECONDS", "seconds without a byte before a request counts as offline (60)",
       [](RunnerOptions& o, const std::string& v, std::string& e) { return setSeconds(o.stallTimeout, v, e); }},
      {"--vault", nullptr, "keep passwords in the file vault even where a Secret Service answers",
       [](RunnerOptions& o, const std::string&, std::string&) { return o.vault = true, true; }},
      {"--window", nullptr,
       "show the app in a resizable window on the wall clock (mouse, touch, keys, sound, microphone); "
       "commands still come from --script or standard input; on a display the window stays until it is "
       "closed, whatever standard input does",
       [](RunnerOptions& o, const std::string&, std::string&) { return o.window = o.realtime = true, true; }},
      {"--developer-domain", "DOMAIN",
       "mail domain of the developer's accounts: only they see the testers' shortcuts (F1 ends an "
       "activity at 100 %, the map's pirate button); none by default",
       [](RunnerOptions& o, const std::string& v, std::string&) { return o.developerDomain = v, true; }},
      {"--cache-mb", "N",
       "megabytes of decoded pictures and clips kept in memory; beyond them the least recently shown "
       "go (64)",
       [](RunnerOptions& o, const std::string& v, std::string& error) {
         if (!toInt(v, o.cacheMegabytes) || o.cacheMegabytes < 1 || o.cacheMegabytes > 65536) {
           error = "bad number of megabytes " + printable(v);
           return false;
         }
         return true;
       }},
      {"--verbose", nullptr, "echo the debug log to standard error as it is written",
       [](RunnerOptions& o, const std::string&, std::string&) { return o.verbose = true, true; }},
      {"--help", nullptr, "print this text and leave (also -h)",
       [](RunnerOptions& o, const std::string&, std::string&) { return o.help = true, true; }},
  };
  return table;
}

// ---------------------------------------------------------------- commands

// One command line taken apart: the command, its words, and the text after a given word as typed.
struct Line {
  std::string text;  // the whole line, without its end of line
  std::string cmd;
  std::vector<std::string> args;
  // The rest of the line after the command and `words` words, from the first character after the
  // single blank that follows them; blanks within and at the end are kept.
  std::string after(size_t words) const {
    size_t pos = text.find_first_not_of(" \t");
    for (size_t i = 0; i <= words; ++i) {
      pos = text.find_first_of(" \t", pos);
      if (pos == std::string::npos) return "";
      if (i < words) pos = text.find_first_not_of(" \t", pos);
      if (pos == std::string::npos) return "";
    }
    return text.substr(pos + 1);
  }
  // The rest after the command, without blanks around it (names may hold blanks).
  std::string rest() const { return plat::text::trim(after(0)); }
};

struct Command {
  const char* name;
  const char* args;
  const char* summary;
  void (*run)(Runner::Impl&, const Line&, std::ostream&);
};

const std::vector<Command>& commands();
std::string commandHelp();

// A failure's cause without its varying numbers ("after 3 ms"), to tell one cause only once.
std::string causeKey(const std::string& cause) {
  std::string out;
  for (char c : cause)
    if (!std::isdigit(static_cast<unsigned char>(c))) out += c;
  return out;
}

// At most `n` bytes of a long address (cut at a character boundary), "..." marking the cut.
std::string shortened(const std::string& s, size_t n) {
  if (s.size() <= n) return s;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
  return s.substr(0, n) + "...";
}

}  // namespace

struct Runner::Impl {
  RunnerOptions opts;
  std::ostream* notes = &std::cerr;
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<plat::SqlitePrefs> prefs;
  std::unique_ptr<plat::Secrets> secrets;
  std::unique_ptr<plat::FileStore> files;
  std::unique_ptr<plat::HttpClient> http;
  std::unique_ptr<plat::Driver> driver;
  bool ownStores = true;
  bool quit = false;
  std::string dataDir;
  std::chrono::steady_clock::time_point wallStart;
  std::map<int, plat::LoadMode> loadModes;  // scene handle -> how it was loaded
  size_t httpSeen = 0;
  size_t logSeen = 0;
  size_t audioSeen = 0;
  bool interactive = false;  // a person at a terminal: what plays is also said on the notes stream
  std::set<std::string> causesShown;
  std::function<void(double)> stepper;
  std::function<bool(double)> frameHook;  // after every frame (the window draws and plays it)
  std::function<void(std::chrono::steady_clock::time_point)> waitHook;  // until a frame is due

  void error(std::ostream& out, const std::string& what) { out << "error: " << printable(what) << "\n"; }
  void report(std::ostream& out, const plat::Driver::Outcome& r) {
    if (r) {
      out << "ok\n";
      return;
    }
    // A name that is not there: offer the closest ones.
    std::string msg = r.error;
    const std::string missing = "no object named ";
    if (msg.rfind(missing, 0) == 0) {
      std::string name = msg.substr(missing.size());
      bool hidden = false;
      engine->visitAll([&](plat::GameObject& o) { hidden = hidden || pathTail(o, name) == name; });
      const std::string shows = showing(name);
      msg += hidden ? " shown now (there is one, switched off)"
                    : !shows.empty() ? "; " + shows + " shows \"" + name + "\"" : didYouMean(name, tails(name));
    }
    error(out, msg);
  }
  // The object that shows `words` as its text (any case), as a tap would name it: the control a
  // label belongs to rather than the label, one a tap reaches first; "" when none shows it.
  std::string showing(const std::string& words) const {
    const std::string want = plat::text::lower(plat::text::trim(words));
    std::string best;
    int rank = -1;
    for (const plat::ScreenItem& it : driver->screen()) {
      if (plat::text::lower(plat::text::trim(it.text)) != want || it.kind == "Image" || it.kind == "RawImage") continue;
      const plat::GameObject* o = it.object;
      while (o && !o->get<plat::Selectable>()) o = o->parent();
      const int r = (it.coveredBy.empty() ? 2 : 0) + (o ? 1 : 0);
      if (r > rank) {
        rank = r;
        best = o ? o->name() : it.object ? it.object->name() : it.path;
      }
    }
    return best;
  }
  // The last parts of the object's path, as many as `like` has ("Alvos/1" for "Zona/9").
  static std::string pathTail(const plat::GameObject& o, const std::string& like) {
    const std::string path = o.path();
    size_t parts = static_cast<size_t>(std::count(like.begin(), like.end(), '/')) + 1, at = path.size();
    while (parts-- > 0 && at != std::string::npos) at = at == 0 ? std::string::npos : path.rfind('/', at - 1);
    return at == std::string::npos ? path : path.substr(at + 1);
  }
  // What a name like `like` could have meant: the active objects' names, or their paths' tails.
  std::vector<std::string> tails(const std::string& like) const {
    if (like.find('/') == std::string::npos) return driver->names();
    std::vector<std::string> out;
    std::set<std::string> seen;
    engine->visitAll([&](plat::GameObject& o) {
      if (o.activeInHierarchy() && seen.insert(pathTail(o, like)).second) out.push_back(pathTail(o, like));
    });
    return out;
  }
  // The switched-off control a tap on the object would meet (the object's own, or the one it is
  // part of), or null.
  static const plat::GameObject* switchedOff(const plat::GameObject* o) {
    for (; o; o = o->parent())
      if (auto* s = o->get<plat::Selectable>()) return s->isInteractable() ? nullptr : o;
    return nullptr;
  }
  void note(const std::string& line) { *notes << "zelto: " << printable(line) << std::endl; }

  // What the person at the terminal should know at once, and not only through `log`: a request
  // that failed (its cause, once per cause) and a screen that is not built yet.
  void noteNews() {
    const auto& h = plat::http();
    if (h.finishedCount() < httpSeen) httpSeen = 0;  // another client
    size_t fresh = std::min(h.finishedCount() - httpSeen, h.history().size());
    for (size_t i = h.history().size() - fresh; i < h.history().size(); ++i) {
      const auto& e = h.history()[i];
      if (e.error.empty() || e.error == "cancelled") continue;
      // The service answers a refusal (a wrong password, a code already used) with 400 and its
      // page, which the screen reads and shows: an answer, not a failure to act on.
      if (e.status == 400 && e.bytes > 0) continue;
      if (causesShown.insert(causeKey(e.error)).second)
        note("a request failed: " + e.error + " (" + e.method + " " +
             shortened(e.url.substr(0, e.url.find('?')), 120) + "; `http` and `log` tell more)");
    }
    httpSeen = h.finishedCount();
    // What starts to sound, and what it says, for a script or a person without speakers.
    const auto& played = plat::audioLog();
    if (audioSeen > played.size()) audioSeen = 0;  // the log was cleared
    for (; audioSeen < played.size(); ++audioSeen) {
      const plat::AudioEvent& e = played[audioSeen];
      if (e.kind != plat::AudioEvent::Play && e.kind != plat::AudioEvent::OneShot) continue;
      const std::string said = engine::conteudo().textoDoClip(e.clip);
      const std::string line = "plays " + e.clip + (said.empty() ? "" : " \"" + said + "\"");
      plat::log(line);
      if (interactive) note(line);
    }
    const auto& lines = plat::logLines();
    if (logSeen > lines.size()) logSeen = 0;  // the log dropped its oldest lines
    for (; logSeen < lines.size(); ++logSeen) {
      const std::string& l = lines[logSeen];
      if (l.rfind("scene not found: ", 0) == 0 || l.rfind("template not found: ", 0) == 0)
        note(l + " (that screen is not built yet)");
      else if (l.rfind("not saved: ", 0) == 0)
        note("the result could not be saved (the disk is full; `log` tells more): it is kept while the app runs "
             "and saved as soon as there is space");
      else if (l.rfind("saved: every result kept", 0) == 0)
        note("the results kept in memory are saved");
    }
  }

  // --realtime: run the frames that the wall clock says are due.
  void keepTime() {
    if (!opts.realtime) return;
    auto due = [this] { return wallStart + std::chrono::microseconds(engine->now() + kFrame); };
    while (due() <= std::chrono::steady_clock::now()) {
      engine->frame(kFrame);
      noteNews();
    }
  }

  void openStores() {
    dataDir = opts.data.empty() ? kDefaultData : opts.data;
    // The private folder holds names, e-mail and birth date: 0700, its files 0600.
    bool usable = plat::fileio::makePrivateDir(dataDir) && ::access(dataDir.c_str(), W_OK) == 0;
    if (!usable)
      note("cannot use the data folder " + dataDir + " (" + std::strerror(errno) +
           "); preferences and the saved login last only for this run");
    prefs = std::make_unique<plat::SqlitePrefs>(dataDir + "/prefs.db");
    if (!prefs->setAside().empty())
      note("preferences were damaged and moved to " + prefs->setAside() + "; starting fresh");
    else if (!prefs->isOpen() && usable)
      note("cannot open " + dataDir + "/prefs.db; changes are kept while the app runs and saved once it can be written");
    if (!prefs->notice().empty()) note(prefs->notice());
    plat::setPrefs(prefs.get());
    // Set aside before the store opens: a Secret Service would take the vault's entries over.
    if (std::string aside = plat::FileSecrets(dataDir + "/secrets").setAsideIfDamaged(); !aside.empty())
      note("the saved passwords were damaged and moved to " + aside + "; starting fresh (sign in again)");
    secrets = plat::openSecrets(dataDir + "/secrets", opts.vault ? plat::SecretStore::Vault : plat::SecretStore::Auto);
    plat::setSecrets(secrets.get());
    files = std::make_unique<plat::FileStore>(dataDir + "/files");
    plat::setFiles(files.get());
    plat::CurlSettings cs;
    cs.caFile = opts.ca;
    cs.connectTimeoutMs = static_cast<long>(opts.connectTimeout * 1000 + 0.5);
    cs.stallTimeoutMs = static_cast<long>(opts.stallTimeout * 1000 + 0.5);
    http = std::make_unique<plat::HttpClient>(std::make_unique<plat::CurlTransport>(cs));
    plat::setHttp(http.get());
  }
};

// ---------------------------------------------------------------- the command table

namespace {

using Impl = Runner::Impl;

// One object a line: a text's own line breaks show as \n, and every other control byte or byte that
// is no UTF-8 as printable() shows it (a name from the service may hold anything).
std::string oneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return printable(out);
}

void cmdScreen(Impl& m, const Line& l, std::ostream& out) {
  bool rects = false, reachable = false;
  for (const auto& a : l.args) {
    if (a == "-r")
      rects = true;
    else if (a == "-t")
      reachable = true;
    else if (a == "-rt" || a == "-tr")
      rects = reachable = true;
    else
      return m.error(out, "screen takes only -r (rectangles) and -t (only what a tap reaches)");
  }
  // Sprites are drawn under the UI: the scene objects that take taps come first.
  auto items = m.driver->sceneColliders();
  for (auto& it : m.driver->screen()) items.push_back(std::move(it));
  // -t: what a tap can reach, without what lies under a panel, a veil or a later screen, or what
  // its view has scrolled away.
  // A label inside a covered control goes with it.
  if (reachable) {
    std::set<const plat::GameObject*> covered;
    for (const auto& it : items)
      if (!it.coveredBy.empty()) covered.insert(it.object);
    auto under = [&covered](const plat::ScreenItem& it) {
      if (it.outOfView) return true;  // scrolled away: a tap there meets what lies outside its view
      for (const plat::GameObject* o = it.object; o; o = o->parent())
        if (covered.count(o)) return true;
      return false;
    };
    items.erase(std::remove_if(items.begin(), items.end(), under), items.end());
  }
  if (items.empty()) out << "(nothing visible)\n";
  for (auto& it : items) out << oneLine(it.line(rects)) << "\n";
}

void cmdScenes(Impl& m, const Line& l, std::ostream& out) {
  bool modes = false;
  for (const auto& a : l.args) {
    if (a != "-m") return m.error(out, "scenes takes only -m (how each was loaded)");
    modes = true;
  }
  for (int i = 0; i < m.engine->sceneCount(); ++i) {
    plat::Scene* s = m.engine->sceneAt(i);
    out << i << " " << s->name();
    auto mode = m.loadModes.find(s->handle());
    if (modes && mode != m.loadModes.end())
      out << (mode->second == plat::LoadMode::Single ? " [alone]" : " [added]");
    out << "\n";
  }
}

// A registered scene's row: what it is and where its code is, so that a name leads to its file.
void cmdScene(Impl& m, const Line& l, std::ostream& out) {
  if (l.args.size() != 1) return m.error(out, "scene takes one scene's name (zelto --help lists them)");
  const plat::SceneRow* r = plat::Registry::row(l.args[0]);
  if (!r)
    return m.error(out, "no scene named " + l.args[0] + didYouMean(l.args[0], plat::Registry::sceneNames()) +
                            " (zelto --help lists the scenes)");
  out << "scene " << printable(r->name) << "\n";
  out << "family " << (r->family.empty() ? "(a scene of its own)" : printable(r->family)) << "\n";
  out << "screens " << (r->screens.empty() ? "(one)" : printable(plat::text::join(r->screens, ", "))) << "\n";
  out << "content " << (r->content.empty() ? "(none)" : printable(r->content)) << "\n";
  out << "source " << printable(r->source) << "\n";
}

// tap X Y takes a shot's pixels (from the top left, y down), as `screen -r` gives rectangles.
void cmdTap(Impl& m, const Line& l, std::ostream& out) {
  double x, y;
  if (l.args.size() == 2 && toDouble(l.args[0], x) && toDouble(l.args[1], y)) {
    const plat::Vec2 at = plat::Driver::fromShot({static_cast<float>(x), static_cast<float>(y)});
    const plat::GameObject* off = Impl::switchedOff(plat::eventSystem().topmostAt(at, false));
    const std::string name = off ? off->name() : "";
    // Made either way: a screen may read the pointer itself, and then says it took the release (the
    // walking map's ground walks the character there).
    const uint64_t takenBefore = plat::Input::pointerUpsTaken();
    auto r = m.driver->tapAt(at);
    if (!r && plat::Input::pointerUpsTaken() == takenBefore)
      return m.error(out, "nothing at " + l.args[0] + " " + l.args[1] + " takes a tap");
    if (!name.empty()) return m.error(out, name + " is switched off");
    out << "ok\n";
    return;
  }
  if (l.args.empty()) return m.error(out, "tap needs a name or X Y");
  const std::string name = l.rest();
  if (plat::GameObject* o = m.driver->find(name); o && Impl::switchedOff(o))
    return m.error(out, Impl::switchedOff(o)->name() + " is switched off");
  m.report(out, m.driver->tap(name));
}

void cmdDrag(Impl& m, const Line& l, std::ostream& out) {
  if (l.args.size() != 2) return m.error(out, "drag needs two names");
  m.report(out, m.driver->drag(l.args[0], l.args[1]));
}

void cmdType(Impl& m, const Line& l, std::ostream& out) {
  std::string text = l.after(1);
  if (l.args.empty() || text.empty())
    return m.error(out, "type needs a field name and a text (clear NAME empties a field)");
  m.report(out, m.driver->type(l.args[0], text));
}

void cmdClear(Impl& m, const Line& l, std::ostream& out) {
  if (l.args.empty()) return m.error(out, "clear needs a field name");
  m.report(out, m.driver->clear(l.rest()));
}

std::vector<std::string> keyList() {
  std::vector<std::string> out;
  for (int k = static_cast<int>(plat::Key::Backspace); k <= static_cast<int>(plat::Key::Alpha9); ++k)
    out.push_back(plat::keyName(static_cast<plat::Key>(k)));
  return out;
}

void cmdKey(Impl& m, const Line& l, std::ostream& out) {
  if (l.args.size() != 1) return m.error(out, "key needs one key name");
  if (!plat::parseKey(l.args[0]))
    return m.error(out, "unknown key " + l.args[0] + didYouMean(lowered(l.args[0]), keyList()) +
                            " (help lists the key names)");
  m.report(out, m.driver->key(l.args[0]));
}

void cmdWait(Impl& m, const Line& l, std::ostream& out) {
  double s = 0;
  if (l.args.size() != 1 || !toDouble(l.args[0], s) || s < 0 || s > kWaitLimit) {
    std::ostringstream limit;
    limit << kWaitLimit;
    return m.error(out, "wait needs a number of seconds from 0 to " + limit.str());
  }
  m.stepper(s);
  out << "ok\n";
}

// wait-for NAME [SECONDS]: time runs until the object is shown and a tap reaches it (30 s at most
// unless given), in steps of a frame; "ok" at once when it is already.
void cmdWaitFor(Impl& m, const Line& l, std::ostream& out) {
  double limit = 30;
  std::string name = l.rest();
  if (l.args.size() >= 2 && toDouble(l.args.back(), limit)) name = plat::text::trim(name.substr(0, name.rfind(l.args.back())));
  if (name.empty() || limit < 0 || limit > kWaitLimit) return m.error(out, "wait-for needs a name (and at most " + std::to_string(static_cast<int>(kWaitLimit)) + " seconds)");
  // Shown at some size, reached by a tap, and standing still (a panel that slides or grows in is not
  // there yet).
  plat::Rect last{-1, -1, -1, -1};
  auto reachable = [&m, &name, &last] {
    const plat::GameObject* o = m.driver->find(name);
    if (!o) return false;
    bool reached = false;
    for (const plat::ScreenItem& it : m.driver->screen())
      if (it.object == o) reached = it.coveredBy.empty();
    for (const plat::ScreenItem& it : m.driver->sceneColliders())
      if (it.object == o) reached = true;
    const plat::Rect now = o->worldRect();
    const bool still = now == last && now.w > 0 && now.h > 0;
    last = now;
    return reached && still;
  };
  const plat::Micros end = m.engine->now() + static_cast<plat::Micros>(limit * 1e6 + 0.5);
  while (!reachable() && m.engine->now() < end) m.stepper(kFrame / 1e6);
  if (reachable()) {
    out << "ok\n";
    return;
  }
  std::ostringstream secs;
  secs << limit;
  const plat::GameObject* o = m.driver->find(name);
  std::string why = "not there";
  if (o)
    for (const plat::ScreenItem& it : m.driver->screen())
      if (it.object == o) why = it.coveredBy.empty() ? "shown" : "covered by " + it.coveredBy;
  if (o && why == "not there") why = "not shown";
  m.error(out, name + " is " + why + " after " + secs.str() + " s");
}

// shot FILE.png [W H]: the current frame drawn off screen, at the app's screen size unless given.
void cmdShot(Impl& m, const Line& l, std::ostream& out) {
  int w = plat::Input::screenWidth(), h = plat::Input::screenHeight();
  if (l.args.empty() || l.args.size() == 2 || l.args.size() > 3 ||
      (l.args.size() == 3 && (!toInt(l.args[1], w) || !toInt(l.args[2], h))))
    return m.error(out, "shot needs a file name (and a width and height)");
  const std::string& file = l.args[0];
  if (file.size() < 5 || lowered(file.substr(file.size() - 4)) != ".png")
    return m.error(out, "shot writes PNG pictures only: name the file NAME.png");
  std::string error;
  if (!plat::front::saveShot(file, w, h, error)) return m.error(out, error);
  out << "ok\n";
}

void cmdPrefs(Impl&, const Line& l, std::ostream& out) {
  auto& p = plat::prefs();
  auto show = [&](const std::string& k) {
    const plat::Prefs::Value* v = p.value(k);
    // Keys and texts as every text the runner prints: control bytes and broken UTF-8 as \xNN.
    const std::string key = printable(k);
    if (!v) {
      out << key << " (none)\n";
      return;
    }
    if (auto* i = std::get_if<int32_t>(&*v)) out << key << " = " << *i << "\n";
    else if (auto* f = std::get_if<float>(&*v)) out << key << " = " << *f << "\n";
    else out << key << " = \"" << printable(std::get<std::string>(*v)) << "\"\n";
  };
  if (l.args.empty())
    for (auto& k : p.keys()) show(k);
  else
    show(l.rest());
}

// The last `n` of a list (20 unless the line gives a count).
bool count(Impl& m, const Line& l, std::ostream& out, size_t size, size_t& from) {
  int n = 20;
  if (!l.args.empty() && !toInt(l.args[0], n)) {
    m.error(out, l.cmd + " takes a count");
    return false;
  }
  from = size > static_cast<size_t>(std::max(n, 0)) ? size - static_cast<size_t>(std::max(n, 0)) : 0;
  return true;
}

void cmdHttp(Impl& m, const Line& l, std::ostream& out) {
  const auto& h = plat::http().history();
  size_t from = 0;
  if (!count(m, l, out, h.size(), from)) return;
  for (size_t i = from; i < h.size(); ++i)
    out << h[i].method << " " << h[i].url << " " << h[i].status << (h[i].error.empty() ? "" : " " + h[i].error)
        << "\n";
}

void cmdLog(Impl& m, const Line& l, std::ostream& out) {
  const auto& lines = plat::logLines();
  size_t from = 0;
  if (!count(m, l, out, lines.size(), from)) return;
  for (size_t i = from; i < lines.size(); ++i) out << lines[i] << "\n";
}

// "  head      summary", the summary wrapped at 100 columns under its own column.
std::string row(const std::string& head, const std::string& summary) {
  constexpr size_t kColumn = 28, kWidth = 100;
  std::string out = "  " + head;
  out += head.size() + 3 <= kColumn ? std::string(kColumn - 2 - head.size(), ' ') : "\n" + std::string(kColumn, ' ');
  size_t col = kColumn;
  std::istringstream words(summary);
  bool first = true;
  for (std::string w; words >> w; first = false) {
    if (!first && col + 1 + w.size() > kWidth) {
      out += "\n" + std::string(kColumn, ' ');
      col = kColumn;
    } else if (!first) {
      out += ' ';
      ++col;
    }
    out += w;
    col += w.size();
  }
  return out + "\n";
}

std::string commandHelp() {
  std::ostringstream out;
  out << "commands:\n";
  for (const auto& c : commands()) out << row(std::string(c.name) + (*c.args ? " " : "") + c.args, c.summary);
  out << "NAME is an object's name or its path, whole or its tail (Alvos/1); of several, the one shown\n"
         "that a tap reaches. TEXT is the rest of the line.\n"
      << "keys (any case; also enter, esc, up, down, left, right): " << keyNames() << "\n";
  return out.str();
}

void cmdHelp(Impl&, const Line&, std::ostream& out) { out << commandHelp(); }

void cmdQuit(Impl& m, const Line&, std::ostream&) { m.quit = true; }

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"screen", "[-r] [-t]",
       "what is shown, in draw order: scene objects that take taps (sprites with a collider, marked "
       "[collider]), then the UI: path, kind, \"text\" (a picture's name), [off] when not interactable, "
       "[covered by PATH] when a tap cannot reach it (a text: the control it labels; what takes no tap: a "
       "panel or veil that takes taps lies over the whole of it), [overflows] on a "
       "text cut or spilling past its box, [faint] on a text under 4.5:1 contrast with what is drawn "
       "behind it, [no glyph] on a text with a character the typeface lacks, [no picture] on an image "
       "whose picture the app does not have (as the layout check sees them), [out of view] on what a "
       "scroll view has scrolled away; -r adds each rectangle "
       "[x y w h] in a shot's pixels (from the top left, y down); -t lists only what a tap reaches "
       "(nothing marked covered or out of view, nor what lies inside it)",
       &cmdScreen},
      {"scenes", "[-m]", "loaded scenes: position (0 is the first loaded) and name; -m adds [alone] when "
       "it was loaded alone, [added] when on top of the others", &cmdScenes},
      {"scene", "NAME",
       "a registered scene's row: its family, its screens in order, the content table's activity it "
       "reads (book/unit/activity) and the file where its code is",
       &cmdScene},
      {"tap", "NAME | X Y",
       "tap an object, or a point: pixels of a shot, from the top left, y down (as screen -r shows "
       "rectangles); an object scrolled out of its view is not tapped: the error says which way it "
       "lies and the drag that scrolls it in",
       &cmdTap},
      {"drag", "NAME NAME", "drag the first object onto the second (wherever the first stands now)", &cmdDrag},
      {"type", "NAME TEXT", "tap a field and type TEXT after what it holds, blanks as typed (clear NAME "
       "empties it first)", &cmdType},
      {"clear", "NAME", "empty a field", &cmdClear},
      {"key", "KEY", "press and release a key", &cmdKey},
      {"wait", "SECONDS", "let time run (simulated unless --realtime; every action also runs 0.1 s)", &cmdWait},
      {"wait-for", "NAME [SECONDS]",
       "let time run until the object is shown, a tap reaches it and it stands still, 30 s at most unless "
       "given", &cmdWaitFor},
      {"shot", "FILE.png [W H]",
       "the current frame drawn off screen and written as PNG (no display needed; the name must end in "
       ".png)",
       &cmdShot},
      {"prefs", "[KEY]", "stored preferences, or one of them", &cmdPrefs},
      {"http", "[N]", "the last N requests (20 unless given), passwords masked", &cmdHttp},
      {"log", "[N]", "the last N lines of the debug log (20 unless given)", &cmdLog},
      {"help", "", "this list", &cmdHelp},
      {"quit", "",
       "leave (so does the end of the input, but for a window on a display: it stays until it is closed)",
       &cmdQuit},
  };
  return table;
}

}  // namespace

// ---------------------------------------------------------------- free functions

bool parseOptions(const std::vector<std::string>& args, RunnerOptions& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string a = args[i] == "-h" ? "--help" : args[i];
    auto opt = std::find_if(options().begin(), options().end(), [&](const Option& x) { return a == x.name; });
    if (opt == options().end()) {
      std::vector<std::string> names;
      for (const auto& x : options()) names.push_back(x.name);
      error = "unknown option " + printable(a) + didYouMean(a, names) + " (zelto --help lists them)";
      return false;
    }
    std::string value;
    if (opt->value) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value (" + opt->value + ")";
        return false;
      }
      value = args[++i];
    }
    if (!opt->set(o, value, error)) return false;
  }
  return true;
}

bool checkOptions(const RunnerOptions& o, std::string& error) {
  if (!o.ca.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.ca, ec) || ::access(o.ca.c_str(), R_OK) != 0) {
      error = "--ca " + printable(o.ca) + ": no such readable file (the service's certificate authority, PEM)";
      return false;
    }
  }
  return true;
}

bool takeDataFolder(const RunnerOptions& o, std::string& error) {
  const std::string dir = o.data.empty() ? kDefaultData : o.data;
  if (!plat::fileio::makePrivateDir(dir)) return true;
  long holder = 0;
  if (plat::fileio::lockFolder(dir, &holder) != plat::fileio::FolderLock::Busy) return true;
  error = "the data folder " + printable(dir) + " is in use by another Zelto" +
          (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
          "; close that one first, or give another folder with --data";
  return false;
}

bool checkScene(const RunnerOptions& o, std::string& error) {
  if (o.scene.empty() || plat::Registry::scene(o.scene)) return true;
  error = "no scene named " + printable(o.scene) + didYouMean(o.scene, plat::Registry::sceneNames()) +
          " (zelto --help lists the scenes)";
  return false;
}

std::string keyNames() { return plat::text::join(keyList(), " "); }

std::string usage() {
  std::ostringstream s;
  s << "usage: zelto [OPTION]...\n"
       "The Zelto app without a display: reads commands, one a line, from standard input (or --script)\n"
       "and prints plain lines. On a terminal it shows a prompt; type help there.\n\noptions:\n";
  for (const auto& o : options()) s << row(std::string(o.name) + (o.value ? std::string(" ") + o.value : ""), o.summary);
  s << "\n";
  s << commandHelp();
  s << "\nscenes --scene can open:";
  for (const auto& n : plat::Registry::sceneNames()) s << " " << n;
  s << "\n(the command scene NAME prints a scene's row: its family, its screens and the file of its code)";
  s << "\n\ndata: the --data folder (./" << kDefaultData
    << " unless given) holds prefs.db (preferences), secrets/ (the saved\n"
       "password, encrypted, unless a desktop Secret Service keeps it) and files/. Delete the folder to\n"
       "start afresh; scripts/run keeps it in build/run/app and `scripts/run --fresh` clears it.\n";
  return s.str();
}

std::string printable(const std::string& s) {
  std::string out;
  auto hex = [&out](unsigned char c) {
    static const char* digits = "0123456789abcdef";
    out += "\\x";
    out += digits[c >> 4];
    out += digits[c & 15];
  };
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7f) {
      hex(c);
      ++i;
      continue;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // A well-formed UTF-8 sequence (no overlong form, no surrogate, at most U+10FFFF) passes whole.
    size_t len = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xc0) == 0x80;
    if (ok && len >= 3) {
      auto c1 = static_cast<unsigned char>(s[i + 1]);
      if (c == 0xe0 && c1 < 0xa0) ok = false;
      if (c == 0xed && c1 >= 0xa0) ok = false;
      if (c == 0xf0 && c1 < 0x90) ok = false;
      if (c == 0xf4 && c1 >= 0x90) ok = false;
    }
    if (ok && len == 2 && c == 0xc2 && static_cast<unsigned char>(s[i + 1]) < 0xa0) ok = false;  // C1 controls
    if (!ok) {
      hex(c);
      ++i;
      continue;
    }
    out.append(s, i, len);
    i += len;
  }
  return out;
}

std::vector<std::string> closest(const std::string& name, const std::vector<std::string>& candidates) {
  std::vector<std::string> out;
  const std::string low = lowered(name);
  for (const auto& c : candidates)
    if (c != name && lowered(c) == low) out.push_back(c);
  if (!out.empty()) return out;
  std::vector<std::pair<size_t, std::string>> near;
  const size_t allowed = std::max<size_t>(1, name.size() / 3);
  for (const auto& c : candidates) {
    size_t d = editDistance(low, lowered(c));
    if (c != name && d <= allowed) near.push_back({d, c});
  }
  std::stable_sort(near.begin(), near.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < near.size() && i < 3; ++i) out.push_back(near[i].second);
  return out;
}

// ---------------------------------------------------------------- the runner

Runner::Runner(RunnerOptions opts, bool ownStores, std::ostream* notes) : impl_(std::make_unique<Impl>()) {
  auto& m = *impl_;
  m.opts = std::move(opts);
  m.ownStores = ownStores;
  if (notes) m.notes = notes;
  m.stepper = [this](double s) { step(s); };
  plat::setLogEcho(m.opts.verbose);
  plat::front::useDrawnLooks();  // `screen` reads texts and pictures as a shot draws them
  m.engine = std::make_unique<plat::Engine>();
  if (ownStores) m.openStores();
  m.httpSeen = plat::http().finishedCount();
  account::ClienteServidor::configura(m.opts.host, m.opts.port);
  if (!m.opts.probe.empty()) account::ClienteServidor::configuraSonda(m.opts.probe);
  navigation::pirata::dominioDesenvolvedor = m.opts.developerDomain;
  plat::ContentCache::shared().setBudget(static_cast<size_t>(m.opts.cacheMegabytes) << 20);
  m.engine->module<plat::NetModule>();
  m.engine->module<plat::SaveWatch>();
  m.engine->addLoadListener([&m](plat::Scene& s, plat::LoadMode mode) { m.loadModes[s.handle()] = mode; });
  m.driver = std::make_unique<plat::Driver>(m.stepper);
  m.driver->checksSteps = false;  // the runner reports what it sees; it is no test
  m.driver->actionSeconds = 0.1;
  m.wallStart = std::chrono::steady_clock::now();
  registerAll();
  std::string first = m.opts.scene.empty() ? kOpeningScene : m.opts.scene;
  if (!m.opts.scene.empty()) plat::prefs().setString("CenaChamada", m.opts.scene);
  if (std::string error; !checkScene(m.opts, error))
    std::cout << "error: " << error << std::endl;
  else
    m.engine->loadSceneNow(first);
  m.logSeen = plat::logLines().size();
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

std::string Runner::banner() const {
  const auto& m = *impl_;
  std::error_code ec;
  auto data = std::filesystem::absolute(m.dataDir.empty() ? kDefaultData : m.dataDir, ec);
  std::string scene = m.engine->sceneCount() ? m.engine->sceneAt(0)->name() : "(none)";
  return "zelto: scene " + scene + ", data in " + data.string() + ", service https://" + m.opts.host + ":" +
         std::to_string(m.opts.port) + (m.opts.realtime ? ", real time" : ", simulated time") +
         "; type help for the commands, quit to leave";
}

// Simulated time: a network answer takes no simulated time, so before each frame the runner waits
// (on the wall clock, boundedly) for requests in flight. Real time: frames follow the wall clock.
void Runner::step(double seconds) {
  auto& m = *impl_;
  plat::Micros end = m.engine->now() + static_cast<plat::Micros>(seconds * 1e6 + 0.5);
  while (m.engine->now() < end) {
    if (m.opts.realtime) {
      auto due = m.wallStart + std::chrono::microseconds(m.engine->now() + kFrame);
      // Far behind the wall clock (a scene that took long to load, a machine busy with other
      // work), the frames go on from now instead of running the missed ones one after another:
      // what those played would reach the sound device all at once, and its queue drops what
      // does not fit (a word's start, heard cut).
      if (const auto now = std::chrono::steady_clock::now(); now - due > kMostBehind) {
        m.wallStart += now - due;
        due = now;
      }
      if (m.waitHook)
        m.waitHook(due);
      else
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
    m.noteNews();
    if (m.frameHook && !m.frameHook(kFrame / 1e6)) break;
  }
}

void Runner::setFrameHook(std::function<bool(double)> hook) { impl_->frameHook = std::move(hook); }
void Runner::setWaitHook(std::function<void(std::chrono::steady_clock::time_point)> hook) {
  impl_->waitHook = std::move(hook);
}

int Runner::run(std::istream& in, std::ostream& out) {
  std::string line;
  for (bool first = true; std::getline(in, line); first = false) {
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a UTF-8 byte-order mark
    if (!command(line, out)) break;
  }
  return 0;
}

int Runner::runFd(int fd, std::ostream& out, bool prompt) {
  auto& m = *impl_;
  m.interactive = prompt;
  if (prompt) *m.notes << banner() << "\n> " << std::flush;
  std::string buf;
  bool first = true, open = true;
  while (true) {
    size_t nl = buf.find('\n');
    if (nl != std::string::npos || (!open && !buf.empty())) {
      std::string line = buf.substr(0, nl);
      buf.erase(0, nl == std::string::npos ? buf.size() : nl + 1);
      if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      first = false;
      m.keepTime();
      if (!command(line, out)) return 0;
      if (prompt) *m.notes << "> " << std::flush;
      continue;
    }
    if (!open) return 0;
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, m.opts.realtime ? static_cast<int>(kFrame / 1000) : -1);
    if (r < 0 && errno != EINTR) return 0;
    if (r <= 0) {
      m.keepTime();
      continue;
    }
    char chunk[4096];
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) {
      open = false;
      if (prompt) *m.notes << "\n";
      continue;
    }
    buf.append(chunk, static_cast<size_t>(n));
  }
}

bool Runner::command(const std::string& raw, std::ostream& out) {
  auto& m = *impl_;
  Line l;
  l.text = raw;
  while (!l.text.empty() && (l.text.back() == '\r' || l.text.back() == '\n')) l.text.pop_back();
  std::istringstream ss(l.text);
  ss >> l.cmd;
  for (std::string a; ss >> a;) l.args.push_back(a);
  if (l.cmd.empty() || l.cmd[0] == '#') return true;
  auto c = std::find_if(commands().begin(), commands().end(), [&](const Command& x) { return l.cmd == x.name; });
  if (c == commands().end()) {
    std::vector<std::string> names;
    for (const auto& x : commands()) names.push_back(x.name);
    m.error(out, "unknown command " + l.cmd + didYouMean(l.cmd, names) + " (help lists the commands)");
  } else {
    c->run(m, l, out);
  }
  out.flush();
  return !m.quit;
}

}  // namespace app
