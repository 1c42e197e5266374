// Motion in the animate phase. Tweens: end values at the end time, ease and delay, start values
// read when the delay ends, who ends a tween (only destroying its target), killing, callbacks.
// Animation: clip events at their times, animator states and parameters, particle systems.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/animation.h"
#include "platform/store/assets.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/ui/tween.h"

using namespace plat;

namespace {

constexpr Micros kFrame = 20000;

// Starts a tween from a sequence and ends the sequence right after.
struct Starter : Component {
  GameObject* target = nullptr;
  int* done = nullptr;
  Seq moveAndLeave() {
    tweenLocalMove(target, {8, 0, 0}, 0.2f).setEase(Ease::Linear).onComplete([d = done] { ++*d; });
    co_await wait(0.02);
  }
  bool lastResult = false;
  bool resumed = false;
  Seq awaitTween(Tween t) {
    lastResult = co_await waitForCompletion(t);
    resumed = true;
  }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::addScene("S", [this](Scene& s) {
      auto* canvas = s.createUI("canvas", nullptr, Rect{400, 300, 800, 600});
      panel = s.createUI("panel", canvas, Rect{0, 0, 200, 100});
      panel->tf().anchorMin = panel->tf().anchorMax = {0, 1};  // top-left corner of the canvas
      panel->setAnchoredPosition({20, -10});
      holder = s.create("holder");
      holder->setLocalPosition({10, 0, 0});
      holder->setLocalScale({2, 2, 1});
      thing = s.create("thing", holder);
      thing->setLocalPosition({1, 2, 0});
      owner = s.create("owner");
      starter = s.create("starter")->add<Starter>();
    });
    eng.loadSceneNow("S");
    eng.frame(kFrame);
  }
  void TearDown() override {
    Registry::clear();
    Statics::resetAll();
  }
  static std::vector<float> v3(Vec3 v) { return {v.x, v.y, v.z}; }
  static std::vector<float> v4(Color c) { return {c.r, c.g, c.b, c.a}; }

  Engine eng;
  GameObject* panel = nullptr;
  GameObject* holder = nullptr;
  GameObject* thing = nullptr;
  GameObject* owner = nullptr;
  Starter* starter = nullptr;
  float alpha = 1;
  Color color{0, 0.5f, 1, 1};
};

