// The typed-answer screens, each on a fixture scene that hands over to a "Proximo" screen.
#include <gtest/gtest.h>

#include "activities/orvik4/digitadas.h"
#include "activities/orvik4/pares.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/testkit/step_check.h"

namespace {

using fx::e;
using fx::h;

// ------------------------------------------------------------------ Cha_orvi4_2_part4

void cenaTwenty(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  plat::GameObject* o = fx::telaVazia(c, "Game2_part4");
  auto* t = o->add<orvik4::Cha_orvi4_2_part4>();
  // The button callbacks capture this handle and test it before calling, so a press that comes
  // after the component is destroyed does nothing.
  auto hd = t->handle<orvik4::Cha_orvi4_2_part4>();
  t->GameAtual = o;
  // Seven frames, with an empty name at index 3 between the hand and the case. The timing test
  // sees mao0 right on the tap, estojo4 at 0.6 s and estojo6 once the check has opened.
  t->imagensAni = {"mao0", "mao1", "mao2", "", "estojo4", "estojo5", "estojo6"};
  t->imagemMao = &fx::botao(o, "mao", {-600, 100, 120, 120}, [hd] { if (hd) hd->ClicouMao(); })->go();
  t->imagemEstojo = &plat::ui::image(o, "estojo", {-300, -100, 100, 100})->go();
  t->imagemEstojo->setActive(false);
  t->textoAluno = plat::ui::inputField(o, "resposta", {0, -300, 500, 80})->textComponent;
  t->btCheck = fx::botao(o, "btCheck", {400, -300, 200, 80}, [hd] { if (hd) hd->TestarAcerto(); });
  t->Orelha = fx::fonte(o);
  t->acAcerto = fx::clip("acerto", 1.0);
  t->acErro = fx::clip("erro", 0.5);
  t->fundoEspera = fx::bloqueio(o);
  t->proximoJogo = &fx::proximo(c)->go();
  // Switched on last, after the fields are filled in, so code that runs on activation finds its
  // references and clips in place.
  o->setActive(true);
}

// Samples the hand animation at fixed moments after the tap. Expected positions depend on the
// rects in cenaTwenty: the hand starts at (-600, 100) and reads (-497.5, 128) at 0.3 s, an offset
// of (102.5, 28). Moving the hand or the case in the scene means changing these numbers too.
TEST(Cha_orvi4_2_part4, HandOpensTheCheck) {
  fx::Cena x(&cenaTwenty);
  EXPECT_FALSE(x.interativo("btCheck"));
  ASSERT_TRUE(x.d.tap("mao"));
  EXPECT_TRUE(x.d.visible("Game2_part4Espera"));
  EXPECT_FALSE(x.app.eng().find("mao")->get<plat::Button>()->interactable);
  EXPECT_EQ(x.app.eng().find("mao")->get<plat::Image>()->sprite, "mao0");
  x.app.advance(0.3);
  plat::GameObject* mao = x.app.eng().find("mao");
  EXPECT_EQ(mao->anchoredPosition().x, -497.5f);
  EXPECT_EQ(mao->anchoredPosition().y, 128.0f);
  EXPECT_TRUE(x.ativo("estojo"));
  x.app.advance(0.3);
  EXPECT_EQ(mao->anchoredPosition().x, -508.5f);
  EXPECT_EQ(mao->anchoredPosition().y, 98.0f);
  plat::GameObject* estojo = x.app.eng().find("estojo");
  // The case started at (-300, -100), so by 0.6 s it has moved by (-55, -74).
  EXPECT_EQ(estojo->anchoredPosition().x, -355.0f);
  EXPECT_EQ(estojo->anchoredPosition().y, -174.0f);
  EXPECT_EQ(estojo->get<plat::Image>()->sprite, "estojo4");
  // Brings the clock to 1.1 s, still locked; the next 0.12 s reaches 1.22 s, by when the check is
  // open. The later tests wait 1.3 s after the tap to be past this point.
  x.app.advance(0.5);
  EXPECT_FALSE(x.interativo("btCheck"));
  x.app.advance(0.12);
  EXPECT_TRUE(x.interativo("btCheck"));
  EXPECT_EQ(estojo->get<plat::Image>()->sprite, "estojo6");
  EXPECT_FALSE(x.d.visible("Game2_part4Espera"));
}

TEST(Cha_orvi4_2_part4, TheWordInAnyCaseWithoutBlanks) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test, not a shipped screen
  struct Linha {
    const char* texto;
    bool certo;
  };
  // Case is ignored but nothing is trimmed: a blank on either side makes the right word wrong.
  // Empty text is a counted miss, not an ignored press.
  for (Linha l : {Linha{"twenty", true}, Linha{"Twenty", true}, Linha{"TWENTY", true}, Linha{" TWENTY", false},
                  Linha{"TWENTY ", false}, Linha{"", false}, Linha{"TWENTYÇ", false}}) {
    SCOPED_TRACE(l.texto);
    // A fresh scene for each row, so erros starts from zero and the expected value is exactly 0 or
    // 1.
    fx::Cena x(&cenaTwenty);
    ASSERT_TRUE(x.d.tap("mao"));
    x.app.advance(1.3);
    x.responde("resposta", l.texto);
    auto* t = x.app.eng().find("Game2_part4")->get<orvik4::Cha_orvi4_2_part4>();
    // respAluno keeps the text as typed; the case folding must not leak into it.
    EXPECT_EQ(t->respAluno, l.texto);
    EXPECT_EQ(t->erros, l.certo ? 0 : 1);
  }
}

