// The listen-then-drag games: cha8, ScriptPrincipal_cha_48_Game2, cha10 and cha12.
#include "activities/kit/camada.h"
#include "activities/grendo/arrastar_som.h"
#include "platform/ui/events.h"
#include "support/arrastar.h"

namespace {

class ArrastarSom : public fixture::JogosDeArrastar {
 public:
  void SetUp() override {
    JogosDeArrastar::SetUp();
    // Gives the ten words of Game2 a known length, so that its tests can wait for exactly one
    // word. The base set-up has to run first.
    for (int n = 0; n < 10; ++n) plat::assets().addClip("Sons/fun_gv2_l2_a" + std::to_string(n), kPalavra);
    // A fixed seed makes the deal the same on every run; the permutation check in Cha8 relies on
    // it.
    plat::seedRandom(7);
  }
  grendo::ArrastaOuve& ctl() { return jogo<grendo::ArrastaOuve>(); }
  plat::Vec3 pos(const std::string& nome) { return objeto(nome)->position(); }
  // The number is appended straight after the 2 of the stem, so peca(3) is "imagemCG23".
  std::string peca(int n) { return "imagemCG2" + std::to_string(n); }
  std::string botao(int n) { return "btSomCG2" + std::to_string(n); }
};

TEST_F(ArrastarSom, Cha8PermutesWrongDropIsHeardAndTheButtonsSpeakAgainAfterIt) {
  abre("CHALLENGE_49_8");
  std::vector<plat::Vec3> feitos;
  // The centres of ten slots 160 wide, starting from -800: picture 0 would stand at -720, picture
  // 1 at -560 and picture 9 at 720.
  for (int i = 0; i < 10; ++i) feitos.push_back({-800.0f + 160.0f * (static_cast<float>(i) + 0.5f), 0, 0});
  int fora = 0;
  // Each comparison adds 0 or 1, so fora counts the pictures that are away from their own slot.
  // One is enough to show that they were moved.
  for (int i = 0; i < 10; ++i) fora += objeto(peca(i))->localPosition().x != feitos[static_cast<size_t>(i)].x;
  EXPECT_GT(fora, 0) << "the pictures are permuted";
  ASSERT_TRUE(d.tap("btStart"));
  EXPECT_FALSE(d.visible("fundoEspera"));
  EXPECT_TRUE(d.visible(peca(3)));

  const plat::Vec3 casa = pos(peca(3));
  size_t marca = plat::audioLog().size();
  solta(peca(3), botao(5));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"});
  EXPECT_EQ(ctl().contaAcertos, 0);
  EXPECT_EQ(pos(peca(3)), casa);
  ASSERT_TRUE(d.tap(botao(4)));
  app.advance(0.1);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"}) << "silent while the error clip plays";
  // With the 0.1 s already gone, this passes the end of the error clip, and the same button must
  // speak again.
  app.advance(kErro);
  marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap(botao(4)));
  app.advance(0.02);
  EXPECT_TRUE(tocados(marca).empty()) << "the word waits 0.05 s";
  // 0.02 + 0.04 makes 0.06 s since the tap, just beyond the 0.05 s delay.
  app.advance(0.04);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv3_l8_4"});

  // While the word plays a piece does not follow the pointer.
  auto& es = plat::eventSystem();
  // The pointer is moved by hand instead of with solta, because the piece's position has to be
  // looked at in mid-drag, before the release.
  const plat::Vec2 a = d.screenPoint(objeto(peca(1)));
  const plat::Vec3 antes = pos(peca(1));
  es.pointerDown(a);
  app.runFrames(1);
  for (int i = 1; i <= 5; ++i) {
    es.pointerMove(a + plat::Vec2{0, 40.0f * static_cast<float>(i)});
    app.runFrames(1);
  }
  EXPECT_EQ(pos(peca(1)), antes);
  es.pointerUp(a + plat::Vec2{0, 200});
  // Lets the word finish, so that nothing is left playing at the end.
  app.advance(kPalavra);
}

