// The picker screens of challenges 1, 3 and 5, played through their buttons and fields as a child
// would: throw, roll, read the result; listen, open the backpack, answer; pour the jar, count; listen
// and build the sentence.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "activities/orvik4/tests/support/telas5.h"
#include "platform/core/log.h"

namespace {

using fx::e;
using fx::h;
using orvik4::Orvi4_1_part6;
using orvik4::Orvi4_3_part5;
using orvik4::Orvi4_3_part6;
using orvik4::Orvi4_5_part6;

// The values, one after the other, for comparing a screen's state before and after.
template <class... A>
std::string junta(const A&... a) {
  // A space follows each value, the last one too, so neighbouring values can't run together: 1 and
  // 23 give "1 23 ", while 12 and 3 give "12 3 ". The result is therefore never empty when at
  // least one value is passed.
  std::ostringstream o;
  ((o << a << ' '), ...);
  return o.str();
}

// Debug lines written since the log was cleared that hold `texto`.
int linhasCom(const std::string& texto) {
  int n = 0;
  // A line counts once however often it holds the text, and the match is by substring: "no clip 2"
  // would also count a line about clip 20.
  for (const std::string& l : plat::logLines()) n += l.find(texto) != std::string::npos ? 1 : 0;
  return n;
}

// What the four picker fixtures share. A fixture built on this also supplies ateOVeredito(ganha)
// and estado(), which apertaDepoisDoVeredito calls by name on the concrete type; neither is
// virtual.
template <class T>
struct Seletor : fx::Tela5<T> {
  using fx::Tela5<T>::Tela5;
  // The clip the screen played last, without its folder.
  std::string ouviu() {
    const std::string n = this->tela()->Orelha->clip.name();
    // With no slash in the name, rfind gives npos and npos + 1 wraps to 0, so the whole name is
    // kept.
    return n.substr(n.rfind('/') + 1);
  }
  double clip(int i) { return this->tela()->Sons[static_cast<size_t>(i)].length(); }
  std::string sprite(const std::string& nome) {
    plat::GameObject* o = this->app.eng().find(nome);
    // A missing object gives a text no sprite has, so a comparison fails with a readable message
    // instead of reading through null.
    return o ? o->get<plat::Image>()->sprite : "<none>";
  }
  // After the deciding clip: one count, the blocker up, the next screen 2 s later. `apertos`, when
  // given, runs at the verdict and again 1.5 s later: it may start no clip.
  void decidido(bool ganhou, const std::string& nome, const std::function<void()>& apertos = {}) {
    // This ASSERT leaves only this helper; the calling test goes on after it.
    ASSERT_TRUE(this->app.runUntil([] { return h() + e() == 1; }, 5)) << "no verdict";
    EXPECT_EQ(h(), ganhou ? 1 : 0);
    const double t0 = this->app.eng().time();
    EXPECT_TRUE(this->bloqueado());
    if (apertos) {
      // The number of clips is taken before the first presses and compared after the second, so a
      // clip started at any point in those 1.5 s shows up.
      const size_t sons = plat::audioLog().size();
      apertos();
      this->app.advance(1.5);
      EXPECT_TRUE(this->bloqueado());
      apertos();
      EXPECT_EQ(plat::audioLog().size(), sons) << "no clip after the verdict";
    }
    // Moves to 1.9 s after the verdict whichever way it came here: 1.9 s when no presses were
    // given, about 0.4 s when the block above has already used 1.5 s.
    this->app.advance(t0 + 1.9 - this->app.eng().time());
    EXPECT_TRUE(this->bloqueado());
    EXPECT_TRUE(this->ativo(nome));
    // If the next screen never comes, the wait ends near 2.9 s and the check on 2.0 s below fails.
    this->app.runUntil([this] { return this->ativo("Proximo"); }, 1);
    EXPECT_NEAR(this->app.eng().time() - t0, 2.0, 0.05);
    EXPECT_FALSE(this->ativo(nome));
    EXPECT_EQ(h() + e(), 1);
  }
};

// ------------------------------------------------------------------ Orvi4_1_part6

struct Dados : Seletor<Orvi4_1_part6> {
  Dados() : Seletor(&orvik4::telaOrvi4_1_part6, "Orvi4_1_part6") {}
  // The word for the dice shown.
  std::string palavra() {
    static const std::map<std::string, std::string> p{{"dados10", "ten"}, {"dados12", "twelve"}, {"dados8", "eight"}};
    const std::string s = sprite("LugarResultado");
    // at() throws for a picture that is not one of the three, so this may be called only once a
    // throw has put a result in place.
    return p.at(s.substr(s.rfind('/') + 1));
  }
  // Throws the dice and waits out the whole animation: the blocker goes down about 1.0 s after the
  // tap, so 1.05 s leaves the screen ready for an answer.
  void joga() {
    ASSERT_TRUE(d.tap("BotaoMao"));
    app.advance(1.05);
  }
  void responde(const std::string& texto) {
    // The qualified name is needed because this method hides the base one, which takes the field
    // and the button as well.
    Cena::responde("Resposta", texto, "Check");
    // A count ends the wait too. After the verdict the blocker stays up until the next screen, so
    // waiting for the blocker alone would run past the 2 s that decidido measures.
    app.runUntil([this] { return !bloqueado() || h() + e() > 0; }, 3);
  }
  // Three rounds won, or all three lost, up to the deciding clip.
  void ateOVeredito(bool ganha) {
    // Winning gives one right word a round, losing gives "zero" twice a round, six wrong answers
    // in all. The word is read only after joga, when the round's result is showing.
    for (int r = 0; r < 3; ++r) {
      joga();
      if (!ganha) responde("zero");
      responde(ganha ? palavra() : "zero");
    }
  }
  std::string estado() {
    const Orvi4_1_part6* t = tela();
    return junta(t->Rodada, t->AcertosRodada, t->ErrosRodada, t->ErrosRodadaGeral, sprite("BotaoMao"),
                 d.visible("LugarResultado"), campo("Resposta"));
  }
};

TEST(Orvi4_1_part6, TheHandThrowsTheDiceRollAndTheResultShows) {
  Dados x;
  EXPECT_FALSE(x.interativo("Check"));
  EXPECT_FALSE(x.interativo("Resposta"));
  ASSERT_TRUE(x.d.tap("BotaoMao"));
  // The tap has already moved the clock on, so the start is set 0.02 s back. em() then goes to a
  // time counted from that start rather than by a step, so small overruns do not add up: after
  // em(0.21), em(0.41) advances only what is left.
  const double t0 = x.app.eng().time() - 0.02;
  EXPECT_TRUE(x.bloqueado());
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao0");
  auto em = [&](double t) { x.app.advance(t0 + t - x.app.eng().time()); };
  // Each check falls 0.01 s after a change: the hand changes at 0.2, 0.4 and 0.6 s, the falling
  // dice at 0.6, 0.7 and 0.8 s, the result shows at 0.9 s and the blocker goes at 1.0 s.
  em(0.21);
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao1");
  EXPECT_FALSE(x.d.tap("BotaoMao")) << "covered while throwing";
  em(0.41);
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao2");
  em(0.61);
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao3");
  EXPECT_TRUE(x.d.visible("DadoCaindo0"));
  em(0.71);
  EXPECT_FALSE(x.d.visible("DadoCaindo0"));
  EXPECT_TRUE(x.d.visible("DadoCaindo1"));
  em(0.81);
  EXPECT_TRUE(x.d.visible("DadoCaindo2"));
  EXPECT_FALSE(x.d.visible("LugarResultado"));
  em(0.91);
  EXPECT_FALSE(x.d.visible("DadoCaindo2"));
  EXPECT_TRUE(x.d.visible("LugarResultado"));
  EXPECT_EQ(x.sprite("LugarResultado"),
            x.tela()->DadosResultados[static_cast<size_t>(x.tela()->OrdemDados[0])]);
  EXPECT_TRUE(x.bloqueado());
  em(1.01);
  EXPECT_FALSE(x.bloqueado());
  EXPECT_TRUE(x.interativo("Check"));
  // The hand takes no tap until the next round.
  x.d.tap("BotaoMao");
  // Half a second into a new throw the hand would show mao2, so still seeing mao3 proves that none
  // began.
  x.app.advance(0.5);
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao3");
  EXPECT_FALSE(x.bloqueado());
  // A wrong word keeps the round and the text; the right one ends it.
  x.responde("eleven");
  EXPECT_EQ(x.campo("Resposta"), "eleven");
  EXPECT_TRUE(x.interativo("Resposta"));
  x.responde(x.palavra());
  EXPECT_FALSE(x.d.visible("LugarResultado"));
  EXPECT_EQ(x.campo("Resposta"), "");
  EXPECT_EQ(x.sprite("BotaoMao"), "Imagens/orvik4/mao0");
  EXPECT_FALSE(x.interativo("Check"));
  x.joga();
  EXPECT_TRUE(x.d.visible("LugarResultado")) << "the hand throws again";
}

// Plays four courses of three rounds. A round is lost on its second wrong answer, and a single
// round won, even the last, is enough to win the screen.
TEST(Orvi4_1_part6, ThreeRoundsOneWonIsEnoughAllLostLose) {
  struct Curso {
    std::vector<std::string> rodadas;  // "r" right, "wr" wrong then right, "ww" lost
    bool ganha;
  };
  for (const Curso& c : {Curso{{"ww", "ww", "ww"}, false}, Curso{{"ww", "ww", "wr"}, true},
                         Curso{{"r", "ww", "r"}, true}, Curso{{"wr", "r", "r"}, true}}) {
    SCOPED_TRACE(c.rodadas[0] + c.rodadas[1] + c.rodadas[2]);
    Dados x;
    std::set<std::string> vistas;
    for (const std::string& r : c.rodadas) {
      x.joga();
      vistas.insert(x.palavra());
      EXPECT_EQ(h() + e(), 0);
      // The right word stands inside this answer, yet it must count as wrong: the whole text is
      // compared, not searched.
      if (r[0] == 'w') x.responde("TEN " + x.palavra());
      // The last letter decides how the round ends: "r" and "wr" finish with the right word, "ww"
      // with a second wrong one.
      x.responde(r.back() == 'r' ? x.palavra() : "zero");
    }
    // The words come from all three rounds, lost ones included, so three different words show that
    // a lost round moves on to a new result too.
    EXPECT_EQ(vistas.size(), 3u) << "each result once";
    EXPECT_FALSE(x.tela()->BotaoMao->gameObject()->get<plat::Image>()->enabled()) << "the hand is gone";
    x.decidido(c.ganha, "Orvi4_1_part6");
  }
}

// ------------------------------------------------------------------ Orvi4_3_part5

struct Mochila : Seletor<Orvi4_3_part5> {
  Mochila() : Seletor(&orvik4::telaOrvi4_3_part5, "Orvi4_3_part5") {}
  float x(const std::string& painel) { return app.eng().find(painel)->anchoredPosition().x; }
  // Reads the last character of the clip name, so "mochila3" gives 3. It holds only while the
  // question is the last clip played: once an answer has played its own clip, the row can no
  // longer be read here.
  int linha() { return ouviu().back() - '0'; }  // of the question heard ("mochila<r>")
  // Plays the question and opens the backpack.
  void abre() {
    // The panels must be closed on entry, since the same backpack tap closes them when they are
    // open. The question has to finish first, because the blocker is up while it plays; 1.35 s
    // then covers the slide and the 1.3 s until the options take taps.
    ASSERT_TRUE(d.tap("BotaoSom"));
    app.runUntil([this] { return !bloqueado(); }, 3);
    ASSERT_TRUE(d.tap("Mochila"));
    app.advance(1.35);
  }
  std::string certa() { return tela()->Opcoes[static_cast<size_t>(linha())][3]; }
  void responde(bool certo) {
    // Picks the button from two yes/no facts: when the row's answer is "Sim" and a wrong answer is
    // wanted, true == false gives "BotaoNao"; when it is not "Sim" and a wrong one is wanted,
    // false == false gives "BotaoSim".
    const bool sim = (certa() == "Sim") == certo;
    ASSERT_TRUE(d.tap(sim ? "BotaoSim" : "BotaoNao"));
  }
  // Seven rows answered right, or one row answered wrong three times (closing the backpack and
  // hearing it again in between), up to the deciding clip.
  void ateOVeredito(bool ganha) {
    const int n = ganha ? 7 : 3;
    for (int i = 0; i < n; ++i) {
      abre();
      responde(ganha);
      // No wait after the deciding answer: the blocker stays up from then on, and the wait would
      // eat into the time decidido checks.
      if (i + 1 == n) break;
      app.runUntil([this] { return !bloqueado(); }, 4);
      if (!ganha) {
        // A wrong answer leaves the panels open, so they are closed here; otherwise the tap in
        // abre on the next pass would close them instead of opening them.
        ASSERT_TRUE(d.tap("Mochila"));
        app.advance(1.35);
      }
    }
  }
  std::string estado() {
    const Orvi4_3_part5* t = tela();
    return junta(t->Rodada, t->AcertosRodada, t->ErrosRodada, d.visible("PainelDireita"),
                 t->PainelEsquerda->anchoredPosition().x, t->PainelDireita->anchoredPosition().x, ouviu());
  }
};

TEST(Orvi4_3_part5, TheBackpackOpensAfterTheQuestionAndThePanelsSlide) {
  Mochila x;
  ASSERT_TRUE(x.tela()->Mochila->go().get<plat::Image>()->enabled());
  x.d.tap("Mochila");
  // Longer than the 1 s slide, so a tap that had been taken would already have moved the panel
  // from 640 to 420.
  x.app.advance(1.5);
  EXPECT_EQ(x.x("PainelEsquerda"), 640.0f) << "no tap before the question";
  ASSERT_TRUE(x.d.tap("BotaoSom"));
  EXPECT_TRUE(x.bloqueado());
  EXPECT_NE(x.ouviu().find("mochila"), std::string::npos);
  // The fixture's seed (7) draws the key row first.
  const int r = x.linha();
  // Stops here on any other row, because the button texts and the sentence expected below belong
  // to row 0, whose right answer is "Sim".
  ASSERT_EQ(r, 0) << "the key row";
  EXPECT_EQ(x.d.text("BotaoSim"), "Yes, I have a ...");
  EXPECT_EQ(x.d.text("BotaoNao"), "No, I don't have a ...");
  // The question clips start at index 2 of Sons, so row 0 is clip 2, and the blocker stays up for
  // exactly the length of the clip. Index 1 is the clip of a wrong answer, used the same way
  // further down.
  EXPECT_NEAR(x.ate([&] { return !x.bloqueado(); }), x.clip(2 + r), 0.05);
  ASSERT_TRUE(x.d.tap("Mochila"));
  const double t0 = x.app.eng().time() - 0.02;
  EXPECT_FALSE(x.tela()->Mochila->go().get<plat::Image>()->enabled());
  EXPECT_TRUE(x.bloqueado());
  x.app.advance(t0 + 1.01 - x.app.eng().time());
  EXPECT_EQ(x.x("PainelEsquerda"), 420.0f);
  EXPECT_EQ(x.x("PainelDireita"), 800.0f);
  EXPECT_TRUE(x.bloqueado());
  x.app.advance(t0 + 1.31 - x.app.eng().time());
  EXPECT_FALSE(x.bloqueado()) << "options back 1.3 s after the slide began";
  // A wrong answer keeps the panels open and the question.
  x.responde(false);
  EXPECT_NEAR(x.ate([&] { return !x.bloqueado(); }), x.clip(1), 0.05);
  EXPECT_EQ(x.x("PainelEsquerda"), 420.0f);
  ASSERT_TRUE(x.d.tap("BotaoSom"));
  EXPECT_EQ(x.linha(), r);
  // The answer buttons are covered while the question plays again, so the right answer has to wait
  // for its end.
  x.app.runUntil([&] { return !x.bloqueado(); }, 3);
  // The right answer ("Sim") shows the row's sentence on its own button, then the panels close on
  // the next row.
  x.responde(true);
  const std::string frase = "I have a key.";
  EXPECT_EQ(x.d.text("BotaoSim"), frase);
  EXPECT_EQ(x.d.text("BotaoNao"), "No, I don't have a ...");
  x.app.runUntil([&] { return x.x("PainelEsquerda") == 640.0f; }, 4);
  EXPECT_EQ(x.x("PainelDireita"), 1340.0f);
  EXPECT_TRUE(x.tela()->Mochila->go().get<plat::Image>()->enabled());
  x.app.runUntil([&] { return !x.bloqueado(); }, 2);
  EXPECT_NE(x.d.text("BotaoSim"), frase);
  EXPECT_EQ(x.tela()->Rodada, 1);
  EXPECT_EQ(h() + e(), 0);
}

TEST(Orvi4_3_part5, ClosingThePanelsAsksForTheQuestionAgain) {
  Mochila x;
  x.abre();
  const int r = x.linha();
  x.d.tap("Mochila");
  x.app.advance(1.35);
  // The backpack opened the panels on the strength of one hearing; a second tap without another
  // hearing leaves them where they are.
  EXPECT_EQ(x.x("PainelEsquerda"), 420.0f) << "not before the question is heard again";
  ASSERT_TRUE(x.d.tap("BotaoSom"));
  x.app.runUntil([&] { return !x.bloqueado(); }, 3);
  ASSERT_TRUE(x.d.tap("Mochila")) << "tappable with its picture hidden";
  x.app.advance(1.35);
  EXPECT_EQ(x.x("PainelEsquerda"), 640.0f);
  EXPECT_TRUE(x.tela()->Mochila->go().get<plat::Image>()->enabled());
  EXPECT_FALSE(x.tela()->Mochila->enabled()) << "the question must be heard again";
  EXPECT_EQ(x.d.text("BotaoSim"), x.tela()->Opcoes[static_cast<size_t>(r)][0]);
  ASSERT_TRUE(x.d.tap("BotaoSom"));
  EXPECT_EQ(x.linha(), r) << "the same row";
}

TEST(Orvi4_3_part5, SevenRightWinThreeWrongLose) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "seven right" : "three wrong");
    Mochila x;
    std::set<int> linhas;
    for (int i = 0; i < 7; ++i) {
      x.abre();
      linhas.insert(x.linha());
      // In the losing course, pass 0 answers wrong, pass 1 right, and passes 2 and 3 wrong. The
      // right answer in between does not clear the wrong ones: the third wrong still decides. In
      // the winning course each of the seven passes answers right.
      const bool certo = ganha || i == 1;  // the losing course: right, wrong, wrong, wrong
      if (!ganha && i > 1) {
        x.responde(false);
        if (i == 3) break;
        x.app.runUntil([&] { return !x.bloqueado(); }, 3);
        ASSERT_TRUE(x.d.tap("Mochila"));  // close, then the same question again
        x.app.advance(1.35);
        continue;
      }
      x.responde(certo);
      if (ganha && i == 6) break;
      x.app.runUntil([&] { return !x.bloqueado(); }, 4);
      if (!certo) {
        ASSERT_TRUE(x.d.tap("Mochila"));
        x.app.advance(1.35);
      }
    }
    if (ganha) {
      EXPECT_EQ(linhas.size(), 7u) << "seven rows asked, the eighth never";
    }
    x.decidido(ganha, "Orvi4_3_part5");
    EXPECT_FALSE(x.d.visible("PainelDireita"));
  }
}

