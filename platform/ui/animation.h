#pragma once
// Object animation as state: clips with timed events, animator state tables driven by named
// parameters, particle effects and sprite renderers. Nothing is drawn; what a screen relies on is
// the state (which clip or state runs, how far, which events fired) on game time.
//
// Animation, Animator and ParticleSystem advance in the animate phase, after the tweens, while
// their object is active and the component enabled. Time is the engine's clock: something started
// at game time T has run `now - T` seconds (times its speed) in a later pass.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace plat {

namespace detail {
// The length in seconds of a named clip in the asset manifest; empty (and one log line per name)
// when the manifest has none.
std::optional<float> manifestClipLength(const std::string& name);
}  // namespace detail

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::function<void()> fn;
};

struct AnimationClip {
  std::string name;
  float length = -1;  // seconds; below 0: the length of `name` in the asset manifest
  bool loop = false;
  std::vector<AnimationEvent> events;

  AnimationClip& addEvent(float time, std::function<void()> fn) {
    events.push_back({time, std::move(fn)});
    return *this;
  }
};

// Plays clips on its object. Events fire once per pass through their time (once per loop for a
// looping clip), in time order, in the pass in which the clip's time reaches them; an event at 0
// fires in the first pass after play().
class Animation : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string clip;  // the default clip (the first one when empty)
  bool playAutomatically = true;
  float speed = 1;  // 0 holds the clip where it is

  AnimationClip& addClip(AnimationClip c);
  const AnimationClip* getClip(const std::string& name) const;
  // Starts `name` (the default clip when empty) from its beginning; false when there is no such clip.
  bool play(const std::string& name = "");
  void stop();
  bool isPlaying() const { return run_.v.playing; }
  bool isPlaying(const std::string& name) const { return run_.v.playing && run_.v.clip == name; }
  // The clip that plays or played last.
  const std::string& currentClip() const { return run_.v.clip; }
  // Seconds into the current clip.
  float time() const { return static_cast<float>(static_cast<double>(run_.v.time) / 1e6); }
  void setTime(float seconds);
  float length(const std::string& name) const;

  void OnEnable() override;
  void OnDisable() override;

  void advance(Micros now);

 private:
  struct Run {
    bool playing = false;
    std::string clip;
    Micros time = 0;
    Micros firedUpTo = -1;  // events at or before this time have fired in this loop
    Micros last = 0;
    uint64_t generation = 0;
  };
  detail::Fresh<Run> run_;
};

// A component that answers the animation events of its object by method name, as the object's
// Animator calls them.
class AnimationEventTarget {
 public:
  virtual ~AnimationEventTarget() = default;
  // Runs this component's method `function` and gives true; false when it has none of that name.
  virtual bool animationEvent(const std::string& function) = 0;
};

// A state machine reduced to what screens use: named parameters, named states with a length, an
// optional next state when a state that does not loop ends, transitions on conditions, a speed.
class Animator : public Component {
 public:
  float speed = 1;  // 0 pauses

  struct State {
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::string next;  // entered when a non-looping state ends
  };
  // The first state added is the default, entered when the animator is first enabled.
  void addState(const std::string& name, float length = 1, bool loop = true, const std::string& next = "");
  // From `from` ("" or "*": any state) to `to` when `when` holds, checked every pass after the
  // time advanced. A condition may consume a trigger (consumeTrigger).
  void addTransition(const std::string& from, const std::string& to, std::function<bool(Animator&)> when);
  // Enters `state` at once at the given normalised time; false when the state is unknown.
  bool play(const std::string& state, float normalizedTime = 0);
  const std::string& currentState() const { return run_.v.state; }
  // Time in the current state over its length: loops count in the whole part.
  float normalizedTime() const;
  // Every state entered, oldest first (tests read it).
  const std::vector<std::string>& history() const { return run_.v.history; }
  // An event `time` seconds into `state` (once per loop of a looping state): calls the method named
  // `function` on every component of this object that answers it (AnimationEventTarget), in
  // component order; when none does, one log line. Events follow the animator's speed, so a speed
  // of 0 holds them back.
  void addEvent(const std::string& state, float time, const std::string& function);

  void setBool(const std::string& name, bool v);
  bool getBool(const std::string& name) const;
  void setFloat(const std::string& name, float v);
  float getFloat(const std::string& name) const;
  void setInteger(const std::string& name, int v);
  int getInteger(const std::string& name) const;
  void setTrigger(const std::string& name);
  bool getTrigger(const std::string& name) const;
  // True once for a set trigger, which it resets.
  bool consumeTrigger(const std::string& name);

  void OnEnable() override;
  void OnDisable() override;

  void advance(Micros now);

 private:
  struct Param {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct Transition {
    std::string from, to;
    std::function<bool(Animator&)> when;
  };
  struct Event {
    std::string state;
    float time = 0;
    std::string function;
  };
  struct Run {
    std::string state;
    Micros time = 0;
    Micros firedUpTo = -1;  // the current state's events at or before this time have fired
    Micros last = 0;
    bool entered = false;
    std::vector<std::string> history;
  };
  const State* findState(const std::string& name) const;
  void enter(const std::string& name, Micros time);
  // Fires the current state's events that its time has passed; false when one destroyed the animator.
  bool fireEvents();
  void callEvent(const std::string& function);

  std::vector<State> states_;
  std::vector<Event> events_;
  std::vector<Transition> transitions_;
  std::map<std::string, Param> params_;
  detail::Fresh<Run> run_;
};

// A particle effect as state: playing or not, how often started, how many particles were emitted.
class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5;  // seconds; a system that does not loop stops after it

  void play();
  void stop();
  void pause();
  bool isPlaying() const { return run_.v.playing && !run_.v.paused; }
  bool isPaused() const { return run_.v.paused; }
  bool isStopped() const { return !run_.v.playing; }
  // Emits n particles at once (counted; the system need not be playing).
  void emit(int n);
  int emitted() const { return run_.v.emitted; }
  int playCount() const { return run_.v.plays; }
  float time() const { return static_cast<float>(static_cast<double>(run_.v.time) / 1e6); }

  void OnEnable() override;
  void OnDisable() override;

  void advance(Micros now);

 private:
  struct Run {
    bool playing = false;
    bool paused = false;
    Micros time = 0;
    Micros last = 0;
    int emitted = 0;
    int plays = 0;
  };
  detail::Fresh<Run> run_;
};

// A sprite on a scene object; shown when active, enabled and holding a sprite.
class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  std::string sortingLayer = "Default";
  bool isVisible() const { return isActiveAndEnabled() && !sprite.empty(); }
};

// Advances animations, animators and particle systems in the animate phase.
class AnimationSystem : public Module {
 public:
  void animate(double dt) override;
  int rank() const override { return 2; }

  void add(Animation* a);
  void remove(Animation* a);
  void add(Animator* a);
  void remove(Animator* a);
  void add(ParticleSystem* p);
  void remove(ParticleSystem* p);

 private:
  std::vector<Comp<Animation>> animations_;
  std::vector<Comp<Animator>> animators_;
  std::vector<Comp<ParticleSystem>> particles_;
};

}  // namespace plat
