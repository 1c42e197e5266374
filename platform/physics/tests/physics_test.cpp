// 2D physics: triggers and collisions between UI pieces and scene objects, rigid bodies, layers and
// overlap queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/core/statics.h"

using namespace plat;

namespace {

std::vector<std::string> g_log;

// Writes every physics callback as "frame name kind other".
struct Recorder : Component {
  void put(const char* kind, const Collider2D& other) {
    g_log.push_back(std::to_string(engine().frameCount()) + " " + go().name() + " " + kind + " " +
                    other.gameObject()->name());
  }
  void OnTriggerEnter2D(Collider2D& o) override { put("tenter", o); }
  void OnTriggerStay2D(Collider2D& o) override { put("tstay", o); }
  void OnTriggerExit2D(Collider2D& o) override { put("texit", o); }
  void OnCollisionEnter2D(Collision2D& c) override {
    put("center", *c.collider);
    lastEnter = c;
  }
  void OnCollisionStay2D(Collision2D& c) override { put("cstay", *c.collider); }
  void OnCollisionExit2D(Collision2D& c) override { put("cexit", *c.collider); }
  Collision2D lastEnter;
};

// Runs an action in the Update of a given frame.
struct Script : Component {
  std::map<int64_t, std::function<void()>> at;
  void Update() override {
    auto it = at.find(engine().frameCount());
    if (it != at.end()) it->second();
  }
};

std::vector<std::string> matching(const std::string& needle) {
  std::vector<std::string> out;
  for (auto& l : g_log)
    if (l.find(needle) != std::string::npos) out.push_back(l);
  return out;
}

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  void TearDown() override {
    Registry::clear();
    Statics::resetAll();
  }
  GameObject* find(const std::string& n) { return eng.find(n); }
  Engine eng;
};

GameObject* uiTrigger(Scene& s, const std::string& name, Rect r) {
  GameObject* o = s.createUI(name, nullptr, r);
  o->add<BoxCollider2D>()->isTrigger = true;
  o->add<Recorder>();
  return o;
}

GameObject* box(Scene& s, const std::string& name, Vec2 at, BodyType type = BodyType::Dynamic) {
  GameObject* o = s.create(name);
  o->setPosition(at);
  o->add<BoxCollider2D>();
  o->add<Rigidbody2D>()->setBodyType(type);
  o->add<Recorder>();
  return o;
}

// A UI drag piece (no rigid body) held over two targets and then sent home: enters while held,
// and on the jump home one exit per target, in the next physics step.
TEST_F(PhysicsTest, DragPieceJumpingHomeReportsOneExitPerTargetAtNextStep) {
  Registry::addScene("S", [](Scene& s) {
    GameObject* piece = uiTrigger(s, "piece", {100, 100, 80, 80});
    uiTrigger(s, "targetA", {400, 300, 100, 100});  // x 350..450
    uiTrigger(s, "targetB", {520, 300, 100, 100});  // x 470..570
    auto* script = s.create("script")->add<Script>();
    Obj p = piece;
    script->at[3] = [p] { p->setPosition({400, 300, 0}); };  // over A only
    script->at[6] = [p] { p->setPosition({460, 300, 0}); };  // over both (x 420..500)
    script->at[9] = [p] { p->setPosition({100, 100, 0}); };  // released: home
  });
  eng.loadSceneNow("S");
  eng.runFrames(14);

  EXPECT_EQ(matching("tenter"), (std::vector<std::string>{"4 piece tenter targetA", "4 targetA tenter piece",
                                                          "7 piece tenter targetB", "7 targetB tenter piece"}));
  EXPECT_EQ(matching("texit"), (std::vector<std::string>{"10 piece texit targetA", "10 targetA texit piece",
                                                         "10 piece texit targetB", "10 targetB texit piece"}));
  // Held over A: stays from the step after the enter until the step before the exit.
  auto stays = matching("targetA tstay");
  ASSERT_EQ(stays.size(), 5u);
  EXPECT_EQ(stays.front(), "5 targetA tstay piece");
  EXPECT_EQ(stays.back(), "9 targetA tstay piece");
  EXPECT_TRUE(matching("targetA tenter targetB").empty());  // the targets never touch each other
}

