// Audio on game time: sources play, pause, seek, stop and end with the clock, one-shots overlay,
// delayed starts, clips from the manifest (a missing one plays for 0 s) and the audio log.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/store/assets.h"
#include "platform/media/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

using namespace plat;

namespace {

constexpr Micros kFrame = 20000;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets().addClip("Sons/um", 1.0);
    assets().addClip("Sons/curto", 0.1);
    Registry::addScene("S", [this](Scene& s) {
      fx = s.create("Efeitos_Audio")->add<AudioSource>();
      fx->playOnAwake = false;
      fx->clip = AudioClip::load("Sons/um");
      music = s.create("Musica")->add<AudioSource>();
      music->clip = AudioClip::load("Sons/curto");
      music->loop = true;
    });
    eng.loadSceneNow("S");
    eng.frame(kFrame);
    clearAudioLog();
  }
  void TearDown() override {
    Registry::clear();
    Statics::resetAll();
  }
  // The log as "kind clip@ms" for the source `name`.
  static std::vector<std::string> logOf(const std::string& name) {
    std::vector<std::string> out;
    for (auto& e : audioLog())
      if (e.source == name)
        out.push_back(std::string(audioEventKindName(e.kind)) + " " + e.clip + "@" +
                      std::to_string(static_cast<long>(std::llround(e.time * 1000))));
    return out;
  }
  Engine eng;
  AudioSource* fx = nullptr;
  AudioSource* music = nullptr;
};

TEST_F(AudioTest, PlayAdvancesWithGameTimeAndStopsAtTheClipsEnd) {
  fx->play();  // at 20 ms
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->time(), 0);
  eng.runFrames(25);
  EXPECT_DOUBLE_EQ(fx->time(), 0.5);
  eng.runFrames(24);
  EXPECT_TRUE(fx->isPlaying());
  eng.runFrames(1);  // 1 s after the start
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_EQ(fx->time(), 0);
  EXPECT_EQ(logOf("Efeitos_Audio"), (std::vector<std::string>{"play Sons/um@20", "end Sons/um@1020"}));

  // The looping source that played on awake wraps around its 0.1 s clip.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.02, 1e-9);  // started at 0, 1.02 s ago
}

TEST_F(AudioTest, PausedSourceKeepsItsTimeAndResumes) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> resume;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"unPause", [](AudioSource& s) { s.unPause(); }, "unpause"},
      {"play on a paused source", [](AudioSource& s) { s.play(); }, "unpause"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fx->stop();
    clearAudioLog();
    fx->play();
    eng.runFrames(10);
    fx->pause();
    EXPECT_FALSE(fx->isPlaying());
    eng.runFrames(30);
    EXPECT_DOUBLE_EQ(fx->time(), 0.2);
    c.resume(*fx);
    eng.runFrames(10);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_DOUBLE_EQ(fx->time(), 0.4);
    ASSERT_EQ(audioLog().size(), 3u);
    EXPECT_EQ(audioEventKindName(audioLog()[2].kind), std::string(c.logged));
  }
}

TEST_F(AudioTest, SeekingAndRestarting) {
  fx->play();
  eng.runFrames(5);
  fx->setTime(0.7);  // 0.3 s before the end
  eng.runFrames(14);
  EXPECT_TRUE(fx->isPlaying());
  eng.runFrames(1);
  EXPECT_FALSE(fx->isPlaying());

  fx->setTime(0.5);  // stopped: the next play starts there
  fx->play();
  eng.runFrames(5);
  EXPECT_DOUBLE_EQ(fx->time(), 0.6);
  fx->play();  // playing: starts again from 0
  eng.runFrames(5);
  EXPECT_DOUBLE_EQ(fx->time(), 0.1);
  fx->setTime(5);  // clamped to the clip
  EXPECT_DOUBLE_EQ(fx->time(), 1);
  fx->stop();
  EXPECT_EQ(fx->time(), 0);
  EXPECT_EQ(logOf("Efeitos_Audio").back().substr(0, 4), "stop");
}

TEST_F(AudioTest, OneShotOverlaysWithoutTouchingTheClip) {
  fx->playOneShot(AudioClip::load("Sons/curto"));
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->time(), 0);
  eng.runFrames(4);
  EXPECT_TRUE(fx->isPlaying());
  eng.runFrames(1);  // its 0.1 s are over
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_EQ(fx->clip.name(), "Sons/um");
  EXPECT_EQ(logOf("Efeitos_Audio"), (std::vector<std::string>{"oneshot Sons/curto@20"}));

  fx->playOneShot(AudioClip::load("Sons/um"));
  fx->stop();  // ends one-shots too
  EXPECT_FALSE(fx->isPlaying());
}

