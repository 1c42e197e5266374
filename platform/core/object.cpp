/*
 * Implements the object tree: component memory, switching on and off, re-parenting, and conversion
 * between local and world coordinates. Each object is owned by its parent's child list or its
 * scene's root list, so a move takes the unique pointer out of one list and puts it in another.
 * Only local transforms are stored; world values are worked out by walking the parents on each
 * request. Changes to the tree raise the shared version count and, where an engine exists, are
 * then reported to it.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <new>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace plat {

namespace {
// Blocks of components by size, in steps of 16 bytes (the alignment operator new gives); a freed
// one is kept for the next of its size. Larger components come from the heap.
constexpr size_t kPoolStep = 16, kPoolLargest = 512, kPoolBlock = 16 * 1024;
// One slot per size class, indexed by size / 16. freed heads a linked list of returned blocks,
// while next and end bound the unused part of the current large block. The mutex guards all three
// arrays.
struct Pools {
  std::mutex mu;
  std::array<void*, kPoolLargest / kPoolStep + 1> freed{};
  std::array<char*, kPoolLargest / kPoolStep + 1> next{}, end{};
};
Pools& pools() {
  static Pools* p = new Pools;  // never freed: components may go after the statics
  return *p;
}
}  // namespace

void* Component::operator new(size_t n) {
  if (n > kPoolLargest) return ::operator new(n);
  // Rounds up to whole steps: 40 bytes gives k = 3, a 48-byte piece.
  const size_t k = (n + kPoolStep - 1) / kPoolStep;
  Pools& p = pools();
  std::lock_guard<std::mutex> lock(p.mu);
  if (void* f = p.freed[k]) {
    // A free piece stores the link to the next one in its own first bytes; even the smallest, 16
    // bytes, has room for a pointer.
    p.freed[k] = *static_cast<void**>(f);
    return f;
  }
  const size_t size = k * kPoolStep;
  // A new block starts when the rest is too short. For 48-byte pieces, 341 fit in 16384 bytes and
  // the last 16 stay unused.
  if (!p.next[k] || p.next[k] + size > p.end[k]) {
    p.next[k] = static_cast<char*>(::operator new(kPoolBlock));
    p.end[k] = p.next[k] + kPoolBlock;
  }
  void* r = p.next[k];
  p.next[k] += size;
  return r;
}

// n must lead to the same size class as at allocation. The virtual destructor ensures this, since
// deleting through a Component* passes the size of the actual type.
void Component::operator delete(void* ptr, size_t n) noexcept {
  if (!ptr) return;
  if (n > kPoolLargest) {
    ::operator delete(ptr);
    return;
  }
  const size_t k = (n + kPoolStep - 1) / kPoolStep;
  Pools& p = pools();
  std::lock_guard<std::mutex> lock(p.mu);
  *static_cast<void**>(ptr) = p.freed[k];
  p.freed[k] = ptr;
}

namespace detail {
const LifeMap* g_lifeRemap = nullptr;
uint64_t g_treeVersion = 1;
}

namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;
// Turns counterclockwise with y pointing up: (1, 0) by 90 degrees gives (0, 1). z is left alone.
Vec3 rotZ(Vec3 p, float deg) {
  if (deg == 0) return p;
  float c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
// A zero divisor gives 0, so an object scaled to nothing yields no infinities or NaN.
float safeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

// ---------------------------------------------------------------- Component

Component::Component() : life_(std::make_shared<Life>()) { life_->target = this; }
Component::~Component() = default;

Transform& Component::transform() const { return owner_->tf(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && owner_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on || destroyed()) return;
  // The flag is set before the engine is told, so the engine sees the new state.
  enabled_ = on;
  detail::treeChanged();
  if (Engine::exists()) engine().componentEnabledChanged(this);
}

uint64_t Component::start(Seq seq) { return engine().scheduler().start(this, std::move(seq)); }
void Component::stop(uint64_t id) { engine().scheduler().stop(id); }
void Component::stopAll() { engine().scheduler().killOwnedBy(this); }

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), life_(std::make_shared<Life>()) {
  life_->target = this;
}

GameObject::~GameObject() {
  detail::treeChanged();
  // Tokens are cleared before any member is freed, so handles to this object or its components
  // already read as empty while component destructors run.
  life_->target = nullptr;
  for (auto& c : components_) c->life_->target = nullptr;
  // Children and components are freed by their unique pointers.
}

// Changes only this object's own switch; activeInHierarchy_ is not touched here.
void GameObject::setActive(bool on) {
  if (destroyed()) return;
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  detail::treeChanged();
  if (Engine::exists()) engine().refreshActive(this);
}

GameObject* GameObject::child(size_t i) const {
  if (i >= children_.size()) {
    log("child index " + std::to_string(i) + " out of range under " + name_);
    return nullptr;
  }
  return children_[i].get();
}

// Returns a snapshot, so the caller can move or reorder children while looping over it. The
// pointers do not keep the objects alive.
std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

// Takes the first live match at each level and never backtracks: with two children named a, "a/b"
// fails if only the second one holds b.
GameObject* GameObject::findChild(const std::string& path) const {
  const GameObject* cur = this;
  size_t pos = 0;
  while (cur && pos <= path.size()) {
    size_t slash = path.find('/', pos);
    std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part && !c->destroyed()) {
        next = c.get();
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

// The index counts positions after this object has been taken out: moving A to 1 in A, B, C gives
// B, A, C. Out-of-range values are clamped, which setAsLastSibling relies on.
void GameObject::setSiblingIndex(int i) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int cur = siblingIndex();
  if (cur < 0) return;
  detail::treeChanged();
  auto me = std::move(list[cur]);
  list.erase(list.begin() + cur);
  i = std::clamp(i, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + i, std::move(me));
}
void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }
void GameObject::setAsFirstSibling() { setSiblingIndex(0); }

// An object counts as a child of itself, which is how setParent also refuses to put an object
// under itself.
bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* p = this; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// Hands ownership to the caller but leaves parent_ and scene_ as they were; the caller must set
// them and store the pointer, or the object is destroyed.
std::unique_ptr<GameObject> GameObject::detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) {
      detail::treeChanged();
      auto me = std::move(list[i]);
      list.erase(list.begin() + static_cast<long>(i));
      return me;
    }
  return nullptr;
}

void GameObject::setSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->setSceneRecursive(s);
}

void GameObject::setParent(GameObject* p, bool worldPositionStays) {
  if (p == parent_ || destroyed()) return;
  if (p && p->isChildOf(this)) {
    log("setParent: " + name_ + " cannot become a child of its own descendant");
    return;
  }
  // World values are read while the old parent chain is still in place; after the move they would
  // come out relative to the new one.
  Vec3 wpos = position();
  float wrot = rotationZ();
  Vec3 wscale = lossyScale();
  auto me = detach();
  if (!me) return;
  detail::treeChanged();
  parent_ = p;
  if (p) {
    setSceneRecursive(p->scene_);
    p->children_.push_back(std::move(me));
  } else {
    scene_->roots_.push_back(std::move(me));
  }
  if (worldPositionStays) {
    // parent_ must already be the new parent here, because setPosition converts through it. Scale
    // is divided out: world scale 2 under a parent of 4 becomes local 0.5.
    setPosition(wpos);
    float prot = p ? p->rotationZ() : 0;
    tf_.localEuler.z = wrot - prot;
    Vec3 ps = p ? p->lossyScale() : Vec3::one();
    tf_.localScale = {safeDiv(wscale.x, ps.x), safeDiv(wscale.y, ps.y), safeDiv(wscale.z, ps.z)};
  }
  if (Engine::exists()) engine().refreshActive(this);
}

// Maps a point of this object's local space into world space.
static Vec3 toWorld(const GameObject* o, Vec3 p) {
  // Works from the inside out, scaling, then rotating, then shifting at each level. With scale 2,
  // rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), (0, 2), then (10, 2).
  for (; o; o = o->parent()) {
    const Transform& t = o->tf();
    p = Vec3{p.x * t.localScale.x, p.y * t.localScale.y, p.z * t.localScale.z};
    p = rotZ(p, t.localEuler.z) + t.localPosition;
  }
  return p;
}
// The exact reverse of toWorld: the recursion undoes the outermost ancestor first, and each level
// undoes shift, rotation and scale in that order. An axis with zero scale comes back as 0.
static Vec3 toLocal(const GameObject* o, Vec3 w) {
  if (!o) return w;
  Vec3 p = toLocal(o->parent(), w);
  const Transform& t = o->tf();
  p = rotZ(p - t.localPosition, -t.localEuler.z);
  return {safeDiv(p.x, t.localScale.x), safeDiv(p.y, t.localScale.y), safeDiv(p.z, t.localScale.z)};
}

// localPosition is already in the parent's space, so the conversion starts at the parent and
// leaves out this object's own scale and rotation.
Vec3 GameObject::position() const { return parent_ ? toWorld(parent_, tf_.localPosition) : tf_.localPosition; }
void GameObject::setPosition(Vec3 p) { tf_.localPosition = parent_ ? toLocal(parent_, p) : p; }
Vec3 GameObject::lossyScale() const {
  Vec3 s = tf_.localScale;
  for (const GameObject* p = parent_; p; p = p->parent_)
    s = {s.x * p->tf_.localScale.x, s.y * p->tf_.localScale.y, s.z * p->tf_.localScale.z};
  return s;
}
// The sum is not wrapped: 270 under a parent at 180 gives 450.
float GameObject::rotationZ() const {
  float r = tf_.localEuler.z;
  for (const GameObject* p = parent_; p; p = p->parent_) r += p->tf_.localEuler.z;
  return r;
}
void GameObject::setRotationZ(float deg) { tf_.localEuler.z = deg - (parent_ ? parent_->rotationZ() : 0); }
Vec2 GameObject::worldToLocal(Vec2 world) const { return toLocal(this, world).xy(); }
Vec2 GameObject::localToWorld(Vec2 local) const { return toWorld(this, local).xy(); }

// Finds the anchor point measured from the parent's pivot, which is the origin of localPosition.
// In an 800 by 600 parent with a central pivot, anchors at (1, 1) give (400, 300). Under a parent
// that is no rect it is zero, so anchored and local positions agree.
static Vec2 anchorRef(const GameObject* o) {
  const GameObject* p = o->parent();
  if (!p || !p->tf().isRect) return {0, 0};
  const Transform& t = o->tf();
  Vec2 ps = p->rectSize();
  Vec2 pp = p->tf().pivot;
  Vec2 a{t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x,
         t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y};
  return {ps.x * (a.x - pp.x), ps.y * (a.y - pp.y)};
}

Vec2 GameObject::anchoredPosition() const { return tf_.localPosition.xy() - anchorRef(this); }
void GameObject::setAnchoredPosition(Vec2 p) {
  Vec2 l = p + anchorRef(this);
  tf_.localPosition.x = l.x;
  tf_.localPosition.y = l.y;
}

// Anchors that coincide leave sizeDelta as the size. Anchors from 0 to 1 under a parent 800 wide,
// with sizeDelta -20, give 780.
Vec2 GameObject::rectSize() const {
  if (parent_ && parent_->tf_.isRect) {
    Vec2 ps = parent_->rectSize();
    return {ps.x * (tf_.anchorMax.x - tf_.anchorMin.x) + tf_.sizeDelta.x,
            ps.y * (tf_.anchorMax.y - tf_.anchorMin.y) + tf_.sizeDelta.y};
  }
  return tf_.sizeDelta;
}

Rect GameObject::worldRect() const {
  Vec2 size = rectSize();
  Vec3 s = lossyScale();
  // A mirrored object has negative scale; the absolute value keeps width and height positive, as
  // Rect's tests need.
  size = {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
  Vec3 pos = position();
  return {pos.x - size.x * tf_.pivot.x, pos.y - size.y * tf_.pivot.y, size.x, size.y};
}

// add() fills in the masks, cloner and type before calling this, and the owner and list are set
// here before the engine is told, so componentAdded receives a component that is fully set up.
void GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  detail::treeChanged();
  if (Engine::exists()) engine().componentAdded(raw);
}

}  // namespace plat