// ------------------------------------------------------------------ Orvi4_3_part6

struct Jarro : Seletor<Orvi4_3_part6> {
  Jarro() : Seletor(&orvik4::telaOrvi4_3_part6, "Orvi4_3_part6") {}
  plat::Vec3 pos() { return app.eng().find("BotaoJarro")->localPosition(); }
  // 30 at once, or three other numbers, up to the deciding clip.
  void ateOVeredito(bool ganha) {
    ASSERT_TRUE(d.tap("BotaoJarro"));
    // Four frames of 0.2 s end at 0.8 s, when the number buttons appear.
    app.advance(0.9);
    for (const char* n : ganha ? std::vector<const char*>{"N30"} : std::vector<const char*>{"N10", "N20", "N40"}) {
      // Waiting before each number and not after it returns right at the deciding tap. For the
      // first number the wait ends at once, since pouring raises no blocker.
      app.runUntil([this] { return !bloqueado(); }, 3);
      ASSERT_TRUE(d.tap(n));
    }
  }
  std::string estado() {
    const Orvi4_3_part6* t = tela();
    return junta(t->AcertosRodada, t->ErrosRodada, pos().x, sprite("BotaoJarro"), d.visible("PainelBotoes"),
                 d.visible("Circulo"));
  }
};

TEST(Orvi4_3_part6, TheJarPoursInFourFramesThenTheNumbersShow) {
  Jarro x;
  EXPECT_FALSE(x.d.visible("PainelBotoes"));
  const float x0 = x.pos().x;
  ASSERT_TRUE(x.d.tap("BotaoJarro"));
  const double t0 = x.app.eng().time() - 0.02;
  for (int i = 0; i < 4; ++i) {
    // Looks 0.01 s into each frame. The jar moves 30 at the start of every frame, the first
    // included: for i = 2 the time is 0.41 s, the picture pote2 and the shift 90.
    x.app.advance(t0 + 0.2 * i + 0.01 - x.app.eng().time());
    EXPECT_EQ(x.sprite("BotaoJarro"), "Imagens/orvik4/pote" + std::to_string(i));
    EXPECT_EQ(x.pos().x, x0 + 30.0f * static_cast<float>(i + 1));
    EXPECT_EQ(x.pos().y, 260.0f);
    EXPECT_FALSE(x.bloqueado()) << "no blocker while the jar pours";
  }
  EXPECT_FALSE(x.d.visible("PainelBotoes"));
  // From 0.61 s to 0.81 s, just past the end of the fourth frame.
  x.app.advance(0.2);
  EXPECT_TRUE(x.d.visible("PainelBotoes"));
  EXPECT_FALSE(x.tela()->BotaoJarro->enabled());
}

