// Under Xvfb, scripts/run opens the app's window and the X display shows the opening scene (its
// white ground, and the window where the app put it). Skipped where xvfb-run is not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
  // The display is shot every half second while the app runs: a loaded machine (a sanitizer build,
  // tests side by side) can take seconds to open the window, and the script's wait starts only then.
  // The app must exit cleanly. The system's D-Bus library, which SDL's video set-up loads, keeps a
  // buffer to the end; a sanitizer build would report it as a leak of the app.
  std::ofstream(dir / "lsan.supp") << "leak:libdbus-1.so\n";
  std::ofstream(dir / "inner.sh") << "LSAN_OPTIONS=suppressions='" << (dir / "lsan.supp").string() << "' "
                                  << "ZELTO_NO_BUILD=1 ZELTO_BUILD_DIR='" << build.string() << "' ZELTO_PORT="
                                  << 20000 + ::getpid() % 20000 << " SDL_AUDIODRIVER=dummy '" << ZELTO_SOURCE_DIR
                                  << "/scripts/run' --script '" << (dir / "script.txt").string() << "' >'"
                                  << (dir / "run.log").string() << "' 2>&1 &\n"
                                  << "app=$!\ni=0\n"
                                  << "while kill -0 $app 2>/dev/null && [ $i -lt 120 ]; do\n"
                                  << "  sleep 0.5; i=$((i + 1)); '" << ZELTO_BIN_DIR << "/xshot' '"
                                  << (dir / "x").string() << "'$i.ppm\n"
                                  << "done\n"
                                  << "kill -0 $app 2>/dev/null && { echo 'the app did not quit'; kill $app; }\n"
                                  << "wait $app\n";
  // Bounded as a whole, and with no output of its own to the test's: a hung display server or app
  // would otherwise hold the test runner's pipe after the test itself timed out.
  std::string cmd = "timeout -k 10 240 xvfb-run -a -s '-screen 0 1280x720x24' sh '" + (dir / "inner.sh").string() +
                    "' </dev/null >'" + (dir / "xvfb.log").string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  std::ifstream xlog(dir / "xvfb.log");
  std::stringstream xs;
  xs << xlog.rdbuf();
  ASSERT_EQ(rc, 0) << cmd << "\n" << xs.str();
  // The window is centred on the screen: its middle shows the opening scene's white ground, while
  // the bare X screen around a window is black.
  int best = 0, shots = 0;
  for (int i = 1;; ++i) {
    Ppm shot;
    if (!shot.read(dir / ("x" + std::to_string(i) + ".ppm"))) break;
    ++shots;
    ASSERT_EQ(shot.w, 1280);
    int white = 0;
    for (int y = 200; y < 520; y += 20)
      for (int x = 300; x < 980; x += 20) white += shot.sum(x, y) >= 3 * 250;
    best = std::max(best, white);
  }
  ASSERT_GT(shots, 0) << "no shot of the display was taken";
  EXPECT_GT(best, 400) << "no shot of the display shows the opening scene in its middle";
  std::ifstream log(dir / "run.log");
  std::stringstream ss;
  ss << log.rdbuf();
  EXPECT_EQ(ss.str().find("no window"), std::string::npos) << ss.str();
  fs::remove_all(dir);
}

// On a machine without a sound card the window says so in one line; what the sound libraries
// print about it stays out of the terminal. With a device there is no such line.
TEST(WindowUnderXvfb, NoSoundDeviceIsOneLineAndTheLibrariesKeepQuiet) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path dir = fs::temp_directory_path() / ("zelto-xvfb-som-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << "wait 0.5\nquit\n";
  std::ofstream(dir / "lsan.supp") << "leak:libdbus-1.so\n";
  auto run = [&](const std::string& audio) {
    const fs::path err = dir / "err.txt";
    std::string cmd = "LSAN_OPTIONS=print_suppressions=0:suppressions='" + (dir / "lsan.supp").string() + "' " + audio +
                      " timeout -k 10 120 xvfb-run -a -s '-screen 0 1280x720x24' '" + ZELTO_BIN_DIR +
                      "/zelto' --window --data '" + (dir / "app").string() + "' --script '" +
                      (dir / "script.txt").string() + "' </dev/null >/dev/null 2>'" + err.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream f(err);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  };
  // ALSA asked for a card that is not there.
  const std::string none = run("SDL_AUDIODRIVER=alsa ALSA_CARD=no_such_card");
  EXPECT_EQ(none, "zelto: no sound device; the app is silent\n");
  const std::string dummy = run("SDL_AUDIODRIVER=dummy");
  EXPECT_EQ(dummy.find("sound"), std::string::npos) << dummy;
  fs::remove_all(dir);
}

}  // namespace

