#include "platform/net/http.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include "platform/text/encoding.h"
#include "platform/net/http_curl.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/files.h"

namespace plat {

namespace {

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string describe(const HttpRequest& r) { return r.method + " " + maskSecrets(r.url); }

// A download from a transport that hands over the body whole (scripted, in-process): written to
// its file the same way, under the same cap.
void saveWhole(HttpRequest& r) {
  HttpResult& res = r.result;
  if (res.error.empty() && res.body.size() > kMaxDownloadBytes) res = HttpResult{kTooLarge, true, {}, 0};
  if (res.error.empty()) {
    auto w = files().openWriter(r.saveTo);
    if (!w || !w->append(res.body) || !w->commit()) res = HttpResult{"cannot write " + r.saveTo, true, {}, 0};
  }
  res.body.clear();
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

HttpClient::~HttpClient() = default;

HttpRequestPtr HttpClient::get(const std::string& url, bool binary) {
  auto req = std::make_shared<HttpRequest>();
  req->method = "GET";
  req->url = url;
  req->binary = binary;
  return start(std::move(req));
}

HttpRequestPtr HttpClient::download(const std::string& url, const std::string& rel) {
  auto req = std::make_shared<HttpRequest>();
  req->method = "GET";
  req->url = url;
  req->binary = true;
  req->saveTo = rel;
  return start(std::move(req));
}

HttpRequestPtr HttpClient::post(const std::string& url, const std::string& field, const std::string& value) {
  auto req = std::make_shared<HttpRequest>();
  req->method = "POST";
  req->url = url;
  req->formField = field;
  req->formValue = value;
  return start(std::move(req));
}

HttpRequestPtr HttpClient::start(HttpRequestPtr req) {
  std::string line = "http start " + describe(*req);
  if (req->method == "POST") line += " (form field " + req->formField + ")";
  log(line);
  pending_.push_back(req);
  if (isFileUrl(req->url))
    local_.push_back(req);
  else
    transport_->start(req);
  return req;
}

bool HttpClient::isFileUrl(std::string_view url) { return url.substr(0, 7) == "file://"; }

void HttpClient::pollLocal() {
  std::vector<HttpRequestPtr> due;
  due.swap(local_);
  for (const HttpRequestPtr& r : due) {
    if (r->cancelled) continue;
    std::optional<std::string> bytes = files().readUrl(r->url);
    if (bytes)
      r->result = HttpResult{"", false, std::move(*bytes), 200};
    else
      r->result = HttpResult{"Couldn't read a file:// file", true, "", 0};
    r->done = true;
  }
}

void HttpClient::poll() {
  pollLocal();
  transport_->poll();
  auto finished = [this](const HttpRequestPtr& r) {
    if (r->cancelled) {
      // Nobody reads it any more: drop what came so far.
      record(*r, true);
      r->result = HttpResult{};
      return true;
    }
    if (r->done) {
      if (!r->saveTo.empty() && !r->streamed) saveWhole(*r);
      record(*r, false);
      return true;
    }
    return false;
  };
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), finished), pending_.end());
}

void HttpClient::record(const HttpRequest& r, bool cancelled) {
  HttpHistoryEntry e;
  e.method = r.method;
  e.url = maskSecrets(r.url);
  if (cancelled) {
    e.error = "cancelled";
  } else {
    e.status = r.result.status;
    e.error = r.result.error;
    e.networkFailure = r.result.networkFailure;
    e.bytes = r.result.body.size();
  }
  std::string line = "http " + e.method + " " + e.url + ": ";
  if (cancelled)
    line += "cancelled";
  else if (e.networkFailure)
    line += "no answer: " + e.error;
  else if (!e.error.empty())
    line += e.error + ", " + std::to_string(e.bytes) + " bytes";
  else
    line += std::to_string(e.status) + ", " + std::to_string(e.bytes) + " bytes";
  log(line);
  history_.push_back(std::move(e));
  ++finished_;
  while (history_.size() > historyLimit) history_.pop_front();
}

HttpTransport& HttpClient::transport() { return *transport_; }

size_t HttpClient::inFlight() const {
  return static_cast<size_t>(std::count_if(pending_.begin(), pending_.end(),
                                           [](const HttpRequestPtr& r) { return !r->done && !r->cancelled; }));
}

