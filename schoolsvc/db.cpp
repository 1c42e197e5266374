#include "schoolsvc/db.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace schoolsvc {
namespace fs = std::filesystem;
using nlohmann::json;

// ---------- statements ----------

// Preparing a statement (parsing it, planning it, compiling the triggers it fires) costs more than
// running most of the commands' statements once, and the writer's turn waits for it: each
// connection keeps the statements it has prepared.
Stmt::Stmt(Db& db, std::string_view sql) : db_(db), sql_(sql) {
  if (auto it = db_.kept_.find(sql_); it != db_.kept_.end()) {
    st_ = it->second;
    db_.kept_.erase(it);
    return;
  }
  if (sqlite3_prepare_v3(db_.db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st_, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(st_);
    throw std::runtime_error(std::string("sqlite prepare: ") + sqlite3_errmsg(db_.db_));
  }
}

namespace {
thread_local long long tSteps = 0;
}

long long statementSteps() { return tSteps; }

Stmt::~Stmt() {
  if (st_) tSteps += sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_VM_STEP, 1);
  // Reset, it holds no read of the database open while it waits.
  if (st_ && db_.kept_.size() < Db::kKeptStatements && sqlite3_reset(st_) == SQLITE_OK &&
      sqlite3_clear_bindings(st_) == SQLITE_OK) {
    try {
      db_.kept_.emplace(std::move(sql_), st_);
      return;
    } catch (...) {
    }
  }
  sqlite3_finalize(st_);
}

Stmt& Stmt::bind(std::string_view text) {
  sqlite3_bind_text(st_, next_++, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

Stmt& Stmt::bind(long long value) {
  sqlite3_bind_int64(st_, next_++, value);
  return *this;
}

Stmt& Stmt::bindBlob(const std::vector<unsigned char>& blob) {
  sqlite3_bind_blob(st_, next_++, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
  return *this;
}

bool Stmt::step() {
  int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw std::runtime_error(std::string("sqlite step: ") + sqlite3_errmsg(db_.db_));
}

void Stmt::run() {
  while (step()) {
  }
}

std::string Stmt::text(int col) const { return std::string(view(col)); }

std::string_view Stmt::view(int col) const {
  const unsigned char* p = sqlite3_column_text(st_, col);
  int n = sqlite3_column_bytes(st_, col);
  return p ? std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string_view();
}

long long Stmt::integer(int col) const { return sqlite3_column_int64(st_, col); }

std::vector<unsigned char> Stmt::blob(int col) const {
  const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st_, col));
  int n = sqlite3_column_bytes(st_, col);
  return p ? std::vector<unsigned char>(p, p + n) : std::vector<unsigned char>();
}

// ---------- database ----------

Db::Db(const std::string& path, Access access) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + path + ": " + msg);
  }
  sqlite3_busy_timeout(db_, 5000);
  execFixed("PRAGMA journal_mode=WAL");
  execFixed("PRAGMA synchronous=NORMAL");
  // A bounded page cache a connection: 2 MiB for the writer, 1 MiB for each reader (up to 64 under
  // load; a page not in it comes from the system's file cache).
  if (access == Access::ReadOnly) {
    execFixed("PRAGMA cache_size=-1024");
    execFixed("PRAGMA query_only=ON");
    return;
  }
  execFixed("PRAGMA cache_size=-2048");
  // The writer only writes: its commits never checkpoint (a checkpoint copies and syncs, which
  // would hold every writer waiting). Connections::checkpoints() does it beside it.
  execFixed(("PRAGMA journal_size_limit=" + std::to_string(kWalKeepBytes)).c_str());
  sqlite3_wal_autocheckpoint(db_, 0);
  // A bound the log keeps even when the checkpoints beside it fall behind (a machine too busy to
  // give their thread its turn): past five times the restart mark, the commit that took it there
  // starts the log again itself, waiting for the readers of the old log as long as it must.
  sqlite3_wal_hook(
      db_,
      [](void*, sqlite3* h, const char*, int pages) {
        if (pages >= 5 * kWalRestartPages) sqlite3_wal_checkpoint_v2(h, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        return SQLITE_OK;
      },
      nullptr);
}

