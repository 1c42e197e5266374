/*
 * Reads whole files, replaces files by writing a temporary one and renaming it, sets private modes
 * and locks a folder for one process. writeAtomic only picks a temporary name and leaves the work
 * to writeVia. Failures come back as return values; nothing is logged here.
 */
#include "platform/store/fileio.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace plat::fileio {

std::optional<std::string> readAll(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  ::close(fd);
  if (n < 0) return std::nullopt;
  return out;
}

bool writeAtomic(const std::string& path, std::string_view bytes, mode_t mode, bool sync) {
  // The process id keeps two processes apart and the counter two calls in one process:
  // "a.txt.tmp.42.0", then "a.txt.tmp.42.1".
  static std::atomic<unsigned> counter{0};
  const std::string tmp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
  return writeVia(path, tmp, bytes, mode, sync);
}

bool writeVia(const std::string& path, const std::string& tmp, std::string_view bytes, mode_t mode, bool sync) {
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
  if (fd < 0) return false;
  // open() cuts the mode by the umask and ignores it for a file that already exists, so it is set
  // again.
  bool ok = ::fchmod(fd, mode) == 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0)
      ok = false;
    else
      done += static_cast<size_t>(n);
  }
  if (sync) ok = ::fsync(fd) == 0 && ok;
  // close() stands first so that it runs even after a failed write, and its own error also stops
  // the rename.
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(tmp.c_str(), path.c_str()) == 0) return true;
  ::unlink(tmp.c_str());
  return false;
}

bool makePrivateDir(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return ::chmod(path.c_str(), 0700) == 0;
}

bool makePrivateFile(const std::string& path) { return ::chmod(path.c_str(), 0600) == 0 || errno == ENOENT; }

FolderLock lockFolder(const std::string& dir, long* holder) {
  const std::string path = dir + "/zelto.lock";
  // No O_TRUNC here: until the lock is ours, the file may hold the id of another process, which is
  // read below.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return FolderLock::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Taken at once, since pread() may change errno.
    const bool busy = errno == EWOULDBLOCK;
    if (holder) {
      char buf[32] = {};
      *holder = ::pread(fd, buf, sizeof buf - 1, 0) > 0 ? std::atol(buf) : 0;
    }
    ::close(fd);
    return busy ? FolderLock::Busy : FolderLock::Unavailable;
  }
  // Kept open (and so locked) for the rest of the process; the lock goes with it, also on a kill.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // the id is only for the message of a second process
  }
  return FolderLock::Taken;
}

}  // namespace plat::fileio
