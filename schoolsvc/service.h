#pragma once
// The stand-in school web service. `Service` answers the protocol the app speaks: command pages under
// /zeltoqesknew/ws/executa.aspx, file downloads under /zeltoqesknew/ and the recording upload. It
// keeps its data in SQLite inside its data folder, seeded on first start from a seed folder.
// Every entry point is thread-safe; the TLS server runs handlers on several threads.
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/localtime.h"

namespace schoolsvc {

// One request as it arrives on the wire.
struct Call {
  std::string method;       // "GET" or "POST"
  std::string target;       // path?query, percent-encoded as sent
  std::string body;         // POST body
  std::string contentType;  // POST body's content type
};

// The answer. Status 0 means "no answer at all": the server drops the connection.
struct Reply {
  int status = 200;
  std::string body;
  std::string contentType;
  std::string date = {};  // the service's clock when it answered, as an HTTP date (the Date header)
};

using Params = std::vector<std::pair<std::string, std::string>>;

// What the request log keeps of one call: the command (empty for a file download) with its decoded
// query parameters and then its form fields (passwords masked "***"; a value past 256 bytes is cut
// there and its length noted), or the decoded file path.
struct LoggedCall {
  std::string method;
  std::string command;
  Params params;
  std::string path;  // file downloads: the path below the service root
  int status = 0;    // the status answered (0: dropped)

  // The value of the first parameter of that name, "" when absent.
  std::string param(std::string_view name) const;
};

enum class Failure {
  None,
  NoAnswer,   // drop the connection (in-process: a network failure)
  Status500,  // an error page with status 500
  NoMarker,   // status 200 with a page that lacks the payload marker
  BareZero,   // status 200 with the body "0" and nothing else
  OutOfBounds,  // status 500 with the framework's "Index was outside the bounds of the array." page
};

// --- wire helpers (shared with the transports) ---
// Splits at '&', then at the first '='; decodes names and values once (plat::percentDecode: '+'
// stays '+'). Empty pieces are skipped.
Params parseQuery(std::string_view query);
// "OK", "Bad Request", "Not Found", "Internal Server Error", … ("" for an unknown code).
std::string reasonPhrase(int status);
// The reply page with the payload after the marker "Label1">. Any '<' in the payload is dropped.
std::string replyPage(std::string_view payload);

class Db;
class Connections;
namespace detail {
struct Req;
}

class Service {
 public:
  // Opens (creating if needed) the data folder. On first start the database is created and filled
  // from `seedDir` (*.json) and the folder seedDir/files is copied to dataDir/files.
  // Throws std::runtime_error when the folder or a seed file cannot be used.
  Service(const std::string& dataDir, const std::string& seedDir);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  Reply handle(const Call& call);

  // The latest calls (up to 10,000), for tests. A service that no one reads it from (the `serve`
  // program) keeps none: those calls' parameters would stay in its memory for as long as it runs.
  std::vector<LoggedCall> requestLog() const;
  void clearRequestLog();
  void keepRequestLog(bool keep);
  // Makes every later call of `command` fail in the given way until set back to Failure::None.
  // File downloads answer to the name kFiles.
  void failCommand(const std::string& command, Failure f);
  static constexpr const char* kFiles = "#files";

  // The service's clock: the process's local time moved on by `seconds` (a service whose clock
  // differs from the device's). Work records and messages are dated by it, and every answer says it.
  void setClockOffset(long long seconds);
  plat::DateTime now() const;

  const std::string& dataDir() const { return dataDir_; }
  std::string filesDir() const;

 private:
  Reply files(const std::string& relPath);
  std::string login(Db& db, const detail::Req& r, int& status);
  std::string pegaPasta(const detail::Req& r);
  std::string gravaAudio(Db& db, const detail::Req& r);
  void record(LoggedCall entry);

  std::string dataDir_;
  // Commands run side by side: each on a connection of its own, writes one at a time.
  std::unique_ptr<Connections> db_;
  mutable std::mutex mu_;  // guards the log and the failure table
  std::deque<LoggedCall> log_;  // the latest calls: the oldest leaves in constant time
  bool keepLog_ = true;
  std::map<std::string, Failure> failures_;
  std::atomic<long long> clockOffset_{0};
};

}  // namespace schoolsvc