Db::~Db() {
  dropKeptStatements();
  sqlite3_close(db_);
}

void Db::dropKeptStatements() {
  for (auto& [sql, st] : kept_) sqlite3_finalize(st);
  std::unordered_multimap<std::string, sqlite3_stmt*>().swap(kept_);
}

void Db::execFixed(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "unknown error";
    sqlite3_free(err);
    throw std::runtime_error("sqlite: " + msg);
  }
}

int Db::changes() const { return sqlite3_changes(db_); }

bool Db::ensureSchema() {
  execFixed(R"sql(
CREATE TABLE IF NOT EXISTS meta(k TEXT PRIMARY KEY, v TEXT);
CREATE TABLE IF NOT EXISTS accounts(
  codigo TEXT PRIMARY KEY, usuario TEXT NOT NULL UNIQUE, salt BLOB NOT NULL, hash BLOB NOT NULL,
  iterations INTEGER NOT NULL, tipo TEXT NOT NULL, nome TEXT NOT NULL, unidade TEXT NOT NULL,
  pais INTEGER NOT NULL, sexo TEXT NOT NULL, email TEXT NOT NULL, nascimento TEXT NOT NULL DEFAULT '01/01/2001',
  nivel TEXT NOT NULL DEFAULT '0', compartilhar TEXT NOT NULL DEFAULT '1');
CREATE TABLE IF NOT EXISTS books(codigo TEXT, pos INTEGER, id INTEGER, nome TEXT, PRIMARY KEY(codigo, pos));
CREATE TABLE IF NOT EXISTS codes(codigo TEXT PRIMARY KEY, email TEXT NOT NULL, professor INTEGER NOT NULL,
  usado INTEGER NOT NULL, unidade TEXT NOT NULL, pais INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS code_books(codigo TEXT, pos INTEGER, id INTEGER, nome TEXT, PRIMARY KEY(codigo, pos));
CREATE TABLE IF NOT EXISTS avatars(id INTEGER PRIMARY KEY, id_aluno TEXT NOT NULL UNIQUE,
  nome TEXT NOT NULL UNIQUE COLLATE NOCASE, classe INTEGER NOT NULL, evolucao INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS points(id_aluno TEXT PRIMARY KEY, cha INTEGER NOT NULL, dic INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS dados(vlr TEXT PRIMARY KEY, texto TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores(vlr TEXT PRIMARY KEY, tipo TEXT NOT NULL, id_aluno TEXT NOT NULL,
  pontos INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS works(id INTEGER PRIMARY KEY, id_aluno TEXT NOT NULL, dia TEXT NOT NULL,
  hora TEXT NOT NULL, trabalho TEXT NOT NULL, saida TEXT NOT NULL, livro TEXT NOT NULL, score TEXT NOT NULL,
  nivel TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS messages(id INTEGER PRIMARY KEY, quando TEXT NOT NULL, de TEXT NOT NULL,
  para TEXT NOT NULL, texto TEXT NOT NULL, lida TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS groups_(id INTEGER PRIMARY KEY, nome TEXT NOT NULL, professor TEXT NOT NULL,
  unidade TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS group_members(grupo INTEGER, id_aluno TEXT, PRIMARY KEY(grupo, id_aluno));
CREATE TABLE IF NOT EXISTS config(campo TEXT PRIMARY KEY, valor TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS recordings(nome TEXT PRIMARY KEY, dados TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS email_updates(email TEXT PRIMARY KEY COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS lab_books(titulo TEXT PRIMARY KEY, id_livro INTEGER NOT NULL);
-- The school's units by number, with the names the rankings show.
CREATE TABLE IF NOT EXISTS units(id TEXT PRIMARY KEY, nome TEXT NOT NULL);
)sql");
  // Each student's sum of recorded report points, kept by the scores table's triggers: the rankings
  // read one row a student however many reports come in. Filled once from the scores of a database
  // made before it. (No conflict clause in the triggers: an outer upsert's would stand for theirs.)
  bool totalsThere = false;
  {
    Stmt had = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'score_totals'");
    totalsThere = had.step();
  }
  execFixed(R"sql(
CREATE TABLE IF NOT EXISTS score_totals(id_aluno TEXT PRIMARY KEY, cha INTEGER NOT NULL, dic INTEGER NOT NULL);
CREATE TRIGGER IF NOT EXISTS scores_in AFTER INSERT ON scores BEGIN
  INSERT INTO score_totals(id_aluno, cha, dic) SELECT NEW.id_aluno, 0, 0
    WHERE NOT EXISTS (SELECT 1 FROM score_totals WHERE id_aluno = NEW.id_aluno);
  UPDATE score_totals SET cha = cha + CASE WHEN NEW.tipo = 'cha' THEN NEW.pontos ELSE 0 END,
    dic = dic + CASE WHEN NEW.tipo = 'dic' THEN NEW.pontos ELSE 0 END WHERE id_aluno = NEW.id_aluno;
END;
CREATE TRIGGER IF NOT EXISTS scores_out AFTER DELETE ON scores BEGIN
  UPDATE score_totals SET cha = cha - CASE WHEN OLD.tipo = 'cha' THEN OLD.pontos ELSE 0 END,
    dic = dic - CASE WHEN OLD.tipo = 'dic' THEN OLD.pontos ELSE 0 END WHERE id_aluno = OLD.id_aluno;
END;
CREATE TRIGGER IF NOT EXISTS scores_change AFTER UPDATE ON scores BEGIN
  UPDATE score_totals SET cha = cha - CASE WHEN OLD.tipo = 'cha' THEN OLD.pontos ELSE 0 END,
    dic = dic - CASE WHEN OLD.tipo = 'dic' THEN OLD.pontos ELSE 0 END WHERE id_aluno = OLD.id_aluno;
  INSERT INTO score_totals(id_aluno, cha, dic) SELECT NEW.id_aluno, 0, 0
    WHERE NOT EXISTS (SELECT 1 FROM score_totals WHERE id_aluno = NEW.id_aluno);
  UPDATE score_totals SET cha = cha + CASE WHEN NEW.tipo = 'cha' THEN NEW.pontos ELSE 0 END,
    dic = dic + CASE WHEN NEW.tipo = 'dic' THEN NEW.pontos ELSE 0 END WHERE id_aluno = NEW.id_aluno;
END;
-- A student's rank points, the one figure that pega_rank, the avatar's evolution and the rankings
-- read: the seeded base plus every score recorded since.
DROP VIEW IF EXISTS rank_points;
CREATE VIEW rank_points(id_aluno, cha, dic) AS
  SELECT id_aluno, SUM(cha), SUM(dic) FROM (
    SELECT id_aluno, cha, dic FROM points
    UNION ALL
    SELECT id_aluno, cha, dic FROM score_totals)
  GROUP BY id_aluno;
)sql");
  if (!totalsThere)
    execFixed(
        "INSERT OR REPLACE INTO score_totals(id_aluno, cha, dic) SELECT id_aluno, "
        "SUM(CASE WHEN tipo = 'cha' THEN pontos ELSE 0 END), SUM(CASE WHEN tipo = 'dic' THEN pontos ELSE 0 END) "
        "FROM scores GROUP BY id_aluno");
  // What the commands look up in the tables that grow: work history by student (and its dates,
  // in the order the history is listed), messages by sender and recipient (the inbox read from
  // its index alone, in the order it is listed, however long it grows), report points by student;
  // and the small tables' other keys.
  execFixed(R"sql(
CREATE INDEX IF NOT EXISTS works_aluno ON works(id_aluno, dia, hora);
CREATE INDEX IF NOT EXISTS messages_de ON messages(de, para);
DROP INDEX IF EXISTS messages_para;
CREATE INDEX IF NOT EXISTS messages_caixa ON messages(para, id, quando, de, lida, texto);
CREATE INDEX IF NOT EXISTS scores_aluno ON scores(id_aluno);
CREATE INDEX IF NOT EXISTS group_members_aluno ON group_members(id_aluno);
CREATE INDEX IF NOT EXISTS groups_professor ON groups_(professor);
CREATE INDEX IF NOT EXISTS books_id ON books(id);
CREATE INDEX IF NOT EXISTS groups_nome ON groups_(nome, unidade);
CREATE INDEX IF NOT EXISTS accounts_email ON accounts(email COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS codes_email ON codes(email COLLATE NOCASE);
)sql");
  // The rankings and the unit's teacher list read the accounts of one kind in one country or unit:
  // these hold every column they show, so they read only those accounts, and none of the rest of
  // the account (its password hash, its e-mail).
  execFixed(R"sql(
CREATE INDEX IF NOT EXISTS accounts_pais ON accounts(pais, tipo, codigo, nome, unidade);
CREATE INDEX IF NOT EXISTS accounts_unidade ON accounts(unidade, tipo, codigo, nome);
)sql");
  Stmt q = prepare("SELECT v FROM meta WHERE k = 'seeded'");
  return !q.step();
}

void Db::markSeeded() { prepare("INSERT OR REPLACE INTO meta(k, v) VALUES ('seeded', '1')").run(); }

// ---------- connections ----------

namespace {
long long nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

Connections::Connections(std::string path)
    : path_(std::move(path)), writer_(std::make_unique<Db>(path_)), checkpointer_([this] { checkpoints(); }) {}

Connections::~Connections() {
  {
    std::lock_guard<std::mutex> lock(stopMu_);
    stop_ = true;
  }
  stopCv_.notify_all();
  checkpointer_.join();
}

// Keeps the write-ahead log bounded, on a connection of its own beside the writer and the readers:
// every kCheckpointMs it copies what was committed into the database (a passive checkpoint, which
// waits for no one); once the log holds kWalRestartPages pages and all of them are copied, it
// starts the log again, giving the readers of the old log a few milliseconds to finish (writers
// wait that long and for the sync of the last pages copied; half a second once the log is four
// times that long). Restarts are few (one every few seconds under a steady load of writes), so
// that writers meet that wait seldom, never on every other checkpoint. Under a steady stream of
// readers SQLite's own checkpoints would never start the log again.
void Connections::checkpoints() {
  std::unique_ptr<Db> db;
  try {
    db = std::make_unique<Db>(path_);
  } catch (...) {
    return;
  }
  sqlite3* h = db->handle();
  std::unique_lock<std::mutex> lock(stopMu_);
  while (!stopCv_.wait_for(lock, std::chrono::milliseconds(kCheckpointMs), [this] { return stop_; })) {
    if (leased_.load() > 0 || nowMs() - lastUse_.load() < kIdleMs) released_ = false;
    else if (!released_) {
      released_ = true;
      releaseMemory();
    }
    int log = 0, copied = 0;
    if (sqlite3_wal_checkpoint_v2(h, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied) != SQLITE_OK) continue;
    if (log < Db::kWalRestartPages) continue;
    // Past four times the mark (writers and readers never let it go) it waits longer.
    const bool urgente = log >= 4 * Db::kWalRestartPages;
    if (copied < log && !urgente) continue;
    // While it starts the log again no one may write. It holds the writer's turn meanwhile, so a
    // writer waits for it on that lock and goes on the moment it ends, instead of meeting SQLite's
    // busy lock and sleeping in steps of up to tens of milliseconds (with every writer queued behind).
    // Under it, only what was committed since the passive copy is copied (with the database's
    // sync, the one wait a writer meets); starting the log again is then a mark in its header:
    // the file keeps its size (up to kWalKeepBytes) instead of being cut and grown again.
    std::lock_guard<std::mutex> turn(writeMu_);
    sqlite3_busy_timeout(h, urgente ? 500 : 5);
    sqlite3_wal_checkpoint_v2(h, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    sqlite3_busy_timeout(h, 5000);
  }
}

// Idle: the readers beyond kReadersKeptIdle close, the others and the writer drop their page
// caches and their kept statements, and the heap's free pages go back to the system. Nothing the
// load made is left then: readers and statements made under load lie scattered through the heap
// among the blocks freed since, and each would keep its pages from going back. The next callers
// open a reader and prepare their statements again. A lease taken meanwhile waits for the
// writer's turn at most while its cache is dropped.
void Connections::releaseMemory() {
  std::vector<std::unique_ptr<Db>> closing;
  {
    std::lock_guard<std::mutex> lock(mu_);
    while (idle_.size() > kReadersKeptIdle) {
      closing.push_back(std::move(idle_.front()));
      idle_.erase(idle_.begin());
      --open_;
    }
    for (auto& r : idle_) {
      r->dropKeptStatements();
      sqlite3_db_release_memory(r->handle());
    }
  }
  freed_.notify_all();
  closing.clear();
  if (writeMu_.try_lock()) {
    writer_->dropKeptStatements();
    sqlite3_db_release_memory(writer_->handle());
    writeMu_.unlock();
  }
  sqlite3_release_memory(1 << 30);
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  releases_.fetch_add(1);
}

void Connections::touch() { lastUse_.store(nowMs()); }

Connections::Lease::Lease(Connections* owner, Db* db, std::unique_ptr<Db> reader)
    : owner_(owner), db_(db), reader_(std::move(reader)) {
  owner_->leased_.fetch_add(1);
  owner_->touch();
}

Connections::Lease::Lease(Lease&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), db_(other.db_), reader_(std::move(other.reader_)) {}

Connections::Lease::~Lease() {
  if (!owner_) return;
  owner_->touch();
  Connections* owner = owner_;
  if (reader_) owner_->giveBack(std::move(reader_));
  else owner_->writeMu_.unlock();
  owner->leased_.fetch_sub(1);
}

Connections::Lease Connections::write() {
  writeMu_.lock();
  return Lease(this, writer_.get(), nullptr);
}

Connections::Lease Connections::read() {
  std::unique_lock<std::mutex> lock(mu_);
  freed_.wait(lock, [this] { return !idle_.empty() || open_ < kMaxReaders; });
  std::unique_ptr<Db> db;
  if (!idle_.empty()) {
    db = std::move(idle_.back());
    idle_.pop_back();
  } else {
    ++open_;
    lock.unlock();
    try {
      db = std::make_unique<Db>(path_, Db::Access::ReadOnly);
    } catch (...) {
      lock.lock();
      --open_;
      freed_.notify_one();
      throw;
    }
  }
  Db* raw = db.get();
  return Lease(this, raw, std::move(db));
}

void Connections::giveBack(std::unique_ptr<Db> reader) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (idle_.size() < kKeptReaders) idle_.push_back(std::move(reader));
    else --open_;
  }
  freed_.notify_one();
  // A reader not kept closes here, outside the lock.
}

Transaction::Transaction(Db& db) : db_(db) { db_.execFixed("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (!done_) {
    try {
      db_.execFixed("ROLLBACK");
    } catch (...) {
    }
  }
}

void Transaction::commit() {
  db_.execFixed("COMMIT");
  done_ = true;
}

// ---------- passwords ----------

namespace {
constexpr int kIterations = 20000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
  std::vector<unsigned char> out(kHashBytes);
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
    throw std::runtime_error("PBKDF2 failed");
  return out;
}
}  // namespace

PasswordHash hashPassword(std::string_view password) {
  PasswordHash h;
  h.salt.resize(kSaltBytes);
  if (RAND_bytes(h.salt.data(), static_cast<int>(h.salt.size())) != 1) throw std::runtime_error("no random bytes");
  h.iterations = kIterations;
  h.hash = derive(password, h.salt, h.iterations);
  return h;
}

bool verifyPassword(std::string_view password, const PasswordHash& stored) {
  if (stored.iterations <= 0 || stored.hash.size() != kHashBytes) return false;
  std::vector<unsigned char> h = derive(password, stored.salt, stored.iterations);
  return CRYPTO_memcmp(h.data(), stored.hash.data(), h.size()) == 0;
}

// ---------- seeding ----------

namespace {

json readJson(const fs::path& file, bool required) {
  std::ifstream in(file);
  if (!in) {
    if (required) throw std::runtime_error("seed file missing: " + file.string());
    return json();
  }
  // A seed is a few levels deep; a deeper one (a text nested thousands deep) is refused before it is
  // built, as reading or printing it would recurse that deep.
  constexpr int kMaxDepth = 32;
  const json::parser_callback_t depth = [&file](int level, json::parse_event_t, json&) {
    if (level > kMaxDepth)
      throw std::runtime_error("seed file " + file.string() + ": nested deeper than " + std::to_string(kMaxDepth) +
                               " levels");
    return true;
  };
  try {
    return json::parse(in, depth);
  } catch (const json::exception& e) {
    throw std::runtime_error("seed file " + file.string() + ": " + e.what());
  }
}

// A member that may be written as text or as a number; `def` when absent or null.
std::string textOf(const json& o, const char* key, const std::string& def = "") {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  if (it->is_boolean()) return it->get<bool>() ? "S" : "N";
  if (it->is_number()) return it->dump();
  throw std::runtime_error(std::string("member \"") + key + "\" must be a text or a number");
}

long long intOf(const json& o, const char* key, long long def = 0) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_number_integer()) return it->get<long long>();
  if (it->is_string()) {
    try {
      return std::stoll(it->get<std::string>());
    } catch (...) {
      return def;
    }
  }
  return def;
}

bool boolOf(const json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0;
  if (it->is_string()) {
    std::string s = it->get<std::string>();
    return s == "S" || s == "s" || s == "1" || s == "true";
  }
  return false;
}

const json& arrayOf(const json& doc, const fs::path& file) {
  if (!doc.is_array()) throw std::runtime_error("seed file " + file.string() + ": an array is expected");
  return doc;
}

void insertBooks(Db& db, const char* table, const std::string& owner, const json& o) {
  auto it = o.find("livros");
  if (it == o.end() || !it->is_array()) return;
  int pos = 0;
  for (const json& b : *it) {
    std::string sql = std::string("INSERT INTO ") + table + "(codigo, pos, id, nome) VALUES (?, ?, ?, ?)";
    db.prepare(sql).bind(owner).bind(pos++).bind(intOf(b, "id")).bind(textOf(b, "nome")).run();
  }
}

void seedAccounts(Db& db, const fs::path& dir) {
  fs::path file = dir / "accounts.json";
  json doc = readJson(file, true);
  for (const json& a : arrayOf(doc, file)) {
    std::string usuario = textOf(a, "usuario");
    std::string senha = textOf(a, "senha");
    std::string codigo = textOf(a, "codigo");
    if (usuario.empty() || codigo.empty())
      throw std::runtime_error("seed file " + file.string() + ": every account needs usuario and codigo");
    PasswordHash h = hashPassword(senha);
    db.prepare(
          "INSERT INTO accounts(codigo, usuario, salt, hash, iterations, tipo, nome, unidade, pais, sexo, email) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(codigo)
        .bind(usuario)
        .bindBlob(h.salt)
        .bindBlob(h.hash)
        .bind(h.iterations)
        .bind(textOf(a, "tipo", "N"))
        .bind(textOf(a, "nome", usuario))
        .bind(textOf(a, "unidade", "0"))
        .bind(intOf(a, "pais"))
        .bind(textOf(a, "sexo", "1"))
        .bind(textOf(a, "email"))
        .run();
    insertBooks(db, "books", codigo, a);
  }
}

void seedCodes(Db& db, const fs::path& dir) {
  fs::path file = dir / "codes.json";
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  for (const json& c : arrayOf(doc, file)) {
    std::string codigo = textOf(c, "codigo");
    db.prepare("INSERT INTO codes(codigo, email, professor, usado, unidade, pais) VALUES (?, ?, ?, ?, ?, ?)")
        .bind(codigo)
        .bind(textOf(c, "email"))
        .bind(boolOf(c, "professor") ? 1 : 0)
        .bind(boolOf(c, "usado") ? 1 : 0)
        .bind(textOf(c, "unidade", "0"))
        .bind(intOf(c, "pais"))
        .run();
    insertBooks(db, "code_books", codigo, c);
  }
}

void seedAvatars(Db& db, const fs::path& dir) {
  fs::path file = dir / "avatars.json";
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  for (const json& a : arrayOf(doc, file)) {
    Stmt s = a.contains("id")
                 ? db.prepare("INSERT INTO avatars(id, id_aluno, nome, classe, evolucao) VALUES (?, ?, ?, ?, ?)")
                 : db.prepare("INSERT INTO avatars(id_aluno, nome, classe, evolucao) VALUES (?, ?, ?, ?)");
    if (a.contains("id")) s.bind(intOf(a, "id"));
    s.bind(textOf(a, "id_aluno")).bind(textOf(a, "nome")).bind(intOf(a, "classe", 1)).bind(intOf(a, "evolucao"));
    s.run();
  }
}

void seedRankings(Db& db, const fs::path& dir) {
  fs::path file = dir / "rankings.json";
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  for (const json& r : arrayOf(doc, file))
    db.prepare("INSERT OR REPLACE INTO points(id_aluno, cha, dic) VALUES (?, ?, ?)")
        .bind(textOf(r, "id_aluno"))
        .bind(intOf(r, "cha"))
        .bind(intOf(r, "dic"))
        .run();
}

void seedObjectMap(Db& db, const fs::path& file, const char* sql) {
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  if (!doc.is_object()) throw std::runtime_error("seed file " + file.string() + ": an object is expected");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    std::string value = it->is_string() ? it->get<std::string>() : it->dump();
    db.prepare(sql).bind(it.key()).bind(value).run();
  }
}

// Converts "dd/MM/yyyy" to "yyyy-mm-dd" for ordering; "" when it is not such a date.
std::string isoDate(const std::string& ddmmyyyy) {
  if (ddmmyyyy.size() != 10 || ddmmyyyy[2] != '/' || ddmmyyyy[5] != '/') return "";
  return ddmmyyyy.substr(6, 4) + "-" + ddmmyyyy.substr(3, 2) + "-" + ddmmyyyy.substr(0, 2);
}

void seedWorks(Db& db, const fs::path& dir) {
  fs::path file = dir / "works.json";
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  for (const json& w : arrayOf(doc, file)) {
    std::string dia = isoDate(textOf(w, "data"));
    if (dia.empty()) throw std::runtime_error("seed file " + file.string() + ": data must be dd/MM/yyyy");
    db.prepare(
          "INSERT INTO works(id_aluno, dia, hora, trabalho, saida, livro, score, nivel) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(textOf(w, "id_aluno"))
        .bind(dia)
        .bind(textOf(w, "hora"))
        .bind(textOf(w, "trabalho"))
        .bind(textOf(w, "saida"))
        .bind(textOf(w, "livro"))
        .bind(textOf(w, "score"))
        .bind(textOf(w, "nivel"))
        .run();
  }
}

void seedMessages(Db& db, const fs::path& dir) {
  fs::path file = dir / "messages.json";
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  for (const json& m : arrayOf(doc, file))
    db.prepare("INSERT INTO messages(quando, de, para, texto, lida) VALUES (?, ?, ?, ?, ?)")
        .bind(textOf(m, "data"))
        .bind(textOf(m, "de"))
        .bind(textOf(m, "para"))
        .bind(textOf(m, "texto"))
        .bind(boolOf(m, "lida") ? "S" : "N")
        .run();
}

void seedGroups(Db& db, const fs::path& dir) {
  fs::path file = dir / "groups.json";
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  for (const json& g : arrayOf(doc, file)) {
    long long id = intOf(g, "id");
    db.prepare("INSERT INTO groups_(id, nome, professor, unidade) VALUES (?, ?, ?, ?)")
        .bind(id)
        .bind(textOf(g, "nome"))
        .bind(textOf(g, "professor"))
        .bind(textOf(g, "unidade", "0"))
        .run();
    auto it = g.find("alunos");
    if (it != g.end() && it->is_array())
      for (const json& a : *it)
        db.prepare("INSERT OR IGNORE INTO group_members(grupo, id_aluno) VALUES (?, ?)")
            .bind(id)
            .bind(a.is_string() ? a.get<std::string>() : a.dump())
            .run();
  }
}

void seedEmailUpdates(Db& db, const fs::path& dir) {
  fs::path file = dir / "email_updates.json";
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  for (const json& e : arrayOf(doc, file))
    if (e.is_string()) db.prepare("INSERT OR IGNORE INTO email_updates(email) VALUES (?)").bind(e.get<std::string>()).run();
}

// Which Orvik book a Lab title's work counts for in the report charts: {"Kestrio 1": 52, …}.
void seedLabBooks(Db& db, const fs::path& dir) {
  fs::path file = dir / "lab_books.json";
  json doc = readJson(file, false);
  if (doc.is_null()) return;
  if (!doc.is_object()) throw std::runtime_error("seed file " + file.string() + ": an object is expected");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const json& v = it.value();
    long long id = v.is_number_integer() ? v.get<long long>() : v.is_string() ? std::atoll(v.get<std::string>().c_str()) : 0;
    if (id <= 0) throw std::runtime_error("seed file " + file.string() + ": " + it.key() + " needs a book id");
    db.prepare("INSERT OR REPLACE INTO lab_books(titulo, id_livro) VALUES (?, ?)").bind(it.key()).bind(id).run();
  }
}

void seedAll(Db& db, const fs::path& dir) {
  // Each file's errors name the file.
  auto step = [](const char* file, const auto& seed) {
    try {
      seed();
    } catch (const std::runtime_error& e) {
      if (std::string(e.what()).find(file) != std::string::npos) throw;
      throw std::runtime_error(std::string("seed file ") + file + ": " + e.what());
    }
  };
  step("accounts.json", [&] { seedAccounts(db, dir); });
  step("codes.json", [&] { seedCodes(db, dir); });
  step("avatars.json", [&] { seedAvatars(db, dir); });
  step("rankings.json", [&] { seedRankings(db, dir); });
  step("config.json",
       [&] { seedObjectMap(db, dir / "config.json", "INSERT OR REPLACE INTO config(campo, valor) VALUES (?, ?)"); });
  step("completion.json",
       [&] { seedObjectMap(db, dir / "completion.json", "INSERT OR REPLACE INTO dados(vlr, texto) VALUES (?, ?)"); });
  step("works.json", [&] { seedWorks(db, dir); });
  step("messages.json", [&] { seedMessages(db, dir); });
  step("groups.json", [&] { seedGroups(db, dir); });
  step("email_updates.json", [&] { seedEmailUpdates(db, dir); });
  step("lab_books.json", [&] { seedLabBooks(db, dir); });
  step("units.json",
       [&] { seedObjectMap(db, dir / "units.json", "INSERT OR REPLACE INTO units(id, nome) VALUES (?, ?)"); });
}

}  // namespace

void seedDatabase(Db& db, const std::string& seedDir, const std::function<void()>& alsoDone) {
  fs::path dir(seedDir);
  if (!fs::is_directory(dir)) throw std::runtime_error("no seed folder " + seedDir);
  Transaction tx(db);
  try {
    seedAll(db, dir);
    if (alsoDone) alsoDone();
  } catch (const std::exception& e) {
    throw std::runtime_error("seeding from " + seedDir + ": " + e.what());
  }
  db.markSeeded();
  tx.commit();
}

}  // namespace schoolsvc
