#include "platform/net/http_curl.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/core/dl.h"
#include "platform/core/log.h"
#include "platform/store/files.h"
#include "platform/text/encoding.h"

namespace plat {

namespace {

// libcurl, and the TLS, name, login and directory libraries under it, is loaded when the first
// transfer starts: a session that never goes on line (the login screen before a login, the
// terminal runner) never maps the twenty libraries nor sets up their TLS state.
struct CurlLib {
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_setopt) multiSetopt = nullptr;
  decltype(&curl_multi_add_handle) multiAdd = nullptr;
  decltype(&curl_multi_remove_handle) multiRemove = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

using dl::liga;

// Null when libcurl cannot be loaded (one log line says why); loaded once, for the process.
const CurlLib* curlLib() {
  static const std::optional<CurlLib> lib = []() -> std::optional<CurlLib> {
    void* h = dlopen(ZELTO_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    CurlLib l;
    decltype(&curl_global_init) globalInit = nullptr;
    if (!h || !liga(h, globalInit, "curl_global_init") || !liga(h, l.easyInit, "curl_easy_init") ||
        !liga(h, l.easyCleanup, "curl_easy_cleanup") || !liga(h, l.easySetopt, "curl_easy_setopt") ||
        !liga(h, l.easyGetinfo, "curl_easy_getinfo") || !liga(h, l.easyStrerror, "curl_easy_strerror") ||
        !liga(h, l.multiInit, "curl_multi_init") || !liga(h, l.multiCleanup, "curl_multi_cleanup") ||
        !liga(h, l.multiSetopt, "curl_multi_setopt") || !liga(h, l.multiAdd, "curl_multi_add_handle") ||
        !liga(h, l.multiRemove, "curl_multi_remove_handle") || !liga(h, l.multiPerform, "curl_multi_perform") ||
        !liga(h, l.multiInfoRead, "curl_multi_info_read") || !liga(h, l.slistAppend, "curl_slist_append") ||
        !liga(h, l.slistFreeAll, "curl_slist_free_all")) {
      const char* why = dlerror();
      log(std::string("http: libcurl cannot be loaded: ") + (why ? why : "a call is missing"));
      return std::nullopt;
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      log("http: libcurl cannot be set up");
      return std::nullopt;
    }
    return l;
  }();
  return lib ? &*lib : nullptr;
}

using Clock = std::chrono::steady_clock;

// "60 s", "1.5 s".
std::string secondsText(long ms) {
  std::string s = std::to_string(ms / 1000);
  if (ms % 1000) {
    std::string frac = std::to_string(1000 + ms % 1000).substr(1);
    while (frac.back() == '0') frac.pop_back();
    s += "." + frac;
  }
  return s + " s";
}

struct Transfer {
  HttpRequestPtr req;
  CURL* easy = nullptr;
  std::string body;
  std::string postBody;
  std::string reason;  // reason phrase of the last status line
  std::string date;    // Date header of the last header block
  char errbuf[CURL_ERROR_SIZE] = {};

  // Limits and their watch.
  size_t cap = 0;                     // most body bytes taken
  size_t received = 0;
  std::unique_ptr<FileWriter> sink;   // a download's file, written as the body arrives
  Clock::time_point started = Clock::now(), lastByte = started;
  curl_off_t upSeen = 0;
  bool connected = false;
  std::string refusal;                // why this side ended the transfer ("reply too large", …)

  static size_t onBody(char* data, size_t size, size_t n, void* self) {
    auto* t = static_cast<Transfer*>(self);
    t->lastByte = Clock::now();
    t->received += size * n;
    if (t->received > t->cap) {
      t->refusal = kTooLarge;
      return 0;  // ends the transfer
    }
    if (t->sink) {
      if (!t->sink->append(std::string_view(data, size * n))) {
        t->refusal = "cannot write " + t->req->saveTo;
        return 0;
      }
    } else {
      t->body.append(data, size * n);
    }
    return size * n;
  }
  // Counts a request body on its way out as activity.
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(self);
    if (ulnow != t->upSeen) {
      t->upSeen = ulnow;
      t->lastByte = Clock::now();
    }
    return 0;
  }
  static size_t onHeader(char* data, size_t size, size_t n, void* self) {
    static_cast<Transfer*>(self)->lastByte = Clock::now();
    std::string_view line(data, size * n);
    // "HTTP/1.1 400 Bad Request\r\n": each status line (also of an interim 100 reply) starts a new
    // header block; keep the reason of the last one.
    if (line.substr(0, 5) == "HTTP/") {
      auto* t = static_cast<Transfer*>(self);
      t->reason.clear();
      t->date.clear();
      size_t sp1 = line.find(' ');
      size_t sp2 = sp1 == line.npos ? line.npos : line.find(' ', sp1 + 1);
      if (sp2 != line.npos) {
        std::string_view r = line.substr(sp2 + 1);
        while (!r.empty() && (r.back() == '\r' || r.back() == '\n' || r.back() == ' ')) r.remove_suffix(1);
        t->reason.assign(r);
      }
    } else if (line.size() > 5 && (line[0] == 'D' || line[0] == 'd') && (line[1] == 'a' || line[1] == 'A') &&
               (line[2] == 't' || line[2] == 'T') && (line[3] == 'e' || line[3] == 'E') && line[4] == ':') {
      std::string_view v = line.substr(5);
      while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
      while (!v.empty() && (v.back() == '\r' || v.back() == '\n' || v.back() == ' ')) v.remove_suffix(1);
      static_cast<Transfer*>(self)->date.assign(v);
    }
    return size * n;
  }
};

}  // namespace

struct CurlTransport::Impl {
  CurlSettings settings;
  const CurlLib* lib = nullptr;  // once the first transfer starts
  bool tried = false;
  CURLM* multi = nullptr;
  curl_slist* resolve = nullptr;
  curl_slist* headers = nullptr;  // only removes curl's "Expect: 100-continue"
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::vector<std::pair<HttpRequestPtr, std::string>> failedToStart;