TEST(Cha_orvi4_2_part4, TheWinCountsAtFimJogo) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test, not a shipped screen
  fx::Cena x(&cenaTwenty);
  ASSERT_TRUE(x.d.tap("mao"));
  x.app.advance(1.3);
  x.responde("resposta", "twenty");
  EXPECT_TRUE(x.d.visible("Game2_part4Espera"));
  // The right clip (1 s), then 2 s behind the blocker; only then the count and the hand-over.
  x.app.advance(2.9);
  // h() rises on a win and e() on a loss. At 2.9 s the 1 s clip plus the 2 s wait is not over; the
  // next 0.15 s crosses the 3 s mark.
  EXPECT_EQ(h(), 0);
  EXPECT_TRUE(x.d.visible("Game2_part4"));
  EXPECT_TRUE(x.d.visible("Game2_part4Espera"));
  x.app.advance(0.15);
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  EXPECT_FALSE(x.ativo("Game2_part4"));
  EXPECT_TRUE(x.d.visible("Proximo"));
  EXPECT_FALSE(x.app.eng().find("Game2_part4Espera"));
}

// A miss blocks for the 0.5 s error clip, so the screen is still covered at 0.45 s and free at
// 0.55 s. The first two misses give the same field back with its text; the third ends the screen.
TEST(Cha_orvi4_2_part4, TwoWrongChecksKeepTheTextTheThirdLoses) {
  plat::testkit::StepCheck::Off off;  // a fixture screen with pictures named by the test, not a shipped screen
  fx::Cena x(&cenaTwenty);
  ASSERT_TRUE(x.d.tap("mao"));
  x.app.advance(1.3);
  for (int k = 0; k < 2; ++k) {
    x.responde("resposta", "twelve");
    EXPECT_FALSE(x.interativo("btCheck"));
    x.app.advance(0.45);
    EXPECT_TRUE(x.d.visible("Game2_part4Espera"));
    x.app.advance(0.1);
    EXPECT_FALSE(x.d.visible("Game2_part4Espera"));
    EXPECT_TRUE(x.interativo("btCheck"));
    EXPECT_EQ(x.campo("resposta"), "twelve");
  }
  x.responde("resposta", "twelve");
  // The losing path takes the 0.5 s clip plus 2 s, 2.5 s in all: nothing is counted at 2.4 s, and
  // the loss is there at 2.55 s.
  x.app.advance(2.4);
  EXPECT_EQ(e(), 0);
  x.app.advance(0.15);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  EXPECT_TRUE(x.d.visible("Proximo"));
}

// ------------------------------------------------------------------ Cha_orvi4_2_part5

const std::array<std::string, 6> kLinhas{"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"};

