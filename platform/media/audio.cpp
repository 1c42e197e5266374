/*
 * Tracks sounds as positions in whole microseconds on the engine's clock; nothing here drives a
 * device. Clips are handles to shared data, so a write through one copy shows in the others. Calls
 * on a source change only its run state and may add to the log; positions then move when the
 * system's animate pass calls advance(), by the time since each voice's last stamp. Code that
 * starts or resumes a voice must therefore set that stamp to now, or idle time would count as
 * played. The log, the listener's volume and pause, and the requested clip names live in one
 * static struct.
 */
#include "platform/media/audio.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/store/assets.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

namespace {
Micros clockNow() { return Engine::exists() ? engine().now() : 0; }

// NaN, infinite, zero and negative times all become 0, so a bad delay means "now" and a bad length
// means an empty clip. Others round to the nearest microsecond: 0.25 s gives 250000.
Micros secondsToMicros(double s) {
  if (!std::isfinite(s) || s <= 0) return 0;
  return static_cast<Micros>(std::llround(s * 1e6));
}

Micros clipMicros(const AudioClip& c) { return c ? secondsToMicros(c.length()) : 0; }

struct AudioStatics {
  std::vector<AudioEvent> log;
  float volume = 1;
  bool paused = false;
  std::set<std::string> named;  // clips asked for by name (AudioClip::named)
};
// A function-local static is built on first use, so code that runs during static initialisation
// can already reach it.
AudioStatics& statics() {
  static AudioStatics s;
  return s;
}
// Held only for the side effect of registering. The reset assigns a fresh struct, so a field added
// to AudioStatics is reset with the rest.
[[maybe_unused]] const bool kAudioReset = Statics::add([] { statics() = AudioStatics{}; });

const std::string kNoName;
const std::vector<float> kNoData;
}  // namespace

// ---------------------------------------------------------------- AudioClip

AudioClip AudioClip::create(const std::string& name, int lengthSamples, int channels, int frequency) {
  AudioClip c;
  c.d_ = std::make_shared<Data>();
  c.d_->name = name;
  c.d_->samples = std::max(0, lengthSamples);
  c.d_->channels = std::max(1, channels);
  c.d_->frequency = std::max(1, frequency);
  // Both factors are widened before the product, which could overflow an int. 44100 frames of 2
  // channels give 88200 values and, at 44100 Hz, a length of 1 s.
  c.d_->data.assign(static_cast<size_t>(c.d_->samples) * static_cast<size_t>(c.d_->channels), 0.0f);
  c.d_->seconds = static_cast<double>(c.d_->samples) / c.d_->frequency;
  return c;
}

AudioClip AudioClip::createGrowing(const std::string& name, int lengthSamples, int channels, int frequency) {
  // Created with 0 frames so that no sample memory is taken; the full length is set afterwards, so
  // length() and samples() report it before anything is written.
  AudioClip c = create(name, 0, channels, frequency);
  c.d_->samples = std::max(0, lengthSamples);
  c.d_->seconds = static_cast<double>(c.d_->samples) / c.d_->frequency;
  c.d_->growing = true;
  return c;
}

AudioClip AudioClip::ofLength(const std::string& name, double seconds) {
  AudioClip c = sized(name, seconds);
  // Only this path notes the name. encoded() goes through sized() instead, which keeps clips that
  // carry their own bytes out of named().
  if (!name.empty()) statics().named.insert(name);
  return c;
}

AudioClip AudioClip::sized(const std::string& name, double seconds) {
  AudioClip c;
  c.d_ = std::make_shared<Data>();
  c.d_->name = name;
  c.d_->seconds = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
  return c;
}

AudioClip AudioClip::encoded(const std::string& name, double seconds, std::string bytes) {
  AudioClip c = sized(name, seconds);
  c.d_->encoded = std::move(bytes);
  return c;
}

std::vector<std::string> AudioClip::named() {
  const auto& n = statics().named;
  return {n.begin(), n.end()};
}

const std::string& AudioClip::encodedBytes() const {
  static const std::string kNone;
  return d_ ? d_->encoded : kNone;
}

std::map<std::string, std::shared_ptr<AudioClip::Data>>& AudioClip::loaded() {
  static std::map<std::string, std::shared_ptr<Data>> clips;
  [[maybe_unused]] static const bool reset = Statics::add([] { loaded().clear(); });
  return clips;
}

