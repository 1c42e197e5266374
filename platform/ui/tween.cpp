/*
 * Changes properties over time: a starter function wraps a getter and setter in a track, puts it
 * in a shared TweenState and registers that with the Tweens module. Each animate pass steps the
 * registered states, turning clock time into a loop number and a fraction, easing the fraction and
 * handing it to the track. Tween handles point to the same state, so settings, pauses and kills
 * made through a handle are seen by the next step. The start value is read when the delay is over,
 * unless from() gave one. Finished states leave the list at the end of a pass.
 */
#include "platform/ui/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <variant>

#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace plat {

// ---------------------------------------------------------------- eases

namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas with the same curvature, each shifted in time and raised so that they meet at 1.
// For t = 0.5 the second applies: t becomes about -0.045 and the result about 0.766.
float outBounce(float t) {
  constexpr float n1 = 7.5625f, d1 = 2.75f;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}
}  // namespace

// Maps progress to eased progress. Input is held to 0 to 1 but output is not: the Back and Elastic
// curves leave that range, for example InBack gives about -0.088 at 0.5.
float easeValue(Ease e, float t) {
  if (!(t > 0)) return 0;  // also NaN
  // The exact ends matter because some formulas miss them: OutExpo would give 1 - 2^-10 here, not
  // 1.
  if (t >= 1) return 1;
  constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
  constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the listed cases, which is treated as linear.
  return t;
}

const char* easeName(Ease e) {
  // Indexed by the enum's numeric value, so the order must follow the declaration of Ease.
  static const char* const names[] = {
      "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InBack",    "OutBack",    "InOutBack",    "InElastic", "OutElastic", "InOutElastic",
      "InBounce",  "OutBounce", "InOutBounce",
  };
  auto i = static_cast<size_t>(e);
  return i < std::size(names) ? names[i] : "?";
}

// ---------------------------------------------------------------- state

namespace detail {

using FromValue = std::variant<float, Vec2, Vec3, Color>;

// One property of one target: reads its start value, writes values along the way.
struct Track {
  virtual ~Track() = default;
  // Reads the current property value as the start; beginIfNeeded calls it at most once per tween.
  virtual void capture() = 0;
  // Takes eased progress, which may lie outside 0 to 1.
  virtual void apply(float e) = 0;
  virtual void applyStart() = 0;
  virtual void applyEnd() = 0;
  // Returns false and leaves the start alone when the value's kind does not suit the property.
  virtual bool setFrom(const FromValue& v) = 0;
};

// Shared by the Tweens list and the handles. Times are in microseconds of the engine clock; done
// means no further steps, while completed is set only when the tween went through finish.
struct TweenState {
  Obj target;
  bool owned = false;  // a target was given: its destruction ends the tween
  std::unique_ptr<Track> track;
  Micros created = 0;
  Micros delay = 0;
  Micros duration = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  // Set once from() was accepted, so that the start is not read again from the target.
  bool hasFrom = false;
  bool started = false;
  bool done = false;
  bool completed = false;
  bool paused = false;
  Micros pausedAt = 0;
  // Sum of the pauses already ended; a pause still going on is covered by pausedAt.
  Micros pausedTotal = 0;

  // A tween without an owner has an empty target from the start, which must not count as
  // destroyed.
  bool targetGone() const { return owned && !target; }
  // Microseconds since the tween started (negative during the delay), pauses left out.
  Micros runTime(Micros now) const {
    // While paused, time stands still at pausedAt. Created at 0 with a 1 s delay and 0.5 s of past
    // pauses, a tween at 3 s has run 1.5 s.
    Micros stop = paused ? pausedAt : now;
    return stop - created - pausedTotal - delay;
  }
};

}  // namespace detail

using detail::TweenState;

namespace {

Micros clockNow() { return Engine::exists() ? engine().now() : 0; }

Micros toMicros(float seconds) {
  // NaN, infinite, zero and negative times all become 0, which keeps llround within defined input
  // for them.
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return static_cast<Micros>(std::llround(static_cast<double>(seconds) * 1e6));
}

// Exceptions are logged and stop here, so a failing callback does not keep the other tweens of the
// pass from being stepped.
void runCallback(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    log(std::string("tween ") + what + " callback failed: " + e.what());
  } catch (...) {
    log(std::string("tween ") + what + " callback failed");
  }
}

