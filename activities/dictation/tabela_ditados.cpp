#include "activities/dictation/tabela_ditados.h"

namespace dictation {

[[gnu::section(".text.startup")]] const std::vector<Ditado>& tabelaDeDitados() {
  // Each book goes through several of the nine screens, so that no two neighbouring dictations
  // of a book feel the same.
  static const std::vector<Ditado> tabela{
      {51, 1, &telaDe<Dic4_16>},  {51, 4, &telaDe<Dic4_4>},   {51, 7, &telaDe<Dic4_6>},
      {51, 9, &telaDe<Dic4_8>},   {51, 10, &telaDe<Dic4_10>}, {51, 16, &telaDe<Dic4_12>},
      {51, 18, &telaDe<Dic4_18>},

      {52, 1, &telaDe<Dic4_2>},   {52, 4, &telaDe<Dic4_4>},   {52, 7, &telaDe<Dic4_8>},
      {52, 9, &telaDe<Dic4_10>},  {52, 10, &telaDe<Dic4_12>}, {52, 13, &telaDe<Dic4_14>},
      {52, 16, &telaDe<Dic4_16>}, {52, 18, &telaDe<Dic4_18>},

      {4, 1, &telaDe<Dic4_4>},    {4, 4, &telaDe<Dic4_6>},    {4, 7, &telaDe<Dic4_2>},
      {4, 9, &telaDe<Dic4_8>},    {4, 10, &telaDe<Dic4_14>},  {4, 13, &telaDe<Dic4_10>},
      {4, 16, &telaDe<Dic4_16>},  {4, 18, &telaDe<Dic4_12>},

      {5, 1, &telaDe<Dic4_6>},    {5, 4, &telaDe<Dic4_2>},    {5, 7, &telaDe<Dic4_18>},
      {5, 9, &telaDe<Dic4_14>},   {5, 10, &telaDe<Dic4_10>},  {5, 16, &telaDe<Dic4_8>},
      {5, 18, &telaDe<Dic4_12>},
  };
  return tabela;
}

}  // namespace dictation
