#pragma once
// Tweens: move one property of one object to an end value over a number of seconds of game time.
//
//   plat::tweenLocalMove(panel, {0, 120, 0}, 0.2f).setDelay(0.05f).setEase(plat::Ease::Linear);
//   plat::tweenScale(cover, plat::Vec3::one(), 0.4f).onComplete([this] { mostra(); });
//   co_await plat::waitForCompletion(plat::tweenAlpha(img, get, set, 0, 0.3f));
//
// A tween reads its start value from the target when its delay is over (or takes the value given
// to from(), which is written at once), and writes the end value exactly in the animate pass of the
// first frame at or after its end time; its completion callback runs in that same pass. Time is the
// engine's clock: a tween asked for at game time T with delay d and duration s ends at T + d + s.
// A zero duration ends in the next animate pass.
//
// A tween belongs to the library, not to whoever asked for it: it runs to its end when the sequence
// or component that started it has ended, and while its target is switched off. Only destroying the
// target (the object, or the owner given to tweenFloat/tweenColor) ends it, without its callback.
// Killing a tween, also from inside any tween's callback, is safe.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace plat {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased fraction for t in [0, 1]; every ease gives exactly 0 at 0 and 1 at 1 (Back and Elastic
// overshoot in between). t is clamped.
float easeValue(Ease e, float t);
const char* easeName(Ease e);

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

namespace detail {
struct TweenState;
}

// A handle to a running (or finished) tween. Copies name the same tween; an empty handle ignores
// every call. Setters return the handle so calls chain.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> s) : s_(std::move(s)) {}

  // Ends the tween now. With complete, it first writes its end value and runs its callback.
  void kill(bool complete = false);
  // Not yet ended (waiting for its delay, running, or paused).
  bool isActive() const;
  // Active and not paused (also during the delay).
  bool isPlaying() const;
  // Ended by reaching its end (or by kill(true)); false while active and after a plain kill.
  bool isComplete() const;

  // Seconds before the tween starts, counted from the moment it was asked for. Ignored once the
  // tween has started.
  Tween setDelay(float seconds);
  Tween setEase(Ease e);
  // Number of plays (1 by default); -1 repeats without end. Yoyo plays every other loop backwards.
  Tween setLoops(int loops, LoopType type = LoopType::Restart);
  // The start value instead of the target's present value; written to the target at once.
  Tween from(float v);
  Tween from(Vec2 v);
  Tween from(Vec3 v);
  Tween from(Color v);
  Tween onComplete(std::function<void()> fn);
  // Runs after every value the tween writes.
  Tween onUpdate(std::function<void()> fn);
  Tween pause();
  Tween play();

  float duration() const;
  float delay() const;
  Ease ease() const;
  // Seconds into the tween, delay excluded, loops included (0 before it starts).
  float elapsed() const;
  bool valid() const { return static_cast<bool>(s_); }
  explicit operator bool() const { return valid(); }
  bool operator==(const Tween& o) const { return s_ == o.s_; }
  const std::shared_ptr<detail::TweenState>& state() const { return s_; }

 private:
  std::shared_ptr<detail::TweenState> s_;
};

// The library: keeps the active tweens and advances them in the animate phase.
class Tweens : public Module {
 public:
  Tweens();
  ~Tweens() override;
  void animate(double dt) override;
  int rank() const override { return 1; }

  // Adds a tween built by one of the starters below (they call it).
  Tween add(std::shared_ptr<detail::TweenState> s);
  // Active tweens (killed and finished ones leave at the end of the pass that ended them).
  size_t activeCount() const;
  // Kills every tween whose target is `o` (or owner, for tweenFloat/tweenColor). Returns how many.
  int killTweensOf(const GameObject* o, bool complete = false);

  // The ease of a tween that is given none (process-wide; OutQuad unless changed).
  static Ease defaultEase();

 private:
  std::vector<std::shared_ptr<detail::TweenState>> list_;
  bool inPass_ = false;
};

// --- starters; a null target gives an empty handle (and a log line) ---
Tween tweenLocalMove(GameObject* o, Vec3 to, float seconds);
Tween tweenMove(GameObject* o, Vec3 to, float seconds);  // world position
Tween tweenAnchorPos(GameObject* o, Vec2 to, float seconds);
Tween tweenScale(GameObject* o, Vec3 to, float seconds);  // local scale
// Rotation in the scene (degrees): z is the world z rotation, x and y the local angles. The angles
// move straight from their present values to `euler` (no wrap to the shorter way).
Tween tweenRotate(GameObject* o, Vec3 euler, float seconds);
// Any real property (alpha, fill amount, a slider...). `owner` is the object whose destruction
// ends the tween; an empty owner never ends it early.
Tween tweenFloat(Obj owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween tweenColor(Obj owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
// The alpha of a colour property; r, g and b are left as they are at every step.
Tween tweenAlpha(Obj owner, std::function<Color()> get, std::function<void(Color)> set, float to, float seconds);
// Through `points` from the present position (world, or local for tweenLocalPath), at an even
// speed along the straight segments (Linear) or along a Catmull-Rom curve through every point.
Tween tweenLocalPath(GameObject* o, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
// Waits seconds, then runs its callback (a timer on the tween clock).
Tween tweenDelayedCall(float seconds, std::function<void()> fn);

// Awaits the end of a tween: true when it reached its end, false when it was killed or its target
// destroyed. An empty handle is ready at once with false.
ValueAwaiter<bool> waitForCompletion(Tween t);

}  // namespace plat
