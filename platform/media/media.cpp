/*
 * Simulates microphone recording and video playback by working out, from the time passed since a
 * start point, which samples or which frame are due. Calls such as start, play and prepare mostly
 * set up state; MediaSystem::animate then reads the clock once per pass and hands that time to
 * each enabled player and to the recordings. Recordings, the device list, the signal and the
 * resolver are process-wide and are reset together, while each player keeps its own state in run_.
 * Video events are raised from advance, so their handlers run inside the animate pass and may
 * change or destroy the player.
 */
#include "platform/media/media.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

namespace {
Micros clockNow() { return Engine::exists() ? engine().now() : 0; }

constexpr double kTwoPi = 6.283185307179586;
float defaultSignal(double t) { return static_cast<float>(0.3 * std::sin(kTwoPi * 440.0 * t)); }
VideoSource defaultResolver(const std::string&) { return VideoSource{}; }

struct Recording {
  AudioClip clip;
  bool loop = false;
  bool recording = false;
  int frequency = 44100;
  int64_t length = 0;   // samples in the clip
  int64_t written = 0;  // samples written since the start (beyond the length when looping)
  Micros startAt = 0;
};

struct MediaStatics {
  std::vector<std::string> devices{"Built-in Microphone"};
  std::function<float(double)> signal = defaultSignal;
  std::map<std::string, Recording> recordings;
  std::function<VideoSource(const std::string&)> resolver = defaultResolver;
};
MediaStatics& statics() {
  static MediaStatics s;
  return s;
}
[[maybe_unused]] const bool kMediaReset = Statics::add([] { statics() = MediaStatics{}; });

// The device a name stands for ("" is the first); empty when there is none.
std::string deviceFor(const std::string& name) {
  // Recordings are keyed by the name found here, so "" and the first device's own name reach the
  // same recording.
  const auto& d = statics().devices;
  if (name.empty()) return d.empty() ? std::string() : d.front();
  return std::find(d.begin(), d.end(), name) != d.end() ? name : std::string();
}

void fill(Recording& r, Micros now) {
  if (!r.recording || r.length <= 0) return;
  // Counted from the start rather than from the last pass, so rounding does not build up: 100000
  // microseconds at 44100 Hz make 4410 samples.
  int64_t due = (now - r.startAt) * r.frequency / 1000000;
  if (!r.loop) due = std::min(due, r.length);
  if (due > r.written) {
    // Whole laps of a long catch-up would only be overwritten: start at the last lap.
    int64_t from = std::max(r.written, due - r.length);
    std::vector<float> chunk(static_cast<size_t>(due - from));
    for (int64_t i = from; i < due; ++i)
      chunk[static_cast<size_t>(i - from)] = statics().signal(static_cast<double>(i) / r.frequency);
    // In a looping clip of 10 samples with 5 written and 37 due, from is 27: ten samples go in at
    // offset 7, and setData is relied on to wrap the rest to the front.
    r.clip.setData(chunk, static_cast<int>(from % r.length));
    r.written = due;
  }
  if (!r.loop && r.written >= r.length) r.recording = false;
}
}  // namespace

// ---------------------------------------------------------------- Microphone

const std::vector<std::string>& Microphone::devices() { return statics().devices; }
void Microphone::setDevices(std::vector<std::string> names) { statics().devices = std::move(names); }
void Microphone::setSignal(std::function<float(double)> fn) { statics().signal = fn ? std::move(fn) : defaultSignal; }
float Microphone::signal(double t) { return statics().signal(t); }

AudioClip Microphone::start(const std::string& device, bool loop, int lengthSec, int frequency) {
  std::string d = deviceFor(device);
  if (d.empty()) {
    log(statics().devices.empty() ? std::string("microphone: no device")
                                  : "microphone: unknown device \"" + device + "\"");
    return {};
  }
  if (!Device::hasPermission(kPermission)) {
    log(std::string("microphone: no permission ") + kPermission);
    return {};
  }
  if (lengthSec <= 0 || frequency <= 0) {
    log("microphone: bad length or frequency");
    return {};
  }
  engine().module<MediaSystem>();  // it writes the samples
  Recording r;
  r.frequency = frequency;
  r.length = static_cast<int64_t>(lengthSec) * frequency;
  // The product is taken in 64 bits because clip lengths and positions are int: 50000 s at 48000
  // Hz would be 2.4 billion samples, beyond its range.
  if (r.length > std::numeric_limits<int>::max()) {
    log("microphone: recording too long");
    return {};
  }
  // The clip grows as the recording runs: a long buffer is not taken up front.
  r.clip = AudioClip::createGrowing("Microphone", static_cast<int>(r.length), 1, frequency);
  r.loop = loop;
  r.recording = true;
  r.startAt = clockNow();
  statics().recordings[d] = r;
  return r.clip;
}

