// Timed step sequences: when they resume, in what order, and how they end with their owner.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

using namespace plat;

namespace {

struct Trace {
  std::vector<std::string> steps;
};

struct Stepper : Component {
  // Has to be set before a sequence starts, because the first step already writes to it inside the
  // start call.
  Trace* trace = nullptr;
  std::string tag = "s";
  Seq waits(double first, double second) {
    trace->steps.push_back(tag + ":0");
    co_await wait(first);
    trace->steps.push_back(tag + ":1");
    co_await wait(second);
    trace->steps.push_back(tag + ":2");
  }
  Seq child() {
    trace->steps.push_back("child:0");
    co_await wait(0.1);
    trace->steps.push_back("child:1");
  }
  Seq parentOfChild() {
    trace->steps.push_back("parent:0");
    // The child's first step runs at once, within this expression. The parent goes on after the
    // child's last step.
    co_await child();
    trace->steps.push_back("parent:1");
  }
  Seq switchesSelfOff() {
    trace->steps.push_back("off:0");
    // This ends the sequence but does not interrupt it: the code runs on to the next co_await and
    // stops there for good.
    gameObject()->setActive(false);
    trace->steps.push_back("off:still-in-step");
    co_await wait(0.1);
    trace->steps.push_back("off:resumed");
  }
  Seq throws() {
    trace->steps.push_back("throw:0");
    // Moves the throw out of the start call and into a step the scheduler resumes, where there is
    // no caller of start to catch it.
    co_await nextFrame();
    throw std::runtime_error("boom");
  }
  Seq destroysSelf() {
    trace->steps.push_back("destroy:0");
    // Memory is freed at the end of a frame and not here, so the rest of this step may still use
    // the object.
    engine().destroy(gameObject());
    co_await wait(0.05);
    trace->steps.push_back("destroy:resumed");
  }
};

class SeqTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs again each time a test loads S, which points stepper and other at the new objects. It
    // captures the fixture, so the registry must be emptied before the fixture goes away.
    Registry::addScene("S", [this](Scene& s) {
      auto* root = s.create("root");
      auto* a = s.create("a", root);
      stepper = a->add<Stepper>();
      stepper->trace = &trace;
      // Sits on a root of its own, so ending a or its parent leaves this one running.
      other = s.create("b")->add<Stepper>();
      other->trace = &trace;
      other->tag = "o";
    });
    eng.loadSceneNow("S");
  }
  void TearDown() override {
    Registry::clear();
    Statics::resetAll();
  }
  Engine eng;
  Trace trace;
  Stepper* stepper = nullptr;
  Stepper* other = nullptr;
};

TEST_F(SeqTest, FirstStepRunsInsideStartAndTinyWaitResumesNextFrame) {
  // 10 nanoseconds is less than the microsecond frames are counted in. Even if it rounds down to
  // zero, the wait has to suspend until the next frame.
  stepper->start(stepper->waits(0.00000001, 0));
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"s:0"}));
  eng.frame(20000);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"s:0", "s:1"}));
  eng.frame(20000);  // wait(0) still waits for the next frame
  EXPECT_EQ(trace.steps.back(), "s:2");
}

// A component that starts a sequence from its Update, in its first frame: the sequence's waits
// were asked inside that frame and resume no sooner than the next one.
struct StartsInUpdate : Component {
  Trace* trace = nullptr;
  bool porTempo = true;  // wait(0), or nextFrame()
  bool feito = false;
  Seq passos() {
    trace->steps.push_back("0");
    if (porTempo) co_await wait(0.0);
    else co_await nextFrame();
    trace->steps.push_back("1");
  }
  void Update() override {
    if (feito) return;
    // Set before the start, so that later updates do not begin another sequence.
    feito = true;
    start(passos());
  }
};

TEST_F(SeqTest, AWaitAskedDuringAnUpdateResumesInTheNextFrame) {
  for (bool porTempo : {true, false}) {
    SCOPED_TRACE(porTempo ? "wait(0)" : "nextFrame()");
    trace.steps.clear();
    eng.frame(20000);
    auto* c = eng.find("b")->add<StartsInUpdate>();
    c->trace = &trace;
    c->porTempo = porTempo;
    eng.frame(20000);  // the sequence starts in this frame's updates
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"0"}));
    eng.frame(20000);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"0", "1"}));
    // Removes just this component, so that the next round's trace comes from the new one alone.
    eng.destroy(c);
  }
}

