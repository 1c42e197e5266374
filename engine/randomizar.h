#pragma once
// The shuffles the activity screens call. All are static and keep no state; every draw comes from
// the app's one shared generator (plat::randomRange).
//
//   randomizaNumero, randomizaTexto, randomizaNumeroList   uniform, in place; an element may stay
//   randomizaGO, randomizaList     the objects swap the world positions they held, uniformly; each
//                                  place is used once and an object may keep its own
//   RANDOMIZARARRAY, randomizaQualquerArray   in place, one cycle through all elements: with two or
//                                  more, none stays where it was (two are always exchanged)
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "engine/uteis_shuffles.h"
#include "platform/core/object.h"

namespace engine {

class Randomizar {
 public:
  Randomizar() = delete;

  static void randomizaNumero(std::span<int32_t> array);
  static void randomizaTexto(std::span<std::string> array);
  static void randomizaNumeroList(std::vector<int32_t>& array);

  // Empty handles and null entries are left out: the live objects share out their own positions.
  static void randomizaGO(std::span<const plat::Obj> array);
  static void randomizaGO(std::span<plat::GameObject* const> array);
  // As randomizaGO, then one debug-log line per object with its new position.
  static void randomizaList(std::span<const plat::Obj> array);
  static void randomizaList(std::span<plat::GameObject* const> array);

  // Any array, vector or span whose elements can be swapped (objects, colours...).
  template <std::ranges::random_access_range R>
    requires std::indirectly_swappable<std::ranges::iterator_t<R>>
  static void RANDOMIZARARRAY(R&& arr) {
    embaralha::ciclico(arr, embaralha::sorteioComum);
  }
  template <std::ranges::random_access_range R>
    requires std::indirectly_swappable<std::ranges::iterator_t<R>>
  static void randomizaQualquerArray(R&& arr) {
    embaralha::ciclico(arr, embaralha::sorteioComum);
  }
};

// A scene component that does nothing of its own: most of Randomizar's shuffles under its name (the
// same implementations; its randomizaList writes no log line) and three debug printers, each of
// which writes one line: the items joined by ",", integers in decimal ("" for none).
class kvy : public plat::Component {
 public:
  static void randomizaNumero(std::span<int32_t> array) { Randomizar::randomizaNumero(array); }
  static void randomizaTexto(std::span<std::string> array) { Randomizar::randomizaTexto(array); }
  static void randomizaNumeroList(std::vector<int32_t>& array) { Randomizar::randomizaNumeroList(array); }
  static void randomizaGO(std::span<const plat::Obj> array) { Randomizar::randomizaGO(array); }
  static void randomizaGO(std::span<plat::GameObject* const> array) { Randomizar::randomizaGO(array); }
  static void randomizaList(std::span<const plat::Obj> array) { Randomizar::randomizaGO(array); }
  static void randomizaList(std::span<plat::GameObject* const> array) { Randomizar::randomizaGO(array); }
  template <std::ranges::random_access_range R>
    requires std::indirectly_swappable<std::ranges::iterator_t<R>>
  static void randomizaQualquerArray(R&& arr) {
    Randomizar::randomizaQualquerArray(std::forward<R>(arr));
  }

  static void printArrayString(std::span<const std::string> array);
  static void printArrayInt(std::span<const int32_t> array);
  static void printList(const std::vector<std::string>& lista);
};

}  // namespace engine
