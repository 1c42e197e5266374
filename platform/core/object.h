#pragma once
// Objects, components and the handles that outlive them.
//
// Every GameObject lives in a scene (or is a child of an object that does) and owns its components.
// Anything kept across frames or waits is a handle (Obj, Comp<T>): it reads as empty from the moment
// its target is destroyed, although the memory is freed only at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace plat {

namespace detail {
// A member that a copy of its component (instantiate of a live object) starts afresh with.
template <class T>
struct Fresh {
  T v{};
  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) {
    v = T{};
    return *this;
  }
};

}  // namespace detail

class GameObject;
class Component;
class Scene;
class Engine;
struct SeqTask;
class Seq;

// The shared token behind every handle; its target becomes null when the object is destroyed.
struct Life {
  void* target = nullptr;
};

namespace detail {
extern uint64_t g_treeVersion;
// Something a walk over the scenes would meet differently: see treeVersion().
inline void treeChanged() { ++g_treeVersion; }
}  // namespace detail

// A count that goes up whenever what a walk over the loaded scenes' objects meets may change:
// which objects it meets and in which order, which of them are switched on, which components they
// hold and which of those are enabled (an object made, moved, switched on or off, destroyed; a
// component added, enabled, disabled, destroyed; a scene loaded or unloaded). A reader that walks
// the scenes every frame may keep what it found (pointers too) while the count stays the same.
inline uint64_t treeVersion() { return detail::g_treeVersion; }

namespace detail {
// While a tree is copied, handles copied along with its components are redirected from the
// original's objects and components to the copy's: a handle to a child of the original becomes a
// handle to the same child of the copy (handles to anything outside the tree stay as they are).
using LifeMap = std::unordered_map<const Life*, std::shared_ptr<Life>>;
extern const LifeMap* g_lifeRemap;  // set only while Engine::instantiate copies a tree
inline std::shared_ptr<Life> remapLife(const std::shared_ptr<Life>& l) {
  if (g_lifeRemap && l)
    if (auto it = g_lifeRemap->find(l.get()); it != g_lifeRemap->end()) return it->second;
  return l;
}
}  // namespace detail

class Obj {
 public:
  Obj() = default;
  Obj(GameObject* o);  // NOLINT: implicit, a handle is made from the object it names
  Obj(const Obj& o) : life_(detail::remapLife(o.life_)) {}
  Obj(Obj&&) noexcept = default;
  Obj& operator=(const Obj&) = default;
  Obj& operator=(Obj&&) noexcept = default;
  GameObject* get() const { return life_ ? static_cast<GameObject*>(life_->target) : nullptr; }
  GameObject* operator->() const { return get(); }
  GameObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Obj& o) const { return get() == o.get(); }
  bool operator==(const GameObject* o) const { return get() == o; }

 private:
  std::shared_ptr<Life> life_;
};

// A handle to a component. The target is read through the shared token (which holds the component
// as a Component*), so a handle copied into a copy of a tree can be redirected to the copy's own.
template <class T>
class Comp {
 public:
  Comp() = default;
  Comp(T* c);  // NOLINT: implicit
  Comp(const Comp& o) : life_(detail::remapLife(o.life_)) {}
  Comp(Comp&&) noexcept = default;
  Comp& operator=(const Comp&) = default;
  Comp& operator=(Comp&&) noexcept = default;
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Comp(const Comp<U>& o) : life_(detail::remapLife(o.life())) {}
  T* get() const {
    return life_ && life_->target ? static_cast<T*>(static_cast<Component*>(life_->target)) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Comp& o) const { return get() == o.get(); }
  const std::shared_ptr<Life>& life() const { return life_; }

 private:
  std::shared_ptr<Life> life_;
};

