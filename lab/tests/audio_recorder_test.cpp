// The stand-alone voice recorder driven through its buttons.
#include <gtest/gtest.h>

#include <string>

#include "lab/audio_recorder.h"
#include "lab/scenes.h"
#include "platform/media/media.h"
#include "platform/media/wav.h"
#include "platform/store/files.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

using lab::AudioRecorder;

namespace {

// Loads the recorder scene and runs two frames so that its components are set up before the first
// tap. The driver holds a reference to app, so app must stay declared before it.
struct Gravador {
  plat::TestApp app;
  plat::Driver d{app};
  Gravador() {
    lab::registerScenes();
    app.load(lab::kCenaGravador);
    app.runFrames(2);
  }
  // Registrations are global, so they are emptied before the next test registers its own.
  ~Gravador() { plat::Registry::clear(); }
  AudioRecorder& g() { return *d.find("Gravador")->get<AudioRecorder>(); }
};

// Reads four bytes, lowest first. The step through uint8_t keeps a byte above 127 from turning
// negative: AC 58 01 00 gives 88236.
uint32_t le32(const std::string& b, size_t i) {
  return uint32_t(uint8_t(b[i])) | uint32_t(uint8_t(b[i + 1])) << 8 | uint32_t(uint8_t(b[i + 2])) << 16 |
         uint32_t(uint8_t(b[i + 3])) << 24;
}

// The presets are tapped in one scene, so each has to replace the time and label left by the one
// before it.
TEST(Gravador, PresetsSetTheTimeAndLabelAndHideTheirButton) {
  struct Caso {
    const char* botao;
    float segundos;
    const char* rotulo;
  };
  const Caso casos[] = {
      {"BtnTempo5S", 5, "Time Selected 5 S"},     {"BtnTempo5M", 300, "Time Selected 5 M"},
      {"BtnTempo15M", 900, "Time Selected 15 M"}, {"BtnTempo30M", 1800, "Time Selected 30 M"},
      {"BtnTempo60M", 3600, "Time Selected 60 M"}, {"BtnTempo2H", 7200, "Time Selected 2 H"},
      {"BtnTempo4H", 14400, "Time Selected 4 H"},  {"BtnTempo8H", 28800, "Time Selected 8 H"},
  };
  Gravador t;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    ASSERT_TRUE(t.d.tap(c.botao));
    EXPECT_EQ(t.g().tmerec, c.segundos);
    EXPECT_EQ(t.d.text("RecTimeSelect"), c.rotulo);
    EXPECT_FALSE(t.d.visible(c.botao));
  }
}

TEST(Gravador, RecordingNeedsATimeThenRecordsPlaysPausesAndStops) {
  Gravador t;
  plat::Color cor = t.d.find("RecTimeSelect")->get<plat::Text>()->color;
  ASSERT_TRUE(t.d.tap("BtnGravar"));
  EXPECT_EQ(t.d.text("RecTimeSelect"), "TIME REQUIRED");
  EXPECT_EQ(t.d.find("RecTimeSelect")->get<plat::Text>()->color, AudioRecorder::kCorAviso);
  EXPECT_FALSE(plat::Microphone::isRecording(""));

  ASSERT_TRUE(t.d.tap("BtnTempo5S"));
  EXPECT_EQ(t.d.find("RecTimeSelect")->get<plat::Text>()->color, cor);
  ASSERT_TRUE(t.d.tap("BtnGravar"));
  EXPECT_TRUE(plat::Microphone::isRecording(""));
  EXPECT_FALSE(t.d.visible("RecButtonBG"));
  // Just past the 5 s preset, so no stop button is needed.
  t.app.advance(5.2);  // the recording ends by itself
  EXPECT_FALSE(plat::Microphone::isRecording(""));
  EXPECT_TRUE(t.d.visible("RecButtonBG"));
  // 220500 samples: the clip has the preset's full length.
  EXPECT_EQ(t.g().goAudioSource->clip.samples(), 5 * 44100);

  ASSERT_TRUE(t.d.tap("BtnTocar"));
  EXPECT_TRUE(t.g().goAudioSource->isPlaying());
  EXPECT_FALSE(t.d.visible("PlayButtonBG"));
  ASSERT_TRUE(t.d.tap("BtnPausar"));
  EXPECT_TRUE(t.g().Paused);
  EXPECT_FALSE(t.d.visible("PauseButtonBG"));
  ASSERT_TRUE(t.d.tap("BtnPausar"));  // a second pause plays again
  EXPECT_FALSE(t.g().Paused);
  EXPECT_TRUE(t.d.visible("PauseButtonBG"));
  EXPECT_TRUE(t.g().goAudioSource->isPlaying());

  // Pause during a recording stops it.
  ASSERT_TRUE(t.d.tap("BtnGravar"));
  EXPECT_TRUE(plat::Microphone::isRecording(""));
  ASSERT_TRUE(t.d.tap("BtnPausar"));
  EXPECT_FALSE(plat::Microphone::isRecording(""));
  // The press was spent on stopping the microphone, so it must not also leave playback marked as
  // paused.
  EXPECT_FALSE(t.g().Paused);
}

