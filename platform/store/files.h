#pragma once
// Files in the app's private folder. Every path is relative to the root; an absolute path, a ".."
// part or a NUL byte is refused (false or empty, and one log line). Folders the store makes have
// mode 0700 and files 0600, whatever the umask.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A file written piece by piece as its bytes arrive (a download). The bytes go to a temporary file
// beside it ("NAME.part"), which commit() renames over the file; a writer dropped without a commit
// removes the temporary file and leaves the old file as it was.
class FileWriter {
 public:
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  bool append(std::string_view bytes);
  bool commit();
  size_t size() const { return size_; }

 private:
  friend class FileStore;
  FileWriter(std::string path, std::string tmp, int fd) : path_(std::move(path)), tmp_(std::move(tmp)), fd_(fd) {}
  std::string path_, tmp_;
  int fd_ = -1;
  size_t size_ = 0;
  bool failed_ = false;
};

class FileStore {
 public:
  // Makes `root` (and its parents) when missing. Temporary files that a killed process left behind
  // anywhere below the root are removed (one log line each).
  explicit FileStore(const std::string& root);

  // The names of this store's temporary files: "NAME.part" (a writer's) and "NAME.tmp.PID.N" (a
  // whole-file write's). They are never listed.
  static bool isTemporaryName(std::string_view name);

  bool exists(std::string_view rel) const;
  bool isDir(std::string_view rel) const;
  bool mkdir(std::string_view rel);  // with parents; true when the folder exists afterwards
  // Replaces the file whole (a temporary file renamed over it). The folder must exist. When the
  // file cannot be written there (a full disk) its bytes are kept in memory instead, where read()
  // and exists() find them, until saveKept() writes them: true all the same, and keptCount() says
  // so. False only for a path that cannot be a file of the store.
  bool write(std::string_view rel, std::string_view bytes);
  // Files written while the disk could not take them, kept in memory.
  size_t keptCount() const { return kept_.size(); }
  // Tries to write the kept files; true when none is left.
  bool saveKept();
  std::optional<std::string> read(std::string_view rel) const;
  // A writer that replaces the file when committed (the folder must exist); nothing on a bad path.
  std::unique_ptr<FileWriter> openWriter(std::string_view rel);
  // Names (not paths) in the folder, sorted, without temporary files; empty when it is missing. ""
  // is the root.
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
  // The path of a file that may be written: its folder exists and it is no folder itself.
  std::optional<std::string> writable(std::string_view rel) const;
  std::vector<std::string> list(std::string_view rel, bool dirs) const;
  std::string root_;      // absolute, without a trailing slash
  std::string realRoot_;  // the same with symbolic links resolved
  std::map<std::string, std::string> kept_;  // resolved path → bytes not yet on disk
};

// The process-wide current store; nullptr goes back to the default, rooted in a temporary folder
// made on first use and deleted at exit.
FileStore& files();
void setFiles(FileStore* f);

}  // namespace plat