TEST_F(PhysicsTest, RigidBodyFallsUnderGravityUnlessItsScaleIsZero) {
  struct Case {
    bool ui;
    float gravityScale;
    float expectDrop;  // after one second, in the object's units
  };
  // Semi-implicit Euler in 20 ms steps: 9.81 * 0.02^2 * (50 * 51 / 2) = 5.003 units.
  for (Case c : {Case{false, 1, 5.003f}, Case{false, 0, 0}, Case{false, 2, 10.006f}, Case{true, 1, 500.3f}}) {
    SCOPED_TRACE(testing::Message() << "ui " << c.ui << " gravityScale " << c.gravityScale);
    g_log.clear();
    Registry::addScene("S", [c](Scene& s) {
      GameObject* o = c.ui ? s.createUI("body", nullptr, {300, 600, 50, 50}) : s.create("body");
      if (!c.ui) o->setPosition({0, 10, 3});
      o->add<BoxCollider2D>();
      o->add<Rigidbody2D>()->setGravityScale(c.gravityScale);
    });
    eng.loadSceneNow("S");
    GameObject* o = find("body");
    Vec3 start = o->position();
    eng.runFrames(50);
    float unit = c.ui ? 100.f : 1.f;
    EXPECT_NEAR(start.y - o->position().y, c.expectDrop, 0.01f * unit);
    EXPECT_EQ(o->position().x, start.x);
    EXPECT_EQ(o->position().z, start.z);
    EXPECT_NEAR(o->get<Rigidbody2D>()->velocity().y, -9.81f * c.gravityScale * unit, 0.01f * unit);
  }
}

TEST_F(PhysicsTest, LinearDragHoldsAFallingBodyAtGravityOverDrag) {
  // A UI body under a strong gravity scale: without drag Box2D's per-step cap (2 units, 200 pixels)
  // would be its speed; with drag it settles at 9.81 * 600 / 2000 units per second.
  Registry::addScene("S", [](Scene& s) {
    GameObject* o = s.createUI("body", nullptr, {300, 600, 50, 50});
    o->add<BoxCollider2D>();
    auto* rb = o->add<Rigidbody2D>();
    rb->setGravityScale(600);
    rb->setLinearDrag(2000);
  });
  eng.loadSceneNow("S");
  GameObject* o = find("body");
  eng.runFrames(50);
  EXPECT_NEAR(o->get<Rigidbody2D>()->velocity().y, -9.81f * 600 / 2000 * 100, 0.5f);
  o->get<Rigidbody2D>()->setLinearDrag(-1);
  EXPECT_EQ(o->get<Rigidbody2D>()->linearDrag(), 0);
}

TEST_F(PhysicsTest, ForceAndTransformMovesReachTheBody) {
  Registry::addScene("S", [](Scene& s) {
    GameObject* o = box(s, "body", {0, 0});
    o->get<Rigidbody2D>()->setGravityScale(0);
    o->get<Rigidbody2D>()->setMass(2);
  });
  eng.loadSceneNow("S");
  GameObject* o = find("body");
  auto* rb = o->get<Rigidbody2D>();
  rb->addForce({0, 400});  // one step: dv = F * dt / m
  eng.runFrames(1);
  EXPECT_NEAR(rb->velocity().y, 4.0f, 1e-4f);
  rb->setVelocity({0, 0});
  o->setPosition({7, -3, 0});  // placing the object moves its dynamic body
  eng.runFrames(1);
  EXPECT_EQ(rb->position(), Vec2(7, -3));
  EXPECT_EQ(o->position().xy(), Vec2(7, -3));
}

TEST_F(PhysicsTest, DynamicBoxesReportCollisionEnterStayExit) {
  Registry::addScene("S", [](Scene& s) {
    for (auto [name, x, vx] : {std::tuple{"left", 0.f, 2.f}, std::tuple{"right", 3.f, -2.f}}) {
      GameObject* o = box(s, name, {x, 0});
      o->get<BoxCollider2D>()->bounciness = 1;
      o->get<Rigidbody2D>()->setGravityScale(0);
      o->get<Rigidbody2D>()->setVelocity({vx, 0});
    }
  });
  eng.loadSceneNow("S");
  eng.runFrames(60);

  for (std::string me : {"left", "right"}) {
    SCOPED_TRACE(me);
    std::string other = me == "left" ? "right" : "left";
    auto mine = matching(" " + me + " c");
    ASSERT_GE(mine.size(), 2u);
    EXPECT_EQ(matching(me + " center " + other).size(), 1u);
    EXPECT_EQ(matching(me + " cexit " + other).size(), 1u);
    EXPECT_NE(mine.front().find("center"), std::string::npos);
    EXPECT_NE(mine.back().find("cexit"), std::string::npos);
    // Closing gap of 2 units at 4 units/s: they meet after about half a second.
    int frame = std::stoi(mine.front());
    EXPECT_GE(frame, 23);
    EXPECT_LE(frame, 27);
    Collision2D& c = find(me)->get<Recorder>()->lastEnter;
    EXPECT_EQ(c.gameObject.get(), find(other));
    EXPECT_EQ(c.collider, find(other)->get<BoxCollider2D>());
    EXPECT_EQ(c.otherCollider, find(me)->get<BoxCollider2D>());
    EXPECT_NEAR(c.relativeVelocity.x, me == "left" ? -4.f : 4.f, 1e-3f);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].x, 1.5f, 0.1f);
  }
  // They bounced apart.
  EXPECT_LT(find("left")->get<Rigidbody2D>()->velocity().x, -1.f);
}

