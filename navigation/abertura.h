#pragma once
// The opening scene and the small scene components that every screen may carry.
//
// Scene-loading conventions: a screen is a scene loaded alone (replacing every loaded scene) or
// additively (on top); a scene loaded on top is removed again by unloading it by name. A scene that
// may be shown alone or on top carries its own camera object with a RemoveCameraSeNecessario, so
// that a stacked scene is drawn by the camera of the scene below.
#include "navigation/chama_didaticos.h"
#include "platform/core/object.h"

namespace navigation {

// The opening scene's component: when it starts, the screen is set never to sleep and "menu" (the
// login screen) is loaded alone.
class ScriptAbertura : public plat::Component {
 public:
  void Start() override;
};

// On a scene's camera object: when it wakes while more than one scene is loaded, the object is
// removed (switched off at once, destroyed at the end of the frame).
class RemoveCameraSeNecessario : public plat::Component {
 public:
  void Awake() override;
};

// When it starts, makes `RecebeConteudo` the parent of its own object, keeping the object's place on
// screen.
class SetParent : public plat::Component {
 public:
  plat::Obj RecebeConteudo;
  void Start() override;
};

// Refreshes the launcher's activity title each time its object is enabled (may be left empty).
class Titulos : public plat::Component {
 public:
  plat::Comp<ChamaDidaticos> chamaDidaticos;
  void OnEnable() override;
};

// An empty component that scenes may carry.
class TestCompression : public plat::Component {};

// Loaded scenes (the scene manager's count may still hold one that is being unloaded this frame).
int cenasCarregadas();

}  // namespace navigation
