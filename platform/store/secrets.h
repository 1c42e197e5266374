#pragma once
// Short secrets (passwords, the settings PIN) stored and read under a name. They never go to the
// preference store or the log.
#include <map>
#include <optional>
#include <string>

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
// write, replaced atomically. A vault that does not open (damaged, truncated, another key) reads
// every name as absent; the next put starts a fresh one.
class FileSecrets : public Secrets {
 public:
  explicit FileSecrets(std::string folder);
  bool put(const std::string& name, const std::string& value) override;
  std::optional<std::string> get(const std::string& name) override;
  void erase(const std::string& name) override;
  // A vault file that does not open is moved to "vault.bin.damaged" (so that it is not silently
  // overwritten); gives that path, or "" when the vault is readable or absent.
  std::string setAsideIfDamaged();
  std::string vaultPath() const { return folder_ + "/vault.bin"; }
  std::string keyPath() const { return folder_ + "/vault.key"; }

 private:
  using Entries = std::map<std::string, std::string>;
  bool key(std::string& out);
  Entries load(bool* readable = nullptr);
  bool save(const Entries& entries);
  std::string folder_;
};

// The process-wide current store; nullptr goes back to the default (a static MemorySecrets).
Secrets& secrets();
void setSecrets(Secrets* s);

}  // namespace plat
