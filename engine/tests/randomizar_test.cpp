// The shuffles: what each member changes, which generator it draws from and which orders it gives.
#include "engine/randomizar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include "engine/uteis.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/statics.h"

using engine::kvy;
using engine::Randomizar;
using engine::Uteis;
using engine::Util;
using engine::uteis;

namespace {

using Ordem = std::vector<int>;

// How a member hands back its result. It decides which adapter shape a row uses and whether the
// emptied input is checked.
enum class Forma { NoLugar, Retira, Gera };  // changed in place; moved out into a new list; made from a count
// The set of orders a member may give for n items: any permutation (n!), a single cycle through
// all items ((n-1)!), any order with the last item still last ((n-1)!), or the input order alone.
// For n = 4 that is 24, 6, 6 and 1 orders.
enum class Lei { Uniforme, Ciclica, UltimoFica, Identidade };
enum class Fonte { Comum, PorChamada, Nenhuma };  // shared generator; a generator per call; no draw

// Rows that reorder a list report the item found in each slot, while rows that move objects report
// the place each object holds. The two readings are inverse permutations, as {1,2,0} and {2,0,1}.
// Every law above also contains the inverse of each order it allows, so both can be judged by the
// same set.
struct Saida {
  Ordem ordem;                // where each item of 0..n-1 ended
  bool entradaVazia = false;  // Retira: the argument was left empty
};

// The scene supplies four objects for the members that move or reorder objects, and the static
// helpers turn indices into places or texts and back. The helpers and objs are public because the
// adapters in the table are free lambdas that use them through a reference to the fixture.
class Shuffles : public ::testing::Test {
 public:
  void SetUp() override {
    plat::Registry::addScene("S", [this](plat::Scene& s) {
      // Two parents apart, so that only world positions tell the places apart.
      plat::GameObject* pa = s.create("paiA");
      pa->setLocalPosition({100, 50, 0});
      plat::GameObject* pb = s.create("paiB");
      pb->setLocalPosition({-30, 20, 0});
      // Even indices go under paiA and odd ones under paiB. A shuffle that exchanged local
      // positions would put objects at spots that are none of the expected places.
      for (int i = 0; i < 4; ++i) objs.push_back(s.create("obj" + std::to_string(i), i % 2 ? pb : pa));
    });
    eng.loadSceneNow("S");
  }
  void TearDown() override {
    // The factory set by the main test refers to a counter local to that test, so it must be gone
    // before anything else asks for a per-call generator.
    plat::setPerCallRng(nullptr);
    plat::Registry::clear();
    plat::Statics::resetAll();
  }

  static plat::Vec3 lugar(int i) { return {10.0f * i, 3.0f, 0}; }

  // Objects 0..n-1 at places 0..n-1; afterwards, the place index each object holds.
  std::vector<plat::GameObject*> posiciona(size_t n) {
    // n may be at most 4, the number of objects in the scene. Positions are set anew on each call,
    // so every run starts with object i at place i, whatever the run before left behind.
    std::vector<plat::GameObject*> v(objs.begin(), objs.begin() + static_cast<long>(n));
    for (size_t i = 0; i < n; ++i) v[i]->setPosition(lugar(static_cast<int>(i)));
    return v;
  }
  static Ordem lugares(const std::vector<plat::GameObject*>& v) {
    Ordem out;
    for (plat::GameObject* o : v) {
      // An object that is at none of the places is reported as -1. Such an order, or one with two
      // objects on the same place, is no permutation and so fails the comparison with the allowed
      // orders.
      int found = -1;
      for (int k = 0; k < static_cast<int>(v.size()); ++k)
        if (plat::Vec3::distance(o->position(), lugar(k)) < 1e-3f) found = k;
      out.push_back(found);
    }
    return out;
  }
  static std::vector<std::string> textos(const Ordem& in) {
    std::vector<std::string> v;
    // The index travels inside the text, so the order can be read back after the shuffle. The
    // accented letters put multi-byte characters through the text members as well.
    for (int i : in) v.push_back("lição " + std::to_string(i));
    return v;
  }
  static Ordem numeros(const std::vector<std::string>& v) {
    Ordem out;
    // The number begins after the first space: "lição 2" gives 2.
    for (const auto& s : v) out.push_back(std::stoi(s.substr(s.find(' ') + 1)));
    return out;
  }

