#pragma once
// HTTP requests of the app. A request is started on the app thread, its transport is polled once a
// frame (the network poll of the frame loop), and the request is read when `done` is set. Nothing
// calls back from another thread.
//
//   auto req = plat::http().get(url);       // started; done later, in a poll
//   ... once req->done: req->result.error, .networkFailure, .body, .status
//
// No log line ever shows a password: every address is logged through maskSecrets() and form
// values are never logged.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/localtime.h"

namespace plat {

struct HttpResult {
  std::string error;           // "" on a success status; "400 Bad Request" etc. (code + reason phrase)
                               // for an error status; the transport's description when no answer came
  bool networkFailure = false; // only when no answer arrived at all
  std::string body;            // reply body (also with an error status); empty when no answer came
  long status = 0;             // HTTP status, 0 when no answer
  std::string date = {};       // the answer's Date header as sent (the server's clock), "" without one
};

struct HttpRequest {
  std::string method;          // "GET" or "POST"
  std::string url;             // full address as sent (already percent-encoded by the caller)
  std::string formField;       // POST: one form field (application/x-www-form-urlencoded)
  std::string formValue;       //       its decoded value (the transport encodes it)
  bool binary = false;         // informative: body wanted as bytes (std::string holds bytes anyway)
  bool write = false;          // stores something on the server: goes out on a connection of its
                               // own and is never sent again by a transport (a POST always is)
  std::string saveTo;          // a download: the file (in the file store) that the body is written
                               // to as it arrives, kept only when the whole reply came with a
                               // success status; the result's body stays empty
  bool streamed = false;       // set by a transport that wrote the body to `saveTo` itself
  bool done = false;           // set by the transport when the result is final
  bool cancelled = false;      // set by the owner that no longer wants it; the transport may drop it
  HttpResult result;
};
using HttpRequestPtr = std::shared_ptr<HttpRequest>;

class HttpTransport {  // polled on the app thread, once a frame; never calls back from a thread
 public:
  virtual ~HttpTransport() = default;
  virtual void start(const HttpRequestPtr& req) = 0;
  virtual void poll() = 0;  // advance transfers; set done/result on finished ones
};

// Largest replies taken: a reply held in memory (a command page) and a download written to a file.
// Past them a request fails with the error text kTooLarge and keeps nothing of the reply.
inline constexpr size_t kMaxReplyBytes = size_t{8} << 20;
inline constexpr size_t kMaxDownloadBytes = size_t{256} << 20;
inline constexpr const char* kTooLarge = "reply too large";

// One finished (or dropped) request as kept by the client for inspection.
struct HttpHistoryEntry {
  std::string method;
  std::string url;    // masked (maskSecrets)
  long status = 0;
  std::string error;  // as in the result; "cancelled" for a request dropped by its owner
  bool networkFailure = false;
  size_t bytes = 0;   // body size
};

// Starts requests on its transport and polls it. A request whose `cancelled` is set is dropped:
// its result is never read, and the client forgets it at its next poll.
//
// A "file://" address never reaches the transport: it is read from the app's file store
// (plat::files(), FileStore::readUrl) at the next poll, so a sequence awaits it like any request.
// Found: status 200 and the bytes; missing or refused: a network failure with no body.
class HttpClient {
 public:
  explicit HttpClient(std::unique_ptr<HttpTransport> transport);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequestPtr get(const std::string& url, bool binary = false);
  // A GET whose body goes to the file `rel` of the current file store (plat::files()).
  HttpRequestPtr download(const std::string& url, const std::string& rel);
  // One form field; `value` is given decoded, the transport encodes it.
  HttpRequestPtr post(const std::string& url, const std::string& field, const std::string& value);
  // Starts a request made by the caller (method and url set; done and result untouched).
  HttpRequestPtr start(HttpRequestPtr req);

  void poll();
  HttpTransport& transport();
  // Requests started and neither done nor cancelled.
  size_t inFlight() const;

  // The most recent finished requests, oldest first (at most `historyLimit` are kept).
  const std::deque<HttpHistoryEntry>& history() const { return history_; }
  static constexpr size_t historyLimit = 200;
  // How many requests have finished (or been dropped) since the client was made: the runner reads
  // the entries that are new since its last look.
  size_t finishedCount() const { return finished_; }

 private:
  void record(const HttpRequest& r, bool cancelled);
  static bool isFileUrl(std::string_view url);
  void pollLocal();
  std::unique_ptr<HttpTransport> transport_;
  std::vector<HttpRequestPtr> pending_;
  std::vector<HttpRequestPtr> local_;  // file:// requests, answered at the next poll
  std::deque<HttpHistoryEntry> history_;
  size_t finished_ = 0;
};

// The standard reason phrase of an HTTP status ("Found" for 302); "" for a status it does not know.
std::string_view reasonPhrase(long status);
// The error text of an answer with `status`: "" for a success status (200-299) only; otherwise the
// code and the reason phrase, "302 Found", "101 Switching Protocols", "400 Bad Request". `reason` is
// the phrase the server sent; without one the standard phrase stands.
std::string statusError(long status, std::string_view reason = {});

// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") to the local time of that moment; nothing for a
// text in another form or a date that does not exist.
std::optional<DateTime> parseHttpDate(std::string_view text);
// The local time `t` as an HTTP date (in GMT).
std::string httpDate(const DateTime& t);

// True for the name of a parameter or form field that carries a password: "senha" or any name that
// begins with it, in any case ("Senha", "senhaNova").
bool isSecretName(std::string_view name);

// The address with the value of every query parameter named by isSecretName() (the name compared
// percent-decoded) replaced by "***", and a password in the authority ("user:pw@host") likewise.
std::string maskSecrets(std::string_view url);

// The process-wide current client. By default a client on the curl transport with default
// settings, made on first use. setHttp(nullptr) goes back to the default; so does Statics::resetAll().
// The caller of setHttp keeps ownership and keeps the client alive while it is current.
HttpClient& http();
void setHttp(HttpClient* client);

}  // namespace plat
