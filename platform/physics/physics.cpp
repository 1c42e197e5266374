/*
 * Runs 2D physics for game objects on a Box2D world. Components register a record on enable, and
 * the fixtures are built later by sync(), which brings bodies, shapes and poses up to date with
 * the objects. A fixed step syncs, applies requested moves, steps the world, writes the poses
 * back, and then compares overlapping pairs with those of the previous step to send enter, stay
 * and exit callbacks. Box2D works in physics units and radians, while the components use their
 * object's own units and degrees. Callbacks may destroy anything, so delivery goes by ids and
 * handles and not by kept pointers.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>


namespace plat {

namespace {
// Degrees times this gives the radians Box2D wants; dividing goes back.
constexpr float kDeg = 3.14159265358979f / 180.0f;
// Points closer than this (physics units) are one point; Box2D welds at half of it.
constexpr float kWeld = b2_linearSlop;
// Limit for cross products, which are twice an area, so areas from area2() are compared with 2 *
// kMinArea.
constexpr float kMinArea = 1e-7f;

b2Vec2 b2(Vec2 v) { return {v.x, v.y}; }
Vec2 vec(b2Vec2 v) { return {v.x, v.y}; }
// Positive when b lies counter-clockwise of a, zero when they are parallel.
float cross(b2Vec2 a, b2Vec2 b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area by the shoelace sum: positive for counter-clockwise points, negative for
// clockwise. A unit square gives 2 or -2, and no points give 0.
float area2(const std::vector<b2Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
  return a;
}

// Drops points that lie within kWeld of a point already kept (order kept).
std::vector<b2Vec2> weld(const std::vector<b2Vec2>& in) {
  std::vector<b2Vec2> out;
  for (const b2Vec2& p : in) {
    bool dup = false;
    for (const b2Vec2& q : out)
      if (b2DistanceSquared(p, q) < kWeld * kWeld) {
        dup = true;
        break;
      }
    if (!dup) out.push_back(p);
  }
  return out;
}

// Convex hull, counter-clockwise, collinear points removed (monotone chain).
std::vector<b2Vec2> convexHull(std::vector<b2Vec2> p) {
  // The chain below relies on points going from left to right, with ties in x broken by y.
  std::sort(p.begin(), p.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Too few points for a hull; callers check the size of the result.
  if (p.size() < 3) return p;
  // The lower and the upper chain together can hold almost every point twice before points are
  // popped.
  std::vector<b2Vec2> h(2 * p.size());
  size_t k = 0;
  // Lower chain, left to right. A point that makes no left turn is popped, and `<= 0` also pops
  // collinear ones.
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 1] - h[k - 2], p[i] - h[k - 2]) <= 0) --k;
    h[k++] = p[i];
  }
  // Upper chain, back from right to left. `t` keeps the finished lower chain from being popped.
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 1] - h[k - 2], p[i - 1] - h[k - 2]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The last point pushed is the first one again, so it is dropped.
  h.resize(k - 1);
  return h;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex that merely
// touches a candidate ear blocks it.
bool inTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

// Ear clipping of a simple polygon; falls back to a fan when no ear is left (self-crossing input).
void triangulate(std::vector<b2Vec2> v, std::vector<std::vector<b2Vec2>>& out) {
  // The turn tests below take a positive cross product as convex, which holds for
  // counter-clockwise order only.
  if (area2(v) < 0) std::reverse(v.begin(), v.end());
  std::vector<b2Vec2> r = v;
  // Each pass removes one vertex or gives up, so the loop ends. A pentagon without collinear
  // vertices gives two ears here and the last triangle after the loop.
  while (r.size() > 3) {
    size_t m = r.size();
    bool clipped = false;
    for (size_t i = 0; i < m && !clipped; ++i) {
      b2Vec2 a = r[(i + m - 1) % m], b = r[i], c = r[(i + 1) % m];
      float turn = cross(b - a, c - b);
      if (std::fabs(turn) <= kMinArea) {  // collinear: the vertex adds nothing
        r.erase(r.begin() + static_cast<long>(i));
        clipped = true;
        break;
      }
      if (turn < 0) continue;  // reflex
      bool blocked = false;
      // An ear may be cut off only if no other vertex of the rest lies in it; otherwise the
      // triangle would cover ground outside the polygon.
      for (size_t j = 0; j < m && !blocked; ++j) {
        if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
        blocked = inTriangle(r[j], a, b, c);
      }
      if (blocked) continue;
      out.push_back({a, b, c});
      r.erase(r.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) {
      // Triangles clipped so far are kept, and the fan covers just the vertices still left. For
      // crossing outlines its triangles may overlap.
      for (size_t k = 1; k + 1 < r.size(); ++k) out.push_back({r[0], r[k], r[k + 1]});
      return;
    }
  }
  if (r.size() == 3) out.push_back(r);
}

// Casts a ray to the right and flips at each edge crossed, so an odd number of crossings means
// inside. Works for concave outlines and either winding.
bool pointInPolygon(Vec2 p, const std::vector<Vec2>& poly) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 &a = poly[i], &b = poly[j];
    // One end must be above p and the other not, so a vertex shared by two edges is not counted
    // twice. Horizontal edges fail this test, which also keeps the division from having a zero
    // divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  if (in) return true;
  // On an edge counts as inside.
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vec2 a = poly[j], b = poly[i], ab = b - a, ap = p - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    // The nearest point of the edge, as a fraction from a to b. A repeated vertex gives an edge of
    // length zero and is treated as a point.
    float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    // The tolerance grows with the coordinates as float precision shrinks: at (300, 100) it is
    // 1e-4 * 401, about 0.04.
    if (Vec2::distance(a + ab * t, p) <= 1e-4f * (1 + std::fabs(p.x) + std::fabs(p.y))) return true;
  }
  return false;
}

// A circle stays a circle under uneven scale, so the larger axis decides: scale (2, -3) gives 3.
float maxAbsScale(const GameObject& o) {
  Vec3 s = o.lossyScale();
  return std::max(std::fabs(s.x), std::fabs(s.y));
}

using PairKey = std::pair<uint64_t, uint64_t>;
// Puts the smaller id first, so that (7, 3) and (3, 7) are the same pair in the sets and maps.
PairKey keyOf(uint64_t a, uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

// Position of an object in draw order: scene position, then sibling indices from the root.
std::vector<int> drawOrder(const GameObject* o) {
  std::vector<int> path;
  for (const GameObject* g = o; g; g = g->parent()) path.push_back(g->siblingIndex());
  // Starts as one past the last scene, so an object whose scene is not in the list sorts after the
  // others.
  int scene = engine().sceneCount();
  for (int i = 0; i < engine().sceneCount(); ++i)
    if (engine().sceneAt(i) == o->scene()) scene = i;
  path.push_back(scene);
  // Collected from the object upwards, but compared from the scene down. Vectors compare element
  // by element, so a parent, being a prefix of its child's path, comes before it.
  std::reverse(path.begin(), path.end());
  return path;
}
}  // namespace

namespace detail {

// One convex piece of a collider in its body's frame, physics units.
struct Piece {
  // Tells which fields hold: `c` and `r` for a circle, `pts` for a polygon. The others stay at
  // zero or empty.
  bool circle = false;
  b2Vec2 c{0, 0};
  float r = 0;
  std::vector<b2Vec2> pts;
};

// The Box2D side of one rigid body, or of the static body made for a collider without one. It
// remembers the pose both sides last agreed on, so that a change by the game can be told from one
// by the simulation.
struct BodyRec {
  Physics2D::Impl* impl = nullptr;
  Rigidbody2D* rb = nullptr;  // null: the static body of one collider without a rigid body
  GameObject* obj = nullptr;
  b2Body* body = nullptr;
  // The object pose the body was last put at or written to, and the body pose of that moment.
  bool placed = false;
  // In the object's units and degrees, while lastB2 and lastAngle hold the same pose in physics
  // units and radians.
  Vec3 lastPos;
  float lastRot = 0;
  float lastUnit = 0;
  b2Vec2 lastB2{0, 0};
  float lastAngle = 0;
  std::vector<ColliderRec*> colliders;  // attached colliders (rigid bodies only)
  // Set when fixtures or attachments change; sync() then recomputes the mass once, after all
  // colliders are done.
  bool massDirty = true;
  // movePosition of a kinematic body: the velocity that was replaced for the step.
  bool moving = false;
  b2Vec2 moveTarget{0, 0};
  b2Vec2 savedVelocity{0, 0};
  // Position just before the world steps, to which frozen axes are put back.
  b2Vec2 preStep{0, 0};
};

// The Box2D side of one enabled collider. It keeps what its fixtures were last built from, so that
// sync() can tell whether they must be rebuilt.
struct ColliderRec {
  Physics2D::Impl* impl = nullptr;
  Collider2D* c = nullptr;
  GameObject* obj = nullptr;
  uint64_t id = 0;
  // Either a rigid body's record or `own`. Null before the first sync and after the rigid body was
  // removed.
  BodyRec* body = nullptr;
  // Exists only while no registered rigid body is found on the object or its parents.
  std::unique_ptr<BodyRec> own;
  std::vector<b2Fixture*> fixtures;
  std::vector<Piece> geom;
  // True even when the shape was too small to give a fixture, so a degenerate collider is not
  // rebuilt at every sync.
  bool built = false;
  bool trigger = false;
  int layer = 0;
  float friction = 0, bounciness = 0;
};

}  // namespace detail

using detail::BodyRec;
using detail::ColliderRec;
using detail::Piece;

struct Physics2D::Impl final : b2ContactFilter, b2ContactListener {
  // The order matters: deliver() takes every kind from CollisionEnter on as a collision.
  enum Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
  struct Contact {
    std::vector<b2Vec2> points;
  };
  struct Event {
    Kind kind;
    uint64_t a, b;  // a < b
    std::vector<b2Vec2> points;
    // Velocities of the bodies of a and b, in physics units; trigger events leave them at zero.
    b2Vec2 va{0, 0}, vb{0, 0};
  };

  explicit Impl(Physics2D& o) : owner(o), world(b2Vec2(0, -9.81f)) {
    // With sleeping off, every enabled body is simulated at each step and nothing has to be woken
    // after a change.
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
    world.SetContactListener(this);
  }

  Physics2D& owner;
  b2World world;
  std::map<uint64_t, std::unique_ptr<ColliderRec>> colliders;  // by id: registration order
  std::vector<std::unique_ptr<BodyRec>> bodies;                 // rigid bodies
  // Ids are not reused, so a collider switched off and on again counts as a new one and comes last
  // in registration order.
  uint64_t nextId = 1;
  // Bit b of ignore[a] is set when layers a and b pass through each other. setLayerCollision()
  // keeps both directions equal.
  uint32_t ignore[32] = {};
  // Pairs that overlapped at the last step. Comparing them with the current ones yields enter,
  // stay and exit.
  std::set<PairKey> triggers;
  std::set<PairKey> collisions;
  std::map<PairKey, std::pair<b2Vec2, b2Vec2>> impact;  // body velocities when a contact began
  // Trigger exits of colliders switched off with `exitsWhenSwitchedOff`, for the next step.
  std::vector<std::pair<Comp<Collider2D>, Comp<Collider2D>>> pendingExits;

  void deliverPendingExits() {
    // Taken out first, because a handler may switch off further colliders and add to the list;
    // those wait for the next step.
    auto pending = std::move(pendingExits);
    pendingExits.clear();
    for (auto& [a, b] : pending)
      for (int side = 0; side < 2; ++side) {
        Collider2D* self = side ? b.get() : a.get();
        Collider2D* other = side ? a.get() : b.get();
        // A side that was destroyed, or whose object is inactive, gets no callback; the other side
        // still can when both colliders exist.
        if (!self || !other || !self->gameObject()->activeInHierarchy()) continue;
        // Handles are collected beforehand, since a handler may add or remove components while the
        // list is walked.
        std::vector<Comp<Component>> receivers;
        for (auto& comp : self->gameObject()->components()) receivers.push_back(comp->handle());
        for (auto& h : receivers) {
          if (!self || !other) break;
          if (Component* c = h.get()) c->OnTriggerExit2D(*other);
          // The callback may have destroyed either collider, so both are looked up again.
          self = side ? b.get() : a.get();
          other = side ? a.get() : b.get();
        }
      }
  }

  // The pointer is stored by buildFixtures(). It stays valid because records are held by
  // unique_ptr and their fixtures are destroyed before them.
  static ColliderRec* recOf(b2Fixture* f) { return reinterpret_cast<ColliderRec*>(f->GetUserData().pointer); }
  // Object units per physics unit. Objects with a rect are measured in pixels: at 100 pixels per
  // unit, x = 250 becomes 2.5.
  float unitOf(const GameObject* o) const { return o->tf().isRect ? owner.ppu_ : 1.0f; }
  bool layersCollide(int a, int b) const { return !((ignore[a & 31] >> (b & 31)) & 1u); }
  // Null once the collider has been removed, which deliver() uses to see whether it still exists.
  ColliderRec* find(uint64_t id) const {
    auto it = colliders.find(id);
    return it == colliders.end() ? nullptr : it->second.get();
  }

  // --- Box2D hooks ---
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;  // trigger overlaps are found by our own test
    return layersCollide(recOf(a)->layer, recOf(b)->layer);
  }
  void BeginContact(b2Contact* ct) override {
    ColliderRec* a = recOf(ct->GetFixtureA());
    ColliderRec* b = recOf(ct->GetFixtureB());
    // Velocities are stored in the order of the pair key, smaller id first.
    if (a->id > b->id) std::swap(a, b);
    // Runs before the solver has answered this contact, so these are the speeds of the approach.
    // emplace keeps the first pair when several pieces of the same colliders touch in one step.
    impact.emplace(keyOf(a->id, b->id),
                   std::make_pair(a->body->body->GetLinearVelocity(), b->body->body->GetLinearVelocity()));
  }

  // --- bodies and fixtures ---
  void dropPairs(uint64_t id, bool withTriggers = true) {
    // Forgets the collider's pairs without any exit event, as the next comparison no longer finds
    // them.
    auto drop = [id](std::set<PairKey>& s) {
      for (auto it = s.begin(); it != s.end();)
        it = (it->first == id || it->second == id) ? s.erase(it) : std::next(it);
    };
    if (withTriggers) drop(triggers);
    drop(collisions);
  }

  void place(BodyRec& br, const GameObject* o) {
    Vec3 p = o->position();
    float r = o->rotationZ();
    float u = unitOf(o);
    // An unmoved object leaves the body alone. Writing the pose back at every step would replace
    // Box2D's own position by one rounded through the object's units. The comparison is exact, so
    // any change by the game gets through.
    if (br.placed && p == br.lastPos && r == br.lastRot && u == br.lastUnit) return;
    b2Vec2 bp(p.x / u, p.y / u);
    float a = r * kDeg;
    br.body->SetTransform(bp, a);
    br.placed = true;
    br.lastPos = p;
    br.lastRot = r;
    br.lastUnit = u;
    br.lastB2 = bp;
    br.lastAngle = a;
  }

  void destroyFixtures(ColliderRec& cr) {
    // The body is null after removeBody(), where the fixtures were already freed along with it.
    if (cr.body && cr.body->body)
      for (b2Fixture* f : cr.fixtures) cr.body->body->DestroyFixture(f);
    cr.fixtures.clear();
    cr.built = false;
  }

  void applyMass(BodyRec& br) {
    br.massDirty = false;
    if (!br.rb || br.body->GetType() != b2_dynamicBody) return;
    // Starts from the mass of the shapes at density 1, which also restores a mass scaled by an
    // earlier call.
    br.body->ResetMassData();
    b2MassData md;
    br.body->GetMassData(&md);
    if (md.mass > 0 && br.rb->mass_ > 0) {
      // Inertia is scaled along with the mass: shapes weighing 4 with inertia 2 and a wanted mass
      // of 10 give k = 2.5 and inertia 5.
      float k = br.rb->mass_ / md.mass;
      md.mass = br.rb->mass_;
      md.I *= k;
      br.body->SetMassData(&md);
    }
  }

  static b2BodyType typeOf(BodyType t) {
    switch (t) {
      case BodyType::Kinematic: return b2_kinematicBody;
      case BodyType::Static: return b2_staticBody;
      default: return b2_dynamicBody;
    }
  }

  // Finds the nearest rigid body, starting at the object itself and going up. Only one registered
  // here counts, so a disabled one is passed over.
  BodyRec* rigidbodyOf(GameObject* o) const {
    for (GameObject* g = o; g; g = g->parent())
      for (auto& comp : g->components())
        if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->link_.p) return rb->link_.p;
    return nullptr;
  }

  void addPolygon(std::vector<b2Vec2> pts, std::vector<Piece>& out) {
    // Box2D merges close points when it builds a polygon, so they are merged here first and the
    // checks below see the final count.
    pts = weld(pts);
    if (pts.size() < 3) return;
    std::vector<b2Vec2> hull = convexHull(pts);
    if (hull.size() < 3 || area2(hull) < 2 * kMinArea) return;
    // If every point is on the hull, the outline is convex and one piece will do. A square with an
    // extra point midway along a side has 5 points but a hull of 4, so it is split into triangles
    // like a concave one.
    if (hull.size() == pts.size() && hull.size() <= static_cast<size_t>(b2_maxPolygonVertices)) {
      out.push_back({false, {0, 0}, 0, std::move(hull)});
      return;
    }
    std::vector<std::vector<b2Vec2>> tris;
    triangulate(pts, tris);
    for (auto& t : tris) {
      // Slivers that would collapse to less than a triangle are left out.
      if (weld(t).size() < 3) continue;
      std::vector<b2Vec2> h = convexHull(t);
      if (h.size() == 3 && area2(h) >= 2 * kMinArea) out.push_back({false, {0, 0}, 0, std::move(h)});
    }
  }

  // The collider's pieces in its body's frame.
  std::vector<Piece> geometry(const ColliderRec& cr) {
    std::vector<ColliderShape> local;
    cr.c->shapes(local);
    GameObject* o = cr.obj;
    float u = unitOf(o);
    // Turns a local radius into physics units: object scale first, then the unit.
    float rs = maxAbsScale(*o) / u;
    std::function<b2Vec2(Vec2)> map;
    const BodyRec& b = *cr.body;
    // On the body's own object, position and rotation are already in the body, so only the scale
    // is applied. Applying the full transform would count them twice.
    if (b.obj == o) {
      Vec3 ls = o->lossyScale();
      map = [ls, u](Vec2 p) { return b2Vec2(p.x * ls.x / u, p.y * ls.y / u); };
    } else {
      float ub = b.lastUnit;
      // A collider on a child goes through world space and then back through the inverse of the
      // body's pose. This uses the pose of the last place(), so bodies must be placed before this
      // runs.
      b2Vec2 origin(b.lastPos.x / ub, b.lastPos.y / ub);
      b2Rot rot(b.lastRot * kDeg);
      map = [o, u, origin, rot](Vec2 p) {
        Vec2 w = o->localToWorld(p);
        return b2MulT(rot, b2Vec2(w.x / u, w.y / u) - origin);
      };
    }
    std::vector<Piece> out;
    for (const ColliderShape& s : local) {
      if (s.circle) {
        float r = s.radius * rs;
        // Circles no larger than half the weld distance give no piece.
        if (r > kWeld * 0.5f) out.push_back({true, map(s.centre), r, {}});
      } else {
        std::vector<b2Vec2> pts;
        for (Vec2 p : s.points) pts.push_back(map(p));
        addPolygon(std::move(pts), out);
      }
    }
    return out;
  }

  // The pieces of a child collider are worked out through world space, so they pick up rounding
  // noise as the body moves. An exact comparison would rebuild the fixtures again and again and
  // lose their contacts. For a = 9 the tolerance is 0.001.
  static bool near(float a, float b) { return std::fabs(a - b) <= 1e-4f * (1 + std::fabs(a)); }
  static bool samePieces(const std::vector<Piece>& a, const std::vector<Piece>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      const Piece &p = a[i], &q = b[i];
      if (p.circle != q.circle || !near(p.r, q.r) || !near(p.c.x, q.c.x) || !near(p.c.y, q.c.y) ||
          p.pts.size() != q.pts.size())
        return false;
      for (size_t k = 0; k < p.pts.size(); ++k)
        if (!near(p.pts[k].x, q.pts[k].x) || !near(p.pts[k].y, q.pts[k].y)) return false;
    }
    return true;
  }

  void buildFixtures(ColliderRec& cr, std::vector<Piece> geom) {
    // Comes first, as it needs the list of old fixtures that the loop refills.
    destroyFixtures(cr);
    for (const Piece& p : geom) {
      // Declared outside the branches because fd.shape points to one of them until CreateFixture
      // has copied it.
      b2CircleShape circle;
      b2PolygonShape poly;
      b2FixtureDef fd;
      if (p.circle) {
        circle.m_p = p.c;
        circle.m_radius = p.r;
        fd.shape = &circle;
      } else {
        poly.Set(p.pts.data(), static_cast<int32>(p.pts.size()));
        fd.shape = &poly;
      }
      // Only the proportions between pieces matter here; applyMass() scales the sum to the wanted
      // mass.
      fd.density = 1;
      fd.friction = cr.c->friction;
      fd.restitution = cr.c->bounciness;
      fd.isSensor = cr.c->isTrigger;
      // The link back that recOf() reads in queries and contact callbacks.
      fd.userData.pointer = reinterpret_cast<uintptr_t>(&cr);
      cr.fixtures.push_back(cr.body->body->CreateFixture(&fd));
    }
    cr.geom = std::move(geom);
    cr.built = true;
    cr.trigger = cr.c->isTrigger;
    cr.friction = cr.c->friction;
    cr.bounciness = cr.c->bounciness;
    if (cr.body->rb) cr.body->massDirty = true;
  }

  void syncCollider(ColliderRec& cr) {
    GameObject* o = cr.obj;
    BodyRec* want = rigidbodyOf(o);
    if (!want) {
      // The static body is made on first need and then kept until a rigid body takes over or the
      // collider is removed.
      if (!cr.own) {
        cr.own = std::make_unique<BodyRec>();
        cr.own->impl = this;
        cr.own->obj = o;
        b2BodyDef def;
        def.type = b2_staticBody;
        cr.own->body = world.CreateBody(&def);
      }
      want = cr.own.get();
      // A static body follows its object too, so scenery moved by the game is moved at the next
      // sync.
      place(*want, o);
    }
    if (want != cr.body) {
      // Must run while cr.body is still the old body, since the fixtures belong to it.
      destroyFixtures(cr);
      if (cr.body && cr.body != cr.own.get()) {
        auto& list = cr.body->colliders;
        list.erase(std::remove(list.begin(), list.end(), &cr), list.end());
        cr.body->massDirty = true;
      }
      // Comes after the fixtures are gone, because destroying the body frees whatever is still on
      // it.
      if (cr.own && want != cr.own.get()) {
        world.DestroyBody(cr.own->body);
        cr.own.reset();
      }
      cr.body = want;
      if (want->rb) want->colliders.push_back(&cr);
    }
    std::vector<Piece> geom = geometry(cr);
    int layer = o->layer() & 31;
    bool layerChanged = layer != cr.layer;
    // Stored before Refilter() below, which makes Box2D ask ShouldCollide() again and so read the
    // new layer.
    cr.layer = layer;
    // Fixtures are replaced only when something they were built from has changed, because new
    // fixtures start with new contacts.
    if (!cr.built || cr.trigger != cr.c->isTrigger || cr.friction != cr.c->friction ||
        cr.bounciness != cr.c->bounciness || !samePieces(geom, cr.geom)) {
      buildFixtures(cr, std::move(geom));
    } else if (layerChanged) {
      for (b2Fixture* f : cr.fixtures) f->Refilter();
    }
  }

  // Brings the world up to date with the objects: attachments, shapes, poses.
  void sync() {
    // Rigid bodies go first: the shapes of child colliders are worked out relative to these poses.
    for (auto& br : bodies) {
      place(*br, br->rb->gameObject());
      bool on = br->rb->simulated_;
      if (br->body->IsEnabled() != on) {
        br->body->SetEnabled(on);
        // Overlaps of a body that is no longer simulated are forgotten, so its colliders get no
        // exit for them.
        if (!on)
          for (ColliderRec* cr : br->colliders) dropPairs(cr->id);
      }
    }
    for (auto& [id, cr] : colliders) syncCollider(*cr);
    // Waits until all colliders are attached and built, so that each changed body is computed once
    // and from its final shapes.
    for (auto& br : bodies)
      if (br->massDirty) applyMass(*br);
  }

  // Colliders with too small a shape have no fixtures and take no part.
  bool active(const ColliderRec& cr) const {
    return !cr.fixtures.empty() && cr.body && cr.body->body->IsEnabled();
  }

  // Calls fn(fixture) for every fixture whose tree box touches `box`.
  template <class F>
  void query(const b2AABB& box, F fn) {
    struct Cb : b2QueryCallback {
      F* f;
      bool ReportFixture(b2Fixture* x) override {
        (*f)(x);
        // True tells Box2D to go on. The boxes in its tree are larger than the shapes, so callers
        // still need an exact test.
        return true;
      }
    } cb;
    cb.f = &fn;
    world.QueryAABB(&cb, box);
  }

  static b2AABB boxOf(const b2Fixture* f) {
    b2AABB box;
    // Child 0 is the whole shape for circles and convex polygons, the two kinds built here.
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
  }

  // Finds overlaps with at least one trigger by asking the tree directly. Box2D makes no contacts
  // between two static bodies, and here such pairs count as well.
  std::set<PairKey> findTriggers() {
    std::set<PairKey> cur;
    for (auto& [id, cr] : colliders) {
      if (!cr->trigger || !active(*cr)) continue;
      for (b2Fixture* f : cr->fixtures) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        query(boxOf(f), [&](b2Fixture* g) {
          ColliderRec* o = recOf(g);
          // Leaves out the fixture's own collider and those on the same body or the same object.
          if (o == cr.get() || g->GetBody() == f->GetBody() || o->obj == cr->obj) return;
          if (!layersCollide(cr->layer, o->layer)) return;
          PairKey k = keyOf(cr->id, o->id);
          // Two triggers find each other from both sides, and colliders of several pieces meet
          // more than once; the pair is kept once and the exact test is saved.
          if (cur.count(k)) return;
          if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, g->GetBody()->GetTransform())) cur.insert(k);
        });
      }
    }
    return cur;
  }

  // Contact points of two overlapping fixtures that Box2D keeps no contact for.
  static void contactPoints(const b2Fixture* fa, const b2Fixture* fb, std::vector<b2Vec2>& out) {
    const b2Shape* a = fa->GetShape();
    const b2Shape* b = fb->GetShape();
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    b2Manifold m;
    m.pointCount = 0;
    bool swapped = false;
    if (a->GetType() == b2Shape::e_circle && b->GetType() == b2Shape::e_circle) {
      b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
    } else if (a->GetType() == b2Shape::e_polygon && b->GetType() == b2Shape::e_polygon) {
      b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2PolygonShape*>(b), xb);
    } else if (a->GetType() == b2Shape::e_polygon) {
      b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa,
                                static_cast<const b2CircleShape*>(b), xb);
    } else {
      // Box2D offers this test with the polygon first only. For a circle first the arguments are
      // exchanged, and the flag makes the manifold below read transforms and radii in that same
      // order.
      b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(b), xb,
                                static_cast<const b2CircleShape*>(a), xa);
      swapped = true;
    }
    b2WorldManifold wm;
    if (swapped)
      wm.Initialize(&m, xb, b->m_radius, xa, a->m_radius);
    else
      wm.Initialize(&m, xa, a->m_radius, xb, b->m_radius);
    for (int i = 0; i < m.pointCount; ++i) out.push_back(wm.points[i]);
  }

  std::map<PairKey, Contact> findCollisions() {
    std::map<PairKey, Contact> cur;
    for (b2Contact* ct = world.GetContactList(); ct; ct = ct->GetNext()) {
      // Box2D keeps a contact as soon as the boxes overlap; only touching shapes count.
      if (!ct->IsTouching()) continue;
      ColliderRec* a = recOf(ct->GetFixtureA());
      ColliderRec* b = recOf(ct->GetFixtureB());
      // All touching pieces of the same two colliders are gathered in one entry, so the game gets
      // one event per pair.
      Contact& c = cur[keyOf(a->id, b->id)];
      b2WorldManifold wm;
      ct->GetWorldManifold(&wm);
      for (int i = 0; i < ct->GetManifold()->pointCount; ++i) c.points.push_back(wm.points[i]);
    }
    // Kinematic bodies that ask for contacts with static and kinematic colliders.
    for (auto& br : bodies) {
      Rigidbody2D* rb = br->rb;
      if (!rb->useFullKinematicContacts || rb->bodyType_ != BodyType::Kinematic || !br->body->IsEnabled()) continue;
      for (ColliderRec* cr : br->colliders) {
        if (cr->trigger || !active(*cr)) continue;
        for (b2Fixture* f : cr->fixtures) {
          query(boxOf(f), [&](b2Fixture* g) {
            ColliderRec* o = recOf(g);
            // Pairs with a dynamic body are already in the contact list above.
            if (g->IsSensor() || g->GetBody() == f->GetBody() || g->GetBody()->GetType() == b2_dynamicBody) return;
            if (o->obj == cr->obj || !layersCollide(cr->layer, o->layer)) return;
            PairKey k = keyOf(cr->id, o->id);
            // Keeps two such kinematic bodies from being listed twice. It also means that contact
            // points come from the first overlapping pair of pieces only.
            if (cur.count(k)) return;
            if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                               g->GetBody()->GetTransform()))
              return;
            contactPoints(f, g, cur[k].points);
          });
        }
      }
    }
    return cur;
  }

  // The velocities after the step. Both ids must still be registered, which holds as no callback
  // runs while events are collected.
  void velocities(Event& e) {
    e.va = find(e.a)->body->body->GetLinearVelocity();
    e.vb = find(e.b)->body->body->GetLinearVelocity();
  }

  // Compares both sets with the previous step and stores the new ones before any handler runs.
  // With {A, B} before and {B, C} now, A exits, C enters and B stays. Events go out in the order
  // exit, enter, stay, triggers ahead of collisions.
  std::vector<Event> collectEvents() {
    std::vector<Event> out;
    std::set<PairKey> curT = findTriggers();
    for (const PairKey& k : triggers)
      if (!curT.count(k)) out.push_back({TriggerExit, k.first, k.second, {}, b2Vec2(0, 0), b2Vec2(0, 0)});
    for (const PairKey& k : curT)
      if (!triggers.count(k)) out.push_back({TriggerEnter, k.first, k.second, {}, b2Vec2(0, 0), b2Vec2(0, 0)});
    for (const PairKey& k : curT)
      if (triggers.count(k)) out.push_back({TriggerStay, k.first, k.second, {}, b2Vec2(0, 0), b2Vec2(0, 0)});
    triggers = std::move(curT);

    std::map<PairKey, Contact> curC = findCollisions();
    for (const PairKey& k : collisions)
      if (!curC.count(k)) {
        out.push_back({CollisionExit, k.first, k.second, {}, b2Vec2(0, 0), b2Vec2(0, 0)});
        velocities(out.back());
      }
    for (auto& [k, c] : curC)
      if (!collisions.count(k)) {
        out.push_back({CollisionEnter, k.first, k.second, c.points, b2Vec2(0, 0), b2Vec2(0, 0)});
        // After the step the bodies have already bounced, so an enter reports the speeds noted
        // when the contact began. Pairs found by the kinematic test have no such entry and use the
        // current ones.
        if (auto it = impact.find(k); it != impact.end()) {
          out.back().va = it->second.first;
          out.back().vb = it->second.second;
        } else {
          velocities(out.back());
        }
      }
    for (auto& [k, c] : curC)
      if (collisions.count(k)) {
        out.push_back({CollisionStay, k.first, k.second, c.points, b2Vec2(0, 0), b2Vec2(0, 0)});
        velocities(out.back());
      }
    collisions.clear();
    for (auto& [k, c] : curC) collisions.insert(k);
    // Also drops entries of pairs that were already touching, so that a later enter cannot pick up
    // old speeds.
    impact.clear();
    return out;
  }

  // Sends every event to both sides, first to the collider with the smaller id. Liveness is
  // checked by id before each call, since a handler may disable or destroy either collider.
  void deliver(const std::vector<Event>& events) {
    for (const Event& e : events) {
      for (int side = 0; side < 2; ++side) {
        uint64_t self = side ? e.b : e.a, other = side ? e.a : e.b;
        auto alive = [&] { return find(self) && find(other); };
        if (!alive()) break;
        ColliderRec* sr = find(self);
        ColliderRec* orec = find(other);
        Collider2D* own = sr->c;
        Collider2D* oth = orec->c;
        std::vector<Comp<Component>> receivers;
        for (auto& comp : sr->obj->components()) receivers.push_back(comp->handle());
        // A collider on a child also reports to the components of the object that carries the
        // rigid body.
        if (sr->body && sr->body->rb && sr->body->obj != sr->obj)
          for (auto& comp : sr->body->obj->components()) receivers.push_back(comp->handle());
        Collision2D col;
        if (e.kind >= CollisionEnter) {
          float u = unitOf(sr->obj);
          // Velocity of the other body as seen from the receiving one: vb - va for side a, the
          // reverse for side b.
          b2Vec2 rel = side ? e.va - e.vb : e.vb - e.va;
          col.gameObject = Obj(oth->gameObject());
          col.collider = oth;
          col.otherCollider = own;
          // Velocity and points are scaled to the units of the receiving object.
          col.relativeVelocity = vec(rel) * u;
          for (b2Vec2 p : e.points) col.contacts.push_back(vec(p) * u);
        }
        for (auto& h : receivers) {
          if (!alive()) break;
          Component* c = h.get();
          // A component destroyed by an earlier handler has an empty handle and is skipped.
          if (!c) continue;
          switch (e.kind) {
            case TriggerEnter: c->OnTriggerEnter2D(*oth); break;
            case TriggerStay: c->OnTriggerStay2D(*oth); break;
            case TriggerExit: c->OnTriggerExit2D(*oth); break;
            case CollisionEnter: c->OnCollisionEnter2D(col); break;
            case CollisionStay: c->OnCollisionStay2D(col); break;
            case CollisionExit: c->OnCollisionExit2D(col); break;
          }
        }
      }
    }
  }

  void step(float dt) {
    sync();
    for (auto& br : bodies) {
      Rigidbody2D* rb = br->rb;
      b2Body* body = br->body;
      if (!body->IsEnabled()) continue;
      float u = unitOf(br->obj);
      if (rb->hasMove_) {
        rb->hasMove_ = false;
        b2Vec2 t(rb->moveTarget_.x / u, rb->moveTarget_.y / u);
        if (body->GetType() == b2_kinematicBody) {
          br->moving = true;
          br->moveTarget = t;
          br->savedVelocity = body->GetLinearVelocity();
          // The speed that covers the distance in exactly one step, so that the body pushes what
          // is in its way: from 1 to 3 in 0.02 seconds is 100 per second.
          body->SetLinearVelocity(1.0f / dt * (t - body->GetPosition()));
        } else {
          // Other bodies jump to the target and keep their velocity.
          body->SetTransform(t, body->GetAngle());
        }
      }
      // Taken after a jump, so a frozen body asked to move is held at its new place. A kinematic
      // move has not happened yet, so frozen axes cancel it.
      br->preStep = body->GetPosition();
      if (rb->constraints_ & kFreezePosition) {
        b2Vec2 v = body->GetLinearVelocity();
        if (rb->constraints_ & kFreezePositionX) v.x = 0;
        if (rb->constraints_ & kFreezePositionY) v.y = 0;
        body->SetLinearVelocity(v);
      }
    }
    // 8 velocity and 3 position iterations. BeginContact() is called from in here and fills
    // `impact`.
    world.Step(dt, 8, 3);
    for (auto& br : bodies) {
      Rigidbody2D* rb = br->rb;
      b2Body* body = br->body;
      if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
      if (br->moving) {
        br->moving = false;
        // Lands on the target without the rounding of velocity times time, and gives back the
        // velocity the body had before the move.
        body->SetTransform(br->moveTarget, body->GetAngle());
        body->SetLinearVelocity(br->savedVelocity);
      }
      if (rb->constraints_ & kFreezePosition) {
        // Contacts can still push a frozen axis during the step, so its position and speed are
        // reset.
        b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
        if (rb->constraints_ & kFreezePositionX) p.x = br->preStep.x, v.x = 0;
        if (rb->constraints_ & kFreezePositionY) p.y = br->preStep.y, v.y = 0;
        body->SetTransform(p, body->GetAngle());
        body->SetLinearVelocity(v);
      }
      b2Vec2 p = body->GetPosition();
      float a = body->GetAngle();
      // A body that did not move leaves its object untouched.
      if (p == br->lastB2 && a == br->lastAngle) continue;
      GameObject* o = br->obj;
      float u = unitOf(o);
      // Physics knows no depth, so the object's z is kept.
      if (!(p == br->lastB2)) o->setPosition(Vec3(p.x * u, p.y * u, o->position().z));
      if (a != br->lastAngle) o->setRotationZ(a / kDeg);
      // Read back from the object, because the value may have been rounded on the way. place()
      // compares exactly and would otherwise take the difference for a move by the game.
      br->lastPos = o->position();
      br->lastRot = o->rotationZ();
      br->lastUnit = u;
      br->lastB2 = p;
      br->lastAngle = a;
    }
    // Callbacks start only after every pose is written, so handlers see all objects where the step
    // left them. Exits of colliders switched off earlier come before the new events.
    deliverPendingExits();
    deliver(collectEvents());
  }
};

// ---------------------------------------------------------------- Physics2D

Physics2D::Physics2D() : impl_(std::make_unique<Impl>(*this)) {}

// Components may outlive the module. With their links cleared, their own destructors do not call
// back into it.
Physics2D::~Physics2D() {
  for (auto& [id, cr] : impl_->colliders) cr->c->link_.p = nullptr;
  for (auto& br : impl_->bodies) br->rb->link_.p = nullptr;
}

void Physics2D::setLayerCollision(int a, int b, bool collide) {
  // Layers wrap into 0 to 31, the width of a mask.
  a &= 31;
  b &= 31;
  if (collide) {
    impl_->ignore[a] &= ~(1u << b);
    impl_->ignore[b] &= ~(1u << a);
  } else {
    impl_->ignore[a] |= 1u << b;
    impl_->ignore[b] |= 1u << a;
  }
  // Box2D decides on filtering when a contact is made, so existing fixtures have to be checked
  // again.
  for (auto& [id, cr] : impl_->colliders)
    for (b2Fixture* f : cr->fixtures) f->Refilter();
}

bool Physics2D::getIgnoreLayerCollision(int a, int b) const { return !impl_->layersCollide(a, b); }

Vec2 Physics2D::toPhysics(const GameObject& o, Vec2 world) const { return world / impl_->unitOf(&o); }

void Physics2D::fixedStep(double dt) { impl_->step(static_cast<float>(dt)); }

void Physics2D::addCollider(Collider2D* c) {
  // A second call for a registered collider changes nothing.
  if (c->link_.p) return;
  auto rec = std::make_unique<ColliderRec>();
  rec->impl = impl_.get();
  rec->c = c;
  rec->obj = c->gameObject();
  rec->id = impl_->nextId++;
  rec->layer = rec->obj->layer() & 31;
  c->link_.p = rec.get();
  // No fixture exists yet; the next sync() builds it.
  impl_->colliders[rec->id] = std::move(rec);
}

// Must run before removeCollider(), which forgets the pairs read here. The exits are stored as
// handles, because either collider may be gone by the next step.
void Physics2D::queueExits(Collider2D* c) {
  ColliderRec* cr = c->link_.p;
  if (!cr) return;
  for (const PairKey& k : impl_->triggers) {
    if (k.first != cr->id && k.second != cr->id) continue;
    ColliderRec* o = impl_->find(k.first == cr->id ? k.second : k.first);
    if (o) impl_->pendingExits.emplace_back(c->handle<Collider2D>(), o->c->handle<Collider2D>());
  }
}

void Physics2D::removeCollider(Collider2D* c) {
  ColliderRec* cr = c->link_.p;
  if (!cr) return;
  // Cleared first, so the component no longer points to a record that is about to be freed.
  c->link_.p = nullptr;
  impl_->dropPairs(cr->id);
  impl_->destroyFixtures(*cr);
  if (cr->body && cr->body != cr->own.get()) {
    auto& list = cr->body->colliders;
    list.erase(std::remove(list.begin(), list.end(), cr), list.end());
    cr->body->massDirty = true;
  }
  if (cr->own) impl_->world.DestroyBody(cr->own->body);
  // Frees the record, so `cr` must not be used after this.
  impl_->colliders.erase(cr->id);
}

void Physics2D::addBody(Rigidbody2D* rb) {
  if (rb->link_.p) return;
  auto br = std::make_unique<BodyRec>();
  br->impl = impl_.get();
  br->rb = rb;
  br->obj = rb->gameObject();
  float u = impl_->unitOf(br->obj);
  b2BodyDef def;
  def.type = Impl::typeOf(rb->bodyType_);
  // Starts from the values kept on the component. removeBody() saves the velocities there, so
  // switching a body off and on again does not stop it.
  def.linearVelocity = b2(rb->velocity_ / u);
  def.angularVelocity = rb->angularVelocity_ * kDeg;
  def.gravityScale = rb->gravityScale_;
  def.linearDamping = rb->linearDrag_;
  def.fixedRotation = rb->freezeRotation();
  def.enabled = rb->simulated_;
  br->body = impl_->world.CreateBody(&def);
  // A new record is not marked as placed, so this sets the pose in any case.
  impl_->place(*br, br->obj);
  rb->link_.p = br.get();
  impl_->bodies.push_back(std::move(br));
}

void Physics2D::removeBody(Rigidbody2D* rb) {
  BodyRec* br = rb->link_.p;
  if (!br) return;
  float u = impl_->unitOf(br->obj);
  // Has to be read before the body is destroyed below.
  rb->velocity_ = vec(br->body->GetLinearVelocity()) * u;
  rb->angularVelocity_ = br->body->GetAngularVelocity() / kDeg;
  rb->link_.p = nullptr;
  for (ColliderRec* cr : br->colliders) {
    impl_->dropPairs(cr->id, false);  // collisions end with the body; trigger overlaps go on
    cr->fixtures.clear();             // freed with the body
    cr->built = false;
    // The next sync() looks for another rigid body further up or gives the collider a static body
    // of its own.
    cr->body = nullptr;
  }
  impl_->world.DestroyBody(br->body);
  auto& list = impl_->bodies;
  list.erase(std::remove_if(list.begin(), list.end(), [br](auto& p) { return p.get() == br; }), list.end());
}

// Centre and radius are taken as physics units without conversion, and triggers are found too. The
// result is in registration order, with each collider once however many pieces are hit.
std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 centre, float radius, int layerMask) {
  // Objects may have moved since the last step, so the world is brought up to date before it is
  // asked.
  impl_->sync();
  b2CircleShape s;
  s.m_p = b2(centre);
  s.m_radius = std::max(radius, 0.0f);
  b2Transform id;
  id.SetIdentity();
  b2AABB box;
  s.ComputeAABB(&box, id, 0);
  std::set<uint64_t> hits;
  impl_->query(box, [&](b2Fixture* g) {
    ColliderRec* o = Impl::recOf(g);
    // The unsigned cast keeps the shift well defined for a mask such as -1, which selects all
    // layers.
    if (!((static_cast<unsigned>(layerMask) >> o->layer) & 1u) || hits.count(o->id)) return;
    if (b2TestOverlap(&s, 0, g->GetShape(), 0, id, g->GetBody()->GetTransform())) hits.insert(o->id);
  });
  std::vector<Collider2D*> out;
  for (uint64_t h : hits) out.push_back(impl_->find(h)->c);
  return out;
}

// Of several hits, the collider registered first is returned.
Collider2D* Physics2D::overlapCircle(Vec2 centre, float radius, int layerMask) {
  auto all = overlapCircleAll(centre, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 p, int layerMask) {
  impl_->sync();
  b2AABB box;
  // A point has no area, so the search box reaches kWeld to each side; TestPoint then decides
  // exactly.
  box.lowerBound = b2(p) - b2Vec2(kWeld, kWeld);
  box.upperBound = b2(p) + b2Vec2(kWeld, kWeld);
  std::set<uint64_t> hits;
  impl_->query(box, [&](b2Fixture* g) {
    ColliderRec* o = Impl::recOf(g);
    if (!((static_cast<unsigned>(layerMask) >> o->layer) & 1u)) return;
    if (g->TestPoint(b2(p))) hits.insert(o->id);
  });
  std::vector<Collider2D*> out;
  for (uint64_t h : hits) out.push_back(impl_->find(h)->c);
  return out;
}

Collider2D* Physics2D::overlapPoint(Vec2 p, int layerMask) {
  auto all = overlapPointAll(p, layerMask);
  return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  RaycastHit2D hit;
  float len = direction.length();
  // No direction, or a distance that is zero, negative or not a number, gives an empty hit.
  if (len <= 0 || !(distance > 0)) return hit;
  impl_->sync();
  // Box2D needs a finite end point, so an infinite ray is cut at a million units.
  float reach = std::isfinite(distance) ? distance : 1e6f;
  b2Vec2 a = b2(origin), b = b2(origin + direction / len * reach);
  struct Cb : b2RayCastCallback {
    int mask;
    RaycastHit2D* hit;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      ColliderRec* o = Impl::recOf(f);
      // -1 makes Box2D ignore this fixture and carry on.
      if (!((static_cast<unsigned>(mask) >> o->layer) & 1u)) return -1;
      hit->collider = o->c;
      hit->point = vec(p);
      hit->normal = vec(n);
      hit->fraction = fraction;
      // Shortens the ray to this hit. Fixtures are not reported in order of distance, but after
      // this only nearer ones are, so the last one stored is the nearest.
      return fraction;
    }
  } cb;
  cb.mask = layerMask;
  cb.hit = &hit;
  impl_->world.RayCast(&cb, a, b);
  // The fraction is of the ray actually cast: 0.25 of a reach of 8 is 2.
  if (hit) hit.distance = hit.fraction * reach;
  return hit;
}

// Tests the colliders' own shapes at the objects' current poses, not the Box2D fixtures, so no
// sync is needed. Objects with a rect are left out.
GameObject* Physics2D::topmostAt(Vec2 w) {
  GameObject* best = nullptr;
  std::vector<int> bestOrder;
  float bestZ = 0;
  for (auto& [id, cr] : impl_->colliders) {
    GameObject* o = cr->obj;
    if (o->tf().isRect || !cr->c->overlapPoint(w)) continue;
    float z = o->position().z;
    std::vector<int> ord = drawOrder(o);
    // The smaller z is in front. At equal z the object later in draw order wins, as it is drawn
    // over the others.
    if (!best || z < bestZ || (z == bestZ && ord >= bestOrder)) best = o, bestZ = z, bestOrder = std::move(ord);
  }
  return best;
}

// ---------------------------------------------------------------- colliders

Collider2D::~Collider2D() {
  if (link_.p) link_.p->impl->owner.removeCollider(this);
}

void Collider2D::OnEnable() { engine().module<Physics2D>().addCollider(this); }

// The exits are queued first, because removal drops the pairs they are made from.
void Collider2D::OnDisable() {
  if (link_.p && exitsWhenSwitchedOff) link_.p->impl->owner.queueExits(this);
  if (link_.p) link_.p->impl->owner.removeCollider(this);
}

// The record knows its body only after a sync. Before that, or while disabled, the parents are
// searched for an active rigid body.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (link_.p && link_.p->body && link_.p->body->rb) return link_.p->body->rb;
  for (GameObject* g = gameObject(); g; g = g->parent())
    for (Rigidbody2D* rb : g->getAll<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

Rect Collider2D::bounds() const {
  const GameObject* o = gameObject();
  if (!o) return {};
  std::vector<ColliderShape> local;
  shapes(local);
  // Starts inside out, so the first point sets all four limits and an untouched box can be
  // recognised below.
  float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
  auto grow = [&](Vec2 p, float r) {
    lo[0] = std::min(lo[0], p.x - r), lo[1] = std::min(lo[1], p.y - r);
    hi[0] = std::max(hi[0], p.x + r), hi[1] = std::max(hi[1], p.y + r);
  };
  for (const ColliderShape& s : local) {
    if (s.circle)
      grow(o->localToWorld(s.centre), s.radius * maxAbsScale(*o));
    else
      for (Vec2 p : s.points) grow(o->localToWorld(p), 0);
  }
  // No shape gave a point, as with a polygon of fewer than 3 points: an empty rectangle at the
  // object's position is returned.
  if (lo[0] > hi[0]) {
    Vec3 p = o->position();
    return {p.x, p.y, 0, 0};
  }
  return {lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]};
}

// Works in world space from the component alone, so it also holds between syncs. Points on the
// outline count as inside, and a disabled collider contains nothing.
bool Collider2D::overlapPoint(Vec2 world) const {
  if (!isActiveAndEnabled()) return false;
  const GameObject* o = gameObject();
  std::vector<ColliderShape> local;
  shapes(local);
  for (const ColliderShape& s : local) {
    if (s.circle) {
      if (Vec2::distance(o->localToWorld(s.centre), world) <= s.radius * maxAbsScale(*o)) return true;
    } else if (s.points.size() >= 3) {
      std::vector<Vec2> w;
      for (Vec2 p : s.points) w.push_back(o->localToWorld(p));
      if (pointInPolygon(world, w)) return true;
    }
  }
  return false;
}

Vec2 BoxCollider2D::effectiveSize() const {
  const GameObject* o = gameObject();
  if (autoSizeFromRect && o && o->tf().isRect) return o->rectSize();
  return size;
}

void BoxCollider2D::shapes(std::vector<ColliderShape>& out) const {
  Vec2 s = effectiveSize();
  Vec2 c = offset;
  const GameObject* o = gameObject();
  if (autoSizeFromRect && o && o->tf().isRect) {
    Vec2 pivot = o->tf().pivot;
    // The rect's centre as seen from its pivot: with pivot (0, 0) and size 100 by 40 the box moves
    // by (50, 20), and with a central pivot it does not move.
    c += Vec2{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y};
  }
  Vec2 h = s / 2;
  ColliderShape shape;
  // Counter-clockwise from the lower left corner.
  shape.points = {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}};
  out.push_back(std::move(shape));
}

void CircleCollider2D::shapes(std::vector<ColliderShape>& out) const {
  ColliderShape shape;
  shape.circle = true;
  shape.centre = offset;
  shape.radius = radius;
  out.push_back(std::move(shape));
}

void PolygonCollider2D::shapes(std::vector<ColliderShape>& out) const {
  // Fewer than 3 points enclose nothing, so no shape is given and the collider gets no fixture.
  if (points.size() < 3) return;
  ColliderShape shape;
  for (Vec2 p : points) shape.points.push_back(p + offset);
  out.push_back(std::move(shape));
}

// ---------------------------------------------------------------- Rigidbody2D

namespace {
// The same scale as Impl::unitOf(), for the component methods below, which start from a body
// record.
float unitOfBody(const BodyRec& br) { return br.obj->tf().isRect ? br.impl->owner.pixelsPerUnit() : 1.0f; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (link_.p) link_.p->impl->owner.removeBody(this);
}

void Rigidbody2D::OnEnable() { engine().module<Physics2D>().addBody(this); }

// Removal saves the current velocities on the component, so the getters keep answering while it is
// disabled.
void Rigidbody2D::OnDisable() {
  if (link_.p) link_.p->impl->owner.removeBody(this);
}

void Rigidbody2D::setBodyType(BodyType t) {
  bodyType_ = t;
  if (BodyRec* br = link_.p) {
    br->body->SetType(Physics2D::Impl::typeOf(t));
    // Changing the type makes Box2D recompute the mass from the shapes, so the wanted mass is
    // applied again. The same goes for fixing the rotation in setConstraints().
    br->impl->applyMass(*br);
  }
}

Vec2 Rigidbody2D::velocity() const {
  if (const BodyRec* br = link_.p) return vec(br->body->GetLinearVelocity()) * unitOfBody(*br);
  return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  // Kept on the component as well, so that a value set while no body exists is used when addBody()
  // creates one.
  velocity_ = v;
  if (BodyRec* br = link_.p) br->body->SetLinearVelocity(b2(v / unitOfBody(*br)));
}

float Rigidbody2D::angularVelocity() const {
  if (const BodyRec* br = link_.p) return br->body->GetAngularVelocity() / kDeg;
  return angularVelocity_;
}

void Rigidbody2D::setGravityScale(float s) {
  gravityScale_ = s;
  if (BodyRec* br = link_.p) br->body->SetGravityScale(s);
}

void Rigidbody2D::setLinearDrag(float d) {
  // Negative and NaN values become 0.
  linearDrag_ = d > 0 ? d : 0;
  if (BodyRec* br = link_.p) br->body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::setMass(float m) {
  // Zero, negative and NaN are ignored and the old mass stays.
  if (!(m > 0)) return;
  mass_ = m;
  if (BodyRec* br = link_.p) br->impl->applyMass(*br);
}

void Rigidbody2D::setConstraints(unsigned c) {
  // Bits outside the known constraints are dropped. The position bits are read at each step, so
  // only the rotation has to be passed to Box2D.
  constraints_ = c & kFreezeAll;
  if (BodyRec* br = link_.p) {
    br->body->SetFixedRotation(freezeRotation());
    br->impl->applyMass(*br);
  }
}

void Rigidbody2D::setFreezeRotation(bool on) {
  setConstraints(on ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

// Gives the body's position, which lags behind the object when the game has moved it since the
// last sync.
Vec2 Rigidbody2D::position() const {
  if (const BodyRec* br = link_.p) return vec(br->body->GetPosition()) * unitOfBody(*br);
  return gameObject() ? gameObject()->position().xy() : Vec2{};
}

void Rigidbody2D::addForce(Vec2 force, ForceMode mode) {
  BodyRec* br = link_.p;
  // Without a simulated body the force is lost and not saved for later.
  if (!br || !br->body->IsEnabled()) return;
  b2Vec2 f = b2(force / unitOfBody(*br));
  if (mode == ForceMode::Impulse)
    br->body->ApplyLinearImpulseToCenter(f, true);
  else
    br->body->ApplyForceToCenter(f, true);
}

void Rigidbody2D::movePosition(Vec2 p) {
  // Takes effect at the next fixed step. A later call before that replaces the target, and while
  // the body is not simulated the request stays pending.
  hasMove_ = true;
  moveTarget_ = p;
}

}  // namespace plat
