// Listen-and-choose screens of book 4 in fixture chains: rounds, the win and loss thresholds,
// their end waits, and the two closers.
#include <gtest/gtest.h>

#include "activities/kit/inicio_cadeia.h"
#include "activities/orvik2-3/escuta_escolhe.h"
#include "activities/orvik2-3/tests/support/cadeia.h"
#include "platform/core/log.h"

namespace {

using cadeia::Desafio;

// A screen "Tela" with twelve answer buttons "r0" to "r11" (answer id = number), bound by `responde`,
// a question button "som" bound by `pergunta`, its blocker, then "Proximo".
template <class T>
struct Montagem {
  // Gets the screen, the number of the tapped answer and its button. It must set the id before
  // asking for the judgement.
  std::function<void(T&, int, plat::GameObject*)> responde;
  // May be left empty; the screen then gets no "som" button.
  std::function<void(T&)> pergunta;
  // Runs when the answer buttons exist but the screen is not yet active, so it can look them up
  // and fill the lists the screen reads.
  std::function<void(T&, plat::GameObject*)> ajusta;
};

// Builds the chain in a fixed order: answers, question button, the member's own parts, blocker,
// next screen, and activation last, when the fields are set.
template <class T>
void monta(plat::Scene& s, const Montagem<T>& m) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  // In chains built here both counters read 0 until a test or a screen changes them, which the h()
  // + e() checks below rely on.
  plat::ui::node(c, "InicioCadeia", {0, 0, 1, 1})->add<kit::InicioCadeia>();
  plat::GameObject* o = cadeia::tela(c, "Tela");
  auto* t = o->add<T>();
  // A handle and not a pointer: the click callbacks test it and do nothing once the screen is
  // gone. The word template is needed because the type of t depends on T.
  auto ht = t->template handle<T>();
  t->tocador = cadeia::fonte(o);
  t->acAcerto = cadeia::clip("acAcerto", 0.5);
  t->acErro = cadeia::clip("acErro", 0.4);
  for (int i = 0; i < 12; ++i) {
    // Steps of 160 with a width of 140 leave gaps of 20; the twelve run from -880 to 880, centred
    // on the canvas.
    plat::Button* b = cadeia::botao(o, "r" + std::to_string(i), {-880.0f + 160 * i, 0, 140, 140}, {});
    // i and the function are captured by value, so the callback does not depend on the loop or on
    // m.
    b->onClick.add([ht, i, r = b->go().handle(), f = m.responde] { if (ht) f(*ht, i, r.get()); });
  }
  if (m.pergunta) cadeia::botao(o, "som", {0, 400, 100, 100}, [ht, f = m.pergunta] { if (ht) f(*ht); });
  if (m.ajusta) m.ajusta(*t, o);
  // Made after the answers, the question button and whatever ajusta added, so that it lies over
  // them and can take their taps.
  t->fundoEspera = cadeia::bloqueio(o, "Espera");
  plat::GameObject* p = cadeia::simples(c, "Proximo")->gameObject();
  t->proximoJogo = p;
  o->setActive(true);
}

// Captures m by value, because the builder must not depend on this call's argument. The caller
// owns the result.
template <class T>
Desafio* abre(Montagem<T> m, const std::string& adv = "N") {
  return new Desafio([m](plat::Scene& s) { monta<T>(s, m); }, adv);
}

// Numbers the names from 0, so tocou("animal0") tells which entry of the list was played.
std::vector<plat::AudioClip> clips(const std::string& nome, int n, double s) {
  std::vector<plat::AudioClip> v;
  for (int i = 0; i < n; ++i) v.push_back(cadeia::clip(nome + std::to_string(i), s));
  return v;
}