TEST(Gravador, SavesASixteenBitWavInThePrivateFolder) {
  plat::TestApp app;
  plat::AudioClip clip = plat::AudioClip::create("c", 44100, 1, 44100);
  std::vector<float> amostras(44100, 0.0f);
  amostras[0] = 0.5f;
  amostras[1] = -0.5f;
  clip.setData(amostras, 0);
  ASSERT_TRUE(AudioRecorder::Save("myFile", clip));
  auto bytes = plat::files().read("myFile.wav");
  ASSERT_TRUE(bytes);
  // A 44-byte header and 44100 samples of two bytes. The size at byte 4 leaves out the first 8
  // bytes, giving 88236; the one at byte 40 counts samples only, giving 88200.
  EXPECT_EQ(bytes->size(), 88244u);
  EXPECT_EQ(bytes->substr(0, 4), "RIFF");
  EXPECT_EQ(le32(*bytes, 4), 88236u);
  EXPECT_EQ(le32(*bytes, 40), 88200u);
  // 0.5 times 32767 is 16383.5 and the fraction is dropped; rounding would give 16384. The
  // negative sample is cut towards zero as well.
  EXPECT_EQ(int16_t(uint16_t(uint8_t((*bytes)[44]) | uint8_t((*bytes)[45]) << 8)), 16383);
  EXPECT_EQ(int16_t(uint16_t(uint8_t((*bytes)[46]) | uint8_t((*bytes)[47]) << 8)), -16383);
  // ".wav" is not added twice; a null clip saves nothing.
  EXPECT_TRUE(AudioRecorder::Save("Other.WAV", clip));
  EXPECT_TRUE(plat::files().exists("Other.WAV"));
  EXPECT_FALSE(AudioRecorder::Save("nada", plat::AudioClip()));
}

TEST(Gravador, EightHourPresetGrowsItsBufferAsItRecords) {
  Gravador t;
  ASSERT_TRUE(t.d.tap("BtnTempo8H"));
  ASSERT_TRUE(t.d.tap("BtnGravar"));
  t.app.advance(2.0);
  const plat::AudioClip& clip = t.g().goAudioSource->clip;
  // The clip reports its full length, 1270080000 samples, which still fits an int.
  EXPECT_EQ(clip.samples(), 28800 * 44100);
  EXPECT_LE(clip.data().size(), 3u * 44100u);  // what was recorded, not eight hours up front
  ASSERT_TRUE(t.d.tap("BtnParar"));
  ASSERT_TRUE(t.d.tap("BtnSalvar"));
  auto bytes = plat::files().read("myFile.wav");
  ASSERT_TRUE(bytes);
  // Two seconds were recorded, so the file must stay under three seconds' worth, 264644 bytes,
  // whatever length the clip reports.
  EXPECT_LT(bytes->size(), 44u + 2u * 3u * 44100u);
}

TEST(Gravador, TrimSilenceDropsQuietEnds) {
  plat::AudioClip clip = plat::AudioClip::create("c", 6, 1, 44100);
  clip.setData({0.0f, 0.01f, 0.5f, -0.02f, 0.3f, 0.0f}, 0);
  // A sample equal to the limit counts as quiet, so 0.0 and 0.01 go from the front and 0.0 from
  // the end: six samples become three.
  plat::AudioClip curto = AudioRecorder::TrimSilence(clip, 0.01f);
  EXPECT_EQ(curto.name(), "TempClip");
  EXPECT_EQ(curto.data(), (std::vector<float>{0.5f, -0.02f, 0.3f}));
}

}  // namespace
