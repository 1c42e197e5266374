/*
 * Keeps an app's files under one root folder, turning relative paths into full ones before
 * touching the disk. resolve() does that for the public calls, writable() adds the checks for a
 * target, and readUrl() brings an address down to a relative path for read(). Whole writes that
 * fail go into kept_, which read() and exists() consult before the disk, until saveKept() or a
 * later write gets them out. FileWriter instead streams to a temporary file, which takes the
 * target's place only on commit(). files() gives the store set by setFiles(), or else a default
 * one.
 */
#include "platform/store/files.h"

#include "platform/store/fileio.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace fs = std::filesystem;

namespace plat {
namespace {

void refuse(std::string_view what, std::string_view path) {
  std::string shown;
  for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  log("files: refused " + std::string(what) + " \"" + shown + "\"");
}

// True when `p` has a NUL byte or a ".." part.
bool unsafe(std::string_view p) {
  if (p.find('\0') != std::string_view::npos) return true;
  // Parts are compared whole, so "a/../b" is caught while "a..b" passes.
  for (size_t start = 0; start <= p.size();) {
    size_t end = std::min(p.find('/', start), p.size());
    if (p.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

std::string trimSlash(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// The part of `abs` below `root`, or nothing when `abs` is not inside it.
std::optional<std::string> below(const std::string& abs, const std::string& root) {
  if (abs == root) return std::string();
  // The slash check keeps out siblings that share a prefix: with root "/data/app", "/data/app/x"
  // gives "x" but "/data/apple/x" gives nothing.
  if (abs.size() > root.size() && abs.compare(0, root.size(), root) == 0 && abs[root.size()] == '/')
    return abs.substr(root.size() + 1);
  return std::nullopt;
}

}  // namespace

FileStore::FileStore(const std::string& root) {
  std::error_code ec;
  fs::path p = fs::absolute(root, ec).lexically_normal();
  if (!fileio::makePrivateDir(p.string())) log("files: cannot make the folder " + p.string());
  root_ = trimSlash(p.string());
  fs::path real = fs::weakly_canonical(p, ec);
  realRoot_ = ec ? root_ : trimSlash(real.string());
  // No writer of this store is open yet: every temporary file is one that a killed process left.
  std::vector<fs::path> stale;
  // Paths are gathered first and removed afterwards, so that the walk does not run over folders
  // that are changing under it.
  for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code e2;
    if (!it->is_symlink(e2) && it->is_regular_file(e2) && isTemporaryName(it->path().filename().string()))
      stale.push_back(it->path());
  }
  for (const fs::path& f : stale)
    if (fs::remove(f, ec)) log("files: removed the temporary file " + f.string() + " left by an earlier run");
}

// Reads the name from its end: for "a.tmp.12.3" n is 9 and pid is 6, and the five characters
// before pid are ".tmp.". The strict size checks ask for a NAME in front, so a bare ".part" or
// ".tmp.12.3" is not temporary.
bool FileStore::isTemporaryName(std::string_view name) {
  auto endsWith = [&name](std::string_view s) {
    return name.size() > s.size() && name.substr(name.size() - s.size()) == s;
  };
  if (endsWith(".part")) return true;
  // NAME.tmp.PID.N
  auto digitsBefore = [&name](size_t end, size_t& start) {
    start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    return start < end;
  };
  size_t n, pid;
  if (!digitsBefore(name.size(), n) || n < 1 || name[n - 1] != '.') return false;
  if (!digitsBefore(n - 1, pid)) return false;
  constexpr std::string_view tmp = ".tmp.";
  return pid > tmp.size() && name.substr(pid - tmp.size(), tmp.size()) == tmp;
}

std::optional<std::string> FileStore::resolve(std::string_view rel) const {
  if ((!rel.empty() && rel.front() == '/') || unsafe(rel)) {
    refuse("path", rel);
    return std::nullopt;
  }
  return rel.empty() ? root_ : root_ + "/" + std::string(rel);
}

bool FileStore::exists(std::string_view rel) const {
  auto p = resolve(rel);
  std::error_code ec;
  return p && (kept_.count(*p) || fs::exists(*p, ec));
}

bool FileStore::isDir(std::string_view rel) const {
  auto p = resolve(rel);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

bool FileStore::mkdir(std::string_view rel) {
  auto p = resolve(rel);
  if (!p) return false;
  std::error_code ec;
  // Each level made here gets mode 0700, like the root.
  std::vector<fs::path> made;
  // Missing levels are listed before they are made, as they cannot be told apart afterwards: for
  // "a/b/c" with only "a" present, c and b get the chmod and "a" keeps its mode.
  for (fs::path d = *p; d.string().size() > root_.size() && !fs::exists(d, ec); d = d.parent_path()) made.push_back(d);
  fs::create_directories(*p, ec);
  for (const auto& d : made) ::chmod(d.c_str(), 0700);
  return fs::is_directory(*p, ec);
}

std::optional<std::string> FileStore::writable(std::string_view rel) const {
  auto p = resolve(rel);
  if (!p) return std::nullopt;
  std::error_code ec;
  if (*p == root_ || fs::is_directory(*p, ec) || !fs::is_directory(fs::path(*p).parent_path(), ec)) {
    log("files: cannot write \"" + std::string(rel) + "\" (no such folder, or a folder)");
    return std::nullopt;
  }
  return p;
}

bool FileStore::write(std::string_view rel, std::string_view bytes) {
  auto p = writable(rel);
  if (!p) return false;
  if (fileio::writeAtomic(*p, bytes, 0600)) {
    // An older kept copy would otherwise hide the new bytes from read() and later be written over
    // them by saveKept().
    kept_.erase(*p);
    return true;
  }
  log("files: cannot write \"" + std::string(rel) + "\"; kept in memory and written when space returns");
  kept_[*p] = std::string(bytes);
  return true;
}

bool FileStore::saveKept() {
  for (auto it = kept_.begin(); it != kept_.end();) {
    // Stops at the first failure; files already written have left kept_, so the next call goes on
    // with the rest.
    if (!fileio::writeAtomic(it->first, it->second, 0600)) return false;
    log("files: wrote " + it->first + ", kept in memory until now");
    it = kept_.erase(it);
  }
  return true;
}

std::unique_ptr<FileWriter> FileStore::openWriter(std::string_view rel) {
  auto p = writable(rel);
  if (!p) return nullptr;
  std::string tmp = *p + ".part";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0 || ::fchmod(fd, 0600) != 0) {
    if (fd >= 0) ::close(fd);
    log("files: cannot write \"" + std::string(rel) + "\"");
    return nullptr;
  }
  return std::unique_ptr<FileWriter>(new FileWriter(*p, std::move(tmp), fd));
}

// An open descriptor means commit() was not called; afterwards fd_ is -1 and there is nothing to
// undo.
FileWriter::~FileWriter() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(tmp_.c_str());
  }
}

bool FileWriter::append(std::string_view bytes) {
  // write() may take fewer bytes than asked: of 10 bytes it may take 4, and the next round offers
  // the other 6. One failure sticks, so later appends write nothing and commit() gives false.
  for (size_t done = 0; !failed_ && fd_ >= 0 && done < bytes.size();) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n <= 0)
      failed_ = true;
    else
      done += static_cast<size_t>(n);
  }
  if (!failed_ && fd_ >= 0) size_ += bytes.size();
  return !failed_ && fd_ >= 0;
}

