#include "platform/store/prefs.h"

#include <algorithm>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/store/fileio.h"

namespace plat {

std::vector<std::string> Prefs::keys() const {
  std::vector<std::string> out;
  out.reserve(cache_.size());
  for (const auto& kv : cache_) out.push_back(kv.first);
  std::sort(out.begin(), out.end());
  return out;
}


int Prefs::getInt(const std::string& key, int def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : def;
}

float Prefs::getFloat(const std::string& key, float def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return def;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

void Prefs::put(const std::string& key, Value v) {
  auto& slot = cache_[key];
  slot = std::move(v);
  stored(key, slot);
}

void Prefs::erase(const std::string& key) {
  if (cache_.erase(key)) erased(key);
}

void Prefs::eraseAll() {
  cache_.clear();
  erasedAll();
}

void Prefs::updateString(const std::string& key, const std::function<std::string(const std::string&)>& change) {
  const bool alone = begin(key);
  put(key, Value(change(getString(key))));
  if (alone) end();
}

// --- SQLite ---------------------------------------------------------------------------------------

namespace {
// Stored kinds are the variant's indexes.
enum Kind { kInt = 0, kFloat = 1, kText = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<kInt, Prefs::Value>, int32_t> &&
              std::is_same_v<std::variant_alternative_t<kFloat, Prefs::Value>, float> &&
              std::is_same_v<std::variant_alternative_t<kText, Prefs::Value>, std::string>);
}  // namespace

SqlitePrefs::SqlitePrefs(const std::string& path) {
  struct stat st;
  const bool existed = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const bool empty = existed && st.st_size == 0;
  bool ok = open(path);
  if (!ok && db_) {
    const int code = sqlite3_errcode(db_) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || otherTable_) {
      // A damaged file would leave the store in memory for good: put it aside and start afresh.
      // Each damaged file is kept: "prefs.db.damaged", then "prefs.db.damaged.2", ".3" …
      std::string aside = path + ".damaged";
      struct stat taken;
      for (int n = 2; ::lstat(aside.c_str(), &taken) == 0; ++n) aside = path + ".damaged." + std::to_string(n);
      log("prefs: " + path + " is damaged, moved to " + aside);
      close();
      cache_.clear();
      if (std::rename(path.c_str(), aside.c_str()) == 0) setAside_ = aside;
      std::remove((path + "-wal").c_str());
      std::remove((path + "-shm").c_str());
      ok = open(path);
    }
  }
  if (!ok) {
    // A full or read-only folder: every change is kept in memory, and written once the file opens.
    log(std::string("prefs: cannot use ") + path + " (" + (db_ ? sqlite3_errmsg(db_) : "no handle") +
        "), keeping changes in memory until it can be written");
    close();
    path_ = path;
  } else if (existed && noTable_ && setAside_.empty()) {
    // A file of ours always has the table: whatever it held is gone, the saved login with it.
    notice_ = path + (empty ? " was empty" : " held no preferences") + "; starting with none (sign in again)";
    log("prefs: " + notice_);
  }
}

bool SqlitePrefs::open(const std::string& path) {
  // The values include names, e-mail and birth date: the file is 0600 whatever the umask. SQLite
  // gives its -wal and -shm files the mode of the database file.
  if (int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
  for (const char* side : {"-wal", "-shm"}) fileio::makePrivateFile(path + side);
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return false;
  sqlite3_busy_timeout(db_, 5000);
  // The table as an earlier run made it, or none; one with other columns is no store of ours.
  sqlite3_stmt* columns = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('prefs')", -1, &columns, nullptr) != SQLITE_OK)
    return false;
  int found = 0, rows = 0, rc;
  while ((rc = sqlite3_step(columns)) == SQLITE_ROW) {
    ++rows;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
    for (const char* want : {"key", "kind", "value"})
      if (name && std::string_view(name) == want) ++found;
  }
  sqlite3_finalize(columns);
  if (rc != SQLITE_DONE) return false;
  noTable_ = rows == 0;
  otherTable_ = rows > 0 && found < 3;
  if (otherTable_) return false;
  // WAL with synchronous=NORMAL: a commit is in the operating system's hands (write() done) when
  // the statement returns, which is what a crash of this process needs; fsync waits for checkpoints,
  // which keep the file whole on a power loss. Small pages (new files only) keep each commit's WAL
  // frame, and so the checkpoints' syncs, small: the rows are short.
  const char* setup =
      "PRAGMA page_size=512; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
      " value) WITHOUT ROWID;";
  auto prepare = [this](const char* sql, sqlite3_stmt** st) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr) == SQLITE_OK;
  };
  sqlite3_stmt* all = nullptr;
  if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
      !prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &upsert_) ||
      !prepare("DELETE FROM prefs WHERE key = ?1", &remove_) || !prepare("DELETE FROM prefs", &clear_) ||
      !prepare("SELECT kind, value FROM prefs WHERE key = ?1", &one_) ||
      sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &all, nullptr) != SQLITE_OK)
    return false;
  auto text = [all](int col) {
    const void* p = sqlite3_column_blob(all, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(all, col)))
             : std::string();
  };
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    switch (sqlite3_column_int(all, 1)) {
      case kInt: cache_[text(0)] = static_cast<int32_t>(sqlite3_column_int(all, 2)); break;
      case kFloat: cache_[text(0)] = static_cast<float>(sqlite3_column_double(all, 2)); break;
      case kText: cache_[text(0)] = text(2); break;
      default: break;  // a kind this version does not know: skip the row
    }
  }
  sqlite3_finalize(all);
  return rc == SQLITE_DONE;
}

