/*
 * Draws numbers from one shared generator and hands out separate ones through a replaceable
 * factory; a registered callback restores the fixed seed and empties that factory.
 */
#include "platform/core/random.h"

#include <algorithm>

#include "platform/core/statics.h"

namespace plat {
namespace {

constexpr uint32_t kResetSeed = 12345;

uint32_t deviceSeed() {
  std::random_device rd;
  return rd();
}

RngFactory& factory() {
  static RngFactory f;
  return f;
}

const bool registered = Statics::add([] {
  seedRandom(kResetSeed);
  factory() = nullptr;
});

}  // namespace

Rng::Rng() : engine_(deviceSeed()) {}

int Rng::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Both ends are included here, so range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(lo, hi - 1)(*this);
}

float Rng::range(float lo, float hi) {
  double u = static_cast<double>((*this)() - min()) / static_cast<double>(max() - min());
  float v = static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
  // Rounding to float can step just past an end, so the result is clamped; lo may exceed hi, hence
  // the min and max.
  return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

Rng& sharedRng() {
  static Rng shared;
  return shared;
}
void seedRandom(uint32_t seed) { sharedRng().seed(seed); }
int randomRange(int lo, int hi) { return sharedRng().range(lo, hi); }
float randomRange(float lo, float hi) { return sharedRng().range(lo, hi); }
float random01() { return sharedRng().value01(); }

void setPerCallRng(RngFactory f) { factory() = std::move(f); }

std::unique_ptr<Rng> makePerCallRng() {
  // A factory that returns null also ends at the default.
  if (factory())
    if (auto rng = factory()()) return rng;
  return std::make_unique<Rng>();
}

}  // namespace plat
