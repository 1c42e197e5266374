/*
 * Stores named secret values behind one interface in three ways: a map in memory, a single
 * encrypted file, or the desktop's Secret Service. openSecrets tries the service when the choice
 * is Auto and otherwise builds the file vault; its caller owns the result and can publish it with
 * setSecrets, after which secrets() returns it. The file vault keeps no decrypted copy between
 * calls: put, get, erase and names each load and decrypt the whole file, and changes go back
 * through save. Calls to the service run under a deadline and need the library that connect has
 * checked.
 */
#include "platform/store/secrets.h"

#include "platform/store/fileio.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libsecret/secret.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/dl.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

bool MemorySecrets::put(const std::string& name, const std::string& value) {
  values_[name] = value;
  return true;
}

std::optional<std::string> MemorySecrets::get(const std::string& name) {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// --- file vault -----------------------------------------------------------------------------------

namespace {

// The file is these 4 bytes, a 12-byte nonce, the ciphertext and a 16-byte tag. One entry with
// name "a" and value "xy" is 4+1+4+2 = 11 bytes of plaintext, so its file has 4+12+11+16 = 43.
constexpr char kMagic[4] = {'Z', 'S', 'V', '1'};
constexpr size_t kKeyLen = 32, kNonceLen = 12, kTagLen = 16;

// A string whose bytes are wiped when it goes.
struct Wiped {
  std::string s;
  ~Wiped() { OPENSSL_cleanse(s.data(), s.size()); }
};

// Least significant byte first, whatever the machine: 300 is written as 2c 01 00 00. Only the low
// 32 bits of v are kept.
void putU32(std::string& out, size_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// pos must not exceed in.size(), or the unsigned subtraction wraps and the length check passes. On
// false, pos stays where it was.
bool getU32(const std::string& in, size_t& pos, size_t& v) {
  if (in.size() - pos < 4) return false;
  v = 0;
  for (int i = 0; i < 4; ++i) v |= size_t(static_cast<unsigned char>(in[pos + i])) << (8 * i);
  pos += 4;
  return true;
}

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

FileSecrets::FileSecrets(std::string folder) : folder_(std::move(folder)) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(folder_).parent_path(), ec);
  // Something else where the vault folder belongs would keep every password from being saved.
  struct stat st;
  if (::stat(folder_.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) setAsideNamed(folder_);
  if ((::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) || ::chmod(folder_.c_str(), 0700) != 0)
    log("secrets: cannot make the vault folder " + folder_);
  // A process killed while writing leaves its temporary copy (a whole sealed vault, perhaps holding
  // a value erased since): remove every one, also those of older versions ("vault.bin.tmp.PID.N").
  for (const auto& e : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string n = e.path().filename().string();
    // rfind with position 0 tests for a prefix: vault.bin.tmp.812.3 is removed, while vault.bin
    // and vault.bin.damaged stay.
    if (n.rfind("vault.bin.tmp", 0) == 0 || n.rfind("vault.key.tmp", 0) == 0) std::filesystem::remove(e.path(), ec);
  }
  fileio::makePrivateFile(vaultPath());
  fileio::makePrivateFile(keyPath());
}

// Reads the key or makes one. A missing file, or one of the wrong length, gets a new random key; a
// file that is there but cannot be read returns false, because replacing it would lose a vault its
// key still opens. Since load calls this too, even a read can create the key file.
bool FileSecrets::key(std::string& out) {
  std::error_code ec;
  const bool present = std::filesystem::exists(keyPath(), ec);
  auto k = fileio::readAll(keyPath());
  if (k && k->size() == kKeyLen) {
    out = std::move(*k);
    return true;
  }
  if (k) OPENSSL_cleanse(k->data(), k->size());
  if (present && !k) {
    log("secrets: cannot read the vault key");
    return false;
  }
  if (present)
    log("secrets: the vault key is damaged; the old vault is unreadable and a new key replaces it");
  out.assign(kKeyLen, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), kKeyLen) != 1 ||
      !fileio::writeVia(keyPath(), keyPath() + ".tmp", out, 0600, true)) {
    log("secrets: cannot make the vault key");
    return false;
  }
  return true;
}

void FileSecrets::setAsideNamed(const std::string& path) {
  const std::string aside = path + ".damaged";
  std::error_code ec;
  // rename cannot replace a directory that has contents, so the earlier set-aside copy goes first;
  // only the latest is kept.
  std::filesystem::remove_all(aside, ec);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    log("secrets: " + path + " is in the vault's way and cannot be moved; passwords are not saved");
    return;
  }
  log("secrets: " + path + " was no vault; moved to " + aside);
  setAside_ = aside;
}

