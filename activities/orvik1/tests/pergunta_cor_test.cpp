// The tap template's question-sound and colour-reveal members, each on a one-part scene or as a
// short chain, driven by taps.
#include <gtest/gtest.h>

#include <functional>

#include "activities/orvik1/tests/support/cena.h"
#include "activities/orvik1/toca_figura.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

using orvik1::TocaFigura;

// One part: answers p0 (right), p1, p2 in a row, the mark, the blocker, a sound button and eight
// colour buttons "0".."7" (with a ninth named "x" and a tenth "99") over eight coloured pictures.
template <class T>
T* parte(plat::GameObject* canvas, const std::string& nome, const std::string& px, bool ativa) {
  plat::GameObject* o = plat::ui::node(canvas, nome, {0, 0, 1600, 900});
  auto* p = o->add<T>();
  p->somAcerto = plat::AudioClip::ofLength("acerto", 1.0);
  p->somErro = plat::AudioClip::ofLength("erro", 0.3);
  p->tocaAudio = canvas->add<plat::AudioSource>();
  p->tocaAudio->playOnAwake = false;
  const float xs[3] = {-300, 0, 300};
  for (int i = 0; i < 3; ++i) {
    plat::Button* b = plat::ui::button(o, px + std::to_string(i), {xs[i], 0, 200, 200});
    if (i == 0) b->go().setTag("certo");
    b->onClick.add([p, r = b->go().handle()] { p->TestaAcerto(r.get()); });
    p->respostas.push_back(b->go().handle());
  }
  plat::GameObject* marca = plat::ui::node(o, px + "Marca", {-600, 300, 50, 50});
  marca->setActive(false);
  p->marca = marca;
  plat::Button* som = plat::ui::button(o, px + "Som", {0, 350, 120, 80});
  som->onClick.add([p] { p->ClickAudio(); });
  p->btnAudio = som->go().handle();
  const char* nomes[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "x", "99"};
  for (int i = 0; i < 10; ++i) {
    plat::Button* c = plat::ui::button(o, px + "Cor" + nomes[i], {-700.0f + 140.0f * static_cast<float>(i), -300, 100, 100});
    c->go().setName(nomes[i]);  // a colour button is named by its picture's index
    c->onClick.add([p, r = c->go().handle()] { p->ApareceCor(r.get()); });
    if (i < 8) {
      plat::GameObject* cor = plat::ui::node(o, px + "Pintado" + nomes[i], {0, -420, 10, 10});
      cor->setActive(false);
      p->listImgCor.push_back(cor->handle());
    }
  }
  plat::GameObject* guardado = plat::ui::node(o, px + "Guardado", {0, 420, 10, 10});
  guardado->setActive(false);
  p->txtGuardado = guardado;
  p->fundoEspera = &plat::ui::panel(o, px + "Espera")->go();
  p->fundoEspera->setActive(false);
  o->setActive(ativa);
  return p;
}

struct Parte : cena::Desafio {
  // A scene of one part "Parte" of kind T, handing over to "Depois".
  template <class T>
  T* umaParte() {
    T* p = nullptr;
    abre([&p](plat::Scene& s) {
      plat::GameObject* c = plat::ui::canvas(s);
      p = parte<T>(c, "Parte", "a", true);
      p->proximoGame = cena::escondido(c, "Depois", {0, 0, 10, 10});
    });
    return p;
  }
  int quantas(const std::string& clip) { return static_cast<int>(tocou(clip).size()); }
};

