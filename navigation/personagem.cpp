/*
 * Runs the walking character of a stage with its camera, on-screen stick and moving platforms.
 * Input is joined once per physics step in Platformer2DUserControl and handed to
 * PlatformerCharacter2D::Move, which sets the body's velocity. Trigger contacts steer the rest:
 * portals shrink the character and swap the stage scene, the stones' zone and checkpoints inform
 * principalAdventure, and camera zones change the field of view, while SegueCamera holds still as
 * long as `zoom` is set. The static newH links stick and control, so it is zeroed when a control
 * awakes.
 */
#include "navigation/personagem.h"

#include <cmath>

#include "navigation/adventure.h"
#include "navigation/principal_adventure.h"
#include "navigation/progresso.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/media/resources.h"
#include "platform/store/prefs.h"
#include "platform/ui/input.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"

namespace navigation {

namespace {
const bool registrado = plat::Statics::add([] { Platformer2DUserControl::newH = 0; });
}  // namespace

void PlatformerCharacter2D::Awake() {
  m_GroundCheck = go().findChild("GroundCheck");
  m_CeilingCheck = go().findChild("CeilingCheck");
  m_Anim = go().get<plat::Animator>();
  m_Rigidbody2D = go().get<plat::Rigidbody2D>();
}

void PlatformerCharacter2D::FixedUpdate() {
  // A child of the platform it rides: the platform's move since the last step carries it along.
  plat::GameObject* pai = go().parent();
  if (pai && montado_.get() == pai) {
    const plat::Vec3 agora = pai->position();
    if (!(agora == posPlataforma_)) go().setPosition(go().position() + (agora - posPlataforma_));
    posPlataforma_ = agora;
  } else {
    // The first step under a new parent only notes its position; measuring from the previous
    // platform's place would throw the character across the stage.
    montado_ = pai;
    if (pai) posPlataforma_ = pai->position();
  }
  // Cleared and tested afresh each step, so walking off an edge ends the grounded state. The
  // character's own colliders are skipped, or it would stand on itself.
  m_Grounded = false;
  if (m_GroundCheck) {
    plat::Physics2D& f = plat::physics2D();
    const plat::Vec2 centro = f.toPhysics(*m_GroundCheck, m_GroundCheck->position().xy());
    for (plat::Collider2D* c : f.overlapCircleAll(centro, k_GroundedRadius, m_WhatIsGround))
      if (c->gameObject() != gameObject()) m_Grounded = true;
  }
  if (m_Anim) {
    m_Anim->setBool("Ground", m_Grounded);
    m_Anim->setFloat("vSpeed", m_Rigidbody2D ? m_Rigidbody2D->velocity().y : 0.0f);
  }
}

void PlatformerCharacter2D::Move(float move, bool crouch, bool jump) {
  guardaMover = move;
  if (m_Anim) m_Anim->setBool("Crouch", crouch);
  // With m_AirControl off, input moves nothing sideways, even on the ground. At an input of 1 and
  // the default values the speed is 10, or 0.36 × 10 = 3.6 crouching; the vertical velocity is
  // passed back unchanged so a fall or jump goes on.
  if (m_AirControl && m_Rigidbody2D) {
    if (crouch) move *= m_CrouchSpeed;
    if (m_Anim) m_Anim->setFloat("Speed", std::fabs(move));
    m_Rigidbody2D->setVelocity({move * m_MaxSpeed, m_Rigidbody2D->velocity().y});
    if ((move > 0 && !m_FacingRight) || (move < 0 && m_FacingRight)) Flip();
  }
  // Both flags are cleared at once, so a second call before the next ground test cannot add the
  // force again. Without an Animator there is no jump.
  if (m_Grounded && jump && m_Anim && m_Anim->getBool("Ground") && m_Rigidbody2D) {
    m_Grounded = false;
    m_Anim->setBool("Ground", false);
    m_Rigidbody2D->addForce({0, m_JumpForce});
    plat::log("----------------------pular");
  }
}

void PlatformerCharacter2D::Flip() {
  m_FacingRight = !m_FacingRight;
  plat::Vec3 s = go().localScale();
  s.x = -s.x;
  go().setLocalScale(s);
}

void PlatformerCharacter2D::OnTriggerEnter2D(plat::Collider2D& outro) {
  plat::GameObject& o = outro.go();
  if (o.compareTag("colisorAtv")) {
    principalAdventure::liberaAtv = true;
    if (principalAdventure::instance) principalAdventure::instance->atvAtivada();
  } else if (o.compareTag("colisorPortal")) {
    passaPortal(true);
  } else if (o.compareTag("colisorPortalInicio") || o.compareTag("colisorPortalCastelo")) {
    passaPortal(false);
  } else if (o.compareTag("colisorPortaCastelo")) {
    plat::engine().loadScene("orviCenaFinal", plat::LoadMode::Single);
  } else if (o.compareTag("checkPointOrvi")) {
    pegaCheckpoint(outro);
  }
}

void PlatformerCharacter2D::OnTriggerExit2D(plat::Collider2D& outro) {
  if (!outro.go().compareTag("colisorAtv")) return;
  principalAdventure::liberaAtv = false;
  if (principalAdventure::instance) principalAdventure::instance->atvDesativada();
}

void PlatformerCharacter2D::OnCollisionStay2D(plat::Collision2D& c) {
  if (c.gameObject && c.gameObject->compareTag("plataforma") && go().parent() != c.gameObject.get())
    go().setParent(c.gameObject.get());
}

void PlatformerCharacter2D::OnCollisionExit2D(plat::Collision2D& c) {
  if (c.gameObject && c.gameObject->compareTag("plataforma")) go().setParent(nullptr);
}

void PlatformerCharacter2D::passaPortal(bool frente) {
  // Gravity is off so the character does not fall while it shrinks. The handle is tested because
  // the component may be gone when the tween completes.
  if (m_Rigidbody2D) m_Rigidbody2D->setGravityScale(0);
  auto h = handle<PlatformerCharacter2D>();
  plat::tweenScale(gameObject(), {0, 0, 0}, 0.3f).onComplete([h, frente] {
    if (!h) return;
    if (frente)
      h->prox();
    else
      h->ant();
  });
}

void PlatformerCharacter2D::prox() { start(proximaCena()); }
void PlatformerCharacter2D::ant() { start(cenaAnterior()); }
plat::Seq PlatformerCharacter2D::proximaCena() { return mudaCena(1); }
plat::Seq PlatformerCharacter2D::cenaAnterior() { return mudaCena(-1); }

// Works from the stored stage number without changing it: with 4 stored, a step of 1 asks for
// stage 5 and -1 for stage 3. podeRemoverCena blocks a second change once one has begun; it is not
// set back here, as the character goes with its stage.
plat::Seq PlatformerCharacter2D::mudaCena(int passo) {
  if (!podeRemoverCena) co_return;
  plat::Prefs& p = plat::prefs();
  const int n = p.getInt(adventure::chaveFase()) + passo;
  if (!adventure::faseValida(n, "portal")) {
    // No stage there: the character comes back out of the portal.
    go().setLocalScale({m_FacingRight ? 1.0f : -1.0f, 1, 1});
    // Undoes passaPortal; podeRemoverCena is still true, so a portal can be tried again.
    if (m_Rigidbody2D) m_Rigidbody2D->setGravityScale(1);
    co_return;
  }
  podeRemoverCena = false;
  p.setString("retornouDoDidatico" + progresso::sufixoJogador(), "N");
  plat::Engine& e = plat::engine();
  e.loadScene(adventure::nomeFase(p.getInt("livroEscolhido"), n), plat::LoadMode::Additive);
  // Scene 1 is taken to be the stage being left, so the load order matters: another scene in that
  // place would be unloaded instead.
  plat::Scene* atual = e.sceneAt(1);
  plat::log("==================> " + (atual ? atual->name() : std::string("(none)")));
  if (plat::GameObject* ui = e.find("UIAnimator")) e.destroy(ui);
  e.unloadSceneAt(1);
  // The old stage goes at the end of this frame, and this sequence with it.
  plat::Resources::unloadUnusedAssets();
  plat::Resources::collectGarbage();
}

void PlatformerCharacter2D::pegaCheckpoint(plat::Collider2D& outro) {
  if (plat::GameObject* s = plat::engine().find("Scripts"))
    if (auto* pa = s->get<principalAdventure>()) pa->checkpoint = true;
  plat::GameObject& cp = outro.go();
  for (plat::GameObject* f : cp.children())
    if (auto* ps = f->get<plat::ParticleSystem>()) ps->play();
  outro.setEnabled(false);
  if (auto* a = go().get<plat::AudioSource>()) a->playOneShot(plat::AudioClip::load("Sons/checkPoint"), 0.7f);
}

void Platformer2DUserControl::Awake() {
  m_Character = go().get<PlatformerCharacter2D>();
  newH = 0;
  plat::physics2D().setLayerCollision(0, 5, true);
}

void Platformer2DUserControl::Update() {
  // A press shows in one frame, while physics steps run at their own pace, so it is held here
  // until FixedUpdate uses it.
  if (!m_Jump) m_Jump = plat::Input::getButtonDown("Jump") || plat::Input::getKeyDown(plat::Key::Space);
}

void Platformer2DUserControl::FixedUpdate() {
  const bool crouch = plat::Input::getKey(plat::Key::LeftControl);
  const float h = newH + plat::Input::getAxis("Horizontal");
  if (m_Character) m_Character->Move(h, crouch, m_Jump);
  m_Jump = false;
}

void Platformer2DUserControl::Pular() {
  if (m_Jump) return;
  Play("PULO");
  m_Jump = true;
}

void Platformer2DUserControl::Play(const std::string& tipo) {
  if (audiosource && !audiosource->isPlaying() && tipo == "PULO") audiosource->playOneShot(pulo, 0.3f);
}

void deixaDeSeguir::Awake() {
  // The view trigger meets the camera zones only.
  plat::Physics2D& f = plat::physics2D();
  for (int l = 0; l < 32; ++l) f.setLayerCollision(kCamadaVisao, l, l == kCamadaVisao);
}

void deixaDeSeguir::OnTriggerStay2D(plat::Collider2D& outro) {
  if (!outro.isTrigger) return;
  plat::GameObject& o = outro.go();
  if (o.compareTag("tiraCamera") || o.compareTag("desabilita")) {
    zoom = o.compareTag("tiraCamera");
    if (plat::GameObject* cam = plat::engine().find("Main_Camera")) cam->setPosition({57.96692f, 0.5f, -10});
  } else if (o.compareTag("fim")) {
    caiu = true;
  }
  if (auto* b = o.get<plat::Button>()) b->onClick.invoke();
  start(zoomCamera());
}

// A fall restores 41.1 at once and uses up `caiu`. Otherwise twenty steps of 1 open the view in
// about 0.6 seconds or close it in about 0.2; the direction is copied first, so a later change of
// `zoom` does not turn a running move round.
plat::Seq deixaDeSeguir::zoomCamera() {
  if (caiu) {
    if (campoVisao) campoVisao->fieldOfView = 41.1f;
    caiu = false;
    co_return;
  }
  const bool abre = zoom;
  for (int i = 0; i < 20; ++i) {
    co_await plat::wait(abre ? 0.03 : 0.01);
    if (campoVisao) campoVisao->fieldOfView += abre ? 1.0f : -1.0f;
  }
}

// With `folga` 3, a camera at 10 and a character at 14 put the camera at 11; up to 13 it stays.
void SegueCamera::LateUpdate() {
  if (!alvo || (zona && zona->zoom)) return;
  plat::Vec3 c = go().position();
  const float x = alvo->position().x;
  if (x > c.x + folga)
    c.x = x - folga;
  else if (x < c.x - folga)
    c.x = x + folga;
  else
    return;
  go().setPosition(c);
}

void JoystickVirtual::OnDrag(plat::PointerEvent& e) {
  // Measured from where the press began: with `raio` 120, 60 pixels give 0.5 and 200 are cut to 1.
  const float h = (e.position.x - e.pressPosition.x) / raio;
  Platformer2DUserControl::newH = h > 1 ? 1 : (h < -1 ? -1 : h);
}

void JoystickVirtual::OnEndDrag(plat::PointerEvent&) { Platformer2DUserControl::newH = 0; }

void JoystickVirtual::OnPointerUp(plat::PointerEvent&) { Platformer2DUserControl::newH = 0; }

void PlataformaMovel::FixedUpdate() {
  auto* rb = go().get<plat::Rigidbody2D>();
  if (!rb) return;
  const float x = go().position().x;
  // Sets the sign instead of flipping it, so a platform still beyond its limit on the next step
  // keeps heading back rather than trembling there.
  if (x >= xMax) velocidade = -std::fabs(velocidade);
  if (x <= xMin) velocidade = std::fabs(velocidade);
  rb->setVelocity({velocidade, 0});
}

}  // namespace navigation
