/*
 * Offers SDL's capture devices to the model and supplies the samples its recordings read. frame()
 * compares what the model records with the open device, switches capture when they differ, and
 * appends new samples to `heard_`, which the signal callback reads by time through `g_active`.
 */
#include "platform/front/mic.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/front/front.h"
#include "platform/media/media.h"

namespace plat::front {

namespace {
MicCapture* g_active = nullptr;  // the capture the model's signal reads
}

MicCapture::MicCapture() {
  quietly([this] {
    if (!initAudio()) return;
    int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
      if (const char* name = SDL_GetAudioDeviceName(i, 1)) names_.push_back(name);
  });
  if (names_.empty()) log("front: no microphone");
  Microphone::setDevices(names_);
  g_active = this;
  Microphone::setSignal([](double t) -> float {
    if (!g_active) return 0;
    const auto& h = g_active->heard_;
    // Time 1.05 reads about sample 44100, one second in. Before the latency has passed, or beyond
    // what has been captured, the signal is silence.
    double at = (t - kLatency) * kRate;
    if (at < 0 || at >= static_cast<double>(h.size())) return 0;
    return h[static_cast<size_t>(at)];
  });
}

MicCapture::~MicCapture() {
  close();
  if (g_active == this) {
    g_active = nullptr;
    Microphone::setSignal(nullptr);
  }
}

void MicCapture::open(const std::string& name) {
  SDL_AudioSpec want{}, have{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  quietly([&] { dev_ = SDL_OpenAudioDevice(name.c_str(), 1, &want, &have, 0); });
  // Set even when opening fails: frame() then sees no change and does not retry, and log, on each
  // frame.
  recording_ = name;
  heard_.clear();
  if (!dev_) {
    log("front: cannot open the microphone " + name + ": " + SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(dev_, 0);
}

void MicCapture::close() {
  if (dev_) quietly([this] { SDL_CloseAudioDevice(dev_); });
  dev_ = 0;
  recording_.clear();
}

void MicCapture::frame() {
  std::string now;
  for (const auto& n : names_)
    if (Microphone::isRecording(n)) now = n;
  if (now != recording_) {
    close();
    if (!now.empty()) open(now);
  }
  if (!dev_) return;
  float buf[2048];
  // SDL counts bytes, not samples; the loop drains the queue until nothing is left.
  while (Uint32 got = SDL_DequeueAudio(dev_, buf, sizeof buf))
    heard_.insert(heard_.end(), buf, buf + got / sizeof(float));
}

}  // namespace plat::front
