#pragma once
// The Grendo walking map inside "menuLogado": the root "Adventure" (switched off until a Grendo book
// has been synchronised in the adventure mode) and the launcher panel's content in DidaticosTela.
//
// How the map comes up: the module chooser stores "ComAdventure" "S" and loads "Sincronia", which
// downloads the book's best scores and hands over to the adventure router; for books 47, 48 and 49
// the router loads no stage and unloads "Sincronia", leaving "menuLogado" alone. AbreMapaGrendo,
// on "controleAdventure", notes the load of "Sincronia" for such a book and, once that scene is gone,
// switches "Adventure" on (its markers and lock then read the downloaded scores) and the menu's sky
// and ground off. The module chooser's audio and video stay as they are; other books never see it.
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace navigation {

class AbreMapaGrendo : public plat::Component {
 public:
  plat::Obj Adventure;
  // Menu pictures that would cover the map.
  std::vector<plat::Obj> escondeNoMapa;

  static bool livroGrendo(int livro) { return livro == 47 || livro == 48 || livro == 49; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  int ouvinte_ = 0;
  bool aguardaSincronia_ = false;
};

// Builds the map under a new root "Adventure" (switched off) and fills the launcher panel
// `didaticosTela`; returns the root.
plat::GameObject* buildMapaGrendo(plat::Scene& s, plat::GameObject* didaticosTela);

}  // namespace navigation