bool isSecretName(std::string_view name) {
  static constexpr std::string_view kSecret = "senha";
  if (name.size() < kSecret.size()) return false;
  for (size_t i = 0; i < kSecret.size(); ++i)
    if (lowerAscii(name[i]) != kSecret[i]) return false;
  return true;
}

std::string maskSecrets(std::string_view url) {
  std::string out;
  out.reserve(url.size());
  size_t q = url.find('?');
  std::string_view head = url.substr(0, q);
  // A password in the authority: scheme://user:password@host/...
  size_t scheme = head.find("://");
  if (scheme != std::string_view::npos) {
    size_t authStart = scheme + 3;
    size_t authEnd = head.find('/', authStart);
    std::string_view auth = head.substr(authStart, authEnd == std::string_view::npos ? head.npos : authEnd - authStart);
    size_t at = auth.rfind('@');
    size_t colon = at == std::string_view::npos ? at : auth.substr(0, at).find(':');
    if (colon != std::string_view::npos) {
      out.append(head.substr(0, authStart + colon + 1));
      out += "***";
      out.append(head.substr(authStart + at));
    } else {
      out.append(head);
    }
  } else {
    out.append(head);
  }
  if (q == std::string_view::npos) return out;
  out += '?';
  std::string_view rest = url.substr(q + 1);
  size_t hash = rest.find('#');
  std::string_view query = rest.substr(0, hash);
  size_t pos = 0;
  while (true) {
    size_t amp = query.find('&', pos);
    std::string_view param = query.substr(pos, amp == std::string_view::npos ? query.npos : amp - pos);
    size_t eq = param.find('=');
    if (eq != std::string_view::npos && isSecretName(percentDecode(param.substr(0, eq)))) {
      out.append(param.substr(0, eq + 1));
      out += "***";
    } else {
      out.append(param);
    }
    if (amp == std::string_view::npos) break;
    out += '&';
    pos = amp + 1;
  }
  if (hash != std::string_view::npos) out.append(rest.substr(hash));
  return out;
}

namespace {
HttpClient* gCurrent = nullptr;
const bool gRegistered = Statics::add([] { gCurrent = nullptr; });
}  // namespace

HttpClient& http() {
  (void)gRegistered;
  if (gCurrent) return *gCurrent;
  static HttpClient defaultClient(std::make_unique<CurlTransport>());
  return defaultClient;
}

void setHttp(HttpClient* client) { gCurrent = client; }

std::string_view reasonPhrase(long status) {
  switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 103: return "Early Hints";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    default: return "";
  }
}

std::string statusError(long status, std::string_view reason) {
  if (status >= 200 && status <= 299) return "";
  if (reason.empty()) reason = reasonPhrase(status);
  std::string e = std::to_string(status);
  if (!reason.empty()) e += " " + std::string(reason);
  return e;
}

std::optional<DateTime> parseHttpDate(std::string_view text) {
  // "Sun, 06 Nov 1994 08:49:37 GMT": the one form a server sends now.
  const std::string t(text);
  char wday[4] = {}, month[4] = {}, zone[4] = {};
  int day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(t.c_str(), "%3s, %d %3s %d %d:%d:%d %3s", wday, &day, month, &year, &hour, &minute, &second,
                  zone) != 8 ||
      std::strcmp(zone, "GMT") != 0)
    return std::nullopt;
  int m = 0;
  while (m < 12 && std::strcmp(kMonths[m], month) != 0) ++m;
  if (m == 12 || year < 1970 || day < 1 || day > daysInMonth(year, m + 1) || hour > 23 || minute > 59 || second > 60 ||
      hour < 0 || minute < 0 || second < 0)
    return std::nullopt;
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = m;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  utc.tm_sec = second;
  const std::time_t when = timegm(&utc);
  std::tm local{};
  if (!localtime_r(&when, &local)) return std::nullopt;
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string httpDate(const DateTime& t) {
  std::tm local{};
  local.tm_year = t.year - 1900;
  local.tm_mon = t.month - 1;
  local.tm_mday = t.day;
  local.tm_hour = t.hour;
  local.tm_min = t.minute;
  local.tm_sec = t.second;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  std::tm utc{};
  gmtime_r(&when, &utc);
  char out[40];
  std::snprintf(out, sizeof out, "%s, %02d %s %04d %02d:%02d:%02d GMT", kWeekdays[utc.tm_wday % 7], utc.tm_mday,
                kMonths[utc.tm_mon % 12], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return out;
}

}  // namespace plat
