#pragma once
// The shuffle algorithms behind Randomizar, Uteis, Util and uteis, written once over any
// random-access range. `draw(lo, hi)` gives a uniform integer k with lo <= k < hi, and lo when
// hi <= lo: the shared generator (plat::randomRange) or a generator made for one call.
#include <ranges>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace engine::embaralha {

// Draw from the app's one shared generator.
inline int sorteioComum(int lo, int hi) { return plat::randomRange(lo, hi); }

// Forward in-place shuffle: element i swaps with one drawn from i..n-1. Every order is equally
// likely, and an element may stay where it was.
template <std::ranges::random_access_range R, class Draw>
  requires std::indirectly_swappable<std::ranges::iterator_t<R>>
void frente(R&& r, Draw&& draw) {
  auto first = std::ranges::begin(r);
  const int n = static_cast<int>(std::ranges::distance(r));
  for (int i = 0; i < n; ++i) {
    int j = draw(i, n);
    if (j != i) std::ranges::iter_swap(first + i, first + j);
  }
}

// Cyclic in-place shuffle (Sattolo): the element at m swaps with one drawn from 0..m-1, for m from
// n-1 down to 1. The result is one cycle through every element, so with two or more elements none
// stays in place; every such order is equally likely.
template <std::ranges::random_access_range R, class Draw>
  requires std::indirectly_swappable<std::ranges::iterator_t<R>>
void ciclico(R&& r, Draw&& draw) {
  auto first = std::ranges::begin(r);
  const int n = static_cast<int>(std::ranges::distance(r));
  for (int m = n - 1; m >= 1; --m) std::ranges::iter_swap(first + m, first + draw(0, m));
}

// Draw-out shuffle: moves the items of `lista`, one drawn index at a time, to the end of a new
// list; `lista` is left empty and the others keep their order while they wait. With `ultimoFica`
// the draw leaves out the current last item while more than one remain, so the last item of
// `lista` ends last and the items before it come out in a uniform order.
template <class T>
std::vector<T> retira(std::vector<T>& lista, plat::Rng& rng, bool ultimoFica) {
  std::vector<T> out;
  out.reserve(lista.size());
  while (!lista.empty()) {
    const int c = static_cast<int>(lista.size());
    const int k = rng.range(0, ultimoFica ? c - 1 : c);
    out.push_back(std::move(lista[static_cast<size_t>(k)]));
    lista.erase(lista.begin() + k);
  }
  return out;
}

}  // namespace engine::embaralha