// Switching a collider off, deactivating or destroying its object ends its contacts silently.
TEST_F(PhysicsTest, ColliderThatLeavesDropsItsContactsWithoutExit) {
  enum How { Disable, Deactivate, Destroy };
  for (How how : {Disable, Deactivate, Destroy}) {
    SCOPED_TRACE(how);
    g_log.clear();
    Registry::addScene("S", [](Scene& s) {
      uiTrigger(s, "piece", {200, 200, 80, 80});
      uiTrigger(s, "target", {220, 200, 80, 80});
      GameObject* ground = s.create("ground");  // a bare collider, no rigid body
      ground->setLocalScale({10, 1, 1});
      ground->add<BoxCollider2D>();
      ground->add<Recorder>();
      box(s, "crate", {0, 0.9f});
    });
    eng.loadSceneNow("S");
    eng.runFrames(10);
    ASSERT_EQ(matching("target tenter piece").size(), 1u);
    ASSERT_EQ(matching("ground center crate").size(), 1u);
    size_t before = g_log.size();
    for (const char* name : {"piece", "crate"}) {
      GameObject* o = find(name);
      if (how == Disable) o->get<BoxCollider2D>()->setEnabled(false);
      if (how == Deactivate) o->setActive(false);
      if (how == Destroy) eng.destroy(o);
    }
    eng.runFrames(10);
    EXPECT_EQ(g_log.size(), before) << g_log.back();
    if (how == Disable) {  // back on while still overlapping: a fresh enter
      find("piece")->get<BoxCollider2D>()->setEnabled(true);
      eng.runFrames(1);
      EXPECT_EQ(matching("target tenter piece").size(), 2u);
    }
  }
}

// With `exitsWhenSwitchedOff`, an object switched off and on again in one frame (a piece released
// over its slots) reports one exit per trigger it overlapped, both ways, at the next step; a
// collider left off (its object still active) reports its exits too.
TEST_F(PhysicsTest, ColliderThatReportsExitsWhenSwitchedOffSendsThemAtTheNextStep) {
  Registry::addScene("S", [](Scene& s) {
    GameObject* piece = uiTrigger(s, "piece", {460, 300, 80, 80});
    piece->get<BoxCollider2D>()->exitsWhenSwitchedOff = true;
    uiTrigger(s, "targetA", {400, 300, 100, 100});
    uiTrigger(s, "targetB", {520, 300, 100, 100});
    uiTrigger(s, "far", {900, 300, 100, 100});
    auto* script = s.create("script")->add<Script>();
    Obj p = piece;
    script->at[5] = [p] {
      p->setActive(false);
      p->setActive(true);
      p->setPosition({100, 100, 0});
    };
    script->at[8] = [p] { p->setPosition({900, 300, 0}); };
    script->at[11] = [p] { p->get<BoxCollider2D>()->setEnabled(false); };
  });
  eng.loadSceneNow("S");
  eng.runFrames(14);
  EXPECT_EQ(matching("texit"), (std::vector<std::string>{"6 piece texit targetA", "6 targetA texit piece",
                                                         "6 piece texit targetB", "6 targetB texit piece",
                                                         "12 piece texit far", "12 far texit piece"}));
  EXPECT_EQ(matching("piece tenter targetA").size(), 1u) << "no enter again once home";
}

// A callback that destroys the other side stops every later callback to it in the same step.
TEST_F(PhysicsTest, NoCallbackReachesAnObjectDestroyedEarlierInTheStep) {
  struct Killer : Component {
    Obj victim;
    void OnTriggerEnter2D(Collider2D&) override {
      if (victim) engine().destroy(victim.get());
    }
  };
  Registry::addScene("S", [](Scene& s) {
    GameObject* a = uiTrigger(s, "a", {200, 200, 80, 80});
    GameObject* b = uiTrigger(s, "b", {220, 200, 80, 80});
    uiTrigger(s, "c", {260, 200, 80, 80});  // overlaps b (and a)
    a->add<Killer>()->victim = b;
  });
  eng.loadSceneNow("S");
  eng.runFrames(3);
  EXPECT_TRUE(matching(" b ").empty());
  EXPECT_TRUE(matching("c tenter b").empty());  // the pair b-c is skipped too
  EXPECT_EQ(matching("c tenter a").size(), 1u);
}

