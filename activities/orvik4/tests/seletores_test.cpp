// The picker screens: challenge 2's hands and fields, challenge 6's sounds and answers.
#include <gtest/gtest.h>

#include <set>

#include "activities/orvik4/pares.h"
#include "activities/orvik4/seletores.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/testkit/step_check.h"

namespace {

using fx::e;
using fx::h;

// ------------------------------------------------------------------ Cha_orvi4_2_part6

const std::array<std::string, 7> kFiguras{"APPLE", "BANANA", "GRAPES", "LEMON", "MANGO", "PEAR", "PLUM"};

// Builds the hands screen while it is still inactive and turns it on last, so the component finds
// its rounds, fields and clips already set. Each entry of kFiguras gives one round, seven in all.
void cenaMaos(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  plat::GameObject* o = fx::telaVazia(c, "Game2_part6");
  auto* t = o->add<orvik4::Cha_orvi4_2_part6>();
  // The button callbacks hold this handle and test it before use, so a tap that arrives after the
  // component is gone does nothing.
  auto hd = t->handle<orvik4::Cha_orvi4_2_part6>();
  t->GameAtual = o;
  // The picture's name is the answer with "figura_" in front, so a test can tell the round shown
  // from the sprite: "figura_BANANA" means numRodada is 1.
  for (size_t i = 0; i < kFiguras.size(); ++i)
    t->atividades.push_back({"round " + std::to_string(i), "figura_" + kFiguras[i], kFiguras[i]});
  t->atvImagem = plat::ui::image(o, "atvImagem", {0, 300, 300, 300});
  t->btMaoEsq = fx::botao(o, "maoEsq", {-600, 0, 150, 150}, [hd] { if (hd) hd->clicouMaos("esquerda"); });
  t->btMaoDir = fx::botao(o, "maoDir", {600, 0, 150, 150}, [hd] { if (hd) hd->clicouMaos("direita"); });
  t->textoFixoEsquerda = plat::ui::text(o, "fixoEsq", {-300, -100, 300, 60}, "It's an")->gameObject();
  t->textoFixoDireita = plat::ui::text(o, "fixoDir", {300, -100, 300, 60}, "They're")->gameObject();
  t->campoEsquerda = plat::ui::inputField(o, "campoEsq", {-300, -200, 300, 80});
  t->campoDireita = plat::ui::inputField(o, "campoDir", {300, -200, 300, 80});
  t->btCheck = fx::botao(o, "btCheck", {0, -400, 200, 80}, [hd] { if (hd) hd->TestarAcerto(); });
  t->Orelha = fx::fonte(o);
  // The waits in Maos and in the tests are these lengths plus or minus 0.05 s, so changing a clip
  // means changing them too.
  t->acAcerto = fx::clip("acerto", 0.5);
  t->acErro = fx::clip("erro", 0.4);
  t->fundoEspera = fx::bloqueio(o);
  t->proximoJogo = &fx::proximo(c)->go();
  o->setActive(true);
}

// Plays the hands screen. t() looks the screen up by name at each call, so it works only while the
// screen is active; a test that reads the component after the end has to keep its own reference.
struct Maos {
  fx::Cena x{&cenaMaos};
  orvik4::Cha_orvi4_2_part6* t() { return x.app.eng().find("Game2_part6")->get<orvik4::Cha_orvi4_2_part6>(); }
  // Taps a hand, answers in that hand's field and waits just past the 0.5 s clip, which leaves the
  // next round open. A failed ASSERT leaves only this helper, and the calling test goes on.
  void acerta(const std::string& mao, const std::string& texto) {
    ASSERT_TRUE(x.d.tap(mao));
    x.responde(mao == "maoEsq" ? "campoEsq" : "campoDir", texto);
    x.app.advance(0.55);
  }
  // A miss through the left hand, with a wait just past the 0.4 s clip. The hand is tapped again
  // for every try.
  void erra(const std::string& texto) {
    ASSERT_TRUE(x.d.tap("maoEsq"));
    x.responde("campoEsq", texto);
    x.app.advance(0.45);
  }
};

// Before a hand is chosen, the check and both fields are locked. A hand opens its own field and
// fixed text and locks itself, while the other hand stays free for a change of mind.
TEST(Cha_orvi4_2_part6, HandsOpenTheirFieldAndEmptyBoth) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test, not a shipped screen
  Maos m;
  fx::Cena& x = m.x;
  EXPECT_FALSE(x.interativo("btCheck"));
  EXPECT_FALSE(x.interativo("campoEsq"));
  EXPECT_FALSE(x.interativo("campoDir"));
  EXPECT_FALSE(x.ativo("fixoEsq"));
  EXPECT_EQ(x.app.eng().find("atvImagem")->get<plat::Image>()->sprite, "figura_APPLE");
  ASSERT_TRUE(x.d.tap("maoEsq"));
  EXPECT_TRUE(x.interativo("btCheck"));
  EXPECT_TRUE(x.interativo("campoEsq"));
  EXPECT_FALSE(x.interativo("campoDir"));
  EXPECT_FALSE(x.interativo("maoEsq"));
  EXPECT_TRUE(x.interativo("maoDir"));
  EXPECT_TRUE(x.ativo("fixoEsq"));
  EXPECT_FALSE(x.ativo("fixoDir"));
  ASSERT_TRUE(x.d.type("campoEsq", "app"));
  // Changing hands throws away the half-typed "app": both fields are emptied and the focus moves
  // to the newly opened one.
  ASSERT_TRUE(x.d.tap("maoDir"));
  EXPECT_EQ(x.campo("campoEsq"), "");
  EXPECT_EQ(x.campo("campoDir"), "");
  EXPECT_TRUE(x.app.eng().find("campoDir")->get<plat::InputField>()->isFocused());
  EXPECT_FALSE(x.interativo("campoEsq"));
  EXPECT_TRUE(x.ativo("fixoDir"));
  EXPECT_FALSE(x.ativo("fixoEsq"));
  EXPECT_EQ(m.t()->qualMao, "direita");
}

