#pragma once
// Files in the app's private folder. Every path is relative to the root; an absolute path, a ".."
// part or a NUL byte is refused (false or empty, and one log line).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class FileStore {
 public:
  // Makes `root` (and its parents) when missing.
  explicit FileStore(const std::string& root);

  bool exists(std::string_view rel) const;
  bool isDir(std::string_view rel) const;
  bool mkdir(std::string_view rel);  // with parents; true when the folder exists afterwards
  // Replaces the file whole (a temporary file renamed over it). The folder must exist.
  bool write(std::string_view rel, std::string_view bytes);
  std::optional<std::string> read(std::string_view rel) const;
  // Names (not paths) in the folder, sorted; empty when it is missing. "" is the root.
  std::vector<std::string> listFiles(std::string_view rel) const;
  std::vector<std::string> listDirs(std::string_view rel) const;
  // Deletes a file, or a folder with everything in it; false when nothing was there. Never the root.
  bool remove(std::string_view rel);
  // Reads "file://PATH": PATH is relative to the root, or absolute and inside it. Taken literally
  // (no percent decoding), as the app builds these addresses from plain names.
  std::optional<std::string> readUrl(const std::string& url) const;
  std::string root() const { return root_; }

 private:
  std::optional<std::string> resolve(std::string_view rel) const;
  std::vector<std::string> list(std::string_view rel, bool dirs) const;
  std::string root_;      // absolute, without a trailing slash
  std::string realRoot_;  // the same with symbolic links resolved
};

// The process-wide current store; nullptr goes back to the default, rooted in a temporary folder
// made on first use and deleted at exit.
FileStore& files();
void setFiles(FileStore* f);

}  // namespace plat