TEST_F(Parte, QuestionOpenerPlaysItsQuestionAndIgnoresAnswersMeanwhile) {
  auto* p = umaParte<orvik1::Cha_orvi1_2>();
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
  const std::string pergunta = "Sons/CHALLEMGE_ORVI1/ORVI1-F2-A1";
  for (int vez = 1; vez <= 2; ++vez) {
    ASSERT_TRUE(d.tap("aSom"));
    EXPECT_EQ(quantas(pergunta), vez);
    EXPECT_EQ(p->perguntaAudio.name(), pergunta);
    EXPECT_FALSE(app.eng().find("aSom")->get<plat::Button>()->interactable);
    // Answers while it plays: nothing, even the right one.
    ASSERT_TRUE(d.tap("a0"));
    ASSERT_TRUE(d.tap("a1"));
    EXPECT_EQ(quantas("acerto") + quantas("erro"), 0);
    EXPECT_FALSE(d.visible("aMarca"));
    app.advance(2.2);
    EXPECT_TRUE(app.eng().find("aSom")->get<plat::Button>()->interactable);
  }
  // Wrong, then right: the mark takes the tapped answer's place; the blocker stays up through the wait.
  ASSERT_TRUE(d.tap("a2"));
  app.advance(0.4);
  ASSERT_TRUE(d.tap("a0"));
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  EXPECT_EQ(app.eng().find("aMarca")->localPosition().x, app.eng().find("a0")->localPosition().x);
  app.advance(1.9);
  EXPECT_TRUE(d.visible("Parte"));
  app.advance(0.2);
  EXPECT_FALSE(d.visible("Parte"));
  EXPECT_TRUE(app.eng().find("Depois"));
  EXPECT_FALSE(d.visible("aEspera"));
}

TEST_F(Parte, ThreeWrongTapsHandOverAtHalfASecondAndCountOnce) {
  umaParte<orvik1::Cha_orvi1_part3>();
  // Before the question was ever played, answers are tested as usual.
  for (const char* n : {"a1", "a2", "a1"}) {
    ASSERT_TRUE(d.tap(n));
    app.advance(0.35);
  }
  EXPECT_EQ(e(), 4);  // no opener here: 3 + 1
  EXPECT_TRUE(d.visible("Parte"));
  app.advance(0.2);
  EXPECT_EQ(h(), 3);
  EXPECT_FALSE(d.visible("Parte"));
  EXPECT_EQ(quantas("erro"), 3);
}

// Every question member: its clip, whether it zeroes the counters, and whether the blocker is up
// while it waits to hand over; the back of challenge 1's parts does nothing.
struct Membro {
  const char* nome;
  std::function<TocaFigura*(Parte&)> cria;
  const char* clip;
  bool abridor;
  bool bloqueioNaEspera;
};

TEST_F(Parte, EveryQuestionMemberByTheTable) {
  const std::string s = "Sons/CHALLEMGE_ORVI1/ORVI1-";
  const Membro membros[] = {
      {"Cha_orvi1_2", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Cha_orvi1_2>(); }, "F2-A1", true, true},
      {"Cha_orvi1_2_part2", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Cha_orvi1_2_part2>(); }, "F2-A2", false, true},
      {"Cha_orvi1_2_part3", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Cha_orvi1_2_part3>(); }, "F2-A3", false, true},
      {"Cha_orvi1_2_part4", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Cha_orvi1_2_part4>(); }, "F2-A4", false, true},
      {"Cha_orvi1_part3", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Cha_orvi1_part3>(); }, "F1-A3", false, false},
      {"Cha_orvi1_part4", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Cha_orvi1_part4>(); }, "F1-A4", false, false},
      {"Cha_orvi1_part5", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Cha_orvi1_part5>(); }, "F1-A5", false, false},
  };
  for (const Membro& m : membros) {
    SCOPED_TRACE(m.nome);
    plat::clearAudioLog();
    TocaFigura* p = m.cria(*this);
    EXPECT_EQ(h(), m.abridor ? 0 : 3);
    EXPECT_EQ(e(), m.abridor ? 0 : 3);
    plat::prefs().setString("CenaChamada", "CHALLENGE_51_5");
    p->BtnVoltar();
    app.runFrames(2);
    EXPECT_EQ(app.eng().sceneCount(), 2);
    ASSERT_TRUE(d.tap("aSom"));
    EXPECT_EQ(quantas(s + m.clip), 1);
    app.advance(2.2);
    // A silent right sound lowers the blocker at once; the hand-over's own blocker shows.
    p->somAcerto = plat::AudioClip();
    ASSERT_TRUE(d.tap("a0"));
    EXPECT_EQ(d.visible("aEspera"), m.bloqueioNaEspera);
    app.advance(1.9);
    EXPECT_EQ(d.visible("aEspera"), m.bloqueioNaEspera);
    app.advance(0.2);
    EXPECT_FALSE(d.visible("Parte"));
    TearDown();
  }
}

