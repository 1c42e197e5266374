// The jigsaw-then-listening lessons of Grendo 1 (lesson 3) and Grendo 2 (lesson 11).
#include "activities/grendo/quebra_cabeca.h"
#include "support/arrastar.h"

namespace {

// Length in seconds given to the family clip; lesson 3 waits it out before its second picture
// opens.
constexpr double kFamilia = 1.2;

class QuebraCabeca : public fixture::JogosDeArrastar {
 public:
  // The base SetUp runs first, since it registers the scenes and the numbered clips. Those are
  // named without padding ("Sons/fun_gv1_l3_1"), so the zero-padded "01" and "02" have to be added
  // here.
  void SetUp() override {
    JogosDeArrastar::SetUp();
    plat::assets().addClip("Sons/fun_gv1_l3_familia", kFamilia);
    for (const char* n : {"01", "02"}) plat::assets().addClip(std::string("Sons/fun_gv1_l3_") + n, kPalavra);
  }
  grendo::QuebraCabeca& ctl() { return jogo<grendo::QuebraCabeca>(); }
  void encaixa(int n) { solta("peca" + std::to_string(n), "col" + std::to_string(n)); }
  // A failed ASSERT inside a helper leaves only the helper, so a missed start shows up again in
  // the caller's own checks.
  void montaTudo(int pecas) {
    ASSERT_TRUE(d.tap("btStart"));
    for (int n = 1; n <= pecas; ++n) encaixa(n);
  }
  // Reads the answer of the round being played from the game's own order, so the tests hold for
  // whatever order was drawn. It has to be read again after each right answer.
  int palavra() { return ctl().rodadas[static_cast<size_t>(ctl().atividade)]; }
  std::string parte(int id) { return "imgFamilia_" + std::to_string(id); }
  // The round's word has played (0.5 s, the word, 0.5 s).
  void ouve() { app.advance(0.5 + kPalavra + 0.5 + 0.05); }
  // A right answer: its feedback, then the next word.
  void acerta(const std::string& nome) {
    // kAcerto is the 0.6 of JogosDeArrastar, which hides the 0.5 of JogosGrendo: 1.15 s for the
    // feedback, then 1.85 s in ouve().
    ASSERT_TRUE(d.tap(nome));
    app.advance(kAcerto + 0.5 + 0.05);
    ouve();
  }
};

TEST_F(QuebraCabeca, APieceFitsOnlyItsOwnSlotOnceAndOtherwiseGoesBack) {
  for (const char* cena : {"CHALLENGE_47_3", "CHALLENGE_48_11"}) {
    SCOPED_TRACE(cena);
    abre(cena);
    ASSERT_TRUE(d.tap("btStart"));
    const plat::Vec3 casa = objeto("peca1")->position();
    solta("peca1", "col2");
    EXPECT_EQ(objeto("peca1")->position(), casa);
    ASSERT_TRUE(d.dragTo("peca1", {960, 60}));
    app.runFrames(2);
    EXPECT_EQ(objeto("peca1")->position(), casa);
    EXPECT_EQ(ctl().pecasEncaixadas, 0);

    encaixa(1);
    // Local positions are compared: a fitted piece takes the slot's x and y, with z at 0.
    const plat::Vec3 slot = objeto("col1")->localPosition();
    EXPECT_EQ(objeto("peca1")->localPosition(), (plat::Vec3{slot.x, slot.y, 0}));
    EXPECT_EQ(ctl().pecasEncaixadas, 1);
    solta("peca1", "col3");
    encaixa(1);
    EXPECT_EQ(objeto("peca1")->localPosition(), (plat::Vec3{slot.x, slot.y, 0}));
    EXPECT_EQ(ctl().pecasEncaixadas, 1) << "a fitted piece counts once";
    // Leaving unloads the scene, so in the next pass objeto("peca1") can only find the piece of
    // the newly opened lesson.
    ASSERT_TRUE(d.tap("BtnVoltar"));
    app.advance(0.1);
    EXPECT_FALSE(carregada(cena));
  }
  // Leaving a half-built puzzle neither opens the score nor records a lesson.
  EXPECT_FALSE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 0);
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), 0);
}

