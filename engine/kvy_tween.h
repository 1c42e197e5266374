#pragma once
// The app's own small tween layer.
//
// `KVYTween` is a scene component with five tracks (scale, position, rotation, alpha, fill) that run
// by themselves whenever the component is enabled, and once more when it first starts: the first
// activation therefore runs every active track twice side by side, each later enabling once more.
// `IKVYTween` runs one track on any object from code:
//
//   auto* tw = panel->add<engine::IKVYTween>();
//   tw->IniciarTweenPosition(caixa, 0.2f, 0.05f, {0, 120, 0}, plat::Ease::Linear);
//   tw->IniciarTweenAlpha(aviso, 0.2f, 1, 1, false, 0, true, false);  // shown at 1 s, hidden at 1.2 s
//
// Each track is a timed step sequence (an optional start value written at once, a wait, then the
// move) owned by the component that started it; switching that component's object off ends the
// sequence at its next wait. Scale, position and rotation moves are asked of the tween library,
// whose tweens run to their end even when the sequence that asked for them has ended. The alpha
// track uses the graphic's render-alpha cross-fade; the fill track steps an image's fill amount.
#include <memory>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/tween.h"

namespace engine {

class KVYTween : public plat::Component {
 public:
  // Shared meaning of the track fields: `ativo` lets the component's own start run the track;
  // `doEstadoAtual` true starts from the object's present value, false first writes `inicio`;
  // `espera` is the delay before the move and `tempo` its duration in seconds; `destino` the end.
  struct Escala {
    bool ativo = false;
    bool doEstadoAtual = true;
    plat::Vec3 inicio;   // local scale
    plat::Vec3 destino;  // local scale
    float tempo = 0;
    float espera = 0;
    plat::Ease tipo = plat::Ease::Linear;
  };
  struct Posicao {
    bool ativo = false;
    bool doEstadoAtual = true;
    plat::Vec3 inicio;
    plat::Vec3 destino;
    float tempo = 0;
    float espera = 0;
    plat::Ease tipo = plat::Ease::Linear;
    // The values are the anchored position (x, y) of a UI element instead of the local position.
    bool eRect = false;
  };
  struct Rotacao {
    bool ativo = false;
    bool doEstadoAtual = true;
    plat::Vec3 inicio;   // angles in degrees, rotation in the scene
    plat::Vec3 destino;  // angles in degrees
    float tempo = 0;
    float espera = 0;
    plat::Ease tipo = plat::Ease::Linear;
  };
  struct Alphapublic {
    bool ativo = false;
    bool doEstadoAtual = true;
    float inicio = 0;   // render alpha 0..1
    float destino = 0;  // render alpha 0..1
    float tempo = 0;
    float espera = 0;
    bool imagemRaw = false;  // the target's picture is a raw image
  };
  struct Fill {
    bool ativo = false;  // never consulted: only IKVYTween::IniciarTweenFill runs a fill track
    bool doEstadoAtual = true;
    float inicio = 0;   // fill amount 0..1
    float destino = 0;  // not read: the fill grows until full
    // Size of each fill step, and a hundredfold of the pause between steps.
    float tempo = 0;
    float espera = 0;
  };

  // Target of every track; empty at start: this component's own object.
  plat::Obj go;
  Escala escala;
  Posicao posicao;
  Rotacao rotacao;
  Alphapublic varAlpha;
  Fill preencherFill;
  // Repeat the position track without end.
  bool Loop = false;
  // The position track switches on the polygon collider of this component's own object at the
  // start of each pass, and (when looping) off at the end of it.
  bool PolygonColliderOff = false;

  void OnEnable() override { IniciaPistas(); }
  void Start() override { IniciaPistas(); }

  // The timed step sequences of the tracks, over copies of this record's present fields (a running
  // sequence keeps its own copy). Start them with `start(...)` on the component that is to own them.
  plat::Seq fun_escala();
  plat::Seq fun_posicao();
  plat::Seq fun_rotacao();
  // `ocultarObj` switches the target off `tempo` seconds after the fade began.
  plat::Seq fun_alpha(bool ocultarObj);
  plat::Seq fun_fill();

  // Left x = world x − half the rect width, y = screen height − world y, size = rect size × world
  // scale.
  static plat::Rect RectTransformToScreenSpace(const plat::GameObject& transform);

 private:
  // The start routine: fills `go` when empty, then starts the active scale, position, rotation and
  // alpha tracks, in that order (never the fill track).
  void IniciaPistas();
};

// Starts single tracks on any object. Each call makes a new KVYTween record that belongs to no
// object, keeps it as the last record, and starts that track's sequence on this component; the
// sequence's first step (a start value) runs during the call.
class IKVYTween : public plat::Component {
 public:
  void IniciarTweenEscala(plat::GameObject* go, float tempo, float espera, plat::Vec3 destino, plat::Ease tipo);
  void IniciarTweenRotacao(plat::GameObject* go, float tempo, float espera, plat::Vec3 destino, plat::Ease tipo);
  // Local position; the sequence then waits `tempo` more seconds and ends.
  void IniciarTweenPosition(plat::GameObject* go, float tempo, float espera, plat::Vec3 destino, plat::Ease tipo);
  void IniciarTweenAlpha(plat::GameObject* go, float tempo, float espera, float destino, bool doEstadoAtual,
                         float valorInicio, bool ocultarObj, bool ehRawImage);
  // From fill amount 0, steps of `tempo` until full.
  void IniciarTweenFill(plat::GameObject* go, float tempo, float espera, float destino);

  // The record of the last track started here (null before the first call).
  const KVYTween* ultimoRegistro() const { return kvyTween.get(); }

 private:
  KVYTween& novoRegistro(plat::GameObject* go);
  std::shared_ptr<KVYTween> kvyTween;
};

}  // namespace engine