TEST(Cha_orvi4_2_part6, EitherFieldAnyCaseNoBlanks) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test, not a shipped screen
  struct Linha {
    const char* mao;
    const char* texto;
    bool certo;
  };
  // Case doesn't matter, but blanks are not trimmed, and an empty answer counts as a miss like any
  // other.
  for (Linha l : {Linha{"maoEsq", "apple", true}, Linha{"maoDir", "Apple", true}, Linha{"maoDir", "APPLE", true},
                  Linha{"maoEsq", " apple", false}, Linha{"maoDir", "apple ", false}, Linha{"maoEsq", "", false}}) {
    SCOPED_TRACE(std::string(l.mao) + " \"" + l.texto + "\"");
    Maos m;
    ASSERT_TRUE(m.x.d.tap(l.mao));
    m.x.responde(std::string(l.mao) == "maoEsq" ? "campoEsq" : "campoDir", l.texto);
    // The miss is counted on the check itself, before any wait. The round moves on only after the
    // clip, so numRodada is read after 0.55 s, which outlasts both clips.
    EXPECT_EQ(m.t()->erros, l.certo ? 0 : 1);
    m.x.app.advance(0.55);
    EXPECT_EQ(m.t()->numRodada, l.certo ? 1 : 0);
  }
}

TEST(Cha_orvi4_2_part6, ANewRoundKeepsTheCheckLockedUntilAHand) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test, not a shipped screen
  Maos m;
  fx::Cena& x = m.x;
  m.acerta("maoDir", "apple");
  EXPECT_EQ(x.app.eng().find("atvImagem")->get<plat::Image>()->sprite, "figura_BANANA");
  // The last hand is still remembered in the new round, yet that alone opens nothing: a hand has
  // to be tapped again.
  EXPECT_EQ(m.t()->qualMao, "direita");
  EXPECT_FALSE(x.interativo("btCheck"));
  EXPECT_FALSE(x.interativo("campoDir"));
  EXPECT_TRUE(x.interativo("maoDir"));
  EXPECT_FALSE(x.ativo("fixoDir"));
  // A wrong check keeps the chosen field's text and opens the check again after the clip.
  ASSERT_TRUE(x.d.tap("maoDir"));
  x.responde("campoDir", "banan");
  // 0.35 s is still inside the 0.4 s wrong clip and 0.45 s is past it, so the two checks bracket
  // the moment the button opens again.
  x.app.advance(0.35);
  EXPECT_FALSE(x.interativo("btCheck"));
  x.app.advance(0.1);
  EXPECT_TRUE(x.interativo("btCheck"));
  EXPECT_EQ(x.campo("campoDir"), "banan");
}