// Builds six rows, 120 units apart from y = 400 down to y = -200. The clip lengths set the waits
// in the tests below: question 0.7 s, right 0.5 s, row answer 0.4 s, wrong 0.3 s.
void cenaLinhas(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  plat::GameObject* o = fx::telaVazia(c, "Game2_part5");
  auto* t = o->add<orvik4::Cha_orvi4_2_part5>();
  auto hd = t->handle<orvik4::Cha_orvi4_2_part5>();
  t->GameAtual = o;
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    plat::GameObject* linha = plat::ui::node(o, "linha" + n, {0, 400.0f - 120 * i, 1200, 100});
    // The row's open or closed look is its group alpha, which the tests read through alpha(): 1
    // for the open row, 0.7 for the others.
    linha->add<plat::CanvasGroup>();
    orvik4::orvi4_2_5 l;
    l.Label = "row " + n;
    l.atvGO = linha;
    l.atvSomPergunta = fx::clip("pergunta" + n, 0.7);
    l.atvSomResposta = fx::clip("resposta" + n, 0.4);
    l.atvTxt = fx::campoCom(linha, "campo" + n, {0, 0, 400, 80}, "txt" + n)->textComponent;
    // All six sound buttons call the same method without a row index, so the component has to work
    // out the row from its own state.
    l.btAudio = fx::botao(linha, "som" + n, {-400, 0, 100, 80}, [hd] { if (hd) hd->clicouBTSom(); });
    // Expected texts must be in capitals, because the typed text is raised to capitals before the
    // comparison and this one is not.
    l.respCerta = kLinhas[static_cast<size_t>(i)];
    t->atividades.push_back(l);
  }
  t->btCheck = fx::botao(o, "btCheck", {700, -400, 200, 80}, [hd] { if (hd) hd->TestarAcerto(); });
  t->Orelha = fx::fonte(o);
  t->acAcerto = fx::clip("acerto", 0.5);
  t->acErro = fx::clip("erro", 0.3);
  t->fundoEspera = fx::bloqueio(o);
  t->proximoJogo = &fx::proximo(c)->go();
  o->setActive(true);
}

float alpha(fx::Cena& x, int i) {
  return x.app.eng().find("linha" + std::to_string(i))->get<plat::CanvasGroup>()->alpha;
}

// Answers row i, which must be the open one, and waits past the right clip and the row's answer
// clip: 0.5 + 0.4 = 0.9 s, under the 0.95 s given here. On return the next row is open.
void certa(fx::Cena& x, int i, const std::string& texto) {
  x.responde("campo" + std::to_string(i), texto);
  x.app.advance(0.95);
}

TEST(Cha_orvi4_2_part5, OneRowOpenAtATime) {
  fx::Cena x(&cenaLinhas);
  EXPECT_TRUE(x.interativo("campo0"));
  EXPECT_EQ(alpha(x, 0), 1.0f);
  for (int i = 1; i < 6; ++i) {
    EXPECT_FALSE(x.interativo("campo" + std::to_string(i)));
    EXPECT_FALSE(x.interativo("som" + std::to_string(i)));
    EXPECT_FLOAT_EQ(alpha(x, i), 0.7f);
  }
  // The question clip behind the blocker, its button locked meanwhile.
  ASSERT_TRUE(x.d.tap("som0"));
  EXPECT_FALSE(x.interativo("som0"));
  // Just short of the 0.7 s question clip; the following 0.1 s goes past it.
  x.app.advance(0.65);
  EXPECT_TRUE(x.d.visible("Game2_part5Espera"));
  x.app.advance(0.1);
  EXPECT_FALSE(x.d.visible("Game2_part5Espera"));
  EXPECT_TRUE(x.interativo("som0"));
  // A right row shows its answer in capitals and stays locked; the next row opens after both clips.
  x.responde("campo0", "one");
  EXPECT_EQ(x.campo("campo0"), "ONE");
  // At 0.85 s the two clips, 0.9 s together, are still running, so row 1 must stay closed.
  x.app.advance(0.85);
  EXPECT_FALSE(x.interativo("campo1"));
  x.app.advance(0.1);
  EXPECT_TRUE(x.interativo("campo1"));
  EXPECT_FALSE(x.interativo("campo0"));
  EXPECT_FLOAT_EQ(alpha(x, 0), 0.7f);
  EXPECT_EQ(alpha(x, 1), 1.0f);
  EXPECT_EQ(x.campo("campo0"), "ONE");
  EXPECT_FALSE(x.d.visible("Game2_part5Espera"));
  // A wrong try on row 3 leaves row 3 open with its text.
  certa(x, 1, "Two");
  certa(x, 2, "three");
  x.responde("campo3", "for");
  // Enough for the 0.3 s wrong clip, after which the same row is usable again.
  x.app.advance(0.35);
  EXPECT_TRUE(x.interativo("campo3"));
  EXPECT_TRUE(x.interativo("som3"));
  EXPECT_TRUE(x.interativo("btCheck"));
  EXPECT_EQ(x.campo("campo3"), "for");
  EXPECT_EQ(h() + e(), 0);
}