// Returns where something unusable was moved, or an empty text. It has to run before the first
// put: load gives an empty map for a vault it cannot decrypt, and put would then save over that
// file.
std::string FileSecrets::setAsideIfDamaged() {
  std::error_code ec;
  if (std::filesystem::is_directory(vaultPath(), ec)) setAsideNamed(vaultPath());
  if (!setAside_.empty()) return std::exchange(setAside_, "");
  if (!fileio::readAll(vaultPath())) return "";
  bool readable = true;
  Entries e = load(&readable);
  for (auto& [_, v] : e) OPENSSL_cleanse(v.data(), v.size());
  if (readable) return "";
  std::string aside = vaultPath() + ".damaged";
  if (std::rename(vaultPath().c_str(), aside.c_str()) != 0) return "";
  log("secrets: vault moved to " + aside);
  return aside;
}

// Returns an empty map both when there is no vault and when it cannot be opened; readable tells
// these apart. It stays as the caller set it when no file could be read, turns false once bytes
// were read, and true again after the tag has verified.
FileSecrets::Entries FileSecrets::load(bool* readable) {
  Entries entries;
  auto file = fileio::readAll(vaultPath());
  if (!file) return entries;
  if (readable) *readable = false;
  Wiped k;
  const std::string& f = *file;
  const size_t head = sizeof kMagic + kNonceLen;
  // The smallest file accepted is 4+12+16 = 32 bytes, so the subtraction for cipherLen below
  // cannot wrap. key comes last, so a file that fails the first two tests does not cause a key to
  // be made.
  if (f.size() < head + kTagLen || std::memcmp(f.data(), kMagic, sizeof kMagic) != 0 || !key(k.s)) {
    log("secrets: vault unreadable, every name reads absent");
    return entries;
  }
  const auto* u = reinterpret_cast<const unsigned char*>(f.data());
  const int cipherLen = static_cast<int>(f.size() - head - kTagLen);
  Wiped plain;
  plain.s.resize(static_cast<size_t>(cipherLen) + 16);
  int n = 0, fin = 0;
  Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // GCM fixes the order: the magic goes in as authenticated data with a null output, then the
  // ciphertext, then the expected tag, which DecryptFinal compares. Until that last call returns
  // 1, the bytes in plain are unverified and must not be used.
  bool ok = ctx &&
            EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                               reinterpret_cast<const unsigned char*>(k.s.data()), u + sizeof kMagic) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &n, u, sizeof kMagic) == 1 &&
            EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.s.data()), &n, u + head,
                              cipherLen) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLen,
                                const_cast<unsigned char*>(u + head + cipherLen)) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.s.data()) + n, &fin) == 1;
  if (!ok) {
    log("secrets: vault unreadable, every name reads absent");
    return entries;
  }
  // Drops the 16 spare bytes. Left in, the loop would read their zeros as two entries with empty
  // names and values.
  plain.s.resize(static_cast<size_t>(n + fin));
  if (readable) *readable = true;
  // For the 11-byte example pos goes 0, 4, 5, 9, 11 and the loop ends. A length beyond what is
  // left returns an empty map, not a partial one.
  for (size_t pos = 0, len = 0; pos < plain.s.size();) {
    std::string name, value;
    if (!getU32(plain.s, pos, len) || plain.s.size() - pos < len) return {};
    name = plain.s.substr(pos, len);
    pos += len;
    if (!getU32(plain.s, pos, len) || plain.s.size() - pos < len) return {};
    value = plain.s.substr(pos, len);
    pos += len;
    entries[std::move(name)] = std::move(value);
  }
  return entries;
}

bool FileSecrets::save(const Entries& entries) {
  Wiped k, plain;
  if (!key(k.s)) return false;
  for (const auto& [name, value] : entries) {
    putU32(plain.s, name.size());
    plain.s += name;
    putU32(plain.s, value.size());
    plain.s += value;
  }
  std::string out(kMagic, sizeof kMagic);
  // Sized up front because nonce, body and the tag's place are pointers into out; growing it later
  // could leave them dangling.
  out.resize(sizeof kMagic + kNonceLen + plain.s.size() + kTagLen);
  auto* u = reinterpret_cast<unsigned char*>(out.data());
  unsigned char* nonce = u + sizeof kMagic;
  unsigned char* body = nonce + kNonceLen;
  int n = 0, fin = 0;
  Ctx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Each save draws a fresh random nonce, since GCM loses both secrecy and authentication when one
  // repeats under the same key. The tag can be read only after EncryptFinal and goes right behind
  // the ciphertext, where load looks for it.
  bool ok = ctx && RAND_bytes(nonce, kNonceLen) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                               reinterpret_cast<const unsigned char*>(k.s.data()), nonce) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &n, u, sizeof kMagic) == 1 &&
            EVP_EncryptUpdate(ctx.get(), body, &n, reinterpret_cast<const unsigned char*>(plain.s.data()),
                              static_cast<int>(plain.s.size())) == 1 &&
            EVP_EncryptFinal_ex(ctx.get(), body + n, &fin) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLen, body + n + fin) == 1 &&
            fileio::writeVia(vaultPath(), vaultPath() + ".tmp", out, 0600, true);
  if (!ok) log("secrets: cannot write the vault");
  return ok;
}