TEST_F(ArrastarSom, Cha8ADropWithinTheWordsDelayCancelsItAndAnIgnoredTriggerJudgesNothing) {
  abre("CHALLENGE_49_8");
  ASSERT_TRUE(d.tap("btStart"));
  auto& es = plat::eventSystem();
  const plat::Vec2 a = d.screenPoint(objeto(peca(2)));
  const plat::Vec2 b = d.screenPoint(objeto(botao(7)));
  es.pointerDown(a);
  app.runFrames(1);
  // Carries piece 2 onto button 7 in eight steps of one frame each and keeps the pointer down, so
  // that the release can be timed against the word's delay.
  for (int i = 1; i <= 8; ++i) {
    es.pointerMove(plat::Vec2::lerp(a, b, static_cast<float>(i) / 8));
    app.runFrames(1);
  }
  const size_t marca = plat::audioLog().size();
  // Called directly because the one pointer is still holding the piece. The word is now pending
  // for 0.05 s, and the release on the next line comes before it.
  ctl().ckickBt(4);  // button 4 tapped, then the piece let go at once
  es.pointerUp(b);
  app.runFrames(1);
  // Twice the word's delay: had the drop not cancelled it, the word would be in the log by now.
  // Piece 2 on button 7 is wrong, hence the single error sound.
  app.advance(0.1);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"}) << "no word after the drop";
  app.advance(kErro);

  // Piece 5 on button 5 would be a right drop, so the silence and the count of 0 can only come
  // from the tag. podeTocar must stay true, or the buttons would be dead after a drop that was not
  // judged.
  objeto(botao(5))->setTag("ignora");
  const size_t m2 = plat::audioLog().size();
  solta(peca(5), botao(5));
  EXPECT_TRUE(tocados(m2).empty());
  EXPECT_EQ(ctl().contaAcertos, 0);
  EXPECT_TRUE(ctl().podeTocar);
}

TEST_F(ArrastarSom, Cha8TenRightDropsHideEachPairAndEndOnceInTheThirdAlbum) {
  livro(49);
  abre("CHALLENGE_49_8");
  ASSERT_TRUE(d.tap("btStart"));
  for (int i = 0; i < 10; ++i) {
    solta(peca(i), botao(i));
    EXPECT_FALSE(d.visible(peca(i)));
    EXPECT_FALSE(d.visible(botao(i)));
    EXPECT_EQ(ctl().contaAcertos, i + 1);
    // The tenth drop is not waited for, so the times below are counted from it.
    if (i < 9) app.advance(kAcerto + 0.05);
  }
  // Still 0.2 s short of a word plus a success clip after the last drop; the 0.3 s that follow
  // pass that point by 0.1 s.
  app.advance(kPalavra + kAcerto - 0.2);
  EXPECT_FALSE(carregada("GameScore3"));
  app.advance(0.3);
  EXPECT_TRUE(carregada("GameScore3"));
  EXPECT_FALSE(carregada("CHALLENGE_49_8"));
  EXPECT_EQ(app.prefs().getInt("GG_gv3"), 8);
  // Leaves time for a second ending to show itself; the score must still have been loaded once.
  app.advance(5);
  EXPECT_EQ(carregadas["GameScore3"], 1);
}