void notifyUpdate(const std::shared_ptr<TweenState>& s) {
  if (s->onUpdate) {
    // Runs a copy, because the callback may replace onUpdate on its own tween and so destroy the
    // function being executed.
    auto fn = s->onUpdate;
    runCallback(fn, "update");
  }
}

// Ends a tween at its end value: the value, the update callback, then the completion callback.
void finish(const std::shared_ptr<TweenState>& s) {
  // Set before the setter and callbacks run, so a kill() from inside them returns at once and
  // cannot finish the tween twice.
  s->done = true;
  s->completed = true;
  if (s->track) {
    // An even number of Yoyo legs ends where it began: with 2 loops the value goes out and back.
    // Endless tweens (loops -1) completed by kill() take the end value.
    bool backAtStart = s->loopType == LoopType::Yoyo && s->loops > 0 && s->loops % 2 == 0;
    if (backAtStart)
      s->track->applyStart();
    else
      s->track->applyEnd();
  }
  notifyUpdate(s);
  if (s->targetGone()) return;  // the update callback destroyed it
  // Moved out before the call, so it runs at most once and whatever it captured is released
  // afterwards.
  auto fn = std::move(s->onComplete);
  s->onComplete = nullptr;
  runCallback(fn, "completion");
}

// Reads the start at the first step after the delay rather than at creation, so a delayed tween
// sets off from where its target is by then.
void beginIfNeeded(TweenState& s) {
  if (s.started) return;
  s.started = true;
  if (!s.hasFrom && s.track) s.track->capture();
}

