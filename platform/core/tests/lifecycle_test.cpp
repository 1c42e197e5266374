// Object lifecycle, handles, finds, instantiate and the scene manager.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

using namespace plat;

namespace {

// Shared by the probes and loggers below and not tied to an engine. The fixture empties it before
// a test, and a test outside the fixture that compares it has to empty it itself.
std::vector<std::string> g_calls;

struct Probe : Component {
  std::string id = "p";
  void Awake() override { g_calls.push_back(id + ".awake"); }
  void OnEnable() override { g_calls.push_back(id + ".enable"); }
  void Start() override { g_calls.push_back(id + ".start"); }
  // Counted instead of logged, so that running more frames does not change the exact call lists
  // the tests compare.
  void Update() override { ++updates; }
  void OnDisable() override { g_calls.push_back(id + ".disable"); }
  void OnDestroy() override { g_calls.push_back(id + ".destroy"); }
  int updates = 0;
  // Switches another object on inside a step of its own.
  Obj target;
  // The wait moves the activation out of the call that starts the sequence and into a step resumed
  // by a later frame. The log line comes after setActive, so whatever that call runs at once is
  // logged before it.
  Seq activateLater() {
    co_await wait(0.02);
    target->setActive(true);
    g_calls.push_back(id + ".activated-target");
  }
};

// The engine is a member, so a test gets a new one, but the scene registry and the statics belong
// to the process. TearDown has to empty both, or scenes and values would carry over into the next
// test.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  void TearDown() override {
    Registry::clear();
    Statics::resetAll();
  }
  Engine eng;
};

TEST_F(LifecycleTest, FirstActivationWakesAndEnablesInsideCallStartsAtNextPass) {
  Registry::addScene("S", [](Scene& s) {
    auto* o = s.create("obj");
    o->add<Probe>();
    // The object is switched off after its component was added, and still nothing wakes: Awake
    // waits until this whole build function has returned, and then looks at whether the object is
    // active.
    o->setActive(false);
  });
  eng.loadSceneNow("S");
  GameObject* found = nullptr;
  // find skips inactive objects, so the object has to be picked out by visiting them all.
  eng.visitAll([&](GameObject& g) { if (g.name() == "obj") found = &g; });
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(g_calls.empty());  // built inactive: nothing woke
  found->setActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.awake", "p.enable"}));
  // Frame lengths are in microseconds, so this is 20 ms. Start and the first Update both fall in
  // this one frame, which is why updates is 1 right after it.
  eng.frame(20000);
  EXPECT_EQ(g_calls.back(), "p.start");
  EXPECT_EQ(found->get<Probe>()->updates, 1);
  found->setActive(false);
  found->setActive(true);  // a later activation: enable only
  eng.frame(20000);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.awake", "p.enable", "p.start", "p.disable", "p.enable"}));
}

namespace {
// Components that log their per-frame calls: one type, one that overrides its Update, one that
// inherits it, one that holds its Component part as a virtual base.
struct Logger : Component {
  std::string id;
  void FixedUpdate() override { g_calls.push_back(id + ".fixed"); }
  void Update() override { g_calls.push_back(id + ".update"); }
  void LateUpdate() override { g_calls.push_back(id + ".late"); }
};
// Differs from Logger in one override: its fixed and late lines must still come from the base,
// while its update line must be its own.
struct LoggerOwnUpdate : Logger {
  void Update() override { g_calls.push_back(id + ".own-update"); }
};
// Overrides nothing, so its lines must come from Logger although its type is a different one.
struct LoggerAsItsBase : Logger {};
// With a virtual base, C++ does not allow a static_cast from Component down to this type, so a
// pass that calls components by their made type has to reach it another way. The unique_ptr member
// also means that adding a component must not require it to be copyable.
struct VirtualLogger : virtual Component {
  std::unique_ptr<int> notCopied;  // a type that cannot be copied
  void Update() override { g_calls.push_back("v.update"); }
};
// In its first Update, destroys, switches off and on, and adds components after it in the pass.
struct Meddler : Component {
  bool done = false;
  void Update() override {
    g_calls.push_back("m.update");
    // exchange returns the old value, so the first call gets false and goes on, and later calls
    // get true and stop here after logging.
    if (std::exchange(done, true)) return;
    // The four targets are created after m in the scene, so the running update pass has not
    // reached them yet. Each stands for one case: destroyed, switched off, switched on, and newly
    // added.
    engine().destroy(engine().find("d"));
    engine().find("e")->get<Logger>()->setEnabled(false);
    engine().find("f")->get<Logger>()->setEnabled(true);
    engine().find("g")->add<Logger>()->id = "g";
  }
};
}  // namespace

