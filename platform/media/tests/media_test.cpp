// The microphone and video stand-ins: recording a test signal on game time (device list, permission,
// looping) and a video player's preparation, playback, seeking and events.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/media/media.h"
#include "platform/core/statics.h"

using namespace plat;

namespace {

// One step is 20 ms in microseconds, so 50 frames make a second; the frame counts and expected
// times below rest on this.
constexpr Micros kFrame = 20000;

class MediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fields are read here as: loads or not, error text, frame count, frames per second,
    // seconds until ready. The short video thus has 60 / 30 = 2 s of pictures and is ready 0.1 s
    // (5 frames) after it is asked for; the broken one fails after the same delay.
    VideoPlayer::setResolver([](const std::string& url) {
      if (url == "http://x/videos/curto.mp4") return VideoSource{true, "", 60, 30, 0.1};
      if (url == "http://x/videos/quebrado.mp4") return VideoSource{false, "404 Not Found", 0, 0, 0.1};
      return VideoSource{};  // 300 frames at 30 fps, ready after 0.5 s
    });
    // The builder runs when the scene loads, and only then is the player pointer set. Each handler
    // adds a line with its time, so one comparison of the list checks which events came, in what
    // order and when.
    Registry::addScene("V", [this](Scene& s) {
      player = s.create("VideoP")->add<VideoPlayer>();
      player->url = "http://x/videos/curto.mp4";
      player->prepareCompleted.add([this](VideoPlayer&) { events.push_back("prepared@" + ms()); });
      player->errorReceived.add([this](VideoPlayer&, const std::string& m) { events.push_back("error " + m + "@" + ms()); });
      player->loopPointReached.add([this](VideoPlayer& v) {
        events.push_back("end@" + ms() + " frame " + std::to_string(v.frame()));
      });
    });
    eng.loadSceneNow("V");
    eng.frame(kFrame);
    // Taken after the first frame, so that event times count from the start of the test body and
    // not from the engine's start.
    t0 = eng.now();
  }
  void TearDown() override {
    // The registered scene builder captures this fixture, so it must not outlive the test.
    Registry::clear();
    Statics::resetAll();
  }
  // Whole milliseconds since t0: five frames are 100000 microseconds and give "100".
  std::string ms() const { return std::to_string((eng.now() - t0) / 1000); }

  Engine eng;
  Micros t0 = 0;
  VideoPlayer* player = nullptr;
  std::vector<std::string> events;
};

// ---------------------------------------------------------------- microphone

TEST_F(MediaTest, RecordingFillsTheClipWithTheSignalAsTimePasses) {
  // The signal is the time itself, so each recorded sample tells when it was taken: sample i
  // should hold i / rate.
  Microphone::setSignal([](double t) { return static_cast<float>(t); });
  AudioClip clip = Microphone::start("", false, 1, 8000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip.samples(), 8000);
  EXPECT_EQ(clip.channels(), 1);
  eng.runFrames(12);  // 0.24 s
  EXPECT_TRUE(Microphone::isRecording(""));
  // 0.24 s * 8000 Hz = 1920. The position is the next sample to be written, so 1919 is the last
  // one filled and 1920 still holds zero.
  EXPECT_EQ(Microphone::getPosition(""), 1920);
  EXPECT_EQ(clip.data()[1919], static_cast<float>(1919 / 8000.0));
  EXPECT_EQ(clip.data()[1920], 0);  // not yet
  eng.runFrames(38);                // 1 s: full, and a recording that does not loop stops
  EXPECT_FALSE(Microphone::isRecording(""));
  // Once the recording has stopped the position reads 0, not the 8000 samples it reached.
  EXPECT_EQ(Microphone::getPosition(""), 0);
  EXPECT_EQ(clip.data()[7999], static_cast<float>(7999 / 8000.0));
}

TEST_F(MediaTest, LoopingRecordingWrapsAndEndKeepsTheSamples) {
  Microphone::setSignal([](double t) { return static_cast<float>(t); });
  AudioClip clip = Microphone::start("Built-in Microphone", true, 1, 1000);
  // 1100 samples went into a clip of 1000, so the position is 1100 - 1000 = 100. Samples 0 to 99
  // hold the second lap, and those from 100 on still hold the first.
  eng.runFrames(55);  // 1.1 s
  // Started by its name but asked for with an empty one: both reach the same device.
  EXPECT_TRUE(Microphone::isRecording(""));
  EXPECT_EQ(Microphone::getPosition(""), 100);
  EXPECT_EQ(clip.data()[99], static_cast<float>(1.099));  // second lap
  EXPECT_EQ(clip.data()[100], static_cast<float>(0.1));   // still the first
  Microphone::end("");
  EXPECT_FALSE(Microphone::isRecording(""));
  // Five more frames would write samples 100 to 199 if the recording still ran, and sample 100
  // would become 1.1.
  eng.runFrames(5);
  EXPECT_EQ(clip.data()[100], static_cast<float>(0.1));
}

TEST_F(MediaTest, DefaultSignalIsA440HzSine) {
  AudioClip clip = Microphone::start("", false, 1, 44100);
  // 0.1 s fills 4410 samples, which is 44 whole periods of the sine; the rest of the clip is not
  // looked at.
  eng.runFrames(5);
  float peak = 0;
  for (int i = 0; i < 4410; ++i) {
    EXPECT_NEAR(clip.data()[static_cast<size_t>(i)], 0.3 * std::sin(2 * M_PI * 440 * i / 44100.0), 1e-6);
    peak = std::max(peak, std::abs(clip.data()[static_cast<size_t>(i)]));
  }
  EXPECT_NEAR(peak, 0.3f, 1e-3);
}