TEST(Orvi4_3_part6, ThirtyWinsAtOnceThreeOtherNumbersLose) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "30" : "three others");
    Jarro x;
    ASSERT_TRUE(x.d.tap("BotaoJarro"));
    x.app.advance(0.9);
    if (ganha) {
      ASSERT_TRUE(x.d.tap("N30"));
      EXPECT_TRUE(x.d.visible("Circulo"));
    } else {
      for (const char* n : {"N10", "N20"}) {
        ASSERT_TRUE(x.d.tap(n));
        EXPECT_TRUE(x.bloqueado());
        EXPECT_NEAR(x.ate([&] { return !x.bloqueado(); }), x.clip(1), 0.05);
      }
      // Calls the handler directly, as no button on the screen is used for this value. It must
      // count as the third wrong number, so the sign matters: -30 is not taken for 30.
      x.tela()->ValidaClique(-30);  // a button passing a negative number: one more wrong
    }
    x.decidido(ganha, "Orvi4_3_part6");
    EXPECT_FALSE(x.tela()->BotaoJarro->go().get<plat::Image>()->enabled());
  }
}

// The second tap starts another pour beside the first, and both move the jar: eight steps of 30
// make 240, where one pour makes 120. The second pour ends about 1.1 s after the first tap, well
// before the check at 1.5 s.
TEST(Orvi4_3_part6, ASecondTapWhilePouringMovesTheJarFurther) {
  Jarro x;
  const float x0 = x.pos().x;
  ASSERT_TRUE(x.d.tap("BotaoJarro"));
  x.app.advance(0.3);
  ASSERT_TRUE(x.d.tap("BotaoJarro"));
  x.app.advance(1.2);
  EXPECT_EQ(x.pos().x, x0 + 240.0f);
  EXPECT_TRUE(x.d.visible("PainelBotoes"));
  EXPECT_EQ(h() + e(), 0) << "nothing counts";
}

