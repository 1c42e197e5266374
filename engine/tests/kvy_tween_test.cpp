// The app's tween component and tween starter.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kvy_tween.h"
#include "platform/core/engine.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

using engine::IKVYTween;
using engine::KVYTween;
using plat::GameObject;
using plat::Micros;
using plat::Vec3;

namespace {

// The scene holds one canvas and one starter. The tests measure what is running through two
// counters: moves active in the tween library, and sequences still alive in the scheduler.
class Palco : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Registry::addScene("Palco", [](plat::Scene& s) {
      GameObject* c = plat::ui::canvas(s);
      plat::ui::node(c, "Starter", {0, 0, 10, 10})->add<IKVYTween>();
    });
    cena = app.load("Palco");
    canvas = app.eng().find("Canvas");
    starter = app.eng().find("Starter")->get<IKVYTween>();
  }
  void TearDown() override { plat::Registry::clear(); }

  // A switched-off object with a KVYTween, to be configured and then activated.
  KVYTween* componenteDesligado(const char* nome) {
    GameObject* o = plat::ui::node(canvas, nome, {0, 0, 50, 50});
    o->setActive(false);
    return o->add<KVYTween>();
  }
  size_t tweens() { return app.eng().module<plat::Tweens>().activeCount(); }
  size_t sequencias() { return app.eng().scheduler().alive(); }

  plat::TestApp app;
  plat::Scene* cena = nullptr;
  GameObject* canvas = nullptr;
  IKVYTween* starter = nullptr;
};

