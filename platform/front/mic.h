#pragma once
// The microphone from SDL audio capture: the model's device list becomes the machine's capture
// devices (empty when it has none), and while the model records a device, what that device hears
// is the signal written into the recording's clip, at the rate the recording asked for.
#include <string>
#include <vector>

namespace plat::front {

class MicCapture {
 public:
  // Lists the capture devices for the model (an empty list when there are none).
  MicCapture();
  ~MicCapture();
  MicCapture(const MicCapture&) = delete;
  MicCapture& operator=(const MicCapture&) = delete;
  // Before each frame: opens or closes capture as the model starts and ends recordings, and
  // collects what was captured.
  void frame();
  // Samples heard since the current recording began (mono, kRate).
  static constexpr int kRate = 44100;
  // How far behind the recording's clock the captured sound is read (the device's latency).
  static constexpr double kLatency = 0.05;
  const std::vector<float>& heard() const { return heard_; }

 private:
  void open(const std::string& name);
  void close();
  std::vector<std::string> names_;
  std::string recording_;
  uint32_t dev_ = 0;
  std::vector<float> heard_;
};

}  // namespace plat::front