// ------------------------------------------------------------------ Orvi4_5_part6

struct Frases : Seletor<Orvi4_5_part6> {
  Frases() : Seletor(&orvik4::telaOrvi4_5_part6, "Orvi4_5_part6") {}
  // Listens to sentence button i; gives the sentence heard.
  int ouve(int i) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and works only in a void
    // function. The number returned is the sentence's index, read from the last character of the
    // clip name; it need not equal the button's number i.
    EXPECT_TRUE(d.tap("Audio" + std::to_string(i)));
    EXPECT_TRUE(bloqueado());
    app.runUntil([this] { return !bloqueado(); }, 4);
    return ouviu().back() - '0';
  }
  // The option showing `texto`.
  std::string opcao(const std::string& texto) {
    // Options are found by their text, not by a fixed place. If two showed the same text, the
    // lower number would be given.
    for (int k = 0; k < 12; ++k)
      if (d.text("Opcao" + std::to_string(k)) == texto) return "Opcao" + std::to_string(k);
    ADD_FAILURE() << "no option " << texto;
    return "";
  }
  void escolhe(const std::string& texto) { EXPECT_TRUE(d.tap(opcao(texto))); }
  void constroi(int frase, bool certo) {
    const Orvi4_5_part6* t = tela();
    escolhe(t->PrimeiraParte[static_cast<size_t>(frase)]);
    // A wrong sentence joins its own first half to the second half of the next sentence; the
    // remainder keeps sentence 5 in range by taking the half of sentence 0.
    escolhe(t->SegundaParte[static_cast<size_t>(certo ? frase : (frase + 1) % 6)]);
  }
  // Six sentences built right, or three built wrong, up to the deciding clip.
  void ateOVeredito(bool ganha) {
    const int n = ganha ? 6 : 3;
    for (int i = 0; i < n; ++i) {
      constroi(ouve(i), ganha);
      if (i + 1 < n) app.runUntil([this] { return !bloqueado(); }, 3);
    }
  }
  std::string estado() {
    const Orvi4_5_part6* t = tela();
    std::string fundos;
    // One character per option, '1' where its background shows, so a change in any of the twelve
    // shows up in the compared text.
    for (int k = 0; k < 12; ++k) fundos += d.visible("Fundo" + std::to_string(k)) ? '1' : '0';
    return junta(t->acertos, t->erros, t->Cliques, t->PerguntaEscolhida.size(), t->BotaoEscolhido,
                 t->ClicadoPrimeiraParte, t->ClicadoSegundaParte, fundos, interativo("Opcao0"), ouviu());
  }
};

