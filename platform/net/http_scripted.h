#pragma once
// A transport for tests: canned replies instead of a network. Replies are chosen when a request
// starts and delivered in a later poll() (never inside start()), after their delay on the given
// clock. Every request is logged with its password values masked.
//
//   auto st = std::make_unique<plat::ScriptedTransport>();
//   st->reply("login", {{"usuario", "ana"}}, {.body = plat::ScriptedTransport::page("ana|...")});
//   st->reply("login", {}, {.status = 400, .body = plat::ScriptedTransport::page("0")});
//   st->replyPath("videos/modulo51/lista.txt", {.body = "a.mp4,b.mp4", .sticky = true});
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/http.h"

namespace plat {

class ScriptedTransport : public HttpTransport {
 public:
  using Params = std::vector<std::pair<std::string, std::string>>;

  struct Reply {
    int status = 200;
    std::string body{};
    bool noAnswer = false;     // no answer at all: networkFailure, empty body, status 0
    double delaySeconds = 0;   // completed at the first poll at or after start + delay
    std::string errorText{};   // error text with noAnswer or a status outside 200-299; empty:
                               // "Could not connect to server", or "<status> <reason>" ("302 Found")
    bool sticky = false;       // answers every matching request
    int times = 1;             // when not sticky: answers this many matching requests
  };

  struct LoggedRequest {
    std::string method;
    std::string url;           // masked (maskSecrets)
    std::string path;          // decoded path of the address, without query
    std::string command;       // decoded value of "comando", "" when there is none
    Params params;             // the other query parameters, decoded; password values "***"
    std::string formField;
    std::string formValue;     // "***" when the field is a password
  };

  ScriptedTransport();

  // Answers requests whose query has comando=`command` and whose parameters include each of
  // `params` with that (decoded) value.
  void reply(std::string command, Params params, Reply r);
  // Answers requests whose decoded path (before '?') ends with `suffix`.
  void replyPath(std::string suffix, Reply r);
  // The reply for requests that match nothing (at first: status 200 with page("0")).
  void setDefault(Reply r);
  // Clock for delays, in microseconds (at first: std::chrono::steady_clock).
  void setClock(std::function<int64_t()> nowMicros);

  // Choice among matching replies: counted ones first, in the order given; then sticky ones, the
  // most recently given first; then the default.
  void start(const HttpRequestPtr& req) override;
  void poll() override;

  std::vector<LoggedRequest> log() const { return log_; }
  void clearLog() { log_.clear(); }
  // How many logged requests had this command.
  size_t count(std::string_view command) const;
  // Requests started and not yet completed or dropped.
  size_t pending() const { return pending_.size(); }
  // Counted replies not used up.
  size_t unusedReplies() const;

  // An HTML reply page whose Label1 element holds `payload`: the body contains "Label1">payload<.
  static std::string page(std::string_view payload);

 private:
  struct Rule {
    bool byPath = false;
    std::string key;  // command or path suffix
    Params params;
    Reply reply;
    int left = 0;
  };
  struct Pending {
    HttpRequestPtr req;
    Reply reply;
    int64_t due = 0;
  };
  Reply choose(const LoggedRequest& l);
  std::vector<Rule> rules_;
  Reply default_;
  std::function<int64_t()> now_;
  std::vector<Pending> pending_;
  std::vector<LoggedRequest> log_;
};

}  // namespace plat
