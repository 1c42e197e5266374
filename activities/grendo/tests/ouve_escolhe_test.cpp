// Listen-and-pick rounds: cha5, cha9 and gv2_cha_ScriptPrincipal_g7 as a child plays them.
#include "support/jogos.h"

namespace {

class OuveEscolhe : public fixture::JogosGrendo {
 public:
  grendo::OuveEscolhe& ctrl() { return jogo<grendo::OuveEscolhe>(); }
  std::vector<plat::Vec3> posicoes() {
    std::vector<plat::Vec3> v;
    for (auto& o : ctrl().itens) v.push_back(o->position());
    return v;
  }
  // Taps `item` once the round's word has played.
  void responde(const std::string& item) {
    // A tap sent while the word plays would land on the waiting panel, so the wait is part of
    // answering.
    app.advance(kPalavra + 0.05);
    ASSERT_TRUE(d.tap(item));
  }
};

TEST_F(OuveEscolhe, NothingHappensBeforeTheStartButton) {
  livro(49);
  abre("CHALLENGE_49_5");
  app.advance(2);
  EXPECT_TRUE(tocados().empty());
  EXPECT_TRUE(d.visible("fundoEspera"));
  EXPECT_FALSE(d.tap("Item0")) << "the waiting panel takes the tap";
  EXPECT_FALSE(d.visible("btSom"));
  ASSERT_TRUE(d.tap("btStart"));
  EXPECT_FALSE(d.visible("btStart"));
  EXPECT_TRUE(d.visible("btSom"));
  EXPECT_EQ(tocados(), std::vector<std::string>{"Sons/fun_gv3_l5_0"});
  EXPECT_TRUE(d.visible("fundoEspera")) << "while the word plays";
  app.advance(kPalavra + 0.05);
  EXPECT_FALSE(d.visible("fundoEspera"));
}

TEST_F(OuveEscolhe, Cha5WrongOnEntry3MarksItAndRepeatsTheWordInPlace) {
  livro(49);
  abre("CHALLENGE_49_5");
  ASSERT_TRUE(d.tap("btStart"));
  // Item0 is the right picture in every round; a new round changes where it stands, not its name.
  responde("Item0");
  app.advance(0.6);
  // Places are taken after round 1 has laid out its pictures, so equality at the end shows that a
  // wrong answer moves nothing. Round 1's word has started too, so the l5_1 logged after the mark
  // is the repeat.
  const auto lugares = posicoes();
  const size_t antes = plat::audioLog().size();
  responde("Item3");
  EXPECT_TRUE(d.visible("fundoErrado3"));
  EXPECT_EQ(d.find("fundoErrado3")->position(), d.find("Item3")->position());
  EXPECT_FALSE(d.visible("fundoErrado1"));
  app.advance(0.65);
  EXPECT_FALSE(d.visible("fundoErrado3"));
  EXPECT_TRUE(d.visible("fundoEspera")) << "the word again";
  app.advance(kPalavra);
  EXPECT_FALSE(d.visible("fundoEspera"));
  EXPECT_EQ(tocados(antes), (std::vector<std::string>{"Sons/nao", "Sons/fun_gv3_l5_1"}));
  EXPECT_EQ(ctrl().rodadaAtual, 1);
  EXPECT_EQ(ctrl().Acertos, 1);
  EXPECT_EQ(posicoes(), lugares);
}

TEST_F(OuveEscolhe, Cha9MarksTheRightPictureAtTheTapAndCountsAfterTheClip) {
  livro(49);
  abre("CHALLENGE_49_9");
  ASSERT_TRUE(d.tap("btStart"));
  responde("Item0");
  EXPECT_TRUE(d.visible("fundoCerto"));
  // This game adds the answer after the hit clip, while the cha5 game counts it at the tap; a
  // change to the shared controller has to keep both timings.
  EXPECT_EQ(ctrl().Acertos, 0);
  app.advance(0.55);
  EXPECT_EQ(ctrl().Acertos, 1);
  EXPECT_FALSE(d.visible("fundoCerto"));
  responde("Item2");
  EXPECT_TRUE(d.visible("fundoErrado2"));
  EXPECT_EQ(d.find("fundoErrado2")->position(), d.find("Item2")->position());
}

TEST_F(OuveEscolhe, TheG7GameWrongTapPlaysOnlyTheErrorClipAndItsSeventhRightAnswerEndsIt) {
  livro(48);
  abre("CHALLENGE_48_7");
  ASSERT_TRUE(d.tap("btStart"));
  const size_t antes = plat::audioLog().size();
  responde("Item1");
  app.advance(0.65);
  EXPECT_EQ(tocados(antes), std::vector<std::string>{"Sons/nao"});
  EXPECT_FALSE(d.visible("fundoEspera"));
  for (const char* m : {"fundoCerto", "fundoErrado1", "fundoErrado2", "fundoErrado3"}) EXPECT_FALSE(d.visible(m)) << m;

  // The error did not replay the word, so the first tap needs no word wait; each pass then waits
  // out the clip and the next round's word. Six passes leave rodadaAtual at 6, the seventh round
  // counting from 0.
  for (int i = 0; i < 6; ++i) {
    app.advance(0.05);
    ASSERT_TRUE(d.tap("Item0"));
    EXPECT_FALSE(d.visible("fundoCerto"));
    app.advance(0.55);
    app.advance(kPalavra);
  }
  EXPECT_EQ(ctrl().rodadaAtual, 6);
  ASSERT_TRUE(d.tap("Item0"));
  app.advance(0.55);
  EXPECT_TRUE(carregada("GameScore2"));
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), 7);
}

