// The sticker albums: what the first game of a book presents, the tap that collects the sticker, the
// reward keys each album reads, and the values it skips.
#include "platform/testkit/step_check.h"
#include "support/jogos.h"

namespace {


// Opens an album on top of the fixture's map and finds its stickers by number, 1 to 12 as in their
// object names.
class Album : public fixture::JogosGrendo {
 public:
  plat::GameObject* figurinha(int n) { return objeto("Figurinha" + std::to_string(n)); }
  // The numbers come out in rising order, so a test can compare them with a plain list such as {3,
  // 5}.
  std::vector<int> mostradas() {
    std::vector<int> v;
    for (int n = 1; n <= 12; ++n)
      if (figurinha(n)->activeSelf()) v.push_back(n);
    return v;
  }
};

// Follows one sticker from its presentation to its place: presented, tapped, moved, saved once the
// clip is over, and shown in place at the next opening.
TEST_F(Album, AFirstGameOfBook48PresentsItsStickerAndTheTapCollectsIt) {
  livro(48);
  app.prefs().setInt("GG_gv2", 7);
  abre("GameScore2");
  EXPECT_EQ(mostradas(), std::vector<int>{7}) << "only the sticker presented";
  plat::GameObject* f7 = figurinha(7);
  plat::GameObject* spot = d.find("PosicaoReferencia");
  // Asked of the album and not of the sticker, which has already been moved to the presentation
  // spot.
  const plat::Vec3 casa = app.eng().findObjectOfType<grendo::Score2>()->posicaoNormal;
  EXPECT_EQ(f7->position(), spot->position());
  EXPECT_TRUE(f7->get<plat::Button>()->interactable);

  // 49 and 50 lie on the two sides of the even draw: this seed gives the clip ending in _0, and
  // the seed for 50 in the next test the one ending in _1.
  plat::seedRandom(sementeDe(49));
  // The audio log keeps growing, so its length before the tap marks where the clips started by
  // this tap begin.
  const size_t antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap("Figurinha7"));
  EXPECT_TRUE(d.visible("pnlEspera"));
  EXPECT_FALSE(f7->get<plat::Button>()->interactable);
  EXPECT_EQ(tocados(antes), std::vector<std::string>{"Audio/Score2/fun_gv2_recompensa_7_0"});
  app.advance(0.5);
  // The part of the way still to go: 1 at the presentation spot, 0 at home. After 0.5 s of a 1 s
  // move it is one half.
  const float meio = (f7->localPosition().x - casa.x) / (spot->localPosition().x - casa.x);
  EXPECT_NEAR(meio, 0.5f, 0.05f) << "linear over 1 s";
  // 1.05 s after the tap the move is over but the clip is not, so the sticker is home and its key
  // is still missing.
  app.advance(0.55);
  EXPECT_EQ(f7->localPosition(), casa);
  EXPECT_FALSE(app.prefs().has(prefixo() + "recompensa7_gv2")) << "written only after the clip";

  // A second tap starts nothing (were it to get past the panel and the button).
  app.eng().findObjectOfType<grendo::Score2>()->ClicouImg();
  EXPECT_EQ(tocados(antes).size(), 1u);
  // At 1.55 s the clip has ended too: the key is written and the panel is gone.
  app.advance(0.5);
  EXPECT_EQ(app.prefs().getString(prefixo() + "recompensa7_gv2"), "7");
  EXPECT_FALSE(d.visible("pnlEspera"));

  // Back: the map alone; the next opening shows the sticker in its place.
  ASSERT_TRUE(d.tap("btnVoltar"));
  app.advance(0.1);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
  // With no sticker to present, 7 can be showing only because its reward key was saved.
  app.prefs().setInt("GG_gv2", 0);
  abre("GameScore2");
  EXPECT_EQ(mostradas(), std::vector<int>{7});
  EXPECT_FALSE(figurinha(7)->get<plat::Button>()->interactable);
  EXPECT_EQ(figurinha(7)->localPosition(), casa);
}

TEST_F(Album, TheClipIsDrawnHalfAndHalf) {
  livro(49);
  int uns = 0;
  // A fixed seed makes the 200 draws the same on each run. About 100 of each clip are expected,
  // and the limits of 70 and 130 lie some four standard deviations away.
  plat::seedRandom(7);
  for (int i = 0; i < 200; ++i) {
    // Set again for each opening, so that sticker 3 is presented whatever the round before left
    // behind.
    app.prefs().setInt("GG_gv3", 3);
    abre("GameScore3");
    const size_t antes = plat::audioLog().size();
    ASSERT_TRUE(d.tap("Figurinha3"));
    const auto t = tocados(antes);
    ASSERT_EQ(t.size(), 1u);
    if (t[0] == "Sons/fun_gv3_recompensa_3_1") ++uns;
    else EXPECT_EQ(t[0], "Sons/fun_gv3_recompensa_3_0");
    ASSERT_TRUE(d.tap("btnVoltar"));
    app.advance(0.1);
  }
  EXPECT_GT(uns, 70);
  EXPECT_LT(uns, 130);
  plat::seedRandom(sementeDe(50));
  app.prefs().setInt("GG_gv3", 3);
  abre("GameScore3");
  const size_t antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap("Figurinha3"));
  EXPECT_EQ(tocados(antes), std::vector<std::string>{"Sons/fun_gv3_recompensa_3_1"}) << "a draw of 50";
}

