// The falling-food game of Grendo 2, lesson 6, in 20 ms physics steps.
#include "activities/grendo/comida.h"
#include "platform/physics/physics.h"
#include "support/toque.h"

namespace {

class Comida : public fixture::JogosToque {
 public:
  void SetUp() override {
    JogosToque::SetUp();
    livro(48);
    abre("CHALLENGE_48_6");
  }
  grendo::ScriptPrincipalChaGame6_48& j() { return jogo<grendo::ScriptPrincipalChaGame6_48>(); }
  plat::GameObject* comida(int n) { return objeto("Comida" + std::to_string(n)); }
  std::string palavra(int n) { return "Sons/fun_gv2_l6_" + std::to_string(n); }
  // The food after the one asked, with 14 wrapping round to 1: 5 gives 6 and 14 gives 1. It is
  // within 1 to 14 and never the right one.
  int errada() { return j().palavraAtual() % 14 + 1; }
};

TEST_F(Comida, FoodHangsUntilStartThenFallsAndComesBackToTheTop) {
  // A solid of the map beneath, right in the food's way (scene units; the food's pixels / 100).
  plat::Registry::addScene("Solido", [](plat::Scene& s) {
    plat::GameObject* o = s.create("SolidoDoMapa");
    o->setPosition({-5.85f, -2, 0});
    o->add<plat::BoxCollider2D>()->size = {3, 1};
  });
  // Loaded beside the game, not in its place. The solid must not hold the food up: the fall
  // checked below has to get under -400 all the same.
  app.eng().loadScene("Solido", plat::LoadMode::Additive);
  app.advance(0.1);
  const plat::Vec3 antes = comida(3)->localPosition();
  app.advance(1);
  // A whole second without any movement: nothing falls before the start button gives the food its
  // gravity.
  EXPECT_EQ(comida(3)->localPosition(), antes);
  EXPECT_FALSE(d.visible("btTocaSom"));

  const size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("btStart"));
  EXPECT_EQ(comida(3)->get<plat::Rigidbody2D>()->gravityScale(), 600);
  EXPECT_TRUE(d.visible("btTocaSom"));
  // The first word comes one second after the start: nothing at 0.9 s, heard by 1.05 s.
  app.advance(0.9);
  EXPECT_TRUE(tocados(marca).empty());
  EXPECT_LT(comida(3)->localPosition().y, antes.y);
  app.advance(0.15);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{palavra(j().sortRodada[0])});

  // Down to the bottom trigger, then back at local height 295 in the same step.
  bool voltou = false;
  float menor = antes.y;
  // One frame at a time, so the frame in which the food is back at the top cannot be missed. The
  // limit of 1000 ends the search if it never returns.
  for (int f = 0; f < 1000 && !voltou; ++f) {
    app.runFrames(1);
    const float y = comida(3)->localPosition().y;
    // Being at the top counts only after an earlier frame below -400, so the food must have gone
    // all the way down first.
    if (y == grendo::colisaoChallenge_48_6::kTopo && menor < -400) voltou = true;
    menor = std::min(menor, y);
  }
  EXPECT_TRUE(voltou);
  // The return changes the height only; the food keeps its column.
  EXPECT_EQ(comida(3)->localPosition().x, antes.x);
}

TEST_F(Comida, TapsWhileAClipPlaysAreIgnoredAndEachWordIsAskedOnceToTheEnd) {
  ASSERT_TRUE(d.tap("btStart"));
  // The first word has just begun, so the taps that follow fall within it.
  app.advance(1.05);
  std::vector<int> pedidas;
  // While the word plays: a food tap and the sound button do nothing.
  size_t marca = plat::audioLog().size();
  // This is the right food, so the round staying at 0 shows that the tap was ignored and not
  // judged wrong.
  ASSERT_TRUE(d.tap("Comida" + std::to_string(j().palavraAtual())));
  ASSERT_TRUE(d.tap("btTocaSom"));
  EXPECT_TRUE(tocados(marca).empty());
  EXPECT_EQ(j().rodadaAtual, 0);
  app.advance(kPalavra);

  // A wrong tap: the wrong sound only; the sound button repeats the word.
  marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("Comida" + std::to_string(errada())));
  // Long enough for a word after the error clip to show up in the log: a wrong tap does not ask
  // the word again by itself.
  app.advance(kErro + 0.05);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"});
  ASSERT_TRUE(d.tap("btTocaSom"));
  EXPECT_EQ(tocados(marca).back(), palavra(j().palavraAtual()));
  app.advance(kPalavra);

  for (int r = 0; r < 14; ++r) {
    const int n = j().palavraAtual();
    pedidas.push_back(n);
    marca = plat::audioLog().size();
    auto ok = d.tap("Comida" + std::to_string(n));  // where it is now, falling
    ASSERT_TRUE(ok) << ok.error;
    EXPECT_FALSE(comida(n)->activeSelf());
    // Noted at the moment it is found, to be compared after a success clip and a word have passed,
    // in which a falling food would have moved.
    const plat::Vec3 parada = comida(n)->localPosition();
    // The last round is left without a wait, so the time to the end can be measured from its tap.
    if (r < 13) {
      app.advance(kAcerto + 0.05);
      // The round has moved on by now, so palavraAtual() already gives the next word.
      EXPECT_EQ(tocados(marca), (std::vector<std::string>{"Sons/acerto1", palavra(j().palavraAtual())}));
      app.advance(kPalavra);
      EXPECT_EQ(comida(n)->localPosition(), parada) << "a found food no longer falls";
    }
  }
  // Sorted, the words asked must be exactly 1 to 14: none left out and none asked twice.
  std::sort(pedidas.begin(), pedidas.end());
  EXPECT_EQ(pedidas, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  // Marked after the last success sound has started, so a word asked once the game is won would
  // show up in the check at the end.
  const size_t fim = plat::audioLog().size();
  app.advance(kAcerto - 0.1);
  EXPECT_FALSE(carregada("GameScore2"));
  app.advance(0.2);
  EXPECT_TRUE(carregada("GameScore2"));
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), 6);
  for (const std::string& c : tocados(fim)) EXPECT_EQ(c.find("fun_gv2_l6_"), std::string::npos) << c;
}

TEST_F(Comida, AMissingWordClipPlaysForNothingAndTheGameGoesOn) {
  ASSERT_TRUE(d.tap("btStart"));
  // Put in during the second before the first word, so that the word is looked up with this
  // number.
  j().sortRodada[0] = 99;  // no such clip
  app.advance(1.05);
  EXPECT_GE(linhasDoLog("fun_gv2_l6_99"), 1u);
  // 1.1 s since the start, about 0.1 s after the word was due: taps are accepted at once because
  // there is no clip to wait for.
  app.advance(0.05);
  EXPECT_TRUE(j().podeClicar);
}

}  // namespace
