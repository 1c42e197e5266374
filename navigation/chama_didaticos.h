#pragma once
// The markers of the Grendo map and their launcher panel.
//
// A marker (Didatico, tag "titulosAdventureGV") shows its activity's picture and, once the best score
// under prefix + kind + "_Comp" + number is above 6, a tick; done, it also writes the reward key
// prefix + "recompensa" + number (without any book ending). It refreshes every second. A tap opens
// the launcher (the main menu's DidaticosTela, with ChamaDidaticos on it) unless another scene lies
// on top or the panel is already open; play stores the activity scene's name ("CHALLENGE_47_3")
// under "CenaChamada" and loads it on top of the map; the scene unloads itself by that name.
#include <string>
#include <vector>

#include "engine/kvy_tween.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace navigation {

class ChamaDidaticos : public plat::Component {
 public:
  // The titles of one book, each array indexed by activity number - 1.
  struct titulosChaDic {
    std::string nomeLivro;
    std::vector<std::string> CHA_Titulos_pt, DIC_Titulos_pt, CHA_Titulos_en, DIC_Titulos_en, CHA_Titulos_es,
        DIC_Titulos_es;
  };

  plat::Comp<engine::KVYTween> animaSai;
  plat::Obj objAnima;
  plat::Comp<plat::Text> Titulo;
  int idiomaSelecionado = 0;
  int numLivroMikos = 9999;
  // One record per book, in the order of the book index table (47, 48, 49, 51, 52, 5, 6).
  std::vector<titulosChaDic> tituloLicoes;
  plat::Comp<plat::BoxCollider2D> ColisorPersona;

  // The entry of `tituloLicoes` of a book id, or -1 for a book without one.
  static int indiceLivro(int livro);

  void OnEnable() override;
  void Update() override;

  // Writes the chosen activity's title into the panel.
  void AtualizaTitulos();
  // Play and back.
  void Chama();
  void Volta();
  plat::Seq devChama();
  plat::Seq desab();
  // Switches the character's collider on again once the map is the only scene left.
  static plat::Seq religaAoVoltar(plat::Comp<plat::BoxCollider2D> colisor);

 private:
  void fechaPainel();
};

class Didatico : public plat::Component {
 public:
  enum class Tipo : int { CHALLENGE = 0, DICTATION = 1 };

  int Game = 1;
  bool Completo = false;
  Tipo tipo = Tipo::CHALLENGE;
  std::vector<std::string> ImagensCha;
  std::vector<std::string> ImagensDic;
  plat::Comp<plat::SpriteRenderer> Imagem;
  plat::Obj Check;
  plat::Obj ChamaDidaticos;

  // "CHALLENGE" or "DICTATION".
  static const char* nomeTipo(Tipo t);
  // The best-score key of this marker's activity.
  std::string chaveNota() const;
  // The scene this marker opens for the chosen book: "DICTATION_47_3".
  std::string cena() const;

  void Start() override;
  void OnMouseUp() override;
  // The marker's collider is a trigger, so that it is no obstacle on the road: a walk goes on over
  // the markers it passes, and one that ends on a marker stops the character there.
  void OnTriggerStay2D(plat::Collider2D& outro) override;
  plat::Seq Tempo();

 private:
  void atualiza();
  std::string semCena_;  // the missing scene last logged, "" while the marker is on
};

}  // namespace navigation
