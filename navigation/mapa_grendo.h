#pragma once
// What moves on the walking map of the Grendo books (47, 48, 49), which lives in "menuLogado" under
// the root "Adventure" beside the main menu's ControleMenu on "controleBase":
//
//   movimentacao    the character walks to where the child taps (unless a map control took the
//                   release: ControleMenu::clicado), mirrored toward its target, with 12 walk frames
//   DetectaColisao  the character's contacts, in this order: "pedraCai", "Jacare", "Limite_<n>"
//                   (scrolls the map a section), tag "fim" (the closing video once per menu start),
//                   then tag "obstaculo", "Queda" and the swing "FalsoBalanco"
//   Jacare          the alligator "ClicadoJ": its mouth cycle, and the jump across the river on a tap
//
// The character is a child of the map body `MapaParaMover`: the fixed points below are its local
// positions; the walk target is a world point. Every mishap (stone, alligator, fall) ends at section
// 1 with stop 1 stored (Controle::ReiniciarMorte).
#include <string>
#include <vector>

#include "engine/bloquear_click.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"

namespace navigation {

// The map's stop of the learner's book: prefix + "atual".
std::string chaveParadaGrendo();
// Stores `parada` as the map's stop only when it is higher than the stored one: a swing ride or a
// replayed event never lowers a stop reached further on. A mishap writes its 0 directly.
void guardaParadaGrendo(int parada);
// The integer under a key; a key holding a text reads 0 with one debug line.
int inteiroGuardado(const std::string& chave);

class movimentacao : public plat::Component {
 public:
  // Shared by every map script.
  inline static plat::Obj Personagem;
  inline static bool liberaMovimento = true;
  inline static bool ParaCaminhada = false;
  inline static bool animando = false;
  // The map's walking, while it is there (a marker asks it whether the walk has ended).
  inline static plat::Comp<movimentacao> atual;

  plat::Obj GO_Personagem;
  float Velocidade = 1;
  plat::AudioClip audioClick;
  // The 12 walk frames; frame 4 is the standing picture.
  std::vector<std::string> Animado;
  plat::Vec3 pz;

  void Start() override;
  void Update() override;
  plat::Seq Anima();

  // The character stands at the end of its walk (or has none).
  bool chegou() const;

  static constexpr float kEscala = 0.46f;
};

class DetectaColisao : public plat::Component {
 public:
  plat::Obj MapaParaMover;
  int posAtual = 0;
  std::vector<plat::Vec2> Posicoes;
  std::vector<plat::Vec2> PosicoesParaPersonagem;
  int Lado = 1;
  plat::Obj Fim;
  plat::AudioClip somNAO;
  plat::Comp<movimentacao> scriptMovimenta;
  int paraTirar = 0;
  plat::Comp<engine::BloquearClick> bloquearClick;

  static constexpr const char* kVideoFinal = "ZQM-ADV-ENCERRAMENTO.mp4";

  void Start() override;
  void OnCollisionEnter2D(plat::Collision2D& c) override;

  plat::Seq moveCenario(plat::Obj mc);
  plat::Seq reinicia();
  plat::Seq aguardarTempoParaReiniciar(float tempo);
  plat::Seq voltaCara(plat::Obj go);

 private:
  void balanco(plat::GameObject* balanco);
  void chegouAoFim();
};

class Jacare : public plat::Component {
 public:
  plat::Comp<plat::SpriteRenderer> cabeca;
  plat::Obj BocaAberta;
  std::vector<plat::Obj> PersonasFantasma;
  plat::Obj PersonaFantasma;
  plat::Obj Personagem;
  std::vector<plat::Obj> PersonagensAnima;
  plat::Obj PersonagemAnima;
  plat::Obj mao;
  bool pulando = false;
  int lado = 1;
  bool anima = true;

  void Start() override;
  void OnMouseDown() override;
  void mudaLado();
  plat::Seq aparece();
  plat::Seq voltaP();
  // Declared by the map, started by nothing: reloads the active scene alone after 1 s.
  plat::Seq reinicia();
};

// Plays a video file that comes with the app full screen on black, without controls, in the active
// scene; the screen goes away when the video ends or fails.
void tocaVideoTelaCheia(const std::string& arquivo);

}  // namespace navigation
