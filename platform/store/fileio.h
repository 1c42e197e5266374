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

}  // namespace plat::fileio
