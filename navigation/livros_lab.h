#pragma once
// The twelve Lab books: their ids in the order of the Lab's book titles (row 0 "Kestrio 1" ... row 11
// "Yuvens Elementary 2"). The book screen opens these in the Lab; the Lab reports under them.
#include <array>

namespace navigation {

inline constexpr std::array<int, 12> kLivrosLab = {10, 11, 12, 13, 14, 15, 38, 39, 41, 43, 44, 46};

// The row of a Lab book id, -1 for any other id.
inline int linhaLivroLab(int id) {
  for (int i = 0; i < static_cast<int>(kLivrosLab.size()); ++i)
    if (kLivrosLab[static_cast<size_t>(i)] == id) return i;
  return -1;
}

}  // namespace navigation