// Position, rotation and scale relative to the parent. Rect transforms (UI) add a size, anchors and
// a pivot, in screen pixels; a canvas's rect is the screen.
struct Transform {
  Vec3 localPosition;
  Vec3 localEuler;  // degrees; 2D rotation is about z
  Vec3 localScale = Vec3::one();
  bool isRect = false;
  Vec2 sizeDelta{100, 100};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
};

struct PointerEvent;
struct Collision2D;
class Collider2D;

namespace detail {
// Calls one kind of per-frame method (Update, FixedUpdate, LateUpdate) on a component, as the
// type it was made as: no virtual call, no look into the component's table of methods.
using PassCall = void (*)(Component* c);
// A type's calls for Update, FixedUpdate and LateUpdate (null where it has none).
struct PassCalls {
  PassCall of[3];
};
struct Passes;
}  // namespace detail

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = default;
  Component& operator=(const Component&) = delete;
  // Components of one size are laid side by side in blocks of their own, not among the objects
  // and strings made between them: a frame's pass over them reads memory nearly in order.
  static void* operator new(size_t n);
  static void operator delete(void* p, size_t n) noexcept;

  GameObject* gameObject() const { return owner_; }
  GameObject& go() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return !life_->target; }

  // Engine callbacks. Awake and OnEnable run inside the activating call; Start runs once, at the
  // next start pass; Update each frame; FixedUpdate each physics step; LateUpdate after animation.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // 2D physics.
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(Collision2D&) {}
  virtual void OnCollisionStay2D(Collision2D&) {}
  virtual void OnCollisionExit2D(Collision2D&) {}
  // Pointer on a 2D collider of this object (outside the UI toolkit).
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

  // UI pointer and drag events; return value unused. A component that overrides one of these is a
  // handler of that event for the event system.
  virtual void OnPointerClick(PointerEvent&) {}
  virtual void OnPointerDown(PointerEvent&) {}
  virtual void OnPointerUp(PointerEvent&) {}
  virtual void OnPointerEnter(PointerEvent&) {}
  virtual void OnPointerExit(PointerEvent&) {}
  virtual void OnBeginDrag(PointerEvent&) {}
  virtual void OnDrag(PointerEvent&) {}
  virtual void OnEndDrag(PointerEvent&) {}
  virtual void OnDrop(PointerEvent&) {}
  // Which pointer events this component handles (bit set of PointerKind); computed at add time.
  unsigned pointerMask() const { return pointerMask_; }

  // Timed step sequences owned by this component. The first step runs inside this call. Returns an
  // id for stop(); 0 when the sequence could not start (object inactive) or ended in its first step.
  uint64_t start(Seq seq);
  void stop(uint64_t id);
  void stopAll();

  // Handle to this component.
  template <class T = Component>
  Comp<T> handle() {
    return Comp<T>(static_cast<T*>(this));
  }
  const std::shared_ptr<Life>& life() const { return life_; }
  // The type it was made as (null when it was attached some other way).
  const std::type_info* madeAs() const { return type_; }

 private:
  friend class GameObject;
  friend class Engine;
  friend struct SeqTask;
  friend class Scheduler;
  friend struct detail::Passes;
  GameObject* owner_ = nullptr;
  std::shared_ptr<Life> life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool onEnabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  unsigned pointerMask_ = 0;
  unsigned updateMask_ = 0;
  std::vector<SeqTask*> tasks_;
  std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
  const std::type_info* type_ = nullptr;
  const detail::PassCalls* passCalls_ = nullptr;  // of the type it was made as
};

enum PointerKind : unsigned {
  kPtrClick = 1, kPtrDown = 2, kPtrUp = 4, kPtrEnter = 8, kPtrExit = 16,
  kPtrBeginDrag = 32, kPtrDrag = 64, kPtrEndDrag = 128, kPtrDrop = 256,
};
enum UpdateKind : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