TEST_F(QuebraCabeca, Lesson3PlaysTheWholeGameIntoTheSecondPictureAndEnds) {
  abre("CHALLENGE_47_3");
  montaTudo(9);
  EXPECT_TRUE(d.visible("imgCompleta"));
  size_t marca = plat::audioLog().size();
  app.advance(0.45);
  EXPECT_TRUE(tocados(marca).empty());
  app.advance(0.1);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv1_l3_familia"});
  // The second picture is due 0.5 + 1.2 + 1 = 2.7 s after the last fit. The steps so far add up to
  // 2.65 s, and the next 0.1 s crosses it.
  app.advance(kFamilia + 1 - 0.1);
  EXPECT_FALSE(d.visible("imgFamilia"));
  app.advance(0.1);
  EXPECT_TRUE(d.visible("imgFamilia"));
  EXPECT_FALSE(d.visible("canvasQuebraCabeca"));

  // Taps during the word are ignored; a wrong tap repeats it.
  app.advance(0.6);
  const int primeira = palavra();
  ASSERT_TRUE(d.tap(parte(primeira)));
  EXPECT_EQ(ctl().atividade, 0) << "a tap while the word plays";
  app.advance(kPalavra + 0.5 + 0.05);
  marca = plat::audioLog().size();
  // Gives another part from 1 to 6 whatever the answer is: 3 gives 4, and 6 wraps to 1.
  ASSERT_TRUE(d.tap(parte(primeira % 6 + 1)));
  ASSERT_TRUE(d.tap(parte(primeira))) << "a tap during the feedback";
  app.advance(kErro + 0.5 + 0.05);
  ouve();
  EXPECT_EQ(tocados(marca), (std::vector<std::string>{"Sons/nao", "Sons/fun_gv1_l3_" + std::to_string(primeira)}));
  EXPECT_EQ(ctl().atividade, 0);

  // Five answers leave the sixth and last word of this picture, which is tapped separately because
  // it leads to the next picture and not to another family word.
  for (int r = 0; r < 5; ++r) acerta(parte(palavra()));
  marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap(parte(palavra())));
  app.advance(kAcerto + 0.5 + 0.05);
  EXPECT_FALSE(d.visible("imgFamilia"));
  EXPECT_TRUE(d.visible("imgIrmaos"));
  ouve();
  EXPECT_EQ(tocados(marca), (std::vector<std::string>{"Sons/acerto1", "Sons/fun_gv1_l3_01"}));
  acerta("imgIrmaos_1");
  EXPECT_EQ(tocados(marca).back(), "Sons/fun_gv1_l3_02");
  // The score is due about 2 s after the last right tap: absent at 1.9 s, loaded at 2.05 s.
  ASSERT_TRUE(d.tap("imgIrmaos_2"));
  app.advance(1.9);
  EXPECT_FALSE(carregada("GameScore"));
  app.advance(0.15);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 3);
}

TEST_F(QuebraCabeca, Lesson11OpensTheListeningTwoSecondsAfterTheLastFitWithNoWordAndEnds) {
  livro(48);
  abre("CHALLENGE_48_11");
  // Taken before the start button, so the silence checked below covers the start and all twelve
  // fits too.
  const size_t marca = plat::audioLog().size();
  montaTudo(12);
  EXPECT_TRUE(d.visible("imgCompleta"));
  // Brackets the two seconds: still closed at 1.95 s, open at 2.05 s.
  app.advance(1.95);
  EXPECT_FALSE(d.visible("imgFamilia"));
  EXPECT_TRUE(tocados(marca).empty());
  app.advance(0.1);
  EXPECT_TRUE(d.visible("imgFamilia"));
  ouve();
  for (int r = 0; r < 5; ++r) acerta(parte(palavra()));
  const size_t fim = plat::audioLog().size();
  ASSERT_TRUE(d.tap(parte(palavra())));
  app.advance(1.95);
  EXPECT_EQ(tocados(fim), std::vector<std::string>{"Sons/acerto1"}) << "no word after the last";
  EXPECT_FALSE(carregada("GameScore2"));
  app.advance(0.1);
  EXPECT_TRUE(carregada("GameScore2"));
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), 11);
}

TEST_F(QuebraCabeca, ASlotWithoutItsNumberIsLoggedNotJudged) {
  abre("CHALLENGE_47_3");
  ASSERT_TRUE(d.tap("btStart"));
  // Slot and piece both lose their number but still share the ending "X"; the drop must not count
  // even so.
  objeto("col4")->setName("colX");
  objeto("peca4")->setName("pecaX");
  solta("pecaX", "colX");
  EXPECT_EQ(ctl().pecasEncaixadas, 0);
  EXPECT_GE(linhasDoLog("\"pecaX\" carries no number"), 1u);
}

}  // namespace