namespace {

// A window destroyed by another program ends the app as a close does: status 0, no X error.
TEST(WindowUnderXvfb, AWindowDestroyedFromOutsideEndsTheAppAsACloseDoes) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path dir = fs::temp_directory_path() / ("zelto-xvfb-fora-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << "wait 120\nquit\n";
  std::ofstream(dir / "lsan.supp") << "leak:libdbus-1.so\n";
  // Until the window shows (however long a loaded machine takes), then destroyed; the app's status.
  std::ofstream(dir / "inner.sh") << "LSAN_OPTIONS=print_suppressions=0:suppressions='" << (dir / "lsan.supp").string()
                                  << "' SDL_AUDIODRIVER=dummy '" << ZELTO_BIN_DIR << "/zelto' --window --data '"
                                  << (dir / "app").string() << "' --script '" << (dir / "script.txt").string()
                                  << "' </dev/null >/dev/null 2>'" << (dir / "err.txt").string() << "' &\n"
                                  << "app=$!\n"
                                  << "until '" << ZELTO_BIN_DIR << "/xdestroy' Zelto; do\n"
                                  << "  kill -0 $app 2>/dev/null || { echo 'the app ended first'; exit 3; }\n"
                                  << "  sleep 0.2\n"
                                  << "done\n"
                                  << "wait $app\n";
  const std::string cmd = "timeout -k 10 100 xvfb-run -a -s '-screen 0 1280x720x24' bash '" +
                          (dir / "inner.sh").string() + "'";
  const int rc = std::system(cmd.c_str());
  std::ifstream f(dir / "err.txt");
  std::stringstream err;
  err << f.rdbuf();
  EXPECT_EQ(rc, 0) << err.str();
  EXPECT_EQ(err.str().find("X Error"), std::string::npos) << err.str();
  fs::remove_all(dir);
}

}  // namespace

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Started as a desktop launcher or `zelto --window &` starts it, with standard input at its end: the
// window stays, painted, until it is closed; the close ends the app, status 0.
TEST(WindowUnderXvfb, AtTheEndOfItsInputTheWindowStaysUntilItIsClosed) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path dir = fs::temp_directory_path() / ("zelto-xvfb-fim-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "lsan.supp") << "leak:libdbus-1.so\n";
  const std::string bin = ZELTO_BIN_DIR;
  std::ofstream(dir / "inner.sh")
      << "LSAN_OPTIONS=print_suppressions=0:suppressions='" << (dir / "lsan.supp").string() << "' SDL_AUDIODRIVER=dummy '"
      << bin << "/zelto' --window --data '" << (dir / "app").string() << "' </dev/null >'" << (dir / "out.txt").string()
      << "' 2>'" << (dir / "err.txt").string() << "' &\n"
      << "app=$!\n"
      << "until '" << bin << "/xdestroy' --find Zelto; do\n"
      << "  kill -0 $app 2>/dev/null || { echo 'the app ended before its window showed'; exit 3; }\n"
      << "  sleep 0.2\n"
      << "done\n"
      << "sleep 5\n"
      << "kill -0 $app 2>/dev/null || { echo 'the window closed with the end of the input'; exit 4; }\n"
      << "'" << bin << "/xshot' '" << (dir / "open.ppm").string() << "'\n"
      << "'" << bin << "/xdestroy' --close Zelto || { echo 'no window to close'; kill $app; exit 5; }\n"
      << "i=0\n"
      << "while kill -0 $app 2>/dev/null && [ $i -lt 100 ]; do sleep 0.2; i=$((i + 1)); done\n"
      << "kill -0 $app 2>/dev/null && { echo 'the app did not end when its window was closed'; kill $app; exit 6; }\n"
      << "wait $app\n";
  const std::string cmd = "timeout -k 10 120 xvfb-run -a -s '-screen 0 1280x720x24' bash '" +
                          (dir / "inner.sh").string() + "' >'" + (dir / "xvfb.log").string() + "' 2>&1";
  const int rc = std::system(cmd.c_str());
  const std::string err = readAll(dir / "err.txt");
  ASSERT_EQ(rc, 0) << readAll(dir / "xvfb.log") << err;
  EXPECT_EQ(err.find("running in the terminal"), std::string::npos) << err;
  // Painted 5 s after: the window's middle is not the bare screen's black.
  Ppm shot;
  ASSERT_TRUE(shot.read(dir / "open.ppm"));
  int painted = 0, samples = 0;
  for (int y = 200; y < 520; y += 20)
    for (int x = 300; x < 980; x += 20, ++samples) painted += shot.sum(x, y) > 60;
  EXPECT_GT(painted, samples * 9 / 10) << "the window's middle is black 5 s after the input ended";
  fs::remove_all(dir);
}

// A display named but not there (no server at :359): the app says so, not SDL's silent
// off-screen window, and answers its commands in the terminal. It starts on the menu, which stays
// (the opening moves on by itself after a while, on a busy machine before the first answer).
TEST(WindowWithoutDisplay, ADisplayThatCannotBeOpenedIsSaidAndTheTerminalAnswers) {
  if (fs::exists("/tmp/.X11-unix/X359")) GTEST_SKIP() << "a display :359 is there";
  fs::path dir = fs::temp_directory_path() / ("zelto-nodisplay-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "lsan.supp") << "leak:libdbus-1.so\n";
  const std::string cmd = "printf 'scenes\\nquit\\n' | env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:359 "
                          "SDL_AUDIODRIVER=dummy LSAN_OPTIONS=print_suppressions=0:suppressions='" +
                          (dir / "lsan.supp").string() + "' timeout -k 5 60 '" + ZELTO_BIN_DIR +
                          "/zelto' --window --scene menu --data '" + (dir / "app").string() + "' >'" + (dir / "out.txt").string() +
                          "' 2>'" + (dir / "err.txt").string() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_EQ(readAll(dir / "err.txt"), "zelto: cannot open display :359; running in the terminal\n");
  EXPECT_EQ(readAll(dir / "out.txt"), "0 menu\n");
  fs::remove_all(dir);
}

}  // namespace
