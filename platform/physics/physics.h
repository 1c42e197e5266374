#pragma once
// 2D physics on Box2D behind a small API: box, polygon and circle colliders, rigid bodies, triggers
// and collisions with enter / stay / exit, overlap queries and a layer-pair collision switch.
//
// Units. Scene objects use scene units, 1:1 with the physics world. Objects with a rect transform
// (UI, screen pixels) are scaled by Physics2D::pixelsPerUnit(), so UI pieces with colliders share the
// world with scene objects. Fields of a collider (size, offset, radius, points) are in its object's
// local units; Collider2D::bounds() and overlapPoint() use the object's world units (screen pixels
// for UI); the Physics2D queries use physics units (scene units; pixels / pixelsPerUnit for UI).
//
// Each physics step (Module::fixedStep, after FixedUpdate): bodies of colliders without a rigid body
// and rigid bodies whose object was moved since the last step go to their object's transform; the
// world steps; dynamic and kinematic bodies that moved are written back to their objects; then the
// callbacks run. Trigger overlaps are found between any two colliders when at least one is a trigger,
// with or without rigid bodies. Collisions need a dynamic body in the pair (or a kinematic body with
// useFullKinematicContacts). Enter is reported in the step where the overlap begins, stay in every
// later step while it lasts, exit in the step where it ends. A collider that is disabled, deactivated
// or destroyed drops its contacts without an exit; a callback never reaches a component that has been
// destroyed, and an event is skipped once either collider of its pair has left.
//
// Callbacks go to every live component of the collider's object (disabled components too, as the
// engine we replace does) and, when the collider belongs to a rigid body on an ancestor, to the
// components of the rigid body's object.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace plat {

class Rigidbody2D;
class Physics2D;

namespace detail {
struct ColliderRec;
struct BodyRec;
// A link into the physics world that a copy of the component does not share.
template <class T>
struct PhysLink {
  T* p = nullptr;
  PhysLink() = default;
  PhysLink(const PhysLink&) {}
  PhysLink& operator=(const PhysLink&) { return *this; }
};
}  // namespace detail

constexpr int kAllLayers = -1;

// One piece of a collider's outline, in its object's local units.
struct ColliderShape {
  bool circle = false;
  Vec2 centre;                // circle
  float radius = 0;           // circle
  std::vector<Vec2> points;   // polygon outline, either winding; concave outlines are split
};

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;
  float friction = 0.4f;
  float bounciness = 0;
  // When set, switching the collider off (or its object) reports an exit from every trigger it
  // overlaps, at the next physics step, instead of dropping those contacts silently.
  bool exitsWhenSwitchedOff = false;

  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  ~Collider2D() override;
  void OnEnable() override;
  void OnDisable() override;

  // The rigid body this collider moves with (on its object or an ancestor), or null.
  Rigidbody2D* attachedRigidbody() const;
  // Axis-aligned bounds in the object's world units (screen pixels for UI objects).
  Rect bounds() const;
  // Whether a point in the object's world units lies inside; false while the collider is off.
  bool overlapPoint(Vec2 world) const;
  // In the physics world now (enabled on an active object).
  bool registered() const { return link_.p != nullptr; }

  // The outline in the object's local units, offset included.
  virtual void shapes(std::vector<ColliderShape>& out) const = 0;

 private:
  friend class Physics2D;
  detail::PhysLink<detail::ColliderRec> link_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  // On an object with a rect transform the box covers the object's rect (plus offset) and `size`
  // is not used; switch off to give a UI object a box of its own size.
  bool autoSizeFromRect = true;
  // The size in use (the rect's size when it follows the rect).
  Vec2 effectiveSize() const;
  void shapes(std::vector<ColliderShape>& out) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  void shapes(std::vector<ColliderShape>& out) const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  // Outline in local units. Convex outlines of up to 8 points make one piece; others are split into
  // triangles.
  std::vector<Vec2> points;
  void shapes(std::vector<ColliderShape>& out) const override;
};

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };
enum Constraints2D : unsigned {
  kFreezeNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezeRotation = 4,
  kFreezePosition = 3,
  kFreezeAll = 7,
};