TEST(Orvi4_5_part6, HalvesJoinedWithOneSpaceMakeTheSentence) {
  Frases x;
  EXPECT_FALSE(x.interativo("Opcao0")) << "listen first";
  // Looks for the button that plays sentence 0, because the halves written out below are those of
  // that sentence.
  int i = 0;
  while (x.tela()->OrdemPerguntas[static_cast<size_t>(i)] != 0) ++i;
  EXPECT_EQ(x.ouve(i), 0);
  EXPECT_TRUE(x.interativo("Opcao0"));
  x.escolhe("There is a pan");
  // Dropping the five letters of "Opcao" leaves the number: "Opcao7" leads to "Fundo7".
  EXPECT_TRUE(x.d.visible("Fundo" + x.opcao("There is a pan").substr(5)));
  x.escolhe("on the table.");
  EXPECT_EQ(x.ouviu(), "acerto");
  EXPECT_EQ(x.tela()->acertos, 1);
  x.app.runUntil([&] { return !x.bloqueado(); }, 3);
  EXPECT_FALSE(x.interativo("Audio" + std::to_string(i))) << "built right: locked";
  EXPECT_FALSE(x.interativo("Opcao0"));
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(x.d.visible("Fundo" + std::to_string(k)));
  // Two first halves, then a second half: the later first half is compared.
  const int j = (i + 1) % 6;
  const int f = x.ouve(j);
  // This first half belongs to another sentence. If the screen kept it instead of the later one,
  // the sentence would be judged wrong and acertos would stay at 1.
  x.escolhe(x.tela()->PrimeiraParte[static_cast<size_t>((f + 1) % 6)]);
  x.escolhe(x.tela()->PrimeiraParte[static_cast<size_t>(f)]);
  // Two taps on first halves count as one: the second replaces the first and does not complete a
  // pair.
  EXPECT_EQ(x.tela()->Cliques, 1);
  x.escolhe(x.tela()->SegundaParte[static_cast<size_t>(f)]);
  EXPECT_EQ(x.tela()->acertos, 2);
  x.app.runUntil([&] { return !x.bloqueado(); }, 3);
  // Out-of-range ids from the scene are ignored.
  x.tela()->EscolheOpcao(12);
  x.tela()->EscolheAudio(-1);
  EXPECT_FALSE(x.bloqueado());
  EXPECT_EQ(x.tela()->Cliques, 0);
}

