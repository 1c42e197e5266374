/*
 * Answers requests from a list of prepared rules and logs what was asked. start() splits the
 * address into path, command and parameters, picks the reply at once, logs the request masked and
 * queues it with a due time; poll() later fills in the results of the due ones. A counted rule is
 * thus used up when a request starts, even if that request is cancelled before its reply is
 * delivered. The same split form serves for matching and for the log, so masking the parameters
 * has to wait until the choice is made.
 */
#include "platform/net/http_scripted.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/text/encoding.h"

namespace plat {

namespace {

bool endsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

ScriptedTransport::LoggedRequest describe(const HttpRequest& req) {
  ScriptedTransport::LoggedRequest l;
  l.method = req.method;
  l.url = maskSecrets(req.url);
  std::string_view url = req.url;
  size_t hash = url.find('#');
  // Without a '#' find() gives npos, and substr(0, npos) keeps the whole string. The cuts at '?'
  // and at '=' below rely on the same.
  url = url.substr(0, hash);
  size_t q = url.find('?');
  std::string_view address = url.substr(0, q);
  size_t scheme = address.find("://");
  // The search starts after "://" so that its slashes are not taken for the path. An address with
  // a host but no further slash leaves the path empty.
  size_t pathStart = scheme == std::string_view::npos ? 0 : address.find('/', scheme + 3);
  if (pathStart != std::string_view::npos) l.path = percentDecode(address.substr(pathStart));
  if (q != std::string_view::npos) {
    std::string_view query = url.substr(q + 1);
    size_t pos = 0;
    // pos may equal the size: after "a=1&" it is 4, the rest is an empty parameter that is
    // skipped, and the missing '&' ends the loop.
    while (pos <= query.size()) {
      size_t amp = query.find('&', pos);
      std::string_view param = query.substr(pos, amp == std::string_view::npos ? query.npos : amp - pos);
      if (!param.empty()) {
        size_t eq = param.find('=');
        std::string name = percentDecode(param.substr(0, eq));
        std::string value = eq == std::string_view::npos ? std::string() : percentDecode(param.substr(eq + 1));
        // The first non-empty "comando" becomes the command; a further one is kept among the
        // parameters.
        if (name == "comando" && l.command.empty())
          l.command = std::move(value);
        else
          l.params.emplace_back(std::move(name), std::move(value));
      }
      if (amp == std::string_view::npos) break;
      pos = amp + 1;
    }
  }
  l.formField = req.formField;
  if (req.method == "POST") l.formValue = isSecretName(req.formField) ? "***" : req.formValue;
  return l;
}

// Order does not matter and extra parameters in the request are ignored, so an empty `want` fits
// every request.
bool hasParams(const ScriptedTransport::Params& have, const ScriptedTransport::Params& want) {
  for (const auto& w : want)
    if (std::find(have.begin(), have.end(), w) == have.end()) return false;
  return true;
}

}  // namespace

ScriptedTransport::ScriptedTransport() {
  default_.body = page("0");
  default_.sticky = true;
  now_ = [] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
}

void ScriptedTransport::reply(std::string command, Params params, Reply r) {
  Rule rule;
  rule.key = std::move(command);
  rule.params = std::move(params);
  // left is the counter that choose() lowers; reply.times keeps the number first given. Sticky
  // rules do not use it.
  rule.left = r.times;
  rule.reply = std::move(r);
  rules_.push_back(std::move(rule));
}

void ScriptedTransport::replyPath(std::string suffix, Reply r) {
  Rule rule;
  rule.byPath = true;
  rule.key = std::move(suffix);
  rule.left = r.times;
  rule.reply = std::move(r);
  rules_.push_back(std::move(rule));
}

void ScriptedTransport::setDefault(Reply r) { default_ = std::move(r); }

void ScriptedTransport::setClock(std::function<int64_t()> nowMicros) { now_ = std::move(nowMicros); }

ScriptedTransport::Reply ScriptedTransport::choose(const LoggedRequest& l) {
  // The log holds masked values; match on the real ones.
  auto matches = [&l](const Rule& r) {
    if (r.byPath) return endsWith(l.path, r.key);
    return l.command == r.key && hasParams(l.params, r.params);
  };
  // A used-up rule stays in the list with left at 0 and is passed over. With a counted reply of
  // times = 2 and a sticky one for the same command, requests one and two get the first, the third
  // gets the sticky one.
  for (auto& r : rules_) {
    if (!r.reply.sticky && r.left > 0 && matches(r)) {
      --r.left;
      return r.reply;
    }
  }
  for (auto it = rules_.rbegin(); it != rules_.rend(); ++it)
    if (it->reply.sticky && matches(*it)) return it->reply;
  return default_;
}

void ScriptedTransport::start(const HttpRequestPtr& req) {
  LoggedRequest real = describe(*req);
  // Match on the real parameter values, log them masked.
  Reply r = choose(real);
  for (auto& [name, value] : real.params)
    if (isSecretName(name)) value = "***";
  log_.push_back(std::move(real));
  // Seconds to microseconds, rounded: 0.25 becomes 250000. A negative delay counts as 0, which
  // makes the request due at the next poll.
  int64_t delay = static_cast<int64_t>(std::llround(std::max(0.0, r.delaySeconds) * 1e6));
  pending_.push_back(Pending{req, std::move(r), now_() + delay});
}

void ScriptedTransport::poll() {
  // Read once, so that every request in this pass is judged against the same instant.
  int64_t now = now_();
  // Due requests complete in the order they started; the others wait.
  std::vector<Pending> current;
  // Emptying pending_ first lets the loop put waiting requests back in their old order without
  // changing the list it walks.
  current.swap(pending_);
  for (auto& p : current) {
    // A cancelled request leaves the queue with neither result nor done set.
    if (p.req->cancelled) continue;
    if (p.due > now) {
      pending_.push_back(std::move(p));
      continue;
    }
    HttpResult res;
    const Reply& r = p.reply;
    if (r.noAnswer) {
      res.networkFailure = true;
      res.error = r.errorText.empty() ? "Could not connect to server" : r.errorText;
    } else {
      res.status = r.status;
      res.body = r.body;
      // The rule's error text replaces this one only when the status itself is an error, so
      // errorText on a successful reply has no effect.
      res.error = statusError(r.status);
      if (!res.error.empty() && !r.errorText.empty()) res.error = r.errorText;
    }
    p.req->result = std::move(res);
    p.req->done = true;
  }
}

size_t ScriptedTransport::count(std::string_view command) const {
  return static_cast<size_t>(
      std::count_if(log_.begin(), log_.end(), [command](const LoggedRequest& l) { return l.command == command; }));
}

size_t ScriptedTransport::unusedReplies() const {
  size_t n = 0;
  for (const auto& r : rules_)
    if (!r.reply.sticky && r.left > 0) n += static_cast<size_t>(r.left);
  return n;
}

std::string ScriptedTransport::page(std::string_view payload) {
  std::string p =
      "<!DOCTYPE html>\n<html><head><title></title></head><body><form method=\"post\" action=\"executa.aspx\">"
      "<span id=\"Label1\">";
  p.append(payload);
  p += "</span></form></body></html>";
  return p;
}

}  // namespace plat
