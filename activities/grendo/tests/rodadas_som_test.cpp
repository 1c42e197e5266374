// Shuffled sound rounds: cha6, cha7 and ScriptPrincipal_cha_Game9 as a child plays them.
#include "platform/testkit/step_check.h"
#include "support/jogos.h"

namespace {

class RodadasSom : public fixture::JogosGrendo {
 public:
  // Looks the game up by the type its variants share, so one helper serves lessons 6, 7 and 9.
  grendo::RodadasSom& ctrl() { return jogo<grendo::RodadasSom>(); }
  // Returns 0.95 s after the start tap, when the 0.8 s first word is over and answers can be
  // given.
  void comeca(const std::string& cena) {
    abre(cena);
    ASSERT_TRUE(d.tap("BtnStart"));
    app.advance(0.1 + kPalavra + 0.05);
  }
  std::string resposta(int n) { return "Resposta" + std::to_string(n); }
};

TEST_F(RodadasSom, EveryWordIsAskedOnceInAnOrderThatVariesWithTheSeed) {
  livro(49);
  std::set<std::vector<int32_t>> ordens;
  for (uint32_t semente = 1; semente <= 6; ++semente) {
    // The seed is set before the scene opens, because the order has already been drawn when abre()
    // returns.
    plat::seedRandom(semente);
    abre("CHALLENGE_49_6");
    std::vector<int32_t> ordem = ctrl().sortRodada;
    ordens.insert(ordem);
    std::vector<int32_t> ordenada = ordem;
    std::sort(ordenada.begin(), ordenada.end());
    // Sorted, any order must give 0 to 5, which rules out a repeated or a missing word.
    EXPECT_EQ(ordenada, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // Closes this pass's game, so that ctrl() finds the new one in the next pass.
    ASSERT_TRUE(d.tap("BtnVoltar"));
    app.advance(0.1);
  }
  // Six seeds must give at least four different orders; a few may coincide.
  EXPECT_GT(ordens.size(), 3u);

  // Marked before the start, because the first word already plays inside comeca().
  const size_t antes = plat::audioLog().size();
  comeca("CHALLENGE_49_6");
  const std::vector<int32_t> ordem = ctrl().sortRodada;
  respondeRodadas<grendo::cha6>();
  std::vector<std::string> palavras;
  // Keeps only the word clips; the right-answer sounds in between are dropped.
  for (const std::string& c : tocados(antes))
    if (c.rfind("Sons/fun_gv3_l6_", 0) == 0) palavras.push_back(c);
  std::vector<std::string> esperadas;
  for (int32_t n : ordem) esperadas.push_back("Sons/fun_gv3_l6_" + std::to_string(n));
  EXPECT_EQ(palavras, esperadas);
}

TEST_F(RodadasSom, AFoundOrALaterWordIsWrongAndOnlyTheWrongSoundPlays) {
  livro(49);
  comeca("CHALLENGE_49_6");
  const std::vector<int32_t> ordem = ctrl().sortRodada;
  ASSERT_TRUE(d.tap(resposta(ordem[0])));
  // 0.1 + 0.5 + 0.1 + 0.8 + 0.1 = 1.6 s: the right sound ends and the second word plays in full.
  app.advance(0.1 + 0.5 + 0.1 + kPalavra + 0.1);
  // The game is asking for ordem[1], so ordem[0] is a word already found and ordem[3] one whose
  // turn has not come. Both must leave the count and the current word as they were.
  for (int32_t errada : {ordem[0], ordem[3]}) {
    const size_t antes = plat::audioLog().size();
    ASSERT_TRUE(d.tap(resposta(errada)));
    app.advance(0.1 + 0.6 + 0.1);
    EXPECT_EQ(tocados(antes), std::vector<std::string>{"Sons/nao"});
    EXPECT_EQ(ctrl().Acertos, 1);
    EXPECT_EQ(ctrl().palavraAtual(), ordem[1]);
  }
  // The sound button asks the same word again.
  const size_t antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap("BtnSom"));
  app.advance(0.1 + kPalavra + 0.1);
  EXPECT_EQ(tocados(antes), std::vector<std::string>{"Sons/fun_gv3_l6_" + std::to_string(ordem[1])});
}

TEST_F(RodadasSom, ARightAnswerSoundsTwiceAtOnceThenTheNextWordPlaysByItself) {
  livro(49);
  comeca("CHALLENGE_49_6");
  const std::vector<int32_t> ordem = ctrl().sortRodada;
  const size_t antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap(resposta(ordem[0])));
  EXPECT_EQ(objeto(resposta(ordem[0]))->get<plat::Image>()->color, plat::Color::white()) << "lit at once";
  EXPECT_NE(objeto(resposta(ordem[1]))->get<plat::Image>()->color, plat::Color::white());
  app.advance(0.1 + 0.5 + 0.1 + kPalavra + 0.1);
  std::vector<plat::AudioEvent> acertos;
  // End events are skipped, so each of the two sounds is counted once, by its start.
  for (size_t i = antes; i < plat::audioLog().size(); ++i)
    if (plat::audioLog()[i].clip == "Sons/acerto1" && plat::audioLog()[i].kind != plat::AudioEvent::End)
      acertos.push_back(plat::audioLog()[i]);
  ASSERT_EQ(acertos.size(), 2u);
  // The two starts come from different sources, the controller's own and a one-shot, which is how
  // the same clip can sound twice at once.
  EXPECT_EQ(acertos[0].source, "controle");
  EXPECT_EQ(acertos[1].source, "One shot audio");
  EXPECT_NEAR(acertos[0].time, acertos[1].time, 0.021);
  EXPECT_EQ(tocados(antes), (std::vector<std::string>{"Sons/acerto1", "Sons/acerto1",
                                                      "Sons/fun_gv3_l6_" + std::to_string(ordem[1])}));
  EXPECT_EQ(objeto(resposta(ordem[0]))->get<plat::Image>()->color, plat::Color::white()) << "stays lit";
}