bool FileSecrets::put(const std::string& name, const std::string& value) {
  Entries e = load();
  e[name] = value;
  bool ok = save(e);
  for (auto& [_, v] : e) OPENSSL_cleanse(v.data(), v.size());
  return ok;
}

// The returned copy is not wiped here; that falls to the caller, as openSecrets does when it moves
// entries.
std::optional<std::string> FileSecrets::get(const std::string& name) {
  Entries e = load();
  std::optional<std::string> out;
  if (auto it = e.find(name); it != e.end()) out = it->second;
  for (auto& [_, v] : e) OPENSSL_cleanse(v.data(), v.size());
  return out;
}

void FileSecrets::erase(const std::string& name) {
  Entries e = load();
  if (e.erase(name)) save(e);
  for (auto& [_, v] : e) OPENSSL_cleanse(v.data(), v.size());
}

std::vector<std::string> FileSecrets::names() {
  Entries e = load();
  std::vector<std::string> out;
  for (auto& [name, v] : e) {
    out.push_back(name);
    OPENSSL_cleanse(v.data(), v.size());
  }
  return out;
}

void FileSecrets::eraseAll() {
  std::error_code ec;
  // The vault goes first: stopping between the two leaves a key without a vault, not a vault that
  // nothing can open. The next put makes a new key.
  std::filesystem::remove(vaultPath(), ec);
  std::filesystem::remove(keyPath(), ec);
}

// --- Secret Service -------------------------------------------------------------------------------