TEST(Cha_orvi4_2_part6, SevenRoundsWinAndNoEighthOpens) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test, not a shipped screen
  Maos m;
  fx::Cena& x = m.x;
  // Taken before the last answer because the winning screen is turned off, and a lookup by name
  // would then find nothing. The component itself lives on, so numRodada can still be read.
  plat::Comp<orvik4::Cha_orvi4_2_part6> t = m.t();
  for (size_t i = 0; i < 6; ++i) m.acerta(i % 2 ? "maoEsq" : "maoDir", kFiguras[i]);
  ASSERT_TRUE(x.d.tap("maoEsq"));
  x.responde("campoEsq", "plum");
  // The verdict comes about 1 s after the check, the 0.5 s clip and then another half second: no
  // win yet at 0.95 s, one at 1.05 s.
  x.app.advance(0.5 + 0.45);
  EXPECT_EQ(h(), 0);
  x.app.advance(0.1);
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->numRodada, 7);
  EXPECT_FALSE(x.ativo("Game2_part6"));
  EXPECT_TRUE(x.d.visible("Proximo"));
}

// Misses add up across rounds and a right answer doesn't clear them: two on BANANA and one on PEAR
// make the three that lose.
TEST(Cha_orvi4_2_part6, TwoMissesInRoundOneAndOneInRoundSixLose) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test, not a shipped screen
  Maos m;
  fx::Cena& x = m.x;
  m.acerta("maoEsq", "apple");
  m.erra("bananas");
  m.erra("BANANA ");
  for (size_t i = 1; i < 5; ++i) m.acerta("maoDir", kFiguras[i]);
  ASSERT_TRUE(x.d.tap("maoEsq"));
  x.responde("campoEsq", "pera");
  // The 0.4 s wrong clip plus half a second puts the loss at about 0.9 s, between the checks at
  // 0.85 s and 0.95 s.
  x.app.advance(0.85);
  EXPECT_EQ(e(), 0);
  x.app.advance(0.1);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  EXPECT_TRUE(x.d.visible("Proximo"));
}

// ------------------------------------------------------------------ CHA_ORVI4_6_6

void cenaSons(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  plat::GameObject* o = fx::telaVazia(c, "Game2_part6");
  auto* t = o->add<orvik4::CHA_ORVI4_6_6>();
  auto hd = t->handle<orvik4::CHA_ORVI4_6_6>();
  plat::GameObject* respostas = plat::ui::node(o, "respostas", {0, -200, 1800, 300});
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    // The scene's wiring: a sound button frees the answers again.
    plat::Button* som = fx::botao(o, "btAudio" + n, {-600.0f + 400 * i, 250, 150, 150}, [hd, i] {
      if (!hd) return;
      // tocaPergunta takes no index, so the sound has to be set before it is called. The answer
      // buttons follow the same order with setaId and testaAcerto.
      hd->setaIdSom(i);
      hd->tocaPergunta();
      if (hd->bloqueiaClickInicial) hd->bloqueiaClickInicial->setActive(false);
    });
    t->btAudio.push_back(&som->go());
    // The questions last 0.6, 0.8, 1.0 and 1.2 s, so the length of a wait shows which one was
    // played.
    t->acRodadas.push_back(fx::clip("pergunta" + n, 0.6 + 0.2 * i));
    t->respostas.push_back(&fx::botao(respostas, "resposta" + n, {-600.0f + 400 * i, 0, 150, 150}, [hd, i] {
                             if (!hd) return;
                             hd->setaId(i);
                             hd->testaAcerto();
                           })->go());
  }
  // Added after the four answers and inside their node, this panel covers them but leaves the
  // sound buttons reachable. It starts shown, so no answer can be tapped before a sound is chosen.
  t->bloqueiaClickInicial = &plat::ui::panel(respostas, "bloqueiaClickInicial")->go();
  t->tocador = fx::fonte(o);
  t->acAcerto = fx::clip("acerto", 0.7);
  t->acErro = fx::clip("erro", 0.7);
  t->fundoEspera = fx::bloqueio(o);
  t->proxGame = &fx::proximo(c)->go();
  o->setActive(true);
}