TEST(Cha_orvi4_2_part5, SixRowsWinOnceAtFimJogo) {
  fx::Cena x(&cenaLinhas);
  for (int i = 0; i < 5; ++i) certa(x, i, kLinhas[static_cast<size_t>(i)]);
  x.responde("campo5", "six");
  // The last row adds about half a second after its 0.9 s of clips. The win is not counted at 1.35
  // s and is counted at 1.45 s.
  x.app.advance(0.9 + 0.45);
  EXPECT_EQ(h(), 0);
  EXPECT_TRUE(x.d.visible("Game2_part5Espera"));
  x.app.advance(0.1);
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  EXPECT_TRUE(x.d.visible("Proximo"));
  EXPECT_FALSE(x.ativo("Game2_part5"));
}

// Misses add up over the whole screen, not per row: one on row 1, one on row 3 (empty text) and
// one on row 5 (a trailing blank) make three. The rows answered right in between neither clear the
// tally nor count as a win.
TEST(Cha_orvi4_2_part5, TheThirdMissAfterFiveRightRowsAddsOnlyTheMiss) {
  fx::Cena x(&cenaLinhas);
  certa(x, 0, "ONE");
  x.responde("campo1", "TOO");
  x.app.advance(0.35);
  certa(x, 1, "TWO");
  certa(x, 2, "THREE");
  x.responde("campo3", "");
  x.app.advance(0.35);
  certa(x, 3, "FOUR");
  certa(x, 4, "FIVE");
  x.responde("campo5", "SIX ");
  // The 0.3 s wrong clip plus about half a second: no loss yet at 0.75 s, one at 0.85 s.
  x.app.advance(0.3 + 0.45);
  EXPECT_EQ(e(), 0);
  x.app.advance(0.1);
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  EXPECT_TRUE(x.d.visible("Proximo"));
}

// Pins down the one-sided case folding. Typing "one" gives "ONE", which differs from the stored
// "one", so both spellings miss and the round stays at 0. Two tries keep the tally below the third
// miss that would end the screen.
TEST(Cha_orvi4_2_part5, ALowerCaseExpectedTextIsNeverRight) {
  fx::Cena x(&cenaLinhas);
  auto* t = x.app.eng().find("Game2_part5")->get<orvik4::Cha_orvi4_2_part5>();
  t->atividades[0].respCerta = "one";
  for (const char* tentativa : {"one", "ONE"}) {
    x.responde("campo0", tentativa);
    x.app.advance(0.35);
  }
  EXPECT_EQ(t->erros, 2);
  EXPECT_EQ(t->numRodada, 0);
}

// ------------------------------------------------------------------ CHA_ORVI4_4_4

