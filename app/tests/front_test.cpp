// The app on the front end: a `shot` of the login screen shows the panel and its title where the
// model has them, fades and switched-off buttons draw as a person would see them, the opening's cloud
// bank meets the sky with round clouds; at rest, a frame repaints and puts on the display only where
// pictures move, and a window shows every third frame; the sample activity in a window plays the question's clip through the audio device
// (SDL's disk driver).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "app/pace.h"
#include "app/runner.h"
#include "app/window.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/front/frame_check.h"
#include "platform/front/front.h"
#include "platform/front/shot.h"
#include "platform/front/sound.h"
#include "platform/front/window.h"
#include "platform/media/content_cache.h"
#include "platform/media/audio.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

const bool g_env = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

struct Picture {
  SDL_Surface* s = nullptr;
  explicit Picture(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Picture() {
    if (s) SDL_FreeSurface(s);
  }
  // The pixel at a point of the model's screen (1920 × 1080, y up), as r, g, b.
  std::array<int, 3> at(plat::Vec2 p) const {
    auto v = plat::front::View::fit(s->w, s->h, 1920, 1080);
    plat::Vec2 o = v.toOutput(p);
    const uint8_t* px = static_cast<const uint8_t*>(s->pixels) + static_cast<int>(o.y) * s->pitch + static_cast<int>(o.x) * 4;
    return {px[0], px[1], px[2]};
  }
};

bool near(std::array<int, 3> a, plat::Color c, int tol = 4) {
  int e[3] = {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255))};
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[i] - e[i]) > tol) return false;
  return true;
}
std::string str(std::array<int, 3> a) {
  return std::to_string(a[0]) + "," + std::to_string(a[1]) + "," + std::to_string(a[2]);
}

// Where each picture lies, by object: its rectangle in the model and, a little larger, on an
// output of w × h pixels.
using Places = std::map<const plat::GameObject*, std::pair<plat::Rect, SDL_Rect>>;
Places placesOn(int w, int h) {
  Places at;
  const auto v = plat::front::View::fit(w, h, plat::Input::screenWidth(), plat::Input::screenHeight());
  plat::engine().visitAll([&](plat::GameObject& g) {
    if (!g.activeInHierarchy() || !g.get<plat::Image>()) return;
    const plat::Rect r = g.worldRect();
    const plat::Vec2 a = v.toOutput({r.x, r.y + r.h}), b = v.toOutput({r.x + r.w, r.y});
    at[&g] = {r, SDL_Rect{static_cast<int>(std::floor(a.x)) - 2, static_cast<int>(std::floor(a.y)) - 2,
                          static_cast<int>(std::ceil(b.x - a.x)) + 4, static_cast<int>(std::ceil(b.y - a.y)) + 4}};
  });
  return at;
}

// The output rectangles the pictures that moved between two frames lay over, before and after.
std::vector<SDL_Rect> movedBetween(const Places& before, const Places& after) {
  std::vector<SDL_Rect> moving;
  for (const auto& [g, now] : after)
    if (auto it = before.find(g); it == before.end() || std::memcmp(&it->second.first, &now.first, sizeof now.first) != 0) {
      moving.push_back(now.second);
      if (it != before.end()) moving.push_back(it->second.second);
    }
  return moving;
}

bool onAny(const std::vector<SDL_Rect>& rects, int x, int y) {
  return std::any_of(rects.begin(), rects.end(),
                     [&](const SDL_Rect& m) { return x >= m.x && y >= m.y && x < m.x + m.w && y < m.y + m.h; });
}

// The pixels a window's surface holds, as a frame.
plat::front::Frame surfaceOf(SDL_Window* win) {
  plat::front::Frame f;
  SDL_Surface* s = SDL_GetWindowSurface(win);
  SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (!rgba) return f;
  f.w = rgba->w;
  f.h = rgba->h;
  f.rgba.resize(static_cast<size_t>(f.w) * static_cast<size_t>(f.h) * 4);
  for (int y = 0; y < f.h; ++y)
    std::memcpy(f.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(f.w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, static_cast<size_t>(f.w) * 4);
  SDL_FreeSurface(rgba);
  return f;
}

class FrontApp : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)g_env;
    dir = std::filesystem::temp_directory_path() / ("zelto-front-app-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::Statics::resetAll();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;

  // The login screen once its opening has ended and its panel rests.
  std::unique_ptr<app::Runner> loginAtRest() {
    app::RunnerOptions o;
    o.data = (dir / "data").string();
    o.scene = "menu";
    o.probe = "https://127.0.0.1:9/";
    auto r = std::make_unique<app::Runner>(o);
    std::ostringstream out;
    r->command("wait 8", out);
    return r;
  }
};

