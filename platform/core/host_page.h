#pragma once
// The web page that hosts the app, where the app runs inside one: a call of one of the page's
// script functions with one integer. This build never runs inside a page, so a call does nothing but
// write one debug line; it is recorded so that tests can see it.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class HostPage {
 public:
  struct Call {
    std::string function;
    int32_t argument = 0;
    bool operator==(const Call&) const = default;
  };
  // Whether a page hosts the app (never, in this build).
  static bool present();
  // Calls the page's function `function` with `argument`; with no page, one debug line.
  static void call(const std::string& function, int32_t argument);
  // Every call, oldest first (reset with the statics).
  static const std::vector<Call>& calls();
  static void reset();
};

}  // namespace plat
