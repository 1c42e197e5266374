#include "activities/orvik1/scenes.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "activities/orvik1/cadeia_baloes_cena.h"
#include "activities/orvik1/cadeias_cena.h"

namespace orvik1 {

namespace {

// Book 51's challenge scenes, one row a scene: its screens in chain order (the objects the chain
// shows one after the other), the content table's activity and the file of its builder.
struct CenaDesafio {
  plat::SceneRow linha;
  void (*monta)(plat::Scene&);
};

// The screens of chain `n`: its opener "Game<n>", then its parts "Game<n>_part<k>" in order.
std::vector<std::string> telas(int n, std::initializer_list<int> partes) {
  const std::string jogo = "Game" + std::to_string(n);
  std::vector<std::string> t{jogo};
  for (int k : partes) t.push_back(jogo + "_part" + std::to_string(k));
  return t;
}

const std::vector<CenaDesafio>& cenas() {
  const std::string cadeias = "activities/orvik1/cadeias_cena.cpp", baloes = "activities/orvik1/cadeia_baloes_cena.cpp";
  const std::string familia = "orvik1 challenge chain";
  static const std::vector<CenaDesafio> t = {
      {{"CHALLENGE_51_1", familia, telas(1, {2, 3, 4, 5, 6, 7, 8, 9, 10}), "51/1/CHALLENGE_51_1", cadeias}, &buildDesafio51_1},
      {{"CHALLENGE_51_2", familia, telas(2, {2, 3, 4, 5, 6, 7, 8, 9, 10}), "51/2/CHALLENGE_51_2", cadeias}, &buildDesafio51_2},
      // Chains 3 to 5 have nine parts: no part 8.
      {{"CHALLENGE_51_3", familia, telas(3, {2, 3, 4, 5, 6, 7, 9, 10}), "51/3/CHALLENGE_51_3", cadeias}, &buildDesafio51_3},
      {{"CHALLENGE_51_4", familia, telas(4, {2, 3, 4, 5, 6, 7, 9, 10}), "51/4/CHALLENGE_51_4", cadeias}, &buildDesafio51_4},
      {{"CHALLENGE_51_5", familia, telas(5, {2, 3, 4, 5, 6, 7, 9, 10}), "51/5/CHALLENGE_51_5", cadeias}, &buildDesafio51_5},
      {{"CHALLENGE_51_6", familia,
        {"Game6", "Game6_part2", "Game6_part3", "Game6_part4", "Game6_part5", "Game6_pt7", "Game6_pt8", "Game6_part8",
         "Game6_part10", "Game6_part9"},
        "51/6/CHALLENGE_51_6", cadeias},
       &buildDesafio51_6},
      {{"CHALLENGE_51_7", familia,
        {"Dialogo1", "Dialogo2", "Dialogo3", "Game2", "Game3", "Game4", "Numeros", "Jogo 5", "Game5", "Game6", "Game7"},
        "51/7/CHALLENGE_51_7", baloes},
       &buildCadeiaBaloes},
      {{"LIGAR_PALAVRAS_51", "orvik1 line game", {"Jogo6"}, "", baloes}, &buildLigarPalavras},
  };
  return t;
}

}  // namespace

[[gnu::section(".text.startup")]] void registerScenes() {
  for (const CenaDesafio& c : cenas()) plat::Registry::addScene(c.linha, c.monta);
}

}  // namespace orvik1
