// Sound: decoding WAV and MP3 (and refusing anything else), the mixer following the sources on
// game time, and the audio device's output (SDL's disk driver) holding the clip that played.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/front/mic.h"
#include "platform/front/sound.h"
#include "platform/media/media.h"
#include "platform/media/mp3.h"
#include "platform/media/wav.h"
#include "platform/store/assets.h"
#include "support/fixture.h"

using namespace plat;

namespace {

std::vector<float> sine(double seconds, int rate, float amp = 0.5f) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = amp * static_cast<float>(std::sin(2 * M_PI * 440 * i / rate));
  return s;
}

// The first and last frames (stereo) whose left sample is not silent; -1 when all are.
std::pair<long, long> soundingSpan(const std::vector<float>& stereo, float floor = 1e-3f) {
  long first = -1, last = -1;
  for (size_t i = 0; i < stereo.size() / 2; ++i)
    if (std::fabs(stereo[2 * i]) > floor) {
      if (first < 0) first = static_cast<long>(i);
      last = static_cast<long>(i);
    }
  return {first, last};
}

TEST(Decode, WavAndMp3DecodeAndOtherBytesAreRefusedWithAReason) {
  std::string error;
  auto wav = front::decodeSound(encodeWav(sine(0.5, 22050), 1, 22050), error);
  ASSERT_TRUE(wav) << error;
  EXPECT_EQ(wav->rate, 22050);
  EXPECT_NEAR(wav->seconds(), 0.5, 1e-3);
  auto mp3 = front::decodeSound(silentMp3(1.0), error);
  ASSERT_TRUE(mp3) << error;
  EXPECT_EQ(mp3->rate, 44100);
  EXPECT_NEAR(mp3->seconds(), 1.0, 0.06);
  for (std::string bad : {std::string("OggS not a wav"), std::string("RIFF\x10\0\0\0WAVEjunk", 16), std::string()}) {
    error.clear();
    EXPECT_FALSE(front::decodeSound(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

class Mixing : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::addScene("Som", [](Scene& s) { s.create("Falante")->add<AudioSource>()->playOnAwake = false; });
    app.load("Som");
    src = engine().find("Falante")->get<AudioSource>();
    clip = AudioClip::create("teste", 22050 / 2, 1, 22050);  // 0.5 s
    clip.setData(sine(0.5, 22050), 0);
    src->clip = clip;
  }
  // Runs `seconds` of frames, mixing each.
  std::vector<float> run(double seconds) {
    std::vector<float> all, part;
    for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
      app.runFrames(1);
      mixer.mix(0.02, part);
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }
  // Feeds the device `n` frames of 0.02 s, each after `each(i)`; `paced`: at the wall clock's pace
  // (the disk driver plays at it), else as fast as they come.
  void feed(front::AudioOut& out, int n, bool paced, const std::function<void(int)>& each = {}) {
    auto tick = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
      if (each) each(i);
      app.runFrames(1);
      out.frame(0.02);
      if (!paced) continue;
      tick += std::chrono::milliseconds(20);
      std::this_thread::sleep_until(tick);
    }
  }
  TestApp app;
  AudioSource* src = nullptr;
  AudioClip clip;
  front::Mixer mixer;
};

TEST_F(Mixing, AClipSoundsForItsLengthAtItsVolumeAndPauseHoldsIt) {
  run(0.1);
  src->volume = 0.5f;
  src->play();
  auto out = run(1.0);
  auto [first, last] = soundingSpan(out);
  ASSERT_GE(first, 0);
  EXPECT_NEAR((last - first) / 44100.0, 0.5, 0.005);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.25f, 0.01f);

  src->play();
  run(0.2);
  src->pause();
  auto paused = run(0.3);
  EXPECT_EQ(soundingSpan(paused).first, -1);
  src->unPause();
  auto rest = run(0.6);
  auto [f2, l2] = soundingSpan(rest);
  EXPECT_NEAR((l2 - f2) / 44100.0, 0.3, 0.03);  // what was left of the clip
}

