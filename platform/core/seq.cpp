/*
 * Runs coroutines as step sequences on a scheduler. Starting a Seq moves its handle into a SeqTask
 * and runs the first step; a wait then files that task in a heap or a list, and the two frame
 * passes take it out and resume it. The task whose step is running sits in g_current, where the
 * awaitables and the fault handler find it. The wait lists hold raw pointers, so an ended task
 * keeps its record until its entry is taken out.
 */
#include "platform/core/seq.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace plat {

namespace {
SeqTask* g_current = nullptr;
}

// ---------------------------------------------------------------- Seq

Seq& Seq::operator=(Seq&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Seq::~Seq() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Seq::await_suspend(std::coroutine_handle<> parent) noexcept {
  h_.promise().continuation = parent;
  return h_;  // the child's first step runs now
}

std::coroutine_handle<> Seq::FinalAwaiter::await_suspend(handle_type h) noexcept {
  auto cont = h.promise().continuation;
  SeqTask* t = g_current;
  // A child that ends passes control straight to its parent. When the task has failed or died,
  // control returns to Scheduler::resume instead, which finishes the whole task, so a child's
  // fault also ends its parents.
  if (cont && !(t && (t->failed || t->dead))) {
    if (t) t->resumeAt = cont;
    return cont;
  }
  return std::noop_coroutine();
}

void Seq::promise_type::unhandled_exception() {
  std::string what = "unknown fault";
  try {
    // Rethrowing is how the handler learns the exception's type; nothing escapes, so the coroutine
    // goes on to its final suspend with the task marked failed.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  log("sequence ended by a fault: " + what);
  if (g_current) g_current->failed = true;
}

// ---------------------------------------------------------------- awaitables

WaitAwaiter wait(double seconds) {
  WaitSpec s;
  s.kind = WaitSpec::Time;
  Micros d = std::isfinite(seconds) && seconds > 0 ? static_cast<Micros>(std::llround(seconds * 1e6)) : 0;
  // A tiny positive wait still gets a due time after now: 0.0000001 s rounds to 0 microseconds and
  // becomes 1.
  if (seconds > 0 && d == 0) d = 1;
  s.due = (Engine::exists() ? engine().now() : 0) + d;
  return WaitAwaiter{std::move(s)};
}
WaitAwaiter nextFrame() { return WaitAwaiter{WaitSpec{WaitSpec::NextFrame, 0, {}}}; }
WaitAwaiter endOfFrame() { return WaitAwaiter{WaitSpec{WaitSpec::EndOfFrame, 0, {}}}; }
WaitAwaiter until(std::function<bool()> pred) { return WaitAwaiter{WaitSpec{WaitSpec::Until, 0, std::move(pred)}}; }

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) { engine().scheduler().suspendCurrent(h, std::move(what)); }

// ---------------------------------------------------------------- Scheduler

namespace {
// Heap order of the time waits: the one due first on top, suspension order among equal times.
bool laterDue(const SeqTask* a, const SeqTask* b) {
  // The standard heap puts the greatest element on top, so the comparison is reversed: with dues 3
  // and 5, the task due at 3 surfaces.
  return a->wait.due != b->wait.due ? a->wait.due > b->wait.due : a->serial > b->serial;
}
bool bySerial(const SeqTask* a, const SeqTask* b) { return a->serial < b->serial; }
}  // namespace

Scheduler::~Scheduler() { clear(); }

SeqTask* Scheduler::current() { return g_current; }

uint64_t Scheduler::start(Component* owner, Seq seq) {
  if (!seq.valid()) return 0;
  if (owner && (owner->destroyed() || !owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
    log("sequence not started: object " + (owner->gameObject() ? owner->gameObject()->name() : std::string("?")) +
        " is inactive");
    return 0;  // the Seq's destructor frees the coroutine
  }
  auto task = std::make_unique<SeqTask>();
  SeqTask* t = task.get();
  t->id = nextId_++;
  t->owner = owner;
  t->top = seq.release();
  t->resumeAt = t->top;
  tasks_[t->id] = std::move(task);
  if (owner) owner->tasks_.push_back(t);
  // Copied because the first step may run to its end, and resume then frees the record; the lookup
  // below goes by id for the same reason.
  uint64_t id = t->id;
  resume(t);
  return tasks_.count(id) && !tasks_[id]->dead ? id : 0;
}

void Scheduler::resume(SeqTask* t) {
  // A step may start another sequence, which nests a resume inside this one; the outer task
  // becomes current again afterwards.
  SeqTask* prev = g_current;
  g_current = t;
  t->running = true;
  t->resumeAt.resume();
  t->running = false;
  g_current = prev;
  if (t->dead || t->failed || t->top.done()) finish(t);
}

// Can run twice for one task: the first call marks it dead and detaches it from its owner, and a
// later one frees what a running step or a wait list still held.
void Scheduler::finish(SeqTask* t) {
  if (!t->dead && t->enqueued && t->wait.kind == WaitSpec::Time) ++deadTimed_;
  if (t->owner) {
    auto& v = t->owner->tasks_;
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
    t->owner = nullptr;
  }
  t->dead = true;
  if (t->running) return;  // freed once its step returns
  if (t->top) {
    auto h = t->top;
    // Cleared before the frame is destroyed, so a destructor that stops this same sequence finds
    // it dead without a handle, and kill returns.
    t->top = {};
    // Destroying the frame runs the destructors of its locals, which may end other sequences.
    SeqTask* prev = g_current;
    g_current = nullptr;
    h.destroy();
    g_current = prev;
  }
  if (!t->enqueued) tasks_.erase(t->id);
}

void Scheduler::kill(SeqTask* t) {
  if (t->dead && !t->top) return;
  finish(t);
}

void Scheduler::stop(uint64_t id) {
  auto it = tasks_.find(id);
  if (it != tasks_.end()) kill(it->second.get());
}

void Scheduler::killOwnedBy(Component* c) {
  // Iterates over a copy, since finish erases each task from the owner's own list.
  auto list = c->tasks_;
  for (SeqTask* t : list) kill(t);
  c->tasks_.clear();
}

void Scheduler::suspendCurrent(std::coroutine_handle<> h, WaitSpec what) {
  SeqTask* t = g_current;
  if (!t) {
    log("a wait was awaited outside a running sequence; it never resumes");
    return;
  }
  // The handle may belong to a nested child, so the next resume enters the innermost coroutine
  // directly rather than the top one.
  t->resumeAt = h;
  t->wait = std::move(what);
  t->serial = nextSerial_++;
  t->suspendFrame = Engine::exists() ? engine().frameCount() : 0;
  t->enqueued = true;
  if (t->wait.kind == WaitSpec::EndOfFrame) {
    endOfFrame_.push_back(t);
  } else if (t->wait.kind == WaitSpec::Time) {
    if (t->dead) ++deadTimed_;  // ended during its own step: leaves with the next pass
    timed_.push_back(t);
    std::push_heap(timed_.begin(), timed_.end(), laterDue);
  } else {
    waiting_.push_back(t);
  }
}

size_t Scheduler::alive() const {
  size_t n = 0;
  for (auto& [id, t] : tasks_) n += t->dead ? 0 : 1;
  return n;
}

size_t Scheduler::suspended() const {
  size_t n = 0;
  for (auto& [id, t] : tasks_)
    if (t->enqueued && !t->dead) ++n;
  return n;
}

void Scheduler::runDue(int64_t frame, Micros now) {
  frame_ = frame;
  // Time waits that fell due, from the heap: the others are not looked at.
  std::vector<SeqTask*>& ready = ready_;
  ready.clear();
  notYet_.clear();
  while (!timed_.empty() && timed_.front()->wait.due <= now) {
    std::pop_heap(timed_.begin(), timed_.end(), laterDue);
    SeqTask* t = timed_.back();
    timed_.pop_back();
    if (t->dead) {
      --deadTimed_;
      t->enqueued = false;
      finish(t);
    } else if (t->suspendFrame < frame) {
      ready.push_back(t);
    } else {
      notYet_.push_back(t);  // suspended in this frame: never resumed in the same frame
    }
  }
  // Put back only after the loop; pushed back inside it, a due entry would return to the top and
  // be popped forever.
  for (SeqTask* t : notYet_) {
    timed_.push_back(t);
    std::push_heap(timed_.begin(), timed_.end(), laterDue);
  }
  const size_t fromTimed = ready.size();

  std::vector<SeqTask*>& old = runningWaits_;
  old.clear();
  // Swapped out first, so a wait added while conditions run or sequences resume lands in waiting_
  // and not in the list being walked.
  old.swap(waiting_);
  for (SeqTask* t : old) {
    if (t->dead) {
      t->enqueued = false;
      finish(t);
      continue;
    }
    bool ok = false;
    if (t->suspendFrame < frame) {
      switch (t->wait.kind) {
        case WaitSpec::NextFrame: ok = true; break;
        case WaitSpec::Time: ok = now >= t->wait.due; break;
        case WaitSpec::Until:
          try {
            ok = !t->wait.pred || t->wait.pred();
          } catch (...) {
            log("sequence ended: its wait condition failed");
            // Clearing enqueued before finish lets it free the record, as this entry has already
            // left the list.
            t->enqueued = false;
            finish(t);
            continue;
          }
          break;
        case WaitSpec::EndOfFrame: ok = true; break;
      }
    }
    if (ok)
      ready.push_back(t);
    else
      waiting_.push_back(t);
  }
  // Every due sequence resumes in the order it suspended.
  // (Merged into a kept list: an in-place merge would ask for a buffer every frame.)
  std::sort(ready.begin(), ready.begin() + static_cast<long>(fromTimed), bySerial);
  // Both parts are sorted by serial, so a merge is enough: timed 4, 9 and others 5, 7 resume as 4,
  // 5, 7, 9.
  if (fromTimed > 0 && fromTimed < ready.size()) {
    merged_.clear();
    std::merge(ready.begin(), ready.begin() + static_cast<long>(fromTimed), ready.begin() + static_cast<long>(fromTimed),
               ready.end(), std::back_inserter(merged_), bySerial);
    ready.swap(merged_);
  }
  for (SeqTask* t : ready) {
    t->enqueued = false;
    // Checked at its turn, because a sequence resumed earlier in this loop may have ended this
    // one.
    if (t->dead) {
      finish(t);
      continue;
    }
    resume(t);
  }
  // Sweeps only when the dead are more than half the heap: 65 dead of 129 entries triggers it, 65
  // of 130 does not.
  if (deadTimed_ > 64 && deadTimed_ * 2 > timed_.size()) dropDeadTimed();
}

// Sequences that ended while waiting for a distant time leave the heap at once, when they are many.
void Scheduler::dropDeadTimed() {
  std::vector<SeqTask*> dead;
  auto keep = std::remove_if(timed_.begin(), timed_.end(), [&dead](SeqTask* t) {
    if (!t->dead) return false;
    // Collected separately because remove_if leaves the tail's contents unspecified; the records
    // are freed after the heap has dropped them.
    dead.push_back(t);
    return true;
  });
  timed_.erase(keep, timed_.end());
  std::make_heap(timed_.begin(), timed_.end(), laterDue);
  deadTimed_ = 0;
  for (SeqTask* t : dead) {
    t->enqueued = false;
    finish(t);
  }
}

void Scheduler::runEndOfFrame(int64_t /*frame*/) {
  std::vector<SeqTask*>& old = runningEnds_;
  old.clear();
  // A sequence that awaits the end of the frame again during this pass goes into the emptied list
  // and waits for the next pass.
  old.swap(endOfFrame_);
  for (SeqTask* t : old) {
    t->enqueued = false;
    if (t->dead) {
      finish(t);
      continue;
    }
    resume(t);
  }
}

void Scheduler::clear() {
  waiting_.clear();
  timed_.clear();
  deadTimed_ = 0;
  endOfFrame_.clear();
  while (!tasks_.empty()) {
    // Takes the first task afresh each round, since destroying a frame can run destructors that
    // end other sequences and invalidate an iterator.
    SeqTask* t = tasks_.begin()->second.get();
    t->enqueued = false;
    t->running = false;
    uint64_t id = t->id;
    finish(t);
    tasks_.erase(id);
  }
}

}  // namespace plat