void step(const std::shared_ptr<TweenState>& s, Micros now) {
  if (s->done) return;
  // Tested before the pause, so that a paused tween whose target is destroyed still ends and
  // leaves the list.
  if (s->targetGone()) {
    s->done = true;
    return;
  }
  if (s->paused) return;
  Micros t = s->runTime(now);
  // Still in the delay: nothing is written and the start is not read yet.
  if (t < 0) return;
  beginIfNeeded(*s);
  // A zero duration finishes on the first step, even with endless loops, which also protects the
  // divisions below.
  if (s->duration <= 0 || (s->loops >= 0 && t >= s->duration * std::max(1, s->loops))) {
    finish(s);
    return;
  }
  // With a duration of 2 s and t = 3.5 s, loop is 1 and frac is 0.75; Yoyo turns that into 0.25.
  Micros loop = t / s->duration;
  float frac = static_cast<float>(static_cast<double>(t % s->duration) / static_cast<double>(s->duration));
  // Mirrored before easing, so the way back retraces the same curve in reverse.
  if (s->loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1 - frac;
  if (s->track) s->track->apply(easeValue(s->ease, frac));
  notifyUpdate(s);
}

// --- value tracks ---

float lerpOf(float a, float b, float t) { return a + (b - a) * t; }
Vec2 lerpOf(Vec2 a, Vec2 b, float t) { return Vec2::lerp(a, b, t); }
Vec3 lerpOf(Vec3 a, Vec3 b, float t) { return Vec3::lerp(a, b, t); }
Color lerpOf(Color a, Color b, float t) { return Color::lerp(a, b, t); }

// Takes the value if its kind matches, and lets Vec2 and Vec3 stand in for each other; a Vec3
// given to a Vec2 property loses its z. On failure out is untouched.
template <class T>
bool fromValue(const detail::FromValue& v, T& out) {
  if (auto* p = std::get_if<T>(&v)) {
    out = *p;
    return true;
  }
  if constexpr (std::is_same_v<T, Vec3>) {
    if (auto* p = std::get_if<Vec2>(&v)) {
      out = Vec3(*p);
      return true;
    }
  }
  if constexpr (std::is_same_v<T, Vec2>) {
    if (auto* p = std::get_if<Vec3>(&v)) {
      out = p->xy();
      return true;
    }
  }
  return false;
}

// Blends between start and a fixed end through a getter and setter. start means nothing until
// capture() or setFrom() has filled it.
template <class T>
struct ValueTrack : detail::Track {
  std::function<T()> get;
  std::function<void(T)> set;
  T to{};
  T start{};
  ValueTrack(std::function<T()> g, std::function<void(T)> s, T end) : get(std::move(g)), set(std::move(s)), to(end) {}
  void capture() override { start = get(); }
  // The float blend is not clamped, so Back and Elastic eases carry the value past its ends.
  void apply(float e) override { set(lerpOf(start, to, e)); }
  void applyStart() override { set(start); }
  void applyEnd() override { set(to); }
  // Writes the start at once, so the target shows it during the delay as well.
  bool setFrom(const detail::FromValue& v) override {
    if (!fromValue(v, start)) return false;
    set(start);
    return true;
  }
};

// Through a list of points, at an even speed along the whole path.
struct PathTrack : detail::Track {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  std::vector<Vec3> points;
  PathType type;
  Vec3 start;
  // Samples along the path: the distance from the start at each.
  std::vector<Vec3> samples;
  // Same length as samples and not decreasing, which the binary search in apply() needs.
  std::vector<float> dist;

  PathTrack(std::function<Vec3()> g, std::function<void(Vec3)> s, std::vector<Vec3> p, PathType t)
      : get(std::move(g)), set(std::move(s)), points(std::move(p)), type(t) {}

  // A path without points ends where it starts.
  Vec3 end() const { return points.empty() ? start : points.back(); }

  // Needs start to be set already, as it is the first node. Fills samples with the polyline to
  // follow and dist with the length up to each sample.
  void build() {
    std::vector<Vec3> nodes;
    nodes.push_back(start);
    nodes.insert(nodes.end(), points.begin(), points.end());
    samples.clear();
    dist.clear();
    // With only two nodes there is nothing to bend around, so they are joined by a straight line.
    if (type == PathType::Linear || nodes.size() < 3) {
      samples = nodes;
    } else {
      constexpr int kPerSegment = 24;
      size_t n = nodes.size();
      // The curve needs a neighbour on both sides of each segment. Beyond the ends one is made by
      // mirroring: nodes at 0 and 10 get a node at -10 in front.
      auto at = [&](long i) -> Vec3 {
        if (i < 0) return nodes[0] * 2 - nodes[1];
        if (i >= static_cast<long>(n)) return nodes[n - 1] * 2 - nodes[n - 2];
        return nodes[static_cast<size_t>(i)];
      };
      for (size_t seg = 0; seg + 1 < n; ++seg) {
        long i = static_cast<long>(seg);
        Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Stops short of u = 1, since that point is the next segment's first; the last node is
        // added after the loops. Three nodes give 2 * 24 + 1 = 49 samples.
        for (int k = 0; k < kPerSegment; ++k) {
          float u = static_cast<float>(k) / kPerSegment;
          float u2 = u * u, u3 = u2 * u;
          // Catmull-Rom spline: u = 0 gives p1 and u = 1 gives p2, so the curve passes through the
          // given points.
          Vec3 v = (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
          samples.push_back(v);
        }
      }
      samples.push_back(nodes.back());
    }
    float total = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
      if (i > 0) total += Vec3::distance(samples[i - 1], samples[i]);
      dist.push_back(total);
    }
  }

  void capture() override {
    start = get();
    build();
  }
  void apply(float e) override {
    // There is no path beyond its ends, so eases that overshoot are held there.
    e = clamp01(e);
    // A single sample or a path of zero length has no distance to travel, so the value stays at
    // the start until e reaches 1. The size test comes first because dist may be empty.
    if (samples.size() < 2 || dist.back() <= 0) {
      set(e >= 1 ? end() : start);
      return;
    }
    // Progress is measured in distance, not in points. With dist 0, 10, 40 and e = 0.5, d is 20, i
    // is 2 and u is 1/3.
    float d = e * dist.back();
    auto it = std::lower_bound(dist.begin(), dist.end(), d);
    // At d = 0 the search returns index 0; 1 is the least that has a sample before it.
    size_t i = static_cast<size_t>(std::max<long>(1, it - dist.begin()));
    i = std::min(i, samples.size() - 1);
    float segLen = dist[i] - dist[i - 1];
    // Repeated points make segments of no length, which must not be divided by.
    float u = segLen > 0 ? (d - dist[i - 1]) / segLen : 1;
    set(Vec3::lerp(samples[i - 1], samples[i], u));
  }
  void applyStart() override { set(start); }
  void applyEnd() override { set(end()); }
  bool setFrom(const detail::FromValue& v) override {
    if (!fromValue(v, start)) return false;
    set(start);
    // The first segment and all distances depend on the start, so the samples are made again.
    build();
    return true;
  }
};

// The clock starts here, so delay and duration count from creation and not from the first pass.
// The default ease is read now; changing it later leaves this tween alone.
std::shared_ptr<TweenState> makeState(Obj target, bool owned, std::unique_ptr<detail::Track> track, float seconds) {
  auto s = std::make_shared<TweenState>();
  s->target = target;
  s->owned = owned;
  s->track = std::move(track);
  s->created = clockNow();
  s->duration = toMicros(seconds);
  s->ease = Tweens::defaultEase();
  return s;
}

template <class T>
Tween startValue(Obj target, bool owned, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
  auto track = std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), to);
  return engine().module<Tweens>().add(makeState(target, owned, std::move(track), seconds));
}