TEST_F(FrontApp, ALoginShotShowsThePanelAndItsTitleAndFadesAsTheModelDoes) {
  app::RunnerOptions o;
  o.data = (dir / "data").string();
  o.scene = "menu";
  o.probe = "https://127.0.0.1:9/";
  app::Runner r(o);
  std::ostringstream out;
  r.command("wait 7", out);  // the opening ends and the login panel shows
  const std::string shot = (dir / "login.png").string();
  ASSERT_TRUE(r.command("shot " + shot, out));
  ASSERT_NE(out.str().find("ok\nok\n"), std::string::npos) << out.str();

  // The sky is a drawn picture stretched over the screen: at each point, the picture's colour there.
  Picture ceu(ZELTO_SOURCE_DIR "/assets/Imagens/Fundos/ceu.png");
  ASSERT_TRUE(ceu.s) << IMG_GetError();
  auto sky = [&ceu](plat::Vec2 q) {
    auto c = ceu.at(q);
    return plat::Color{c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
  };
  plat::GameObject* pnl = plat::engine().find("PnlLogin");
  ASSERT_TRUE(pnl);
  plat::Rect p = pnl->worldRect();
  plat::Vec2 bare{p.x + 20, p.y + p.h / 2};  // inside the panel, left of its fields
  plat::Vec2 beside{p.x - 10, p.y + p.h / 2};
  const plat::Color panel = plat::Color::lerp(sky(bare), plat::Color::white(), 0.92f);
  {
    Picture pic(shot);
    ASSERT_TRUE(pic.s) << IMG_GetError();
    EXPECT_EQ(pic.s->w, 1920);
    EXPECT_TRUE(near(pic.at(bare), panel)) << str(pic.at(bare));
    EXPECT_TRUE(near(pic.at(beside), sky(beside))) << str(pic.at(beside));
    // The title's letters: dark pixels inside its rect.
    plat::Rect t = plat::engine().find("txtTituloLogin")->worldRect();
    int dark = 0;
    for (float x = t.x; x < t.x + t.w; x += 2)
      for (float y = t.y; y < t.y + t.h; y += 2) {
        auto c = pic.at({x, y});
        dark += c[0] + c[1] + c[2] < 300;
      }
    EXPECT_GT(dark, 100);
  }

  // The panel fades out; "Entrar" stops taking taps.
  pnl->get<plat::Image>()->crossFadeAlpha(0, 0.2);
  plat::engine().find("BtnEntrar")->get<plat::Button>()->interactable = false;
  r.command("wait 0.5", out);
  ASSERT_TRUE(r.command("shot " + shot + " 960 540", out));
  Picture pic(shot);
  ASSERT_TRUE(pic.s);
  EXPECT_EQ(pic.s->w, 960);
  EXPECT_TRUE(near(pic.at(bare), sky(bare))) << str(pic.at(bare));
  plat::Vec2 entrar = plat::engine().find("BtnEntrar")->worldRect().center();
  plat::Rect e = plat::engine().find("BtnEntrar")->worldRect();
  const plat::Vec2 face{e.x + 20, e.y + e.h / 2};  // on the button's face, left of its label
  EXPECT_FALSE(near(pic.at(face), sky(face))) << "a switched-off button still draws: " << str(pic.at(face));
  (void)entrar;

  std::ostringstream bad;
  r.command("shot", bad);
  r.command("shot " + (dir / "no/such/folder/x.png").string(), bad);
  r.command("shot x.png 0 10", bad);
  std::istringstream lines(bad.str());
  int errors = 0;
  for (std::string l; std::getline(lines, l);) errors += l.rfind("error:", 0) == 0;
  EXPECT_EQ(errors, 3) << bad.str();
}

// The login screen at rest: its clouds drift and its ground bobs, nothing else moves. Each frame
// repaints only the rectangles the moving pictures lay over, before and after they moved: the
// renderer redraws no more, and no pixel outside those rectangles changes.
TEST_F(FrontApp, AScreenAtRestWithMovingPicturesRepaintsOnlyWhereTheyMove) {
  const std::unique_ptr<app::Runner> r = loginAtRest();
  constexpr int kW = 960, kH = 540;
  plat::front::Offscreen kept(kW, kH);
  ASSERT_TRUE(kept.ok());
  kept.draw();
  auto places = [&] { return placesOn(kW, kH); };
  int moved = 0;
  int64_t redrawn = 0;
  for (int f = 0; f < 50; ++f) {
    const auto before = places();
    const plat::front::Frame was = kept.frame();
    plat::engine().runFrames(1);
    const auto after = places();
    kept.draw();
    const auto& work = kept.renderer().lastWork();
    ASSERT_FALSE(work.whole) << "frame " << f;
    const std::vector<SDL_Rect> moving = movedBetween(before, after);
    moved += !moving.empty();
    auto onMoving = [&](int x, int y) { return onAny(moving, x, y); };
    // Every repainted pixel lies on a moving picture's rectangle...
    for (const auto& a : work.areas) {
      redrawn += static_cast<int64_t>(a[2]) * a[3];
      for (int y = a[1]; y < a[1] + a[3]; y += 4)
        for (int x = a[0]; x < a[0] + a[2]; x += 4)
          ASSERT_TRUE(onMoving(x, y)) << "frame " << f << ": " << x << "," << y << " repainted, nothing moved there; area "
                                      << a[0] << "," << a[1] << " " << a[2] << "x" << a[3] << ", " << moving.size() << " moving";
    }
    // ...and nothing changed elsewhere.
    const plat::front::Frame now = kept.frame();
    for (int y = 0; y < kH; y += 2)
      for (int x = 0; x < kW; x += 2)
        if (!onMoving(x, y)) {
          ASSERT_EQ(was.at(x, y), now.at(x, y)) << "frame " << f << ": " << x << "," << y;
        }
    // What it holds is what a whole repaint draws.
    if (f % 10 == 9) {
      const plat::front::Frame whole = plat::front::renderFrame(kW, kH);
      ASSERT_EQ(whole.rgba.size(), now.rgba.size());
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(whole.at(x, y), now.at(x, y)) << "frame " << f << ": " << x << "," << y;
    }
  }
  EXPECT_GT(moved, 40) << "the clouds drift every frame";
  // The clouds and the ground's edges, not the ground's body.
  EXPECT_LT(redrawn, int64_t{50} * kW * kH / 10) << "less than a tenth of the window a frame";
}

// The same screen in a window: what each frame puts on the display is only the rectangles the
// renderer redrew, where the moving pictures lie, never the whole window; and the window then
// holds what a whole repaint draws.
TEST_F(FrontApp, AWindowAtRestPresentsOnlyTheRectanglesItsMovingPicturesCover) {
  const std::unique_ptr<app::Runner> r = loginAtRest();
  constexpr int kW = 960, kH = 540;
  plat::front::Window::Options wo;
  wo.width = kW;
  wo.height = kH;
  wo.sound = wo.microphone = false;
  plat::front::Window win(wo);
  ASSERT_TRUE(win.ok());
  ASSERT_TRUE(win.renderer()->software());
  win.present(0.02);
  EXPECT_TRUE(win.lastShown().whole);  // the first frame
  int inPart = 0;
  for (int f = 0; f < 50; ++f) {
    const Places before = placesOn(kW, kH);
    plat::engine().runFrames(1);
    const std::vector<SDL_Rect> moving = movedBetween(before, placesOn(kW, kH));
    win.present(0.02);
    const auto& shown = win.lastShown();
    const auto& work = win.renderer()->lastWork();
    ASSERT_FALSE(shown.whole) << "frame " << f;
    ASSERT_EQ(shown.rects, work.areas) << "frame " << f << ": the display gets what was redrawn";
    inPart += !shown.rects.empty();
    int64_t pixels = 0;
    for (const auto& a : shown.rects) {
      pixels += int64_t{a[2]} * a[3];
      for (int y = a[1]; y < a[1] + a[3]; y += 4)
        for (int x = a[0]; x < a[0] + a[2]; x += 4)
          ASSERT_TRUE(onAny(moving, x, y)) << "frame " << f << ": " << x << "," << y << " shown again, nothing moved there";
    }
    EXPECT_LT(pixels, int64_t{kW} * kH / 5) << "frame " << f;
    if (f % 10 == 9) {
      const plat::front::Frame held = surfaceOf(win.sdl()), whole = plat::front::renderFrame(kW, kH);
      ASSERT_EQ(held.w, kW);
      ASSERT_EQ(held.h, kH);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(held.at(x, y) >> 8, whole.at(x, y) >> 8) << "frame " << f << ": " << x << "," << y;
    }
  }
  EXPECT_GT(inPart, 40) << "the clouds drift every frame";
}

// The app in a window on the wall clock: two seconds after the last input (its opening counts as
// one) the window rests and shows every third frame, while the engine still runs 50 frames a second
// on the wall clock; the pointer moved at rest brings every frame back from then on.
TEST_F(FrontApp, AWindowAtRestShowsEveryThirdFrameOnTheWallClockAndInputBringsEveryFrameBack) {
  plat::front::Window::Options wo;
  wo.width = 640;
  wo.height = 360;
  wo.sound = wo.microphone = false;
  plat::front::Window win(wo);
  ASSERT_TRUE(win.ok());
  app::RunnerOptions o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--scene", "menu", "--window"}, o, err));
  app::Runner r(o);
  app::WindowScreen screen(win);
  app::Pace pace(screen);
  app::paceFrames(r, win, pace);
  std::ostringstream out;
  // One second of wall clock from now, with `meanwhile` on a thread of its own.
  struct Second {
    int64_t shown;  // frames
    double engine;  // seconds the engine ran
    double wall;    // seconds it took
  };
  auto second = [&](const std::function<void()>& meanwhile) {
    const int64_t shown = win.frames();
    const plat::Micros engine = plat::engine().now();
    const auto wall = std::chrono::steady_clock::now();
    std::thread other(meanwhile);
    r.command("wait 1", out);
    other.join();
    return Second{win.frames() - shown, (plat::engine().now() - engine) / 1e6,
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()};
  };
  EXPECT_EQ(second([] {}).shown, 50) << "within two seconds of the window's opening, every frame";
  EXPECT_FALSE(pace.resting());
  r.command("wait 1.2", out);
  const Second rest = second([] {});
  EXPECT_TRUE(pace.resting());
  EXPECT_NEAR(rest.shown, 50.0 / 3, 1) << "every third frame";
  EXPECT_DOUBLE_EQ(rest.engine, 1.0) << "the engine's frames all run";
  // On the wall clock; the frames of the last command's wake that were due already run at once.
  EXPECT_GE(rest.wall, 1 - (app::Pace::kRestStride - 1) * 0.02 - 0.005) << "on the wall clock";
  EXPECT_LT(rest.wall, 1.3);
  const Uint32 id = SDL_GetWindowID(win.sdl());
  const Second woken = second([id] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = e.motion.y = 20;
    SDL_PushEvent(&e);
  });
  EXPECT_FALSE(pace.resting());
  EXPECT_GE(woken.shown, 50.0 / 3 * 0.3 + 50 * 0.6) << "every frame from the input on";
  EXPECT_DOUBLE_EQ(woken.engine, 1.0);
  EXPECT_LT(woken.wall, 1.3);
}

