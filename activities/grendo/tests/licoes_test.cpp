// The picture-parts game (Game1) and the two-picture turns (gv1_l12) of Grendo 1.
#include "support/jogos.h"

namespace {

class Licoes : public fixture::JogosGrendo {
 public:
  void SetUp() override {
    JogosGrendo::SetUp();
    livro(47);
  }
  plat::Color cor(const std::string& nome) { return objeto(nome)->get<plat::Image>()->color; }
  // A part counts as revealed when its image is tinted pure white; any other tint means still
  // hidden.
  bool revelado(const std::string& nome) { return cor(nome) == plat::Color::white(); }
  // The clips of the sources named `fonte` since `desde`.
  std::vector<std::string> tocadosEm(const std::string& fonte, size_t desde) {
    // Callers take the log's size before an action and pass it as the start, so earlier sounds are
    // left out. Filtering by source as well lets two taps share one mark.
    std::vector<std::string> out;
    for (size_t i = desde; i < plat::audioLog().size(); ++i) {
      const auto& e = plat::audioLog()[i];
      if (e.source == fonte && e.kind == plat::AudioEvent::OneShot) out.push_back(e.clip);
    }
    return out;
  }
  grendo::gv1_l12& l12() { return jogo<grendo::gv1_l12>(); }
  std::string certa() {
    // The draw decides which side holds the right picture, so it is found by comparing the left
    // texture with the current turn's right image. The answer is valid for that turn only and must
    // be asked again after each one.
    return l12().objPerg1->get<plat::RawImage>()->texture == l12().Turnos[static_cast<size_t>(l12().turnoAtual)].ImagemCerta
               ? "objPerg1"
               : "objPerg2";
  }
  std::string errada() { return certa() == "objPerg1" ? "objPerg2" : "objPerg1"; }
};

TEST_F(Licoes, Game1AsksThePartsInOrderAndAFoundOrLaterPartIsWrong) {
  abre("CHALLENGE_47_1");
  ASSERT_TRUE(d.tap("BtnOk"));
  EXPECT_TRUE(d.visible("Figura0"));
  EXPECT_EQ(tocadosEm("0_0", 0), std::vector<std::string>{"Sons/fun_gv1_l1_0"});
  app.advance(kPalavra + 0.05);

  // A one-part picture: its whole picture shows for 2 s, then the next picture and its first word.
  ASSERT_TRUE(d.tap("0_0"));
  EXPECT_TRUE(revelado("0_0"));
  // Times from the tap: at 0.55 s the whole picture is up, at 2.45 s it still shows, and at 2.6 s
  // the next one has replaced it. That brackets a change at about 2.5 s, half a second for the
  // right answer and two for the picture.
  app.advance(0.55);
  EXPECT_TRUE(revelado("0_completo"));
  EXPECT_TRUE(d.visible("Figura0"));
  app.advance(1.9);
  EXPECT_TRUE(d.visible("Figura0"));
  app.advance(0.15);
  EXPECT_FALSE(d.visible("Figura0"));
  EXPECT_TRUE(d.visible("Figura1"));
  // The next picture's word has already started by now and is the last entry in the log, which is
  // why the check below begins at one less than this size.
  const size_t antes = plat::audioLog().size();
  app.advance(kPalavra + 0.05);
  EXPECT_EQ(tocadosEm("1_0", antes - 1), std::vector<std::string>{"Sons/fun_gv1_l1_1"});

  // A later part, then the background: the wrong sound on each one's own source; nothing else.
  size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("1_1"));
  EXPECT_EQ(tocadosEm("1_1", marca), std::vector<std::string>{"Sons/nao"});
  app.advance(0.65);
  EXPECT_FALSE(revelado("1_1"));
  ASSERT_TRUE(d.tap("1_vazio"));
  EXPECT_EQ(tocadosEm("1_vazio", marca), std::vector<std::string>{"Sons/nao"});
  app.advance(0.65);

  ASSERT_TRUE(d.tap("1_0"));
  app.advance(0.55);
  // The first of this picture's parts is done, so part 1_1 is now the one asked. Tapping 1_0 again
  // is therefore wrong and must leave this index at 1.
  EXPECT_EQ(jogo<grendo::Game1>().subQuestaoAtual, 1);
  app.advance(kPalavra + 0.05);
  marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("1_0")) << "found already";
  EXPECT_EQ(tocadosEm("1_0", marca), std::vector<std::string>{"Sons/nao"});
  EXPECT_EQ(jogo<grendo::Game1>().subQuestaoAtual, 1);
}

