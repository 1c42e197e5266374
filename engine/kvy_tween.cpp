/*
 * Runs small timed sequences that write a start value, wait, and then hand a move to the tween
 * library, cross-fade a picture or step an image's fill. The free functions at the top hold the
 * real work and take the target and the settings by value, so a running sequence is untouched by
 * later changes to the component. KVYTween feeds them its own fields when it is enabled or
 * started, while IKVYTween fills a fresh record and starts one sequence from it. After a wait the
 * target is tested again, since it may be gone by then.
 */
#include "engine/kvy_tween.h"

#include <algorithm>
#include <cstdint>

#include "platform/ui/input.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui.h"

namespace engine {

using plat::GameObject;
using plat::Obj;
using plat::Seq;

namespace {

float limita01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Rotation in the scene: z is the world z angle, x and y the local angles (as the library's
// rotation tween reads and writes them).
void poeRotacao(GameObject* o, plat::Vec3 a) {
  // The local angles are read first so that x and y can be replaced together; z is written last,
  // as a world angle, because setLocalEuler also writes the old local z.
  plat::Vec3 e = o->localEuler();
  e.x = a.x;
  e.y = a.y;
  o->setLocalEuler(e);
  o->setRotationZ(a.z);
}

void ligaColisor(const Obj& proprio, bool ligado) {
  if (!proprio) return;
  if (auto* c = proprio->get<plat::PolygonCollider2D>()) c->setEnabled(ligado);
}

plat::Graphic* figura(GameObject* o, bool raw) {
  if (raw) return o->get<plat::RawImage>();
  return o->get<plat::Image>();
}

// The start scale is written before the first wait, so the object already shows it during
// `espera`. If the target disappears during the delay, no tween is asked for.
Seq pistaEscala(Obj go, KVYTween::Escala e) {
  if (!e.doEstadoAtual && go) go->setLocalScale(e.inicio);
  co_await plat::wait(e.espera);
  if (go) plat::tweenScale(go.get(), e.destino, e.tempo).setEase(e.tipo);
}

Seq pistaRotacao(Obj go, KVYTween::Rotacao r) {
  if (!r.doEstadoAtual && go) poeRotacao(go.get(), r.inicio);
  co_await plat::wait(r.espera);
  if (go) plat::tweenRotate(go.get(), r.destino, r.tempo).setEase(r.tipo);
}

// One pass after another while `loop`; each pass begins in the frame the previous one ended.
Seq pistaPosicao(Obj go, KVYTween::Posicao p, bool loop, bool colisor, Obj proprio) {
  // A pass turns the collider on, optionally rewrites the start value, waits and moves. With
  // `doEstadoAtual` true nothing is rewritten, so a second pass starts where the object then
  // stands and moves to the same `destino`.
  for (;;) {
    if (colisor) ligaColisor(proprio, true);
    if (!p.doEstadoAtual && go) {
      if (p.eRect)
        go->setAnchoredPosition(p.inicio.xy());
      else
        go->setLocalPosition(p.inicio);
    }
    co_await plat::wait(p.espera);
    if (p.eRect) {
      // The next pass does not wait for this move.
      if (go) plat::tweenAnchorPos(go.get(), p.destino.xy(), p.tempo).setEase(p.tipo);
    } else {
      if (go) plat::tweenLocalMove(go.get(), p.destino, p.tempo).setEase(p.tipo);
      // Holds the pass open for the length of the move, so a looping track does not write `inicio`
      // again halfway. With `espera` 0.5 and `tempo` 2, a pass takes about 2.5 seconds.
      co_await plat::wait(p.tempo);
    }
    if (!loop) co_return;
    // Reached only when looping: a single pass returns above and leaves the collider on.
    if (colisor) ligaColisor(proprio, false);
  }
}

// The start alpha is written before the object is switched on, so an inactive target does not
// appear at its old alpha first.
Seq pistaAlpha(Obj go, KVYTween::Alphapublic a, bool ocultarObj) {
  if (!a.doEstadoAtual && go)
    if (plat::Graphic* g = figura(go.get(), a.imagemRaw)) g->setRenderAlpha(a.inicio);
  co_await plat::wait(a.espera);
  if (!go) co_return;
  go->setActive(true);
  // Switching an object on can run other components' code, so the target is tested again before
  // its picture is fetched.
  if (!go) co_return;
  if (plat::Graphic* g = figura(go.get(), a.imagemRaw))
    g->crossFadeAlpha(a.destino, a.tempo, false);
  else
    plat::log("KVYTween: " + go->name() + " has no picture to fade");
  if (!ocultarObj) co_return;
  // Counts from the start of the fade, so the object goes off as the fade ends rather than during
  // it.
  co_await plat::wait(a.tempo);
  if (go) go->setActive(false);
}

Seq pistaFill(Obj go, KVYTween::Fill f) {
  plat::Comp<plat::Image> img(go ? go->get<plat::Image>() : nullptr);
  if (!img) {
    plat::log("KVYTween: fill track without an image");
    co_return;
  }
  if (!f.doEstadoAtual) img->fillAmount = limita01(f.inicio);
  co_await plat::wait(f.espera);
  // A step of 0 would never fill anything; such a track, like a negative one, makes no step.
  if (!(f.tempo > 0)) co_return;
  // `tempo` is the share filled per step, so its inverse is the number of steps. With 0.25 there
  // are 4 steps, each after a pause of 0.0025 seconds; with 0.3 the limit is 3.33, so i runs from
  // 0 to 3 and the fourth step is cut at 1 by limita01.
  const double passos = 1.0 / f.tempo;
  for (int64_t i = 0; static_cast<double>(i) < passos; ++i) {
    co_await plat::wait(f.tempo / 100.0);
    if (!img) co_return;
    img->fillAmount = limita01(img->fillAmount + f.tempo);
  }
}

}  // namespace

// ------------------------------------------------------------------ KVYTween

Seq KVYTween::fun_escala() { return pistaEscala(go, escala); }
Seq KVYTween::fun_rotacao() { return pistaRotacao(go, rotacao); }
// The collider is sought on this component's own object, which may differ from the moved target
// `go`.
Seq KVYTween::fun_posicao() { return pistaPosicao(go, posicao, Loop, PolygonColliderOff, Obj(gameObject())); }
Seq KVYTween::fun_alpha(bool ocultarObj) { return pistaAlpha(go, varAlpha, ocultarObj); }
Seq KVYTween::fun_fill() { return pistaFill(go, preencherFill); }

void KVYTween::IniciaPistas() {
  if (!go) go = gameObject();
  if (escala.ativo) start(fun_escala());
  if (posicao.ativo) start(fun_posicao());
  if (rotacao.ativo) start(fun_rotacao());
  if (varAlpha.ativo) start(fun_alpha(false));
}

plat::Rect KVYTween::RectTransformToScreenSpace(const GameObject& transform) {
  plat::Vec3 p = transform.position();
  plat::Vec2 tam = transform.rectSize();
  plat::Vec3 s = transform.lossyScale();
  // The y axis is turned over: with a screen height of 600, a world y of 200 gives 400.
  return {p.x - tam.x * 0.5f, static_cast<float>(plat::Input::screenHeight()) - p.y, tam.x * s.x, tam.y * s.y};
}

// ------------------------------------------------------------------ IKVYTween

KVYTween& IKVYTween::novoRegistro(GameObject* go) {
  // Replacing the record does not stop an earlier track: its sequence holds copies of the settings
  // and its own handle to the target.
  kvyTween = std::make_shared<KVYTween>();
  kvyTween->go = go;
  return *kvyTween;
}

void IKVYTween::IniciarTweenEscala(GameObject* go, float tempo, float espera, plat::Vec3 destino, plat::Ease tipo) {
  KVYTween& r = novoRegistro(go);
  r.escala.tempo = tempo;
  r.escala.espera = espera;
  r.escala.destino = destino;
  r.escala.tipo = tipo;
  // `doEstadoAtual` keeps its default of true in the new record, so the scale starts from its
  // present value.
  start(r.fun_escala());
}

void IKVYTween::IniciarTweenRotacao(GameObject* go, float tempo, float espera, plat::Vec3 destino, plat::Ease tipo) {
  KVYTween& r = novoRegistro(go);
  r.rotacao.tempo = tempo;
  r.rotacao.espera = espera;
  r.rotacao.destino = destino;
  r.rotacao.tipo = tipo;
  start(r.fun_rotacao());
}

void IKVYTween::IniciarTweenPosition(GameObject* go, float tempo, float espera, plat::Vec3 destino, plat::Ease tipo) {
  KVYTween& r = novoRegistro(go);
  r.posicao.tempo = tempo;
  r.posicao.espera = espera;
  r.posicao.destino = destino;
  r.posicao.tipo = tipo;
  r.posicao.eRect = false;
  start(r.fun_posicao());
}

void IKVYTween::IniciarTweenAlpha(GameObject* go, float tempo, float espera, float destino, bool doEstadoAtual,
                                  float valorInicio, bool ocultarObj, bool ehRawImage) {
  KVYTween& r = novoRegistro(go);
  r.varAlpha.tempo = tempo;
  r.varAlpha.espera = espera;
  r.varAlpha.destino = destino;
  r.varAlpha.doEstadoAtual = doEstadoAtual;
  r.varAlpha.inicio = valorInicio;
  r.varAlpha.imagemRaw = ehRawImage;
  start(r.fun_alpha(ocultarObj));
}

void IKVYTween::IniciarTweenFill(GameObject* go, float tempo, float espera, float destino) {
  KVYTween& r = novoRegistro(go);
  r.preencherFill.tempo = tempo;
  r.preencherFill.espera = espera;
  r.preencherFill.destino = destino;
  // These two settings empty the image during the call, before `espera` has passed.
  r.preencherFill.doEstadoAtual = false;
  r.preencherFill.inicio = 0;
  start(r.fun_fill());
}

}  // namespace engine
