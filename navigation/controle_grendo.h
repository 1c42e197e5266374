#pragma once
// The Grendo map's controller "Controle": it gives every marker (tag "titulosAdventureGV") the main
// menu's launcher panel, runs the obstacle events of the stages, rebuilds the map from the stored
// stop, opens the lock once 24 activities are done, and puts the map back after a mishap. Drag2D is
// a map item the child drags onto its target.
//
// Stops (prefix + "atual"): 1 first stage solved (event 1, three deliveries), 2 swing ridden, 3 the
// obstacle of event 3 exploded, 4 the ox fed three times (event 4), 5 event 5. The stored stop only
// rises (guardaParadaGrendo), so the replay of a restore never lowers it; a mishap stores 0, then 1.
#include <functional>
#include <vector>

#include "navigation/mapa_grendo.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"

namespace navigation {

class Controle : public plat::Component {
 public:
  struct Acoes {
    std::vector<plat::Obj> Objetos;
    plat::Vec3 localInicio;
    int posAtual = 0;
  };

  plat::Obj Personagem;
  std::vector<Acoes> AcoesGame;
  int contaBoi = 0;
  plat::Comp<Jacare> jacare;
  plat::Obj animaBoi;
  std::vector<plat::Obj> Cadeados;
  plat::Obj MapaParaMover;
  std::vector<plat::Obj> jogosDidaticos;
  plat::Obj painelDeTitulos;
  std::vector<plat::AudioClip> somOK;
  int parou = 0;

  // Activities above this best score count toward the lock, and 24 of them open it.
  static constexpr int kFeito = 6;
  static constexpr int kParaAbrir = 24;

  void Start() override;

  void Volta();
  void SoltouEvento(int qual);
  void ClicouEvento(int qual);
  void CadeadoErr();
  void ReiniciarMorte(int parouEste);

 private:
  void setaDidaticos();
  plat::Seq Inicio();
  plat::Seq VejaCadeado();
  plat::Seq explode();
  plat::GameObject* objeto(size_t estagio, size_t i) const;
  void ativa(size_t estagio, size_t i, bool on) const;
  void toca(size_t i) const;
  void chega(int parada);
  void rolaMapa();
};

class Drag2D : public plat::Component {
 public:
  plat::Vec3 posIni;
  std::function<void()> QuandoSoltar;
  std::function<void()> QuandoClicar;
  plat::Obj CaraColisente;
  bool arrastando = false;
  bool DestroiNaColisao = false;
  plat::Comp<plat::BoxCollider2D> ColisorPersonagem;

  void Start() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  void OnCollisionStay2D(plat::Collision2D& c) override;
  plat::Seq volta();
};

}  // namespace navigation