void Microphone::end(const std::string& device) {
  std::string d = deviceFor(device);
  auto it = statics().recordings.find(d);
  if (it == statics().recordings.end()) return;
  // Writes what came due since the last animate pass, before the recording is forgotten and
  // nothing fills its clip any more.
  fill(it->second, clockNow());
  statics().recordings.erase(it);
}

bool Microphone::isRecording(const std::string& device) {
  auto it = statics().recordings.find(deviceFor(device));
  // A recording that filled its clip stays in the table until it is ended or started again, so
  // being found is not enough.
  return it != statics().recordings.end() && it->second.recording;
}

int Microphone::getPosition(const std::string& device) {
  auto it = statics().recordings.find(deviceFor(device));
  if (it == statics().recordings.end() || !it->second.recording) return 0;
  const Recording& r = it->second;
  // start refuses lengths of zero or less, so the divisor is positive. With 37 samples written to
  // a looping clip of 10, the position is 7.
  return static_cast<int>(r.written % r.length);
}

void Microphone::advance(Micros now) {
  for (auto& [name, r] : statics().recordings) fill(r, now);
}

// ---------------------------------------------------------------- VideoPlayer

void VideoPlayer::setResolver(std::function<VideoSource(const std::string&)> fn) {
  statics().resolver = fn ? std::move(fn) : defaultResolver;
}

VideoSource VideoPlayer::resolve(const std::string& url) {
  if (url.empty()) return VideoSource{false, "no url", 0, 0, 0};
  return statics().resolver(url);
}

void VideoPlayer::prepare() {
  auto& r = run_.v;
  if (!isActiveAndEnabled()) {
    log("video: cannot prepare a disabled video player" + (gameObject() ? " on " + gameObject()->name() : std::string()));
    return;
  }
  // A failed url is not held back here, so preparing it again makes a new attempt.
  if ((r.phase == Phase::Prepared || r.phase == Phase::Preparing) && r.preparedUrl == url) return;
  Micros now = clockNow();
  bool keepPlaying = r.playWhenReady;
  // The generation outlives the reset of the other state and grows with each prepare or stop;
  // advance compares it to notice that a handler replaced the run it was working on.
  uint64_t g = r.generation + 1;
  r = Run{};
  r.generation = g;
  r.phase = Phase::Preparing;
  r.preparedUrl = url;
  // The source is resolved at once, but success or failure is only reported by advance when
  // readyAt has come.
  r.src = resolve(url);
  if (r.src.ok) {
    r.src.frames = std::max<int64_t>(0, r.src.frames);
    // Written as a negation so that NaN is caught too; time and length divide by this rate.
    if (!(r.src.frameRate > 0)) r.src.frameRate = 30;
  }
  double wait = std::isfinite(r.src.prepareSeconds) ? std::max(0.0, r.src.prepareSeconds) : 0;
  r.readyAt = now + static_cast<Micros>(std::llround(wait * 1e6));
  r.playWhenReady = keepPlaying;
}

void VideoPlayer::startPlaying(Micros now) {
  auto& r = run_.v;
  r.playing = true;
  r.playWhenReady = false;
  if (r.frame < 0 || r.frame >= r.src.frames) r.frame = 0;
  // baseFrame and playStart belong together: advance derives the frame from both, so whatever
  // moves the frame must set both.
  r.baseFrame = r.frame;
  r.playStart = now;
}

void VideoPlayer::play() {
  auto& r = run_.v;
  if (r.phase == Phase::Prepared && r.preparedUrl == url) {
    if (!r.playing) startPlaying(clockNow());
    return;
  }
  // Set before prepare, which carries the flag into the new run. If this url is already being
  // prepared, prepare returns early and the flag alone makes it play when ready.
  r.playWhenReady = true;
  prepare();
}

void VideoPlayer::pause() {
  auto& r = run_.v;
  // Also cancels a play still waiting for the preparation, which itself goes on.
  r.playWhenReady = false;
  r.playing = false;
}

void VideoPlayer::stop() {
  uint64_t g = run_.v.generation + 1;
  run_.v = Run{};
  run_.v.generation = g;
}