// The right clips last 2.5 s, longer than the 1 s block after a right answer, so the test can tell
// the two apart.
Montagem<orvik23::CHA_3_4_6> animais() {
  return {[](orvik23::CHA_3_4_6& t, int i, plat::GameObject*) {
            t.setaId(i);
            t.testaAcerto();
          },
          [](orvik23::CHA_3_4_6& t) { t.tocarAudio(); },
          [](orvik23::CHA_3_4_6& t, plat::GameObject* o) {
            t.audioAnimais = clips("animal", 10, 1.5);
            t.audioAnimaisCerto = clips("certo", 10, 2.5);
            t.palmas = cadeia::clip("palmas", 1.0);
            t.erroFinal = cadeia::clip("erroFinal", 0.8);
            t.principais = plat::ui::node(o, "principais", {0, -400, 10, 10});
            t.animaTudo = cadeia::oculto(o, "animaTudo");
            // Named from 1, not 0: a right answer in round 0 starts "1". They begin disabled, so
            // an enabled one was started by the screen.
            for (int r = 1; r <= 10; ++r) {
              auto* a = plat::ui::node(o, std::to_string(r), {0, -300, 10, 10})->add<plat::Animator>();
              a->addState("anda", 1.0f);
              a->setEnabled(false);
            }
          }};
}

bool anima(Desafio& x, int r) { return x.d.find(std::to_string(r))->get<plat::Animator>()->enabled(); }

TEST(EscutaEscolhe, AnimalsWinAtTheTenthRightAnswer) {
  std::unique_ptr<Desafio> x(abre(animais()));
  // The question only when asked, behind the blocker for its length.
  EXPECT_TRUE(x->tocou("animal0").empty());
  ASSERT_TRUE(x->d.tap("som"));
  EXPECT_EQ(x->tocou("animal0").size(), 1u);
  EXPECT_FALSE(x->d.tap("r0"));
  // Just past the 1.5 s question, when the blocker should be down.
  x->app.advance(1.55);
  // A wrong answer keeps the round; a right one blocks 1 s (not the 2.5 s clip) and starts the
  // animation named after the new round.
  ASSERT_TRUE(x->d.tap("r3"));
  x->app.advance(0.45);
  // The wrong answer before it did not move the round on, so r0 is still the right one.
  ASSERT_TRUE(x->d.tap("r0"));
  EXPECT_EQ(x->tocou("certo0").size(), 1u);
  EXPECT_TRUE(anima(*x, 1));
  EXPECT_FALSE(anima(*x, 2));
  // Brackets the 1 s block: a tap at about 0.95 s is refused, and after 0.1 s more the next round
  // takes one.
  x->app.advance(0.95);
  EXPECT_FALSE(x->d.tap("r1"));
  x->app.advance(0.1);
  // The loop's nine right answers follow the one above and make ten; r1 is right in round 1, and
  // so on.
  for (int r = 1; r < 10; ++r) {
    ASSERT_TRUE(x->d.tap("r" + std::to_string(r))) << r;
    x->app.advance(1.05);
  }
  EXPECT_TRUE(anima(*x, 10));
  EXPECT_EQ(x->h() + x->e(), 0) << "the screen never counts";
  // The won end: 2 s after the tenth, the field goes, the applause plays; then the hand-over.
  x->app.advance(0.9);
  EXPECT_TRUE(x->tocou("palmas").empty());
  EXPECT_TRUE(x->d.visible("r0")) << "answers after the decision are not judged";
  x->app.advance(0.1);
  EXPECT_EQ(x->tocou("palmas").size(), 1u);
  EXPECT_TRUE(x->d.visible("animaTudo"));
  EXPECT_FALSE(x->ativo("principais"));
  EXPECT_TRUE(x->ativo("Tela"));
  // The applause lasts 1 s, so the screen must have handed over by now.
  x->app.advance(1.05);
  EXPECT_FALSE(x->ativo("Tela"));
  EXPECT_TRUE(x->ativo("Proximo"));
}

TEST(EscutaEscolhe, AnimalsLoseAtTheThirdWrongAnswer) {
  std::unique_ptr<Desafio> x(abre(animais()));
  // One right answer first, so that the loss is seen to come from the count of wrong ones and not
  // from the first round.
  ASSERT_TRUE(x->d.tap("r0"));
  x->app.advance(1.05);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(x->d.tap("r9")) << i;
    x->app.advance(0.45);
  }
  // Decided: the screen stays behind its blocker until it hands over, and a further answer is
  // not judged.
  x->app.advance(0.5);
  EXPECT_TRUE(x->ativo("Espera"));
  EXPECT_FALSE(x->d.tap("r1")) << "the blocker takes the tap";
  EXPECT_FALSE(anima(*x, 2));
  // Reaches 2.05 s after the deciding answer, when the losing clip has begun; the 0.85 s further
  // on outlasts its 0.8 s.
  x->app.advance(1.1);
  EXPECT_EQ(x->tocou("erroFinal").size(), 1u);
  EXPECT_TRUE(x->tocou("palmas").empty());
  x->app.advance(0.85);
  EXPECT_TRUE(x->ativo("Proximo"));
  EXPECT_EQ(x->h() + x->e(), 0);
}