TEST_F(PhysicsTest, ChildColliderReportsToItsObjectAndToTheRigidBodyObject) {
  Registry::addScene("S", [](Scene& s) {
    GameObject* hero = s.create("hero");
    hero->add<Rigidbody2D>()->setBodyType(BodyType::Kinematic);
    hero->add<Recorder>();
    GameObject* feet = s.create("feet", hero);
    feet->setLocalPosition({0, -1, 0});
    feet->add<CircleCollider2D>()->radius = 0.3f;
    feet->add<Recorder>();
    GameObject* zone = s.create("zone");
    zone->setPosition({5, -1, 0});
    zone->add<BoxCollider2D>()->isTrigger = true;
  });
  eng.loadSceneNow("S");
  eng.runFrames(2);
  EXPECT_TRUE(g_log.empty());
  find("hero")->get<Rigidbody2D>()->movePosition({5, 0});
  eng.runFrames(1);
  EXPECT_EQ(find("hero")->position().xy(), Vec2(5, 0));
  EXPECT_EQ(matching("tenter"), (std::vector<std::string>{"3 feet tenter zone", "3 hero tenter zone"}));
  EXPECT_EQ(find("feet")->get<CircleCollider2D>()->attachedRigidbody(), find("hero")->get<Rigidbody2D>());
}

// Box2D keeps no contacts between kinematic and static bodies; a kinematic body can ask for them.
TEST_F(PhysicsTest, KinematicBodyWithFullContactsCollidesWithStaticColliders) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    g_log.clear();
    Registry::addScene("S", [full](Scene& s) {
      GameObject* item = box(s, "item", {0, 0}, BodyType::Kinematic);
      item->get<Rigidbody2D>()->useFullKinematicContacts = full;
      GameObject* wall = s.create("wall");
      wall->setPosition({0.8f, 0, 0});
      wall->add<BoxCollider2D>();
    });
    eng.loadSceneNow("S");
    int64_t f = eng.frameCount();
    eng.runFrames(3);
    find("item")->setPosition({-3, 0, 0});
    eng.runFrames(2);
    auto at = [f](int64_t n, const char* rest) { return std::to_string(f + n) + rest; };
    if (full) {
      EXPECT_EQ(g_log, (std::vector<std::string>{at(1, " item center wall"), at(2, " item cstay wall"),
                                                 at(3, " item cstay wall"), at(4, " item cexit wall")}));
      ASSERT_FALSE(find("item")->get<Recorder>()->lastEnter.contacts.empty());
      EXPECT_NEAR(find("item")->get<Recorder>()->lastEnter.contacts[0].x, 0.4f, 0.05f);
    } else {
      EXPECT_TRUE(g_log.empty());
    }
  }
}

TEST_F(PhysicsTest, LayerPairSwitchStopsTriggersAndCollisions) {
  for (bool collide : {true, false}) {
    SCOPED_TRACE(collide);
    g_log.clear();
    Registry::addScene("S", [](Scene& s) {
      uiTrigger(s, "piece", {200, 200, 80, 80})->setLayer(8);
      uiTrigger(s, "target", {220, 200, 80, 80})->setLayer(9);
      GameObject* ground = box(s, "ground", {0, 0}, BodyType::Static);
      ground->setLayer(9);
      box(s, "crate", {0, 3})->setLayer(8);
    });
    eng.module<Physics2D>().setLayerCollision(9, 8, collide);
    EXPECT_EQ(eng.module<Physics2D>().getIgnoreLayerCollision(8, 9), !collide);
    eng.loadSceneNow("S");
    eng.runFrames(60);
    EXPECT_EQ(matching("target tenter piece").size(), collide ? 1u : 0u);
    EXPECT_EQ(matching("ground center crate").size(), collide ? 1u : 0u);
    float y = find("crate")->position().y;
    if (collide)
      EXPECT_NEAR(y, 1.0f, 0.05f);  // resting on the ground
    else
      EXPECT_LT(y, -2.0f);  // fell through
  }
}

