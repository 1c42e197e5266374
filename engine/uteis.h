#pragma once
// Static utilities shared by the activity screens.
//
//   Uteis  the configurable activities' helpers: list shuffles, the start time and game number of
//          the current activity, and the game-end and scene utilities.
//   Util   a component with static list shuffles and a stand-alone end of game.
//   uteis  static list shuffles and the effects sound.
//
// Shuffles that return a new list move the items out of the argument, which is left empty; a
// caller that still needs the items uses the returned list. Which generator each one draws from:
// RandomizaArrayInt the app's shared one; RandomizeInt and every Embaralharlista a generator made
// for that call alone (plat::makePerCallRng).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/localtime.h"
#include "platform/object.h"

namespace engine {

class Uteis {
 public:
  Uteis() = delete;

  // ---- shuffles (uteis_shuffles.cpp) ----
  // 0 .. quantidade-1 in a uniform random order; empty for quantidade <= 0.
  static std::vector<int32_t> RandomizaArrayInt(int32_t quantidade);
  // The items of `list` in a uniform random order.
  static std::vector<int32_t> RandomizeInt(std::vector<int32_t>& list);
  // The items of `lista` in random order, its last item always last.
  static std::vector<int32_t> Embaralharlista(std::vector<int32_t>& lista);
  // The items of `lista` in a uniform random order (every order possible, the last item included).
  static std::vector<std::string> Embaralharlista(std::vector<std::string>& lista);
  // Changes nothing.
  static void EmbaralharObjetos(const std::vector<plat::Obj>& lista);

  // ---- the current activity (written when an activity's scene opens, see gravaDidaticos) ----
  // Start time as pegaHora gives it.
  inline static std::string hini;
  // Game number in decimal.
  inline static std::string Licao;
  // The current hour, minute and second in decimal without leading zeros: "9:5:7" at 09:05:07.
  static std::string pegaHora() { return plat::format(plat::now(), "H:m:s"); }

  // ---- game-end and scene utilities ----
};

class Util : public plat::Component {
 public:
  // ---- shuffles (uteis_shuffles.cpp) ----
  // The items of `lista` in random order, its last item always last (both forms).
  static std::vector<int32_t> Embaralharlista(std::vector<int32_t>& lista);
  static std::vector<std::string> Embaralharlista(std::vector<std::string>& lista);

  // ---- stand-alone end of game ----
};

class uteis {
 public:
  uteis() = delete;

  // ---- shuffles (uteis_shuffles.cpp) ----
  // 0 .. quantidade-1 in a uniform random order (shared generator); empty for quantidade <= 0.
  static std::vector<int32_t> RandomizaArrayInt(int32_t quantidade);
  // The items of `lista` in random order, its last item always last (both forms; a generator per call).
  static std::vector<int32_t> Embaralharlista(std::vector<int32_t>& lista);
  static std::vector<std::string> Embaralharlista(std::vector<std::string>& lista);

  // ---- sounds and screen helpers ----
};

}  // namespace engine