  plat::Engine eng;
  std::vector<plat::GameObject*> objs;
};

// One row of the table: a member's expected behaviour, and the adapter that runs it once on the
// given items.
struct Membro {
  const char* nome;
  Forma forma;
  Lei lei;
  Fonte fonte;
  std::function<Saida(Shuffles&, const Ordem&)> roda;
};

// Adapters: every member runs on the items 0..n-1 and reports the order they ended in.
template <class F>
Saida retiraInts(F f, const Ordem& in) {
  std::vector<int32_t> lista(in.begin(), in.end());
  // f gets the local list itself, not a copy, and must run before lista.empty() is read on the
  // next line, since that flag tells whether the member took the items out of its argument.
  auto out = f(lista);
  return {Ordem(out.begin(), out.end()), lista.empty()};
}

// Follows the permutation from item 0 until it returns there and compares the steps with the size.
// {1,2,0} goes 0, 1, 2, 0 in three steps and is one cycle; {1,0,2} is back after two and is not.
bool umCiclo(const Ordem& p) {
  // Nothing can be displaced in lists this short, and an empty one has no p[0] to start from.
  if (p.size() < 2) return true;
  size_t len = 0;
  int i = 0;
  do {
    i = p[static_cast<size_t>(i)];
    // The bound on len stops the walk if p is not a permutation and never leads back to 0.
    ++len;
  } while (i != 0 && len <= p.size());
  return len == p.size();
}

// Lists by brute force the orders a law allows, in lexicographic order. Expects n of at least 1,
// because the UltimoFica case reads the last element.
std::vector<Ordem> permitidas(Lei lei, int n) {
  Ordem p(static_cast<size_t>(n));
  // next_permutation visits all n! orders only when it starts from the sorted one.
  std::iota(p.begin(), p.end(), 0);
  std::vector<Ordem> out;
  do {
    bool ok = lei == Lei::Uniforme || (lei == Lei::Ciclica && umCiclo(p)) ||
              (lei == Lei::UltimoFica && p.back() == n - 1) ||
              (lei == Lei::Identidade && std::is_sorted(p.begin(), p.end()));
    if (ok) out.push_back(p);
  } while (std::next_permutation(p.begin(), p.end()));
  return out;
}

const std::vector<Membro>& membros() {
  // Built once and shared. The adapters capture nothing and take the fixture as an argument, so no
  // row carries state from one run to the next.
  static const std::vector<Membro> table = {
      {"Randomizar::randomizaNumero", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         std::vector<int32_t> a(in.begin(), in.end());
         Randomizar::randomizaNumero(a);
         return Saida{Ordem(a.begin(), a.end())};
       }},
      {"Randomizar::randomizaTexto", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         auto a = Shuffles::textos(in);
         Randomizar::randomizaTexto(a);
         return Saida{Shuffles::numeros(a)};
       }},
      {"Randomizar::randomizaNumeroList", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         std::vector<int32_t> a(in.begin(), in.end());
         Randomizar::randomizaNumeroList(a);
         return Saida{Ordem(a.begin(), a.end())};
       }},
      {"Randomizar::randomizaGO (handles)", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles& t, const Ordem& in) {
         // v keeps the original object order while the member works on the separate list h, so the
         // places read back through v belong to objects 0, 1, 2 and so on.
         auto v = t.posiciona(in.size());
         std::vector<plat::Obj> h(v.begin(), v.end());
         Randomizar::randomizaGO(h);
         return Saida{Shuffles::lugares(v)};
       }},
      {"Randomizar::randomizaList (objects)", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles& t, const Ordem& in) {
         auto v = t.posiciona(in.size());
         Randomizar::randomizaList(v);
         return Saida{Shuffles::lugares(v)};
       }},
      {"Randomizar::RANDOMIZARARRAY (colours)", Forma::NoLugar, Lei::Ciclica, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         std::vector<plat::Color> a;
         // Red carries the index; green and blue are the same in every entry, so a swap that mixed
         // up the channels would show in the green check below.
         for (int i : in) a.push_back({static_cast<float>(i), 0.5f, 0.25f, 1});
         Randomizar::RANDOMIZARARRAY(a);
         Ordem out;
         for (const auto& c : a) {
           EXPECT_EQ(c.g, 0.5f);  // swapped whole
           out.push_back(static_cast<int>(c.r));
         }
         return Saida{out};
       }},
      {"Randomizar::randomizaQualquerArray (objects)", Forma::NoLugar, Lei::Ciclica, Fonte::Comum,
       [](Shuffles& t, const Ordem& in) {
         std::vector<plat::GameObject*> a(t.objs.begin(), t.objs.begin() + static_cast<long>(in.size()));
         Randomizar::randomizaQualquerArray(std::span(a));
         Ordem out;
         // This member reorders the pointers and not the objects' positions, so the index comes
         // from looking each pointer up in objs, which stays in its original order because a is a
         // copy.
         for (auto* o : a) out.push_back(static_cast<int>(std::find(t.objs.begin(), t.objs.end(), o) - t.objs.begin()));
         return Saida{out};
       }},
      {"Uteis::RandomizaArrayInt", Forma::Gera, Lei::Uniforme, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         // Only the length of the input matters here: the member makes the indices 0..n-1 itself.
         auto r = Uteis::RandomizaArrayInt(static_cast<int32_t>(in.size()));
         return Saida{Ordem(r.begin(), r.end())};
       }},
      {"uteis::RandomizaArrayInt", Forma::Gera, Lei::Uniforme, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         auto r = uteis::RandomizaArrayInt(static_cast<int32_t>(in.size()));
         return Saida{Ordem(r.begin(), r.end())};
       }},
      {"Uteis::RandomizeInt", Forma::Retira, Lei::Uniforme, Fonte::PorChamada,
       [](Shuffles&, const Ordem& in) { return retiraInts([](auto& l) { return Uteis::RandomizeInt(l); }, in); }},
      {"Uteis::Embaralharlista (ints)", Forma::Retira, Lei::UltimoFica, Fonte::PorChamada,
       [](Shuffles&, const Ordem& in) { return retiraInts([](auto& l) { return Uteis::Embaralharlista(l); }, in); }},
      {"Uteis::Embaralharlista (texts)", Forma::Retira, Lei::Uniforme, Fonte::PorChamada,
       [](Shuffles&, const Ordem& in) {
         // Of the Embaralharlista overloads in this table, this is the one expected to move the
         // last item too; the others leave it last.
         auto l = Shuffles::textos(in);
         auto r = Uteis::Embaralharlista(l);
         return Saida{Shuffles::numeros(r), l.empty()};
       }},
      {"Util::Embaralharlista (ints)", Forma::Retira, Lei::UltimoFica, Fonte::PorChamada,
       [](Shuffles&, const Ordem& in) { return retiraInts([](auto& l) { return Util::Embaralharlista(l); }, in); }},
      {"Util::Embaralharlista (texts)", Forma::Retira, Lei::UltimoFica, Fonte::PorChamada,
       [](Shuffles&, const Ordem& in) {
         auto l = Shuffles::textos(in);
         auto r = Util::Embaralharlista(l);
         return Saida{Shuffles::numeros(r), l.empty()};
       }},
      {"uteis::Embaralharlista (ints)", Forma::Retira, Lei::UltimoFica, Fonte::PorChamada,
       [](Shuffles&, const Ordem& in) { return retiraInts([](auto& l) { return uteis::Embaralharlista(l); }, in); }},
      {"uteis::Embaralharlista (texts)", Forma::Retira, Lei::UltimoFica, Fonte::PorChamada,
       [](Shuffles&, const Ordem& in) {
         auto l = Shuffles::textos(in);
         auto r = uteis::Embaralharlista(l);
         return Saida{Shuffles::numeros(r), l.empty()};
       }},
      {"kvy::randomizaNumero", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         std::vector<int32_t> a(in.begin(), in.end());
         kvy::randomizaNumero(a);
         return Saida{Ordem(a.begin(), a.end())};
       }},
      {"kvy::randomizaTexto", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         auto a = Shuffles::textos(in);
         kvy::randomizaTexto(a);
         return Saida{Shuffles::numeros(a)};
       }},
      {"kvy::randomizaNumeroList", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         std::vector<int32_t> a(in.begin(), in.end());
         kvy::randomizaNumeroList(a);
         return Saida{Ordem(a.begin(), a.end())};
       }},
      {"kvy::randomizaGO (objects)", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles& t, const Ordem& in) {
         auto v = t.posiciona(in.size());
         kvy::randomizaGO(v);
         return Saida{Shuffles::lugares(v)};
       }},
      {"kvy::randomizaList (handles)", Forma::NoLugar, Lei::Uniforme, Fonte::Comum,
       [](Shuffles& t, const Ordem& in) {
         auto v = t.posiciona(in.size());
         std::vector<plat::Obj> h(v.begin(), v.end());
         kvy::randomizaList(h);
         return Saida{Shuffles::lugares(v)};
       }},
      {"kvy::randomizaQualquerArray (texts)", Forma::NoLugar, Lei::Ciclica, Fonte::Comum,
       [](Shuffles&, const Ordem& in) {
         auto a = Shuffles::textos(in);
         kvy::randomizaQualquerArray(a);
         return Saida{Shuffles::numeros(a)};
       }},
      {"Uteis::EmbaralharObjetos", Forma::NoLugar, Lei::Identidade, Fonte::Nenhuma,
       [](Shuffles& t, const Ordem& in) {
         // This row expects every object to stay at its place and no generator to be touched.
         auto v = t.posiciona(in.size());
         std::vector<plat::Obj> h(v.begin(), v.end());
         Uteis::EmbaralharObjetos(h);
         return Saida{Shuffles::lugares(v)};
       }},
  };
  return table;
}