namespace detail {
// The T in component `c`, as dynamic_cast finds it. Looking for a component by its type is what
// drawing and input do most, for every object, every frame: where the T lies in a component is the
// same for every component made as the same type, so it is found once per type and kept.
template <class T>
T* castTo(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    const std::type_info* type = c->madeAs();
    if (!type) return dynamic_cast<T*>(c);
    struct Found {
      const std::type_info* type;
      bool is;
      std::ptrdiff_t offset;
    };
    thread_local std::vector<Found> found;
    for (const Found& f : found)
      if (f.type == type) return f.is ? reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(c) + f.offset) : nullptr;
    T* t = dynamic_cast<T*>(c);
    found.push_back({type, t != nullptr,
                     t ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(t) - reinterpret_cast<std::uintptr_t>(c)) : 0});
    return t;
  }
}
template <class T>
constexpr unsigned pointerMaskOf() {
  unsigned m = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnPointerClick), void (Component::*)(PointerEvent&)>) m |= kPtrClick;
  if constexpr (!std::is_same_v<decltype(&T::OnPointerDown), void (Component::*)(PointerEvent&)>) m |= kPtrDown;
  if constexpr (!std::is_same_v<decltype(&T::OnPointerUp), void (Component::*)(PointerEvent&)>) m |= kPtrUp;
  if constexpr (!std::is_same_v<decltype(&T::OnPointerEnter), void (Component::*)(PointerEvent&)>) m |= kPtrEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnPointerExit), void (Component::*)(PointerEvent&)>) m |= kPtrExit;
  if constexpr (!std::is_same_v<decltype(&T::OnBeginDrag), void (Component::*)(PointerEvent&)>) m |= kPtrBeginDrag;
  if constexpr (!std::is_same_v<decltype(&T::OnDrag), void (Component::*)(PointerEvent&)>) m |= kPtrDrag;
  if constexpr (!std::is_same_v<decltype(&T::OnEndDrag), void (Component::*)(PointerEvent&)>) m |= kPtrEndDrag;
  if constexpr (!std::is_same_v<decltype(&T::OnDrop), void (Component::*)(PointerEvent&)>) m |= kPtrDrop;
  return m;
}
template <class T>
constexpr unsigned updateMaskOf() {
  unsigned m = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kLateUpdate;
  return m;
}
// The update passes' calls of each type. A component made as T is of type T exactly, so T's own
// method is the one a virtual call would reach; a type that holds its Component part as a virtual
// base (no static cast to it) is called through the virtual method instead.
struct Passes {
  template <class T, unsigned Kind>
  static void call(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
      if constexpr (Kind == kUpdate)
        c->Update();
      else if constexpr (Kind == kFixedUpdate)
        c->FixedUpdate();
      else
        c->LateUpdate();
    } else {
      T* t = static_cast<T*>(c);
      if constexpr (Kind == kUpdate)
        t->T::Update();
      else if constexpr (Kind == kFixedUpdate)
        t->T::FixedUpdate();
      else
        t->T::LateUpdate();
    }
  }
  template <class T, unsigned Kind>
  static constexpr PassCall callOf() {
    if constexpr (!(updateMaskOf<T>() & Kind))
      return nullptr;
    else if constexpr (requires(Component* c) { static_cast<T*>(c); })
      return &call<T, Kind>;
    else
      return &call<Component, Kind>;
  }
  template <class T>
  static constexpr PassCalls callsOf{{callOf<T, kUpdate>(), callOf<T, kFixedUpdate>(), callOf<T, kLateUpdate>()}};
  // For a component that was made some other way.
  static constexpr PassCalls virtualCalls{
      {&call<Component, kUpdate>, &call<Component, kFixedUpdate>, &call<Component, kLateUpdate>}};
};

template <class T>
std::unique_ptr<Component> cloneOf(const Component& c) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(c));
  } else {
    return nullptr;
  }
}
}  // namespace detail