// The opening's cloud bank comes down over the lower part of the screen (2 s in), then sweeps up
// and away (4.5 s in): its edge over the sky is the round edge of its clouds, never a straight
// white band drawn across the sky. At each moment, for each column, where the bank's white meets
// the sky, scanning from a row inside the bank outward, over the lower half of the frame.
TEST_F(FrontApp, TheOpeningsCloudBankMeetsTheSkyWithRoundCloudsNotAStraightBand) {
  app::RunnerOptions o;
  o.data = (dir / "data").string();
  o.scene = "Abertura";
  o.probe = "https://127.0.0.1:9/";
  app::Runner r(o);
  std::ostringstream out;
  const struct Moment {
    double at;     // seconds into the opening
    int from;      // a row of the 540-row frame inside the bank (below the load bar's row at 4.5 s)
    int step;      // the way out of the bank: -1 up (its top edge), +1 down (its bottom edge)
    const char* edge;
  } moments[] = {{2, 539, -1, "top"}, {4.5, 375, +1, "bottom"}};
  double now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(std::string("the bank's ") + m.edge + " edge, " + std::to_string(m.at) + " s in");
    r.command("wait " + std::to_string(m.at - now), out);
    now = m.at;
    const plat::testkit::Drawn f = plat::testkit::draw(960, 540);
    ASSERT_TRUE(f.ok());
    auto white = [&f](int x, int y) {
      const uint32_t c = f.pixels.at(x, y);
      return (c >> 24) >= 245 && ((c >> 16) & 0xff) >= 245 && ((c >> 8) & 0xff) >= 245;
    };
    // Each column's last white row going out (-1: not white where the scan starts; the bound:
    // white all the way, into the clouds beyond the bank).
    const int bound = m.step < 0 ? f.pixels.h / 2 : 470;
    std::vector<int> edge;
    for (int x = 0; x < f.pixels.w; ++x) {
      int y = m.from;
      if (!white(x, y)) {
        edge.push_back(-1);
        continue;
      }
      while (y != bound && white(x, y + m.step)) y += m.step;
      edge.push_back(y);
    }
    int inBank = 0, run = 1, longest = 1;
    for (size_t x = 0; x < edge.size(); ++x) {
      inBank += edge[x] >= 0;
      run = x > 0 && edge[x] == edge[x - 1] ? run + 1 : 1;
      if (edge[x] >= 0 && edge[x] != bound) longest = std::max(longest, run);
    }
    EXPECT_EQ(inBank, f.pixels.w) << "the bank does not reach across the frame at row " << m.from;
    // A cloud's round edge is level for a few pixels; a band's edge for the width of a gap.
    std::string rows;
    for (size_t x = 0; x < edge.size(); x += 16) rows += " " + std::to_string(edge[x]);
    EXPECT_LT(longest, 40) << "a straight edge " << longest << " px long; the edge every 16 px:" << rows;
  }
}

