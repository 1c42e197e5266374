#include "platform/front/sound.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/front/front.h"
#include "platform/media/content_cache.h"
#include "platform/media/wav.h"

namespace plat::front {

// ------------------------------------------------------------------ decoding

std::optional<Pcm> decodeMp3(std::string_view bytes, std::string& error) {
  int err = MPG123_OK;
  mpg123_handle* mh = mpg123_new(nullptr, &err);
  if (!mh) {
    error = "mp3 decoder: " + std::string(mpg123_plain_strerror(err));
    return std::nullopt;
  }
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_format_none(mh);
  const long* rates = nullptr;
  size_t nrates = 0;
  mpg123_rates(&rates, &nrates);
  for (size_t i = 0; i < nrates; ++i) mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  Pcm p;
  bool formatKnown = false;
  if (mpg123_open_feed(mh) == MPG123_OK) {
    std::vector<unsigned char> out(65536);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t inSize = bytes.size();
    for (;;) {
      size_t done = 0;
      int rc = mpg123_decode(mh, in, inSize, out.data(), out.size(), &done);
      in = nullptr;
      inSize = 0;
      if (rc == MPG123_NEW_FORMAT) {
        long rate = 0;
        int ch = 0, enc = 0;
        mpg123_getformat(mh, &rate, &ch, &enc);
        p.rate = static_cast<int>(rate);
        p.channels = ch;
        formatKnown = true;
      }
      const int16_t* s = reinterpret_cast<const int16_t*>(out.data());
      for (size_t i = 0; i < done / 2; ++i) p.samples.push_back(s[i] / 32768.0f);
      if (rc == MPG123_ERR) {
        error = std::string("not an mp3: ") + mpg123_strerror(mh);
        break;
      }
      if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
    }
  }
  mpg123_delete(mh);
  if (!formatKnown || p.samples.empty()) {
    if (error.empty()) error = "not an mp3";
    return std::nullopt;
  }
  return p;
}

std::optional<Pcm> decodeSound(std::string_view bytes, std::string& error) {
  if (bytes.substr(0, 4) == "RIFF") {
    auto w = decodeWav(bytes);
    if (!w) {
      error = "not a 16-bit PCM WAV";
      return std::nullopt;
    }
    Pcm p;
    p.rate = w->sampleRate;
    p.channels = w->channels;
    p.samples = std::move(w->samples);
    return p;
  }
  bool id3 = bytes.substr(0, 3) == "ID3";
  bool sync = bytes.size() > 1 && static_cast<unsigned char>(bytes[0]) == 0xFF && (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
  if (id3 || sync) return decodeMp3(bytes, error);
  error = "neither WAV nor MP3";
  return std::nullopt;
}

// ------------------------------------------------------------------ mixing

Mixer::~Mixer() { ContentCache::shared().dropOwner(this); }

namespace {
// The sound of an encoded clip's bytes or of a manifest clip's file; nothing (one log line) without.
std::shared_ptr<Pcm> decodeClip(const AudioClip& c, const std::string& key) {
  const std::string& bytes = c.encodedBytes();
  std::optional<Pcm> p;
  std::string why = "no file";
  if (!bytes.empty()) {
    why.clear();
    p = decodeSound(bytes, why);
  }
  for (const char* ext : {".wav", ".mp3"}) {
    if (!bytes.empty()) break;
    std::ifstream f(assetPath(c.name(), ext), std::ios::binary);
    if (!f) continue;
    std::stringstream ss;
    ss << f.rdbuf();
    why.clear();
    p = decodeSound(ss.str(), why);
    break;
  }
  if (!p) {
    logOnce("clip " + key, "front: clip \"" + c.name() + "\" is silent (" + why + ")");
    return nullptr;
  }
  return std::make_shared<Pcm>(std::move(*p));
}
}  // namespace

const Pcm* Mixer::sound(const AudioClip& c, int scene) {
  if (!c) return nullptr;
  if (!c.data().empty()) {
    // A clip that holds its samples (a recording): read as it is now.
    recording_.rate = c.frequency();
    recording_.channels = c.channels();
    recording_.samples = c.data();
    return &recording_;
  }
  // An encoded clip (an MP3 from the service) by its bytes, a manifest clip by its name: decoded
  // when it first sounds, kept in the content cache while it plays.
  const std::string& bytes = c.encodedBytes();
  std::string key = bytes.empty() ? c.name() : c.name() + " #" + std::to_string(std::hash<std::string>{}(bytes));
  ContentCache& cache = ContentCache::shared();
  bool found = false;
  if (const Pcm* p = cache.find<Pcm>(this, key, scene, &found); p || found) return p;
  std::shared_ptr<Pcm> p = decodeClip(c, key);
  size_t size = p ? p->samples.size() * sizeof(float) : 0;
  return cache.put(this, key, std::move(p), size, scene);
}

// Adds the stretch of `p` that ends at `end` seconds and lasts `dt`, over the n output frames.
void Mixer::add(const Pcm& p, double end, double dt, float volume, std::vector<float>& out, size_t n) const {
  if (p.channels < 1 || p.rate < 1 || p.samples.empty() || n == 0) return;
  size_t frames = p.samples.size() / static_cast<size_t>(p.channels);
  for (size_t i = 0; i < n; ++i) {
    double t = end - dt * static_cast<double>(n - i) / static_cast<double>(n);
    if (t < 0) continue;
    double at = t * p.rate;
    size_t k = static_cast<size_t>(at);
    if (k >= frames) break;
    float f = static_cast<float>(at - static_cast<double>(k));
    size_t k2 = std::min(k + 1, frames - 1);
    auto s = [&](int ch) {
      size_t c = static_cast<size_t>(std::min(ch, p.channels - 1));
      float a = p.samples[k * p.channels + c], b = p.samples[k2 * p.channels + c];
      return a + (b - a) * f;
    };
    out[2 * i] += s(0) * volume;
    out[2 * i + 1] += s(1) * volume;
  }
}

void Mixer::mix(double dt, std::vector<float>& out) {
  carry_ += std::max(dt, 0.0) * kRate;
  size_t n = static_cast<size_t>(carry_);
  carry_ -= static_cast<double>(n);
  out.assign(2 * n, 0.0f);
  if (!Engine::exists()) return;
  ContentCache::shared().tick();  // lets go of the clips of scenes unloaded since they played
  std::vector<Voice> now;
  // Nothing sounds (a screen at rest): no walk over every object for its sources.
  const AudioSystem* sources = engine().findModule<AudioSystem>();
  if (!AudioListener::paused() && (!sources || sources->anySounding()))
    for (AudioSource* s : sources_.get())
      for (auto& v : s->sounding())
        now.push_back({s, v.clip, v.seconds, v.volume, s->go().scene() ? s->go().scene()->handle() : 0});
  float master = AudioListener::volume();
  for (const Voice& v : now)
    if (const Pcm* p = sound(v.clip, v.scene)) add(*p, v.pos, dt, v.volume * master, out, n);
  // A voice that ended during the frame: its last stretch.
  for (const Voice& v : last_) {
    bool goes = std::any_of(now.begin(), now.end(), [&](const Voice& w) { return w.source == v.source && w.clip == v.clip; });
    if (goes || AudioListener::paused()) continue;
    // Only a voice that reached its end (not one paused or stopped).
    const Pcm* p = sound(v.clip, v.scene);
    double len = v.clip.length();
    if (p && v.pos < len && v.pos + dt >= len - 1e-6) add(*p, v.pos + dt, dt, v.volume * master, out, n);
  }
  last_ = std::move(now);
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

// ------------------------------------------------------------------ the device

AudioOut::AudioOut() {
  bool up = false;
  quietly([&] { up = initAudio(); });
  have_ = up && start();
  if (!have_) log(std::string("front: no sound device (") + (up ? SDL_GetError() : "no audio") + "); the app is silent");
}

bool AudioOut::start() {
  quietly([&] {
    SDL_AudioSpec want{}, have{};
    want.freq = Mixer::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  });
  if (dev_ == 0) return false;
  // A little silence ahead, so that a frame that comes a bit late does not leave a gap.
  std::vector<int16_t> lead(static_cast<size_t>(Mixer::kRate / 20) * 2, 0);
  SDL_QueueAudio(dev_, lead.data(), static_cast<Uint32>(lead.size() * sizeof(int16_t)));
  SDL_PauseAudioDevice(dev_, 0);
  quiet_ = 0;
  return true;
}

void AudioOut::close() {
  if (dev_) quietly([this] { SDL_CloseAudioDevice(dev_); });
  dev_ = 0;
}

AudioOut::~AudioOut() { close(); }

void AudioOut::wake() {
  if (have_ && !dev_ && !start()) {
    log(std::string("front: the sound device did not open again (") + SDL_GetError() + "); the app is silent");
    have_ = false;
  }
}

void AudioOut::frame(double dt) {
  mixer_.mix(dt, buf_);
  const bool sounds = mixer_.sounding();
  quiet_ = sounds ? 0 : quiet_ + std::max(dt, 0.0);
  if (sounds) wake();
  if (dev_ && quiet_ >= kCloseAfter) close();
  if (!dev_ || buf_.empty()) return;
  // Keeps the queue short: a frame that comes late drops sound rather than delay what follows.
  constexpr Uint32 kMaxQueued = Mixer::kRate / 4 * 2 * sizeof(int16_t);
  if (SDL_GetQueuedAudioSize(dev_) > kMaxQueued) return;
  pcm_.resize(buf_.size());
  for (size_t i = 0; i < buf_.size(); ++i) pcm_[i] = static_cast<int16_t>(std::lround(buf_[i] * 32767));
  SDL_QueueAudio(dev_, pcm_.data(), static_cast<Uint32>(pcm_.size() * sizeof(int16_t)));
}

}  // namespace plat::front