// Every kind of tween, with a delay of 0.1 s and 0.4 s of tweening: unchanged through the delay,
// halfway at the eased half, exactly at the end value (and its callback run) in the frame of its end
// time and not one frame before.
TEST_F(TweenTest, EveryKindReachesItsEndValueAtItsEndTime) {
  struct Case {
    const char* name;
    std::optional<Ease> ease;  // none: the library's default
    std::function<Tween()> start;
    std::function<std::vector<float>()> read;
    std::vector<float> end;
    bool exact;                           // end value compared bit for bit
    std::optional<std::vector<float>> mid;  // when not the eased straight line
  };
  const std::vector<Case> cases = {
      {"local move", Ease::InOutSine, [&] { return tweenLocalMove(thing, {3, 4, 5}, 0.4f); },
       [&] { return v3(thing->localPosition()); }, {3, 4, 5}, true, {}},
      {"world move under a scaled parent", Ease::Linear, [&] { return tweenMove(thing, {20, 8, 0}, 0.4f); },
       [&] { return v3(thing->position()); }, {20, 8, 0}, false, {}},
      {"anchored position", Ease::OutBack, [&] { return tweenAnchorPos(panel, {120, -40}, 0.4f); },
       [&] { return std::vector<float>{panel->anchoredPosition().x, panel->anchoredPosition().y}; }, {120, -40},
       true, {}},
      {"scale with the default ease", std::nullopt, [&] { return tweenScale(thing, {2, 3, 1}, 0.4f); },
       [&] { return v3(thing->localScale()); }, {2, 3, 1}, true, {}},
      {"rotation", Ease::InQuad, [&] { return tweenRotate(thing, {0, 0, 90}, 0.4f); },
       [&] { return std::vector<float>{thing->localEuler().x, thing->localEuler().y, thing->rotationZ()}; },
       {0, 0, 90}, true, {}},
      {"alpha through a float", Ease::OutBounce,
       [&] { return tweenFloat(owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.25f, 0.4f); },
       [&] { return std::vector<float>{alpha}; }, {0.25f}, true, {}},
      {"colour", Ease::InCubic,
       [&] { return tweenColor(owner, [&] { return color; }, [&](Color c) { color = c; }, {1, 0, 0, 0.5f}, 0.4f); },
       [&] { return v4(color); }, {1, 0, 0, 0.5f}, true, {}},
      {"alpha of a colour keeps its hue", Ease::Linear,
       [&] { return tweenAlpha(owner, [&] { return color; }, [&](Color c) { color = c; }, 0, 0.4f); },
       [&] { return v4(color); }, {0, 0.5f, 1, 0}, true, {}},
      {"straight path at an even speed", Ease::Linear,
       [&] { return tweenLocalPath(thing, {{1, 0, 0}, {1, 1, 0}, {1, 3, 0}}, 0.4f); },
       [&] { return v3(thing->localPosition()); }, {1, 3, 0}, true, std::vector<float>{1, 0.5f, 0}},
      {"curved path through its points", Ease::Linear,
       [&] { return tweenLocalPath(thing, {{2, 3, 0}, {3, 2, 0}}, 0.4f, PathType::CatmullRom); },
       [&] { return v3(thing->localPosition()); }, {3, 2, 0}, true, std::vector<float>{2, 3, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng.loadSceneNow("S");
    eng.frame(kFrame);
    alpha = 1;
    color = {0, 0.5f, 1, 1};
    std::vector<float> before = c.read();
    int completed = 0;
    Tween t = c.start().setDelay(0.1f).onComplete([&] { ++completed; });
    if (c.ease) t.setEase(*c.ease);
    EXPECT_EQ(t.ease(), c.ease.value_or(Ease::OutQuad));

    eng.runFrames(5);  // 0.1 s: the delay just ended, the start value is read
    EXPECT_EQ(c.read(), before);
    eng.runFrames(10);  // 0.3 s: halfway through the tween
    std::vector<float> mid = c.read();
    float e = easeValue(t.ease(), 0.5f);
    for (size_t i = 0; i < mid.size(); ++i) {
      float want = c.mid ? (*c.mid)[i] : before[i] + (c.end[i] - before[i]) * e;
      EXPECT_NEAR(mid[i], want, c.mid ? 2e-3 : 1e-4) << "component " << i;
    }
    eng.runFrames(9);  // 0.48 s
    EXPECT_NE(c.read(), c.end);
    EXPECT_TRUE(t.isActive());
    EXPECT_EQ(completed, 0);
    eng.runFrames(1);  // 0.5 s: the end
    std::vector<float> end = c.read();
    for (size_t i = 0; i < end.size(); ++i) {
      if (c.exact)
        EXPECT_EQ(end[i], c.end[i]) << "component " << i;
      else
        EXPECT_FLOAT_EQ(end[i], c.end[i]) << "component " << i;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(t.isComplete());
    eng.runFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(eng.module<Tweens>().activeCount(), 0u);
  }
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsUnlessGivenByFrom) {
  Tween t = tweenLocalMove(thing, {10, 2, 0}, 0.2f).setDelay(0.1f).setEase(Ease::Linear);
  thing->setLocalPosition({0, 2, 0});  // moved by someone else during the delay
  eng.runFrames(5 + 5);                // 0.1 s delay, then half the tween
  EXPECT_FLOAT_EQ(thing->localPosition().x, 5);

  alpha = 1;
  tweenFloat(owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0.2f).from(0.f).setEase(Ease::Linear);
  EXPECT_EQ(alpha, 0);  // written at once
  eng.runFrames(5);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
}

// A tween belongs to the library: ending the sequence or component that asked for it, or switching
// its target off, leaves it running; destroying its target ends it without its callback.
TEST_F(TweenTest, OnlyDestroyingTheTargetEndsATween) {
  struct Case {
    const char* name;
    std::function<void()> happen;
    bool completes;
  };
  const std::vector<Case> cases = {
      {"asking sequence ended", [] {}, true},
      {"asking object switched off", [&] { starter->gameObject()->setActive(false); }, true},
      {"asking object destroyed", [&] { eng.destroy(starter->gameObject()); }, true},
      {"target switched off", [&] { thing->setActive(false); }, true},
      {"target's parent switched off", [&] { holder->setActive(false); }, true},
      {"target destroyed", [&] { eng.destroy(thing); }, false},
      {"target's parent destroyed", [&] { eng.destroy(holder); }, false},
      {"scene unloaded", [&] { eng.unloadScene("S"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng.loadSceneNow("S");
    int done = 0;
    starter->target = thing;
    starter->done = &done;
    Obj target(thing);
    starter->start(starter->moveAndLeave());
    eng.runFrames(5);  // the sequence has ended; the tween is halfway
    c.happen();
    eng.runFrames(10);
    EXPECT_EQ(done, c.completes ? 1 : 0);
    if (c.completes) {
      EXPECT_EQ(target->localPosition().x, 8);
    }
    EXPECT_EQ(eng.module<Tweens>().activeCount(), 0u);
  }
}

TEST_F(TweenTest, OwnerOfAValueTweenEndsItWhenDestroyed) {
  int done = 0;
  Tween t = tweenFloat(owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 0.2f).onComplete([&] { ++done; });
  eng.runFrames(5);
  float seen = alpha;
  eng.destroy(owner);
  EXPECT_FALSE(t.isActive());
  eng.runFrames(10);
  EXPECT_EQ(alpha, seen);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(t.isComplete());
}

TEST_F(TweenTest, KillingStopsOrCompletesAlsoFromInsideCallbacks) {
  int a = 0, b = 0, c = 0;
  // A plain kill leaves the value where it is and runs no callback.
  Tween plain = tweenLocalMove(thing, {9, 9, 0}, 0.2f).onComplete([&] { ++a; });
  eng.runFrames(2);
  Vec3 at = thing->localPosition();
  plain.kill();
  eng.runFrames(20);
  EXPECT_EQ(thing->localPosition(), at);
  EXPECT_EQ(a, 0);

  // kill(true) writes the end value and runs the callback once, also for a tween still in its delay.
  Tween full = tweenScale(thing, {4, 4, 4}, 1).setDelay(5).onComplete([&] { ++b; });
  full.kill(true);
  full.kill(true);
  EXPECT_EQ(thing->localScale(), Vec3(4, 4, 4));
  EXPECT_EQ(b, 1);

  // Two tweens end in the same pass: the first's callback kills itself and the second, and starts
  // a zero-length tween, which ends in the next pass, not this one.
  Tween second;
  Tween late;
  Tween first = tweenFloat(owner, [&] { return alpha; }, [&](float v) { alpha = v; }, 0, 0.1f);
  first.onComplete([&] {
    first.kill(true);
    second.kill();
    late = tweenDelayedCall(0, [&] { ++c; });
  });
  second = tweenLocalMove(thing, {7, 7, 0}, 0.1f).onComplete([&] { c += 100; });
  eng.runFrames(5);
  EXPECT_FALSE(first.isActive());
  EXPECT_FALSE(second.isActive());
  EXPECT_TRUE(late.isActive());
  EXPECT_EQ(c, 0);
  eng.runFrames(1);
  EXPECT_EQ(c, 1);

  // killTweensOf ends every tween of one target and no other.
  tweenLocalMove(thing, {1, 1, 1}, 1);
  tweenScale(thing, {1, 1, 1}, 1);
  Tween other = tweenScale(panel, {2, 2, 2}, 1);
  EXPECT_EQ(eng.module<Tweens>().killTweensOf(thing), 2);
  EXPECT_TRUE(other.isActive());
}

TEST_F(TweenTest, ZeroDurationEndsInTheNextAnimatePass) {
  int done = 0;
  tweenLocalMove(thing, {5, 5, 5}, 0).onComplete([&] { ++done; });
  EXPECT_EQ(thing->localPosition(), Vec3(1, 2, 0));
  eng.frame(kFrame);
  EXPECT_EQ(thing->localPosition(), Vec3(5, 5, 5));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, LoopsAndYoyo) {
  int done = 0;
  tweenFloat(owner, [&] { return alpha; }, [&](float v) { alpha = v; }, 0, 0.1f)
      .setLoops(2, LoopType::Yoyo)
      .setEase(Ease::Linear)
      .onComplete([&] { ++done; });
  eng.runFrames(5);  // the end of the first play
  EXPECT_NEAR(alpha, 0, 1e-6);
  eng.runFrames(2);
  EXPECT_NEAR(alpha, 0.4f, 1e-5);  // on the way back
  eng.runFrames(3);
  EXPECT_EQ(alpha, 1);
  EXPECT_EQ(done, 1);

  Tween t = tweenLocalMove(thing, {3, 2, 0}, 0.1f).setLoops(3).setEase(Ease::Linear);
  eng.runFrames(7);  // a third of the way into the second play: back near the start, moving again
  EXPECT_NEAR(thing->localPosition().x, 1 + 2 * 0.4f, 1e-5);
  eng.runFrames(8);
  EXPECT_EQ(thing->localPosition().x, 3);
  EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, SequenceAwaitsTheEndOfATween) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> during;
    bool result;
  };
  const std::vector<Case> cases = {
      {"reaches its end", [](Tween&) {}, true},
      {"killed", [](Tween& t) { t.kill(); }, false},
      {"completed by kill", [](Tween& t) { t.kill(true); }, true},
      {"target destroyed", [&](Tween&) { eng.destroy(owner); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng.loadSceneNow("S");
    Tween t = tweenFloat(owner, [&] { return alpha; }, [&](float v) { alpha = v; }, 0, 0.1f);
    starter->start(starter->awaitTween(t));
    eng.runFrames(2);
    c.during(t);
    eng.runFrames(5);
    EXPECT_TRUE(starter->resumed);
    EXPECT_EQ(starter->lastResult, c.result);
  }
}

// In, Out and InOut of a family mirror each other; every ease starts at 0 and ends at 1.
TEST(Ease, FamiliesMirrorAndEndsAreExact) {
  struct Family {
    Ease in, out, inOut;
  };
  const std::vector<Family> families = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine},       {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
  };
  for (const auto& f : families) {
    SCOPED_TRACE(easeName(f.in));
    for (Ease e : {f.in, f.out, f.inOut}) {
      EXPECT_EQ(easeValue(e, 0), 0);
      EXPECT_EQ(easeValue(e, 1), 1);
    }
    EXPECT_NEAR(easeValue(f.inOut, 0.5f), 0.5f, 2e-3);
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      EXPECT_NEAR(easeValue(f.out, t), 1 - easeValue(f.in, 1 - t), 2e-3) << "t " << t;
      EXPECT_NEAR(easeValue(f.inOut, t), 1 - easeValue(f.inOut, 1 - t), 2e-3) << "t " << t;
    }
  }
  EXPECT_EQ(easeValue(Ease::Linear, 0.25f), 0.25f);
  EXPECT_GT(easeValue(Ease::OutBack, 0.8f), 1);  // overshoots
}

// ---------------------------------------------------------------- animation

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets().addClip("anim/girar", 0.3);
    Registry::addScene("A", [this](Scene& s) {
      anim = s.create("dado")->add<Animation>();
      anim->playAutomatically = false;
      animator = s.create("orvik")->add<Animator>();
      animator->addState("idle");
      animator->addState("pulo", 0.5f, false, "idle");
      animator->addTransition("idle", "pulo", [](Animator& a) { return a.consumeTrigger("pula"); });
      animator->addTransition("*", "corre", [](Animator& a) { return a.getFloat("vel") > 0.5f; });
      animator->addState("corre", 0.4f);
      particles = s.create("brilho")->add<ParticleSystem>();
      particles->loop = false;
      particles->duration = 0.2f;
    });
    eng.loadSceneNow("A");
    eng.frame(kFrame);
  }
  void TearDown() override {
    Registry::clear();
    Statics::resetAll();
  }
  // A clip whose events write the game time (in ms) they fired at.
  AnimationClip clipWithEvents(const std::string& name, float length, bool loop, std::vector<float> times) {
    AnimationClip c{name, length, loop, {}};
    for (float t : times)
      c.addEvent(t, [this, t] { fired.push_back({t, static_cast<long>(std::llround((eng.time() - t0) * 1000))}); });
    return c;
  }
  Engine eng;
  Animation* anim = nullptr;
  Animator* animator = nullptr;
  ParticleSystem* particles = nullptr;
  std::vector<std::pair<float, long>> fired;  // event time, ms since t0
  double t0 = 0;
};

TEST_F(AnimationTest, ClipEventsFireOnceAtTheirTimes) {
  struct Case {
    const char* name;
    AnimationClip clip;
    float speed;
    int frames;
    std::vector<std::pair<float, long>> want;
  };
  const std::vector<Case> cases = {
      {"once through", clipWithEvents("abre", 0.5f, false, {0.5f, 0, 0.1f}), 1, 40,
       {{0, 20}, {0.1f, 100}, {0.5f, 500}}},
      {"looping, once per loop", clipWithEvents("gira", 0.2f, true, {0.1f}), 1, 25, {{0.1f, 100}, {0.1f, 300}, {0.1f, 500}}},
      {"at double speed", clipWithEvents("gira", 0.2f, false, {0.1f, 0.2f}), 2, 10, {{0.1f, 60}, {0.2f, 100}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng.loadSceneNow("A");
    eng.frame(kFrame);  // now 20 ms
    fired.clear();
    anim->addClip(c.clip);
    anim->speed = c.speed;
    t0 = eng.time();
    ASSERT_TRUE(anim->play(c.clip.name));
    eng.runFrames(c.frames);
    EXPECT_EQ(fired, c.want);
    EXPECT_EQ(anim->isPlaying(), c.clip.loop);
  }
}

TEST_F(AnimationTest, EventThatStopsItsClipEndsThePass) {
  AnimationClip c = clipWithEvents("fecha", 1, false, {0.2f, 0.4f});
  c.addEvent(0.1f, [this] { anim->stop(); });
  anim->addClip(c);
  anim->play("fecha");
  eng.runFrames(30);
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FALSE(anim->play("nenhum"));
}

TEST_F(AnimationTest, ClipWithoutALengthTakesTheManifests) {
  anim->addClip(AnimationClip{"anim/girar", -1, false, {}});
  EXPECT_FLOAT_EQ(anim->length("anim/girar"), 0.3f);
  anim->play("anim/girar");
  eng.runFrames(14);
  EXPECT_TRUE(anim->isPlaying());
  eng.runFrames(1);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, AnimatorStatesFollowParametersTimeAndSpeed) {
  EXPECT_EQ(animator->currentState(), "idle");
  animator->setTrigger("pula");
  eng.frame(kFrame);
  EXPECT_EQ(animator->currentState(), "pulo");
  EXPECT_FALSE(animator->getTrigger("pula"));  // consumed
  eng.runFrames(10);                            // 0.2 s of 0.5
  EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-5);

  animator->speed = 0;  // holds
  eng.runFrames(50);
  EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-5);
  animator->speed = 1;
  animator->setEnabled(false);  // off: also holds
  eng.runFrames(50);
  animator->setEnabled(true);
  EXPECT_EQ(animator->currentState(), "pulo");
  eng.runFrames(15);  // past its end: back to idle
  EXPECT_EQ(animator->currentState(), "idle");

  animator->setFloat("vel", 1);
  eng.frame(kFrame);
  EXPECT_EQ(animator->currentState(), "corre");
  EXPECT_EQ(animator->history(), (std::vector<std::string>{"idle", "pulo", "idle", "corre"}));
  animator->setBool("chao", true);
  animator->setInteger("vidas", 3);
  EXPECT_TRUE(animator->getBool("chao"));
  EXPECT_EQ(animator->getInteger("vidas"), 3);
  EXPECT_FALSE(animator->getBool("nunca"));
  EXPECT_TRUE(animator->play("idle", 0.5f));
  EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-6);
}

TEST_F(AnimationTest, ParticleSystemPlaysOnAwakeAndStopsAfterItsDuration) {
  EXPECT_TRUE(particles->isPlaying());  // playOnAwake
  EXPECT_EQ(particles->playCount(), 1);
  eng.runFrames(10);
  EXPECT_FALSE(particles->isPlaying());
  particles->emit(12);
  particles->play();
  particles->play();  // already playing: not started again
  EXPECT_EQ(particles->playCount(), 2);
  EXPECT_EQ(particles->emitted(), 12);
  particles->gameObject()->setActive(false);
  EXPECT_TRUE(particles->isStopped());
}

}  // namespace
