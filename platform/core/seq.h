#pragma once
// Timed step sequences: C++20 coroutines started on a component and owned by it.
//
//   plat::Seq Menu::abre() {
//     painel->setActive(true);          // runs inside start()
//     co_await plat::wait(0.5);         // resumes at the first frame at or after the due time
//     auto r = co_await plat::http().get(url);
//   }
//   start(abre());
//
// A sequence ends, and never resumes, when its component's object is switched off or destroyed or
// its scene unloaded. A fault (exception) inside a sequence ends that sequence only and is logged.
// Rules for g++ 12: no capturing coroutine lambdas, parameters by value, no co_await inside ?: or
// initialiser lists.
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

class Component;
struct SeqTask;
using Micros = int64_t;

class Seq {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(handle_type h) noexcept;
    void await_resume() noexcept {}
  };
  struct promise_type {
    std::coroutine_handle<> continuation;  // the parent sequence when awaited as a child
    Seq get_return_object() { return Seq(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Seq() = default;
  explicit Seq(handle_type h) : h_(h) {}
  Seq(Seq&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Seq& operator=(Seq&& o) noexcept;
  Seq(const Seq&) = delete;
  Seq& operator=(const Seq&) = delete;
  ~Seq();

  // Awaiting a sequence runs it as a child: its first step runs at once, and the parent resumes
  // when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() noexcept {}

  handle_type release() {
    auto h = h_;
    h_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(h_); }

 private:
  handle_type h_;
};

// What a suspended sequence waits for.
struct WaitSpec {
  enum Kind { Time, NextFrame, Until, EndOfFrame } kind = NextFrame;
  Micros due = 0;
  std::function<bool()> pred;
};

// The awaitables. Each suspends at least until the next frame (end-of-frame waits: until the end
// of the current frame when asked before it).
struct WaitAwaiter {
  WaitSpec what;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};
WaitAwaiter wait(double seconds);
WaitAwaiter nextFrame();
WaitAwaiter endOfFrame();
WaitAwaiter until(std::function<bool()> pred);

// Awaits something that becomes ready and then yields a value. `cancel` runs when the sequence
// ends before the value was read (the request is then never read).
template <class R>
struct ValueAwaiter {
  std::function<bool()> ready;
  std::function<R()> value;
  std::function<void()> cancel;
  bool resumed = false;
  ValueAwaiter(std::function<bool()> r, std::function<R()> v, std::function<void()> c = {})
      : ready(std::move(r)), value(std::move(v)), cancel(std::move(c)) {}
  ValueAwaiter(ValueAwaiter&& o) noexcept
      : ready(std::move(o.ready)), value(std::move(o.value)), cancel(std::move(o.cancel)), resumed(o.resumed) {
    o.resumed = true;
  }
  ~ValueAwaiter() {
    if (!resumed && cancel) cancel();
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { WaitAwaiter{WaitSpec{WaitSpec::Until, 0, ready}}.await_suspend(h); }
  R await_resume() {
    resumed = true;
    return value();
  }
};

// A running sequence: the scheduler's record of one top-level coroutine.
struct SeqTask {
  uint64_t id = 0;
  std::coroutine_handle<> top;
  std::coroutine_handle<> resumeAt;
  Component* owner = nullptr;
  WaitSpec wait;
  uint64_t serial = 0;     // suspension order
  int64_t suspendFrame = 0;
  bool running = false;
  bool dead = false;
  bool enqueued = false;
  bool failed = false;
};

class Scheduler {
 public:
  ~Scheduler();
  uint64_t start(Component* owner, Seq seq);
  void stop(uint64_t id);
  void killOwnedBy(Component* c);
  // The sequence pass of a frame; then the end-of-frame pass.
  void runDue(int64_t frame, Micros now);
  void runEndOfFrame(int64_t frame);
  // Sequences that have not ended (an ended one may still hold its place in a wait list a while).
  size_t alive() const;
  size_t suspended() const;
  void clear();

  // Used by the awaitables.
  static SeqTask* current();
  void suspendCurrent(std::coroutine_handle<> h, WaitSpec what);

 private:
  void resume(SeqTask* t);
  void finish(SeqTask* t);
  void kill(SeqTask* t);
  uint64_t nextId_ = 1;
  uint64_t nextSerial_ = 1;
  std::unordered_map<uint64_t, std::unique_ptr<SeqTask>> tasks_;
  std::vector<SeqTask*> waiting_;     // frame and condition waits, by suspension order
  std::vector<SeqTask*> timed_;       // time waits: a heap, the earliest due (then suspension) first
  size_t deadTimed_ = 0;              // entries of timed_ whose sequence has ended
  std::vector<SeqTask*> endOfFrame_;  // by suspension order
  // The lists being run this frame; kept between frames so that no frame allocates for them.
  std::vector<SeqTask*> runningWaits_, runningEnds_, ready_, notYet_, merged_;
  void dropDeadTimed();
  bool inEndOfFrame_ = false;
  int64_t frame_ = 0;
};

}  // namespace plat