TEST_F(MediaTest, RecordingNeedsADeviceAndThePermission) {
  struct Case {
    const char* name;
    std::function<void()> set;
    std::string device;
    bool records;
  };
  // Each setup runs right after a reset of the statics, so no device list, platform or permission
  // carries over from the case before. "unknown device" therefore changes nothing and relies on
  // the default list having no "USB Mic".
  const std::vector<Case> cases = {
      {"empty device list", [] { Microphone::setDevices({}); }, "", false},
      {"unknown device", [] {}, "USB Mic", false},
      {"named device", [] { Microphone::setDevices({"A", "USB Mic"}); }, "USB Mic", true},
      {"Android without the permission", [] { Device::setPlatform(RuntimePlatform::Android); }, "", false},
      {"Android after a granted request",
       [] {
         Device::setPlatform(RuntimePlatform::Android);
         Device::requestPermission(Microphone::kPermission);
       },
       "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Statics::resetAll();
    c.set();
    AudioClip clip = Microphone::start(c.device, false, 1, 8000);
    // A refused start gives an empty clip, which converts to false.
    EXPECT_EQ(static_cast<bool>(clip), c.records);
    // Two frames are 0.04 s of a 1 s clip, so an accepted recording is still running when it is
    // checked.
    eng.runFrames(2);
    EXPECT_EQ(Microphone::isRecording(c.device), c.records);
  }
  Microphone::setDevices({});
  EXPECT_TRUE(Microphone::devices().empty());
}

// ---------------------------------------------------------------- video

TEST_F(MediaTest, VideoPreparesPlaysAndReachesItsEnd) {
  // -1 stands for no current frame as long as nothing is prepared.
  EXPECT_EQ(player->frame(), -1);
  player->prepare();
  eng.runFrames(4);
  EXPECT_FALSE(player->isPrepared());
  eng.runFrames(1);  // 0.1 s
  ASSERT_TRUE(player->isPrepared());
  EXPECT_EQ(player->frameCount(), 60);
  EXPECT_EQ(player->frameRate(), 30);
  EXPECT_FALSE(player->isPlaying());

  player->play();
  // 1 s * 30 fps = frame 30. The pause that follows lasts 0.2 s, in which a running video would
  // move on by 6 frames.
  eng.runFrames(50);  // 1 s: frame 30
  EXPECT_EQ(player->frame(), 30);
  player->pause();
  eng.runFrames(10);
  EXPECT_EQ(player->frame(), 30);
  // Play after a seek goes on from frame 55. Eight steps add 0.16 * 30 = 4.8 frames, still within
  // frame 59; the ninth makes it 5.4, which reaches the count of 60 and ends playback on the last
  // frame.
  player->setFrame(55);
  player->play();
  eng.runFrames(8);  // 0.16 s: frame 59, the last
  EXPECT_TRUE(player->isPlaying());
  eng.runFrames(1);  // 0.18 s: frame 60 would be past the end
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 59);
  // 5 + 50 + 10 + 8 + 1 = 74 frames of 20 ms give 1480 ms.
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@100", "end@1480 frame 59"}));
}

TEST_F(MediaTest, PlayWithoutPrepareStartsWhenReady) {
  player->url = "http://x/videos/longo.mp4";  // the default: 300 frames, ready after 0.5 s
  player->play();
  eng.runFrames(25);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frameCount(), 300);
  // Playback time starts when the video is ready, not at the call to play: frame 0 at 0.5 s, then
  // 0.1 s * 30 = 3.
  EXPECT_EQ(player->frame(), 0);
  eng.runFrames(5);
  EXPECT_EQ(player->frame(), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@500"}));
}

TEST_F(MediaTest, LoopingVideoRaisesLoopPointAndGoesOn) {
  player->isLooping = true;
  player->play();
  eng.runFrames(5 + 100);  // ready, then 2 s: frame 60 is frame 0 again
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 0);
  eng.runFrames(5);
  EXPECT_EQ(player->frame(), 3);
  // The handler already sees the wrapped frame 0, whereas a video that does not loop reports its
  // last frame.
  EXPECT_EQ(events, (std::vector<std::string>{"prepared@100", "end@2100 frame 0"}));
}

TEST_F(MediaTest, ErrorEventAndSwitchingThePlayerOff) {
  // The error handler switches the player's object off, as a screen closing the video does.
  player->errorReceived.add([](VideoPlayer& v, const std::string&) { v.gameObject()->setActive(false); });
  player->url = "http://x/videos/quebrado.mp4";
  // Emptied so that the URL found in the log below can only come from this attempt.
  clearLog();
  player->play();
  // Twice the 0.1 s delay: the error must come once, and its handler switches off the very player
  // that is raising it.
  eng.runFrames(10);
  EXPECT_EQ(events, (std::vector<std::string>{"error 404 Not Found@100"}));
  EXPECT_FALSE(player->isPrepared());
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(logContains("quebrado.mp4"));

  // Back on with a good video; switching off in the middle lets the video go.
  player->gameObject()->setActive(true);
  player->url = "http://x/videos/curto.mp4";
  player->play();
  // Five frames to get ready and five of playing; the earlier failure does not stick to the
  // player.
  eng.runFrames(10);
  EXPECT_TRUE(player->isPlaying());
  player->gameObject()->setActive(false);
  EXPECT_FALSE(player->isPrepared());
  EXPECT_EQ(player->frame(), -1);
  player->prepare();  // refused while off
  player->gameObject()->setActive(true);
  // Ten frames are twice the delay, so a request that had merely been put off until the object
  // came back would show here.
  eng.runFrames(10);
  EXPECT_FALSE(player->isPrepared());
}

}  // namespace
