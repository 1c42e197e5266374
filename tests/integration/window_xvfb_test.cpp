// Under Xvfb, scripts/run opens the app's window and the X display shows the opening scene (its
// white ground, and the window where the app put it). Skipped where xvfb-run is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Ppm {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
  bool read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::string magic;
    int maxv = 0;
    if (!(f >> magic >> w >> h >> maxv) || magic != "P6") return false;
    f.get();
    rgb.resize(static_cast<size_t>(w) * h * 3);
    f.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    return static_cast<bool>(f);
  }
  int sum(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
    return p[0] + p[1] + p[2];
  }
};

TEST(WindowUnderXvfb, ScriptsRunOpensTheWindowOnTheOpeningScene) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path dir = fs::temp_directory_path() / ("zelto-xvfb-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << "wait 6\nquit\n";
  fs::path build = fs::path(ZELTO_BIN_DIR).parent_path();
  std::string inner = "ZELTO_NO_BUILD=1 ZELTO_BUILD_DIR='" + build.string() + "' ZELTO_PORT=" +
                      std::to_string(20000 + ::getpid() % 20000) + " SDL_AUDIODRIVER=dummy '" + ZELTO_SOURCE_DIR +
                      "/scripts/run' --script '" + (dir / "script.txt").string() + "' >'" + (dir / "run.log").string() +
                      "' 2>&1 & sleep 3; '" + ZELTO_BIN_DIR + "/xshot' '" + (dir / "x.ppm").string() + "'; wait";
  std::string cmd = "xvfb-run -a -s '-screen 0 1280x720x24' sh -c \"" + inner + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  Ppm shot;
  ASSERT_TRUE(shot.read(dir / "x.ppm"));
  ASSERT_EQ(shot.w, 1280);
  // The window is centred on the screen: its middle shows the opening scene's white ground, while
  // the bare X screen around a window is black.
  int white = 0;
  for (int y = 200; y < 520; y += 20)
    for (int x = 300; x < 980; x += 20) white += shot.sum(x, y) >= 3 * 250;
  EXPECT_GT(white, 400) << "the middle of the display is not the opening scene";
  std::ifstream log(dir / "run.log");
  std::stringstream ss;
  ss << log.rdbuf();
  EXPECT_EQ(ss.str().find("no window"), std::string::npos) << ss.str();
  fs::remove_all(dir);
}

}  // namespace