void cenaMaquina(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  plat::GameObject* o = fx::telaVazia(c, "Game2_part4");
  auto* t = o->add<orvik4::CHA_ORVI4_4_4>();
  auto hd = t->handle<orvik4::CHA_ORVI4_4_4>();
  plat::Button* m = fx::botao(o, "maquina", {-500, 200, 300, 300}, [hd] { if (hd) hd->clicaMaquina(); });
  fx::animador(&m->go());
  // The expected word sits on a component of its own and is not handed to t, nor are the typed
  // field, the machine or the check button. The screen has to find them in the scene itself, so
  // take care when renaming or moving these nodes.
  plat::ui::node(o, "textoCompara", {0, 0, 10, 10})->add<orvik4::CHA_ORVI4_4_4Input>()->resposta = "robot";
  fx::campoCom(o, "campo", {0, -200, 500, 80}, "textInput");
  // Starts locked; pressing the machine is what unlocks it.
  fx::botao(o, "btCheck", {400, -200, 200, 80}, [hd] { if (hd) hd->testaAcerto(); })->interactable = false;
  t->tocador = fx::fonte(o);
  t->acAcerto = fx::clip("acerto", 0.6);
  t->acErro = fx::clip("erro", 0.4);
  t->somMaquina = fx::clip("maquina", 1.5);
  t->fundoEspera = fx::bloqueio(o);
  t->proxGame = &fx::proximo(c)->go();
  o->setActive(true);
}

TEST(CHA_ORVI4_4_4, TheMachinePressesOnceTheVerdictCountsTheScreenGoes) {
  fx::Cena x(&cenaMaquina);
  EXPECT_FALSE(x.interativo("btCheck"));
  ASSERT_TRUE(x.d.tap("maquina"));
  plat::GameObject* m = x.app.eng().find("maquina");
  // The button component is switched off but keeps its listeners, so a second tap still lands and
  // has no effect.
  EXPECT_FALSE(m->get<plat::Button>()->enabled());
  EXPECT_TRUE(m->get<plat::Animator>()->enabled());
  EXPECT_TRUE(x.interativo("btCheck"));
  EXPECT_TRUE(m->get<plat::Button>()->onClick.count() > 0);
  ASSERT_TRUE(x.d.tap("maquina"));  // a press that does nothing now
  // Taken while the screen is alive, because this reference turns false once the object is
  // destroyed, which tells a destroyed screen from a hidden one.
  plat::Obj tela = x.app.eng().find("Game2_part4");
  x.responde("campo", "Robot");
  // Counted at the moment of the check, before the feedback, unlike the Cha_orvi4_2 screens, which
  // count just before the hand-over.
  EXPECT_EQ(h(), 1);
  // A fixed 2 s behind the blocker, whatever the clip's length; the screen destroyed at 2 s.
  x.app.advance(1.9);
  EXPECT_TRUE(x.d.visible("Game2_part4Espera"));
  EXPECT_TRUE(tela);
  x.app.advance(0.15);
  EXPECT_FALSE(tela);
  EXPECT_TRUE(x.d.visible("Proximo"));
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
}

TEST(CHA_ORVI4_4_4, TheThirdWrongCheckLoses) {
  fx::Cena x(&cenaMaquina);
  ASSERT_TRUE(x.d.tap("maquina"));
  plat::Obj tela = x.app.eng().find("Game2_part4");
  // A missing letter, a trailing blank and an empty text are three misses. Each wait of 2.05 s
  // outlasts the fixed 2 s blocker so that the next answer can be entered.
  for (const char* t : {"robo", "robot ", ""}) {
    x.responde("campo", t);
    x.app.advance(2.05);
  }
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  EXPECT_FALSE(tela);
  EXPECT_TRUE(x.d.visible("Proximo"));
}

// ------------------------------------------------------------------ CHA_ORVI4_6_5