TEST_F(SeqTest, WaitResumesAtFirstFrameAtOrAfterDueTime) {
  // Moves the clock off its start, so the 50 ms have to be counted from the call and not from time
  // zero.
  eng.frame(20000);
  stepper->start(stepper->waits(0.05, 1));
  eng.frame(20000);  // +20 ms
  eng.frame(20000);  // +40 ms
  EXPECT_EQ(trace.steps.size(), 1u);
  eng.frame(20000);  // +60 ms >= 50 ms
  EXPECT_EQ(trace.steps.size(), 2u);
}

TEST_F(SeqTest, EqualWaitsResumeInSuspensionOrder) {
  other->start(other->waits(0.1, 0.1));
  // Started second although its object was created first, so the expected order can come from the
  // suspensions alone. Five frames reach the first waits but not the second.
  stepper->start(stepper->waits(0.1, 0.1));
  eng.runFrames(5);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"o:0", "s:0", "o:1", "s:1"}));
}

// Every way a sequence's owner can end: none resumes afterwards.
TEST_F(SeqTest, EndedOwnerNeverResumes) {
  // The actions read stepper and look up objects when they are called, so they act on the scene
  // loaded for their own round.
  const std::vector<std::pair<std::string, std::function<void()>>> ends = {
      {"object switched off", [&] { stepper->gameObject()->setActive(false); }},
      {"parent switched off", [&] { eng.find("root")->setActive(false); }},
      {"object destroyed", [&] { eng.destroy(stepper->gameObject()); }},
      {"parent destroyed", [&] { eng.destroy(eng.find("root")); }},
      {"scene unloaded", [&] { eng.unloadScene("S"); }},
      {"stopped", [&] { stepper->stopAll(); }},
  };
  for (auto& [name, end] : ends) {
    SCOPED_TRACE(name);
    eng.loadSceneNow("S");  // alone: a fresh scene
    trace.steps.clear();
    stepper->start(stepper->waits(0.1, 0.1));
    eng.frame(20000);
    // One frame of 20 ms has passed, so the sequence is still in its 100 ms wait when its owner
    // ends.
    end();
    eng.runFrames(20);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"s:0"}));
    // A missing trace line would also fit a sequence that stays suspended, so the scheduler is
    // asked too.
    EXPECT_EQ(eng.scheduler().alive(), 0u);
  }
}

TEST_F(SeqTest, OwnerEndedWhileChildRunsEndsBoth) {
  stepper->start(stepper->parentOfChild());
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"parent:0", "child:0"}));
  stepper->gameObject()->setActive(false);
  eng.runFrames(20);
  EXPECT_EQ(trace.steps.size(), 2u);
  // Zero covers both: the child that was waiting and the parent that was waiting for the child.
  EXPECT_EQ(eng.scheduler().alive(), 0u);
}

TEST_F(SeqTest, ChildResumesParentWhenItEnds) {
  stepper->start(stepper->parentOfChild());
  eng.runFrames(10);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"parent:0", "child:0", "child:1", "parent:1"}));
  EXPECT_EQ(eng.scheduler().alive(), 0u);
}

TEST_F(SeqTest, ObjectSwitchingItselfOffFinishesStepButNeverResumes) {
  stepper->start(stepper->switchesSelfOff());
  eng.runFrames(20);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"off:0", "off:still-in-step"}));
  EXPECT_EQ(eng.scheduler().alive(), 0u);
}

TEST_F(SeqTest, ObjectDestroyingItselfInsideItsStep) {
  stepper->start(stepper->destroysSelf());
  eng.runFrames(20);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"destroy:0"}));
  EXPECT_EQ(eng.find("a"), nullptr);
}

TEST_F(SeqTest, FaultEndsOnlyThatSequenceAndIsLogged) {
  clearLog();
  stepper->start(stepper->throws());
  other->start(other->waits(0.1, 0.1));
  // Long enough for both of the other sequence's waits, whose last line shows that the scheduler
  // kept working after the fault.
  eng.runFrames(20);
  EXPECT_TRUE(logContains("boom"));
  EXPECT_EQ(trace.steps.back(), "o:2");
}