TEST(Orvi4_5_part6, SixRightWinTheThirdWrongLoses) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "six right" : "three wrong");
    Frases x;
    for (int i = 0; i < 6; ++i) {
      // The winning course is wrong only at button 2, which is then tried again, so six right are
      // still reached. The losing course is right at button 0 and wrong at 1, 2 and 3, so the
      // verdict falls at i == 3.
      const bool certo = ganha ? i != 2 : i == 0;  // a wrong one on the way to the win
      x.constroi(x.ouve(i), certo);
      if ((ganha && i == 5) || (!ganha && i == 3)) break;
      x.app.runUntil([&] { return !x.bloqueado(); }, 3);
      if (!certo && ganha) {
        EXPECT_TRUE(x.interativo("Audio" + std::to_string(i))) << "a wrong one may be tried again";
        x.constroi(x.ouve(i), true);
        x.app.runUntil([&] { return !x.bloqueado(); }, 3);
      }
    }
    x.decidido(ganha, "Orvi4_5_part6");
  }
}

// ------------------------------------------------------------------ every picker, after its verdict

// Every button of the screen, as a tap that got through would press it: the handlers the scene
// binds run, past the blocker, the hidden panels and the buttons switched off.
template <class X>
void apertaTudo(X& x) {
  for (plat::Button* b : x.tela()->go().template getAllInChildren<plat::Button>(true)) b->onClick.invoke();
}