TEST_F(AudioTest, MissingClipPlaysForNoTimeAndIsReportedOnce) {
  clearLog();
  AudioClip a = AudioClip::load("Sons/nada");
  AudioClip b = AudioClip::load("Sons/nada");
  EXPECT_TRUE(a.missing());
  EXPECT_EQ(a.length(), 0);
  fx->clip = a;
  fx->play();
  eng.frame(kFrame);
  EXPECT_FALSE(fx->isPlaying());
  fx->clip = b;
  fx->play();
  eng.frame(kFrame);
  EXPECT_EQ(logOf("Efeitos_Audio"), (std::vector<std::string>{"play Sons/nada@20", "end Sons/nada@40",
                                                              "play Sons/nada@40", "end Sons/nada@60"}));
  long reports = std::count_if(logLines().begin(), logLines().end(),
                               [](const std::string& l) { return l.find("Sons/nada") != std::string::npos; });
  EXPECT_EQ(reports, 1);
}

// The names clips were asked for by: the app's own files that the screens built so far use (a
// recording or a downloaded sound is none of them), forgotten with the statics.
TEST_F(AudioTest, ClipsAskedForByNameAreRememberedUntilTheStaticsReset) {
  AudioClip::ofLength("Sons/lista", 0.5);
  AudioClip::load("Sons/nada");
  AudioClip::create("Gravacao", 100, 1, 44100);
  AudioClip::encoded("baixado", 1.0, "bytes");
  EXPECT_EQ(AudioClip::named(), (std::vector<std::string>{"Sons/curto", "Sons/lista", "Sons/nada", "Sons/um"}));
  Statics::resetAll();
  EXPECT_TRUE(AudioClip::named().empty());
}

TEST_F(AudioTest, DelayedStartsSoundWhenDue) {
  struct Case {
    const char* name;
    std::function<void()> start;
  };
  const std::vector<Case> cases = {
      {"seconds", [&] { fx->playDelayed(0.1); }},
      {"samples at 44100 Hz", [&] { fx->play(uint64_t{4410}); }},
      {"scheduled on the audio clock", [&] { fx->playScheduled(dspTime() + 0.1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fx->stop();
    clearAudioLog();
    double t0 = eng.time();
    c.start();
    eng.runFrames(4);
    EXPECT_EQ(fx->time(), 0);
    EXPECT_TRUE(audioLog().empty());
    eng.runFrames(6);  // 0.1 s after the due time
    EXPECT_DOUBLE_EQ(fx->time(), 0.1);
    ASSERT_EQ(audioLog().size(), 1u);
    EXPECT_NEAR(audioLog()[0].time, t0 + 0.1, 1e-9);
  }
}

TEST_F(AudioTest, SwitchingOffStopsAndPlayOnAwakeStartsAgain) {
  music->gameObject()->setActive(false);
  EXPECT_FALSE(music->isPlaying());
  music->play();  // refused while off
  eng.runFrames(3);
  music->gameObject()->setActive(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->time(), 0);
  EXPECT_EQ(logOf("Musica"), (std::vector<std::string>{"stop Sons/curto@20", "play Sons/curto@80"}));
}

TEST_F(AudioTest, ListenerPauseHoldsEverySource) {
  fx->play();
  eng.runFrames(5);
  AudioListener::setPaused(true);
  eng.runFrames(20);
  EXPECT_DOUBLE_EQ(fx->time(), 0.1);
  AudioListener::setPaused(false);
  eng.runFrames(5);
  EXPECT_DOUBLE_EQ(fx->time(), 0.2);
}

TEST_F(AudioTest, ClipAtPointPlaysOnATemporaryObject) {
  AudioSource::playClipAtPoint(AudioClip::load("Sons/curto"), {1, 2, 0});
  ASSERT_NE(eng.find("One shot audio"), nullptr);
  EXPECT_EQ(eng.find("One shot audio")->position(), Vec3(1, 2, 0));
  eng.runFrames(5);
  EXPECT_EQ(eng.find("One shot audio"), nullptr);
  EXPECT_EQ(logOf("One shot audio"), (std::vector<std::string>{"play Sons/curto@20", "end Sons/curto@120"}));
}

TEST(AudioClipData, SamplesWrapAroundAndGiveTheLength) {
  AudioClip c = AudioClip::create("voz", 4, 2, 8);  // 4 frames of 2 channels at 8 Hz
  EXPECT_DOUBLE_EQ(c.length(), 0.5);
  EXPECT_TRUE(c.setData({1, 2, 3, 4, 5, 6}, 3));  // frame 3, then around to frames 0 and 1
  std::vector<float> out(8);
  EXPECT_TRUE(c.getData(out, 0));
  EXPECT_EQ(out, (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));
  AudioClip copy = c;
  copy.setData({9}, 2);
  EXPECT_EQ(c.data()[4], 9);  // copies name the same clip
  std::vector<float> none(2);
  EXPECT_FALSE(AudioClip::ofLength("x", 1).getData(none, 0));
  EXPECT_FALSE(AudioClip().getData(none, 0));
}

}  // namespace