  void finish(Transfer& t, CURLcode code) {
    HttpResult r;
    if (code == CURLE_FILESIZE_EXCEEDED) t.refusal = kTooLarge;
    if (!t.refusal.empty()) {
      // Ended on this side: nothing of the reply is kept.
      r.networkFailure = true;
      r.error = t.refusal;
    } else if (code == CURLE_OK) {
      long status = 0;
      lib->easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
      r.status = status;
      r.body = std::move(t.body);
      r.error = statusError(status, t.reason);  // only a 2xx status is a success
      r.date = std::move(t.date);
    } else {
      r.networkFailure = true;
      r.error = t.errbuf[0] ? std::string(t.errbuf) : std::string(lib->easyStrerror(code));
    }
    keepDownload(t, r);
    t.req->result = std::move(r);
    t.req->done = true;
  }

  // A download's file replaces the old one only when the whole reply came with a success status.
  static void keepDownload(Transfer& t, HttpResult& r) {
    if (!t.sink) return;
    t.req->streamed = true;
    r.body.clear();
    if (r.error.empty() && !t.sink->commit()) {
      r = HttpResult{"cannot write " + t.req->saveTo, true, {}, 0};
    }
    t.sink.reset();  // without a commit, removes what was written
  }

  // Ends, as a network failure, a transfer that has not connected in time or stalled after.
  bool stalled(Transfer& t, Clock::time_point now) {
    if (!t.connected) {
      // Until the connection is up (or a kept one is taken) curl's connect time-out rules.
      curl_off_t ready = 0;
      lib->easyGetinfo(t.easy, CURLINFO_PRETRANSFER_TIME_T, &ready);
      if (ready == 0) return false;
      t.connected = true;
      t.lastByte = std::max(t.lastByte, t.started + std::chrono::microseconds(ready));
    }
    if (now - t.lastByte <= std::chrono::milliseconds(settings.stallTimeoutMs)) return false;
    t.refusal = "no answer: nothing came for " + secondsText(settings.stallTimeoutMs);
    return true;
  }

  void remove(CURL* easy) {
    lib->multiRemove(multi, easy);
    lib->easyCleanup(easy);
    transfers.erase(easy);
  }

  // libcurl and the transfers' shared state, made when the first transfer starts; false when
  // libcurl cannot be had.
  bool open() {
    if (tried) return lib && multi;
    tried = true;
    lib = curlLib();
    if (!lib) return false;
    multi = lib->multiInit();
    // Without a fixed size curl shrinks its cache as transfers end and closes connections that a
    // burst of requests would reuse.
    if (multi) {
      lib->multiSetopt(multi, CURLMOPT_MAXCONNECTS, settings.keepConnections);
      lib->multiSetopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, settings.maxHostConnections);
    }
    for (const auto& entry : settings.resolve) resolve = lib->slistAppend(resolve, entry.c_str());
    headers = lib->slistAppend(nullptr, "Expect:");
    return multi != nullptr;
  }
};

CurlTransport::CurlTransport(CurlSettings settings) : impl_(std::make_unique<Impl>()) {
  impl_->settings = std::move(settings);
}

CurlTransport::~CurlTransport() {
  const CurlLib* lib = impl_->lib;
  if (!lib) return;  // nothing was made
  for (auto& [easy, t] : impl_->transfers) {
    lib->multiRemove(impl_->multi, easy);
    lib->easyCleanup(easy);
  }
  impl_->transfers.clear();
  if (impl_->multi) lib->multiCleanup(impl_->multi);
  lib->slistFreeAll(impl_->resolve);
  lib->slistFreeAll(impl_->headers);
}