// The mixer keeps the sources it found until the scenes change: each change below, made after it
// ran, is heard (or goes quiet) in the next frames.
TEST_F(Mixing, SourcesMadeOrChangedAfterTheMixerRanAreHeardAndDestroyedOnesGoQuiet) {
  Registry::addScene("Mais", [this](Scene& s) {
    auto* a = s.create("Outro")->add<AudioSource>();
    a->clip = clip;
  });
  auto playing = [this](AudioSource* a) {
    a->clip = clip;
    a->play();
  };
  auto oneFrame = [this] {
    std::vector<float> part;
    app.runFrames(1);
    mixer.mix(0.02, part);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool heard;
  };
  const std::vector<Case> cases = {
      {"a source on an object made now",
       [&] { playing(engine().activeScene()->create("Tarde")->add<AudioSource>()); }, true},
      {"a source on an object switched back on",
       [&] {
         src->go().setActive(false);
         oneFrame();
         src->go().setActive(true);
         playing(src);
       },
       true},
      {"a source of a scene loaded now", [&] { engine().loadSceneNow("Mais", LoadMode::Additive); }, true},
      {"a playing source destroyed", [&] {
         playing(src);
         oneFrame();
         engine().destroy(engine().find("Falante"));
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run(0.6);  // the mixer has run, nothing sounds
    c.change();
    auto out = run(0.3);
    EXPECT_EQ(soundingSpan(out).first >= 0, c.heard);
  }
}

TEST_F(Mixing, AClipWithoutAFileIsSilentWithOneLogLine) {
  auto dir = std::filesystem::temp_directory_path() / ("zelto-som-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Sons");
  std::ofstream(dir / "Sons/texto.wav") << "just some text";
  front::setAssetFolder(dir.string());
  for (const char* name : {"Sons/texto", "Sons/sumido"}) {
    SCOPED_TRACE(name);
    assets().addClip(name, 0.3);
    src->clip = AudioClip::load(name);
    clearLog();
    src->play();
    auto out = run(0.5);
    src->play();
    run(0.5);
    EXPECT_EQ(soundingSpan(out).first, -1);
    int lines = 0;
    for (const auto& l : logLines()) lines += l.find("is silent") != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
  front::setAssetFolder("");
  std::filesystem::remove_all(dir);
}

// Restarts SDL's audio on another driver (the environment is read when audio starts).
void audioDriver(const char* name) {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  setenv("SDL_AUDIODRIVER", name, 1);
}

// Restarts SDL's audio on the disk driver, which writes what the device plays to the file returned.
std::filesystem::path diskDriver() {
  auto file = std::filesystem::temp_directory_path() / ("zelto-disk-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  audioDriver("disk");
  return file;
}

// How long the left channel of what the disk driver wrote to `file` (removed) is not silent.
double loudSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  std::filesystem::remove(file);
  long loud = 0;
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    int16_t v;
    std::memcpy(&v, &bytes[i], 2);
    loud += std::fabs(v / 32768.0f) > 1e-3f;
  }
  return loud / 44100.0;
}

// The disk driver writes what the device plays to a file, at the pace of the wall clock.
TEST_F(Mixing, TheDevicesOutputHoldsTheClip) {
  const auto file = diskDriver();
  {
    front::AudioOut out;
    ASSERT_TRUE(out.ok());
    feed(out, 60, true, [&](int i) {
      if (i == 5) src->play();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  audioDriver("dummy");
  // Counted, not spanned: where a late frame left the device nothing, it played silence.
  const double loud = loudSeconds(file);
  ASSERT_GT(loud, 0) << "the device played silence only";
  EXPECT_NEAR(loud, 0.5, 512 / 44100.0);
}

// The device's thread wakes every few milliseconds while it is open: after two quiet seconds it is
// closed, a touch or a sound opens it again, and what sounds then is played whole.
TEST_F(Mixing, TheDeviceClosesWhileAllIsQuietAndOpensForTheNextSound) {
  const auto file = diskDriver();
  {
    front::AudioOut out;
    ASSERT_TRUE(out.open());
    auto quiet = [&](int frames) { feed(out, frames, false); };
    quiet(99);
    EXPECT_TRUE(out.open()) << "closed before two quiet seconds";
    quiet(2);
    EXPECT_FALSE(out.open());
    EXPECT_TRUE(out.ok());
    out.wake();
    EXPECT_TRUE(out.open()) << "a touch did not open it";
    quiet(101);
    EXPECT_FALSE(out.open());
    src->play();
    // Open after each frame from the first on.
    feed(out, 40, true, [&](int i) {
      if (i > 0) {
        EXPECT_TRUE(out.open()) << "frame " << i - 1;
      }
    });
    EXPECT_TRUE(out.open());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  audioDriver("dummy");
  // The driver starts its file again when the device opens: it holds what played after the sound began.
  EXPECT_NEAR(loudSeconds(file), 0.5, 512 / 44100.0);
}


TEST_F(Mixing, WithoutAnAudioDeviceTheAppIsSilentAndSaysSoOnce) {
  audioDriver("no-such-driver");
  clearLog();
  {
    front::AudioOut out;
    EXPECT_FALSE(out.ok());
    src->play();
    for (int i = 0; i < 10; ++i) {
      app.runFrames(1);
      out.frame(0.02);
    }
  }
  int lines = 0;
  for (const auto& l : logLines()) lines += l.find("front: no audio") != std::string::npos;
  EXPECT_EQ(lines, 1);
  audioDriver("dummy");
}

TEST_F(Mixing, WithoutACaptureDeviceTheMicrophoneListIsEmpty) {
  audioDriver("no-such-driver");
  {
    front::MicCapture mic;
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_FALSE(Microphone::start("", false, 1, 44100));
    mic.frame();
  }
  audioDriver("dummy");
}

// The disk driver captures from a file: what it holds ends up in the recording's clip.
TEST_F(Mixing, WhatTheCaptureDeviceHearsIsRecordedIntoTheClip) {
  auto in = std::filesystem::temp_directory_path() / ("zelto-mic-" + std::to_string(::getpid()) + ".raw");
  std::vector<float> heard = sine(3, 44100, 0.4f);
  std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(heard.data()),
                                            static_cast<std::streamsize>(heard.size() * sizeof(float)));
  audioDriver("disk");
  setenv("SDL_DISKAUDIOFILEIN", in.c_str(), 1);
  {
    front::MicCapture mic;
    ASSERT_EQ(Microphone::devices().size(), 1u);
    AudioClip rec = Microphone::start("", false, 2, 22050);
    ASSERT_TRUE(rec);
    auto tick = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) {  // one second on the wall clock
      mic.frame();
      app.runFrames(1);
      tick += std::chrono::milliseconds(20);
      std::this_thread::sleep_until(tick);
    }
    Microphone::end("");
    // The second half second of the recording holds the captured sine (0.4 at its peaks).
    std::vector<float> part(11025);
    ASSERT_TRUE(rec.getData(part, 5512));
    float peak = 0;
    for (float v : part) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.4f, 0.02f);
  }
  unsetenv("SDL_DISKAUDIOFILEIN");
  audioDriver("dummy");
  std::filesystem::remove(in);
}

}  // namespace