TEST_F(PhysicsTest, OverlapCircleAllFiltersByLayerMaskAndDistance) {
  Registry::addScene("S", [](Scene& s) {
    auto put = [&s](const char* name, Vec2 at, int layer) {
      GameObject* o = s.create(name);
      o->setPosition(at);
      o->setLayer(layer);
      o->add<CircleCollider2D>()->radius = 0.5f;
      return o;
    };
    put("ground", {0, -1}, 3);
    put("wall", {1.0f, 0}, 5);
    put("far", {4, 0}, 3);
    put("other", {0, 1}, 0);
    put("off", {0, 0}, 3)->get<CircleCollider2D>()->setEnabled(false);
    // A UI piece at (50, 0) px sits at (0.5, 0) in physics units.
    GameObject* ui = s.createUI("ui", nullptr, {50, 0, 20, 20});
    ui->setLayer(5);
    ui->add<BoxCollider2D>()->isTrigger = true;
  });
  eng.loadSceneNow("S");
  auto names = [](const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject()->name());
    return out;
  };
  Physics2D& ph = eng.module<Physics2D>();
  EXPECT_EQ(names(ph.overlapCircleAll({0, 0}, 0.6f, (1 << 3) | (1 << 5))),
            (std::vector<std::string>{"ground", "wall", "ui"}));
  EXPECT_EQ(names(ph.overlapCircleAll({0, 0}, 0.6f, 1 << 0)), (std::vector<std::string>{"other"}));
  EXPECT_EQ(names(ph.overlapCircleAll({0, 0}, 0.6f)).size(), 4u);
  EXPECT_EQ(ph.overlapCircle({10, 10}, 1), nullptr);
  EXPECT_EQ(ph.overlapPoint({4.2f, 0.1f})->gameObject()->name(), "far");
  // A copy carries a collider of its own.
  GameObject* copy = eng.instantiate(find("far"));
  copy->setPosition({8, 0, 0});
  EXPECT_EQ(ph.overlapPoint({8, 0})->gameObject(), copy);
  EXPECT_EQ(ph.overlapPoint({4, 0})->gameObject(), find("far"));

  RaycastHit2D hit = ph.raycast({-5, -1}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject()->name(), "ground");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  EXPECT_FALSE(ph.raycast({-5, -1}, {1, 0}, 100, ~(1 << 3)));
  EXPECT_FALSE(ph.raycast({-5, -1}, {1, 0}, 4));  // too short
}

TEST_F(PhysicsTest, ConcavePolygonCoversItsArmsButNotItsNotch) {
  Registry::addScene("S", [](Scene& s) {
    GameObject* o = s.create("ell");
    o->setPosition({10, 0});
    // An L: 3 x 3 square minus its upper right 2 x 2.
    o->add<PolygonCollider2D>()->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  });
  eng.loadSceneNow("S");
  Physics2D& ph = eng.module<Physics2D>();
  auto* ell = find("ell")->get<PolygonCollider2D>();
  struct Probe {
    Vec2 local;
    bool inside;
  };
  for (Probe p : {Probe{{0.5f, 2.5f}, true}, Probe{{2.5f, 0.5f}, true}, Probe{{2, 2}, false},
                  Probe{{1.3f, 1.3f}, false}}) {
    SCOPED_TRACE(testing::Message() << p.local.x << "," << p.local.y);
    Vec2 w = p.local + Vec2{10, 0};
    EXPECT_EQ(ph.overlapCircle(w, 0.1f) != nullptr, p.inside);
    EXPECT_EQ(ell->overlapPoint(w), p.inside);
  }
  EXPECT_EQ(ell->bounds(), (Rect{10, 0, 3, 3}));
}

// The collider under a world point: the nearest z wins; a disabled one is left out.
TEST_F(PhysicsTest, TopmostColliderAtAPointIsTheNearestEnabledOne) {
  Registry::addScene("S", [](Scene& s) {
    for (auto [name, z] : {std::pair{"back", 1.f}, std::pair{"front", 0.f}, std::pair{"farther", 2.f}}) {
      GameObject* o = s.create(name);
      o->setPosition({2, 1, z});
      o->add<BoxCollider2D>();
    }
  });
  eng.loadSceneNow("S");
  Physics2D& ph = eng.module<Physics2D>();
  EXPECT_EQ(ph.topmostAt({2, 1}), find("front"));
  find("front")->get<BoxCollider2D>()->setEnabled(false);
  EXPECT_EQ(ph.topmostAt({2, 1}), find("back"));
  EXPECT_EQ(ph.topmostAt({20, 1}), nullptr);
}

}  // namespace
