#pragma once
// Tests on a full disk: a small tmpfs mounted in a mount namespace of a child process's own (the
// programs the child starts share it), filled up with one file.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace plat::testsupport {

// Writes one file until the file system takes no more.
inline void fillUp(const std::filesystem::path& file) {
  std::ofstream f(file, std::ios::binary);
  const std::string block(4096, 'z');
  while (f.write(block.data(), block.size())) f.flush();
}

// A tmpfs of `size` ("384k", "1m") on `dir`, in a mount namespace of this process's own; false
// (and a line) when none can be had.
inline bool mountSmallTmpfs(const std::filesystem::path& dir, const std::string& size) {
  const std::string options = "size=" + size + ",mode=0700";
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    std::printf("cannot mount a tmpfs: %s\n", std::strerror(errno));
    return false;
  }
  return true;
}

// Runs `body` on the fresh folder `dir` in a child and checks its exit: 0 passes, 77 skips the test
// (no tmpfs can be mounted here), anything else fails it. The folder is removed afterwards.
inline void inChild(const std::filesystem::path& dir, int (*body)(const std::filesystem::path&)) {
  std::filesystem::create_directories(dir);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(body(dir));
  int status = 0;
  waitpid(child, &status, 0);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs a mount namespace)";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's output above";
}

}  // namespace plat::testsupport