TEST_F(SeqTest, StartOnInactiveObjectDoesNothing) {
  stepper->gameObject()->setActive(false);
  // Calling waits() runs none of its body, since the first step belongs to start. On an inactive
  // object start returns 0 and drops the sequence, so not even "s:0" is traced.
  EXPECT_EQ(stepper->start(stepper->waits(0.1, 0.1)), 0u);
  EXPECT_TRUE(trace.steps.empty());
}

TEST_F(SeqTest, UntilAndEndOfFrame) {
  struct W : Component {
    bool flag = false;
    std::vector<std::string>* out = nullptr;
    Seq run() {
      co_await until([this] { return flag; });
      out->push_back("until");
      co_await endOfFrame();
      out->push_back("eof");
    }
  };
  auto* w = eng.find("b")->add<W>();
  w->out = &trace.steps;
  w->start(w->run());
  eng.runFrames(3);
  EXPECT_TRUE(trace.steps.empty());
  w->flag = true;
  eng.frame(20000);
  // The condition is met during the frame, and the wait for the end of a frame asked there ends
  // with that same frame, not with the next.
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"until", "eof"}));  // same frame's end
}

// Due sequences resume in the order they suspended, whatever they waited for; one that suspended
// later on a shorter wait comes after those suspended before it.
TEST_F(SeqTest, DueSequencesOfEveryKindResumeInSuspensionOrder) {
  struct W : Component {
    std::vector<std::string>* out = nullptr;
    Seq longo() {
      co_await wait(0.05);
      out->push_back("time 50 ms");
    }
    Seq quadro() {
      co_await nextFrame();
      out->push_back("next frame");
    }
    Seq curto() {
      co_await wait(0.01);
      out->push_back("time 10 ms");
    }
    Seq condicao() {
      // The condition is true from the outset and still suspends until the next frame. Otherwise
      // "until" would be logged first, inside start.
      co_await until([] { return true; });
      out->push_back("until");
    }
  };
  auto* w = eng.find("b")->add<W>();
  w->out = &trace.steps;
  eng.frame(20000);
  w->start(w->longo());
  eng.frame(20000);
  eng.frame(20000);  // 40 ms since: the 50 ms wait is due in the next frame
  w->start(w->quadro());
  w->start(w->curto());
  w->start(w->condicao());
  // By now all four are due. The 50 ms wait was suspended two frames before the others and comes
  // first, and the rest follow in the order they were started.
  eng.frame(20000);
  EXPECT_EQ(trace.steps, (std::vector<std::string>{"time 50 ms", "next frame", "time 10 ms", "until"}));
}

// Many sequences ended while they wait for a distant time: none resumes, and none stays alive.
TEST_F(SeqTest, EndedLongWaitsNeverResumeAndLeaveTheScheduler) {
  std::vector<Stepper*> steppers;
  for (int i = 0; i < 300; ++i) {
    auto* s = eng.find("b")->add<Stepper>();
    s->trace = &trace;
    // An hour is far beyond the frames run here, so these sequences can leave the scheduler by
    // being ended, not by coming due.
    s->start(s->waits(3600, 1));
    steppers.push_back(s);
  }
  stepper->start(stepper->waits(0.1, 3600));
  eng.frame(20000);
  // Half of them are stopped one by one, and the other half end when their object is destroyed, so
  // both ways of ending are covered.
  for (size_t i = 0; i < steppers.size(); i += 2) steppers[i]->stopAll();
  eng.destroy(eng.find("b"));
  eng.runFrames(10);
  EXPECT_EQ(eng.scheduler().alive(), 1u);
  // Ended waits must leave the queue as well, and not lie there until their hour is up. What
  // remains is stepper, which passed its 0.1 s wait and is now in its long one.
  EXPECT_EQ(eng.scheduler().suspended(), 1u);
  EXPECT_EQ(trace.steps.back(), "s:1");
  // The added components keep the default tag "s", so their 300 first steps count together with
  // that of stepper.
  EXPECT_EQ(std::count(trace.steps.begin(), trace.steps.end(), "s:0"), 300 + 1);
}

}  // namespace
