#pragma once
// Stand-ins for the device's microphone and video player, on game time.
//
// The microphone records a test signal (a function of the time since the recording started) into
// the clip it hands out, in the animate phase, so that after n seconds of game time the first
// n * frequency samples hold the signal. Recording needs "android.permission.RECORD_AUDIO"
// (Device::hasPermission; granted off Android) and a device in the device list, which tests set
// and which may be empty.
//
// The video player resolves its url through a settable resolver (by default every url prepares in
// 0.5 s with 300 frames at 30 fps), raises prepareCompleted or errorReceived in the animate pass at
// or after the preparation time, and while it plays advances its frame with the clock, raising
// loopPointReached at the last frame.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/audio.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace plat {

class Microphone {
 public:
  static constexpr const char* kPermission = "android.permission.RECORD_AUDIO";

  // The device names (one built-in microphone until a test sets another list).
  static const std::vector<std::string>& devices();
  static void setDevices(std::vector<std::string> names);
  // The sample at t seconds since the recording started; by default a 440 Hz sine of amplitude 0.3.
  static void setSignal(std::function<float(double t)> fn);
  static float signal(double t);

  // Starts recording `device` ("" for the first device) into a new one-channel clip of
  // lengthSec * frequency samples, named "Microphone"; recording a device again starts afresh.
  // A looping recording wraps around its clip; one that does not loop stops when the clip is full.
  // A null clip (and a log line) without a device, with an unknown device or without permission.
  static AudioClip start(const std::string& device, bool loop, int lengthSec, int frequency);
  static void end(const std::string& device);
  static bool isRecording(const std::string& device);
  // The next sample to be written in the clip of a running recording; 0 when not recording.
  static int getPosition(const std::string& device);
  // Frequencies the device supports; 0 and 0: any.

  // Internal: writes the samples due by `now` (the media module calls it).
  static void advance(Micros now);
};

// A list of handlers, called in the order added.
template <class... A>
class MediaEvent {
 public:
  int add(std::function<void(A...)> fn) {
    handlers_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void remove(int id) {
    for (size_t i = 0; i < handlers_.size(); ++i)
      if (handlers_[i].first == id) {
        handlers_.erase(handlers_.begin() + static_cast<long>(i));
        return;
      }
  }
  void clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  // Calls a copy of the list, so a handler may add or remove handlers.
  void invoke(A... args) const {
    auto copy = handlers_;
    for (auto& [id, fn] : copy)
      if (fn) fn(args...);
  }

 private:
  std::vector<std::pair<int, std::function<void(A...)>>> handlers_;
  int next_ = 1;
};

// What a video address turns out to be.
struct VideoSource {
  bool ok = true;
  std::string error;  // the message of errorReceived when !ok
  int64_t frames = 300;
  double frameRate = 30;
  double prepareSeconds = 0.5;
};

class VideoPlayer : public Component {
 public:
  std::string url;
  bool playOnAwake = false;  // plays `url` (when set) each time the player is enabled
  bool isLooping = false;

  MediaEvent<VideoPlayer&> prepareCompleted;
  MediaEvent<VideoPlayer&, const std::string&> errorReceived;
  MediaEvent<VideoPlayer&> loopPointReached;

  // Starts preparing `url`; nothing when it is already prepared or preparing. A player that is off
  // does not prepare (logged).
  void prepare();
  bool isPrepared() const { return run_.v.phase == Phase::Prepared; }
  // Plays a prepared video; an unprepared one is prepared first and plays when ready.
  void play();
  void pause();
  // Stops and lets the video go: not prepared, frame -1 (also when the player is switched off).
  void stop();
  bool isPlaying() const { return run_.v.playing; }
  bool isPaused() const { return isPrepared() && !run_.v.playing; }

  int64_t frameCount() const { return isPrepared() ? run_.v.src.frames : 0; }
  double frameRate() const { return isPrepared() ? run_.v.src.frameRate : 0; }
  // The current frame: -1 before the video is prepared.
  int64_t frame() const { return run_.v.frame; }
  // Seeks (clamped to the video); ignored before the video is prepared.
  void setFrame(int64_t f);
  double time() const;
  void setTime(double seconds);
  double length() const;

  // Decides per url whether preparing succeeds and what the video holds (process-wide).
  static void setResolver(std::function<VideoSource(const std::string& url)> fn);
  static VideoSource resolve(const std::string& url);

  void OnEnable() override;
  void OnDisable() override;

  void advance(Micros now);

 private:
  enum class Phase { Idle, Preparing, Prepared, Failed };
  struct Run {
    Phase phase = Phase::Idle;
    std::string preparedUrl;
    VideoSource src;
    Micros readyAt = 0;
    bool playWhenReady = false;
    bool playing = false;
    int64_t frame = -1;
    int64_t baseFrame = 0;
    Micros playStart = 0;
    uint64_t generation = 0;
  };
  void startPlaying(Micros now);
  detail::Fresh<Run> run_;
};

// Advances video players and microphone recordings in the animate phase (after audio).
class MediaSystem : public Module {
 public:
  void animate(double dt) override;
  int rank() const override { return 4; }
  void add(VideoPlayer* v);
  void remove(VideoPlayer* v);
  // The highest frame rate among the videos playing; 0 when none plays.
  double fastestPlaying() const;

 private:
  std::vector<Comp<VideoPlayer>> players_;
};

}  // namespace plat
