/*
 * Advances a simulated world frame by frame and carries its objects from being built through
 * waking, starting and updating to being freed. Builders registered by name fill scenes and
 * templates while a build depth is above zero, which holds Awake and OnEnable back until the tree
 * is complete and gets activated from its root. Destruction has two steps: an object is marked and
 * its handles are cleared at once, while its memory waits in a graveyard. The end of the frame
 * empties that graveyard, then runs the queued scene loads and unloads, so running updates keep
 * valid objects under them. Component flags record which callbacks have run, and the lifecycle
 * methods rely on them to keep calls paired.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

namespace {
// The engine that current() returns. Each constructor saves the previous value and the destructor
// puts it back, so nested engines must go away in the reverse order of their making.
Engine* g_engine = nullptr;

// Scenes and rows share their keys. The maps are ordered, so the name lists come out sorted rather
// than in the order of registration.
struct RegistryData {
  std::map<std::string, SceneBuilder> scenes;
  std::map<std::string, SceneRow> rows;
  std::map<std::string, TemplateBuilder> templates;
};
// A local static is built on first use, so builders can be registered from static initialisers of
// other source files, whatever order those run in.
RegistryData& reg() {
  static RegistryData r;
  return r;
}
}  // namespace

// ---------------------------------------------------------------- Registry

namespace {
// A source file as the compiler was given it (absolute, or relative to the build folder), from the
// source root.
std::string fromSourceRoot(std::string file) {
  // The slash at the end keeps a sibling folder from matching: with the root "/src/app", the file
  // "/src/app2/x.cpp" is not cut.
  const std::string root = std::string(ZELTO_SOURCE_DIR) + "/";
  // A file that is not under the root loses its leading steps one at a time: "../../app/menu.cpp"
  // becomes "../app/menu.cpp", then "app/menu.cpp".
  if (file.rfind(root, 0) == 0) return file.substr(root.size());
  while (file.rfind("../", 0) == 0 || file.rfind("./", 0) == 0) file.erase(0, file.find('/') + 1);
  return file;
}
}  // namespace

void Registry::addScene(const std::string& name, SceneBuilder b, std::source_location where) {
  addScene(SceneRow{.name = name, .source = fromSourceRoot(where.file_name())}, std::move(b));
}
// Registering a name again replaces both its builder and its row.
void Registry::addScene(SceneRow row, SceneBuilder b) {
  reg().scenes[row.name] = std::move(b);
  // The name is copied out so that the key does not depend on a row that is being moved from.
  const std::string name = row.name;
  reg().rows[name] = std::move(row);
}
// A row counts only while a builder stands beside it. The pointer leads into the map: it survives
// later registrations, but not clear().
const SceneRow* Registry::row(const std::string& name) {
  auto it = reg().rows.find(name);
  return it == reg().rows.end() || !reg().scenes.count(name) ? nullptr : &it->second;
}
void Registry::addTemplate(const std::string& name, TemplateBuilder b) { reg().templates[name] = std::move(b); }
const SceneBuilder* Registry::scene(const std::string& name) {
  auto it = reg().scenes.find(name);
  return it == reg().scenes.end() ? nullptr : &it->second;
}
const TemplateBuilder* Registry::templ(const std::string& name) {
  auto it = reg().templates.find(name);
  return it == reg().templates.end() ? nullptr : &it->second;
}
std::vector<std::string> Registry::sceneNames() {
  std::vector<std::string> out;
  for (auto& [n, b] : reg().scenes) out.push_back(n);
  return out;
}
std::vector<std::string> Registry::templateNames() {
  std::vector<std::string> out;
  for (auto& [n, b] : reg().templates) out.push_back(n);
  return out;
}
void Registry::clear() {
  reg().scenes.clear();
  reg().rows.clear();
  reg().templates.clear();
}

// Both lambdas hold a copy of the shared pointer, so the state outlives the queue entry that made
// it. A null operation counts as ready and gives false, so awaiting it does not hang; a real one
// gives true once done.
ValueAwaiter<bool> operator co_await(const AsyncOp& op) {
  AsyncOp keep = op;
  return ValueAwaiter<bool>([keep] { return !keep || keep->done; }, [keep] { return keep && keep->done; });
}

// ---------------------------------------------------------------- Scene

GameObject* Scene::create(const std::string& name, GameObject* parent) {
  auto o = std::make_unique<GameObject>(name, this);
  GameObject* raw = o.get();
  detail::treeChanged();
  bool building = Engine::exists() && engine().building();
  if (parent) {
    raw->parent_ = parent;
    // A child joins its parent's scene, even when create() was called on another scene.
    raw->scene_ = parent->scene_;
    // While building, the object starts inactive whatever its parent is. setActiveTree() stops at
    // an object whose state does not change, so one that started active here would never have its
    // components woken by activateBuilt().
    raw->activeInHierarchy_ = !building && parent->activeInHierarchy_;
    parent->children_.push_back(std::move(o));
  } else {
    raw->activeInHierarchy_ = !building && loaded_;
    roots_.push_back(std::move(o));
  }
  return raw;
}

GameObject* Scene::createUI(const std::string& name, GameObject* parent, Rect r) {
  GameObject* o = create(name, parent);
  o->tf().isRect = true;
  o->tf().sizeDelta = {r.w, r.h};
  o->tf().localPosition = {r.x, r.y, 0};
  return o;
}

std::vector<GameObject*> Scene::roots() const {
  // A root can be marked destroyed and still be in the list while the OnDisable calls of an unload
  // run, so such roots are left out.
  std::vector<GameObject*> out;
  for (auto& r : roots_)
    if (!r->destroyed()) out.push_back(r.get());
  return out;
}

// ---------------------------------------------------------------- Engine

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
  previous_ = g_engine;
  g_engine = this;
  detail::treeChanged();
}

Engine::~Engine() {
  // Sequences go first, while the objects they may refer to still exist.
  scheduler_.clear();
  // Free every object silently: no callbacks run while the engine goes away.
  buildDepth_ = 1000000;
  // Objects go before the modules, and g_engine is put back only afterwards, so a destructor that
  // asks for the engine or a module still finds this one.
  scenes_.clear();
  persistent_.reset();
  graveyard_.clear();
  graveComponents_.clear();
  moduleOrder_.clear();
  modules_.clear();
  g_engine = previous_;
  detail::treeChanged();
}

Engine& Engine::current() {
  if (!g_engine) {
    // The constructor sets g_engine, so this branch is passed once and later calls return the same
    // engine below. It is never deleted, which keeps it usable during program exit.
    static Engine* fallback = new Engine();  // a program that never made one gets one
    return *fallback;
  }
  return *g_engine;
}
bool Engine::exists() { return g_engine != nullptr; }

void Engine::runFrames(int n, Micros dt) {
  for (int i = 0; i < n; ++i) frame(dt);
}

void Engine::frame(Micros dt) {
  dt_ = dt;
  now_ += dt;
  ++frame_;
  startPass();
  // The physics clock moves in whole steps and carries the remainder over. With frames of 50000,
  // the first runs steps at 20000 and 40000; the second, ending at 100000, runs 60000, 80000 and
  // 100000. A frame of 16000 from zero runs none. now_ already holds the end of the frame during
  // these steps.
  while (physicsClock_ + kPhysicsStep <= now_) {
    physicsClock_ += kPhysicsStep;
    runUpdates<kFixedUpdate>();
    // Walked by index with the size read each time, here and in the phases below, because a call
    // may ask for a new module and so insert into this vector.
    for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->fixedStep(kPhysicsStep / 1e6);
  }
  for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->input();
  runUpdates<kUpdate>();
  for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->netPoll();
  scheduler_.runDue(frame_, now_);
  for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->animate(dt / 1e6);
  runUpdates<kLateUpdate>();
  scheduler_.runEndOfFrame(frame_);
  endOfFrameOps();
}

void Engine::startPass() {
  std::vector<Comp<Component>> pending;
  // The queue is swapped out first: a component that a Start() call brings to life is queued for
  // the next frame's pass and does not disturb this loop.
  pending.swap(pendingStart_);
  for (auto& h : pending) {
    Component* c = h.get();
    if (!c) continue;
    // Cleared before the checks, so that a component disabled since it was queued leaves the queue
    // and wakeAndEnable() can queue it again later.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    // Set before the call, so that a Start() that disables and enables its own component does not
    // queue a second start.
    c->started_ = true;
    c->Start();
  }
}

void Engine::addUpdatable(Component* c) {
  // A component without calls for its own type falls back to the virtual ones; the lists work the
  // same either way.
  const detail::PassCalls& calls = c->passCalls_ ? *c->passCalls_ : detail::Passes::virtualCalls;
  // Bit 0 stands for Update, bit 1 for FixedUpdate and bit 2 for LateUpdate, the same numbering as
  // in runUpdates(). A mask of 5 puts the component in lists 0 and 2.
  for (unsigned k = 0; k < 3; ++k)
    if (c->updateMask_ & (1u << k)) {
      updatables_[k].push_back({c, calls.of[k]});
      ++updatableCount_[k];
    }
}

void Engine::dropUpdatable(Component* c) {
  for (unsigned k = 0; k < 3; ++k) {
    if (!(c->updateMask_ & (1u << k))) continue;
    auto& list = updatables_[k];
    auto it = std::find_if(list.begin(), list.end(), [c](const Updatable& u) { return u.c == c; });
    // A component already dropped is not found, so a repeated call does not lower the count twice.
    if (it == list.end()) continue;
    // The entry is emptied, not erased, because a pass may be walking this list right now; erasing
    // would shift entries under it. The count falls at once, so a list with no live entries is
    // skipped even before it is swept.
    it->c = nullptr;
    updatablesDirty_ = true;
    --updatableCount_[k];
  }
}

// One pass, its kind fixed at compile time: the loop visits every component every frame and does
// no more per component than read its entry and its flags and call its type's own method (the
// frame bench holds it to 1.5 times a bare loop of virtual calls over the same components).
template <unsigned Kind>
void Engine::runUpdates() {
  constexpr unsigned bit = Kind == kUpdate ? 0 : Kind == kFixedUpdate ? 1 : 2;
  // A pass that no component has (most have no FixedUpdate or LateUpdate) is skipped whole.
  if (updatableCount_[bit] <= 0) return;
  // Components added during the pass wait for the next one; a destroyed one's entry is null (the
  // list loses its null entries only at the end of the frame, so it never shrinks during a pass).
  // The list may grow during a call (its storage moves): each entry is read through it.
  std::vector<Updatable>& list = updatables_[bit];
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    const Updatable u = list[i];
    // onEnabledCalled_ is isActiveAndEnabled() kept on the component itself: OnEnable has run and
    // OnDisable not yet. This loop reads nothing beyond the component.
    if (!u.c || !u.c->started_ || !u.c->onEnabledCalled_) continue;
    u.call(u.c);
  }
}

void Engine::endOfFrameOps() {
  // Timed destroys that fell due.
  if (!timedDestroys_.empty()) {
    // Entries whose object has already gone are dropped here without a trace; those not yet due
    // are carried to the next frame.
    std::vector<Pending> keep;
    for (auto& p : timedDestroys_) {
      if (!p.obj) continue;
      if (p.due <= now_)
        destroy(p.obj.get());
      else
        keep.push_back(p);
    }
    timedDestroys_.swap(keep);
  }
  // Objects destroyed during the frame get their OnDestroy before any scene operation starts.
  freeGraveyard();
  std::vector<SceneOp> ops;
  // Swapped out, so a load requested from an Awake() or OnDestroy() during these operations waits
  // for the end of the next frame.
  ops.swap(sceneOps_);
  std::vector<std::pair<Scene*, LoadMode>> loaded;
  for (auto& op : ops) runSceneOp(op, loaded);
  // Objects point back to their scene, so they have to be freed before the unloaded scenes are
  // erased below.
  freeGraveyard();
  // Scenes that were unloaded are freed now that their objects are gone.
  if (!ops.empty()) detail::treeChanged();
  scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [](auto& s) { return !s->loaded_; }), scenes_.end());
  for (auto& [scene, mode] : loaded) {
    if (!scene->loaded_) continue;
    // Listeners run from a copy, so one of them may add or remove listeners. One removed during
    // this round is still called for the current scene.
    auto ls = listeners_;
    for (auto& [id, fn] : ls) fn(*scene, mode);
  }
  if (updatablesDirty_) {
    for (auto& list : updatables_)
      list.erase(std::remove_if(list.begin(), list.end(), [](const Updatable& u) { return !u.c; }), list.end());
    updatablesDirty_ = false;
  }
}

// ---------------------------------------------------------------- lifecycle

void Engine::componentAdded(Component* c) {
  // Listed even while building or inactive. The entry stays idle because runUpdates() skips a
  // component that has not started.
  if (c->updateMask_) addUpdatable(c);
  if (building()) return;
  GameObject* o = c->owner_;
  if (!o->activeInHierarchy_) return;
  wakeAndEnable(c);
}

// Awake runs once, when the object first becomes active, even for a disabled component. The flags
// are set before each callback, so a callback that leads back here does not run twice.
void Engine::wakeAndEnable(Component* c) {
  GameObject* o = c->owner_;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Checked after Awake(), which may have disabled or destroyed the component or deactivated its
  // object.
  if (c->enabled_ && !c->onEnabledCalled_ && o->activeInHierarchy_ && !c->destroyed()) {
    c->onEnabledCalled_ = true;
    c->OnEnable();
    // Start is queued only for a component that never had it: enabling again later repeats
    // OnEnable but not Start.
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      pendingStart_.push_back(c->handle());
    }
  }
}

void Engine::componentEnabledChanged(Component* c) {
  // During a build only the flag matters: activation reads enabled_ when the tree is complete.
  if (building()) return;
  GameObject* o = c->owner_;
  if (!o || !o->activeInHierarchy_) return;
  if (c->enabled_) {
    wakeAndEnable(c);
  } else if (c->onEnabledCalled_) {
    // Cleared before OnDisable(), which keeps OnEnable and OnDisable in pairs if the callback
    // changes the state again. The component's sequences are left running here, unlike when its
    // object is deactivated.
    c->onEnabledCalled_ = false;
    c->OnDisable();
  }
}

void Engine::refreshActive(GameObject* o) {
  if (building() || o->destroyed()) return;
  // A root takes its scene's loaded state in place of a parent's.
  bool parentActive = o->parent_ ? o->parent_->activeInHierarchy_ : o->scene_->loaded_;
  setActiveTree(o, parentActive);
}

void Engine::setActiveTree(GameObject* o, bool parentActive) {
  bool now = parentActive && o->activeSelf_ && !o->destroyed();
  // An unchanged object ends the walk, since its children's state cannot have changed through it.
  // Under a parent being switched off, a child that was already off by itself stops the walk at
  // that child.
  if (now == o->activeInHierarchy_) return;
  o->activeInHierarchy_ = now;
  detail::treeChanged();
  Obj keep(o);
  // Callbacks may destroy or add components, so the walk goes over handles taken beforehand; a
  // destroyed component's handle gives null.
  std::vector<Comp<Component>> comps;
  for (auto& c : o->components_) comps.push_back(c->handle());
  if (now) {
    for (auto& h : comps) {
      Component* c = h.get();
      // An earlier Awake or OnEnable may have switched this object off again, in which case the
      // remaining components must not wake.
      if (c && o->activeInHierarchy_) wakeAndEnable(c);
    }
  } else {
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c) continue;
      scheduler_.killOwnedBy(c);
      if (c->onEnabledCalled_) {
        c->onEnabledCalled_ = false;
        c->OnDisable();
      }
    }
  }
  if (!keep) return;
  // Children are walked by handle for the same reason. Each gets the object's present state rather
  // than the one this call began with, because a callback may have changed it meanwhile.
  std::vector<Obj> kids;
  for (auto& k : o->children_) kids.push_back(k->handle());
  for (auto& k : kids)
    if (k && keep) setActiveTree(k.get(), o->activeInHierarchy_);
}

void Engine::activateBuilt(GameObject* root) {
  bool parentActive = root->parent_ ? root->parent_->activeInHierarchy_ : root->scene_->loaded_;
  setActiveTree(root, parentActive);
}

// ---------------------------------------------------------------- destroy

void Engine::markDestroyed(GameObject* o) {
  detail::treeChanged();
  // Children first would be the other order; the engine we replace disables parents first.
  if (o->activeInHierarchy_) {
    o->activeInHierarchy_ = false;
    // OnDisable runs before the handles are cleared below, so a component can still reach its
    // siblings through handles while it shuts down.
    for (auto& c : o->components_) {
      scheduler_.killOwnedBy(c.get());
      if (c->onEnabledCalled_) {
        c->onEnabledCalled_ = false;
        c->OnDisable();
      }
    }
  }
  for (auto& c : o->components_) {
    scheduler_.killOwnedBy(c.get());
    c->life_->target = nullptr;
    if (c->updateMask_) dropUpdatable(c.get());
  }
  o->life_->target = nullptr;
  // Children stay attached to their parent, so the whole subtree later moves to the graveyard as
  // one piece. By their turn the parent's own handle is already null.
  for (size_t i = 0; i < o->children_.size(); ++i) markDestroyed(o->children_[i].get());
}

void Engine::destroy(GameObject* o) {
  // A null or already destroyed object is ignored, so destroying twice is harmless.
  if (!o || o->destroyed()) return;
  markDestroyed(o);
  auto owned = o->detach();
  // Ownership passes to the graveyard and the memory stays, because the caller may be a method of
  // a component on this very object.
  if (owned) graveyard_.push_back(std::move(owned));
}

void Engine::destroy(Component* c) {
  if (!c || c->destroyed()) return;
  GameObject* o = c->owner_;
  scheduler_.killOwnedBy(c);
  if (c->onEnabledCalled_) {
    c->onEnabledCalled_ = false;
    c->OnDisable();
  }
  c->life_->target = nullptr;
  detail::treeChanged();
  dropUpdatable(c);
  for (size_t i = 0; i < o->components_.size(); ++i)
    if (o->components_[i].get() == c) {
      // Moved out of the object but kept alive, since the component may be destroying itself from
      // its own method.
      graveComponents_.push_back(std::move(o->components_[i]));
      o->components_.erase(o->components_.begin() + static_cast<long>(i));
      break;
    }
}

void Engine::destroyAfter(GameObject* o, double seconds) {
  if (!o) return;
  // An entry falls due by the simulated clock: 1.5 seconds asked at 2000000 gives 3500000, and the
  // object goes at the end of the first frame that reaches it. Zero seconds means the end of the
  // current frame.
  timedDestroys_.push_back({Obj(o), now_ + static_cast<Micros>(seconds * 1e6)});
}

void Engine::freeObject(std::unique_ptr<GameObject> o) {
  // OnDestroy for components that woke, deepest last; then modules forget the subtree.
  std::vector<GameObject*> stack{o.get()};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    for (auto& c : g->components_)
      if (c->awoken_) c->OnDestroy();
    // Pushed in reverse so that the first child is on top of the stack: the order is parent, first
    // child with its descendants, then second child.
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
  }
  // Modules are told once, with the root of the subtree, while its memory is still valid and can
  // be walked.
  for (size_t i = 0; i < moduleOrder_.size(); ++i) moduleOrder_[i]->objectFreed(o.get());
  o.reset();
}

void Engine::freeGraveyard() {
  // OnDestroy may destroy further objects or components. Each round takes the current lists, and
  // the loop goes on until a round adds nothing.
  while (!graveyard_.empty() || !graveComponents_.empty()) {
    std::vector<std::unique_ptr<GameObject>> objs;
    objs.swap(graveyard_);
    for (auto& o : objs) freeObject(std::move(o));
    std::vector<std::unique_ptr<Component>> comps;
    comps.swap(graveComponents_);
    for (auto& c : comps)
      if (c->awoken_) c->OnDestroy();
  }
}

// ---------------------------------------------------------------- scenes

AsyncOp Engine::loadScene(const std::string& name, LoadMode mode) {
  auto op = std::make_shared<AsyncOpState>();
  // Nothing is built until the end of the frame; the caller can watch or await the returned state.
  sceneOps_.push_back({SceneOp::Load, name, -1, mode, op});
  return op;
}

AsyncOp Engine::unloadScene(const std::string& name) {
  auto op = std::make_shared<AsyncOpState>();
  Scene* s = sceneByName(name);
  // The scene is pinned by handle at the time of the call, so another scene of the same name
  // loaded before the operation runs is not hit. With no match the handle is -1, which no scene
  // has, and the operation simply completes.
  sceneOps_.push_back({SceneOp::Unload, name, s ? s->handle_ : -1, LoadMode::Single, op});
  return op;
}

AsyncOp Engine::unloadSceneAt(int position) {
  auto op = std::make_shared<AsyncOpState>();
  Scene* s = sceneAt(position);
  sceneOps_.push_back({SceneOp::Unload, s ? s->name_ : "", s ? s->handle_ : -1, LoadMode::Single, op});
  if (!s) log("unload: no scene at position " + std::to_string(position));
  return op;
}

void Engine::runSceneOp(SceneOp& op, std::vector<std::pair<Scene*, LoadMode>>& loaded) {
  missesLogged_.clear();
  if (op.kind == SceneOp::Load) {
    if (Scene* s = buildScene(op.name, op.mode)) loaded.push_back({s, op.mode});
  } else {
    for (auto& s : scenes_)
      if (s->handle_ == op.sceneHandle && s->loaded_) {
        unloadNow(s.get());
        break;
      }
  }
  // Done means the operation has run, not that it worked: a load of an unknown scene also ends
  // here, so a sequence awaiting it goes on.
  op.op->done = true;
  op.op->progress = 1;
}

Scene* Engine::buildScene(const std::string& name, LoadMode mode) {
  const SceneBuilder* b = Registry::scene(name);
  // Tested before anything is unloaded, so a failed Single load leaves the present scenes
  // standing.
  if (!b) {
    log("scene not found: " + name);
    return nullptr;
  }
  if (mode == LoadMode::Single) {
    for (auto& s : scenes_)
      if (s->loaded_) unloadNow(s.get());
    // The old objects get their OnDestroy and are freed before the new scene's builder runs.
    freeGraveyard();
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [](auto& s) { return !s->loaded_; }), scenes_.end());
  }
  detail::treeChanged();
  auto scene = std::make_unique<Scene>(name, nextSceneHandle_++);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // An additive scene becomes the active one only when there is none.
  if (mode == LoadMode::Single || activeScene() == nullptr) activeSceneHandle_ = raw->handle_;
  // The count rather than a flag lets a builder instantiate templates: the inner build brings the
  // depth from 2 back to 1, and waking waits for the outermost.
  ++buildDepth_;
  (*b)(*raw);
  --buildDepth_;
  if (buildDepth_ == 0) {
    // A root may destroy itself (or another) while it wakes: walk handles, not the list.
    std::vector<Obj> roots;
    for (auto& r : raw->roots_) roots.push_back(r->handle());
    for (auto& r : roots)
      if (r) activateBuilt(r.get());
  }
  return raw;
}

Scene* Engine::loadSceneNow(const std::string& name, LoadMode mode) {
  // A Single load frees the old scenes' objects before this returns, so it must not be called from
  // a method of one of them; loadScene() waits for the end of the frame instead.
  Scene* s = buildScene(name, mode);
  if (s)
    for (auto& [id, fn] : std::vector(listeners_)) fn(*s, mode);
  return s;
}

void Engine::unloadNow(Scene* s) {
  detail::treeChanged();
  // Set first, so that finds and scene lookups already pass over this scene while its objects run
  // OnDisable.
  s->loaded_ = false;
  for (auto& r : s->roots_) markDestroyed(r.get());
  for (auto& r : s->roots_) graveyard_.push_back(std::move(r));
  s->roots_.clear();
  if (activeSceneHandle_ == s->handle_) {
    // The first scene still loaded takes over as the active one. Unloading scenes 1 and 2 in turn,
    // with 1 active, moves the handle to 2 and then to -1.
    activeSceneHandle_ = -1;
    for (auto& o : scenes_)
      if (o->loaded_) {
        activeSceneHandle_ = o->handle_;
        break;
      }
  }
}

Scene* Engine::sceneAt(int position) const {
  int i = 0;
  for (auto& s : scenes_) {
    // An unloaded scene can still be in the list until it is erased and does not count. With one
    // such scene followed by two loaded ones, position 1 is the last. A position out of range
    // gives null.
    if (!s->loaded_) continue;
    if (i++ == position) return s.get();
  }
  return nullptr;
}

Scene* Engine::sceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->name_ == name) return s.get();
  return nullptr;
}

// The active scene is kept as a handle and looked up each time, so once that scene is unloaded the
// answer is null rather than a stale pointer.
Scene* Engine::activeScene() const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->handle_ == activeSceneHandle_) return s.get();
  return nullptr;
}

void Engine::setActiveScene(Scene* s) {
  if (s) activeSceneHandle_ = s->handle_;
}

std::vector<std::string> Engine::sceneNames() const {
  std::vector<std::string> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s->name_);
  return out;
}

int Engine::addLoadListener(std::function<void(Scene&, LoadMode)> fn) {
  // Ids start at 1 and are not reused, so removing an old id cannot hit a newer listener.
  listeners_.push_back({nextListener_, std::move(fn)});
  return nextListener_++;
}

void Engine::removeLoadListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& p) { return p.first == id; }),
                   listeners_.end());
}

Scene& Engine::persistentScene() { return *persistent_; }

// ---------------------------------------------------------------- finds

GameObject* Engine::find(const std::string& nameOrPath) const {
  GameObject* found = nullptr;
  if (nameOrPath.find('/') != std::string::npos) {
    std::string p = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
    size_t slash = p.find('/');
    std::string root = p.substr(0, slash), rest = p.substr(slash + 1);
    // "/a/b/c" is split into "a" and "b/c". The first part is compared with objects at every
    // depth, and when one has no active child at the rest of the path the search goes on to the
    // next. The walk cannot stop early, so `found` keeps the first hit.
    visitAll([&](GameObject& o) {
      if (found || o.name() != root || !o.activeInHierarchy()) return;
      GameObject* c = o.findChild(rest);
      if (c && c->activeInHierarchy()) found = c;
    });
    if (!found) logMiss(nameOrPath);
    return found;
  }
  visitAll([&](GameObject& o) {
    if (!found && o.activeInHierarchy() && o.name() == nameOrPath) found = &o;
  });
  if (!found) logMiss(nameOrPath);
  return found;
}

void Engine::logMiss(const std::string& name) const {
  // One line per name until the scenes change, so that a lookup made every frame does not flood.
  if (missesLogged_.insert(name).second) log("object not found: " + name);
}

// Unlike find(), a miss by tag is not logged.
GameObject* Engine::findWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  visitAll([&](GameObject& o) {
    if (!found && o.activeInHierarchy() && o.tag() == tag) found = &o;
  });
  return found;
}

std::vector<GameObject*> Engine::findAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  visitAll([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
  });
  return out;
}

// ---------------------------------------------------------------- instantiate

GameObject* Engine::instantiate(const std::string& templateName, GameObject* parent) {
  const TemplateBuilder* b = Registry::templ(templateName);
  if (!b) {
    log("template not found: " + templateName);
    return nullptr;
  }
  // The copy goes to its parent's scene, else to the active scene, else to the scene kept across
  // loads.
  Scene* target = parent ? parent->scene_ : activeScene();
  if (!target) target = persistent_.get();
  ++buildDepth_;
  GameObject* root = target->create(templateName + "(Clone)", parent);
  // Remembered so that copying this object later runs the template again instead of cloning its
  // components.
  root->templateName_ = templateName;
  (*b)(*root);
  --buildDepth_;
  // Inside another build this is left to the outer one, so no component wakes in a half-built
  // tree.
  if (buildDepth_ == 0) activateBuilt(root);
  return root;
}

namespace {
// Copies the objects of a tree (no components yet), pairing each original with its copy and
// mapping the original's token to the copy's.
GameObject* copyObjects(const GameObject& src, Scene& scene, GameObject* parent, const std::string& name,
                        detail::LifeMap& map, std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
  // Relies on the raised build depth: the copies start inactive, and setActive(false) below only
  // records the state without running callbacks.
  GameObject* o = scene.create(name, parent);
  o->setTag(src.tag());
  o->setLayer(src.layer());
  o->tf() = src.tf();
  if (!src.activeSelf()) o->setActive(false);
  map[src.life().get()] = o->life();
  pairs.push_back({&src, o});
  for (GameObject* k : src.children()) copyObjects(*k, scene, o, k->name(), map, pairs);
  return o;
}
}  // namespace

void Engine::cloneComponentInto(const Component& c, GameObject& dst, std::shared_ptr<Life> life) {
  auto copy = c.cloner_ ? c.cloner_(c) : nullptr;
  // A component that cannot be copied is left out and the rest of the tree is still copied.
  if (!copy) {
    log("instantiate: a component of " + c.owner_->name() + " cannot be copied; left out");
    return;
  }
  copy->owner_ = nullptr;
  copy->life_ = std::move(life);
  copy->life_->target = static_cast<Component*>(copy.get());
  // The copy took over the original's progress with its fields. Without this reset it would count
  // as already awake and started, and its Awake and Start would never run.
  copy->awoken_ = copy->started_ = copy->startQueued_ = copy->onEnabledCalled_ = false;
  copy->tasks_.clear();
  copy->pointerMask_ = c.pointerMask_;
  copy->updateMask_ = c.updateMask_;
  copy->cloner_ = c.cloner_;
  copy->type_ = c.type_;
  copy->passCalls_ = c.passCalls_;
  dst.attach(std::move(copy));
}

GameObject* Engine::instantiate(GameObject* original, GameObject* parent) {
  if (!original || original->destroyed()) {
    log("instantiate: the original is gone");
    return nullptr;
  }
  if (!original->templateName_.empty() && Registry::templ(original->templateName_)) {
    // Built afresh from the template, so changes made to the live original since then are not
    // carried over, apart from its name. That name is set only after the copy may have woken, so
    // its Awake sees the template's name.
    GameObject* o = instantiate(original->templateName_, parent);
    if (o) o->setName(original->name() + "(Clone)");
    return o;
  }
  Scene* target = parent ? parent->scene_ : activeScene();
  if (!target) target = persistent_.get();
  ++buildDepth_;
  detail::LifeMap map;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  GameObject* root = copyObjects(*original, *target, parent, original->name() + "(Clone)", map, pairs);
  // Every component of the copy gets its token first, so that handles between components of the
  // tree (and handlers bound to them) can be redirected while the components are copied.
  for (auto& [src, dst] : pairs)
    for (auto& c : src->components())
      if (!c->destroyed()) map[c->life().get()] = std::make_shared<Life>();
  detail::g_lifeRemap = &map;
  for (auto& [src, dst] : pairs)
    for (auto& c : src->components())
      if (!c->destroyed()) cloneComponentInto(*c, *dst, map.at(c->life().get()));
  // The map is local to this call, so the global pointer to it must be cleared before returning.
  detail::g_lifeRemap = nullptr;
  --buildDepth_;
  // The copies wake only now, when each component is attached and handles between them have been
  // redirected.
  if (buildDepth_ == 0) activateBuilt(root);
  return root;
}

}  // namespace plat