TEST_F(Licoes, Game1ShowsTheLastWholePictureTwoSecondsAndTakesNoFurtherPress) {
  abre("CHALLENGE_47_1");
  ASSERT_TRUE(d.tap("BtnOk"));
  for (const char* parte : {"0_0", "1_0"}) {
    app.advance(kPalavra + 0.05);
    ASSERT_TRUE(d.tap(parte));
    // Long enough for the half second of the right answer and the two seconds of a whole picture.
    // After 0_0 this brings in the second picture; after 1_0 it only leaves 1_1 as the last part
    // to find.
    app.advance(0.5 + 2.1);
  }
  app.advance(kPalavra + 0.05);
  ASSERT_TRUE(d.tap("1_1"));
  app.advance(0.55);
  EXPECT_TRUE(revelado("1_completo"));
  // No waiting panel is up, so the taps below do reach the parts and it is the game itself that
  // ignores them.
  EXPECT_FALSE(d.visible("PnlEspera"));
  const size_t antes = plat::audioLog().size();
  for (const char* parte : {"1_1", "1_0", "1_vazio"}) ASSERT_TRUE(d.tap(parte)) << parte;
  EXPECT_TRUE(tocados(antes).empty()) << "presses change nothing";
  // The album is absent about 2.35 s after the winning tap and present at about 2.55 s, so the
  // ignored presses neither hurried nor delayed it.
  app.advance(1.8);
  EXPECT_FALSE(carregada("GameScore"));
  app.advance(0.2);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(carregadas["GameScore"], 1);
  EXPECT_EQ(app.prefs().getInt("GG"), 1);
}

TEST_F(Licoes, Gv1L12PutsTheRightPictureBySideFromTheDraw) {
  // The two values on either side of the boundary: 49 puts the right picture in objPerg1, 50 puts
  // it in objPerg2.
  for (int r : {49, 50}) {
    SCOPED_TRACE(r);
    // Seeding must come before the scene opens, since the first turn's sides are already drawn
    // when the scene is ready.
    plat::seedRandom(sementeDe(r));
    abre("CHALLENGE_47_12");
    const std::string certa = l12().Turnos[0].ImagemCerta;
    EXPECT_EQ(objeto(r < 50 ? "objPerg1" : "objPerg2")->get<plat::RawImage>()->texture, certa);
    EXPECT_EQ(objeto(r < 50 ? "objPerg2" : "objPerg1")->get<plat::RawImage>()->texture, l12().Turnos[0].ImagemErrada);
    EXPECT_TRUE(tocados().empty() || tocados().back() != "Sons/fun_gv1_l12_0") << "the opening panel plays it";
    ASSERT_TRUE(d.tap("BtnVoltar"));
    app.advance(0.1);
  }
}

TEST_F(Licoes, Gv1L12WrongTapMarksAndDoesNotRepeatThenTheAlbumFollowsTheLastTurn) {
  abre("CHALLENGE_47_12");
  size_t antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap("BtnOk"));
  EXPECT_EQ(tocados(antes), std::vector<std::string>{"Sons/fun_gv1_l12_0"});
  app.advance(kPalavra + 0.05);

  // The local hides the method of the same name, hence the explicit this.
  const std::string errada = this->errada();
  antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap(errada));
  EXPECT_TRUE(d.visible(errada + "Erro"));
  EXPECT_TRUE(d.visible("pnlEspera"));
  app.advance(0.65);
  EXPECT_FALSE(d.visible(errada + "Erro"));
  EXPECT_FALSE(d.visible("pnlEspera"));
  // The mark was taken before the tap and the whole wait has passed, so a list holding only the
  // wrong sound proves that the word was not said again.
  EXPECT_EQ(tocados(antes), std::vector<std::string>{"Sons/nao"});
  EXPECT_EQ(l12().turnoAtual, 0);
  ASSERT_TRUE(d.tap("BtnSom"));
  EXPECT_EQ(tocados(antes).back(), "Sons/fun_gv1_l12_0");
  app.advance(kPalavra + 0.05);

  for (int t = 0; t < 3; ++t) {
    const std::string certa = this->certa();
    antes = plat::audioLog().size();
    ASSERT_TRUE(d.tap(certa));
    EXPECT_TRUE(d.visible(certa + "Acerto"));
    app.advance(kPalavra + 0.5 + 0.05);
    // Turn 0 gives clips 0, acerto1 and 2; turn 1 gives 2, acerto1 and 4. The right pictures'
    // words have the even numbers. The last turn has no next word and goes on to the album
    // instead.
    if (t < 2) {
      EXPECT_FALSE(objeto(certa + "Acerto")->activeSelf());
      // the right picture's word again (not its opposite's), the right sound, the next turn's word
      EXPECT_EQ(tocados(antes), (std::vector<std::string>{"Sons/fun_gv1_l12_" + std::to_string(2 * t), "Sons/acerto1",
                                                          "Sons/fun_gv1_l12_" + std::to_string(2 * t + 2)}));
      // The next turn's word has just begun; it must finish before the next tap.
      app.advance(kPalavra);
    }
  }
  EXPECT_TRUE(carregada("GameScore")) << "no further wait";
  EXPECT_EQ(app.prefs().getInt("GG"), 12);
}

}  // namespace
