#pragma once
// The preference store: 32-bit integers, reals and texts under text keys. Every value is typed: a key
// never written, or written as another type, reads the caller's default. Reads come from an in-memory
// map; an implementation persists each change before `set` returns.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class Prefs {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  virtual ~Prefs() = default;

  int getInt(const std::string& key, int def = 0) const;
  void setInt(const std::string& key, int32_t v) { put(key, Value(v)); }
  float getFloat(const std::string& key, float def = 0) const;
  void setFloat(const std::string& key, float v) { put(key, Value(v)); }
  std::string getString(const std::string& key, const std::string& def = "") const;
  void setString(const std::string& key, std::string v) { put(key, Value(std::move(v))); }
  bool has(const std::string& key) const { return cache_.count(key) != 0; }
  // The stored value of a key, if any (the runner's `prefs` command).
  const Value* value(const std::string& key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? nullptr : &it->second;
  }
  // Every key, sorted.
  std::vector<std::string> keys() const;
  void erase(const std::string& key);
  void eraseAll();
  // A read-modify-write of one text key: `change` is given the text stored under `key` now (as the
  // file holds it, also when another process wrote it since this one read it) and what it returns
  // is stored, with no other writer of the same store in between (one transaction in SQLite).
  void updateString(const std::string& key, const std::function<std::string(const std::string&)>& change);
  // Changes that could not be written (a full disk): they are kept in memory, read as set, and
  // written by saveKept() once space returns. 0 for a store that keeps memory only.
  virtual size_t keptCount() const { return 0; }
  // Tries to write what was kept; true when nothing is left kept.
  virtual bool saveKept() { return true; }

 protected:
  // Persistence hooks, called after the cache has changed.
  virtual void stored(const std::string& key, const Value& v) = 0;
  virtual void erased(const std::string& key) = 0;
  virtual void erasedAll() = 0;
  // Around a read-modify-write: begin() takes the store for this process alone and refreshes the
  // cached value of `key` from it (false: it could not, and the change is made on the cache);
  // end() lets it go.
  virtual bool begin(const std::string&) { return false; }
  virtual void end() {}
  std::unordered_map<std::string, Value> cache_;

 private:
  void put(const std::string& key, Value v);
};

// Keeps values in memory only (tests, and the default store).
class MemoryPrefs : public Prefs {
 protected:
  void stored(const std::string&, const Value&) override {}
  void erased(const std::string&) override {}
  void erasedAll() override {}
};

// Backed by an SQLite file in WAL mode. A value survives a crash of the process once `set` returns
// (not a power loss). When the file cannot be opened (a full or read-only folder) the store logs one
// line and keeps every change in memory, counted as kept (keptCount): saveKept() opens the file
// once it can and writes them.
class SqlitePrefs : public Prefs {
 public:
  explicit SqlitePrefs(const std::string& path);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;
  bool isOpen() const { return db_ != nullptr; }
  // Where a damaged file was moved at opening ("" when it opened as it was): PATH.damaged, or
  // PATH.damaged.2, .3 … when earlier ones are there (each is kept). A file whose table lacks the
  // store's columns counts as damaged.
  const std::string& setAside() const { return setAside_; }
  // What the person should know when a file that was there held no preferences at all (empty, or
  // a database without the table): "" otherwise.
  const std::string& notice() const { return notice_; }

 protected:
  void stored(const std::string& key, const Value& v) override;
  void erased(const std::string& key) override;
  void erasedAll() override;
  bool begin(const std::string& key) override;
  void end() override;

 public:
  size_t keptCount() const override { return kept_.size() + (keptClear_ ? 1 : 0); }
  bool saveKept() override;

 private:
  bool write(const std::string& key);  // the cached value of `key` (or its absence) to the file
  void keep(const std::string& key);
  std::unordered_map<std::string, bool> kept_;  // key → its change is not in the file yet
  bool keptClear_ = false;                      // an eraseAll not in the file yet
  std::string txKey_;                           // the key of the read-modify-write under way
  bool open(const std::string& path);
  bool reopen();  // opens path_ at last, keeping this run's changes over the file's values
  void close();
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* one_ = nullptr;
  std::string path_;  // the file that could not be opened at start, while it still cannot
  std::string setAside_;
  std::string notice_;
  bool noTable_ = false;     // the file had no preferences table
  bool otherTable_ = false;  // it had one without the store's columns
};

// The process-wide current store; nullptr goes back to the default (a static MemoryPrefs).
Prefs& prefs();
void setPrefs(Prefs* p);

}  // namespace plat
