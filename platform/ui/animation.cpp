/*
 * Moves clips, animator states and particle effects forward on game time, counted in whole
 * microseconds. Components join AnimationSystem when enabled and leave it when disabled; each pass
 * calls advance(now) on the active ones, animations first, then animators, then particle systems.
 * advance() measures from the component's own `last` mark, so starting, resuming or enabling one
 * sets that mark to the current clock. Clip and state events are compared with firedUpTo, the time
 * already dealt with. Since a callback may destroy or restart its own component, the loops work on
 * copies and test a handle after calling out.
 */
#include "platform/ui/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/store/assets.h"
#include "platform/core/log.h"
#include "platform/ui/tween.h"

namespace plat {

namespace detail {
std::optional<float> manifestClipLength(const std::string& name) {
  if (auto l = assets().clipLength(name)) return static_cast<float>(*l);
  return std::nullopt;  // the manifest logs the missing name once
}
}  // namespace detail

namespace {
Micros clockNow() { return Engine::exists() ? engine().now() : 0; }
// NaN, infinities, zero and negative values all give 0; 0.25 gives 250000.
Micros toMicros(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return static_cast<Micros>(std::llround(seconds * 1e6));
}
// Game time since the last pass, times the speed.
Micros elapsedSince(Micros& last, Micros now, float speed) {
  Micros dt = now - last;
  // The mark moves on even when the result is 0, so time spent at speed 0 is dropped and not
  // caught up on later.
  last = now;
  // Written as a negation so that a NaN speed holds too; a negative speed holds as well and does
  // not run backwards.
  if (!(speed > 0) || dt <= 0) return 0;
  if (speed == 1) return dt;
  return static_cast<Micros>(std::llround(static_cast<double>(dt) * speed));
}

// A component already listed is not added again, as it would advance twice in a pass.
template <class T>
void addTo(std::vector<Comp<T>>& list, T* c) {
  for (auto& h : list)
    if (h.get() == c) return;
  list.push_back(Comp<T>(c));
}
template <class T>
void removeFrom(std::vector<Comp<T>>& list, T* c) {
  list.erase(std::remove_if(list.begin(), list.end(), [c](const Comp<T>& h) { return !h || h.get() == c; }),
             list.end());
}
template <class T>
void advanceAll(std::vector<Comp<T>>& list, Micros now) {
  // Callbacks inside advance() may enable or disable components and so change `list`. The copy
  // keeps the iteration valid; a component added meanwhile waits for the next pass.
  auto batch = list;
  for (auto& h : batch)
    if (T* c = h.get(); c && c->isActiveAndEnabled()) c->advance(now);
  list.erase(std::remove_if(list.begin(), list.end(), [](const Comp<T>& h) { return !h; }), list.end());
}
}  // namespace

// ---------------------------------------------------------------- Animation

AnimationClip& Animation::addClip(AnimationClip c) {
  for (auto& k : clips)
    if (k.name == c.name) {
      // Replacing in place keeps the clip's position, which matters because the first clip can be
      // the default. The returned reference points into `clips` and lasts only until that vector
      // reallocates.
      k = std::move(c);
      return k;
    }
  clips.push_back(std::move(c));
  return clips.back();
}

const AnimationClip* Animation::getClip(const std::string& name) const {
  for (auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

float Animation::length(const std::string& name) const {
  const AnimationClip* c = getClip(name);
  if (!c) return 0;
  // A length of 0 or more is the clip's own; a negative one asks the manifest, and a name missing
  // there counts as 0.
  if (c->length >= 0) return c->length;
  return detail::manifestClipLength(name).value_or(0.0f);
}

bool Animation::play(const std::string& name) {
  // An empty name means `clip`, or the first clip when `clip` is empty too. With no clips at all
  // the name stays empty and the call fails below.
  std::string n = name.empty() ? (clip.empty() && !clips.empty() ? clips.front().name : clip) : name;
  if (!getClip(n)) {
    log("animation: no clip " + n + " on " + (gameObject() ? gameObject()->name() : std::string("?")));
    return false;
  }
  auto& r = run_.v;
  r.playing = true;
  r.clip = n;
  r.time = 0;
  // Below every event time, so that an event at 0 still counts as due.
  r.firedUpTo = -1;
  r.last = clockNow();
  // Lets advance() notice that an event it was running called play() or stop().
  ++r.generation;
  return true;
}

void Animation::stop() {
  auto& r = run_.v;
  r.playing = false;
  r.time = 0;
  ++r.generation;
}

void Animation::setTime(float seconds) {
  auto& r = run_.v;
  r.time = toMicros(seconds);
  r.firedUpTo = r.time == 0 ? -1 : r.time;  // a jump does not fire the events it passes
}

void Animation::OnEnable() {
  engine().module<AnimationSystem>().add(this);
  run_.v.last = clockNow();
  // Runs on every enabling, so a re-enabled animation starts its default clip from the beginning.
  if (playAutomatically && !clips.empty()) play();
}

void Animation::OnDisable() {
  if (auto* m = engine().findModule<AnimationSystem>()) m->remove(this);
}

void Animation::advance(Micros now) {
  auto& r = run_.v;
  // Called before the `playing` test so that the mark also keeps up while nothing plays.
  Micros dt = elapsedSince(r.last, now, speed);
  if (!r.playing) return;
  const AnimationClip* found = getClip(r.clip);
  // `clips` is public, so the playing clip may have been taken out since play().
  if (!found) {
    r.playing = false;
    return;
  }
  // A copy: an event may add clips or replace this one.
  AnimationClip c = *found;
  Micros len = toMicros(length(c.name));
  std::stable_sort(c.events.begin(), c.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  Comp<Animation> self = handle<Animation>();
  uint64_t gen = r.generation;
  Micros target = r.time + dt;
  // One round per loop of the clip. With a looping 1 s clip at 0.9 s and dt 0.7 s, target is 1.6
  // s: the first round runs to 1.0 s, the second starts at 0 and ends at 0.6 s.
  while (true) {
    Micros upto = std::min(target, len);
    for (auto& e : c.events) {
      Micros at = toMicros(e.time);
      if (at <= r.firedUpTo || at > upto) continue;
      r.firedUpTo = at;
      if (e.fn) e.fn();
      if (!self || r.generation != gen) return;  // the event stopped, restarted or destroyed it
    }
    r.firedUpTo = upto;
    r.time = upto;
    if (target < len) return;
    // Without the len > 0 test a looping clip of length 0 would never shrink `target` and the loop
    // would not end.
    if (c.loop && len > 0) {
      target -= len;
      r.time = 0;
      r.firedUpTo = -1;
      continue;
    }
    r.playing = false;
    return;
  }
}

// ---------------------------------------------------------------- Animator

void Animator::addState(const std::string& name, float length, bool loop, const std::string& next) {
  for (auto& s : states_)
    if (s.name == name) {
      // Overwritten in place, so redefining the first state leaves it the default.
      s = State{name, length, loop, next};
      return;
    }
  states_.push_back(State{name, length, loop, next});
}

void Animator::addTransition(const std::string& from, const std::string& to, std::function<bool(Animator&)> when) {
  transitions_.push_back({from, to, std::move(when)});
}

const Animator::State* Animator::findState(const std::string& name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// The state name is not checked here; it is compared when events fire, so the state may be added
// later.
void Animator::addEvent(const std::string& state, float time, const std::string& function) {
  events_.push_back({state, time, function});
}

void Animator::callEvent(const std::string& function) {
  bool answered = false;
  // Handles are gathered before any call because a called method may add or destroy components of
  // this object.
  std::vector<Comp<Component>> targets;
  for (auto& c : go().components())
    if (dynamic_cast<AnimationEventTarget*>(c.get()) && !c->destroyed()) targets.push_back(c->handle<Component>());
  for (auto& t : targets)
    if (t)
      if (auto* r = dynamic_cast<AnimationEventTarget*>(t.get()); r && r->animationEvent(function)) answered = true;
  if (!answered) log("animator: no method " + function + " on " + go().name());
}

bool Animator::fireEvents() {
  auto& r = run_.v;
  const State* s = findState(r.state);
  if (!s || events_.empty()) return true;
  const Micros len = toMicros(s->length);
  // A state that does not loop stops firing at its length; a looping one uses its running total,
  // which is never wrapped.
  const Micros upTo = s->loop || len <= 0 ? r.time : std::min(r.time, len);
  if (upTo <= r.firedUpTo) return true;
  const Micros from = r.firedUpTo;
  // Stored before the calls: an event that calls play() sets a new mark through enter(), which a
  // later write would overwrite.
  r.firedUpTo = upTo;
  // For a 1 s loop with an event at 0.2 s and time going from 0.9 s to 2.3 s, k runs from 0 to 2.
  // The candidates are 0.2, 1.2 and 2.2 s, and the last two fire.
  const int64_t firstLoop = s->loop && len > 0 ? std::max<Micros>(0, from) / len : 0;
  const int64_t lastLoop = s->loop && len > 0 ? upTo / len : 0;
  const std::string state = r.state;
  Comp<Animator> self = handle<Animator>();
  auto events = events_;
  for (int64_t k = firstLoop; k <= lastLoop; ++k)
    for (auto& e : events) {
      if (e.state != state) continue;
      const Micros at = toMicros(e.time) + k * len;
      if (at <= from || at > upTo) continue;
      callEvent(e.function);
      if (!self) return false;
    }
  return true;
}

void Animator::enter(const std::string& name, Micros time) {
  auto& r = run_.v;
  r.state = name;
  r.time = std::max<Micros>(0, time);
  // One microsecond early, so an event exactly at the entry time is still due.
  r.firedUpTo = r.time - 1;
  r.entered = true;
  r.history.push_back(name);
}

bool Animator::play(const std::string& state, float normalizedTime) {
  const State* s = findState(state);
  if (!s) {
    log("animator: no state " + state);
    return false;
  }
  // 0.5 in a state of 2 s enters at 1000000 microseconds; a negative value enters at 0.
  enter(state, toMicros(static_cast<double>(normalizedTime) * s->length));
  run_.v.last = clockNow();
  return true;
}

float Animator::normalizedTime() const {
  const State* s = findState(run_.v.state);
  // Also keeps the division below from a zero length.
  if (!s || !(s->length > 0)) return 0;
  return static_cast<float>(static_cast<double>(run_.v.time) / 1e6 / s->length);
}

// Setting creates the parameter; reading an unknown one gives false or 0 and creates nothing.
// Float, integer and bool values under one name are separate, but a trigger shares the bool.
void Animator::setBool(const std::string& name, bool v) { params_[name].b = v; }
bool Animator::getBool(const std::string& name) const {
  auto it = params_.find(name);
  return it != params_.end() && it->second.b;
}
void Animator::setFloat(const std::string& name, float v) { params_[name].f = v; }
float Animator::getFloat(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? 0 : it->second.f;
}
void Animator::setInteger(const std::string& name, int v) { params_[name].i = v; }
int Animator::getInteger(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? 0 : it->second.i;
}
void Animator::setTrigger(const std::string& name) { params_[name].b = true; }
bool Animator::getTrigger(const std::string& name) const { return getBool(name); }
bool Animator::consumeTrigger(const std::string& name) {
  auto it = params_.find(name);
  if (it == params_.end() || !it->second.b) return false;
  it->second.b = false;
  return true;
}

void Animator::OnEnable() {
  engine().module<AnimationSystem>().add(this);
  // Only the first enabling enters the default state; later ones go on where the animator was,
  // without the time spent disabled.
  if (!run_.v.entered && !states_.empty()) enter(states_.front().name, 0);
  run_.v.last = clockNow();
}

void Animator::OnDisable() {
  if (auto* m = engine().findModule<AnimationSystem>()) m->remove(this);
}

void Animator::advance(Micros now) {
  auto& r = run_.v;
  Micros dt = elapsedSince(r.last, now, speed);
  if (!r.entered) {
    if (states_.empty()) return;
    enter(states_.front().name, 0);
  }
  r.time += dt;
  // Events go out before the state can change. After false the animator is gone, so no member may
  // be touched.
  if (!fireEvents()) return;
  if (const State* s = findState(r.state); s && !s->loop && !s->next.empty() && r.time >= toMicros(s->length)) {
    std::string next = s->next;
    // The overshoot carries over: 1.05 s into a 1 s state enters the next at 0.05 s. One step is
    // taken per pass.
    enter(next, r.time - toMicros(s->length));
  }
  Comp<Animator> self = handle<Animator>();
  auto ts = transitions_;
  // Transitions are tried in the order they were added and the first that holds ends the pass, so
  // later conditions do not run and cannot consume their triggers.
  for (auto& t : ts) {
    if (!(t.from.empty() || t.from == "*" || t.from == r.state) || !t.when) continue;
    if (t.when(*this)) {
      if (!self) return;
      if (findState(t.to)) enter(t.to, 0);
      return;
    }
    if (!self) return;
  }
}

// ---------------------------------------------------------------- ParticleSystem

void ParticleSystem::play() {
  auto& r = run_.v;
  // Resuming keeps the time and does not count as another play; calling this while already running
  // changes nothing.
  if (r.paused) {
    r.paused = false;
    r.last = clockNow();
    return;
  }
  if (r.playing) return;
  r.playing = true;
  r.time = 0;
  r.last = clockNow();
  ++r.plays;
}

void ParticleSystem::stop() {
  auto& r = run_.v;
  r.playing = false;
  r.paused = false;
  r.time = 0;
}

void ParticleSystem::pause() {
  // Only a playing system can be paused, so `paused` implies `playing`.
  if (run_.v.playing) run_.v.paused = true;
}

void ParticleSystem::emit(int n) {
  if (n > 0) run_.v.emitted += n;
}

void ParticleSystem::OnEnable() {
  engine().module<AnimationSystem>().add(this);
  run_.v.last = clockNow();
  if (playOnAwake) play();
}

void ParticleSystem::OnDisable() {
  if (auto* m = engine().findModule<AnimationSystem>()) m->remove(this);
  // Disabling ends the run, so enabling again with playOnAwake starts at 0 and counts one more
  // play.
  stop();
}

void ParticleSystem::advance(Micros now) {
  auto& r = run_.v;
  Micros dt = elapsedSince(r.last, now, 1);
  if (!r.playing || r.paused) return;
  r.time += dt;
  if (!loop && r.time >= toMicros(duration)) {
    r.playing = false;
    // Clamped so that time() does not report more than the duration. A looping system's time just
    // keeps growing.
    r.time = toMicros(duration);
  }
}

// ---------------------------------------------------------------- AnimationSystem

void AnimationSystem::animate(double) {
  // One reading serves all three groups. The dt argument is not needed, since each component
  // measures from its own mark.
  Micros now = clockNow();
  advanceAll(animations_, now);
  advanceAll(animators_, now);
  advanceAll(particles_, now);
}

void AnimationSystem::add(Animation* a) { addTo(animations_, a); }
void AnimationSystem::remove(Animation* a) { removeFrom(animations_, a); }
void AnimationSystem::add(Animator* a) { addTo(animators_, a); }
void AnimationSystem::remove(Animator* a) { removeFrom(animators_, a); }
void AnimationSystem::add(ParticleSystem* p) { addTo(particles_, p); }
void AnimationSystem::remove(ParticleSystem* p) { removeFrom(particles_, p); }

}  // namespace plat