void CurlTransport::start(const HttpRequestPtr& req) {
  if (!impl_->open()) {
    impl_->failedToStart.emplace_back(req, impl_->lib ? "could not start the transfer"
                                                      : "could not start the transfer: libcurl cannot be loaded");
    return;
  }
  const CurlLib& lib = *impl_->lib;
  auto t = std::make_unique<Transfer>();
  t->req = req;
  t->easy = lib.easyInit();
  if (!t->easy) {
    impl_->failedToStart.emplace_back(req, "could not start the transfer");
    return;
  }
  CURL* e = t->easy;
  lib.easySetopt(e, CURLOPT_URL, req->url.c_str());
  lib.easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  lib.easySetopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  lib.easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  lib.easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  lib.easySetopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  lib.easySetopt(e, CURLOPT_NOSIGNAL, 1L);
  if (!impl_->settings.caFile.empty()) lib.easySetopt(e, CURLOPT_CAINFO, impl_->settings.caFile.c_str());
  if (impl_->resolve) lib.easySetopt(e, CURLOPT_RESOLVE, impl_->resolve);
  lib.easySetopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
  lib.easySetopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  lib.easySetopt(e, CURLOPT_WRITEDATA, t.get());
  lib.easySetopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
  lib.easySetopt(e, CURLOPT_HEADERDATA, t.get());
  lib.easySetopt(e, CURLOPT_NOPROGRESS, 0L);
  lib.easySetopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
  lib.easySetopt(e, CURLOPT_XFERINFODATA, t.get());
  lib.easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, impl_->settings.connectTimeoutMs);
  // libcurl sends a request again by itself, on a new connection, when a kept connection it reused
  // dies before the answer: for a write the server may have stored it already. A write takes a
  // connection of its own, which is never resent on.
  if (req->write || req->method == "POST") lib.easySetopt(e, CURLOPT_FRESH_CONNECT, 1L);
  if (!req->saveTo.empty()) {
    t->cap = impl_->settings.maxDownloadBytes;
    t->sink = files().openWriter(req->saveTo);
    if (!t->sink) {
      lib.easyCleanup(e);
      impl_->failedToStart.emplace_back(req, "cannot write " + req->saveTo);
      return;
    }
  } else {
    t->cap = impl_->settings.maxReplyBytes;
  }
  // A length announced past the cap ends the transfer before its body comes.
  lib.easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
  if (req->method == "POST") {
    t->postBody = percentEncode(req->formField) + "=" + percentEncode(req->formValue);
    lib.easySetopt(e, CURLOPT_POST, 1L);
    lib.easySetopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
    lib.easySetopt(e, CURLOPT_POSTFIELDS, t->postBody.data());
    lib.easySetopt(e, CURLOPT_HTTPHEADER, impl_->headers);
  } else if (req->method != "GET") {
    lib.easySetopt(e, CURLOPT_CUSTOMREQUEST, req->method.c_str());
  }
  if (lib.multiAdd(impl_->multi, e) != CURLM_OK) {
    lib.easyCleanup(e);
    impl_->failedToStart.emplace_back(req, "could not start the transfer");
    return;
  }
  impl_->transfers.emplace(e, std::move(t));
}

void CurlTransport::poll() {
  for (auto& [req, why] : impl_->failedToStart) {
    req->result = HttpResult{why, true, {}, 0};
    req->done = true;
  }
  impl_->failedToStart.clear();

  std::vector<CURL*> dropped;
  for (auto& [easy, t] : impl_->transfers)
    if (t->req->cancelled) dropped.push_back(easy);
  for (CURL* easy : dropped) impl_->remove(easy);
  if (impl_->transfers.empty()) return;

  int running = 0;
  const CurlLib& lib = *impl_->lib;  // a transfer started: libcurl is there
  lib.multiPerform(impl_->multi, &running);
  const Clock::time_point now = Clock::now();
  std::vector<CURL*> stalled;
  for (auto& [easy, t] : impl_->transfers)
    if (impl_->stalled(*t, now)) stalled.push_back(easy);
  for (CURL* easy : stalled) {
    impl_->finish(*impl_->transfers.at(easy), CURLE_OPERATION_TIMEDOUT);
    impl_->remove(easy);
  }
  int queued = 0;
  while (CURLMsg* msg = lib.multiInfoRead(impl_->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* easy = msg->easy_handle;
    CURLcode code = msg->data.result;
    auto it = impl_->transfers.find(easy);
    if (it == impl_->transfers.end()) continue;
    impl_->finish(*it->second, code);
    impl_->remove(easy);
  }
}

size_t CurlTransport::active() const { return impl_->transfers.size(); }

const CurlSettings& CurlTransport::settings() const { return impl_->settings; }

}  // namespace plat