// Wraps a getter and setter on an object as a tween owned by it. The lambdas keep the raw pointer,
// which holds up because step(), kill() and applyFrom() test targetGone() before touching the
// track. A null or destroyed object gives an empty handle.
template <class T>
Tween onObject(GameObject* o, const char* what, std::function<T(GameObject*)> get,
               std::function<void(GameObject*, T)> set, T to, float seconds) {
  if (!o || o->destroyed()) {
    log(std::string("tween: ") + what + " without a target");
    return {};
  }
  return startValue<T>(
      Obj(o), true, [o, get] { return get(o); }, [o, set](T v) { set(o, v); }, to, seconds);
}

struct TweenDefaults {
  Ease ease = Ease::OutQuad;
};
TweenDefaults& defaults() {
  static TweenDefaults d;
  return d;
}
// Registers a function with Statics that puts the default ease back to OutQuad.
const bool kDefaultsReset = Statics::add([] { defaults() = TweenDefaults{}; });

}  // namespace

// ---------------------------------------------------------------- Tween

void Tween::kill(bool complete) {
  auto s = s_;  // the callback may drop this handle
  if (!s || s->done) return;
  // With the target gone even a completing kill writes nothing and calls nothing.
  if (s->targetGone()) {
    s->done = true;
    return;
  }
  // Leaves the property at its last written value and skips the completion callback.
  if (!complete) {
    s->done = true;
    return;
  }
  // A tween still in its delay has no start yet, and an even Yoyo or an empty path needs one to
  // end on.
  beginIfNeeded(*s);
  finish(s);
}

bool Tween::isActive() const { return s_ && !s_->done && !s_->targetGone(); }
// Also true during the delay, since only a pause or an end counts against it.
bool Tween::isPlaying() const { return isActive() && !s_->paused; }
bool Tween::isComplete() const { return s_ && s_->completed; }

Tween Tween::setDelay(float seconds) {
  // Ignored once the tween has started, as moving the delay then would make its running time jump.
  if (s_ && !s_->started && !s_->done) s_->delay = toMicros(seconds);
  return *this;
}
Tween Tween::setEase(Ease e) {
  // May change in mid-run; the next step uses the new curve at the current progress.
  if (s_) s_->ease = e;
  return *this;
}
Tween Tween::setLoops(int loops, LoopType type) {
  if (s_) {
    // Any negative count means endless and 0 counts as 1.
    s_->loops = loops < 0 ? -1 : std::max(1, loops);
    s_->loopType = type;
  }
  return *this;
}

namespace {
// Common part of the from() overloads. An accepted value is written to the target immediately and
// replaces the reading at the first step; one of the wrong kind changes nothing and is logged.
void applyFrom(const std::shared_ptr<TweenState>& s, const detail::FromValue& v) {
  if (!s || s->done || s->targetGone() || !s->track) return;
  if (s->track->setFrom(v))
    s->hasFrom = true;
  else
    log("tween: from() value of the wrong kind ignored");
}
}  // namespace