TEST_F(Palco, FirstActivationRunsEachTrackTwiceAndEveryLaterEnableOnce) {
  KVYTween* k = componenteDesligado("Caixa");
  k->escala.ativo = k->posicao.ativo = k->rotacao.ativo = true;
  k->escala.destino = {2, 2, 2};
  k->posicao.destino = {10, 0, 0};
  k->rotacao.destino = {0, 0, 90};
  k->escala.tempo = k->posicao.tempo = k->rotacao.tempo = 0.5f;
  GameObject& o = *k->gameObject();

  o.setActive(true);  // enabled now, started at the next frame
  app.runFrames(3);
  // Three tracks times two passes: on its first activation the component runs once for being
  // enabled and once for being started.
  EXPECT_EQ(tweens(), 6u);
  app.advance(1.5);
  ASSERT_EQ(tweens(), 0u);
  // The targets are absolute, so two passes end where one would: scale 2 and not 4, position 10
  // and not 20.
  EXPECT_EQ(o.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(o.localPosition(), Vec3(10, 0, 0));
  EXPECT_NEAR(o.rotationZ(), 90, 1e-3);
  EXPECT_EQ(k->go, &o);  // an empty target became the component's own object

  o.setActive(false);
  o.setActive(true);
  app.runFrames(3);
  // The component has already started, so switching the object back on triggers the enabling pass
  // alone: three tracks, three moves.
  EXPECT_EQ(tweens(), 3u);
  app.advance(1.5);

  k->setEnabled(false);
  // Toggling the component has the same effect as toggling its object.
  k->setEnabled(true);  // another component replays the animation this way
  app.runFrames(3);
  EXPECT_EQ(tweens(), 3u);
}

TEST_F(Palco, FillTrackAloneMarkedActiveDoesNothing) {
  KVYTween* k = componenteDesligado("Barra");
  auto* img = k->gameObject()->add<plat::Image>();
  img->fillAmount = 0.5f;
  k->preencherFill.ativo = true;
  // With this off, a running track would write its start value first. The fill staying at 0.5
  // therefore shows that not even the start was applied.
  k->preencherFill.doEstadoAtual = false;
  k->preencherFill.tempo = 0.25f;
  k->gameObject()->setActive(true);
  app.advance(1);
  EXPECT_EQ(img->fillAmount, 0.5f);
  EXPECT_EQ(sequencias(), 0u);
  EXPECT_EQ(tweens(), 0u);
}

struct CasoInicio {
  bool doEstadoAtual;
  Vec3 escalaNaEspera;  // the scale during the delay
};

// Each case runs with a delay of 1 second, which leaves time to see whether the start value was
// written before the move began.
class InicioDaEscala : public Palco, public ::testing::WithParamInterface<CasoInicio> {};

TEST_P(InicioDaEscala, StartValueIsWrittenAtOnceOnlyWhenNotFromThePresentState) {
  KVYTween* k = componenteDesligado("Capa");
  k->escala.ativo = k->rotacao.ativo = true;
  k->escala.doEstadoAtual = k->rotacao.doEstadoAtual = GetParam().doEstadoAtual;
  k->escala.inicio = {0, 0, 0};
  k->escala.destino = {3, 3, 3};
  // Start and destination are both 45, so an angle of 45 during the delay can only come from the
  // start value being written.
  k->rotacao.inicio = k->rotacao.destino = {0, 0, 45};
  k->escala.tempo = k->rotacao.tempo = 0.5f;
  k->escala.espera = k->rotacao.espera = 1;
  GameObject& o = *k->gameObject();
  o.setActive(true);
  // No frame has run yet: the start value must be in place as soon as setActive returns.
  EXPECT_EQ(o.localScale(), GetParam().escalaNaEspera);
  app.advance(0.9);
  EXPECT_EQ(o.localScale(), GetParam().escalaNaEspera);
  EXPECT_NEAR(o.rotationZ(), GetParam().doEstadoAtual ? 0 : 45, 1e-3);
  // This reaches 1.6 seconds, past the delay of 1 and the move of 0.5.
  app.advance(0.7);
  EXPECT_EQ(o.localScale(), Vec3(3, 3, 3));
}

// From the present state the scale stays at one during the delay; otherwise it drops to the start
// value 0.
INSTANTIATE_TEST_SUITE_P(Casos, InicioDaEscala,
                         ::testing::Values(CasoInicio{true, Vec3::one()}, CasoInicio{false, Vec3(0, 0, 0)}));

struct CasoLoop {
  bool eRect;
  std::vector<double> inicios;  // seconds after the enabling at which a pass asks for its move
};

class LoopDaPosicao : public Palco, public ::testing::WithParamInterface<CasoLoop> {};

// An anchored-position pass goes straight on to the next after asking for its move; a local-position
// pass waits for its move first.
TEST_P(LoopDaPosicao, PassesFollowEachOther) {
  KVYTween* k = componenteDesligado("Nuvem");
  k->posicao.ativo = true;
  k->posicao.doEstadoAtual = false;
  k->posicao.destino = {100, 0, 0};
  k->posicao.tempo = 0.5f;
  k->posicao.espera = 1;
  k->posicao.eRect = GetParam().eRect;
  k->Loop = true;
  GameObject& o = *k->gameObject();
  o.setActive(true);
  app.runFrames(1);  // started: two passes run now
  o.setActive(false);  // ends both before they ask for a move
  o.setActive(true);   // one pass from here on
  // Time is counted from the second enabling, because the two earlier passes were ended by
  // switching the object off.
  const Micros t0 = app.eng().now();

  std::vector<double> inicios;
  size_t antes = tweens();
  // The engine's clock is in microseconds; 5.6 seconds is just enough to see the last expected
  // request at 5.5.
  while (app.eng().now() - t0 < 5'600'000) {
    app.runFrames(1);
    size_t agora = tweens();
    // A rise in the number of active moves marks a new request. Each move lasts 0.5 seconds and
    // requests are at least 1 second apart, so the previous one is over by then and the rise is
    // visible.
    if (agora > antes) inicios.push_back(static_cast<double>(app.eng().now() - t0) / 1e6);
    antes = agora;
  }
  EXPECT_EQ(inicios, GetParam().inicios);
}

INSTANTIATE_TEST_SUITE_P(Casos, LoopDaPosicao,
                         ::testing::Values(CasoLoop{true, {1, 2, 3, 4, 5}}, CasoLoop{false, {1, 2.5, 4, 5.5}}));

// A step adds tempo to the fill. With 0.3 the values are 0.3, 0.6, 0.9 and then 1, as the fourth
// step is cut at full.
struct CasoFill {
  float tempo;
  int passos;
  float fim;
};

class Preenchimento : public Palco, public ::testing::WithParamInterface<CasoFill> {};

TEST_P(Preenchimento, StepsOfTempoUntilFullThenEnds) {
  auto* img = plat::ui::image(canvas, "Barra", {0, 0, 200, 20});
  img->type = plat::Image::Type::Filled;
  img->fillAmount = 0.5f;
  starter->IniciarTweenFill(&img->go(), GetParam().tempo, 0, 1);
  EXPECT_EQ(img->fillAmount, 0);  // the start value is written during the call

  int passos = 0;
  float antes = img->fillAmount;
  bool acabou = app.runUntil([&] {
    // A step is counted whenever the fill differs from the frame before; the run is over once no
    // sequence is alive.
    if (img->fillAmount != antes) ++passos;
    antes = img->fillAmount;
    return sequencias() == 0;
  }, 3);
  EXPECT_TRUE(acabou);
  EXPECT_EQ(passos, GetParam().passos);
  EXPECT_FLOAT_EQ(img->fillAmount, GetParam().fim);
}

// A step of zero or less could not reach full, so those cases must end without a step and leave
// the fill at its start value 0.
INSTANTIATE_TEST_SUITE_P(Casos, Preenchimento,
                         ::testing::Values(CasoFill{0.25f, 4, 1}, CasoFill{0.3f, 4, 1},  // the last step stops at full
                                           CasoFill{0, 0, 0},                            // ends at once
                                           CasoFill{-0.5f, 0, 0}));

struct CasoAlpha {
  bool ocultarObj;
  bool raw;
};

class Alpha : public Palco, public ::testing::WithParamInterface<CasoAlpha> {};

TEST_P(Alpha, ShowsAfterTheDelayFadesInAndHidesWhenAsked) {
  GameObject* o = plat::ui::node(canvas, "Aviso", {0, 0, 100, 100});
  // Both kinds of image are handled through their common base, which the casts give the
  // conditional expression as its one type.
  plat::Graphic* g = GetParam().raw ? static_cast<plat::Graphic*>(o->add<plat::RawImage>())
                                    : static_cast<plat::Graphic*>(o->add<plat::Image>());
  o->setActive(false);
  const Micros t0 = app.eng().now();
  // Runs frames up to a time measured from t0 and not from the last call, so the waits do not add
  // up errors. The added 0.5 rounds to the nearest microsecond before the conversion cuts off the
  // fraction.
  auto ate = [&](double s) {
    while (app.eng().now() - t0 < static_cast<Micros>(s * 1e6 + 0.5)) app.runFrames(1);
  };

  // The object stays off for a delay of 1 second, then fades in over 0.2 seconds, so the whole run
  // ends at 1.2.
  starter->IniciarTweenAlpha(o, 0.2f, 1, 1, false, 0, GetParam().ocultarObj, GetParam().raw);
  // The alpha is already 0 although the object is still off, so it cannot flash at full strength
  // when it appears.
  EXPECT_EQ(g->renderAlpha(), 0);
  ate(0.98);
  EXPECT_FALSE(o->activeSelf());
  ate(1.0);
  EXPECT_TRUE(o->activeSelf());
  ate(1.1);
  EXPECT_GT(g->renderAlpha(), 0.2f);
  EXPECT_LT(g->renderAlpha(), 0.8f);
  ate(1.18);
  // Just before the end the object is on in every case; hiding must wait until the fade is
  // finished.
  EXPECT_TRUE(o->activeSelf());
  ate(1.2);
  EXPECT_FLOAT_EQ(g->renderAlpha(), 1);
  EXPECT_EQ(o->activeSelf(), !GetParam().ocultarObj);
}

INSTANTIATE_TEST_SUITE_P(Casos, Alpha,
                         ::testing::Values(CasoAlpha{false, false}, CasoAlpha{true, false}, CasoAlpha{true, true}));

// The parameter says whether the starter's object is switched off in the middle of the move.
class Posicao : public Palco, public ::testing::WithParamInterface<bool> {};

// The move asked of the library runs to its end even when the starter's object is switched off.
TEST_P(Posicao, ReachesTheEndAQuarterSecondAfterTheCall) {
  GameObject* o = plat::ui::node(canvas, "Painel", {0, 0, 100, 100});
  starter->IniciarTweenPosition(o, 0.2f, 0.05f, {30, 40, 0}, plat::Ease::Linear);
  // The starter keeps a record of its last request, from which the target object and the
  // destination can be read.
  const KVYTween* primeiro = starter->ultimoRegistro();
  ASSERT_NE(primeiro, nullptr);
  EXPECT_EQ(primeiro->posicao.destino, Vec3(30, 40, 0));
  EXPECT_EQ(primeiro->go, o);

  app.advance(0.1);
  if (GetParam()) starter->go().setActive(false);
  app.advance(0.1);
  // Now 0.2 seconds have passed, short of the 0.25 that the delay of 0.05 and the move of 0.2 take
  // together.
  EXPECT_NE(o->localPosition(), Vec3(30, 40, 0));
  // This brings the total to 0.28 seconds, just past the end at 0.25.
  app.advance(0.08);
  EXPECT_EQ(o->localPosition(), Vec3(30, 40, 0));

  // The second request needs a starter that is still on, so it is left out of the switched-off
  // case; its record must show the new destination.
  if (!GetParam()) {
    starter->IniciarTweenPosition(o, 0.2f, 0, {0, 0, 0}, plat::Ease::Linear);
    EXPECT_EQ(starter->ultimoRegistro()->posicao.destino, Vec3(0, 0, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(DonoLigadoOuDesligado, Posicao, ::testing::Bool());

}  // namespace
