// The window's wait between frames: a person's input (pointer, key, text, wheel, touch) ends it at
// once and is read for the next frame; the system's events do not end it, and a window uncovered or
// resized meanwhile is repainted at once. The window follows every frame while the microphone
// records, a video plays quicker than it shows at rest, or the speakers play.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/front/window.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/testkit/testkit.h"
#include "support/fixture.h"

using namespace plat;
using namespace fronttest;
using Clock = front::Window::Clock;
using std::chrono::milliseconds;

namespace {

// What the app's window shows a second at rest: every third frame of 50.
constexpr double kShownAtRest = 50.0 / 3;

// Each test gets its own app and an open window that has already handled its opening events and
// shown a frame, so later counts start from a settled state.
class WindowWait : public ::testing::Test {
 protected:
  void SetUp() override {
    registerFixture();
    scene = app.load("FrontFixture");
    app.runFrames(2);
    win = std::make_unique<front::Window>(front::Window::Options{.width = 640, .height = 360, .sound = false, .microphone = false, .renderer = {}});
    ASSERT_TRUE(win->ok());
    win->pump();  // what the window got on opening
    // Showing also clears the repaint flag that opening events may have set. Left set, it would
    // make an event such as "moved" show a frame.
    win->show();
  }
  TestApp app;
  Scene* scene = nullptr;
  // Declared after the app, so it is destroyed before it.
  std::unique_ptr<front::Window> win;
};

// Builds an event as SDL would deliver it. `windowEvent` matters only for SDL_WINDOWEVENT, whose
// size repeats the window's 640 by 360. A touch carries no window id here, and its position is a
// fraction of the window, not pixels.
SDL_Event eventOf(Uint32 type, Uint8 windowEvent, Uint32 windowId) {
  SDL_Event e{};
  e.type = type;
  switch (type) {
    case SDL_WINDOWEVENT:
      e.window.windowID = windowId;
      e.window.event = windowEvent;
      e.window.data1 = 640;
      e.window.data2 = 360;
      break;
    case SDL_MOUSEMOTION:
      e.motion.windowID = windowId;
      e.motion.x = 10;
      e.motion.y = 10;
      break;
    case SDL_KEYDOWN:
      e.key.windowID = windowId;
      e.key.keysym.sym = SDLK_a;
      e.key.keysym.scancode = SDL_SCANCODE_A;
      break;
    case SDL_TEXTINPUT:
      e.text.windowID = windowId;
      e.text.text[0] = 'a';
      break;
    case SDL_MOUSEWHEEL:
      e.wheel.windowID = windowId;
      e.wheel.y = 1;
      break;
    case SDL_FINGERDOWN:
      e.tfinger.x = e.tfinger.y = 0.01f;
      break;
  }
  return e;
}

TEST_F(WindowWait, APersonsInputEndsTheWaitAtOnceAndTheSystemsEventsOnlyRepaint) {
  struct Case {
    const char* what;
    Uint32 type;
    Uint8 windowEvent;
    bool person;
    bool repaints;
  } cases[] = {
      {"the pointer moved", SDL_MOUSEMOTION, 0, true, false},
      {"a key", SDL_KEYDOWN, 0, true, false},
      {"text", SDL_TEXTINPUT, 0, true, false},
      {"the wheel", SDL_MOUSEWHEEL, 0, true, false},
      {"a touch", SDL_FINGERDOWN, 0, true, false},
      {"uncovered", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, false, true},
      {"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, false, true},
      {"moved", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Clock::time_point inputBefore = win->lastInput();
    const int64_t shownBefore = win->frames();
    const Clock::time_point start = Clock::now();
    // The event comes after about 60 ms. A person's input gets a far deadline, so returning within
    // a second proves that the input ended the wait; the others get a short one, since they must
    // wait it out.
    const Clock::time_point until = start + (c.person ? std::chrono::seconds(5) : milliseconds(300));
    SDL_Event e = eventOf(c.type, c.windowEvent, SDL_GetWindowID(win->sdl()));
    // The thread holds its own copy of the event, mutable because SDL_PushEvent takes a non-const
    // pointer. SDL allows pushing from another thread.
    std::thread later([e]() mutable {
      std::this_thread::sleep_for(milliseconds(60));
      SDL_PushEvent(&e);
    });
    const bool woke = win->waitFor(until);
    const Clock::time_point end = Clock::now();
    // Joined before the checks: destroying a thread that is still joinable would end the program.
    later.join();
    EXPECT_EQ(woke, c.person);
    if (c.person) {
      EXPECT_LT(end - start, milliseconds(1000)) << "ended when the input came, not at the deadline";
      EXPECT_GT(win->lastInput(), inputBefore);
      // waitFor() returns on a person's input without calling show(), so the frame count stays
      // put.
      EXPECT_EQ(win->frames(), shownBefore) << "the next frame shows it";
    } else {
      EXPECT_GE(end, until) << "waited to the end";
      EXPECT_EQ(win->lastInput(), inputBefore);
      // Uncovering and resizing set the repaint flag, so waitFor() shows one frame and goes on
      // waiting. A move sets nothing, and the count stays the same.
      EXPECT_EQ(win->frames(), shownBefore + (c.repaints ? 1 : 0));
      if (c.repaints) {
        EXPECT_TRUE(win->lastShown().whole) << "the whole window, at once";
      }
    }
    // Takes whatever is still queued, so that it cannot end or repaint the next case's wait.
    win->pump();
  }
}

TEST_F(WindowWait, TheWindowFollowsEveryFrameWhileTheMicrophoneRecordsOrAQuickVideoPlays) {
  // The answer is checked before and after recording, so the true in between can only come from
  // the microphone.
  EXPECT_FALSE(win->needsEveryFrame(kShownAtRest)) << "a still screen";
  // needsEveryFrame() asks about each listed device, so the name must be in the list for its
  // recording to be seen.
  Microphone::setDevices({"Mic"});
  ASSERT_TRUE(Microphone::start("Mic", false, 2, 8000));
  app.runFrames(2);
  EXPECT_TRUE(win->needsEveryFrame(kShownAtRest)) << "recording";
  Microphone::end("Mic");
  EXPECT_FALSE(win->needsEveryFrame(kShownAtRest)) << "the recording ended";

  VideoPlayer::setResolver([](const std::string& url) {
    // At rest the window shows 50 / 3, about 16.7 frames a second. The rates 30 and 24 are above
    // that and need every frame; 12, given to any other address, is not.
    return VideoSource{true, "", 600, url == "quick.mp4" ? 30.0 : url == "film.mp4" ? 24.0 : 12.0, 0.1};
  });
  struct Case {
    const char* url;
    bool playing;
    bool every;
  } cases[] = {{"quick.mp4", true, true}, {"quick.mp4", false, false}, {"film.mp4", true, true}, {"slides.mp4", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + (c.playing ? " playing" : " paused"));
    auto* v = scene->create("Video")->add<VideoPlayer>();
    v->url = c.url;
    v->play();
    app.advance(0.3);
    // Makes sure the video really started, or the paused case would pass without having tested a
    // pause.
    ASSERT_TRUE(v->isPlaying());
    if (!c.playing) v->pause();
    EXPECT_EQ(win->needsEveryFrame(kShownAtRest), c.every);
    // Every case adds another player to the same scene, so one left playing would still count in
    // the next case.
    v->stop();
    EXPECT_FALSE(win->needsEveryFrame(kShownAtRest));
  }
}

// Two frames' sound fed at once would leave the speakers too little ahead of what they play.
TEST_F(WindowWait, TheWindowFollowsEveryFrameWhileTheSpeakersPlay) {
  // Closes the silent window first; assigning alone would build the new one while the old was
  // still open.
  win.reset();
  win = std::make_unique<front::Window>(front::Window::Options{.width = 640, .height = 360, .sound = true, .microphone = false, .renderer = {}});
  ASSERT_TRUE(win->sound()) << "SDL's dummy sound device";
  auto* a = scene->create("Som")->add<AudioSource>();
  // 8000 samples at 8000 a second last one second: still playing after two frames, over once
  // another 1.2 seconds have passed.
  a->clip = AudioClip::create("bip", 8000, 1, 8000);
  a->play();
  app.runFrames(2);
  EXPECT_TRUE(win->needsEveryFrame(kShownAtRest)) << "a second of sound";
  app.advance(1.2);
  EXPECT_FALSE(win->needsEveryFrame(kShownAtRest)) << "it ended";
  // The window owns the audio output, so it goes before SDL's audio is shut down beneath it.
  win.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