bool FileWriter::commit() {
  if (fd_ < 0) return false;
  bool ok = !failed_ && ::close(fd_) == 0;
  fd_ = -1;
  if (ok && ::rename(tmp_.c_str(), path_.c_str()) == 0) return true;
  ::unlink(tmp_.c_str());
  return false;
}

std::optional<std::string> FileStore::read(std::string_view rel) const {
  auto p = resolve(rel);
  if (p)
    if (auto k = kept_.find(*p); k != kept_.end()) return k->second;
  std::error_code ec;
  if (!p || !fs::is_regular_file(*p, ec)) return std::nullopt;
  return fileio::readAll(*p);
}

std::vector<std::string> FileStore::list(std::string_view rel, bool dirs) const {
  std::vector<std::string> out;
  auto p = resolve(rel);
  std::error_code ec;
  if (!p || !fs::is_directory(*p, ec)) return out;
  for (const auto& e : fs::directory_iterator(*p, ec)) {
    std::error_code e2;
    std::string name = e.path().filename().string();
    if (dirs ? e.is_directory(e2) : e.is_regular_file(e2) && !isTemporaryName(name)) out.push_back(std::move(name));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> FileStore::listFiles(std::string_view rel) const { return list(rel, false); }
std::vector<std::string> FileStore::listDirs(std::string_view rel) const { return list(rel, true); }

bool FileStore::remove(std::string_view rel) {
  auto p = resolve(rel);
  if (!p) return false;
  // Comparing normalised paths catches other spellings of the root, such as "." or "./", besides
  // the empty path.
  if (fs::path(*p).lexically_normal() == fs::path(root_ + "/").lexically_normal() || *p == root_) {
    refuse("removal of the root", rel);
    return false;
  }
  // Dropped as well, or saveKept() would bring the removed file back.
  const bool kept = kept_.erase(*p) > 0;
  std::error_code ec;
  // On an error remove_all() may return the largest uintmax_t, which is above 0, hence the check
  // of ec.
  return (fs::remove_all(*p, ec) > 0 && !ec) || kept;
}

std::optional<std::string> FileStore::readUrl(const std::string& url) const {
  constexpr std::string_view scheme = "file://";
  if (url.compare(0, scheme.size(), scheme) != 0) {
    refuse("address", url);
    return std::nullopt;
  }
  std::string_view path = std::string_view(url).substr(scheme.size());
  if (path.empty() || path.front() != '/') return read(path);
  if (unsafe(path)) {
    refuse("address", url);
    return std::nullopt;
  }
  // Removes "." parts and doubled slashes so that the prefix test in below() compares like with
  // like.
  const std::string abs = trimSlash(fs::path(path).lexically_normal().string());
  auto rel = below(abs, root_);
  // The address may have been built from the resolved path of a root reached through a symbolic
  // link.
  if (!rel) rel = below(abs, realRoot_);
  if (!rel) {
    refuse("address outside the private folder", url);
    return std::nullopt;
  }
  return read(*rel);
}

// --- process-wide current store -------------------------------------------------------------------

namespace {
struct DefaultFiles {
  static std::string makeDir() {
    std::string tmpl = (fs::temp_directory_path() / "zelto-files-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) log("files: cannot make a temporary folder");
    return tmpl;
  }
  // Declared before store, because members are initialised in this order and the store needs the
  // folder's path.
  std::string dir = makeDir();
  FileStore store{dir};
  ~DefaultFiles() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};
// A local static is ready on the first call, whatever the order in which source files set up their
// globals.
std::unique_ptr<DefaultFiles>& defaultFiles() {
  static std::unique_ptr<DefaultFiles> d;
  return d;
}
FileStore*& current() {
  static FileStore* f = nullptr;
  return f;
}
const bool registered = Statics::add([] {
  current() = nullptr;
  // Empty the default folder but keep it (and the store) in place.
  if (auto& d = defaultFiles()) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(d->dir, ec)) fs::remove_all(e.path(), ec);
  }
});
}  // namespace

FileStore& files() {
  if (current()) return *current();
  auto& d = defaultFiles();
  if (!d) d = std::make_unique<DefaultFiles>();
  return d->store;
}
// Does not take ownership: the caller keeps the store alive while it is current.
void setFiles(FileStore* f) { current() = f; }

}  // namespace plat