TEST_F(ArrastarSom, Game2GreysTheButtonInPlaceSaysItsWordThenTheSuccessAndEndsAtTen) {
  livro(48);
  abre("CHALLENGE_48_2");
  ASSERT_TRUE(d.tap("btStart"));
  const plat::Vec3 casa = pos(botao(3));
  size_t marca = plat::audioLog().size();
  // Here the button is the piece that is dragged and the picture is the zone, the reverse of Cha8.
  // The button goes back to its place even after a right drop and shows that it is done by its
  // half-clear colour.
  solta(botao(3), peca(3));
  EXPECT_TRUE(d.visible(botao(3)));
  EXPECT_EQ(pos(botao(3)), casa);
  EXPECT_EQ(objeto(botao(3))->get<plat::Image>()->color, (plat::Color{1, 1, 1, 0.5f}));
  EXPECT_FALSE(objeto(botao(3))->get<plat::Button>()->enabled());
  app.advance(kPalavra + kAcerto + 0.05);
  EXPECT_EQ(tocados(marca), (std::vector<std::string>{"Sons/fun_gv2_l2_a3", "Sons/acerto1"}));
  // A try with the button already placed: it must neither move nor change the count, which stays
  // at 1.
  solta(botao(3), peca(4));
  EXPECT_EQ(pos(botao(3)), casa) << "a placed button no longer drags";
  EXPECT_EQ(ctl().contaAcertos, 1);
  // 3 is left out because its button was placed above; these nine bring the count to ten.
  for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9}) {
    solta(botao(i), peca(i));
    app.advance(kPalavra + kAcerto + 0.05);
  }
  app.advance(kPalavra + kAcerto + 0.1);
  EXPECT_TRUE(carregada("GameScore2"));
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), 2);
  EXPECT_EQ(carregadas["GameScore2"], 1);
}

TEST_F(ArrastarSom, Cha10TakesOnlyTheRoundsPictureAndKeepsTheButtonsSilentAfterAWrongDrop) {
  livro(49);
  abre("CHALLENGE_49_10");
  size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("btStart"));
  EXPECT_TRUE(d.visible("fundoEspera"));
  // The start asks round 0's word at once, and fundoEspera covers the game until the word is over.
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv3_l10_0"});
  app.advance(kPalavra + 0.05);
  EXPECT_FALSE(d.visible("fundoEspera"));

  marca = plat::audioLog().size();
  // Piece and button carry the same number, but round 0 asks for 0, so a matching pair from
  // another round is wrong too.
  solta(peca(2), botao(2));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"});
  EXPECT_EQ(ctl().contaAcertos, 0);
  app.advance(kErro + 0.1);
  marca = plat::audioLog().size();
  // The error clip has ended by now, so the silence comes from the wrong drop and not from a clip
  // still playing.
  ASSERT_TRUE(d.tap(botao(1)));
  app.advance(0.1);
  EXPECT_TRUE(tocados(marca).empty()) << "silent until the next right drop";
  // btSom is not silenced with the other buttons: it repeats the word of the round, which has not
  // moved on.
  ASSERT_TRUE(d.tap("btSom"));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv3_l10_0"});
  app.advance(kPalavra + 0.05);

  // The first right drop, r = 0, also shows that a wrong drop does not block the next right one.
  // The wait covers the success clip and the next round's word, so both are in the log when it is
  // read.
  for (int r = 0; r < 5; ++r) {
    marca = plat::audioLog().size();
    solta(peca(r), botao(r));
    EXPECT_TRUE(d.visible("imgCompleta" + std::to_string(r)));
    EXPECT_FALSE(d.visible(peca(r)));
    app.advance(kAcerto + kPalavra + 0.1);
    // After the fifth drop there is no next word, so the success sound must stand alone.
    if (r < 4) {
      EXPECT_EQ(tocados(marca), (std::vector<std::string>{"Sons/acerto1", "Sons/fun_gv3_l10_" + std::to_string(r + 1)}));
    } else {
      EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/acerto1"});
    }
  }
  app.advance(0.2);
  EXPECT_TRUE(carregada("GameScore3"));
  EXPECT_EQ(app.prefs().getInt("GG_gv3"), 10);
}

