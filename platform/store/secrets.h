#pragma once
// Short secrets (passwords, the settings PIN) stored and read under a name. They never go to the
// preference store or the log.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Secrets {
 public:
  virtual ~Secrets() = default;
  virtual bool put(const std::string& name, const std::string& value) = 0;
  virtual std::optional<std::string> get(const std::string& name) = 0;
  virtual void erase(const std::string& name) = 0;
};

class MemorySecrets : public Secrets {
 public:
  bool put(const std::string& name, const std::string& value) override;
  std::optional<std::string> get(const std::string& name) override;
  void erase(const std::string& name) override { values_.erase(name); }
  void clear() { values_.clear(); }

 private:
  std::map<std::string, std::string> values_;
};

// A vault in `folder` (made with mode 0700): "vault.key", 32 random bytes (0600, made on first
// use), and "vault.bin", every entry sealed with AES-256-GCM under a fresh 12-byte nonce on each
// write, replaced atomically through the one temporary name "vault.bin.tmp" (removed on a failure;
// one left by a killed process is removed when the vault is opened). A vault that does not open
// (damaged, truncated, another key) reads every name as absent; the next put starts a fresh one. A
// damaged key file is replaced with a new key, and a log line says the old vault is unreadable.
class FileSecrets : public Secrets {
 public:
  explicit FileSecrets(std::string folder);
  bool put(const std::string& name, const std::string& value) override;
  std::optional<std::string> get(const std::string& name) override;
  void erase(const std::string& name) override;
  // The names stored, sorted.
  std::vector<std::string> names();
  // Removes the vault and its key.
  void eraseAll();
  // A vault file that does not open is moved to "vault.bin.damaged" (so that it is not silently
  // overwritten); gives that path, or "" when the vault is readable or absent. A folder named
  // "vault.bin", or a file where the vault's folder belongs (moved aside when the vault is made),
  // counts as a damaged vault.
  std::string setAsideIfDamaged();
  std::string vaultPath() const { return folder_ + "/vault.bin"; }
  std::string keyPath() const { return folder_ + "/vault.key"; }

 private:
  using Entries = std::map<std::string, std::string>;
  bool key(std::string& out);
  Entries load(bool* readable = nullptr);
  bool save(const Entries& entries);
  // Moves `path` to `path`.damaged, one log line.
  void setAsideNamed(const std::string& path);
  std::string folder_;
  std::string setAside_;  // what was moved aside and not reported yet
};

// Secrets kept by the desktop's Secret Service (libsecret), in its default collection, under the
// schema "org.zelto.Secret" with the attributes "store" (which private folder) and "name". Every
// call gives up after a few seconds, so a service that stops answering never hangs the app.
class ServiceSecrets : public Secrets {
 public:
  // Nothing when no Secret Service answers (no session bus, headless, CI) or it cannot store.
  static std::unique_ptr<ServiceSecrets> connect(const std::string& store);
  bool put(const std::string& name, const std::string& value) override;
  std::optional<std::string> get(const std::string& name) override;
  void erase(const std::string& name) override;

 private:
  explicit ServiceSecrets(std::string store) : store_(std::move(store)) {}
  std::string store_;
};

enum class SecretStore {
  Auto,   // the Secret Service where one answers, else the file vault
  Vault,  // the file vault
};

// The credential store of the private folder whose vault folder is `folder`: the Secret Service
// where one answers (entries still in the vault move there and the vault is removed), else the
// file vault. Logs which store is in use.
std::unique_ptr<Secrets> openSecrets(const std::string& folder, SecretStore choice = SecretStore::Auto);

// The process-wide current store; nullptr goes back to the default (a static MemorySecrets).
Secrets& secrets();
void setSecrets(Secrets* s);

}  // namespace plat
