#pragma once
// Sound on game time, without a sound card: clips know their length (from their samples or from the
// asset manifest), sources play, pause, seek and stop as the clock runs, and everything that starts
// or stops a sound goes to an audio log that tests read.
//
//   auto* src = go->add<plat::AudioSource>();
//   src->clip = plat::AudioClip::load("Sons/clique");
//   src->play();
//   ...
//   EXPECT_EQ(plat::audioLog().back().clip, "Sons/clique");
//
// Sources advance in the animate phase (after tweens and animation). A source's time is the game
// time since it started (delays and pauses left out); a clip that does not loop stops in the first
// pass at or after its end and its time goes back to 0.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace plat {

// A sound. Copies name the same clip (a microphone keeps writing into the clip it handed out); a
// default-constructed clip is null.
class AudioClip {
 public:
  AudioClip() = default;
  // A clip of silence that holds samples (interleaved by channel).
  static AudioClip create(const std::string& name, int lengthSamples, int channels, int frequency);
  // The same, holding only the samples written so far (a long recording grows as it is made); the
  // part never written reads as silence.
  static AudioClip createGrowing(const std::string& name, int lengthSamples, int channels, int frequency);
  // A clip of the asset manifest: its length in seconds, no samples. A name the manifest lacks gives
  // an empty clip that plays for 0 s (the manifest logs the name once). A clip stays loaded: the
  // same name gives the same clip again until releaseUnused() drops it.
  static AudioClip load(const std::string& name);
  // Drops every loaded clip that nothing else holds any more (no component, field or sound of any
  // scene) and gives their names, sorted. See plat::Resources.
  static std::vector<std::string> releaseUnused();
  // A clip of a given length and no samples.
  static AudioClip ofLength(const std::string& name, double seconds);
  // Every name a clip was loaded or made by (load, ofLength) since the statics were last reset,
  // sorted: the clips of the app's own files that the screens built so far ask for.
  static std::vector<std::string> named();
  // A clip of a given length that keeps its file's bytes (an MP3 downloaded from the service), for
  // a front end that plays it.
  static AudioClip encoded(const std::string& name, double seconds, std::string bytes);

  bool valid() const { return static_cast<bool>(d_); }
  explicit operator bool() const { return valid(); }
  bool operator==(const AudioClip& o) const { return d_ == o.d_; }

  const std::string& name() const;
  void setName(const std::string& n);
  // Seconds: samples / frequency for a clip with samples, else the manifest's length.
  double length() const;
  int samples() const;  // per channel
  int channels() const;
  int frequency() const;
  // Loaded by a name that the manifest lacks.
  bool missing() const;
  // The file's bytes of an encoded clip; empty otherwise.
  const std::string& encodedBytes() const;

  // Copies out.size() values from sample frame `offsetSamples` on, wrapping at the end of the clip.
  // False for a null clip or one without samples.
  bool getData(std::vector<float>& out, int offsetSamples) const;
  // Writes `in` from sample frame `offsetSamples` on, wrapping at the end of the clip.
  bool setData(const std::vector<float>& in, int offsetSamples);
  // The samples, interleaved (empty for a manifest clip; for a growing clip, those written so far).
  const std::vector<float>& data() const;

 private:
  struct Data {
    std::string name;
    double seconds = 0;
    int samples = 0;
    int channels = 1;
    int frequency = 44100;
    bool missing = false;
    bool growing = false;
    std::vector<float> data;
    std::string encoded;
  };
  static std::map<std::string, std::shared_ptr<Data>>& loaded();
  static AudioClip sized(const std::string& name, double seconds);
  std::shared_ptr<Data> d_;
};

// One line of the audio log.
struct AudioEvent {
  enum Kind { Play, OneShot, Stop, Pause, UnPause, End };
  double time = 0;     // game time in seconds
  std::string source;  // the name of the source's object
  std::string clip;
  Kind kind = Play;
  float volume = 1;    // a one-shot's volume scale
  bool operator==(const AudioEvent&) const = default;
};
const char* audioEventKindName(AudioEvent::Kind k);
// Every sound started (Play when it starts to sound, after any delay; OneShot), paused, resumed,
// stopped by a call or switched off (Stop), or run to its end (End), oldest first.
const std::vector<AudioEvent>& audioLog();
void clearAudioLog();

// The audio clock in seconds: the game time (for playScheduled).
double dspTime();

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;  // plays `clip` each time the source is enabled
  bool mute = false;

  // Plays `clip`: a paused source resumes; a playing one starts again from 0; a stopped one starts
  // at time() (0 unless setTime was called). A source that is off does not play (logged).
  void play();
  // After a delay given in samples at 44100 Hz.
  void play(uint64_t delaySamples);
  void playDelayed(double seconds);
  // At the given dspTime().
  void playScheduled(double dspTime);
  // Plays `c` once over whatever plays, without touching `clip` or time(); it counts for isPlaying().
  void playOneShot(const AudioClip& c, float volumeScale = 1);
  void pause();
  void unPause();
  void stop();
  // Playing or waiting for a delayed start, or a one-shot sounds; false while paused.
  bool isPlaying() const;
  bool isPaused() const { return run_.v.paused; }
  // Seconds into `clip`.
  double time() const { return static_cast<double>(run_.v.pos) / 1e6; }
  // Seeks (clamped to the clip); also while paused or stopped, for the next play().
  void setTime(double seconds);

  // Plays a clip once from a temporary object "One shot audio" at `pos`, freed when the clip ends.
  static void playClipAtPoint(const AudioClip& c, Vec3 pos, float volume = 1);

  // What sounds now, for a device that plays it: the main voice and each one-shot, with its place
  // in its clip and its volume (the source's volume, mute and the one-shot's scale applied; the
  // listener's volume is not). Empty while paused or waiting for a delayed start.
  struct Sounding {
    AudioClip clip;
    double seconds = 0;
    float volume = 1;
  };
  std::vector<Sounding> sounding() const;

  void OnEnable() override;
  void OnDisable() override;

  void advance(Micros now);

 private:
  struct Voice {
    AudioClip clip;
    Micros pos = 0;
    Micros last = 0;
    float scale = 1;
  };
  struct Run {
    AudioClip current;  // the clip of the main voice
    bool playing = false;
    bool waiting = false;  // delayed start not yet reached
    bool paused = false;
    Micros startAt = 0;
    Micros pausedAt = 0;
    Micros pos = 0;
    Micros last = 0;
    std::vector<Voice> shots;
  };
  void begin(Micros startAt);
  void record(AudioEvent::Kind k, const std::string& clipName, Micros at, float volumeScale = 1);
  detail::Fresh<Run> run_;
};

// The listener: a master volume and a pause that holds every source where it is.
class AudioListener : public Component {
 public:
  static float volume();
  static bool paused();
  static void setPaused(bool on);
};

// Advances the audio sources in the animate phase.
class AudioSystem : public Module {
 public:
  void animate(double dt) override;
  int rank() const override { return 3; }
  void add(AudioSource* s);
  void remove(AudioSource* s);
  // Whether any source that is on sounds now (a source that is off never does).
  bool anySounding() const;

 private:
  std::vector<Comp<AudioSource>> sources_;
};

}  // namespace plat