// How many frames of interleaved audio (`channels` per frame) are louder than `floor`. The device
// plays silence where a late frame left it nothing to play, so the sound is counted, not spanned.
long loudFrames(const std::vector<float>& samples, int channels, float floor) {
  long n = 0;
  for (size_t i = 0; i + channels <= samples.size(); i += static_cast<size_t>(channels)) n += std::fabs(samples[i]) > floor;
  return n;
}

TEST_F(FrontApp, TheSampleActivityInAWindowPlaysTheQuestionThroughTheAudioDevice) {
  auto raw = dir / "disk.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  // A tap on "Start" plays the first question's word.
  std::ofstream(dir / "script.txt") << "wait 0.5\ntap BtnComecar\nwait 2.5\nquit\n";
  app::RunnerOptions o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({"--window", "--data", (dir / "data").string(), "--scene", "SampleOuvirClicar",
                                 "--script", (dir / "script.txt").string()},
                                o, err));
  plat::clearAudioLog();
  EXPECT_EQ(app::runWindow(o), 0);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  // What the model played from the tap on: one word (the opening's muted start is left out).
  std::vector<std::string> played;
  for (const auto& e : plat::audioLog())
    if ((e.kind == plat::AudioEvent::Play || e.kind == plat::AudioEvent::OneShot) && e.time > 0.3) played.push_back(e.clip);
  ASSERT_EQ(played.size(), 1u);
  ASSERT_EQ(played[0].rfind("Sons/sample/", 0), 0u) << played[0];

  // The clip's file, as the mixer finds it: <name>.wav or <name>.mp3.
  std::ifstream wav(plat::front::assetPath(played[0], ".wav"), std::ios::binary);
  std::ifstream mp3(plat::front::assetPath(played[0], ".mp3"), std::ios::binary);
  std::stringstream ws;
  ws << (wav ? wav.rdbuf() : mp3.rdbuf());
  std::string why;
  auto clip = plat::front::decodeSound(ws.str(), why);
  ASSERT_TRUE(clip) << why;
  double clipSeconds = static_cast<double>(loudFrames(clip->samples, clip->channels, 0.01f)) / clip->rate;

  std::ifstream in(raw, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string bytes = ss.str();
  std::vector<float> stereo(bytes.size() / 2);
  for (size_t i = 0; i < stereo.size(); ++i) {
    int16_t v;
    std::memcpy(&v, &bytes[2 * i], 2);
    stereo[i] = v / 32768.0f;
  }
  double heard = static_cast<double>(loudFrames(stereo, 2, 0.01f)) / plat::front::Mixer::kRate;
  ASSERT_GT(heard, 0) << "the device played silence only";
  EXPECT_NEAR(heard, clipSeconds, 512.0 / 44100 + 0.01 * clipSeconds);
}