TEST_F(Shuffles, EveryMemberKeepsItsContractAndGivesEachAllowedOrderEvenly) {
  int geradores = 0;  // per-call generators made
  // Each generator gets the next number as its seed. Runs are therefore repeatable, yet successive
  // calls draw differently; with one fixed seed every call would give the same order and the even
  // spread could not be measured.
  plat::setPerCallRng([&geradores] { return std::make_unique<plat::Rng>(static_cast<uint32_t>(++geradores)); });

  for (const Membro& m : membros()) {
    SCOPED_TRACE(m.nome);
    // Empty and single inputs come back as they were.
    for (const Ordem& in : {Ordem{}, Ordem{0}}) {
      Saida s = m.roda(*this, in);
      EXPECT_EQ(s.ordem, in);
      if (m.forma == Forma::Retira) {
        EXPECT_TRUE(s.entradaVazia);
      }
    }

    // The generator it draws from: a per-call one made exactly once per call, or the shared one.
    plat::seedRandom(77);
    // The count also restarts the seeds at 1, so a member's results do not depend on the rows
    // before it.
    geradores = 0;
    m.roda(*this, {0, 1, 2, 3});
    EXPECT_EQ(geradores, m.fonte == Fonte::PorChamada ? 1 : 0);
    // Compares the next shared draw with the first draw of a fresh generator of the same seed.
    // They agree if the member left the shared generator alone; the wide range makes agreement by
    // chance very unlikely.
    const bool comumAvancou = plat::randomRange(0, 1 << 30) != plat::Rng(77).range(0, 1 << 30);
    EXPECT_EQ(comumAvancou, m.fonte == Fonte::Comum);

    // Over many calls: only the orders its law allows, each about equally often.
    plat::seedRandom(2026);
    // Sizes stop at 4 because the fixture has four objects, and because the number of runs grows
    // with n!.
    for (int n = 2; n <= 4; ++n) {
      SCOPED_TRACE("n = " + std::to_string(n));
      Ordem in(static_cast<size_t>(n));
      std::iota(in.begin(), in.end(), 0);
      const auto allowed = permitidas(m.lei, n);
      // An average of 200 runs per allowed order: 4800 for the 24 orders of a uniform shuffle of
      // 4, 1200 for the 6 of a cyclic one.
      const int trials = 200 * static_cast<int>(allowed.size());
      std::map<Ordem, int> seen;
      bool emptied = true;
      for (int t = 0; t < trials; ++t) {
        Saida s = m.roda(*this, in);
        // One run that leaves items behind turns the flag false for good, so a single check after
        // the loop covers all runs.
        emptied = emptied && s.entradaVazia;
        ++seen[s.ordem];
      }
      if (m.forma == Forma::Retira) {
        EXPECT_TRUE(emptied);
      }
      std::set<Ordem> seenKeys, allowedKeys(allowed.begin(), allowed.end());
      for (const auto& [p, count] : seen) seenKeys.insert(p);
      // Equality of the sets works both ways: no order outside the law turned up, and none that it
      // allows was missing.
      EXPECT_EQ(seenKeys, allowedKeys);
      // For the uniform shuffle of 4 the standard deviation is about 14, so 50 leaves room for
      // chance but not for a clear bias. With a single allowed order the count is exactly 200.
      for (const auto& [p, count] : seen) EXPECT_NEAR(count, 200, 50);
    }
  }
}