SqlitePrefs::~SqlitePrefs() { close(); }

void SqlitePrefs::close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(clear_);
  sqlite3_finalize(one_);
  upsert_ = remove_ = clear_ = one_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

namespace {
bool run(sqlite3* db, sqlite3_stmt* st) {
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  if (rc == SQLITE_DONE) return true;
  log(std::string("prefs: sqlite write failed: ") + sqlite3_errmsg(db));
  return false;
}
}  // namespace

void SqlitePrefs::stored(const std::string& key, const Value&) {
  if (!db_) {
    if (!path_.empty()) keep(key);
    return;
  }
  if (write(key)) {
    kept_.erase(key);
  } else {
    keep(key);
  }
}

bool SqlitePrefs::write(const std::string& key) {
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return run(db_, remove_);
  }
  const Value& v = it->second;
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(v.index()));
  if (auto* i = std::get_if<int32_t>(&v))
    sqlite3_bind_int(upsert_, 3, *i);
  else if (auto* f = std::get_if<float>(&v))
    sqlite3_bind_double(upsert_, 3, *f);
  else {
    const auto& s = std::get<std::string>(v);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  return run(db_, upsert_);
}

void SqlitePrefs::keep(const std::string& key) {
  if (kept_.empty() && !keptClear_)
    log("prefs: cannot save " + key + " (" + (db_ ? sqlite3_errmsg(db_) : "the file could not be opened") +
        "); what could not be written is kept in memory and saved when space returns");
  kept_[key] = true;
}

bool SqlitePrefs::reopen() {
  // The file's values where this run changed nothing; this run's values wherever it changed one.
  auto memoria = cache_;
  if (!open(path_)) {
    close();
    cache_ = std::move(memoria);
    return false;
  }
  if (keptClear_) {
    cache_ = std::move(memoria);
  } else {
    for (const auto& [key, unused] : kept_) {
      auto it = memoria.find(key);
      if (it == memoria.end()) cache_.erase(key);
      else cache_[key] = it->second;
    }
  }
  log("prefs: " + path_ + " can be written now");
  path_.clear();
  return true;
}

bool SqlitePrefs::saveKept() {
  if (kept_.empty() && !keptClear_) return true;
  if (!db_ && (path_.empty() || !reopen())) return false;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = !keptClear_ || run(db_, clear_);
  if (keptClear_ && ok)
    for (const auto& [key, value] : cache_) ok = ok && write(key);
  for (const auto& [key, unused] : kept_) ok = ok && write(key);
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
    log("prefs: saved the " + std::to_string(keptCount()) + " change(s) kept in memory");
    kept_.clear();
    keptClear_ = false;
    return true;
  }
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

void SqlitePrefs::erased(const std::string& key) {
  if (!db_) {
    if (!path_.empty()) keep(key);
    return;
  }
  if (write(key)) {
    kept_.erase(key);
  } else {
    keep(key);
  }
}

void SqlitePrefs::erasedAll() {
  kept_.clear();
  keptClear_ = false;
  if (!db_) {
    if (!path_.empty()) {
      keep("(all)");
      kept_.clear();
      keptClear_ = true;
    }
    return;
  }
  if (!run(db_, clear_)) {
    keep("(all)");
    kept_.clear();
    keptClear_ = true;
  }
}

bool SqlitePrefs::begin(const std::string& key) {
  if (!db_) return false;
  // A value kept in memory is newer than the file's: the change is made on it (and kept in turn).
  if (keptClear_ || kept_.count(key)) return false;
  // IMMEDIATE takes the write lock at once: another writer waits (the busy time-out) rather than
  // both reading the old value.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    log(std::string("prefs: cannot take the store for a change of ") + key + ": " + sqlite3_errmsg(db_));
    return false;
  }
  sqlite3_bind_text(one_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (sqlite3_step(one_) == SQLITE_ROW && sqlite3_column_int(one_, 0) == kText) {
    const void* p = sqlite3_column_blob(one_, 1);
    cache_[key] = p ? std::string(static_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(one_, 1)))
                    : std::string();
  } else {
    cache_.erase(key);  // gone, or another type: reads as empty
  }
  sqlite3_reset(one_);
  sqlite3_clear_bindings(one_);
  txKey_ = key;
  return true;
}

void SqlitePrefs::end() {
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    keep(txKey_);
  }
  txKey_.clear();
}

// --- process-wide current store -------------------------------------------------------------------

namespace {
MemoryPrefs& defaultPrefs() {
  static MemoryPrefs p;
  return p;
}
Prefs*& current() {
  static Prefs* p = nullptr;
  return p;
}
const bool registered = Statics::add([] {
  current() = nullptr;
  defaultPrefs().eraseAll();
});
}  // namespace

Prefs& prefs() { return current() ? *current() : defaultPrefs(); }
void setPrefs(Prefs* p) { current() = p; }

}  // namespace plat
