// The redone challenge-1 screens played as a child would: letters tapped on the alphabet, balloons
// heard and dragged onto the target. Both add one count per word or round when they end, once.
#include "activities/orvik4/refeitas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "activities/orvik4/tests/support/cadeia.h"
#include "activities/orvik4/tests/support/som.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"

namespace {

// A redone screen, built by `monta`, alone before the fixture chain's next screen "Proximo".
template <class T>
struct Refeita : ::testing::Test {
  std::unique_ptr<fx::Cena> c;
  // Handle to the screen under test; abre fills it from inside the scene builder, so t() is valid
  // only after abre has run.
  plat::Comp<T> tela;
  T* t() { return tela.get(); }
  void abre(std::function<T*(plat::GameObject*, plat::Obj)> monta, uint32_t semente) {
    // The old scene is torn down before the new one is built. A plain assignment would construct
    // the new one while the old was still alive, and tests that call SetUp again in a loop depend
    // on a clean start.
    c.reset();
    tela = {};
    c = std::make_unique<fx::Cena>(
        [this, monta](plat::Scene& s) {
          plat::GameObject* cv = plat::ui::canvas(s);
          fx::Simples* prox = fx::proximo(cv);
          T* x = monta(cv, &prox->go());
          x->go().setActive(true);
          tela = x;
        },
        semente, "CHALLENGE_5_1");
  }
};

// ------------------------------------------------------------------ the letter game

struct Letras : Refeita<orvik4::Cha_orvi4_1> {
  void SetUp() override {
    abre(
        [](plat::GameObject* cv, plat::Obj prox) {
          plat::prefs().setInt("acertosCalc", 4);  // left by an unfinished chain
          plat::prefs().setInt("errosCalc", 3);
          return orvik4::montaLetras(cv, "Cha_orvi4_1", prox);
        },
        5);
  }
  std::string palavra() {
    std::string p;
    for (const std::string& l : t()->palavraAt) p += l;
    return p;
  }
  // Looks the box up by its full path first, so a box that is not found reads "<hidden>" and
  // cannot be mistaken for a box that is there but still blank, which reads as an empty text.
  std::string caixa(int i) {
    plat::GameObject* o = c->app.eng().find("Cha_orvi4_1/PalavraResp/Letra" + std::to_string(i));
    return o ? c->d.text("Letra" + std::to_string(i)) : "<hidden>";
  }
  void letra(char l) {
    auto r = c->d.tap(std::string(1, l));
    // A fatal assertion leaves only this helper, so the calling test still runs on after a failed
    // tap.
    ASSERT_TRUE(r) << l << ": " << r.error;
  }
  // Taps every letter the child has to tap, then waits for the feedback.
  void completa() {
    const std::string p = palavra();
    std::set<char> feitas;
    // Starts at 1 because box 0 is given. One tap fills each later box with that letter, so
    // repeats are skipped: ERASER takes R, A, S, E and not the second R. The button check lets a
    // test press some letters itself and leave the rest to this helper.
    for (size_t i = 1; i < p.size(); ++i)
      if (feitas.insert(p[i]).second && c->interativo(std::string(1, p[i]))) letra(p[i]);
    // The next word opens only after the feedback, so palavra() may be read again once this wait
    // is over.
    c->app.advance(1.0);
  }
  // Three letters in no position of the word.
  void falha() {
    const std::string p = palavra();
    int n = 0;
    // Walks down from Z, which gives Z, Y and X for each of the six words. Failing two words in a
    // row therefore needs the buttons to be live again at each new word.
    for (char l = 'Z'; n < 3; --l)
      if (p.find(l) == std::string::npos) {
        letra(l);
        ++n;
      }
    c->app.advance(1.0);
  }
  void ateAPalavra(const std::string& w) {
    for (int i = 0; i < 6 && palavra() != w; ++i) completa();
    ASSERT_EQ(palavra(), w);
  }
};

TEST_F(Letras, EveryWordIsPlayedAndTheEndAddsOneCountPerWord) {
  struct Caso {
    std::vector<bool> falhas;
    int acertos, erros;
  };
  // A true flag is a word to fail. The cases are six won, then 4 and 2, then 2 and 4, and in each
  // the two counts add up to the six words.
  for (const Caso& k : {Caso{{0, 0, 0, 0, 0, 0}, 6, 0}, Caso{{1, 0, 0, 1, 0, 0}, 4, 2}, Caso{{1, 1, 0, 1, 1, 0}, 2, 4}}) {
    // The fixture has already been set up once by the framework; building it again gives each case
    // its own counters, words and sound counts.
    SetUp();
    EXPECT_EQ(fx::h(), 0);  // the opener zeroed the stale counters
    EXPECT_EQ(fx::e(), 0);
    std::set<std::string> vistas;
    for (bool f : k.falhas) {
      vistas.insert(palavra());
      f ? falha() : completa();
    }
    // Six different words in six turns: none is drawn twice.
    EXPECT_EQ(vistas.size(), 6u);
    EXPECT_EQ(t()->rodadaAtual, 6);
    EXPECT_EQ(fx::tocou("erro"), k.erros);
    c->app.advance(1.6);  // applause
    // The applause does not depend on the result here: the case with four failed words gets it
    // too, unlike the balloon rounds.
    EXPECT_EQ(fx::tocou("aplauso"), 1);
    EXPECT_EQ(fx::h(), k.acertos);
    EXPECT_EQ(fx::e(), k.erros);
    EXPECT_FALSE(c->ativo("Proximo"));
    c->app.advance(2.1);
    EXPECT_TRUE(c->ativo("Proximo"));
    EXPECT_FALSE(c->ativo("Cha_orvi4_1"));
    // Read again after the hand-over to show that switching screens does not add the counts a
    // second time.
    EXPECT_EQ(fx::h(), k.acertos);
    EXPECT_EQ(fx::e(), k.erros);
  }
}

TEST_F(Letras, RepeatedAndGivenLettersFillTheirBoxesAndTheRowIsPlacedByLength) {
  // Row position by word length: 5 letters at 133, 6 at 98, 8 at 33 and 9 at 0. A word outside
  // this table makes at() throw and fails the test.
  const std::map<std::string, float> x{{"GHOST", 133}, {"TURTLE", 98}, {"ERASER", 98},
                                       {"PENCIL", 98}, {"COMPUTER", 33}, {"HAMBURGER", 0}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(c->d.find("PalavraResp")->anchoredPosition().x, x.at(palavra())) << palavra();
    const std::string p = palavra();
    if (p == "ERASER") {
      EXPECT_EQ(caixa(0), "E");
      letra('E');
      EXPECT_EQ(caixa(4), "E");  // box 0 is given, never compared
      EXPECT_EQ(t()->acerto, 1);
      letra('R');
      EXPECT_EQ(caixa(1), "R");
      EXPECT_EQ(caixa(5), "R");
      // acerto counts boxes, not taps: E filled one and R filled two, which makes 3. The completa
      // below then taps just A and S.
      EXPECT_EQ(t()->acerto, 3);
      EXPECT_FALSE(c->interativo("R"));
    }
    if (p == "COMPUTER") {
      EXPECT_EQ(caixa(3), "P");  // shown from the start
      // Six boxes filled out of the seven after the given C. The P on show still has to be tapped,
      // and that tap completes the word.
      for (char l : std::string("OMUTER")) letra(l);
      EXPECT_EQ(t()->acerto, 6);
      EXPECT_FALSE(c->d.visible("Cha_orvi4_1Espera"));  // not complete yet
      letra('P');
      EXPECT_TRUE(c->d.visible("Cha_orvi4_1Espera"));
      // One "certo" for each finished word and none for single letters, so the count is the words
      // before this one plus this one.
      EXPECT_EQ(fx::tocou("certo"), i + 1);
      c->app.advance(1.0);
      // The word is already finished; going on to completa would start playing the next one.
      continue;
    }
    completa();
  }
}

TEST_F(Letras, AWordFailsAtItsThirdMissingLetterWhateverTheRightOnesBefore) {
  const std::string p = palavra();
  // A right letter first, to show that it buys no extra misses. Q, X and J are in none of the six
  // words.
  letra(p[1]);
  letra('Q');
  letra('X');
  EXPECT_EQ(t()->erroj, 0);
  EXPECT_EQ(fx::tocou("erro"), 0);  // wrong letters are silent until the third
  letra('J');
  EXPECT_EQ(t()->erroj, 1);
  EXPECT_EQ(fx::tocou("erro"), 1);
  c->app.advance(1.0);
  EXPECT_NE(palavra(), p);  // the next word opened
  EXPECT_EQ(t()->rodadaAtual, 1);
  // sortNum[0] is the word just failed; its cover stays fully opaque.
  EXPECT_EQ(c->d.find("Capa" + std::to_string(t()->sortNum[0]))->get<plat::Image>()->color.a, 1.0f);
}

TEST_F(Letras, ADecidedScreenTakesNoLetterDuringTheApplauseAndTheWait) {
  for (int i = 0; i < 5; ++i) completa();
  // Taken before the last word is completed, so the letters tried below are known to be outside
  // it.
  const std::string p = palavra();
  completa();
  ASSERT_TRUE(t()->decidido());
  // Letters still shown as live are not judged: no failed word, no second end step.
  for (char l = 'Z'; l > 'S'; --l)
    if (p.find(l) == std::string::npos && c->interativo(std::string(1, l))) letra(l);
  c->app.advance(1.0);
  for (char l = 'R'; l > 'K'; --l)
    if (p.find(l) == std::string::npos && c->interativo(std::string(1, l))) letra(l);
  c->app.advance(3.0);
  EXPECT_EQ(t()->erroj, 0);
  EXPECT_EQ(fx::tocou("aplauso"), 1);
  EXPECT_EQ(fx::tocou("erro"), 0);
  EXPECT_EQ(fx::h(), 6);
  EXPECT_EQ(fx::e(), 0);
}

TEST_F(Letras, BackUnloadsTheSceneUnderCenaChamada) {
  // The button reads the scene to unload from this preference; the scene "base" has to stay
  // loaded.
  plat::prefs().setString("CenaChamada", "CHALLENGE_5_1");
  ASSERT_TRUE(c->d.tap("BtnVoltar"));
  c->app.runFrames(2);
  EXPECT_EQ(c->app.eng().sceneByName("CHALLENGE_5_1"), nullptr);
  EXPECT_NE(c->app.eng().sceneByName("base"), nullptr);
}

TEST_F(Letras, ALetterIndexOutsideTheAlphabetIsOneLogLine) {
  // The buttons run from 0 to 25, so these are the first index past each end. Neither may count a
  // letter or leave the blocker up.
  t()->TestaAcerto(26);
  t()->TestaAcerto(-1);
  EXPECT_TRUE(plat::logContains("no letter button 26"));
  EXPECT_EQ(t()->acerto, 0);
  EXPECT_FALSE(c->d.visible("Cha_orvi4_1Espera"));
}

// ------------------------------------------------------------------ the balloon rounds

struct Baloes : Refeita<orvik4::Cha_orvi4_2> {
  void SetUp() override { abre(&orvik4::montaBaloes, 9); }
  // The balloon that speaks the round's asked sentence, and another one.
  std::string certo() {
    // Round r uses clips 3r to 3r+2 and asks for 3r. In round 1, an audioSeq of 4, 3, 5 makes
    // balloon "2" the right one.
    for (int k = 0; k < 3; ++k)
      if (t()->audioSeq[static_cast<size_t>(k)] == 3 * t()->rodadaAtual) return std::to_string(k + 1);
    return "";
  }
  std::string errado() {
    // Takes the lowest-numbered wrong balloon, which can be the same one on each call, so perde
    // relies on a missed balloon being draggable again.
    for (int k = 0; k < 3; ++k)
      if (t()->audioSeq[static_cast<size_t>(k)] != 3 * t()->rodadaAtual) return std::to_string(k + 1);
    return "";
  }
  void solta(const std::string& balao) {
    ASSERT_TRUE(c->d.drag(balao, "Alvo"));
    c->app.advance(1.0);  // the feedback clip behind the blocker
  }
  void ganha() { solta(certo()); }
  void perde() {
    for (int i = 0; i < 3; ++i) solta(errado());
  }
};

TEST_F(Baloes, RoundsWonAndLostAreAddedAtTheEndWithTheApplauseForTwoWins) {
  struct Caso {
    std::string rodadas;  // g won, p lost
    int acertos, erros;
    bool aplauso;
  };
  for (const Caso& k : {Caso{"ggg", 3, 0, true}, Caso{"gpg", 2, 1, true}, Caso{"gpp", 1, 2, false}}) {
    SetUp();
    for (char r : k.rodadas) {
      // Finished rounds are kept on the screen itself; the shared count stays at zero until the
      // last round is decided.
      EXPECT_EQ(fx::h(), 0);
      r == 'g' ? ganha() : perde();
    }
    EXPECT_TRUE(t()->decidido());
    // Without applause the counts are added almost at once, so a short wait is enough; with it
    // they are read after the clip has had time to play.
    c->app.advance(k.aplauso ? 1.6 : 0.1);
    EXPECT_EQ(fx::tocou("aplauso"), k.aplauso ? 1 : 0) << k.rodadas;
    EXPECT_EQ(fx::h(), k.acertos) << k.rodadas;
    EXPECT_EQ(fx::e(), k.erros) << k.rodadas;
    EXPECT_TRUE(c->ativo("Game1_2"));
    c->app.advance(2.1);
    EXPECT_TRUE(c->ativo("Proximo"));
    EXPECT_FALSE(c->ativo("Game1_2"));
  }
}

TEST_F(Baloes, ARoundShowsItsPictureAndAWinShowsItsSentenceAndHidesTheBalloon) {
  EXPECT_TRUE(c->d.visible("Imagem0"));
  EXPECT_FALSE(c->d.visible("Imagem1"));
  std::set<int> frases(t()->audioSeq.begin(), t()->audioSeq.end());
  // Compared as a set because the order is shuffled; a repeated clip would leave fewer than three
  // members and fail.
  EXPECT_EQ(frases, (std::set<int>{0, 1, 2}));
  const std::string b = certo();
  ASSERT_TRUE(c->d.tap("btn" + b));
  c->app.advance(1.3);
  EXPECT_EQ(fx::tocou("frase0"), 1);
  ASSERT_TRUE(c->d.drag(b, "Alvo"));
  // Two frames only, to catch the blocker and the sentence while the feedback is still running; a
  // second later the next round has replaced them.
  c->app.runFrames(2);
  EXPECT_TRUE(c->d.visible("Game1_2Espera"));
  EXPECT_TRUE(c->d.visible("Frase0"));
  EXPECT_FALSE(c->d.visible(b)) << "the balloon goes, string and all";
  EXPECT_FALSE(c->d.visible(b + "/Fita"));
  c->app.advance(1.0);
  EXPECT_EQ(t()->rodadaAtual, 1);
  EXPECT_TRUE(c->d.visible("Imagem1"));
  EXPECT_FALSE(c->d.visible("Imagem0"));
  EXPECT_TRUE(c->d.visible("BalaoRodada1"));
  EXPECT_FALSE(c->d.visible("BalaoRodada0"));
  frases = std::set<int>(t()->audioSeq.begin(), t()->audioSeq.end());
  EXPECT_EQ(frases, (std::set<int>{3, 4, 5}));
}

TEST_F(Baloes, WrongDropsOfALostRoundDoNotCarryIntoTheNext) {
  solta(errado());
  solta(errado());
  EXPECT_EQ(t()->rodadaAtual, 0);
  solta(errado());
  EXPECT_EQ(t()->rodadaAtual, 1);
  EXPECT_EQ(t()->erroj, 1);
  solta(errado());
  solta(errado());
  EXPECT_EQ(t()->rodadaAtual, 1);  // two wrong drops of the new round only
  // Three drops from the lost round and two from the new one: each wrong drop sounds, where the
  // letter game is silent until the third miss.
  EXPECT_EQ(fx::tocou("erro"), 5);
}

TEST_F(Baloes, ADecidedScreenJudgesNoDropAndPlaysNoSentence) {
  ganha();
  ganha();
  ganha();
  ASSERT_TRUE(t()->decidido());
  // The balloons left on screen during the applause and the wait.
  for (const char* b : {"1", "2", "3"})
    if (c->d.visible(b)) {
      ASSERT_TRUE(c->d.drag(b, "Alvo"));
    }
  ASSERT_TRUE(c->d.tap("btn1"));
  c->app.advance(4.0);
  EXPECT_EQ(t()->acerto, 3);
  EXPECT_EQ(fx::h(), 3);
  EXPECT_EQ(fx::e(), 0);
  EXPECT_EQ(fx::tocou("erro"), 0);
  EXPECT_EQ(fx::tocou("certo"), 3);
  // ganha drags without tapping a balloon's button, so the one tap after the verdict is the only
  // possible source of a sentence among the nine clips.
  for (int n = 0; n < 9; ++n) EXPECT_EQ(fx::tocou("frase" + std::to_string(n)), 0);
  EXPECT_TRUE(c->ativo("Proximo"));
}

TEST_F(Baloes, ABalloonThatIsNotNumberedIsOneLogLineAndNoDrop) {
  // The drop is identified by the object's name, so renaming the balloon is enough to make it
  // unknown.
  c->d.find("2")->setName("dois");
  ASSERT_TRUE(c->d.drag("dois", "Alvo"));
  c->app.advance(1.0);
  EXPECT_TRUE(plat::logContains("balloon \"dois\" is not 1, 2 or 3"));
  EXPECT_EQ(t()->erro + t()->acerto, 0);
  EXPECT_FALSE(c->d.visible("Game1_2Espera"));
}

TEST_F(Baloes, BackUnloadsTheSceneUnderCenaChamada) {
  plat::prefs().setString("CenaChamada", "CHALLENGE_5_1");
  ASSERT_TRUE(c->d.tap("BtnVoltar"));
  c->app.runFrames(2);
  EXPECT_EQ(c->app.eng().sceneByName("CHALLENGE_5_1"), nullptr);
}

// The balloons report to the screen on "Game1_2", found by name: without it a drop is one log line
// and not judged.
TEST_F(Baloes, WithoutGame1_2ADropIsOneLogLineAndNotJudged) {
  c->d.find("Game1_2")->setName("Baloes");
  // certo() still works after the renaming because the test holds the component itself and does
  // not look it up by name.
  const std::string b = certo();
  ASSERT_TRUE(c->d.drag(b, "Alvo"));
  c->app.advance(1.0);
  EXPECT_EQ(fx::linhas("no part on \"Game1_2\""), 1);
  EXPECT_EQ(t()->acerto + t()->erro, 0);
  EXPECT_EQ(t()->rodadaAtual, 0);
  EXPECT_EQ(fx::tocou("certo") + fx::tocou("erro"), 0);
  EXPECT_TRUE(c->d.visible(b));
  EXPECT_FALSE(c->d.visible("Baloes/Game1_2Espera"));
}

}  // namespace