void cenaPares(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  plat::GameObject* o = fx::telaVazia(c, "Game2_part5");
  auto* t = o->add<orvik4::CHA_ORVI4_6_5>();
  auto hd = t->handle<orvik4::CHA_ORVI4_6_5>();
  plat::GameObject* pares = plat::ui::node(o, "pares", {0, 200, 1800, 500});
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    plat::Button* som = fx::botao(pares, "btAudio" + n, {-750.0f + 300 * i, 150, 120, 120}, [hd, i] {
      if (!hd) return;
      // The id is stored first, since tocaPergunta takes no argument and plays whichever sound was
      // set last. The picture buttons below work the same way with setaId.
      hd->setaIdSom(i);
      hd->tocaPergunta();
    });
    t->btAudio.push_back(&som->go());
    // Clip lengths run from 0.5 s for sound 0 to 1.0 s for sound 5.
    t->acRodadas.push_back(fx::clip("som" + n, 0.5 + 0.1 * i));
    plat::GameObject* fig = &fx::botao(pares, "figura" + n, {-750.0f + 300 * i, -100, 150, 150}, [hd, i] {
      if (!hd) return;
      hd->setaId(i);
      hd->testaAcerto();
    })->go();
    plat::ui::node(fig, "traceja" + n, {0, 0, 150, 150})->add<plat::RawImage>()->setEnabled(false);
    // Created after the picture and slightly larger, 160 against 150, so once active it lies over
    // the picture and takes its taps.
    plat::GameObject* marca = &plat::ui::image(pares, "marca" + n, {-750.0f + 300 * i, -100, 160, 160})->go();
    marca->setActive(false);
    t->respostas.push_back(marca);
  }
  t->bloqueiaClickInicial = &plat::ui::panel(pares, "bloqueiaClickInicial")->go();
  t->bloqueiaClickInicial->setActive(false);
  plat::GameObject* entrada = plat::ui::node(o, "entrada", {0, -300, 1000, 200});
  plat::ui::node(entrada, "textoCompara", {0, 0, 10, 10})->add<orvik4::CHA_ORVI4_6_5Input>()->resposta = "orange";
  fx::campoCom(entrada, "campo", {-200, 0, 400, 80}, "textInput");
  fx::botao(entrada, "btCheck", {300, 0, 200, 80}, [hd] { if (hd) hd->testaAcertoInput(); });
  t->acertoInput = plat::ui::node(entrada, "acertoInput", {0, 80, 50, 50});
  t->acertoInput->setActive(false);
  // Left active, unlike bloqueiaClickInicial, so the field cannot be typed in until the pairs are
  // done.
  t->bloqueiaInput = &plat::ui::panel(entrada, "bloqueiaInput")->go();
  t->tocador = fx::fonte(o);
  t->acAcerto = fx::clip("acerto", 0.5);
  t->acErro = fx::clip("erro", 0.5);
  t->fundoEspera = fx::bloqueio(o);
  t->proxGame = &fx::proximo(c)->go();
  o->setActive(true);
}

void par(fx::Cena& x, int som, int figura) {
  ASSERT_TRUE(x.d.tap("btAudio" + std::to_string(som)));
  x.app.advance(1.1);
  ASSERT_TRUE(x.d.tap("figura" + std::to_string(figura)));
  x.app.advance(2.05);
}

// Six distinct x values in a scene show that no two buttons share a place. Over twelve fixed seeds
// the first button must land in at least three places, which rules out an order that ignores the
// seed.
TEST(CHA_ORVI4_6_5, SoundButtonsArePermutedAtSetUp) {
  std::set<float> primeiros;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    fx::Cena x(&cenaPares, seed);
    primeiros.insert(x.app.eng().find("btAudio0")->localPosition().x);
    std::set<float> todos;
    for (int i = 0; i < 6; ++i) todos.insert(x.app.eng().find("btAudio" + std::to_string(i))->localPosition().x);
    EXPECT_EQ(todos.size(), 6u);
  }
  EXPECT_GT(primeiros.size(), 2u);
}

