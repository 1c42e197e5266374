#pragma once
// Sound for the speakers: clips decoded from the asset folder (WAV, and MP3 through libmpg123), a
// mixer that follows the playing audio sources on game time, and an SDL audio device it feeds.
//
// Each frame the mixer asks every source what sounds (clip, place in the clip, volume) and writes
// the stretch of each clip that the frame's game time covered, so pause, stop, seeking and one-shots
// sound as the model has them. A clip that holds samples (a recording) plays those; a clip of the
// manifest plays assets/<name>.wav (or .mp3); without a file it is silent and logs one line.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/audio.h"

namespace plat::front {

struct Pcm {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved, -1..1
  double seconds() const { return channels > 0 && rate > 0 ? samples.size() / channels / static_cast<double>(rate) : 0; }
};

// A WAV (16-bit PCM) or MP3 file's sound; nothing (and the reason) for anything else.
std::optional<Pcm> decodeSound(std::string_view bytes, std::string& error);
std::optional<Pcm> decodeMp3(std::string_view bytes, std::string& error);

class Mixer {
 public:
  static constexpr int kRate = 44100;
  Mixer() = default;
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  // Stereo frames (interleaved L R) for the `dt` seconds of game time the last frame ran.
  void mix(double dt, std::vector<float>& out);
  // The decoded sound of a clip, as played by scene `scene` (a handle; 0 none); null when it has
  // none. A file's clip is decoded when it first sounds and kept in plat::ContentCache.
  const Pcm* sound(const AudioClip& c, int scene = 0);
  // Whether anything sounded in the last mix.
  bool sounding() const { return !last_.empty(); }

 private:
  struct Voice {
    const AudioSource* source;
    AudioClip clip;
    double pos;
    float volume;
    int scene;
  };
  void add(const Pcm& p, double end, double dt, float volume, std::vector<float>& out, size_t n) const;
  Pcm recording_;
  KeptOfType<AudioSource> sources_;  // walked for only when the scenes change
  std::vector<Voice> last_;
  double carry_ = 0;
};

// The speakers: an SDL audio device fed from the mixer each frame. Without a device it is silent.
//
// After kCloseAfter seconds of game time in which nothing sounded the device is closed (its thread
// would wake every few milliseconds to play silence); it opens again when the person touches the
// window (`wake`, before the sound a tap makes) or when something sounds.
class AudioOut {
 public:
  static constexpr double kCloseAfter = 2.0;
  AudioOut();
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;
  // Whether there is a device to play on (open, or closed while all is quiet).
  bool ok() const { return have_; }
  // Whether the device is open now.
  bool open() const { return dev_ != 0; }
  // After each frame of `dt` seconds of game time.
  void frame(double dt);
  // Opens the device if it was closed while all was quiet.
  void wake();

 private:
  bool start();
  void close();
  Mixer mixer_;
  bool have_ = false;
  uint32_t dev_ = 0;
  double quiet_ = 0;  // game time since something last sounded
  std::vector<float> buf_;
  std::vector<int16_t> pcm_;
};

}  // namespace plat::front
