#pragma once
// The walking character of the adventure stages and the camera zones.
//
// `PlatformerCharacter2D` stands on the ground layers (a circle test under its feet each physics
// step), walks at `m_MaxSpeed` × input when `m_AirControl` is on (crouching slows it), jumps only
// when grounded, faces where it walks, and reacts to the stage's trigger tags: "colisorAtv" (the
// stones' zone), "colisorPortal" (forward), "colisorPortalInicio" / "colisorPortalCastelo"
// (backward), "colisorPortaCastelo" (the castle door: "orviCenaFinal" alone), "checkPointOrvi";
// it rides what it touches tagged "plataforma". `Platformer2DUserControl` feeds it from the
// "Horizontal" axis plus the on-screen stick's `newH`, "Jump" or space, the left control key to
// crouch. `deixaDeSeguir`, on a trigger of the character, reacts to the camera zones "tiraCamera",
// "desabilita" and "fim" (a fall: the zone's button puts the character back).
#include <string>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/events.h"

namespace navigation {

// Physics layers of the stages.
inline constexpr int kCamadaChao = 8;    // ground and platforms
inline constexpr int kCamadaVisao = 9;   // camera zones and the character's view trigger

class PlatformerCharacter2D : public plat::Component {
 public:
  float m_MaxSpeed = 10;
  float m_JumpForce = 400;
  float m_CrouchSpeed = 0.36f;
  bool m_AirControl = false;
  int m_WhatIsGround = 1 << kCamadaChao;
  plat::Obj m_GroundCheck;
  static constexpr float k_GroundedRadius = 0.2f;
  bool m_Grounded = false;
  plat::Obj m_CeilingCheck;
  static constexpr float k_CeilingRadius = 0.01f;
  plat::Comp<plat::Animator> m_Anim;
  plat::Comp<plat::Rigidbody2D> m_Rigidbody2D;
  bool m_FacingRight = true;
  plat::AudioClip somPulo;
  float guardaMover = 0;
  bool podeRemoverCena = true;

  void Awake() override;
  void FixedUpdate() override;
  void Move(float move, bool crouch, bool jump);
  void Flip();

  void OnTriggerEnter2D(plat::Collider2D& outro) override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;
  void OnCollisionStay2D(plat::Collision2D& c) override;
  void OnCollisionExit2D(plat::Collision2D& c) override;

  void prox();
  void ant();
  plat::Seq proximaCena();
  plat::Seq cenaAnterior();

 private:
  void passaPortal(bool frente);
  // Where the platform the character rides was at the last physics step.
  plat::Obj montado_;
  plat::Vec3 posPlataforma_;
  plat::Seq mudaCena(int passo);
  void pegaCheckpoint(plat::Collider2D& outro);
};

class Platformer2DUserControl : public plat::Component {
 public:
  plat::Comp<PlatformerCharacter2D> m_Character;
  bool m_Jump = false;
  plat::AudioClip pulo;
  plat::Comp<plat::AudioSource> audiosource;
  // The on-screen stick's horizontal value.
  inline static float newH = 0;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  // The jump button.
  void Pular();
  void Play(const std::string& tipo);
};

class deixaDeSeguir : public plat::Component {
 public:
  plat::Comp<plat::Camera> campoVisao;
  bool zoom = false;
  bool caiu = false;

  void Awake() override;
  void OnTriggerStay2D(plat::Collider2D& outro) override;
  plat::Seq zoomCamera();
};

// Keeps the stage camera over the character: the camera's x follows once the character is more than
// `folga` units away from it, and stays where it is once a camera zone has zoomed.
class SegueCamera : public plat::Component {
 public:
  plat::Obj alvo;
  plat::Comp<deixaDeSeguir> zona;
  float folga = 3;

  void LateUpdate() override;
};

// The on-screen stick: dragging it sideways writes its horizontal value (-1..1 over `raio` pixels)
// into Platformer2DUserControl::newH; letting go writes 0.
class JoystickVirtual : public plat::Component {
 public:
  float raio = 120;

  void OnDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;
  void OnPointerUp(plat::PointerEvent& e) override;
};

// A moving platform of a stage: a kinematic body going back and forth between two x positions.
class PlataformaMovel : public plat::Component {
 public:
  float xMin = 0, xMax = 1;
  float velocidade = 1;

  void FixedUpdate() override;
};

}  // namespace navigation