Tween Tween::from(float v) {
  applyFrom(s_, v);
  return *this;
}
Tween Tween::from(Vec2 v) {
  applyFrom(s_, v);
  return *this;
}
Tween Tween::from(Vec3 v) {
  applyFrom(s_, v);
  return *this;
}
Tween Tween::from(Color v) {
  applyFrom(s_, v);
  return *this;
}
Tween Tween::onComplete(std::function<void()> fn) {
  // Ignored on an ended tween, whose callbacks would not be called any more.
  if (s_ && !s_->done) s_->onComplete = std::move(fn);
  return *this;
}
Tween Tween::onUpdate(std::function<void()> fn) {
  if (s_ && !s_->done) s_->onUpdate = std::move(fn);
  return *this;
}
Tween Tween::pause() {
  if (s_ && !s_->done && !s_->paused) {
    s_->paused = true;
    s_->pausedAt = clockNow();
  }
  return *this;
}
Tween Tween::play() {
  if (s_ && s_->paused) {
    s_->paused = false;
    // Adds the pause just ended to the total, so runTime() continues from where it stood.
    s_->pausedTotal += clockNow() - s_->pausedAt;
  }
  return *this;
}

float Tween::duration() const { return s_ ? static_cast<float>(s_->duration / 1e6) : 0; }
float Tween::delay() const { return s_ ? static_cast<float>(s_->delay / 1e6) : 0; }
Ease Tween::ease() const { return s_ ? s_->ease : Tweens::defaultEase(); }
// Time run without delay and pauses, 0 before the first step. A finite tween stops counting at
// duration times loops: 2 s with 3 loops gives at most 6.
float Tween::elapsed() const {
  if (!s_ || !s_->started) return 0;
  Micros t = s_->runTime(clockNow());
  if (s_->loops >= 0) t = std::min(t, s_->duration * std::max(1, s_->loops));
  return static_cast<float>(std::max<Micros>(0, t) / 1e6);
}

// ---------------------------------------------------------------- Tweens

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

// The list shares ownership of the state, so a tween goes on running after its handle is dropped.
Tween Tweens::add(std::shared_ptr<TweenState> s) {
  if (!s) return {};
  list_.push_back(s);
  return Tween(std::move(s));
}

void Tweens::animate(double) {
  // A callback that calls animate() again must not step the tweens a second time within the pass.
  if (inPass_) return;
  inPass_ = true;
  // One reading for the whole pass keeps tweens created together in step with each other.
  Micros now = clockNow();
  // Tweens asked for during the pass (in callbacks) wait for the next one.
  auto batch = list_;
  for (auto& s : batch) step(s, now);
  // Removal waits until the callbacks are over, and goes through list_ itself so that tweens added
  // meanwhile are kept.
  list_.erase(std::remove_if(list_.begin(), list_.end(), [](auto& s) { return s->done; }), list_.end());
  inPass_ = false;
}

size_t Tweens::activeCount() const {
  return static_cast<size_t>(std::count_if(list_.begin(), list_.end(), [](auto& s) { return !s->done && !s->targetGone(); }));
}

int Tweens::killTweensOf(const GameObject* o, bool complete) {
  if (!o) return 0;
  // Works on a copy, because completion callbacks may start tweens and so change list_.
  auto batch = list_;
  int n = 0;
  for (auto& s : batch)
    if (!s->done && s->owned && s->target.get() == o) {
      Tween(s).kill(complete);
      ++n;
    }
  return n;
}

Ease Tweens::defaultEase() { return defaults().ease; }

// ---------------------------------------------------------------- starters

Tween tweenLocalMove(GameObject* o, Vec3 to, float seconds) {
  return onObject<Vec3>(
      o, "local move", [](GameObject* g) { return g->localPosition(); },
      [](GameObject* g, Vec3 v) { g->setLocalPosition(v); }, to, seconds);
}

Tween tweenMove(GameObject* o, Vec3 to, float seconds) {
  return onObject<Vec3>(
      o, "move", [](GameObject* g) { return g->position(); }, [](GameObject* g, Vec3 v) { g->setPosition(v); }, to,
      seconds);
}

Tween tweenAnchorPos(GameObject* o, Vec2 to, float seconds) {
  return onObject<Vec2>(
      o, "anchored position", [](GameObject* g) { return g->anchoredPosition(); },
      [](GameObject* g, Vec2 v) { g->setAnchoredPosition(v); }, to, seconds);
}