class GameObject {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);
  bool destroyed() const { return !life_->target; }

  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  // Moves this object under `p` (null: to its scene's roots). With worldPositionStays the world
  // position, rotation and scale are kept.
  void setParent(GameObject* p, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const;
  std::vector<GameObject*> children() const;
  // Child by name, or by a path "a/b/c" below this object; sees inactive children too.
  GameObject* findChild(const std::string& path) const;
  int siblingIndex() const;
  void setSiblingIndex(int i);
  void setAsLastSibling();
  void setAsFirstSibling();
  bool isChildOf(const GameObject* ancestor) const;
  // "Root/child/grandchild".
  std::string path() const;

  // Transform.
  Transform& tf() { return tf_; }
  const Transform& tf() const { return tf_; }
  Vec3 localPosition() const { return tf_.localPosition; }
  void setLocalPosition(Vec3 p) { tf_.localPosition = p; }
  Vec3 position() const;  // world (for UI: screen pixels)
  void setPosition(Vec3 p);
  Vec3 localScale() const { return tf_.localScale; }
  void setLocalScale(Vec3 s) { tf_.localScale = s; }
  Vec3 lossyScale() const;
  Vec3 localEuler() const { return tf_.localEuler; }
  void setLocalEuler(Vec3 e) { tf_.localEuler = e; }
  float rotationZ() const;  // world z rotation in degrees
  void setRotationZ(float deg);
  Vec2 worldToLocal(Vec2 world) const;
  Vec2 localToWorld(Vec2 local) const;
  // Rect transforms.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  Vec2 sizeDelta() const { return tf_.sizeDelta; }
  void setSizeDelta(Vec2 s) { tf_.sizeDelta = s; }
  // The rect's size in its own units (anchors stretched over the parent plus sizeDelta).
  Vec2 rectSize() const;
  // The rect in world (screen) coordinates, with scale, without rotation.
  Rect worldRect() const;

  // Components.
  template <class T, class... A>
  T* add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    raw->pointerMask_ = detail::pointerMaskOf<T>();
    raw->updateMask_ = detail::updateMaskOf<T>();
    raw->cloner_ = &detail::cloneOf<T>;
    raw->type_ = &typeid(T);
    raw->passCalls_ = &detail::Passes::callsOf<T>;
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = detail::castTo<T>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> out;
    eachOf<T>([&](T* t) { out.push_back(t); });
    return out;
  }
  // fn(T*) for each live component that is a T, in order (getAll without the list).
  template <class T, class F>
  void eachOf(F&& fn) const {
    for (auto& c : components_)
      if (auto* t = detail::castTo<T>(c.get()); t && !c->destroyed()) fn(t);
  }
  // This object first, then its descendants depth-first.
  template <class T>
  T* getInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit([&](GameObject& o) {
      if (found || (!includeInactive && !o.activeInHierarchy())) return;
      found = o.get<T>();
    }, includeInactive);
    return found;
  }
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit([&](GameObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return;
      o.eachOf<T>([&](T* t) { out.push_back(t); });
    }, includeInactive);
    return out;
  }
  template <class T>
  T* getInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Depth-first over this object and its descendants (pre-order), calling fn(GameObject&). Without
  // includeInactive, inactive subtrees are not entered. The callback may add children.
  template <class F>
  void visit(F&& fn, bool includeInactive = true) const {
    if (destroyed()) return;
    if (!includeInactive && !activeInHierarchy_) return;
    fn(const_cast<GameObject&>(*this));
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(fn, includeInactive);
  }

  const std::shared_ptr<Life>& life() const { return life_; }
  Obj handle() { return Obj(this); }
  // The template this object was made from (empty for scene objects).
  const std::string& templateName() const { return templateName_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  void attach(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> detach();  // out of parent's or scene's list
  void setSceneRecursive(Scene* s);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform tf_;
  std::shared_ptr<Life> life_;
  std::string templateName_;
};

inline Obj::Obj(GameObject* o) : life_(o ? o->life() : nullptr) {}
template <class T>
Comp<T>::Comp(T* c) : life_(c ? c->life() : nullptr) {}

}  // namespace plat