TEST_F(ArrastarSom, Cha12RoundGoesOnSilentlyUntilItsLastPieceAndOtherZonesSoundTheError) {
  // As after a visit to an adventure stage: its ground and view layers meet only themselves.
  kit::camadaEncontra(8, {8});
  kit::camadaEncontra(9, {9});
  abre("CHALLENGE_49_12");
  // Makes round 0 need three pieces, and the next line gives piece 2 the tag of round 0 so that it
  // counts as the third.
  ctl().quantAlimentRodada[0] = 3;
  objeto(peca(2))->setTag("tag0");
  ASSERT_TRUE(d.tap("btStart"));
  app.advance(kPalavra + 0.05);

  size_t marca = plat::audioLog().size();
  solta(peca(3), "lixo");
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"}) << "a zone of another layer";
  objeto("prato")->setTag("like");
  // Piece 0 belongs to this round and would be taken by the plate; only the tag stops it. The tag
  // is put back afterwards because the rest of the round uses the same plate.
  solta(peca(0), "prato");
  EXPECT_TRUE(d.visible(peca(0))) << "a zone tagged like takes nothing";
  objeto("prato")->setTag("Untagged");
  app.advance(kErro);

  marca = plat::audioLog().size();
  for (int i : {0, 1}) {
    solta(peca(i), "prato");
    EXPECT_FALSE(d.visible(peca(i)));
  }
  // Two of the three pieces are in and have vanished, but no sound may come before the round is
  // complete.
  EXPECT_TRUE(tocados(marca).empty());
  solta(peca(2), "prato");
  app.advance(kAcerto + 0.1);
  // The mark is older than the first two pieces, so this list covers the whole round: one success
  // sound, then the word of round 1.
  EXPECT_EQ(tocados(marca), (std::vector<std::string>{"Sons/acerto1", "Sons/fun_gv3_l12_1"}));
  EXPECT_EQ(ctl().rodadaAtual, 1);
}

TEST_F(ArrastarSom, Cha12NineRoundsEndIt) {
  livro(49);
  abre("CHALLENGE_49_12");
  ASSERT_TRUE(d.tap("btStart"));
  app.advance(kPalavra + 0.05);
  // A copy taken before the first drop, so the loops run on the counts the game started with.
  const std::vector<int32_t> quant = ctl().quantAlimentRodada;
  int id = 0;
  // id runs on across the rounds instead of starting again: if the counts were 2 and 3, round 0
  // would take pieces 0 and 1, and round 1 pieces 2 to 4.
  for (size_t r = 0; r < quant.size(); ++r)
    for (int k = 0; k < quant[r]; ++k, ++id) {
      solta(peca(id), "prato");
      // Only a round's last piece brings sounds to wait for; the earlier ones are dropped one
      // after another.
      if (k + 1 == quant[r]) app.advance(kAcerto + kPalavra + 0.1);
    }
  app.advance(kPalavra + kAcerto);
  EXPECT_TRUE(carregada("GameScore3"));
  EXPECT_EQ(app.prefs().getInt("GG_gv3"), 12);
  EXPECT_EQ(carregadas["GameScore3"], 1);
}

TEST_F(ArrastarSom, BadNamesAndAShortRoundListAreLoggedNotJudged) {
  abre("CHALLENGE_49_8");
  ASSERT_TRUE(d.tap("btStart"));
  // The name now ends in a letter. The 2 inside its stem must not be taken for the piece's number,
  // so the drop is logged and the count stays 0.
  objeto(peca(4))->setName("imagemCG2x");
  solta("imagemCG2x", botao(4));
  EXPECT_EQ(ctl().contaAcertos, 0);
  EXPECT_EQ(linhasDoLog("\"imagemCG2x\" carries no number"), 1u);
  // Both scenes have pieces with these names, so the first is closed before the second opens.
  app.eng().unloadScene("CHALLENGE_49_8");
  app.advance(0.1);

  abre("CHALLENGE_49_12");
  // With the list empty there is no count to compare round 0 with: the drop must leave the piece
  // in view and add nothing.
  ctl().quantAlimentRodada.clear();
  ASSERT_TRUE(d.tap("btStart"));
  app.advance(kPalavra + 0.05);
  solta(peca(0), "prato");
  EXPECT_EQ(linhasDoLog("no piece count for round 0"), 1u);
  EXPECT_TRUE(d.visible(peca(0)));
  EXPECT_EQ(ctl().contaAcertos, 0);
}

}  // namespace