// Plays one screen to its verdict, then has decidido press every button twice while the screen
// waits to be replaced. X is one of the picker fixtures and is built anew for each run.
template <class X>
void apertaDepoisDoVeredito(bool ganha) {
  X x;
  // Clears lines left by earlier runs, so the count at the end covers this verdict only.
  plat::clearLog();
  x.ateOVeredito(ganha);
  std::string antes;
  x.decidido(ganha, x.nome_, [&] {
    // decidido runs this twice. The first time antes is empty and takes the state before any
    // press; 1.5 s later the state must still match it, after which everything is pressed again.
    // estado() never gives an empty text, so empty is a sure sign of the first run.
    if (antes.empty())
      antes = x.estado();
    else
      EXPECT_EQ(x.estado(), antes) << "the presses changed nothing";
    apertaTudo(x);
  });
  EXPECT_EQ(linhasCom("acertosCalc: "), 1) << "one verdict";
}

TEST(Seletores, PressesAfterTheVerdictGiveNoSecondVerdictAndCountNothing) {
  struct Caso {
    const char* tela;
    // A plain function pointer lets fixtures of four different types stand in one table.
    void (*roda)(bool ganha);
  };
  for (const Caso& c : {Caso{"Orvi4_1_part6", &apertaDepoisDoVeredito<Dados>},
                        Caso{"Orvi4_3_part5", &apertaDepoisDoVeredito<Mochila>},
                        Caso{"Orvi4_3_part6", &apertaDepoisDoVeredito<Jarro>},
                        Caso{"Orvi4_5_part6", &apertaDepoisDoVeredito<Frases>}})
    for (bool ganha : {true, false}) {
      SCOPED_TRACE(std::string(c.tela) + (ganha ? " won" : " lost"));
      c.roda(ganha);
    }
}

// ------------------------------------------------------------------ clips outside the list

// A clip asked by an index outside `Sons`, or a sentence button outside the six: one debug line, no
// clip, nothing judged, and the screen takes presses again.
struct ForaDaLista {
  // The text up to the first space must be the screen's name, since fora cuts it out to build the
  // screen; the rest tells cases apart in a failure.
  std::string caso;
  std::function<void()> roda;
};

// Wraps a case for one screen type in a function without parameters, so that cases for different
// screens fit in one list. pede makes the request and returns the log line it should cause; estado
// gives the counters that must stay the same.
template <class T>
ForaDaLista fora(const std::string& caso, T* (*monta)(plat::GameObject*, const std::string&),
                 std::function<void(fx::Tela5<T>&)> prepara,
                 std::function<std::string(fx::Tela5<T>&)> pede,  // gives the line expected
                 std::function<std::string(const T&)> estado) {
  // Captured by copy: the case runs after fora has returned, when its parameters are gone.
  return {caso, [=] {
            const std::string nome = caso.substr(0, caso.find(' '));
            fx::Tela5<T> x(monta, nome);
            // Cases that need no preparation pass {}, an empty function, which would throw if
            // called.
            if (prepara) prepara(x);
            ASSERT_FALSE(x.bloqueado());
            const std::string antes = estado(*x.tela());
            // Both logs are cleared after the preparation, so clips and lines from a throw or a
            // pour are not counted against the request.
            plat::clearLog();
            plat::clearAudioLog();
            const std::string linha = pede(x);
            // Longer than the 2 s between a verdict and the next screen, so a verdict given by
            // mistake would also show as a changed screen.
            x.app.advance(2.1);
            EXPECT_EQ(linhasCom(linha), 1) << linha;
            EXPECT_TRUE(plat::audioLog().empty()) << "no clip";
            EXPECT_EQ(estado(*x.tela()), antes) << "nothing judged";
            EXPECT_FALSE(x.bloqueado()) << "the screen takes presses again";
            EXPECT_TRUE(x.ativo(nome));
            EXPECT_EQ(h() + e(), 0);
          }};
}

