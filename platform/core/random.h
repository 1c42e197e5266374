#pragma once
// Pseudo-random numbers: one shared generator for the app (seedable, so tests repeat), and per-call
// generators that code creates for a single shuffle, which tests can replace through a factory.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

namespace plat {

// A generator with its own engine. It is a uniform random bit generator, so it can drive
// std::shuffle and the standard distributions directly.
class Rng {
 public:
  using result_type = std::mt19937::result_type;
  Rng();  // seeded from std::random_device
  explicit Rng(uint32_t seed) : engine_(seed) {}
  virtual ~Rng() = default;

  void seed(uint32_t s) { engine_.seed(s); }
  virtual result_type operator()() { return engine_(); }
  static constexpr result_type min() { return std::mt19937::min(); }
  static constexpr result_type max() { return std::mt19937::max(); }

  // Uniform in [lo, hi); lo when hi <= lo.
  virtual int range(int lo, int hi);
  // Uniform between lo and hi, both ends included (either order).
  float range(float lo, float hi);
  float value01() { return range(0.0f, 1.0f); }

 private:
  std::mt19937 engine_;
};

// The shared generator.
Rng& sharedRng();
void seedRandom(uint32_t seed);
int randomRange(int lo, int hi);
float randomRange(float lo, float hi);
float random01();

// Per-call generators: a fresh Rng seeded from std::random_device each call, unless a test installed
// a factory (an empty factory goes back to that default).
using RngFactory = std::function<std::unique_ptr<Rng>()>;
void setPerCallRng(RngFactory factory);
std::unique_ptr<Rng> makePerCallRng();

}  // namespace plat
