// The colour-bucket and colouring lesson of Grendo 1, lesson 8.
#include "activities/grendo/pintar.h"
#include "platform/ui/animation.h"
#include "support/toque.h"

namespace {

class Pintar : public fixture::JogosToque {
 public:
  void SetUp() override {
    JogosToque::SetUp();
    abre("CHALLENGE_47_8");
  }
  grendo::scriptPrincipalLesson8& j() { return jogo<grendo::scriptPrincipalLesson8>(); }
  float alfa(const std::string& nome) { return objeto(nome)->get<plat::Image>()->renderAlpha(); }
  // Reads the colour asked for now, so its value moves on as soon as a right bucket is tapped; a
  // test that needs the old one saves it first, as primeira does.
  int certa() { return j().rodadas[static_cast<size_t>(j().atividade)]; }
  std::string palavra(int n) { return "Sons/fun_gv1_l8_" + std::to_string(n); }
  void balde(int n) {
    auto r = d.tap("BaldeToque" + std::to_string(n));
    ASSERT_TRUE(r) << r.error;
  }
  void venceBaldes() {
    // Starts from the round reached: with one colour already found it plays rounds 1 to 5. certa()
    // is asked again each time because the colour changes.
    for (int r = j().atividade; r < 6; ++r) {
      balde(certa());
      app.advance(kPalavra + 0.55);
    }
  }
  // The six colours found, then the start button again: the colouring page.
  void abrePagina() {
    ASSERT_TRUE(d.tap("btStart"));
    app.advance(kPalavra + 0.55);
    venceBaldes();
    app.advance(2.1);
    ASSERT_TRUE(d.tap("btStart"));
  }
};

TEST_F(Pintar, BucketsFadeInOnTheRightColourAndAWrongTapRepeatsTheWord) {
  size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("btStart"));
  const int primeira = certa();
  EXPECT_EQ(tocados(marca), std::vector<std::string>{palavra(primeira)});
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(alfa("Balde" + std::to_string(n)), 0.0f);
    EXPECT_EQ(alfa("Balde" + std::to_string(n) + "_tinta"), 0.0f);
  }
  EXPECT_FALSE(objeto("btSom")->get<plat::Button>()->interactable);
  balde(primeira);  // while the word plays (+ 0.5 s): ignored
  // Taps are ignored until 0.5 s after the word: 0.4 s is still too early, and 0.15 s more frees
  // the sound button.
  app.advance(kPalavra + 0.4);
  balde(primeira);
  EXPECT_EQ(j().atividade, 0);
  app.advance(0.15);
  EXPECT_TRUE(objeto("btSom")->get<plat::Button>()->interactable);

  marca = plat::audioLog().size();
  // Picks another bucket that is sure to be wrong: 3 gives 4, and 6 wraps round to 1.
  balde(primeira % 6 + 1);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{palavra(primeira)}) << "the same word at once, no wrong sound";
  app.advance(kPalavra + 0.55);

  marca = plat::audioLog().size();
  balde(primeira);
  const std::string b = "Balde" + std::to_string(primeira);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{palavra(certa())}) << "no feedback sound";
  EXPECT_TRUE(objeto("Circulo" + std::to_string(primeira))->activeSelf());
  app.advance(0.25);
  // At 0.25 s the fade is under way, with the bucket past 0.2 and its paint still below 0.8; by
  // 0.55 s both are at full alpha.
  EXPECT_GT(alfa(b), 0.2f);
  EXPECT_LT(alfa(b + "_tinta"), 0.8f);
  app.advance(0.3);
  EXPECT_EQ(alfa(b), 1.0f);
  EXPECT_EQ(alfa(b + "_tinta"), 1.0f);

  // After the sixth colour: bucket taps do nothing; the start button is back 2 s later.
  app.advance(kPalavra);
  venceBaldes();
  EXPECT_EQ(j().parte, 2);
  marca = plat::audioLog().size();
  balde(1);
  EXPECT_TRUE(tocados(marca).empty());
  EXPECT_FALSE(d.visible("btStart"));
  // venceBaldes() has already let kPalavra + 0.55 s pass since the sixth tap, so this brings the
  // total to 2.0 s. It needs kPalavra to stay below 1.45 s, or the step turns negative.
  app.advance(2.0 - kPalavra - 0.55);
  EXPECT_TRUE(d.visible("btStart"));
  EXPECT_FALSE(objeto("parte1")->activeSelf());
}

TEST_F(Pintar, TheBackButtonLeavesWithoutStickerInTheBucketStage) {
  ASSERT_TRUE(d.tap("btStart"));
  app.advance(kPalavra + 0.6);
  ASSERT_TRUE(d.tap("BtnVoltar"));
  // This wait is as long as the one that brings the sticker from the colouring page, so its
  // absence here is due to the stage and not to looking too early.
  app.advance(1.1);
  EXPECT_FALSE(carregada("CHALLENGE_47_8"));
  EXPECT_FALSE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 0);
}

TEST_F(Pintar, ThePaletteChoosesTheColourAndTheBackButtonEarnsTheStickerOnce) {
  abrePagina();
  ASSERT_TRUE(d.visible("Cor8"));
  plat::SpriteRenderer* parte = objeto("Parte0")->get<plat::SpriteRenderer>();
  ASSERT_TRUE(d.tap("Parte0"));
  EXPECT_EQ(parte->color, plat::Color::white()) << "no colour picked yet";
  ASSERT_TRUE(d.tap("Cor8"));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(alfa("Cor" + std::to_string(i)), i == 8 ? 1.0f : 0.5f) << i;
  ASSERT_TRUE(d.tap("Parte0"));
  EXPECT_EQ(parte->color, (plat::Color{0.72f, 0.16f, 0.18f, 1}));

  ASSERT_TRUE(d.tap("BtnVoltar"));
  app.advance(0.5);
  ASSERT_TRUE(d.tap("BtnVoltar"));
  // Nothing has loaded 0.9 s after the first press, and by 1.1 s the album is there: the second
  // press at 0.5 s has not restarted the wait.
  app.advance(0.4);
  EXPECT_FALSE(carregada("GameScore"));
  app.advance(0.2);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 8);
  app.advance(1.5);
  EXPECT_EQ(carregadas["GameScore"], 1);
}

TEST_F(Pintar, BackOnTheColouringPageEarnsTheStickerUnpainted) {
  abrePagina();
  ASSERT_TRUE(d.tap("BtnVoltar"));
  app.advance(1.1);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 8);
}

}  // namespace