TEST_F(OuveEscolhe, Cha5sTwelfthRightAnswerSetsUpNoRoundAndEndsOnceAsItsClipEnds) {
  livro(49);
  abre("CHALLENGE_49_5");
  ASSERT_TRUE(d.tap("btStart"));
  // Eleven answers are given here and the twelfth on its own, so that the state right at its tap
  // can be checked.
  for (int i = 0; i < 11; ++i) {
    responde("Item0");
    app.advance(0.55);
  }
  responde("Item0");
  EXPECT_EQ(ctrl().Acertos, 12) << "counted at the tap";
  EXPECT_TRUE(d.visible("fundoCerto"));
  const size_t antes = plat::audioLog().size();
  app.advance(0.4);
  EXPECT_FALSE(carregada("GameScore3"));
  app.advance(0.2);
  EXPECT_TRUE(carregada("GameScore3"));
  app.advance(3);
  EXPECT_EQ(carregadas["GameScore3"], 1);
  // Rounds count from 0, so the twelve words are 0 to 11, and clip 12 would mean that a thirteenth
  // round had been set up.
  EXPECT_EQ(conta(tocados(antes), "Sons/fun_gv3_l5_12"), 0u);
  EXPECT_EQ(linhasDoLog("ACABOU"), 1u);
  EXPECT_EQ(app.prefs().getInt("GG_gv3"), 5);
}

TEST_F(OuveEscolhe, ThePicturesChangePlacesEveryRound) {
  livro(49);
  abre("CHALLENGE_49_9");
  ASSERT_TRUE(d.tap("btStart"));
  std::set<float> ondeCerta;
  for (int i = 0; i < 4; ++i) {
    // The right picture's x is collected before each answer; a single value after four rounds
    // would mean it had not moved sideways at all.
    ondeCerta.insert(d.find("Item0")->position().x);
    responde("Item0");
    app.advance(0.55);
  }
  EXPECT_GT(ondeCerta.size(), 1u);
}

TEST_F(OuveEscolhe, FewerRoundRecordsThanWinsEndTheGameWithOneLine) {
  livro(49);
  abre("CHALLENGE_49_9");
  // Only records 0 and 1 remain. After two right answers the game asks for record 2, logs its
  // absence once and opens the album instead of getting stuck.
  ctrl().imagensRodadas.resize(2);
  ASSERT_TRUE(d.tap("btStart"));
  for (int i = 0; i < 2; ++i) {
    responde("Item0");
    app.advance(0.55);
  }
  app.advance(0.1);
  EXPECT_EQ(linhasDoLog("no round record 2"), 1u);
  EXPECT_TRUE(carregada("GameScore3"));
}

}  // namespace