void VideoPlayer::setFrame(int64_t f) {
  auto& r = run_.v;
  if (r.phase != Phase::Prepared) return;
  // The inner max keeps the upper bound from falling below the lower one when the video has no
  // frames.
  r.frame = std::clamp<int64_t>(f, 0, std::max<int64_t>(0, r.src.frames - 1));
  r.baseFrame = r.frame;
  r.playStart = clockNow();
}

double VideoPlayer::time() const {
  if (!isPrepared() || run_.v.frame < 0) return 0;
  return static_cast<double>(run_.v.frame) / run_.v.src.frameRate;
}

void VideoPlayer::setTime(double seconds) {
  if (!isPrepared()) return;
  // Rounds down to the frame showing at that time: 1.51 s at 30 fps gives frame 45.
  setFrame(static_cast<int64_t>(std::floor(std::max(0.0, seconds) * run_.v.src.frameRate)));
}

double VideoPlayer::length() const {
  return isPrepared() ? static_cast<double>(run_.v.src.frames) / run_.v.src.frameRate : 0;
}

void VideoPlayer::OnEnable() {
  engine().module<MediaSystem>().add(this);
  if (playOnAwake && !url.empty()) play();
}

void VideoPlayer::OnDisable() {
  if (auto* m = engine().findModule<MediaSystem>()) m->remove(this);
  stop();
}

void VideoPlayer::advance(Micros now) {
  auto& r = run_.v;
  Comp<VideoPlayer> self = handle<VideoPlayer>();
  uint64_t gen = r.generation;
  if (r.phase == Phase::Preparing && now >= r.readyAt) {
    if (!r.src.ok) {
      // The phase changes before the handlers run, so one of them can call prepare again. Nothing
      // of the player is touched after them, as they may have destroyed it.
      r.phase = Phase::Failed;
      r.playWhenReady = false;
      std::string msg = r.src.error.empty() ? std::string("cannot open the video") : r.src.error;
      log("video: " + r.preparedUrl + ": " + msg);
      errorReceived.invoke(*this, msg);
      return;
    }
    r.phase = Phase::Prepared;
    r.frame = 0;
    bool autoPlay = r.playWhenReady;
    prepareCompleted.invoke(*this);
    if (!self || run_.v.generation != gen) return;  // a handler stopped, re-prepared or destroyed it
    // Both flags are needed: a handler that paused, or that called play itself, has cleared
    // playWhenReady, and playback must not be started over it.
    if (autoPlay && run_.v.playWhenReady) startPlaying(now);
    return;
  }
  if (!r.playing || r.phase != Phase::Prepared) return;
  // From base frame 10 at 30 fps, 250000 microseconds later 7.5 frames have passed, which gives
  // frame 17.
  int64_t f = r.baseFrame + static_cast<int64_t>(std::floor(static_cast<double>(now - r.playStart) * r.src.frameRate / 1e6));
  if (f < r.src.frames) {
    r.frame = f;
    return;
  }
  if (isLooping && r.src.frames > 0) {
    // A long step may cover several laps: with 300 frames, 605 becomes 5 and the event is still
    // raised once.
    r.frame = f % r.src.frames;
    r.baseFrame = r.frame;
    r.playStart = now;
  } else {
    r.frame = std::max<int64_t>(0, r.src.frames - 1);
    r.playing = false;
  }
  loopPointReached.invoke(*this);
}

// ---------------------------------------------------------------- MediaSystem

void MediaSystem::add(VideoPlayer* v) {
  for (auto& h : players_)
    if (h.get() == v) return;
  players_.push_back(Comp<VideoPlayer>(v));
}

void MediaSystem::remove(VideoPlayer* v) {
  // Handles whose player is gone are cleared out along the way.
  players_.erase(std::remove_if(players_.begin(), players_.end(), [v](auto& h) { return !h || h.get() == v; }),
                 players_.end());
}

double MediaSystem::fastestPlaying() const {
  double most = 0;
  for (const auto& h : players_)
    if (const VideoPlayer* v = h.get(); v && v->isActiveAndEnabled() && v->isPlaying()) most = std::max(most, v->frameRate());
  return most;
}

void MediaSystem::animate(double) {
  Micros now = clockNow();
  // Handlers may enable or disable players and so change players_ during the loop. A player added
  // meanwhile is first advanced in the next pass; one switched off is skipped by the check below.
  auto batch = players_;
  for (auto& h : batch)
    if (VideoPlayer* v = h.get(); v && v->isActiveAndEnabled()) v->advance(now);
  Microphone::advance(now);
}

}  // namespace plat
