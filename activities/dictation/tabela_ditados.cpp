/*
 * Pairs each dictation of books 51, 52, 4 and 5 with the screen it runs, and turns such a row into
 * a printable description. Both halves identify a screen by the address of its `telaDe` instance,
 * so a new screen class has to be listed in both.
 */
#include "activities/dictation/tabela_ditados.h"

namespace dictation {

// Built on the first call; later calls return a reference to the same vector.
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

plat::SceneRow linhaDe(const Ditado& d) {
  struct Tela {
    TelaDitado tela;
    const char* nome;
  };
  static const Tela telas[] = {
      {&telaDe<Dic4_2>, "Dic4_2"},   {&telaDe<Dic4_4>, "Dic4_4"},   {&telaDe<Dic4_6>, "Dic4_6"},
      {&telaDe<Dic4_8>, "Dic4_8"},   {&telaDe<Dic4_10>, "Dic4_10"}, {&telaDe<Dic4_12>, "Dic4_12"},
      {&telaDe<Dic4_14>, "Dic4_14"}, {&telaDe<Dic4_16>, "Dic4_16"}, {&telaDe<Dic4_18>, "Dic4_18"},
  };
  plat::SceneRow l{.name = d.cena(), .family = "dictation Dic4"};
  // A function pointer carries no name, so its address is looked up. Without a match `screens`
  // keeps its default.
  for (const Tela& t : telas)
    if (t.tela == d.tela) l.screens = {t.nome};
  // For row 51, 16 the unit is (16 + 2) / 3 = 6, giving "51/6/DICTATION_51_16".
  l.content = std::to_string(d.livro) + "/" + std::to_string(d.unidade()) + "/" + d.cena();
  l.source = "activities/dictation/dic4.cpp";
  return l;
}

}  // namespace dictation
