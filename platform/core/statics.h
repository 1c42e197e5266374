#pragma once
// Static state outlives scenes. Whoever keeps static state registers a reset here, so that one call
// puts every static back to its start value (tests call it between cases).
#include <functional>

namespace plat {

struct Statics {
  // Registers `reset`; returns true so it can initialise a namespace-scope flag:
  //   static const bool registered = plat::Statics::add([] { counter = 0; });
  static bool add(std::function<void()> reset);
  static void resetAll();
};

}  // namespace plat