// Each pass calls its components in the order they were added, each as the type it was made as,
// whatever the types around it; what happens to a later one during the pass holds at once (a
// destroyed or switched-off one is not called, one switched on starts at the next frame), and one
// added during the pass waits for the next frame. A copy of a live object is called as its type.
TEST_F(LifecycleTest, EveryPassCallsItsComponentsInTheOrderAddedEachAsItsType) {
  // The order of these lines is the order the expected lists follow. The object g starts without a
  // component, and f is switched off before anything wakes, so neither shows up in the first
  // frame.
  Registry::addScene("S", [](Scene& s) {
    s.create("a")->add<Logger>()->id = "a";
    s.create("b")->add<LoggerOwnUpdate>()->id = "b";
    s.create("c")->add<LoggerAsItsBase>()->id = "c";
    s.create("v")->add<VirtualLogger>();
    s.create("m")->add<Meddler>();
    s.create("d")->add<Logger>()->id = "d";
    s.create("e")->add<Logger>()->id = "e";
    Logger* f = s.create("f")->add<Logger>();
    f->id = "f";
    f->setEnabled(false);
    s.create("g");
  });
  eng.loadSceneNow("S");
  using Calls = std::vector<std::string>;
  eng.frame(20000);
  // The fixed pass runs before the meddling, so d and e are in it and then missing from update and
  // late. Although f and g are switched on or added during the update pass, they do not get a late
  // call in this frame either.
  EXPECT_EQ(g_calls, (Calls{"a.fixed", "b.fixed", "c.fixed", "d.fixed", "e.fixed",                  //
                            "a.update", "b.own-update", "c.update", "v.update", "m.update",          //
                            "a.late", "b.late", "c.late"}));
  g_calls.clear();
  eng.frame(20000);
  // Now f and g take part in all three passes, g last because its component was added last.
  // Meddler still logs its update but changes nothing more.
  EXPECT_EQ(g_calls, (Calls{"a.fixed", "b.fixed", "c.fixed", "f.fixed", "g.fixed",                       //
                            "a.update", "b.own-update", "c.update", "v.update", "m.update", "f.update",  //
                            "g.update", "a.late", "b.late", "c.late", "f.late", "g.late"}));
  GameObject* copy = eng.instantiate(eng.find("b"));
  ASSERT_NE(copy, nullptr);
  // The copy brings along the id "b", so it needs another one to be told apart in the log. Its own
  // name is "b(Clone)", so later lookups of "b" still find the original.
  copy->get<LoggerOwnUpdate>()->id = "b2";
  eng.find("e")->get<Logger>()->setEnabled(true);  // started before: called again at once
  g_calls.clear();
  eng.frame(20000);
  // Being switched on again puts e back in its old place between c and f, not at the end. The copy
  // was added last and is called last, and its "own-update" line shows that it kept its full type.
  EXPECT_EQ(g_calls, (Calls{"a.fixed", "b.fixed", "c.fixed", "e.fixed", "f.fixed", "g.fixed", "b2.fixed",  //
                            "a.update", "b.own-update", "c.update", "v.update", "m.update", "e.update",    //
                            "f.update", "g.update", "b2.own-update",                                     //
                            "a.late", "b.late", "c.late", "e.late", "f.late", "g.late", "b2.late"}));
}