// Each member: answered right round after round, the screen hands over so long after the
// deciding answer; a member that is lost at three wrong answers, likewise.
TEST(EscutaEscolhe, MembersWinAndLoseAtTheirCountsAndEndAfterTheirWaits) {
  struct Linha {
    const char* nome;
    std::function<Desafio*()> abre;
    // Right answers needed to win. The loss needs three wrong ones in each row, so it has no
    // field.
    int acertos;
    // Seconds from the deciding answer until the screen goes, won and lost.
    double fimGanho, fimPerdido;
  };
  using namespace orvik23;
  const Montagem<CHA_3_3_4> notas{[](CHA_3_3_4& t, int i, plat::GameObject*) {
                                    t.setaId(i);
                                    t.testeAcerto();
                                  },
                                  [](CHA_3_3_4& t) { t.tocaPergunta(); },
                                  [](CHA_3_3_4& t, plat::GameObject* o) {
                                    t.acExercicio = clips("nota", 12, 1.0);
                                    for (int i = 0; i < 12; ++i) {
                                      plat::ui::node(o, "e" + std::to_string(i), {0, 300, 10, 10});
                                      t.animaNotas.push_back(cadeia::oculto(o, "nota" + std::to_string(i)));
                                    }
                                    t.animaTudo = cadeia::oculto(o, "animaTudo");
                                  }};
  const Montagem<CHA_3_5_6> pinceis{[](CHA_3_5_6& t, int i, plat::GameObject*) {
                                      t.setaId(i);
                                      t.testaAcerto();
                                    },
                                    [](CHA_3_5_6& t) { t.tocarPergunta(); },
                                    [](CHA_3_5_6& t, plat::GameObject* o) {
                                      t.audios = clips("cor", 8, 2.0);
                                      // A second source, on a child of the screen, besides the one
                                      // in tocador.
                                      cadeia::fonte(plat::ui::node(o, "audio", {0, 0, 1, 1}));
                                      for (int i = 0; i < 8; ++i) t.pinceis.push_back(cadeia::oculto(o, "pincel" + std::to_string(i)));
                                      t.pincelPerdeu = cadeia::oculto(o, "pincelPerdeu");
                                      t.animaTexto = cadeia::oculto(o, "animaTexto");
                                      t.perdeu = cadeia::oculto(o, "perdeu");
                                    }};
  // The one screen here whose judging method takes the tapped object, which is why responde passes
  // the button along.
  const Montagem<CHA_Orvi3_1_2Principal> figuras{[](CHA_Orvi3_1_2Principal& t, int i, plat::GameObject* b) {
                                                   t.setaIdObj(i);
                                                   t.testaAcerto(b);
                                                 },
                                                 [](CHA_Orvi3_1_2Principal& t) { t.tocaPerg(); },
                                                 [](CHA_Orvi3_1_2Principal& t, plat::GameObject*) {
                                                   t.acRodadas = clips("rodada", 12, 1.0);
                                                 }};
  // A wait of 0 means that the screen hands over as soon as the deciding answer is given.
  for (const Linha& l : {Linha{"CHA_3_3_4", [&] { return abre(notas); }, 12, 4.0, 4.0},
                         Linha{"CHA_3_5_6", [&] { return abre(pinceis); }, 7, 6.7, 3.45},
                         Linha{"CHA_Orvi3_1_2Principal", [&] { return abre(figuras); }, 12, 0, 0}}) {
    for (bool ganha : {true, false}) {
      SCOPED_TRACE(std::string(l.nome) + (ganha ? " won" : " lost"));
      std::unique_ptr<Desafio> x(l.abre());
      ASSERT_TRUE(x->d.tap("som"));
      // Outlasts the longest question clip in the table, 2 s for the brushes, so the blocker is
      // down for the first answer.
      x->app.advance(2.05);
      const int n = ganha ? l.acertos : 3;
      for (int i = 0; i < n; ++i) {
        // A wrong answer keeps the round, so r11 stays wrong three times running; when winning,
        // answer i fits round i.
        ASSERT_TRUE(x->d.tap(ganha ? "r" + std::to_string(i) : "r11")) << i;
        // The brushes' screen, known here by its 6.7 s, needs about 5 s between right answers.
        // There is no wait after the last answer, so ateSair() times from it.
        if (i + 1 < n) x->app.advance(ganha && l.fimGanho == 6.7 ? 5.05 : 1.05);
      }
      const double espera = ganha ? l.fimGanho : l.fimPerdido;
      const double t = x->ateSair("Tela", 10);
      EXPECT_NEAR(t, espera, 0.05);
      EXPECT_TRUE(x->ativo("Proximo"));
      EXPECT_EQ(x->h() + x->e(), 0);
    }
  }
}

