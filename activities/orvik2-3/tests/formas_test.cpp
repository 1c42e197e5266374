// The steps every screen of books 52 and 4 ends with, in the forms the families use: the
// end-of-screen step, the feedback sound step, the question sound step, and the closer's forms.
#include <gtest/gtest.h>

#include "activities/kit/inicio_cadeia.h"
#include "activities/orvik2-3/tests/support/cadeia.h"
#include "platform/core/log.h"

namespace {

using cadeia::Desafio;
using Entrega = kit::Parte::Entrega;
using Som = kit::Parte::SomBloqueio;

// "Tela" (settings by `ajusta`) with its blocker "Bloqueio" laid over the chain, outside the
// screen, so that it can still be seen after the hand-over; then "Proximo". Right clip 3 s.
void cena(plat::Scene& s, const std::function<void(cadeia::Simples&)>& ajusta) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  cadeia::Simples* t = cadeia::simples(c, "Tela");
  t->somAcerto = cadeia::clip("certo", 3.0);
  cadeia::Simples* p = cadeia::simples(c, "Proximo");
  t->fundoEspera = cadeia::bloqueio(c, "Bloqueio");
  t->fechamento = kit::placar(plat::ui::node(c, "Placar", {0, 0, 1920, 1080}))->handle<kit::Fechamento>();
  // Runs after the defaults above, so a test can replace them (the 3 s clip becomes 0.4 s in the
  // sound test), and after the blocker exists, because the closer test switches it on from here.
  ajusta(*t);
  cadeia::encadeia(t, p);
}

// The caller owns the result, and each one wraps it in a unique_ptr. `ajusta` is captured by value
// because the scene builder outlives this call's parameter.
Desafio* abre(std::function<void(cadeia::Simples&)> ajusta) {
  return new Desafio([ajusta](plat::Scene& s) { cena(s, ajusta); });
}

TEST(Formas, TheEndOfScreenStepSwitchesInOneStepAfterItsWait) {
  struct Linha {
    Entrega entrega;
    bool ganha;
    double espera;
    bool bloqueioDepois;  // the blocker as the switch leaves it
  };
  for (Linha l : {Linha{Entrega::Padrao, true, 2.0, false}, Linha{Entrega::Padrao, false, 0.5, false},
                  Linha{Entrega::BloqueioIntocado, true, 2.0, true}, Linha{Entrega::BloqueioIntocado, false, 0.5, false},
                  Linha{Entrega::BloqueioNaEspera, false, 0.5, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(l.entrega)) + (l.ganha ? " won" : " lost"));
    std::unique_ptr<Desafio> x(abre([l](cadeia::Simples& t) { t.entrega = l.entrega; }));
    // Nothing in this scene zeroes the counters, so hits and misses are compared with their values
    // before the tap.
    const int h0 = x->h(), e0 = x->e();
    ASSERT_TRUE(x->d.tap(l.ganha ? "TelaGanha" : "TelaPerde"));
    // Either counter may move, but their sum rises by exactly one, and it does so at the tap,
    // before the wait begins.
    EXPECT_EQ(x->h() - h0 + x->e() - e0, 1);
    if (l.entrega == Entrega::BloqueioNaEspera) {
      EXPECT_TRUE(x->d.visible("Bloqueio"));
    }
    const double t0 = x->agora();
    ASSERT_TRUE(x->app.runUntil([&] { return !x->ativo("Tela"); }, 5));
    EXPECT_NEAR(x->agora() - t0, l.espera, 0.03);
    EXPECT_TRUE(x->ativo("Proximo")) << "in the same step";
    EXPECT_EQ(x->d.visible("Bloqueio"), l.bloqueioDepois);
    // The 3 s right clip's step was still pending on the switched-off screen: it never resumes
    // (it would take the blocker down).
    x->app.advance(1.5);
    // After a win this is about 3.5 s from the tap (2.0 + 1.5), past the end of the 3 s clip. A
    // step that still ran would show up in the won BloqueioIntocado row, the one that expects the
    // blocker to stay up.
    EXPECT_EQ(x->d.visible("Bloqueio"), l.bloqueioDepois);
  }
}

TEST(Formas, TheSoundStepPutsTheBlockerWhereItsFormSays) {
  struct Linha {
    Som som;
    bool comBloqueio;
    bool certo;
    bool durante, depois;
  };
  // CertoFica and CertoOculta raise the blocker for a right answer only and differ in whether it
  // stays after the clip. Ambos raises it for both answers, unless `bloqueioNoSom` is off.
  for (Linha l : {Linha{Som::Ambos, true, true, true, false}, Linha{Som::Ambos, true, false, true, false},
                  Linha{Som::CertoFica, true, true, true, true}, Linha{Som::CertoFica, true, false, false, false},
                  Linha{Som::CertoOculta, true, true, true, false}, Linha{Som::CertoOculta, true, false, false, false},
                  Linha{Som::Ambos, false, true, false, false}, Linha{Som::Ambos, false, false, false, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(l.som)) + (l.comBloqueio ? "" : " none") + (l.certo ? " right" : " wrong"));
    std::unique_ptr<Desafio> x(abre([l](cadeia::Simples& t) {
      t.somBloqueio = l.som;
      t.bloqueioNoSom = l.comBloqueio;
      t.somAcerto = cadeia::clip("certo", 0.4);
      t.entrega = Entrega::Propria;
    }));
    auto* t = x->app.eng().find("Tela")->get<cadeia::Simples>();
    t->TocaSom(l.certo ? "certo" : "errado");
    // The samples fall at 0.2 s, halfway through the 0.4 s right clip, and at 0.5 s, after its
    // end.
    x->app.advance(0.2);
    EXPECT_EQ(x->d.visible("Bloqueio"), l.durante);
    // The step is asked for "errado" but the clip it plays is logged as "erro", so the two strings
    // differ on purpose.
    EXPECT_EQ(x->tocou(l.certo ? "certo" : "erro").size(), 1u);
    x->app.advance(0.3);
    EXPECT_EQ(x->d.visible("Bloqueio"), l.depois);
  }
}