TEST_F(Shuffles, CountsOfZeroOrLessGiveEmptyIndexLists) {
  // Negative counts matter because converting one to an unsigned size would ask for an enormous
  // list.
  for (int32_t q : {0, -1, -40}) {
    EXPECT_TRUE(Uteis::RandomizaArrayInt(q).empty());
    EXPECT_TRUE(uteis::RandomizaArrayInt(q).empty());
  }
}

TEST_F(Shuffles, ObjectShufflesSkipDeadEntriesKeepSharedPlacesAndLogOnlyForLists) {
  // obj1 and obj2 share a place; obj3 is gone and its handle reads empty.
  objs[0]->setPosition({1, 1, 0});
  objs[1]->setPosition({5, 5, 0});
  objs[2]->setPosition({5, 5, 0});
  std::vector<plat::Obj> h(objs.begin(), objs.end());
  plat::Vec3 posMorto = objs[3]->position();
  eng.destroy(objs[3]);
  // The raw-pointer overload gets its null in the middle, so the entries after it must still take
  // part in the shuffle.
  std::vector<plat::GameObject*> comNulo = {objs[0], nullptr, objs[1], objs[2]};

  plat::seedRandom(5);
  plat::clearLog();
  for (int i = 0; i < 30; ++i) {
    Randomizar::randomizaGO(h);
    Randomizar::randomizaGO(comNulo);
    int noLugarComum = 0;
    for (int k = 0; k < 3; ++k) noLugarComum += objs[static_cast<size_t>(k)]->position() == plat::Vec3{5, 5, 0};
    // A shuffle hands the same three places round again: the shared one must keep exactly two
    // holders, neither lost nor doubled, however many rounds have run.
    EXPECT_EQ(noLugarComum, 2);
  }
  // After 60 shuffles of both overloads the log is still empty; the list variant called below is
  // the one that writes.
  EXPECT_TRUE(plat::logLines().empty());
  EXPECT_EQ(objs[3]->position(), posMorto);

  Randomizar::randomizaList(h);
  // Four entries give three lines, since the dead one is skipped. The assertion stops the test
  // here if there are fewer, because the loop below indexes the lines.
  ASSERT_EQ(plat::logLines().size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const std::string& line = plat::logLines()[static_cast<size_t>(k)];
    plat::Vec3 p = objs[static_cast<size_t>(k)]->position();
    EXPECT_NE(line.find("obj" + std::to_string(k)), std::string::npos) << line;
    // Lines come in list order, and each must show where its object stands after the shuffle.
    // There are only two distinct places, so x alone tells which text to expect.
    EXPECT_NE(line.find(p.x == 1 ? "1.00, 1.00" : "5.00, 5.00"), std::string::npos) << line;
  }
}

TEST_F(Shuffles, KvyListShuffleLogsNothingAndItsPrintersWriteOneJoinedLine) {
  plat::clearLog();
  kvy::randomizaList(posiciona(3));
  EXPECT_TRUE(plat::logLines().empty());

  kvy::printArrayString(std::vector<std::string>{"a", "b c", ""});
  kvy::printArrayInt(std::vector<int32_t>{3, -1, 20});
  kvy::printList({"só"});
  kvy::printArrayInt({});
  // Commas go between items only. The one at the end of "a,b c," precedes the empty third text,
  // and an empty list still writes one empty line.
  EXPECT_EQ(plat::logLines(), (std::vector<std::string>{"a,b c,", "3,-1,20", "só", ""}));
}

}  // namespace