TEST_F(LifecycleTest, ComponentActivatedByAnotherStepStartsAfterThatStep) {
  Probe* a = nullptr;
  // The build function runs inside loadSceneNow, so capturing the local a by reference is fine and
  // a is set once that call returns.
  Registry::addScene("S", [&](Scene& s) {
    a = s.create("a")->add<Probe>();
    a->id = "a";
    auto* b = s.create("b");
    b->add<Probe>()->id = "b";
    b->setActive(false);
    a->target = b;
  });
  eng.loadSceneNow("S");
  // Gets a's own first Start out of the way, so that the cleared log holds nothing but what the
  // activation causes.
  eng.frame(20000);
  g_calls.clear();
  a->start(a->activateLater());
  eng.runFrames(3);
  // Awake and OnEnable of b run inside setActive and so come before a's own line. Start has to
  // wait until the step that did the activating is over.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.awake", "b.enable", "a.activated-target", "b.start"}));
}

TEST_F(LifecycleTest, SceneFieldsAreSetBeforeAwake) {
  struct Reads : Component {
    int value = 0;
    // The start value tells the failures apart: -1 means Awake did not run, 0 means it ran inside
    // add before the field was set, and 7 means it ran after the scene was built.
    int seen = -1;
    void Awake() override { seen = value; }
  };
  Reads* r = nullptr;
  Registry::addScene("S", [&](Scene& s) {
    r = s.create("r")->add<Reads>();
    r->value = 7;
  });
  eng.loadSceneNow("S");
  EXPECT_EQ(r->seen, 7);
}

TEST_F(LifecycleTest, DestroyEmptiesHandlesAtOnceAndFreesAtEndOfFrame) {
  Registry::addScene("S", [](Scene& s) {
    auto* parent = s.create("parent");
    s.create("kid", parent)->add<Probe>()->id = "k";
  });
  eng.loadSceneNow("S");
  // Lets the probe start first, so that the log cleared below shows the calls of the destruction
  // alone.
  eng.frame(20000);
  Obj parent = eng.find("parent");
  Obj kid = eng.find("kid");
  Comp<Probe> probe = kid->get<Probe>();
  g_calls.clear();
  // Destroying the parent takes the child with it. The three handles turn false and OnDisable runs
  // before this call returns, while OnDestroy waits for the end of the next frame. Handles are
  // therefore to be tested before use, even within the same frame.
  eng.destroy(parent.get());
  EXPECT_FALSE(parent);
  EXPECT_FALSE(kid);
  EXPECT_FALSE(probe);
  EXPECT_EQ(eng.find("kid"), nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"k.disable"}));
  eng.frame(20000);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"k.disable", "k.destroy"}));
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyAndPaths) {
  Registry::addScene("S", [](Scene& s) {
    auto* a = s.create("A");
    auto* b = s.create("B", a);
    s.create("C", b)->setTag("alvo");
    s.create("hidden")->setActive(false);
  });
  eng.loadSceneNow("S");
  EXPECT_NE(eng.find("C"), nullptr);
  // A path is followed from the root object down through its children, and leads to the same
  // object as the plain name.
  EXPECT_EQ(eng.find("A/B/C"), eng.find("C"));
  EXPECT_EQ(eng.findWithTag("alvo"), eng.find("C"));
  EXPECT_EQ(eng.find("hidden"), nullptr);
  // The log is compared as a whole below, so lines from earlier lookups must go first.
  clearLog();
  EXPECT_EQ(eng.find("nothing"), nullptr);
  EXPECT_EQ(eng.find("nothing"), nullptr);
  EXPECT_EQ(logLines(), (std::vector<std::string>{"object not found: nothing"}));  // once, not per lookup
  // C itself was not switched off, but an object under an inactive parent counts as inactive, so
  // find no longer returns it.
  eng.find("B")->setActive(false);
  EXPECT_EQ(eng.find("C"), nullptr);
  EXPECT_EQ(eng.find("A")->findChild("B/C")->name(), "C");  // children are found even when inactive
}