TEST(Formas, TheQuestionStepPlaysBehindTheBlocker) {
  std::unique_ptr<Desafio> x(abre([](cadeia::Simples& t) {
    // The empty clip keeps index 1 inside the list, which separates a missing clip from a number
    // out of range.
    t.perguntaAudios = {cadeia::clip("q0", 1.2), plat::AudioClip(), cadeia::clip("q2", 3.0)};
  }));
  auto* t = x->app.eng().find("Tela")->get<cadeia::Simples>();
  t->TocarSomPergunta(0);
  EXPECT_TRUE(x->d.visible("Bloqueio"));
  x->app.advance(1.1);
  EXPECT_TRUE(x->d.visible("Bloqueio"));
  x->app.advance(0.15);
  EXPECT_FALSE(x->d.visible("Bloqueio"));
  // A fixed wait in place of the clip's length; a missing clip waits 0 s; a number outside the
  // list plays nothing.
  t->esperaPergunta = 1.0;
  // Clip 2 lasts 3 s, so a blocker gone after 1.05 s shows that the fixed 1 s wait was used
  // instead.
  t->TocarSomPergunta(2);
  x->app.advance(1.05);
  EXPECT_FALSE(x->d.visible("Bloqueio"));
  // A negative value hands the wait back to the clip's length. With 1.0 still set, the blocker
  // would be up one frame after the empty clip's call.
  t->esperaPergunta = -1;
  t->TocarSomPergunta(1);
  x->app.runFrames(1);
  EXPECT_FALSE(x->d.visible("Bloqueio"));
  plat::clearLog();
  t->TocarSomPergunta(3);
  t->TocarSomPergunta(-1);
  EXPECT_FALSE(x->d.visible("Bloqueio"));
  // One log line for each refused number: 3 is just past the three entries, and -1 lies before
  // them.
  EXPECT_EQ(plat::logLines().size(), 2u);
  EXPECT_EQ(x->tocou("q0").size() + x->tocou("q2").size(), 2u);
}

TEST(Formas, ACloserCountsItsResultThenClosesWithTheBlockerAsItsFormSays) {
  struct Linha {
    bool antes, depois;
    bool bloqueio;
  };
  for (Linha l : {Linha{true, false, false}, Linha{false, true, false}, Linha{false, false, true}}) {
    SCOPED_TRACE(std::to_string(l.antes) + std::to_string(l.depois));
    std::unique_ptr<Desafio> x(abre([l](cadeia::Simples& t) {
      t.entrega = Entrega::Fechador;
      t.fechadorOcultaBloqueio = l.antes;
      t.fechadorOcultaDepois = l.depois;
      t.bloqueioNoSom = false;
      // The blocker starts up and the sound step is kept off it, so its final state depends only
      // on the two closer flags.
      t.fundoEspera->setActive(true);
    }));
    auto* t = x->app.eng().find("Tela")->get<cadeia::Simples>();
    t->responde(true);
    x->app.advance(2.05);
    // The panel is already up at 2.05 s, so closing does not wait for the 3 s right clip to end.
    EXPECT_TRUE(x->d.visible("painelScore"));
    EXPECT_EQ(x->d.text("acertouX"), "6") << "5 left by an earlier chain, and the closer's own";
    // 6 hits at 60% mean 4 misses were also left over: 6 / (6 + 4).
    EXPECT_EQ(x->d.text("pcent"), "60%");
    EXPECT_TRUE(x->ativo("Tela"));
    EXPECT_FALSE(x->ativo("Proximo"));
    EXPECT_EQ(x->ativo("Bloqueio"), l.bloqueio);
  }
}

TEST(Formas, TheChainStartZeroesTheCountersAsTheSceneLoads) {
  Desafio x([](plat::Scene& s) {
    cena(s, [](cadeia::Simples&) {});
    plat::ui::node(s.roots().front(), "InicioCadeia", {0, 0, 1, 1})->add<kit::InicioCadeia>();
  });
  EXPECT_EQ(x.h(), 0);
  EXPECT_EQ(x.e(), 0);
  ASSERT_TRUE(x.d.tap("TelaPerde"));
  // The loss counts from zero, so the result is exactly 1 whatever an earlier chain left behind.
  EXPECT_EQ(x.e(), 1);
}

TEST(Formas, TheBackButtonUnloadsTheCallingSceneOrNothing) {
  for (const char* cenaChamada : {"", "CHALLENGE_4_9", "CHALLENGE_52_2"}) {
    SCOPED_TRACE(cenaChamada);
    std::unique_ptr<Desafio> x(abre([](cadeia::Simples& t) { t.voltaFechaCena = true; }));
    // Written after the screen is built and before the button call, so the scene name has to be
    // looked up when the button is pressed.
    plat::prefs().setString("CenaChamada", cenaChamada);
    x->app.eng().find("Tela")->get<cadeia::Simples>()->BtnVoltar();
    x->app.runFrames(2);
    // Only the matching name removes this scene; an empty or different name leaves it loaded. The
    // std::string is needed because comparing two char pointers would compare addresses, not text.
    EXPECT_EQ(x->app.eng().sceneByName("CHALLENGE_52_2") != nullptr, std::string(cenaChamada) != "CHALLENGE_52_2");
    EXPECT_NE(x->app.eng().sceneByName("EscolheDidaticos"), nullptr);
  }
}

}  // namespace