// Asks for clip i by starting the screen's own TocaSons routine, with no button involved, so any
// index can be tried, negative ones too.
template <class T>
std::function<std::string(fx::Tela5<T>&)> clip(int32_t i) {
  return [i](fx::Tela5<T>& x) {
    x.tela()->start(x.tela()->TocaSons(i));
    return "no clip " + std::to_string(i) + " to play";
  };
}

TEST(TelasDeSons, AClipOrSentenceButtonOutsideItsListIsLoggedAndJudgesNothing) {
  using orvik4::Orvi4_1_part5;
  using orvik4::Orvi4_5_part5;
  const auto botaoFrase = [](int32_t i) {
    return [i](fx::Tela5<Orvi4_5_part6>& x) {
      x.tela()->EscolheAudio(i);
      return "no sentence button " + std::to_string(i);
    };
  };
  const auto frases = [](const Orvi4_5_part6& t) { return junta(t.acertos, t.erros, t.PerguntaEscolhida.size()); };
  const std::vector<ForaDaLista> casos{
      fora<Orvi4_1_part5>("Orvi4_1_part5 clip -1", &orvik4::telaOrvi4_1_part5, {}, clip<Orvi4_1_part5>(-1),
                          [](const Orvi4_1_part5& t) {
                            return junta(t.Rodada, t.AcertosRodada, t.ErrosRodada, t.ErrosRodadaGeral,
                                         t.PodeReiniciar, t.InputTexto->text());
                          }),
      fora<Orvi4_5_part5>("Orvi4_5_part5 clip 2", &orvik4::telaOrvi4_5_part5,
                          [](fx::Tela5<Orvi4_5_part5>& x) { x.app.advance(25.1); }, clip<Orvi4_5_part5>(2),
                          [](const Orvi4_5_part5& t) { return junta(t.acertos, t.erros); }),
      fora<Orvi4_1_part6>("Orvi4_1_part6 clip 2", &orvik4::telaOrvi4_1_part6,
                          [](fx::Tela5<Orvi4_1_part6>& x) {
                            ASSERT_TRUE(x.d.tap("BotaoMao"));
                            x.app.advance(1.05);
                          },
                          clip<Orvi4_1_part6>(2),
                          [](const Orvi4_1_part6& t) {
                            return junta(t.Rodada, t.AcertosRodada, t.ErrosRodada, t.ErrosRodadaGeral);
                          }),
      // The question's clip missing from a short list, asked by the listen button.
      fora<Orvi4_3_part5>("Orvi4_3_part5 question clip", &orvik4::telaOrvi4_3_part5,
                          [](fx::Tela5<Orvi4_3_part5>& x) { x.tela()->Sons.resize(2); },
                          [](fx::Tela5<Orvi4_3_part5>& x) {
                            EXPECT_TRUE(x.d.tap("BotaoSom"));
                            // The row is drawn by the screen, so the expected line is worked out
                            // from it: row 0 gives "no clip 2 to play".
                            return "no clip " + std::to_string(2 + x.tela()->PosicaoRespostas[0]) + " to play";
                          },
                          [](const Orvi4_3_part5& t) { return junta(t.Rodada, t.AcertosRodada, t.ErrosRodada); }),
      fora<Orvi4_3_part6>("Orvi4_3_part6 clip -3", &orvik4::telaOrvi4_3_part6,
                          [](fx::Tela5<Orvi4_3_part6>& x) {
                            ASSERT_TRUE(x.d.tap("BotaoJarro"));
                            x.app.advance(0.9);
                          },
                          clip<Orvi4_3_part6>(-3),
                          [](const Orvi4_3_part6& t) { return junta(t.AcertosRodada, t.ErrosRodada); }),
      fora<Orvi4_5_part6>("Orvi4_5_part6 clip 8", &orvik4::telaOrvi4_5_part6, {}, clip<Orvi4_5_part6>(8), frases),
      fora<Orvi4_5_part6>("Orvi4_5_part6 sentence button 6", &orvik4::telaOrvi4_5_part6, {}, botaoFrase(6), frases),
      fora<Orvi4_5_part6>("Orvi4_5_part6 sentence button -1", &orvik4::telaOrvi4_5_part6, {}, botaoFrase(-1), frases),
  };
  for (const ForaDaLista& c : casos) {
    SCOPED_TRACE(c.caso);
    c.roda();
  }
}

}  // namespace
