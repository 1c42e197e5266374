#include "activities/orvik4/scenes.h"

#include <string>
#include <vector>

#include "activities/orvik4/cadeias5_cena.h"
#include "activities/orvik4/desafios_cena.h"
#include "activities/orvik4/jogo_cena.h"

namespace orvik4 {

namespace {

// Book 5's scenes, one row a scene: its screens in chain order, the content table's activities and
// the file of its builder.
struct Cena {
  plat::SceneRow linha;
  std::function<void(plat::Scene&)> monta;
};

// A chain made from its table of screens (cadeias5_cena.cpp): the screens are the table's.
Cena cadeia5(int n, std::vector<TelaDaCadeia> (*cadeia)()) {
  Cena c{{"CHALLENGE_5_" + std::to_string(n), "orvik4 challenge chain", {},
          "5/" + std::to_string(n) + "/<screen> (each screen's own activity)", "activities/orvik4/cadeias5_cena.cpp"},
         [n, cadeia](plat::Scene& s) { montaDesafio(s, n, cadeia()); }};
  for (const TelaDaCadeia& t : cadeia()) c.linha.screens.push_back(t.nome);
  return c;
}

Cena desafio(int n, std::vector<std::string> telas, void (*monta)(plat::Scene&)) {
  return {{"CHALLENGE_5_" + std::to_string(n), "orvik4 challenge chain", std::move(telas),
           "5/" + std::to_string(n) + "/<screen class> (each screen's own activity)", "activities/orvik4/desafios_cena.cpp"},
          monta};
}

std::vector<Cena> cenas() {
  return {
      {{"SampleJogoOrvik4", "orvik4 sample chain", {"Jogo 1", "Jogo 2", "Jogo 3", "Jogo 4", "Fim"},
        "0/1/SampleJogoOrvik4", "activities/orvik4/jogo_cena.cpp"},
       &buildJogoChain},
      cadeia5(1, &cadeia5_1),
      desafio(2, {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part5", "Game2_part6", "Game2_part7"},
              &buildDesafio5_2),
      cadeia5(3, &cadeia5_3),
      desafio(4, {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part6", "Game2_part7", "Game2_part5"},
              &buildDesafio5_4),
      cadeia5(5, &cadeia5_5),
      desafio(6, {"Game2_part1", "Game2_part2", "Game2_part3", "Game2_part4", "Game2_part5", "Game2_part6", "Game2_part7"},
              &buildDesafio5_6),
  };
}

}  // namespace

[[gnu::section(".text.startup")]] void registerScenes() {
  for (Cena& c : cenas())
    if (!plat::Registry::scene(c.linha.name))  // a scene registered before keeps its own builder
      plat::Registry::addScene(std::move(c.linha), std::move(c.monta));
}

}  // namespace orvik4