TEST(EscutaEscolhe, TheMagnifierShowsTheChosenWordsPicture) {
  using orvik23::CHA_3_3_2;
  const Montagem<CHA_3_3_2> lupa{[](CHA_3_3_2& t, int i, plat::GameObject*) {
                                   t.setaId(i);
                                   t.testaAcerto();
                                 },
                                 [](CHA_3_3_2& t) { t.tocaPergunta(); },
                                 [](CHA_3_3_2& t, plat::GameObject* o) {
                                   t.acExercicio = clips("palavra", 12, 1.5);
                                   t.clickIni = plat::ui::node(o, "clickIni", {0, 450, 10, 10});
                                   t.lupa = plat::ui::node(o, "lupa", {-900, -450, 10, 10});
                                   for (int i = 0; i < 12; ++i) {
                                     const std::string n = std::to_string(i);
                                     // The pictures are the answer buttons themselves, which
                                     // monta() has made before it calls ajusta.
                                     t.imgs.push_back(o->findChild("r" + n));
                                     t.imgsAmpliadas.push_back(cadeia::oculto(o, "ampliada" + n));
                                     t.imgsQuebrada.push_back(cadeia::oculto(o, "quebrada" + n));
                                     plat::Button* b = cadeia::botao(o, "btSomCG2" + n, {-880.0f + 160 * i, -250, 140, 140}, {});
                                     b->onClick.add([h = t.handle<CHA_3_3_2>(), i] { if (h) h->setaIdSom(i); });
                                     t.btsSom.push_back(&b->go());
                                   }
                                 }};
  std::unique_ptr<Desafio> x(abre(lupa));
  const plat::Vec3 inicio = x->d.find("lupa")->localPosition();
  // The child picks word 4: its clip plays, the blocker stays the wrong sound's length (0.4 s).
  ASSERT_TRUE(x->d.tap("btSomCG24"));
  EXPECT_EQ(x->tocou("palavra4").size(), 1u);
  EXPECT_FALSE(x->ativo("clickIni"));
  x->app.advance(0.45);
  // Wrong for word 4: the magnifier still moves to the tapped picture, which shows as broken.
  ASSERT_TRUE(x->d.tap("r2"));
  EXPECT_TRUE(x->d.visible("quebrada2"));
  EXPECT_EQ(x->d.find("lupa")->localPosition().x, x->d.find("r2")->localPosition().x);
  x->app.advance(0.45);
  // Word 4 is not picked again: the choice outlives a wrong answer.
  ASSERT_TRUE(x->d.tap("r4"));
  EXPECT_TRUE(x->d.visible("ampliada4"));
  EXPECT_EQ(x->d.find("lupa")->localPosition().x, x->d.find("r4")->localPosition().x);
  // Just past the 0.5 s right clip, when the enlarged picture goes and the magnifier is back at
  // its start.
  x->app.advance(0.55);
  EXPECT_FALSE(x->d.visible("ampliada4"));
  EXPECT_TRUE(x->d.visible("quebrada2")) << "a broken picture stays";
  EXPECT_EQ(x->d.find("lupa")->localPosition().x, inicio.x);
  EXPECT_FALSE(x->d.find("btSomCG24")->get<plat::Button>()->interactable);
  // Seven more right answers win; the hand-over comes 2 s after the eighth.
  for (int i = 5; i < 12; ++i) {
    // Each word must be picked before it is answered. Words 5 to 11 and the earlier word 4 make
    // the eight.
    ASSERT_TRUE(x->d.tap("btSomCG2" + std::to_string(i)));
    x->app.advance(0.45);
    ASSERT_TRUE(x->d.tap("r" + std::to_string(i)));
    // Skipped after the last answer, so that the 2 s below are measured from it.
    if (i < 11) x->app.advance(0.55);
  }
  EXPECT_NEAR(x->ateSair("Tela"), 2.0, 0.05);
  EXPECT_EQ(x->h() + x->e(), 0);
}