namespace {

const SecretSchema* schema() {
  // Items are found by the pair of store and name, so two folders can use the same name without
  // clashing. The attribute names in the calls below must match these.
  static const SecretSchema s = {"org.zelto.Secret",
                                 SECRET_SCHEMA_NONE,
                                 {{"store", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

constexpr auto kServiceWait = std::chrono::seconds(5);

// The Secret Service library, and GLib under it, is loaded the first time a session bus is there
// to ask: a machine without one (headless, CI) never maps the dozen libraries it brings.
struct ServiceLib {
  decltype(&g_cancellable_new) cancellableNew = nullptr;
  decltype(&g_cancellable_cancel) cancel = nullptr;
  decltype(&g_error_free) errorFree = nullptr;
  decltype(&g_object_unref) unref = nullptr;
  decltype(&secret_password_store_sync) store = nullptr;
  decltype(&secret_password_lookup_sync) lookup = nullptr;
  decltype(&secret_password_free) free = nullptr;
  decltype(&secret_password_clear_sync) clear = nullptr;
};

using dl::liga;

// Null when the library is not installed (one log line says so).
const ServiceLib* serviceLib() {
  // Runs once for the process. A failure is remembered too, so a library installed later is seen
  // only after a restart.
  static const std::optional<ServiceLib> lib = []() -> std::optional<ServiceLib> {
    void* h = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    ServiceLib l;
    if (!h || !liga(h, l.cancellableNew, "g_cancellable_new") || !liga(h, l.cancel, "g_cancellable_cancel") ||
        !liga(h, l.errorFree, "g_error_free") || !liga(h, l.unref, "g_object_unref") ||
        !liga(h, l.store, "secret_password_store_sync") || !liga(h, l.lookup, "secret_password_lookup_sync") ||
        !liga(h, l.free, "secret_password_free") || !liga(h, l.clear, "secret_password_clear_sync")) {
      const char* why = dlerror();
      log(std::string("secrets: the Secret Service library cannot be loaded: ") + (why ? why : "a call is missing"));
      return std::nullopt;
    }
    return l;  // kept loaded for the process
  }();
  return lib ? &*lib : nullptr;
}

// Runs `call` with a cancellable that is cancelled once `wait` has passed; false (and `why` set)
// when the call failed or was cut off.
template <class F>
bool withDeadline(F call, std::string& why, std::chrono::milliseconds wait = kServiceWait) {
  // Dereferenced unchecked: serviceLib must have returned non-null before, which connect tests
  // before it makes an object.
  const ServiceLib& lib = *serviceLib();
  GCancellable* cancel = lib.cancellableNew();
  std::mutex mu;
  std::condition_variable cv;
  bool finished = false;
  std::thread timer([&] {
    std::unique_lock<std::mutex> lock(mu);
    // The predicate covers a call that ends before this thread starts waiting: finished is already
    // true, so the wait returns at once without cancelling.
    if (!cv.wait_for(lock, wait, [&] { return finished; })) lib.cancel(cancel);
  });
  GError* error = nullptr;
  bool ok = call(cancel, &error);
  {
    std::lock_guard<std::mutex> lock(mu);
    finished = true;
  }
  cv.notify_one();
  // The join must come before unref, or the timer could cancel an object already released.
  timer.join();
  if (error) {
    why = error->message ? error->message : "unknown error";
    lib.errorFree(error);
    ok = false;
  }
  lib.unref(cancel);
  return ok;
}

}  // namespace

std::unique_ptr<ServiceSecrets> ServiceSecrets::connect(const std::string& store) {
  std::string why;
  // Without a session bus there is nothing to ask (and GLib would try to start one).
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus || !serviceLib()) return nullptr;
  std::unique_ptr<ServiceSecrets> s(new ServiceSecrets(store));
  // A round trip proves that the service answers and that its collection takes new items.
  const std::string probe = "#probe";
  if (!s->put(probe, "1") || s->get(probe) != "1") return nullptr;
  s->erase(probe);
  return s;
}

bool ServiceSecrets::put(const std::string& name, const std::string& value) {
  std::string why;
  const std::string label = "Zelto: " + name;
  bool ok = withDeadline(
      [&](GCancellable* c, GError** e) {
        return serviceLib()->store(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), c, e,
                                          "store", store_.c_str(), "name", name.c_str(), nullptr) != FALSE;
      },
      why);
  if (!ok) log("secrets: the Secret Service did not store \"" + name + "\": " + why);
  return ok;
}

std::optional<std::string> ServiceSecrets::get(const std::string& name) {
  std::string why;
  gchar* found = nullptr;
  bool ok = withDeadline(
      [&](GCancellable* c, GError** e) {
        found = serviceLib()->lookup(schema(), c, e, "store", store_.c_str(), "name", name.c_str(), nullptr);
        // Null is the ordinary answer for an absent name, so failure is told by the error alone.
        // The caller gets nullopt in both cases; only a failure is logged.
        return true;
      },
      why);
  std::optional<std::string> out;
  if (found) {
    out = std::string(found);
    serviceLib()->free(found);
  }
  if (!ok) log("secrets: the Secret Service did not answer for \"" + name + "\": " + why);
  return out;
}

void ServiceSecrets::erase(const std::string& name) {
  std::string why;
  bool ok = withDeadline(
      [&](GCancellable* c, GError** e) {
        serviceLib()->clear(schema(), c, e, "store", store_.c_str(), "name", name.c_str(), nullptr);
        // clear returns FALSE also when nothing matched; ignoring it keeps the erasing of an
        // absent name from being logged as a failure.
        return true;
      },
      why);
  if (!ok) log("secrets: the Secret Service did not erase \"" + name + "\": " + why);
}

std::unique_ptr<Secrets> openSecrets(const std::string& folder, SecretStore choice) {
  std::error_code ec;
  // One folder must give one store name however it is written, so data and ./data become the same
  // absolute path; weakly_canonical also accepts a folder not made yet.
  std::string store = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec).string();
  if (choice == SecretStore::Auto) {
    if (auto service = ServiceSecrets::connect(store)) {
      log("secrets: passwords are kept by the Secret Service");
      if (std::filesystem::exists(folder + "/vault.bin", ec)) {
        FileSecrets vault(folder);
        bool moved = true;
        for (const std::string& name : vault.names()) {
          auto v = vault.get(name);
          // put stands before moved in the condition so that later names are still copied after
          // one has failed.
          moved = v && service->put(name, *v) && moved;
          if (v) OPENSSL_cleanse(v->data(), v->size());
        }
        if (moved) {
          vault.eraseAll();
          log("secrets: the file vault's entries moved to the Secret Service");
        }
      }
      return service;
    }
  }
  log("secrets: passwords are kept in the file vault " + folder +
      (choice == SecretStore::Auto ? " (no Secret Service answers)" : ""));
  return std::make_unique<FileSecrets>(folder);
}

// --- process-wide current store -------------------------------------------------------------------

namespace {
MemorySecrets& defaultSecrets() {
  static MemorySecrets s;
  return s;
}
// Returns the pointer by reference so that setSecrets can assign it. The store is not owned here:
// whoever sets it must keep it alive until another, or null, takes its place.
Secrets*& current() {
  static Secrets* s = nullptr;
  return s;
}
// Initializing this constant registers the reset, which drops the current store and empties the
// default one.
const bool registered = Statics::add([] {
  current() = nullptr;
  defaultSecrets().clear();
});
}  // namespace

Secrets& secrets() { return current() ? *current() : defaultSecrets(); }
void setSecrets(Secrets* s) { current() = s; }

}  // namespace plat