Tween tweenScale(GameObject* o, Vec3 to, float seconds) {
  return onObject<Vec3>(
      o, "scale", [](GameObject* g) { return g->localScale(); }, [](GameObject* g, Vec3 v) { g->setLocalScale(v); },
      to, seconds);
}

// Blends the three angles as plain numbers, so a turn from 350 to 10 goes back through 180 rather
// than on through 360.
Tween tweenRotate(GameObject* o, Vec3 euler, float seconds) {
  return onObject<Vec3>(
      o, "rotation",
      [](GameObject* g) {
        Vec3 e = g->localEuler();
        return Vec3{e.x, e.y, g->rotationZ()};
      },
      [](GameObject* g, Vec3 v) {
        Vec3 e = g->localEuler();
        // Sets x and y while passing the current z through; z is then written by setRotationZ,
        // matching how the getter reads it.
        g->setLocalEuler({v.x, v.y, e.z});
        g->setRotationZ(v.z);
      },
      euler, seconds);
}

// An empty owner is allowed: the tween then runs until it finishes or is killed, and the caller
// must keep whatever get and set use alive for that long.
Tween tweenFloat(Obj owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  if (!get || !set) {
    log("tween: float without getter or setter");
    return {};
  }
  bool owned = static_cast<bool>(owner);
  return startValue<float>(owner, owned, std::move(get), std::move(set), to, seconds);
}

Tween tweenColor(Obj owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
  if (!get || !set) {
    log("tween: colour without getter or setter");
    return {};
  }
  bool owned = static_cast<bool>(owner);
  return startValue<Color>(owner, owned, std::move(get), std::move(set), to, seconds);
}

Tween tweenAlpha(Obj owner, std::function<Color()> get, std::function<void(Color)> set, float to, float seconds) {
  if (!get || !set) {
    log("tween: alpha without getter or setter");
    return {};
  }
  bool owned = static_cast<bool>(owner);
  auto g = [get] { return get().a; };
  // Reads the colour anew at each write, so changes made to red, green and blue during the fade
  // are kept.
  auto s = [get, set](float a) {
    Color c = get();
    c.a = a;
    set(c);
  };
  return startValue<float>(owner, owned, g, s, to, seconds);
}

namespace {
// Like onObject, but with a PathTrack; local decides whether points are read and written as local
// or world positions. The object owns the tween, which covers the raw pointer in the lambdas.
Tween path(GameObject* o, std::vector<Vec3> points, float seconds, PathType type, bool local) {
  if (!o || o->destroyed()) {
    log("tween: path without a target");
    return {};
  }
  std::function<Vec3()> get = local ? std::function<Vec3()>([o] { return o->localPosition(); })
                                    : std::function<Vec3()>([o] { return o->position(); });
  std::function<void(Vec3)> set = local ? std::function<void(Vec3)>([o](Vec3 v) { o->setLocalPosition(v); })
                                        : std::function<void(Vec3)>([o](Vec3 v) { o->setPosition(v); });
  auto track = std::make_unique<PathTrack>(std::move(get), std::move(set), std::move(points), type);
  return engine().module<Tweens>().add(makeState(Obj(o), true, std::move(track), seconds));
}
}  // namespace

Tween tweenLocalPath(GameObject* o, std::vector<Vec3> points, float seconds, PathType type) {
  return path(o, std::move(points), seconds, type, true);
}

// A tween with no track and zero duration: the first step after the delay goes straight to
// finish(), which calls fn. Nothing owns it, so only its handle can cancel it.
Tween tweenDelayedCall(float seconds, std::function<void()> fn) {
  auto s = makeState(Obj(), false, nullptr, 0);
  s->delay = toMicros(seconds);
  s->onComplete = std::move(fn);
  return engine().module<Tweens>().add(std::move(s));
}

// Ready once the tween is done, its target is destroyed or the handle was empty. The result is
// true only for a tween that completed, not for one killed midway. The lambdas hold the state, so
// the handle may be dropped while waiting.
ValueAwaiter<bool> waitForCompletion(Tween t) {
  auto s = t.state();
  return ValueAwaiter<bool>([s] { return !s || s->done || s->targetGone(); },
                            [s] { return s && s->completed; });
}

}  // namespace plat
