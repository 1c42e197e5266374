/*
 * Keeps reset callbacks in a function-local list, built on first use, so other files' static
 * initialisers can register.
 */
#include "platform/core/statics.h"

#include <vector>

namespace plat {
namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

bool Statics::add(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void Statics::resetAll() {
  for (auto& r : resets()) r();
}

}  // namespace plat