Montagem<orvik23::CHA_3_5_7> patos() {
  using orvik23::CHA_3_5_7;
  return {[](CHA_3_5_7& t, int i, plat::GameObject*) {
            // Names the duck that a wrong answer bursts, from 0 to 2, and must come before the
            // judging: r10 gives 10 % 3 = 1, r9 gives 0.
            t.setaErro(i % 3);
            t.setaId(i);
            t.testaAcerto();
          },
          [](CHA_3_5_7& t) { t.tocarPergunta(); },
          [](CHA_3_5_7& t, plat::GameObject* o) {
            t.audios = clips("pato", 8, 1.0);
            cadeia::fonte(plat::ui::node(o, "audio", {0, 0, 1, 1}));
            for (int i = 0; i < 3; ++i) {
              t.patos.push_back(plat::ui::node(o, "pato" + std::to_string(i), {-500.0f + 300 * i, 300, 50, 50}));
              t.patosFurados.push_back(cadeia::oculto(o, "furado" + std::to_string(i)));
            }
            t.fechamento = kit::placar(plat::ui::node(o, "Placar", {0, 0, 1920, 1080}))->handle<kit::Fechamento>();
          }};
}

TEST(EscutaEscolhe, TheUnitFiveCloserClosesOnceAtSevenRightsOrThreeWrongs) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha ? "won" : "lost");
    std::unique_ptr<Desafio> x(abre(patos()));
    // Stands in for the results of earlier screens: 6 right and 2 wrong give 6 / 8 = 75% on the
    // panel.
    plat::prefs().setInt("acertosCalc", 6);
    plat::prefs().setInt("errosCalc", 2);
    // A wrong answer bursts the duck it names for the wrong sound's length.
    ASSERT_TRUE(x->d.tap("r10"));
    EXPECT_FALSE(x->ativo("pato1"));
    EXPECT_TRUE(x->d.visible("furado1"));
    x->app.advance(0.45);
    EXPECT_TRUE(x->ativo("pato1"));
    EXPECT_FALSE(x->ativo("furado1"));
    // Only two more wrong answers are needed, as the burst duck above was the first of the three.
    const int n = ganha ? 7 : 2;
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(x->d.tap(ganha ? "r" + std::to_string(i) : "r9")) << i;
      // A right answer holds this screen for about 4 s, a wrong one only for its 0.4 s clip.
      if (i + 1 < n) x->app.advance(ganha ? 4.05 : 0.45);
    }
    ASSERT_TRUE(x->d.visible("painelScore"));
    EXPECT_EQ(x->d.text("pcent"), "75%") << "the counters of the screens before it";
    EXPECT_TRUE(x->d.visible("Espera"));
    x->app.advance(2.05);
    EXPECT_FALSE(x->d.visible("Espera"));
    // The blocker is down: later answers (the fixture's panel covers the answers, so they come
    // straight to the screen) judge and close nothing more.
    auto* t = x->app.eng().find("Tela")->get<orvik23::CHA_3_5_7>();
    // After a win, 7 would be the next round's right answer, and the three 11s are enough wrong
    // ones to lose. Neither may close the screen again.
    for (int id : {7, 11, 11, 11}) {
      t->setaId(id);
      t->testaAcerto();
    }
    EXPECT_EQ(x->relatorios(), 1);
    // The two counters still hold the values set above, so closing added nothing to them.
    EXPECT_EQ(x->h(), 6);
    EXPECT_EQ(x->e(), 2);
    EXPECT_TRUE(x->ativo("Tela"));
  }
}

