#pragma once
// Whole-file reads and crash-safe writes for the stores in the private folder.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace plat::fileio {

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> readAll(const std::string& path);
// Writes to a temporary file beside `path` (made with `mode`), optionally flushed to disk, then
// renamed over `path`, so that a reader sees the old bytes or the new ones and never a mix.
bool writeAtomic(const std::string& path, std::string_view bytes, mode_t mode = 0600, bool sync = false);
// The same through the one temporary name `tmp` (replaced if present). The temporary file is
// removed on any failure, so only a killed process leaves it behind.
bool writeVia(const std::string& path, const std::string& tmp, std::string_view bytes, mode_t mode = 0600,
              bool sync = false);

// Makes the folder (and its parents) when missing and gives it mode 0700 whatever the umask.
bool makePrivateDir(const std::string& path);
// Gives an existing file mode 0600; true when there is no such file.
bool makePrivateFile(const std::string& path);

// Takes the folder for this process alone, until it ends: an exclusive lock (flock) on the file
// `dir`/zelto.lock, which holds the taker's process id. Busy: the folder is another live process's,
// whose id (0 when unknown) is given in `holder`. Unavailable: the lock file cannot be made (a
// folder that cannot be written), and nothing is taken.
enum class FolderLock { Taken, Busy, Unavailable };
FolderLock lockFolder(const std::string& dir, long* holder = nullptr);

}  // namespace plat::fileio