// Velocities and forces are in the object's units (screen pixels for UI objects); angles in degrees.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D&) = default;
  ~Rigidbody2D() override;
  void OnEnable() override;
  void OnDisable() override;

  void setBodyType(BodyType t);
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float s);
  float mass() const { return mass_; }
  void setMass(float m);
  // Linear drag: the velocity shrinks by 1 / (1 + step * drag) each step, so a falling body tends to
  // gravity / drag. Negative values count as 0.
  float linearDrag() const { return linearDrag_; }
  void setLinearDrag(float d);
  // Off: the body and its colliders leave the simulation (contacts dropped without exit).
  bool simulated() const { return simulated_; }
  unsigned constraints() const { return constraints_; }
  void setConstraints(unsigned c);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) != 0; }
  void setFreezeRotation(bool on);
  // A kinematic body also reports collisions with static and kinematic colliders.
  bool useFullKinematicContacts = false;

  // The body's position in the object's world units.
  Vec2 position() const;
  // Applied at the next physics step; ignored while the body is not in the world.
  void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
  // Moves the body to `p` (object world units) during the next physics step.
  void movePosition(Vec2 p);

 private:
  friend class Physics2D;
  BodyType bodyType_ = BodyType::Dynamic;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  float mass_ = 1;
  float linearDrag_ = 0;
  bool simulated_ = true;
  unsigned constraints_ = kFreezeNone;
  bool hasMove_ = false;
  Vec2 moveTarget_;
  detail::PhysLink<detail::BodyRec> link_;
};

// What a collision callback receives: `gameObject` and `collider` are the other side, `otherCollider`
// is the receiving object's own collider. Velocity and contact points are in the receiver's units;
// relativeVelocity is the other body's velocity minus the own one, at the start of the contact for
// an enter.
struct Collision2D {
  Obj gameObject;
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Vec2 relativeVelocity;
  std::vector<Vec2> contacts;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;   // physics units
  Vec2 normal;
  float distance = 0;
  float fraction = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D : public Module {
 public:
  Physics2D();
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // Screen pixels per physics unit for objects with rect transforms (default 100).
  float pixelsPerUnit() const { return ppu_; }

  // Layer-pair switch, for triggers and collisions alike (layers 0..31).
  void setLayerCollision(int a, int b, bool collide);
  bool getIgnoreLayerCollision(int a, int b) const;

  // Queries in physics units; triggers included; results in registration order.
  std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, int layerMask = kAllLayers);
  Collider2D* overlapCircle(Vec2 centre, float radius, int layerMask = kAllLayers);
  std::vector<Collider2D*> overlapPointAll(Vec2 p, int layerMask = kAllLayers);
  Collider2D* overlapPoint(Vec2 p, int layerMask = kAllLayers);
  // The nearest collider along the ray (a ray starting inside a shape does not hit that shape).
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                       int layerMask = kAllLayers);

  // The scene object whose collider holds a world point: the nearest z wins, then the later in draw
  // order. Colliders of UI objects are left out (the UI takes its pointer events through the event
  // system). The event system's collider hit test (OnMouseDown and the like) is this, through the
  // main camera.
  GameObject* topmostAt(Vec2 world);

  // Physics units of a point in an object's world units (divides UI pixels by pixelsPerUnit).
  Vec2 toPhysics(const GameObject& o, Vec2 world) const;

  void fixedStep(double dt) override;

  struct Impl;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  void addCollider(Collider2D* c);
  void removeCollider(Collider2D* c);
  void queueExits(Collider2D* c);
  void addBody(Rigidbody2D* rb);
  void removeBody(Rigidbody2D* rb);

  float ppu_ = 100;
  std::unique_ptr<Impl> impl_;
};

inline Physics2D& physics2D() { return engine().module<Physics2D>(); }

}  // namespace plat
