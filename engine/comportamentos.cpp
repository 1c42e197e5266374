/*
 * Drives the scene's small components: Start usually caches a component or does a one-off change,
 * and Update or FixedUpdate acts on it each tick. Work that spans time (the countdown, the dance,
 * the layout fit, the click lockout) runs as a sequence, with member flags carrying its state
 * between steps. The corner helpers at the top convert between a rect's anchor offsets and its
 * size and position, which the layout code needs to move one corner alone.
 */
#include "engine/comportamentos.h"

#include <cmath>

#include "engine/uteis.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/statics.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/ui/renderers.h"

namespace engine {

namespace {

const bool kRegistrado = plat::Statics::add([] {
  // These statics outlive a scene, so the registered function puts them back to empty values when
  // the statics are reset.
  tocaSom::pulo = plat::AudioClip();
  tocaSom::audiosource = plat::Comp<plat::AudioSource>();
});

float larguraTela() { return static_cast<float>(plat::Input::screenWidth()); }
float alturaTela() { return static_cast<float>(plat::Input::screenHeight()); }

std::string numero(float v) {
  // std::to_string writes six decimals, so 12.5 arrives as "12.500000" and leaves as "12.5". The
  // point stops the stripping of zeros: 100 becomes "100." and then "100", never "1".
  std::string s = std::to_string(v);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The corners of a rect as offsets from its anchors (lower left and upper right).
plat::Vec2 offsetMin(const plat::GameObject& o) {
  // The anchored position is where the pivot sits, so the corner lies pivot × size below and left
  // of it: width 100, pivot 0.5 and position 10 give -40.
  const plat::Transform& t = o.tf();
  return o.anchoredPosition() - plat::Vec2{t.sizeDelta.x * t.pivot.x, t.sizeDelta.y * t.pivot.y};
}
plat::Vec2 offsetMax(const plat::GameObject& o) {
  const plat::Transform& t = o.tf();
  return o.anchoredPosition() + plat::Vec2{t.sizeDelta.x * (1 - t.pivot.x), t.sizeDelta.y * (1 - t.pivot.y)};
}
// Moves the lower left corner and leaves the upper right one where it is. With width 100, pivot
// 0.5 and position 0 the corners are -50 and 50; asking for -30 gives d = 20, width 80 and
// position 10, so the corners become -30 and 50.
void setOffsetMin(plat::GameObject& o, plat::Vec2 v) {
  plat::Transform& t = o.tf();
  const plat::Vec2 d = v - offsetMin(o);
  t.sizeDelta -= d;
  o.setAnchoredPosition(o.anchoredPosition() + plat::Vec2{d.x * (1 - t.pivot.x), d.y * (1 - t.pivot.y)});
}
// The mirror case: the size grows by d and the pivot moves by its own share of d, which holds the
// lower left corner still.
void setOffsetMax(plat::GameObject& o, plat::Vec2 v) {
  plat::Transform& t = o.tf();
  const plat::Vec2 d = v - offsetMax(o);
  t.sizeDelta += d;
  o.setAnchoredPosition(o.anchoredPosition() + plat::Vec2{d.x * t.pivot.x, d.y * t.pivot.y});
}

plat::GameObject* raizDe(plat::GameObject* o) {
  while (o && o->parent()) o = o->parent();
  return o;
}

}  // namespace

// ------------------------------------------------------------------ countdown

void Extra_Cronometro::Start() {
  // The full time is on display even when the count waits for a later Inicia.
  mostra(Tempo);
  if (IniciaAutomaticamente) Inicia();
}

void Extra_Cronometro::mostra(int32_t v) {
  if (campoTexto) campoTexto->text = std::to_string(v);
}

void Extra_Cronometro::Inicia() {
  acabou = false;
  tempoCorrido = Tempo;
  mostra(Tempo);
  // Ends a count still under way; otherwise two sequences would take turns lowering the same
  // tempoCorrido.
  stopAll();
  start(Correndo());
}

void Extra_Cronometro::Pause(bool sim) {
  pausaPedida = sim;
  // Shows the new state at once, but Correndo recomputes Pausa at each tick; pausaPedida is what
  // makes the request last.
  Pausa = sim || pausaAutomatica();
}

void Extra_Cronometro::Para() {
  acabou = true;
  stopAll();
}

bool Extra_Cronometro::pausaAutomatica() const {
  plat::GameObject* voltar = plat::engine().find("BT_Voltar");
  if (!voltar) return true;
  auto* b = voltar->get<plat::Button>();
  // An object of that name without a button also counts as a pause.
  return !b || !b->interactable;
}

plat::Seq Extra_Cronometro::Correndo() {
  // Leaves the starting number on screen for a full second before the first decrement.
  co_await plat::wait(1);
  for (;;) {
    Pausa = pausaAutomatica() || pausaPedida;
    if (!Pausa) {
      --tempoCorrido;
      // Zero is shown for a second of its own, and -1 is never shown. With Tempo = 3 the ticks
      // give 2, 1, 0, and the fourth one runs the handlers.
      if (tempoCorrido < 0) {
        acabou = true;
        executaQuandoAcaba.invoke();
      } else {
        mostra(tempoCorrido);
      }
    }
    if (acabou) co_return;
    co_await plat::wait(1);
  }
}

// ------------------------------------------------------------------ layout

void AdaptaScrollview::Start() { start(ajusta()); }

plat::Seq AdaptaScrollview::ajusta() {
  // Positions are read only after a rebuild, the end of the frame and a second rebuild, so that
  // they reflect the settled layout.
  plat::forceRebuildLayout(raizDe(gameObject()));
  co_await plat::endOfFrame();
  plat::forceRebuildLayout(raizDe(gameObject()));
  if (!elementA || !elementB) {
    plat::log("AdaptaScrollview: elementA ou elementB não definido; o retângulo fica como está");
    co_return;
  }
  const plat::Vec2 a = elementA->position().xy(), b = elementB->position().xy();
  const float d = plat::Vec2::distance(a, b);
  plat::log("Distance: " + numero(d));
  const plat::Transform& t = go().tf();
  const plat::Vec2 tela{larguraTela(), alturaTela()};
  // These two corners serve the log line only; the new rect doesn't depend on them.
  const plat::Vec2 baixo = plat::Vec2{t.anchorMin.x * tela.x, t.anchorMin.y * tela.y} + offsetMin(go());
  const plat::Vec2 cima = plat::Vec2{t.anchorMax.x * tela.x, t.anchorMax.y * tela.y} + offsetMax(go());
  plat::log("(" + numero(baixo.x) + ", " + numero(baixo.y) + ") (" + numero(cima.x) + ", " + numero(cima.y) + ")");
  // On a screen 1000 high with d = 300 the lower offset is 612. With anchors stretched over the
  // full screen the rect then covers the top 388 pixels. Each setter keeps the opposite corner, so
  // the order of the two calls doesn't matter.
  setOffsetMin(go(), {0, (tela.y - 88) - d});
  setOffsetMax(go(), {0, 0});
}

void AjusteResolucao2D::Start() { EstaCamera = go().get<plat::Camera>(); }

void AjusteResolucao2D::Update() {
  // Also keeps the division below away from a zero height or ratio.
  if (!EstaCamera || alturaTela() <= 0 || larguraTela() <= 0) return;
  // The orthographic size is half the visible height. At a 2:1 screen, 1280 / 2 / 200 = 3.2, so
  // the view is 6.4 high and 12.8 wide, which is 1280 / 100.
  EstaCamera->orthographicSize = horizontalResolution / (larguraTela() / alturaTela()) / 200;
}

void Alinha::Start() {
  plat::Vec3 p = go().position();
  p.y = alturaTela();
  go().setPosition(p);
  // The pivot is now on the top edge of the screen; lowering it by half the height brings a rect
  // with a centred pivot fully below that edge.
  plat::Vec3 l = go().localPosition();
  l.y -= go().rectSize().y / 2;
  go().setLocalPosition(l);
}

void escalaParaTela::escalaTela() {
  xScale = larguraTela() / 2208.0f;
  yScale = alturaTela() / 1242.0f;
  go().visit([&](plat::GameObject& o) {
    if (!o.activeInHierarchy() || !o.tf().isRect) return;
    o.setAnchoredPosition(o.anchoredPosition() * xScale);
    o.setSizeDelta(o.sizeDelta() * xScale);
  }, false);
}

// ------------------------------------------------------------------ small behaviours

const std::vector<float>& danca::alturas() {
  // Every second entry is 0, the landing. The last one is too, so a round ends at posIni and the
  // next round reads the same resting place.
  static const std::vector<float> h{0.3f, 0, 0.09f, 0, 0.3f, 0, 0.09f, 0, 0.3f, 0,
                                    0.3f, 0, 0.09f, 0, 0.3f, 0, 0.09f, 0, 0.3f, 0};
  return h;
}

void danca::Start() { start(danceLoop()); }

plat::Seq danca::danceLoop() {
  for (;;) {
    posIni = go().localPosition();
    const float pausa = plat::randomRange(0.0f, espera);
    if (pausa > 0) co_await plat::wait(pausa);
    // Only the first round pauses; later ones draw from an empty range and go straight on.
    espera = 0;
    if (temPulinho) plat::tweenScale(gameObject(), plat::Vec3::one(), 0.4f).setEase(tipoAnimacao);
    for (float h : alturas()) {
      // Heights are measured from posIni, not from the previous hop, so they don't add up.
      plat::tweenLocalMove(gameObject(), posIni + plat::Vec3{0, h, 0}, 0.3f);
      co_await plat::wait(0.3);
    }
    if (temPulinho) {
      plat::tweenScale(gameObject(), plat::Vec3{1.5f, 1.5f, 1.5f}, 0.3f).setEase(tipoAnimacao);
      co_await plat::wait(0.3);
    }
  }
}

void somQuandoClica::Update() {
  if (tocando || !plat::Input::getMouseButtonDown(0)) return;
  // Set before the sound starts and cleared by volta, so presses within the next 0.2 s are
  // ignored.
  tocando = true;
  uteis::TocarSom(audio);
  start(volta());
}

plat::Seq somQuandoClica::volta() {
  co_await plat::wait(0.2);
  tocando = false;
}

void tiraFocoBotao::mostra(const std::string& figura) {
  plat::GameObject* pai = go().parent();
  plat::Image* img = pai ? pai->get<plat::Image>() : nullptr;
  if (!img) return;
  img->sprite = figura;
  // Has to follow the change of picture, since the size is taken from the picture in place.
  img->setNativeSize();
}

void tiraFocoBotao::OnPointerEnter(plat::PointerEvent&) {
  if (auto* b = go().get<plat::Button>()) mostra(b->spriteState.highlightedSprite);
}

void tiraFocoBotao::OnPointerDown(plat::PointerEvent&) {
  if (auto* b = go().get<plat::Button>()) mostra(b->spriteState.pressedSprite);
}

void tiraFocoBotao::OnPointerExit(plat::PointerEvent&) {
  // Drops the selection so the button doesn't keep the focus after the pointer has left.
  plat::eventSystem().setSelected(nullptr);
  if (auto* propria = go().get<plat::Image>()) mostra(propria->sprite);
  plat::log("bababababababbaba");
}

void tocaSom::Play(const std::string& tipo) {
  if (tipo != "PULO" || !audiosource || !pulo) return;
  audiosource->volume = 1;
  audiosource->playOneShot(pulo, 1);
}

void VoltarBonus::voltarBonus() { plat::engine().loadScene("menuLogado", plat::LoadMode::Single); }

void aaa::Start() {
  if (!botao) return;
  // A button's graphic need not be an image; with another kind nothing changes.
  if (auto* img = dynamic_cast<plat::Image*>(botao->ownGraphic())) img->sprite = meusprite;
}

void animaNuvem::Start() {
  plat::Vec3 e = go().localEuler();
  e.y += 10;
  go().setLocalEuler(e);
}

void bloqueiaSeStartExisir::Start() { imagem = go().get<plat::Image>(); }

void bloqueiaSeStartExisir::Update() {
  if (passou || !imagem) return;
  // A missing BTStart counts as inactive, so the image appears at once.
  const bool mostrar = !BTStart || !BTStart->activeInHierarchy();
  imagem->setEnabled(mostrar);
  if (mostrar) passou = true;
}

void botaoAjuda::mostraDica(plat::GameObject* imagem) {
  // Goes by the object's own switch, whatever the state of its parents.
  if (imagem) imagem->setActive(!imagem->activeSelf());
}

void botaoAjuda::fechaTela() {
  if (plat::GameObject* p = plat::engine().find("pnlFundoAjuda")) p->setActive(false);
}

void controlaNuvens::Start() {
  if (nuvem) nuvem->speed = velocidade;
}

// Runs every frame, so a position set elsewhere lasts until the next update at most.
void moveObjetos::Update() { go().setPosition({1200, 300, 0}); }
void moveObjetos::transformar(float) {}

void moveOffSet::Start() { quadRenderer = go().get<plat::Renderer>(); }

// The offset comes from the clock and isn't accumulated, so frame rate doesn't affect it: at speed
// 0.5 it is 1.5 after 3 s.
void moveOffSet::Update() {
  if (quadRenderer)
    quadRenderer->material.mainTextureOffset = {static_cast<float>(plat::engine().time()) * scrollSpeed, 0};
}

void roda::Update() {
  plat::Vec3 e = go().localEuler();
  // One degree per frame, so the turning speed follows the frame rate.
  e.y += 1;
  go().setLocalEuler(e);
}

namespace {
bool transparente(const plat::GameObject& o) {
  // Without a raw image the answer is false, and any alpha other than exactly 0 counts as visible.
  const auto* raw = o.get<plat::RawImage>();
  return raw && raw->color.a == 0;
}
}  // namespace

void removeObjeto::Update() {
  if (alvo && transparente(go())) plat::engine().destroy(alvo.get());
}

void removeObjeto::OnDisable() {
  if (alvo) plat::engine().destroy(alvo.get());
}

void removeRespostas::Start() {
  names.clear();
  std::string linha = "removeRespostas: [";
  for (plat::GameObject* o : plat::engine().findAllWithTag(tag)) {
    linha += (names.empty() ? "" : ", ") + o->name();
    names.push_back(o);
  }
  plat::log(linha + "]");
}

void removeRespostas::Update() {
  if (!liberaRemover || !transparente(go())) return;
  // Lowered first, so the pass over the collected objects happens once until something raises it
  // again.
  liberaRemover = false;
  for (const plat::Obj& o : names)
    if (o)
      if (auto* raw = o->get<plat::RawImage>()) raw->color = plat::Color{255, 255, 255, 0};
  plat::log("***********************");
}

void FloatingPlayer2DController::Start() { myBody = go().get<plat::Rigidbody2D>(); }

void FloatingPlayer2DController::FixedUpdate() {
  if (!myBody) return;
  plat::Vec2 f{plat::Input::getAxis("Horizontal"), plat::Input::getAxis("Vertical")};
  f = f * moveForce;
  // At full axis the defaults give a force of 5, or 10 with the boost.
  if (plat::Input::getButton("Boost")) f = f * boostMultiplier;
  myBody->addForce(f);
}

}  // namespace engine