TEST(CHA_ORVI4_6_5, SixPairsFreeTheFieldAndTheAnswerWins) {
  fx::Cena x(&cenaPares);
  EXPECT_FALSE(x.d.type("campo", "x"));  // covered
  // A sound blocks for its clip's length.
  ASSERT_TRUE(x.d.tap("btAudio3"));
  // Sound 3 lasts 0.5 + 0.3 = 0.8 s, so the blocker is still up at 0.75 s and down at 0.85 s.
  x.app.advance(0.75);
  EXPECT_TRUE(x.d.visible("Game2_part5Espera"));
  x.app.advance(0.1);
  EXPECT_FALSE(x.d.visible("Game2_part5Espera"));
  ASSERT_TRUE(x.d.tap("figura3"));
  // A right pair: a fixed 2 s behind the blocker, the sound off, the mark over the picture.
  x.app.advance(1.9);
  EXPECT_TRUE(x.d.visible("Game2_part5Espera"));
  x.app.advance(0.15);
  EXPECT_FALSE(x.d.visible("Game2_part5Espera"));
  EXPECT_FALSE(x.interativo("btAudio3"));
  EXPECT_TRUE(x.ativo("marca3"));
  EXPECT_TRUE(x.app.eng().find("traceja3")->get<plat::RawImage>()->enabled());
  EXPECT_FALSE(x.d.tap("figura3"));  // the mark covers it
  // With pair 3 already made, these four bring the total to five, one short of the cover swap
  // checked around the last pair.
  for (int i : {0, 1, 2, 4}) par(x, i, i);
  EXPECT_FALSE(x.ativo("bloqueiaClickInicial"));
  EXPECT_TRUE(x.ativo("bloqueiaInput"));
  par(x, 5, 5);
  EXPECT_TRUE(x.ativo("bloqueiaClickInicial"));
  EXPECT_FALSE(x.ativo("bloqueiaInput"));
  EXPECT_FALSE(x.d.tap("btAudio0"));
  EXPECT_EQ(h() + e(), 0);
  plat::Obj tela = x.app.eng().find("Game2_part5");
  x.responde("campo", "Orange");
  EXPECT_TRUE(x.ativo("acertoInput"));
  EXPECT_EQ(h(), 1);
  // After the typed answer the screen lives about 1 s: still there at 0.95 s, destroyed by 1.05 s.
  x.app.advance(0.95);
  EXPECT_TRUE(tela);
  x.app.advance(0.1);
  EXPECT_FALSE(tela);
  EXPECT_TRUE(x.d.visible("Proximo"));
  // Its 2 s feedback step ended with it: nothing of it comes back.
  x.app.advance(1.5);
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
}

// Wrong pairs and wrong answers share one tally, so two and one reach the limit of three. A wrong
// pair uses nothing up: sounds 0 and 2 and pictures 1 and 4 are all matched properly afterwards.
TEST(CHA_ORVI4_6_5, TwoWrongPairsAndOneWrongAnswerLose) {
  fx::Cena x(&cenaPares);
  par(x, 0, 1);
  par(x, 2, 4);
  for (int i = 0; i < 6; ++i) par(x, i, i);
  plat::Obj tela = x.app.eng().find("Game2_part5");
  x.responde("campo", "orange ");
  // The loss is counted at the check itself, while the screen goes about 1 s later.
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 0);
  x.app.advance(1.05);
  EXPECT_FALSE(tela);
  EXPECT_TRUE(x.d.visible("Proximo"));
}

TEST(CHA_ORVI4_6_5, IdsOutsideTheArraysJudgeNothing) {
  fx::Cena x(&cenaPares);
  auto* t = x.app.eng().find("Game2_part5")->get<orvik4::CHA_ORVI4_6_5>();
  // Emptied first, so the messages looked for can come only from the calls below.
  plat::clearLog();
  t->setaIdSom(9);
  t->tocaPergunta();
  EXPECT_TRUE(plat::logContains("no sound 9"));
  // Sound and picture ids are now equal, 9 and 9, which a bare comparison would take for a right
  // pair. The range check has to come first; the same holds for -1 and -1 below.
  t->setaId(9);
  t->testaAcerto();
  EXPECT_TRUE(plat::logContains("not judged"));
  EXPECT_EQ(t->acertos, 0);
  EXPECT_EQ(t->erros, 0);
  t->setaIdSom(-1);
  t->setaId(-1);
  t->testaAcerto();
  EXPECT_EQ(t->acertos + t->erros, 0);
  // A very long answer and one outside ASCII are wrong tries.
  t->bloqueiaInput->setActive(false);
  x.responde("campo", std::string(5000, 'o'));
  // Waits out the feedback of the first miss, so the second answer can be entered. Two misses stay
  // under the limit, and the screen is still there for reading erros.
  x.app.advance(2.05);
  x.responde("campo", "laranjã");
  EXPECT_EQ(t->erros, 2);
}

}  // namespace
