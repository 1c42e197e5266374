#pragma once
// The service's storage: a thin layer over SQLite (every statement prepared, every value bound),
// the schema, the first-start seeding from the seed folder, and the salted password hashes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace schoolsvc {

class Stmt {
 public:
  Stmt(sqlite3* db, std::string_view sql);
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
  long long integer(int col) const;
  std::vector<unsigned char> blob(int col) const;
  bool isNull(int col) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
  int next_ = 1;
};

class Db {
 public:
  explicit Db(const std::string& path);
  ~Db();
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  Stmt prepare(std::string_view sql) { return Stmt(db_, sql); }
  // Only for fixed texts of this program (schema, pragmas, transactions); never request text.
  void execFixed(const char* sql);
  long long lastInsertId() const;
  int changes() const;

  // Creates the tables when missing; true when the database still has to be seeded.
  bool ensureSchema();
  void markSeeded();

 private:
  sqlite3* db_ = nullptr;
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
void seedDatabase(Db& db, const std::string& seedDir);

}  // namespace schoolsvc