TEST_F(Album, LeavingBeforeTheTapWritesNothingAndACollectedStickerIsPresentedAgain) {
  livro(47);
  app.prefs().setInt("GG", 4);
  abre("GameScore");
  ASSERT_TRUE(d.tap("btnVoltar"));
  app.advance(0.1);
  EXPECT_FALSE(app.prefs().has(prefixo() + "recompensa4"));
  // The game key outlives the visit, so a sticker left untapped is not lost.
  EXPECT_EQ(app.prefs().getInt("GG"), 4);

  app.prefs().setString(prefixo() + "recompensa4", "4");
  abre("GameScore");
  EXPECT_EQ(figurinha(4)->position(), d.find("PosicaoReferencia")->position()) << "its place is empty meanwhile";
  ASSERT_TRUE(d.tap("Figurinha4"));
  app.advance(kFigurinha + 0.1);
  EXPECT_EQ(app.prefs().getString(prefixo() + "recompensa4"), "4");
}

TEST_F(Album, WhatEachAlbumReadsAndSkips) {
  // Keys without an ending (the map markers' too) show in the book-47 album only.
  for (int id : {47, 48, 49}) {
    livro(id);
    app.prefs().setString(prefixo() + "recompensa2", "2");
  }
  livro(48);
  // Of the four keys with the _gv2 ending, "5" shows sticker 5, "x" is no number and "13" is past
  // the last sticker, so both are skipped, and recompensa9 holding "3" shows 3 and not 9. That
  // leaves {3, 5}.
  app.prefs().setString(prefixo() + "recompensa5_gv2", "5");
  app.prefs().setString(prefixo() + "recompensa6_gv2", "x");
  app.prefs().setString(prefixo() + "recompensa8_gv2", "13");
  app.prefs().setString(prefixo() + "recompensa9_gv2", "3");  // the value names the sticker
  struct Caso {
    int livro;
    const char* cena;
    const char* chave;
    int jogo;
    std::vector<int> vistas;
  };
  const std::vector<Caso> casos = {
      {47, "GameScore", "GG", 0, {2}},
      {48, "GameScore2", "GG_gv2", 13, {3, 5}},
      {48, "GameScore2", "GG_gv2", 0, {3, 5}},
      {49, "GameScore3", "GG_gv3", 0, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cena) + " " + std::to_string(c.jogo));
    livro(c.livro);
    app.prefs().setInt(c.chave, c.jogo);
    abre(c.cena);
    EXPECT_EQ(mostradas(), c.vistas) << "nothing presented for a game key outside 1 to 12";
    // A sticker shown from a saved key does not answer taps; none is being presented in these
    // cases.
    for (int n = 1; n <= 12; ++n) EXPECT_FALSE(figurinha(n)->get<plat::Button>()->interactable);
    ASSERT_TRUE(d.tap("btnVoltar"));
    app.advance(0.1);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
  }
  // A game key holding text presents nothing, with one debug line.
  livro(49);
  app.prefs().setString("GG_gv3", "sete");
  abre("GameScore3");
  EXPECT_TRUE(mostradas().empty());
  EXPECT_EQ(linhasDoLog("\"GG_gv3\" holds a text"), 1u);
}

TEST_F(Album, AClipThatCannotBeLoadedWritesTheRewardAtOnce) {
  livro(47);
  app.prefs().setInt("GG", 11);
  // With no pictures or clips at all every image is a flat fill on purpose: only the reward counts.
  plat::testkit::StepCheck::Off off;
  // With no clip to wait for, the reward is expected straight after the tap, with no time advanced
  // in between.
  plat::assets().clear();
  abre("GameScore");
  ASSERT_TRUE(d.tap("Figurinha11"));
  EXPECT_EQ(app.prefs().getString(prefixo() + "recompensa11"), "11");
  EXPECT_FALSE(d.visible("pnlEspera"));
  // The assets are shared by the whole program, so they are loaded again for the tests that run
  // after this one.
  plat::assets().load(ZELTO_SOURCE_DIR "/assets/manifest.json");
}

}  // namespace