TEST_F(Parte, ColourTapsRevealAndShowTheSavedTextAtTheMembersCount) {
  struct Caso {
    const char* nome;
    std::function<TocaFigura*(Parte&)> cria;
    int numero;
    bool marcaSegue;
  };
  const Caso casos[] = {
      {"Game6_pt7", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Game6_pt7>(); }, 18, true},
      {"Cha_orvi1_5_part5", [](Parte& t) -> TocaFigura* { return t.umaParte<orvik1::Cha_orvi1_5_part5>(); }, 15, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TocaFigura* p = c.cria(*this);
    EXPECT_EQ(h(), 3);  // no reset
    // The same button twice counts twice and shows the same picture.
    ASSERT_TRUE(d.tap("3"));
    ASSERT_TRUE(d.tap("3"));
    EXPECT_EQ(p->clicado, 2);
    EXPECT_TRUE(app.eng().find("aPintado3"));
    EXPECT_FALSE(app.eng().find("aPintado2"));
    // A name that is no index, or one past the pictures, is ignored with a log line.
    plat::clearLog();
    ASSERT_TRUE(d.tap("x"));
    ASSERT_TRUE(d.tap("99"));
    EXPECT_EQ(p->clicado, 2);
    EXPECT_EQ(plat::logLines().size(), 2u);
    for (int i = 2; i < c.numero - 1; ++i) ASSERT_TRUE(d.tap(std::to_string(i % 8)));
    EXPECT_FALSE(app.eng().find("aGuardado"));
    ASSERT_TRUE(d.tap("0"));
    EXPECT_TRUE(app.eng().find("aGuardado"));
    ASSERT_TRUE(d.tap("1"));
    EXPECT_TRUE(app.eng().find("aGuardado"));
    EXPECT_EQ(h(), 3);
    EXPECT_EQ(e(), 3);
    EXPECT_EQ(p->erro, 0);
    // The answers: a right tap solves it; the mark follows the member's rule.
    ASSERT_TRUE(d.tap("a0"));
    EXPECT_EQ(h(), 4);
    EXPECT_EQ(app.eng().find("aMarca")->localPosition().x == app.eng().find("a0")->localPosition().x, c.marcaSegue);
    TearDown();
  }
}

TEST_F(Parte, ARightTapBeforeAnyColourTapSolvesAndHandsOverAtTwoSeconds) {
  umaParte<orvik1::Game6_pt7>();
  ASSERT_TRUE(d.tap("a0"));
  EXPECT_EQ(h(), 4);
  app.advance(1.9);
  EXPECT_TRUE(d.visible("Parte"));
  app.advance(0.2);
  EXPECT_FALSE(d.visible("Parte"));
}

TEST_F(Parte, AQuestionMissingAtItsPathEndsAtOnceAndLeavesTheButtonOn) {
  auto* p = umaParte<orvik1::Cha_orvi1_part4>();
  p->caminhoPergunta = "Sons/CHALLEMGE_ORVI1/nada";
  ASSERT_TRUE(d.tap("aSom"));
  EXPECT_FALSE(p->audioTocando);
  EXPECT_TRUE(app.eng().find("aSom")->get<plat::Button>()->interactable);
  ASSERT_TRUE(d.tap("a0"));
  EXPECT_EQ(h(), 4);
}

}  // namespace
