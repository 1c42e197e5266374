#pragma once
// A stand-alone voice recorder panel: pick a recording time from eight presets, record from the
// microphone, play back, pause, stop, and save the clip as "myFile.wav" in the private folder. It
// talks to nothing but its own buttons.
#include <string>

#include "platform/core/object.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace lab {

class AudioRecorder : public plat::Component {
 public:
  // --- set in the scene ---
  plat::Obj RecButtonBG, PauseButtonBG, PlayButtonBG;
  plat::Obj ButtonTimeRecordSelect1m, ButtonTimeRecordSelect5m, ButtonTimeRecordSelect15m,
      ButtonTimeRecordSelect30m, ButtonTimeRecordSelect60m, ButtonTimeRecordSelect2h, ButtonTimeRecordSelect4h,
      ButtonTimeRecordSelect8h;
  plat::Comp<plat::Text> RecTimeSelect;
  plat::Comp<plat::AudioSource> goAudioSource;

  // --- state ---
  float tmerec = 0;
  float tmestart = 0;
  bool micRecording = false, Playing = false, Paused = false, recording = false, done = false;
  plat::Color TextColor;
  static int HEADER_SIZE;
  // The red of the "TIME REQUIRED" warning: a light red, so that it reads on the panel's dark blue.
  static constexpr plat::Color kCorAviso{1, 0.55f, 0.55f, 1};

  void Start() override;
  void Update() override;

  void Record();
  void StopRecord();
  void Play();
  void StopPlay();
  void Stop();
  void Pause();
  void SaveToDisk();
  void TimeSelected();
  void RecordTime1m();
  void RecordTime5m();
  void RecordTime15m();
  void RecordTime30m();
  void RecordTime60m();
  void RecordTime2h();
  void RecordTime4h();
  void RecordTime8h();

  // Writes the clip as a 16-bit PCM WAV file in the private folder (".wav" added unless the name
  // ends with it); false, with a log line, when it cannot be written.
  static bool Save(std::string filename, const plat::AudioClip& clip);
  // A new clip "TempClip" without the leading and trailing samples whose size is not above `min`.
  static plat::AudioClip TrimSilence(const plat::AudioClip& clip, float min);

 private:
  void preset(float segundos, const char* rotulo, const plat::Obj& botao);
  void notaFim();
};

}  // namespace lab