TEST_F(RodadasSom, Cha7PlaysTheAnswersRecordingFirst) {
  livro(49);
  comeca("CHALLENGE_49_7");
  const std::vector<int32_t> ordem = ctrl().sortRodada;
  const size_t antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap(resposta(ordem[0])));
  // As after a lesson 6 answer, plus 0.8 s for the answer's recording that comes before the right
  // sound: 2.4 s in all.
  app.advance(0.1 + kPalavra + 0.5 + 0.1 + kPalavra + 0.1);
  EXPECT_EQ(tocados(antes), (std::vector<std::string>{"Sons/fun_gv3_l7_t_" + std::to_string(ordem[0]), "Sons/acerto1",
                                                      "Sons/acerto1", "Sons/fun_gv3_l7_" + std::to_string(ordem[1])}));
}

TEST_F(RodadasSom, Game9HidesAFoundAnswerAndADoubleTapCountsOnce) {
  livro(47);
  comeca("CHALLENGE_47_9");
  const std::vector<int32_t> ordem = ctrl().sortRodada;
  const size_t antes = plat::audioLog().size();
  ASSERT_TRUE(d.tap(resposta(ordem[0])));
  EXPECT_FALSE(d.visible(resposta(ordem[0])));
  // Called directly, because the button is already hidden and a tap by name could not reach it.
  // Neither call may count: ordem[0] would otherwise be judged wrong, and ordem[1] would be taken
  // before its word had played.
  ctrl().clicouBotoes(ordem[0]);  // the second tap of a double tap, before the panel is up
  ctrl().clicouBotoes(ordem[1]);
  app.advance(0.1 + 0.5 + 0.1 + kPalavra + 0.1);
  EXPECT_EQ(ctrl().Acertos, 1);
  EXPECT_EQ(ctrl().palavraAtual(), ordem[1]) << "no word skipped";
  EXPECT_EQ(conta(tocados(antes), "Sons/acerto1"), 2u);
  EXPECT_EQ(conta(tocados(antes), "Sons/nao"), 0u);
  // Carries on from rodadaAtual, so the word already found is not answered again.
  respondeRodadas<grendo::ScriptPrincipal_cha_Game9>();
  EXPECT_FALSE(d.visible(resposta(ordem[0])));
  // carregadas counts every load, so a score opened twice would show here as 2.
  EXPECT_EQ(carregadas["GameScore"], 1);
}

TEST_F(RodadasSom, TheEndingFollowsTheLastRightSoundAndMissingClipsNeverBlock) {
  livro(49);
  comeca("CHALLENGE_49_7");
  const std::vector<int32_t> ordem = ctrl().sortRodada;
  // Stops one short of the end, since the last answer is timed separately below.
  for (size_t i = 0; i + 1 < ordem.size(); ++i) {
    ASSERT_TRUE(d.tap(resposta(ordem[i])));
    app.advance(0.1 + kPalavra + 0.5 + 0.1 + kPalavra + 0.1);
  }
  ASSERT_TRUE(d.tap(resposta(ordem.back())));
  // The last right sound ends at 0.1 + 0.8 + 0.5 = 1.4 s. The score is still absent at 1.35 s and
  // loaded at 1.45 s.
  app.advance(0.1 + kPalavra + 0.45);
  EXPECT_FALSE(carregada("GameScore3"));
  app.advance(0.1);
  EXPECT_TRUE(carregada("GameScore3"));
  EXPECT_EQ(app.prefs().getInt("GG_gv3"), 7);

  {
    // With no pictures or clips at all every image is a flat fill on purpose: only the rounds count.
    plat::testkit::StepCheck::Off off;
    plat::assets().clear();
    abre("CHALLENGE_49_6");
    venceRodadas<grendo::cha6>();
    // The record goes from 7 down to 6: the lesson just won is written even when it is lower.
    EXPECT_EQ(app.prefs().getInt("GG_gv3"), 6);
    // Fills the asset store again, so that the emptied one does not carry on past this block.
    plat::assets().load(ZELTO_SOURCE_DIR "/assets/manifest.json");
  }
}

}  // namespace
