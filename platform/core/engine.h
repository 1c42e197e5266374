#pragma once
// The engine: scenes, the frame loop on simulated time, and the services screens reach by name.
//
// Frame order (time in integer microseconds): advance the clock and run the start pass; due
// physics steps (20 ms) with FixedUpdate; input; Update; network poll; due sequences; tweens,
// animation, audio, video, microphone; LateUpdate; end-of-frame waits; deferred destroys, then
// scene operations, then load listeners.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <source_location>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace plat {

enum class LoadMode { Single, Additive };

// An asynchronous operation (scene load or unload) that a sequence can await.
struct AsyncOpState {
  bool done = false;
  float progress = 0;
  bool allowSceneActivation = true;
};
using AsyncOp = std::shared_ptr<AsyncOpState>;
ValueAwaiter<bool> operator co_await(const AsyncOp& op);

class Scene {
 public:
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  // Creates a root object of this scene (a child when `parent` is given).
  GameObject* create(const std::string& name, GameObject* parent = nullptr);
  GameObject* createUI(const std::string& name, GameObject* parent, Rect r);
  std::vector<GameObject*> roots() const;
  // Depth-first over every object of the scene, calling fn(GameObject&).
  template <class F>
  void visit(F&& fn) const {
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->visit(fn, true);
  }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  int handle_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;
using TemplateBuilder = std::function<void(GameObject& root)>;

// What a registered scene is, for a reader who has its name: the family whose table holds it
// ("" for a scene of its own), its screens in the order they come, the content table's activity it
// reads ("book/unit/activity"; "" when none) and the file where its code is, from the source root.
struct SceneRow {
  std::string name;
  std::string family = {};
  std::vector<std::string> screens = {};
  std::string content = {};
  std::string source = {};
};

// Scene and template builders, registered by name (the app registers them at start).
struct Registry {
  // A scene of its own: its row names the file that registers it.
  static void addScene(const std::string& name, SceneBuilder b,
                       std::source_location where = std::source_location::current());
  // A row of a family's table and the scene it builds.
  static void addScene(SceneRow row, SceneBuilder b);
  // The row of a registered scene (nullptr when none is registered by that name).
  static const SceneRow* row(const std::string& name);
  static void addTemplate(const std::string& name, TemplateBuilder b);
  static const SceneBuilder* scene(const std::string& name);
  static const TemplateBuilder* templ(const std::string& name);
  static std::vector<std::string> sceneNames();
  static std::vector<std::string> templateNames();
  static void clear();
};

// A piece of the engine that takes part in the frame (physics, UI input, tweens, audio...).
class Module {
 public:
  virtual ~Module() = default;
  virtual void fixedStep(double /*dt*/) {}
  virtual void input() {}
  virtual void netPoll() {}
  virtual void animate(double /*dt*/) {}
  // Modules run each phase by this rank (lower first), then in the order they were made: the animate
  // phase runs tweens, animation, audio, then video and the microphone.
  virtual int rank() const { return 0; }
  // An object's subtree is about to be freed, or a scene unloaded.
  virtual void objectFreed(GameObject*) {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine the app runs on (the newest one made that is still alive).
  static Engine& current();
  static bool exists();

  // --- the frame ---
  void frame(Micros dt);
  void runFrames(int n, Micros dt = 20000);
  Micros now() const { return now_; }
  double time() const { return now_ / 1e6; }
  double deltaTime() const { return dt_ / 1e6; }
  int64_t frameCount() const { return frame_; }
  static constexpr Micros kPhysicsStep = 20000;

  // --- scenes ---
  AsyncOp loadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  AsyncOp unloadScene(const std::string& name);
  AsyncOp unloadSceneAt(int position);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* sceneAt(int position) const;
  Scene* sceneByName(const std::string& name) const;
  Scene* activeScene() const;
  void setActiveScene(Scene* s);
  std::vector<std::string> sceneNames() const;
  int addLoadListener(std::function<void(Scene&, LoadMode)> fn);
  void removeLoadListener(int id);
  // A scene that no load replaces (objects kept across loads).
  Scene& persistentScene();
  // Builds a scene at once, without waiting for the end of the frame (tests and the runner's start).
  Scene* loadSceneNow(const std::string& name, LoadMode mode = LoadMode::Single);

  // --- objects ---
  // Finds an active object by name, or by path "a/b/c" from a root, in load order.
  GameObject* find(const std::string& nameOrPath) const;
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    visitAll([&](GameObject& o) {
      if (!found && (includeInactive || o.activeInHierarchy())) found = o.get<T>();
    });
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    findObjectsOfType<T>(out, includeInactive);
    return out;
  }
  // The same into `out` (emptied first), whose room is kept.
  template <class T>
  void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    visitAll([&](GameObject& o) {
      if (includeInactive || o.activeInHierarchy()) o.eachOf<T>([&](T* t) { out.push_back(t); });
    });
  }
  // Every object of the loaded scenes in load order, then of the scene kept across loads,
  // depth-first, calling fn(GameObject&).
  template <class F>
  void visitAll(F&& fn) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
      if (scenes_[i]->loaded_) scenes_[i]->visit(fn);
    persistent_->visit(fn);
  }

  // Copies of a template (named "Name(Clone)") or of a live object. Parent null: into the active
  // scene's roots.
  GameObject* instantiate(const std::string& templateName, GameObject* parent = nullptr);
  GameObject* instantiate(GameObject* original, GameObject* parent = nullptr);
  // Takes the object out of every find at once, ends its sequences; frees it at the end of the frame.
  void destroy(GameObject* o);
  void destroy(Component* c);
  void destroyAfter(GameObject* o, double seconds);

  // --- services ---
  Scheduler& scheduler() { return scheduler_; }
  template <class M>
  M& module() {
    auto it = modules_.find(std::type_index(typeid(M)));
    if (it != modules_.end()) return *static_cast<M*>(it->second);
    auto m = std::make_unique<M>();
    M* raw = m.get();
    modules_[std::type_index(typeid(M))] = raw;
    auto at = moduleOrder_.end();
    while (at != moduleOrder_.begin() && (*(at - 1))->rank() > raw->rank()) --at;
    moduleOrder_.insert(at, std::move(m));
    return *raw;
  }
  template <class M>
  M* findModule() const {
    auto it = modules_.find(std::type_index(typeid(M)));
    return it == modules_.end() ? nullptr : static_cast<M*>(it->second);
  }
  bool building() const { return buildDepth_ > 0; }

  // Internal: lifecycle plumbing used by GameObject and Component.
  void refreshActive(GameObject* o);
  void componentAdded(Component* c);
  void componentEnabledChanged(Component* c);
  void cloneComponentInto(const Component& c, GameObject& dst, std::shared_ptr<Life> life);

 private:
  struct SceneOp {
    enum Kind { Load, Unload } kind;
    std::string name;
    int sceneHandle = -1;  // unload: the scene asked for
    LoadMode mode = LoadMode::Single;
    AsyncOp op;
  };
  struct Pending {
    Obj obj;
    Micros due;
  };
  void startPass();
  void wakeAndEnable(Component* c);
  template <unsigned Kind>
  void runUpdates();
  void endOfFrameOps();
  void freeGraveyard();
  void markDestroyed(GameObject* o);
  void activateBuilt(GameObject* root);
  void runSceneOp(SceneOp& op, std::vector<std::pair<Scene*, LoadMode>>& loaded);
  Scene* buildScene(const std::string& name, LoadMode mode);
  void unloadNow(Scene* s);
  void setActiveTree(GameObject* o, bool parentActive);
  void freeObject(std::unique_ptr<GameObject> o);
  void logMiss(const std::string& name) const;

  Micros now_ = 0;
  Micros dt_ = 0;
  Micros physicsClock_ = 0;
  int64_t frame_ = 0;
  int buildDepth_ = 0;
  int nextSceneHandle_ = 1;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  int activeSceneHandle_ = -1;
  std::vector<SceneOp> sceneOps_;
  std::vector<std::pair<int, std::function<void(Scene&, LoadMode)>>> listeners_;
  int nextListener_ = 1;
  std::vector<Comp<Component>> pendingStart_;
  // The components with an Update, a FixedUpdate, a LateUpdate, each kind in its own list (a pass
  // reads only those it runs), in the order they were added, each with the call of its type's
  // method; a destroyed one's entry is null until the end of the frame. Their live entries counted.
  struct Updatable {
    Component* c;
    detail::PassCall call;
  };
  std::vector<Updatable> updatables_[3];
  int updatableCount_[3] = {};
  void addUpdatable(Component* c);
  void dropUpdatable(Component* c);
  bool updatablesDirty_ = false;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> graveComponents_;
  std::vector<Pending> timedDestroys_;
  Scheduler scheduler_;
  std::map<std::type_index, Module*> modules_;
  std::vector<std::unique_ptr<Module>> moduleOrder_;
  Engine* previous_ = nullptr;
  mutable std::set<std::string> missesLogged_;
};

inline Engine& engine() { return Engine::current(); }

// The components of type T on active objects, as findObjectsOfType<T>() gives them, walked for
// again only once the scenes changed (see treeVersion()): for a reader that asks every frame.
template <class T>
class KeptOfType {
 public:
  const std::vector<T*>& get() {
    const Engine& e = Engine::current();
    if (&e != engine_ || version_ != treeVersion()) {
      e.findObjectsOfType<T>(all_);
      engine_ = &e;
      version_ = treeVersion();
    }
    return all_;
  }

 private:
  const Engine* engine_ = nullptr;
  uint64_t version_ = 0;
  std::vector<T*> all_;
};

}  // namespace plat