TEST(EscutaEscolhe, TheUnitSixCloserCountsItsThirdWrongAndItsWin) {
  using orvik23::CHA_3_6_6;
  const Montagem<CHA_3_6_6> m{[](CHA_3_6_6& t, int i, plat::GameObject*) {
                                t.setaId(i);
                                t.testaAcerto();
                              },
                              {},
                              [](CHA_3_6_6& t, plat::GameObject* o) {
                                t.somRodada = cadeia::clip("somRodada", 1.0);
                                // Only the first six of the twelve buttons are answers here, and
                                // the same objects serve as the answer pictures.
                                for (int i = 0; i < 6; ++i) t.respostas.push_back(o->findChild("r" + std::to_string(i)));
                                t.imagensResp = t.respostas;
                                // One picture for each of the four rounds, all hidden until the
                                // screen shows the one it is on.
                                for (int i = 0; i < 4; ++i) t.trocaImagens.push_back(cadeia::oculto(o, "imagem" + std::to_string(i)));
                                t.fechamento = kit::placar(plat::ui::node(o, "Placar", {0, 0, 1920, 1080}))->handle<kit::Fechamento>();
                              }};
  std::unique_ptr<Desafio> x(abre(m));
  auto interativo = [&](const std::string& n) { return x->d.find(n)->get<plat::Button>()->interactable; };
  EXPECT_TRUE(x->d.visible("imagem0"));
  EXPECT_FALSE(interativo("r0")) << "answers wait for the round's sound";
  x->app.advance(1.05);
  EXPECT_TRUE(interativo("r0"));
  // Four wrong answers: the third, and only it, counts a lost screen; play goes on.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(x->d.tap("r5")) << i;
    EXPECT_EQ(x->e(), i >= 2 ? 1 : 0) << i;
    x->app.advance(0.45);
  }
  // The four wrong answers left the round at 0, so r0 is still the first right one.
  for (int r = 0; r < 4; ++r) {
    ASSERT_TRUE(x->d.tap("r" + std::to_string(r))) << r;
    // Past the 0.5 s right clip, when the next picture has replaced the last and its sound has
    // begun, with the answers shut again.
    x->app.advance(0.55);
    // The fourth right answer ends the screen, so there is no next picture to look for.
    if (r == 3) break;
    EXPECT_TRUE(x->d.visible("imagem" + std::to_string(r + 1)));
    EXPECT_FALSE(x->d.visible("imagem" + std::to_string(r)));
    EXPECT_FALSE(interativo("r0"));
    x->app.advance(1.05);
  }
  EXPECT_EQ(x->h(), 1);
  ASSERT_TRUE(x->d.visible("painelScore"));
  // One win and one loss have been counted, the loss at the third wrong answer, so 1 / 2 = 50%.
  EXPECT_EQ(x->d.text("pcent"), "50%");
  EXPECT_EQ(x->relatorios(), 1);
}

TEST(EscutaEscolhe, IdsOutsideTheListsAreIgnoredWithALogLine) {
  std::unique_ptr<Desafio> x(abre(animais()));
  auto* t = x->app.eng().find("Tela")->get<orvik23::CHA_3_4_6>();
  // Keeps only the question of round 0, so the next round points past the end of the list.
  t->audioAnimais.resize(1);
  plat::clearLog();
  t->setaId(0);
  t->testaAcerto();  // right: round 1 has a question no more
  x->app.advance(1.05);
  // Nothing to play: the blocker must stay down, as no clip would end to lift it, and exactly one
  // log line is written.
  t->tocarAudio();
  EXPECT_FALSE(x->d.visible("Espera"));
  EXPECT_EQ(plat::logLines().size(), 1u);
  // A negative id goes through the ordinary judgement and adds one wrong answer, without being
  // used to reach into a list.
  t->setaId(-7);
  t->testaAcerto();  // wrong, judged as any other
  x->app.advance(0.45);
  EXPECT_EQ(t->erros, 1);
  EXPECT_TRUE(x->ativo("Tela"));
}

}  // namespace