// The app run in a window off screen (the dummy sound device), each frame drawn and its sound
// played; the runner goes before the window.
struct InWindow {
  plat::front::Window win{{}};
  app::Runner runner;
  explicit InWindow(const app::RunnerOptions& o) : runner(o) {
    runner.setFrameHook([this](double dt) {
      win.present(dt);
      return true;
    });
  }
};

// The pictures drawn now: those of the images and raw images switched on and not faded out.
std::set<std::string> picturesShown() {
  std::set<std::string> names;
  auto add = [&](const plat::Graphic& g, const std::string& picture) {
    if (!picture.empty() && g.enabled() && g.visibleAlpha() > 0 &&
        std::filesystem::exists(plat::front::assetPath(picture, ".png")))
      names.insert(picture);
  };
  for (plat::Image* img : plat::engine().findObjectsOfType<plat::Image>()) add(*img, img->sprite);
  for (plat::RawImage* raw : plat::engine().findObjectsOfType<plat::RawImage>()) add(*raw, raw->texture);
  return names;
}

TEST_F(FrontApp, TheSampleActivityDecodesThePicturesItShowsAndTheQuestionsClipWhenItPlays) {
  app::RunnerOptions o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--scene", "SampleOuvirClicar"}, o, err));
  plat::ContentCache& cache = plat::ContentCache::shared();
  {
    InWindow w(o);
    ASSERT_TRUE(w.win.ok());
    app::Runner& r = w.runner;
    std::ostringstream out;
    r.command("wait 0.5", out);
    std::set<std::string> shown = picturesShown();
    ASSERT_FALSE(shown.empty());
    std::vector<std::string> held = cache.names();
    EXPECT_EQ(std::set<std::string>(held.begin(), held.end()), shown) << "only what shows, nothing played yet";

    plat::clearAudioLog();
    r.command("tap BtnComecar", out);
    r.command("wait 2", out);
    std::vector<std::string> played;
    for (const auto& e : plat::audioLog())
      if (e.kind == plat::AudioEvent::Play || e.kind == plat::AudioEvent::OneShot) played.push_back(e.clip);
    ASSERT_FALSE(played.empty());
    held = cache.names();
    for (const std::string& clip : played)
      EXPECT_TRUE(std::binary_search(held.begin(), held.end(), clip)) << clip << " decoded when it played";
  }
  EXPECT_EQ(cache.size(), 0u) << "the window's textures and samples went with it";
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The opening's pictures (its cloud bank, balloons, title, loading bar) are megabytes the login
// screen never shows again: they go before the login panel's are decoded.
TEST_F(FrontApp, TheLoginScreenHoldsNoneOfTheOpeningsPicturesOnceItsPanelShows) {
  app::RunnerOptions o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({"--data", (dir / "data").string(), "--scene", "menu"}, o, err));
  plat::ContentCache& cache = plat::ContentCache::shared();
  {
    InWindow w(o);
    ASSERT_TRUE(w.win.ok());
    app::Runner& r = w.runner;
    std::ostringstream out;
    r.command("wait 3", out);
    const std::set<std::string> opening = picturesShown();
    r.command("wait 5", out);
    const std::set<std::string> login = picturesShown();
    const std::vector<std::string> held = cache.names();
    std::vector<std::string> gone;
    std::set_difference(opening.begin(), opening.end(), login.begin(), login.end(), std::back_inserter(gone));
    ASSERT_FALSE(gone.empty()) << "the opening shows pictures of its own";
    for (const std::string& name : gone)
      EXPECT_FALSE(std::binary_search(held.begin(), held.end(), name)) << name << " is still decoded";
    for (const std::string& name : login)
      EXPECT_TRUE(std::binary_search(held.begin(), held.end(), name)) << name << " shows";
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(FrontApp, WithoutADisplayTheWindowSaysSoAndNothingRuns) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  plat::clearLog();
  app::RunnerOptions o;
  std::string err;
  ASSERT_TRUE(app::parseOptions({"--window", "--data", (dir / "data").string()}, o, err));
  EXPECT_EQ(app::runWindow(o), -1);
  EXPECT_TRUE(plat::logContains("front: no display"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data")) << "the app did not start";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

}  // namespace