TEST_F(LifecycleTest, InstantiateNamesCopiesClone) {
  Registry::addTemplate("Painel", [](GameObject& root) {
    root.add<Probe>()->id = "t";
    // A template builds its children through the scene of the root it was given, passing that root
    // as the parent.
    root.scene()->create("Titulo", &root);
  });
  Registry::addScene("S", [](Scene& s) { s.create("host"); });
  eng.loadSceneNow("S");
  GameObject* t = eng.instantiate("Painel", eng.find("host"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name(), "Painel(Clone)");
  EXPECT_EQ(t->parent(), eng.find("host"));
  EXPECT_NE(t->findChild("Titulo"), nullptr);
  // The host is active, so the new object wakes inside instantiate, while Start is still to come.
  // The log is checked before host is copied below, because host now has this probe among its
  // children and the copy would log too.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.awake", "t.enable"}));
  GameObject* copy = eng.instantiate(eng.find("host"));
  EXPECT_EQ(copy->name(), "host(Clone)");
  // An unknown template gives null and a log line with its name, so callers have to check the
  // result.
  EXPECT_EQ(eng.instantiate("Nope"), nullptr);
  EXPECT_TRUE(logContains("Nope"));
}

TEST_F(LifecycleTest, ScenePositionsAfterLoadsAndUnloads) {
  for (auto name : {"menu", "menuLogado", "Modulos", "EscolheDidaticos", "Jogo"})
    Registry::addScene(name, [name](Scene& s) { s.create(std::string("root_") + name); });
  std::vector<std::pair<std::string, LoadMode>> heard;
  eng.addLoadListener([&](Scene& s, LoadMode m) { heard.push_back({s.name(), m}); });

  // One request and the scene list expected once a frame has run after it.
  struct Step {
    std::function<void()> act;
    std::vector<std::string> scenes;
  };
  const std::vector<Step> steps = {
      {[&] { eng.loadScene("menu"); }, {"menu"}},
      {[&] { eng.loadScene("menuLogado"); }, {"menuLogado"}},
      {[&] { eng.loadScene("Modulos", LoadMode::Additive); }, {"menuLogado", "Modulos"}},
      {[&] { eng.loadScene("EscolheDidaticos", LoadMode::Additive); }, {"menuLogado", "Modulos", "EscolheDidaticos"}},
      {[&] { eng.unloadSceneAt(1); }, {"menuLogado", "EscolheDidaticos"}},
      {[&] { eng.unloadScene("naoCarregada"); }, {"menuLogado", "EscolheDidaticos"}},
      {[&] {
         // Both requests are made before the next frame and both are done when it ends.
         // EscolheDidaticos leaves, and Jogo moves up to position 1.
         eng.loadScene("Jogo", LoadMode::Additive);
         eng.unloadScene("EscolheDidaticos");
       },
       {"menuLogado", "Jogo"}},
      {[&] { eng.unloadSceneAt(7); }, {"menuLogado", "Jogo"}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // The load and unload calls are requests that the following frame carries out, so the list is
    // compared after that frame. An unloaded name and the position 7, past the end, leave the list
    // as it was.
    steps[i].act();
    eng.frame(20000);
    EXPECT_EQ(eng.sceneNames(), steps[i].scenes);
  }
  // Additive loads do not change the active scene: it is still the one from the last single load.
  EXPECT_EQ(eng.activeScene()->name(), "menuLogado");
  EXPECT_EQ(eng.sceneAt(1)->name(), "Jogo");
  // Two single and three additive loads make five. Unloads, including the two that find nothing,
  // are not reported to a load listener.
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[2], (std::pair<std::string, LoadMode>{"Modulos", LoadMode::Additive}));
  EXPECT_EQ(heard[0].second, LoadMode::Single);
  EXPECT_EQ(eng.find("root_Modulos"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadIsAwaitableAndUnknownSceneIsLogged) {
  struct Loader : Component {
    bool after = false;
    Seq run() {
      // Resumes once the scene is in place. The lookup right after it would find nothing if the
      // wait ended at the request.
      co_await engine().loadScene("B", LoadMode::Additive);
      after = engine().find("inB") != nullptr;
    }
  };
  Registry::addScene("A", [](Scene& s) { s.create("loader")->add<Loader>(); });
  Registry::addScene("B", [](Scene& s) { s.create("inB"); });
  eng.loadSceneNow("A");
  auto* l = eng.find("loader")->get<Loader>();
  l->start(l->run());
  eng.runFrames(2);
  EXPECT_TRUE(l->after);
  // This asks for a single load, which would replace A and B if the scene existed. An unknown name
  // must be noticed before anything is unloaded, so both stay.
  eng.loadScene("Missing");
  eng.frame(20000);
  EXPECT_EQ(eng.sceneNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(logContains("Missing"));
}

TEST_F(LifecycleTest, StaticsResetThroughOneRegistry) {
  static int counter = 0;
  // A static flag, so the reset is registered once even if the test is repeated in one process.
  // The reset stays registered after the test ends and TearDown calls it too, so it may touch
  // static data but no local of the test.
  static const bool registered = Statics::add([] { counter = 0; });
  (void)registered;
  counter = 5;
  Statics::resetAll();
  EXPECT_EQ(counter, 0);
}

}  // namespace

namespace {
struct SelfDestroying : plat::Component {
  void Awake() override { plat::engine().destroy(gameObject()); }
};
// The camera is the first root, so it is removed while the engine is still going through the roots
// to wake them. The object after it must not be skipped because of that.
TEST(LifecycleDestroy, RootDestroyingItselfWhileTheSceneWakes) {
  plat::Engine eng;
  plat::Registry::addScene("S", [](plat::Scene& s) {
    s.create("camera")->add<SelfDestroying>();
    s.create("after")->add<Probe>()->id = "after";
  });
  g_calls.clear();
  eng.loadSceneNow("S");
  EXPECT_EQ(eng.find("camera"), nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"after.awake", "after.enable"}));
  // Runs the frames in which the destroyed object is freed, while the engine still exists.
  eng.runFrames(2);
  plat::Registry::clear();
}
}  // namespace

namespace {
struct Rotulo : plat::Component {
  std::string texto;
};
// Holds the three kinds of reference a copy has to sort out: a handle to a part below it, a handle
// to an object elsewhere in the scene, and a callback that captured a handle to the component
// itself.
struct Item : plat::Component {
  plat::Comp<Rotulo> rotulo;
  plat::Obj fora;
  std::function<void()> aoTocar;
  int toques = 0;
};

TEST(LifecycleInstantiate, CopyOfALiveObjectPointsAtItsOwnPartsAndKeepsOutsideOnes) {
  plat::Engine eng;
  plat::Registry::addScene("S", [](plat::Scene& s) {
    auto* fora = s.create("Fora");
    auto* modelo = s.create("Modelo");
    auto* r = s.create("Rotulo", modelo)->add<Rotulo>();
    r->texto = "modelo";
    auto* item = modelo->add<Item>();
    item->rotulo = r;
    item->fora = fora;
    // The callback captures a handle and not a raw pointer, so it can test whether its target
    // still exists, and a copy can be pointed at the new component.
    item->aoTocar = [h = item->handle<Item>()] {
      if (h) ++h->toques;
    };
  });
  eng.loadSceneNow("S");
  plat::GameObject* modelo = eng.find("Modelo");
  plat::GameObject* copia = eng.instantiate(modelo);
  ASSERT_NE(copia, nullptr);
  Item* original = modelo->get<Item>();
  Item* clone = copia->get<Item>();
  ASSERT_NE(clone, nullptr);
  ASSERT_TRUE(clone->rotulo);
  // The handle now leads to the label created under the copy. Had it been copied as it was, the
  // parent here would be the original object.
  EXPECT_EQ(clone->rotulo->gameObject()->parent(), copia);
  EXPECT_EQ(clone->rotulo->texto, "modelo");
  EXPECT_EQ(clone->fora.get(), eng.find("Fora"));
  // The handle inside the callback was moved to the copy as well, so the counts go to 1 for the
  // copy and stay 0 for the original.
  clone->aoTocar();
  EXPECT_EQ(clone->toques, 1);
  EXPECT_EQ(original->toques, 0);
  original->aoTocar();
  EXPECT_EQ(original->toques, 1);
  // Destroying the copy leaves the original's parts alone.
  eng.destroy(copia);
  eng.frame(20000);
  EXPECT_TRUE(original->rotulo);
  plat::Registry::clear();
}
}  // namespace

namespace {
// A component whose Component part is not at its start, and two that share a base.
struct Tagged {
  virtual ~Tagged() = default;
  int mark = 7;
};
struct Shape : Component {
  int sides = 0;
};
struct Square : Tagged, Shape {
  Square() { sides = 4; }
};
// Has no other base in front, so its Shape part lies elsewhere than in a Square. A place kept for
// one of the two types must not be used for the other.
struct Triangle : Shape {
  Triangle() { sides = 3; }
};
}  // namespace

// Looking a component up by any of its types finds the right part of it, on every object and
// on copies, the first time and every time after (where a type's part lies is kept once found).
TEST_F(LifecycleTest, AComponentIsFoundByEachOfItsTypesAtTheRightPlace) {
  Registry::addScene("S", [](Scene& s) {
    s.create("a")->add<Square>();
    GameObject* b = s.create("b");
    b->add<Triangle>();
    // Triangle comes first on b, so a lookup for Tagged has to pass it over. The mark 9 differs
    // from the default 7, which shows that the right instance was found and that the copy took its
    // value.
    b->add<Square>()->mark = 9;
    s.create("c")->add<Probe>();
  });
  eng.loadSceneNow("S");
  GameObject* copy = eng.instantiate(eng.find("b"));
  ASSERT_NE(copy, nullptr);
  // The first round finds where each part lies, and the second repeats the lookups with the places
  // already known.
  for (int round = 0; round < 2; ++round) {
    for (GameObject* o : {eng.find("a"), eng.find("b"), copy}) {
      SCOPED_TRACE(o->name());
      Square* sq = o->get<Square>();
      ASSERT_NE(sq, nullptr);
      EXPECT_EQ(sq->sides, 4);
      // The compiler's own conversion gives the right address. A pointer to Component reused as a
      // Tagged pointer would miss it and read a wrong mark.
      EXPECT_EQ(o->get<Tagged>(), static_cast<Tagged*>(sq));
      EXPECT_EQ(o->get<Tagged>()->mark, o == eng.find("a") ? 7 : 9);
      EXPECT_EQ(sq->gameObject(), o);
      EXPECT_EQ(o->get<Probe>(), nullptr);
    }
    std::vector<Shape*> shapes = eng.find("b")->getAll<Shape>();
    // Both components are found through their shared base, in the order they were added: Triangle
    // with 3 sides, then Square with 4.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->sides, 3);
    EXPECT_EQ(shapes[1]->sides, 4);
    EXPECT_EQ(eng.find("b")->getAll<Shape>().size(), copy->getAll<Shape>().size());
    EXPECT_EQ(eng.find("c")->get<Shape>(), nullptr);
    EXPECT_NE(eng.find("c")->get<Probe>(), nullptr);
  }
}
