#pragma once
// The service's storage: a thin layer over SQLite (every statement prepared, every value bound),
// the schema, the first-start seeding from the seed folder, and the salted password hashes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace schoolsvc {

class Db;

// The steps of SQLite's virtual machine that the statements run on this thread have taken so far:
// the work a command did, whatever the machine's load (for tests of how it grows with the data).
long long statementSteps();

// A prepared statement. It comes from its connection's cache of statements when one of the same
// text lies there, and goes back to it, reset and unbound, when it ends.
class Stmt {
 public:
  Stmt(Db& db, std::string_view sql);
  ~Stmt();
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  // Binds in order (1, 2, …) and returns *this, so calls chain.
  Stmt& bind(std::string_view text);
  Stmt& bind(long long value);
  Stmt& bind(int value) { return bind(static_cast<long long>(value)); }
  Stmt& bindBlob(const std::vector<unsigned char>& blob);
  // Runs one step: true while a row is available.
  bool step();
  // Runs to the end, for statements without rows.
  void run();
  std::string text(int col) const;
  // The column's text as it lies in the statement: valid until the next step.
  std::string_view view(int col) const;
  long long integer(int col) const;
  std::vector<unsigned char> blob(int col) const;

 private:
  Db& db_;
  std::string sql_;
  sqlite3_stmt* st_ = nullptr;
  int next_ = 1;
};

class Db {
 public:
  // A read-only connection refuses every write (PRAGMA query_only), so a command that writes on
  // one fails loudly instead of writing beside the writer.
  enum class Access { ReadWrite, ReadOnly };
  explicit Db(const std::string& path, Access access = Access::ReadWrite);
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  Stmt prepare(std::string_view sql) { return Stmt(*this, sql); }
  sqlite3* handle() const { return db_; }
  // Only for fixed texts of this program (schema, pragmas, transactions); never request text.
  void execFixed(const char* sql);
  int changes() const;

  // The write-ahead log is started again once it holds this many pages (32 MiB), all copied into
  // the database (Connections); a file grown past kWalKeepBytes is cut back to it.
  static constexpr int kWalRestartPages = 8000;
  static constexpr long long kWalKeepBytes = 40 << 20;

  // Creates the tables when missing; true when the database still has to be seeded.
  bool ensureSchema();
  void markSeeded();

  // The most statements a connection keeps prepared for their next use.
  static constexpr size_t kKeptStatements = 128;
  // Finalizes the statements kept for their next use (none may be in use).
  void dropKeptStatements();

 private:
  friend class Stmt;
  sqlite3* db_ = nullptr;
  // Statements not in use, by their text; a statement in use is not here.
  std::unordered_multimap<std::string, sqlite3_stmt*> kept_;
};

// The connections of the running service to its database (WAL): one writer, which one caller
// holds at a time from its first read to its last write, so a write never meets a snapshot made
// stale by another writer; and read-only connections, one per caller reading at that moment (up
// to kMaxReaders, then a reader waits for one), kept for the next callers (up to kKeptReaders).
// Readers see every committed write and never wait for the writer.
class Connections {
 public:
  static constexpr size_t kMaxReaders = 64;
  static constexpr size_t kKeptReaders = 16;

  explicit Connections(std::string path);
  ~Connections();
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  // A connection held until the lease ends.
  class Lease {
   public:
    Lease(Lease&& other) noexcept;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    Db& operator*() const { return *db_; }
    Db* operator->() const { return db_; }

   private:
    friend class Connections;
    Lease(Connections* owner, Db* db, std::unique_ptr<Db> reader);
    Connections* owner_;
    Db* db_;
    std::unique_ptr<Db> reader_;  // empty for the writer
  };

  Lease write();
  Lease read();

  // After this long with no lease taken, the connections give their page caches and their kept
  // statements back, the readers kept beyond kReadersKeptIdle (none) close, and the heap returns its
  // free pages to the system: a service that was busy goes back near the memory it started with.
  // It is longer than a server worker's idle spell (1 s), so that what the workers free as they
  // end goes back as well.
  static constexpr int kIdleMs = 2000;
  static constexpr size_t kReadersKeptIdle = 0;
  // How many times the connections have given their memory back, and the readers open (for tests).
  int memoryReleases() const { return releases_.load(); }
  size_t openReaders() {
    std::lock_guard<std::mutex> lock(mu_);
    return open_;
  }

 private:
  void giveBack(std::unique_ptr<Db> reader);
  void checkpoints();
  void touch();
  void releaseMemory();
  static constexpr int kCheckpointMs = 200;

  const std::string path_;
  std::mutex writeMu_;
  std::unique_ptr<Db> writer_;
  std::mutex mu_;  // the readers below
  std::condition_variable freed_;
  std::vector<std::unique_ptr<Db>> idle_;
  size_t open_ = 0;  // readers open, idle or leased
  std::mutex stopMu_;
  std::condition_variable stopCv_;
  bool stop_ = false;
  std::atomic<long long> lastUse_{0};  // steady clock, milliseconds: when a lease last began or ended
  std::atomic<int> leased_{0};
  std::atomic<int> releases_{0};
  bool released_ = true;  // the memory was given back since the last lease (the checkpoint thread's)
  std::thread checkpointer_;  // last: it starts once the rest is made
};

// RAII transaction: commits in commit(), rolls back when left otherwise.
class Transaction {
 public:
  explicit Transaction(Db& db);
  ~Transaction();
  void commit();

 private:
  Db& db_;
  bool done_ = false;
};

struct PasswordHash {
  std::vector<unsigned char> salt;
  std::vector<unsigned char> hash;
  int iterations = 0;
};
// PBKDF2-HMAC-SHA256 with a fresh random salt.
PasswordHash hashPassword(std::string_view password);
bool verifyPassword(std::string_view password, const PasswordHash& stored);

// Fills an empty database from the seed folder (accounts.json and the optional other files).
// `alsoDone` runs inside the seeding's transaction, before the database is marked seeded: when it
// throws, nothing of the seed is kept and the next start seeds again.
void seedDatabase(Db& db, const std::string& seedDir, const std::function<void()>& alsoDone = {});

}  // namespace schoolsvc