AudioClip AudioClip::load(const std::string& name) {
  std::optional<double> len = assets().clipLength(name);
  auto& cache = loaded();
  // The loaded clip, unless it was renamed or the manifest has since changed its entry.
  if (auto it = cache.find(name); it != cache.end()) {
    const Data& d = *it->second;
    // The manifest's length goes through ofLength() so that it is cleaned up as the stored one was
    // before they are compared. The call also notes the name again on a cache hit, which matters
    // after named() has been reset.
    if (d.name == name && d.missing == !len && d.seconds == ofLength(name, len.value_or(0)).length()) {
      AudioClip c;
      c.d_ = it->second;
      return c;
    }
  }
  AudioClip c = ofLength(name, len.value_or(0));
  c.d_->missing = !len;
  // Replaces a stale entry in the cache only; handles to the old clip keep their data.
  cache[name] = c.d_;
  return c;
}

std::vector<std::string> AudioClip::releaseUnused() {
  std::vector<std::string> names;
  auto& cache = loaded();
  for (auto it = cache.begin(); it != cache.end();) {
    // A count of 1 means the cache is the sole owner. The name returned is the one the clip was
    // loaded by, even if setName() has changed it since.
    if (it->second.use_count() == 1) {
      names.push_back(it->first);
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
  return names;  // the map keeps them sorted
}

const std::string& AudioClip::name() const { return d_ ? d_->name : kNoName; }
void AudioClip::setName(const std::string& n) {
  if (d_) d_->name = n;
}
double AudioClip::length() const {
  if (!d_) return 0;
  if (d_->samples > 0) return static_cast<double>(d_->samples) / d_->frequency;
  return d_->seconds;
}
int AudioClip::samples() const {
  if (!d_) return 0;
  if (d_->samples > 0) return d_->samples;
  return static_cast<int>(std::llround(d_->seconds * d_->frequency));
}
int AudioClip::channels() const { return d_ ? d_->channels : 0; }
int AudioClip::frequency() const { return d_ ? d_->frequency : 0; }
bool AudioClip::missing() const { return d_ && d_->missing; }
const std::vector<float>& AudioClip::data() const { return d_ ? d_->data : kNoData; }

namespace {
// Values of a clip with samples: what it holds, or for a growing clip its whole length.
size_t fullSize(const std::vector<float>& data, bool growing, int samples, int channels) {
  return growing ? static_cast<size_t>(samples) * static_cast<size_t>(channels) : data.size();
}
}  // namespace

bool AudioClip::getData(std::vector<float>& out, int offsetSamples) const {
  if (!d_) return false;
  size_t n = fullSize(d_->data, d_->growing, d_->samples, d_->channels);
  if (n == 0) return false;
  // Signed arithmetic lets a negative offset count back from the end. With 4 stereo frames n is 8;
  // offset -1 gives -2, then 6, the start of the last frame.
  long off = static_cast<long>(offsetSamples) * d_->channels % static_cast<long>(n);
  if (off < 0) off += static_cast<long>(n);
  for (size_t i = 0; i < out.size(); ++i) {
    size_t at = (static_cast<size_t>(off) + i) % n;
    // In a growing clip the index can lie inside the declared length but past what is stored.
    out[i] = at < d_->data.size() ? d_->data[at] : 0.0f;
  }
  return true;
}

bool AudioClip::setData(const std::vector<float>& in, int offsetSamples) {
  if (!d_) return false;
  size_t n = fullSize(d_->data, d_->growing, d_->samples, d_->channels);
  if (n == 0) return false;
  long off = static_cast<long>(offsetSamples) * d_->channels % static_cast<long>(n);
  if (off < 0) off += static_cast<long>(n);
  // Storage must reach the last index before the writes below. With n 8, off 6 and 4 values, end
  // is capped at 8 and the values land at 6, 7, 0 and 1. A gap before off is filled with silence.
  size_t end = std::min(n, static_cast<size_t>(off) + in.size());
  if (d_->growing && end > d_->data.size()) d_->data.resize(end, 0.0f);
  for (size_t i = 0; i < in.size(); ++i) d_->data[(static_cast<size_t>(off) + i) % n] = in[i];
  return true;
}

// ---------------------------------------------------------------- log

const char* audioEventKindName(AudioEvent::Kind k) {
  switch (k) {
    case AudioEvent::Play: return "play";
    case AudioEvent::OneShot: return "oneshot";
    case AudioEvent::Stop: return "stop";
    case AudioEvent::Pause: return "pause";
    case AudioEvent::UnPause: return "unpause";
    case AudioEvent::End: return "end";
  }
  return "?";
}

const std::vector<AudioEvent>& audioLog() { return statics().log; }
void clearAudioLog() { statics().log.clear(); }
double dspTime() { return Engine::exists() ? engine().time() : 0; }

// ---------------------------------------------------------------- AudioSource

void AudioSource::record(AudioEvent::Kind k, const std::string& clipName, Micros at, float volumeScale) {
  auto& log = statics().log;
  // Bounds the log by dropping the older half at once, so the costly shift is rare. Positions a
  // reader remembered in audioLog() are no longer valid after it.
  if (log.size() >= 100000) log.erase(log.begin(), log.begin() + 50000);
  log.push_back(
      {static_cast<double>(at) / 1e6, gameObject() ? gameObject()->name() : std::string(), clipName, k, volumeScale});
}

void AudioSource::begin(Micros startAt) {
  auto& r = run_.v;
  if (!isActiveAndEnabled()) {
    log("audio: cannot play a disabled audio source" + (gameObject() ? " on " + gameObject()->name() : std::string()));
    return;
  }
  if (!clip) {
    log("audio: no clip to play" + (gameObject() ? " on " + gameObject()->name() : std::string()));
    return;
  }
  Micros now = clockNow();
  // A start set for later does not count as a resume: it falls through and begins the clip anew.
  if (r.paused && r.current == clip && startAt <= now) {  // play() on a paused source resumes it
    unPause();
    return;
  }
  // The new start also lifts the pause for the one-shots, so their stamps move to now and the time
  // spent paused is not counted.
  if (r.paused)
    for (auto& v : r.shots) v.last = now;
  if (r.playing) r.pos = 0;  // a restart; a stopped source starts where setTime put it
  r.current = clip;
  r.playing = true;
  r.paused = false;
  r.last = now;
  r.startAt = std::max(startAt, now);
  r.waiting = r.startAt > now;
  // A delayed start is logged by advance() once its time comes.
  if (!r.waiting) record(AudioEvent::Play, clip.name(), now);
}

void AudioSource::play() { begin(clockNow()); }
void AudioSource::play(uint64_t delaySamples) { playDelayed(static_cast<double>(delaySamples) / 44100.0); }
void AudioSource::playDelayed(double seconds) { begin(clockNow() + secondsToMicros(seconds)); }
void AudioSource::playScheduled(double at) { begin(std::max(secondsToMicros(at), clockNow())); }

void AudioSource::playOneShot(const AudioClip& c, float volumeScale) {
  if (!isActiveAndEnabled()) {
    log("audio: cannot play a disabled audio source" + (gameObject() ? " on " + gameObject()->name() : std::string()));
    return;
  }
  if (!c) {
    log("audio: playOneShot without a clip");
    return;
  }
  run_.v.shots.push_back({c, 0, clockNow(), volumeScale});
  record(AudioEvent::OneShot, c.name(), clockNow(), volumeScale);
}

void AudioSource::pause() {
  auto& r = run_.v;
  if (r.paused || (!r.playing && r.shots.empty())) return;
  r.paused = true;
  r.pausedAt = clockNow();
  record(AudioEvent::Pause, r.current ? r.current.name() : std::string(), clockNow());
}

void AudioSource::unPause() {
  auto& r = run_.v;
  if (!r.paused) return;
  r.paused = false;
  Micros now = clockNow();
  // The remaining delay is kept: a start due at 5 s, paused at 2 s and resumed at 10 s, moves to
  // 13 s.
  if (r.waiting) r.startAt += now - r.pausedAt;
  r.last = now;
  for (auto& v : r.shots) v.last = now;
  record(AudioEvent::UnPause, r.current ? r.current.name() : std::string(), clockNow());
}

void AudioSource::stop() {
  auto& r = run_.v;
  bool was = r.playing || !r.shots.empty();
  // Read before the state is cleared. The main clip gives the name if it plays, otherwise the
  // latest one-shot does; one Stop entry covers them all.
  std::string name = r.playing || r.shots.empty() ? r.current.name() : r.shots.back().clip.name();
  r.playing = r.waiting = r.paused = false;
  r.pos = 0;
  r.shots.clear();
  if (was) record(AudioEvent::Stop, name, clockNow());
}

bool AudioSource::isPlaying() const {
  const auto& r = run_.v;
  return !r.paused && (r.playing || !r.shots.empty());
}

void AudioSource::setTime(double seconds) {
  auto& r = run_.v;
  // While playing, the limit is the clip that sounds, since `clip` may already have been replaced.
  AudioClip c = r.playing ? r.current : clip;
  Micros len = clipMicros(c);
  r.pos = std::clamp(secondsToMicros(seconds), Micros{0}, len);
}

void AudioSource::playClipAtPoint(const AudioClip& c, Vec3 pos, float volume) {
  if (!c) {
    log("audio: playClipAtPoint without a clip");
    return;
  }
  Engine& e = engine();
  Scene* s = e.activeScene();
  if (!s) s = &e.persistentScene();
  GameObject* o = s->create("One shot audio");
  o->setPosition(pos);
  auto* src = o->add<AudioSource>();
  // The clip is started by the play() call below, once its volume is set, and not by OnEnable().
  src->playOnAwake = false;
  src->volume = volume;
  src->clip = c;
  src->play();
  e.destroyAfter(o, c.length());
}

void AudioSource::OnEnable() {
  engine().module<AudioSystem>().add(this);
  run_.v.last = clockNow();
  if (playOnAwake && clip) play();
}

void AudioSource::OnDisable() {
  if (auto* m = engine().findModule<AudioSystem>()) m->remove(this);
  stop();
}

void AudioSource::advance(Micros now) {
  auto& r = run_.v;
  bool hold = r.paused || statics().paused;
  if (r.playing && !(r.current == clip)) {
    // The clip was replaced while it played: the old sound ends.
    r.playing = r.waiting = false;
    r.pos = 0;
  }
  if (r.playing && !hold) {
    if (r.waiting) {
      if (now >= r.startAt) {
        r.waiting = false;
        // Counts from the due time, not from this pass: a start due at 1.00 s and seen at 1.02 s
        // is already 20000 microseconds in, and is logged at 1.00 s. A place set earlier by
        // setTime() is kept, hence the addition.
        r.pos += now - r.startAt;
        record(AudioEvent::Play, r.current.name(), r.startAt);
      }
    } else {
      r.pos += std::max<Micros>(0, now - r.last);
    }
    Micros len = clipMicros(r.current);
    if (!r.waiting && r.pos >= len) {
      // The remainder carries over, so a 2 s loop at 2.03 s goes on from 0.03 s. A clip of length
      // 0 cannot loop, as the modulo would divide by zero; it ends instead.
      if (loop && len > 0) {
        r.pos %= len;
      } else {
        r.playing = false;
        r.pos = 0;
        record(AudioEvent::End, r.current.name(), now);
      }
    }
  }
  // Stamped even while held, so that time under a pause is not added when it lifts.
  r.last = now;
  for (auto& v : r.shots) {
    if (!hold) v.pos += std::max<Micros>(0, now - v.last);
    v.last = now;
  }
  // One-shots ignore `loop` and leave without an End entry.
  r.shots.erase(std::remove_if(r.shots.begin(), r.shots.end(), [](const Voice& v) { return v.pos >= clipMicros(v.clip); }),
                r.shots.end());
}

std::vector<AudioSource::Sounding> AudioSource::sounding() const {
  std::vector<Sounding> out;
  const auto& r = run_.v;
  if (r.paused || mute) return out;
  if (r.playing && !r.waiting) out.push_back({r.current, r.pos / 1e6, volume});
  for (const auto& v : r.shots) out.push_back({v.clip, v.pos / 1e6, volume * v.scale});
  return out;
}

// ---------------------------------------------------------------- listener and system

float AudioListener::volume() { return statics().volume; }
bool AudioListener::paused() { return statics().paused; }
void AudioListener::setPaused(bool on) { statics().paused = on; }

void AudioSystem::add(AudioSource* s) {
  // A source listed twice would be advanced twice in one pass.
  for (auto& h : sources_)
    if (h.get() == s) return;
  sources_.push_back(Comp<AudioSource>(s));
}

void AudioSystem::remove(AudioSource* s) {
  // Handles whose source no longer exists are swept out as well.
  sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [s](auto& h) { return !h || h.get() == s; }),
                 sources_.end());
}

bool AudioSystem::anySounding() const {
  return std::any_of(sources_.begin(), sources_.end(), [](const Comp<AudioSource>& h) {
    const AudioSource* s = h.get();
    return s && !s->sounding().empty();
  });
}

void AudioSystem::animate(double) {
  Micros now = clockNow();
  // Walks a copy, so a change to sources_ during the pass cannot invalidate the loop; each handle
  // is checked again before use.
  auto batch = sources_;
  for (auto& h : batch)
    if (AudioSource* s = h.get(); s && s->isActiveAndEnabled()) s->advance(now);
}

}  // namespace plat