// Plays the sounds screen. Seed 0 leaves the random generator as it is; buttons are tapped by
// name, so their shuffled places don't matter.
struct Sons {
  fx::Cena x;
  explicit Sons(uint32_t semente = 0) : x(&cenaSons, semente) {}
  orvik4::CHA_ORVI4_6_6* t() { return x.app.eng().find("Game2_part6")->get<orvik4::CHA_ORVI4_6_6>(); }
  // Waits out the chosen question's clip plus 0.05 s, because the blocker is up while it plays:
  // 1.05 s for sound 2.
  void escolhe(int som) {
    ASSERT_TRUE(x.d.tap("btAudio" + std::to_string(som)));
    x.app.advance(0.6 + 0.2 * som + 0.05);
  }
  // Doesn't advance the time, so a test can look at the state right after the answer.
  void responde(int resposta) { ASSERT_TRUE(x.d.tap("resposta" + std::to_string(resposta))); }
};

TEST(CHA_ORVI4_6_6, AudioButtonsArePermutedAtSetUp) {
  std::set<std::vector<float>> arranjos;
  // Starts at 1 because a seed of 0 would not seed at all.
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    Sons s(seed);
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) xs.push_back(s.x.app.eng().find("btAudio" + std::to_string(i))->localPosition().x);
    arranjos.insert(xs);
    // Four different x values mean that no two buttons landed on the same place.
    EXPECT_EQ(std::set<float>(xs.begin(), xs.end()).size(), 4u);
  }
  // Different seeds may give the same order, so only more than three arrangements out of ten are
  // asked for; without a shuffle there would be one.
  EXPECT_GT(arranjos.size(), 3u);
  EXPECT_EQ(fx::h() + fx::e(), 0);
}

TEST(CHA_ORVI4_6_6, RightAnswersDisableTheirSoundTheThirdWins) {
  Sons s;
  fx::Cena& x = s.x;
  EXPECT_FALSE(x.d.tap("resposta2"));  // covered until a sound is chosen
  // Each replay blocks for its clip's length.
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(x.d.tap("btAudio2"));
    x.app.advance(0.95);
    EXPECT_TRUE(x.d.visible("Game2_part6Espera"));
    x.app.advance(0.1);
    EXPECT_FALSE(x.d.visible("Game2_part6Espera"));
  }
  s.responde(2);
  EXPECT_TRUE(x.ativo("bloqueiaClickInicial"));
  EXPECT_FALSE(x.app.eng().find("btAudio2")->get<plat::Button>()->interactable);
  // The wait after an answer is 2 s, not the 0.7 s of the clip.
  x.app.advance(1.95);
  EXPECT_TRUE(x.d.visible("Game2_part6Espera"));
  x.app.advance(0.1);
  EXPECT_FALSE(x.d.visible("Game2_part6Espera"));
  s.escolhe(0);
  s.responde(0);
  x.app.advance(2.05);
  // This reference turns false once the screen is destroyed, which tells destroying apart from
  // merely turning off.
  plat::Obj tela = x.app.eng().find("Game2_part6");
  s.escolhe(3);
  s.responde(3);
  // Here the verdict is counted on the third right answer itself, and the change of screen follows
  // about 1 s later.
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  x.app.advance(0.95);
  EXPECT_TRUE(tela);
  EXPECT_FALSE(x.d.visible("Proximo"));
  x.app.advance(0.1);
  EXPECT_FALSE(tela);
  EXPECT_TRUE(x.d.visible("Proximo"));
  // Waiting further shows that the win is not counted a second time.
  x.app.advance(1.5);
  EXPECT_EQ(h(), 1);
}

TEST(CHA_ORVI4_6_6, AWrongAnswerKeepsTheChosenSoundTheThirdLoses) {
  Sons s;
  fx::Cena& x = s.x;
  s.escolhe(2);
  s.responde(1);
  EXPECT_TRUE(x.d.visible("Game2_part6Espera"));
  x.app.advance(1.95);
  EXPECT_TRUE(x.d.visible("Game2_part6Espera"));
  x.app.advance(0.1);
  EXPECT_FALSE(x.d.visible("Game2_part6Espera"));
  EXPECT_EQ(s.t()->idAudio, 2);
  EXPECT_TRUE(x.app.eng().find("btAudio2")->get<plat::Button>()->interactable);
  // No sound is tapped again: after a miss the answers stay uncovered and sound 2 is still the one
  // asked, so 1, 0 and 3 are all wrong for it.
  s.responde(0);
  x.app.advance(2.05);
  plat::Obj tela = x.app.eng().find("Game2_part6");
  s.responde(3);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  x.app.advance(1.05);
  EXPECT_FALSE(tela);
  EXPECT_TRUE(x.d.visible("Proximo"));
}

}  // namespace
