/*
 * Records from the microphone into the clip of one audio source, plays that clip back and saves it
 * as WAV, showing and hiding buttons to match. A preset sets tmerec, Record starts the microphone
 * for that many seconds, and Update polls the microphone to notice when recording has ended. The
 * flags micRecording, Playing and Paused tie the button handlers together. A preset has to come
 * before Record, which otherwise shows a warning instead of recording.
 */
#include "lab/audio_recorder.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/media.h"
#include "platform/media/wav.h"
#include "platform/store/files.h"
#include "platform/text/text.h"

namespace lab {

int AudioRecorder::HEADER_SIZE = 44;

namespace {
constexpr int kFrequencia = 44100;

void mostra(const plat::Obj& o, bool on) {
  if (plat::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

void AudioRecorder::Start() {
  done = false;
  if (RecTimeSelect) TextColor = RecTimeSelect->color;
  HEADER_SIZE = 44;
}

void AudioRecorder::Update() {
  // The microphone has the last word: whatever a button handler left in micRecording is replaced
  // here at the next update.
  micRecording = plat::Microphone::isRecording("");
  if (!micRecording) {
    mostra(RecButtonBG, true);
    recording = false;
    // This branch runs on each update while the microphone is idle; done keeps the closing note
    // from being logged again until a recording clears the flag.
    if (!done) {
      notaFim();
      done = true;
    }
    // Brings the play button back when a sound has run to its end. A paused source is not playing
    // either, so Paused has to be ruled out.
    if (goAudioSource && !goAudioSource->isPlaying() && !Paused) mostra(PlayButtonBG, true);
  } else {
    done = false;
  }
}

void AudioRecorder::notaFim() {
  plat::log("recorder: recording ended after " + std::to_string(plat::engine().time() - tmestart) + " s");
}

void AudioRecorder::Record() {
  Playing = Paused = false;
  micRecording = true;
  done = false;
  tmestart = static_cast<float>(plat::engine().time());
  // tmerec is 0 until a preset has been chosen.
  if (tmerec != 0) {
    if (goAudioSource)
      goAudioSource->clip = plat::Microphone::start("", false, static_cast<int>(tmerec), kFrequencia);
    recording = true;
  } else if (RecTimeSelect) {
    RecTimeSelect->text = "TIME REQUIRED";
    TextColor = RecTimeSelect->color;
    RecTimeSelect->color = kCorAviso;
  }
  mostra(RecButtonBG, false);
  mostra(PlayButtonBG, true);
  mostra(PauseButtonBG, true);
}

void AudioRecorder::StopRecord() {
  micRecording = false;
  notaFim();
  plat::Microphone::end("");
}

void AudioRecorder::Play() {
  // Recording ends first, so that playback does not run on a clip still being filled.
  if (micRecording) StopRecord();
  Playing = true;
  if (Paused) {
    Paused = false;
    mostra(PauseButtonBG, true);
  }
  if (goAudioSource) goAudioSource->play();
  mostra(PlayButtonBG, false);
}

void AudioRecorder::StopPlay() {
  Playing = false;
  if (goAudioSource) goAudioSource->stop();
  mostra(PlayButtonBG, true);
}

void AudioRecorder::Stop() {
  Playing = Paused = false;
  mostra(RecButtonBG, true);
  mostra(PauseButtonBG, true);
  mostra(PlayButtonBG, true);
  // micRecording picks between ending the microphone and stopping playback, so it is cleared after
  // this choice and not with the other flags above.
  if (micRecording)
    plat::Microphone::end("");
  else
    StopPlay();
  micRecording = false;
}

// While recording, pause means a full stop, and what was recorded cannot be continued. During
// playback each press switches between paused and playing; otherwise it does nothing.
void AudioRecorder::Pause() {
  if (micRecording) {
    Stop();
    mostra(PauseButtonBG, true);
    Paused = false;
    return;
  }
  if (!Playing || !goAudioSource) return;
  if (Paused) {
    goAudioSource->play();
    mostra(PauseButtonBG, true);
    Paused = false;
  } else {
    goAudioSource->pause();
    mostra(PauseButtonBG, false);
    Paused = true;
  }
}

void AudioRecorder::TimeSelected() {
  if (RecTimeSelect) RecTimeSelect->color = TextColor;
}

void AudioRecorder::preset(float segundos, const char* rotulo, const plat::Obj& botao) {
  tmerec = segundos;
  if (RecTimeSelect) RecTimeSelect->text = rotulo;
  TimeSelected();
  mostra(botao, false);
}

// Times are in seconds: this one sets 5, as its label says, and RecordTime2h sets 2 x 3600 = 7200.
void AudioRecorder::RecordTime1m() { preset(5, "Time Selected 5 S", ButtonTimeRecordSelect1m); }
void AudioRecorder::RecordTime5m() { preset(300, "Time Selected 5 M", ButtonTimeRecordSelect5m); }
void AudioRecorder::RecordTime15m() { preset(900, "Time Selected 15 M", ButtonTimeRecordSelect15m); }
void AudioRecorder::RecordTime30m() { preset(1800, "Time Selected 30 M", ButtonTimeRecordSelect30m); }
void AudioRecorder::RecordTime60m() { preset(3600, "Time Selected 60 M", ButtonTimeRecordSelect60m); }
void AudioRecorder::RecordTime2h() { preset(7200, "Time Selected 2 H", ButtonTimeRecordSelect2h); }
void AudioRecorder::RecordTime4h() { preset(14400, "Time Selected 4 H", ButtonTimeRecordSelect4h); }
void AudioRecorder::RecordTime8h() { preset(28800, "Time Selected 8 H", ButtonTimeRecordSelect8h); }

void AudioRecorder::SaveToDisk() {
  if (goAudioSource) Save("myFile", goAudioSource->clip);
}

bool AudioRecorder::Save(std::string filename, const plat::AudioClip& clip) {
  // The lower-case copy serves the test alone, so "Take.WAV" keeps its name and "take" becomes
  // "take.wav". The length is tested first because size() - 4 would wrap around on a shorter name.
  std::string lower = plat::text::lower(filename);
  if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, ".wav") != 0) filename += ".wav";
  plat::log("recorder: saving " + filename);
  if (!clip) {
    plat::log("recorder: nothing to save");
    return false;
  }
  // A clip that grows as it records holds what was recorded, not the silence it was never given.
  std::string bytes = plat::encodeWav(clip.data(), clip.channels(), clip.frequency());
  if (bytes.empty() || !plat::files().write(filename, bytes)) {
    plat::log("recorder: could not write " + filename);
    return false;
  }
  return true;
}

plat::AudioClip AudioRecorder::TrimSilence(const plat::AudioClip& clip, float min) {
  const std::vector<float>& s = clip.data();
  // i and j close in from both ends, j being one past the last sample kept. With min 0.05, the
  // samples 0, 0.02, 0.5, -0.3, 0.01 give i = 2 and j = 4, leaving 0.5 and -0.3. If all are quiet,
  // i meets j and the new clip has no samples.
  size_t i = 0, j = s.size();
  while (i < j && std::fabs(s[i]) <= min) ++i;
  while (j > i && std::fabs(s[j - 1]) <= min) --j;
  // An empty clip may report no channels; at least 1 keeps the division below defined.
  int channels = std::max(1, clip.channels());
  std::vector<float> parte(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(j));
  plat::AudioClip out = plat::AudioClip::create("TempClip", static_cast<int>(parte.size()) / channels, channels,
                                                std::max(1, clip.frequency()));
  out.setData(parte, 0);
  return out;
}

}  // namespace lab
