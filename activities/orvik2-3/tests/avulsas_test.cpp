// The one-off screens of books 52 and 4 in fixture chains, on their sample screens: the moving
// targets, the flower cans, the three-right painting and the wandering object.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "activities/orvik1/tests/support/arraste_cena.h"
#include "activities/orvik2-3/avulsas.h"
#include "activities/orvik2-3/tests/support/cadeia.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

using cadeia::Desafio;

// ---------------------------------------------------------------- CHA_3_4_2

constexpr double kCerto = 0.5, kErro = 0.8;

// Returns a raw pointer that the caller owns; the tests put it straight into a unique_ptr. The two
// clips have different lengths, 0.5 s and 0.8 s, so a measured wait shows which clip, if either,
// it follows.
Desafio* alvos() {
  return new Desafio([](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    orvik23::CHA_3_4_2* t = orvik23::montaAlvoMovel(c, "Tela");
    t->tocador = cadeia::fonte(&t->go());
    t->acAcerto = cadeia::clip("acAcerto", kCerto);
    t->acErro = cadeia::clip("acErro", kErro);
    t->proximoGame = cadeia::simples(c, "Proximo")->gameObject();
    // Activation comes last: the source, the clips and the next screen must be in place before the
    // screen starts to run.
    t->go().setActive(true);
  });
}

// Looks the target up afresh on each call and does not check the result, so i must name a target
// that exists; the tests use 0 to 4.
orvik23::GuardaVars* guarda(Desafio& x, int i) { return x.d.find("Alvo" + std::to_string(i))->get<orvik23::GuardaVars>(); }

// Waits until the moving object of target i overlaps it (or, with `sobre` false, does not), then taps.
void tocaQuando(Desafio& x, int i, bool sobre) {
  // The overlap comes and goes as the objects move, so this polls it for up to 10 s. A failed
  // ASSERT here returns from the helper only, and the calling test runs on.
  ASSERT_TRUE(x.app.runUntil([&] { return guarda(x, i)->Colidindo == sobre; }, 10)) << i;
  // Tapped as soon as the wait ends, with no advance between, so the overlap state just seen still
  // holds.
  ASSERT_TRUE(x.d.tap("Alvo" + std::to_string(i))) << i;
}

TEST(AlvoMovel, ATapIsRightOnlyWhileItsMovingObjectOverlapsAndTheFifthWinsAfterTwoSeconds) {
  std::unique_ptr<Desafio> x(alvos());
  tocaQuando(*x, 0, false);
  EXPECT_EQ(x->tocou("acErro").size(), 1u);
  EXPECT_TRUE(x->ativo("Alvo0")) << "a wrong tap leaves the target";
  // Lets the 0.8 s wrong clip run out, so the right taps below are judged on their own.
  x->app.advance(kErro);
  for (int i = 0; i < 5; ++i) {
    tocaQuando(*x, i, true);
    EXPECT_FALSE(x->ativo("Alvo" + std::to_string(i)));
    EXPECT_TRUE(x->d.visible("Carinha" + std::to_string(i)));
  }
  EXPECT_EQ(x->tocou("acAcerto").size(), 5u);
  // The fifth right tap alone leaves the counter at its starting 5; it reads 6 only once the
  // screen has gone, so the win is counted on the way out.
  EXPECT_EQ(x->h(), 5);
  // The wait is about 2 s although the right clip lasts 0.5 s, so it is a fixed delay and not the
  // clip's length.
  const double t = x->ateSair("Tela");
  EXPECT_NEAR(t, 2.01, 0.03);
  EXPECT_TRUE(x->ativo("Proximo"));
  EXPECT_EQ(x->h(), 6);
  EXPECT_EQ(x->e(), 4);
}

TEST(AlvoMovel, TheThirdWrongTapDecidesAndEndsWhenItsClipEnds) {
  // Three wrong taps, then a fourth and a right one inside the third's clip: the third decides, once.
  std::unique_ptr<Desafio> x(alvos());
  for (int k = 0; k < 2; ++k) {
    tocaQuando(*x, 0, false);
    // Only 0.1 s passes here, well inside the 0.8 s clip, so the next wrong tap can fall while the
    // last one still sounds and must count all the same.
    x->app.advance(0.1);
  }
  tocaQuando(*x, 1, false);
  // Read straight after the deciding tap. The two taps that follow use up part of the 0.8 s, and
  // measuring from here shows that they do not restart it.
  const double t0 = x->agora();
  ASSERT_TRUE(x->d.tap("Alvo1"));
  tocaQuando(*x, 2, true);
  EXPECT_EQ(x->tocou("acErro").size(), 3u) << "the screen is decided: no further tap sounds";
  EXPECT_TRUE(x->ativo("Alvo2"));
  ASSERT_TRUE(x->app.runUntil([&] { return !x->ativo("Tela"); }, 5));
  EXPECT_NEAR(x->agora() - t0, kErro, 0.03);
  EXPECT_EQ(x->e(), 5);
  EXPECT_EQ(x->h(), 5);
  // Runs far past the end so that a second count, from the fourth wrong tap or the right one,
  // would show.
  x->app.advance(3);
  EXPECT_EQ(x->e(), 5);
  EXPECT_EQ(x->h(), 5);
}

TEST(AlvoMovel, PausingHoldsTheMovingObjectsForThreeSecondsAndATenth) {
  std::unique_ptr<Desafio> x(alvos());
  x->app.advance(0.5);
  ASSERT_TRUE(x->d.tap("Pausa"));
  // A copy of the position, so it keeps the place at the pause while the object itself moves on
  // later.
  const plat::Vec3 p = x->d.find("Caixa0")->position();
  x->app.advance(3.0);
  EXPECT_FLOAT_EQ(x->d.find("Caixa0")->position().x, p.x);
  // The two checks bracket the release: still held at 3.0 s, moving again by 3.2 s.
  x->app.advance(0.2);
  EXPECT_NE(x->d.find("Caixa0")->position().x, p.x);
}

// ---------------------------------------------------------------- CHA_Orvi2_2_4

struct Flores {
  // Owns the whole chain; s and the pointers from cobre(), lata() and petala() point into it and
  // are good only while it lives.
  std::unique_ptr<Desafio> x;
  orvik23::CHA_Orvi2_2_4* s = nullptr;
  Flores() {
    x.reset(new Desafio([](plat::Scene& sc) {
      plat::GameObject* c = plat::ui::canvas(sc, "CanvasDesafio", 30);
      orvik23::CHA_Orvi2_2_4* f = orvik23::montaFlores(c);
      f->tocaAudio = cadeia::fonte(&f->go());
      f->somAcerto = cadeia::clip("acAcerto", 0.5);
      f->somErro = cadeia::clip("acErro", 0.4);
      f->proximoGame = cadeia::simples(c, "Proximo")->gameObject();
      f->go().setActive(true);
    }));
    // The builder's own pointer is local to the lambda, so the screen is found again by name once
    // the chain stands.
    s = x->d.find("Game2_part4")->get<orvik23::CHA_Orvi2_2_4>();
  }
  // The flower whose cover is lifted and whose petal is not painted yet.
  int aberta() const {
    // Both tests are needed: a painted flower's cover may be off as well, but its petal has been
    // renamed, for example from "cor2" to "cor2Colisor", and no longer matches. Gives -1 when no
    // flower is open.
    for (int i = 0; i < 4; ++i)
      if (!cobre(i)->activeSelf() &&
          s->peçasFlor[static_cast<size_t>(i)]->name() == "cor" + std::to_string(i))
        return i;
    return -1;
  }
  // Cover i (the list is shuffled; the names are not).
  plat::GameObject* cobre(int i) const {
    // The index in the list says nothing after the shuffle, so the name decides. A null result
    // means no cover has that number.
    for (const plat::Obj& b : s->bloqueioFlor)
      if (b->name() == "Bloqueio" + std::to_string(i)) return b.get();
    return nullptr;
  }
  // Cans and petals are taken by list position, unlike the covers; i must be 0 to 3, as the index
  // is not checked.
  plat::GameObject* lata(int i) const { return s->latinhas[static_cast<size_t>(i)].get(); }
  plat::GameObject* petala(int i) const { return s->peçasFlor[static_cast<size_t>(i)].get(); }
  void solta(plat::GameObject* peca, plat::GameObject* alvo) {
    orvik1::teste::solta(x->app, x->d, peca, alvo);
    // Outlasts both clips (0.5 s and 0.4 s), so the next drop starts in quiet. The end times
    // expected below subtract this 0.6 s.
    x->app.advance(0.6);
  }
};

TEST(Flores, FourRightCansHandOverTwoSecondsLaterAndCountNothing) {
  Flores f;
  int lidas = 0;
  // Each bool adds 0 or 1, so the sum is the number of covers still on.
  for (int i = 0; i < 4; ++i) lidas += f.cobre(i)->activeSelf();
  EXPECT_EQ(lidas, 3) << "one cover is lifted at start";
  for (int k = 0; k < 4; ++k) {
    // Asked again each round, because which flower opens next depends on the shuffle.
    const int i = f.aberta();
    ASSERT_GE(i, 0) << k;
    // A can of another colour on this petal (not a wrong zone) is not judged.
    const int outra = (i + 1) % 4;
    f.solta(f.lata(outra), f.petala(i));
    // k right drops have been counted so far and no wrong one, so the sum stays at k only if this
    // drop was left unjudged.
    EXPECT_EQ(f.s->acerto + f.s->erro, k) << "ignored";
    f.solta(f.lata(i), f.petala(i));
    EXPECT_EQ(f.s->acerto, k + 1);
    EXPECT_EQ(f.petala(i)->name(), "cor" + std::to_string(i) + "Colisor");
    EXPECT_TRUE(f.petala(i)->activeSelf());
    EXPECT_EQ(f.petala(i)->get<plat::Image>()->color.r, f.lata(i)->get<orvik23::CHA_Orvi2_2_4Drag>()->corAcerta.r);
    // The can keeps its colour after the drag: its picture is drawn in its paint, and the reset
    // to white leaves that picture untinted.
    const plat::Image* can = f.lata(i)->get<plat::Image>();
    // rfind with position 0 can match only at the start, so this tests the prefix of the picture's
    // path.
    EXPECT_EQ(can->sprite.rfind("Imagens/orvik2/pote_", 0), 0u) << can->sprite;
    EXPECT_TRUE(can->color.r == can->color.g && can->color.g == can->color.b) << "no tint over the can's paint";
  }
  EXPECT_EQ(f.x->tocou("acAcerto").size(), 4u);
  EXPECT_TRUE(f.x->tocou("acErro").empty());
  EXPECT_TRUE(f.x->ativo("Game2_part4"));
  // 2.0 - 0.6 - 0.04 = 1.36 s is left, because solta() has already run 0.6 s past the deciding
  // drop.
  EXPECT_NEAR(f.x->ateSair("Game2_part4"), 2.0 - 0.6 - 0.04, 0.05);
  EXPECT_TRUE(f.x->ativo("Proximo"));
  EXPECT_EQ(f.x->h(), 5);
  EXPECT_EQ(f.x->e(), 4);
}

TEST(Flores, ACanOnALayerElevenPetalIsWrongAndOnlyTheNinetyNinthLoses) {
  Flores f;
  for (int k = 0; k < 2; ++k) {
    f.solta(f.lata(0), f.x->d.find("errada0"));
    EXPECT_EQ(f.s->erro, k + 1);
  }
  EXPECT_EQ(f.x->tocou("acErro").size(), 2u);
  // Two real drops plus the 96 direct calls for k = 2 to 97 make 98 wrong ones, without 96 more
  // drags. The last one is again a real drop.
  for (int k = 2; k < 98; ++k) f.s->testaAcerto(2);
  f.x->app.advance(1);
  EXPECT_TRUE(f.x->ativo("Game2_part4")) << "98 wrong drops";
  f.solta(f.lata(1), f.x->d.find("errada1"));
  EXPECT_EQ(f.s->erro, 99);
  EXPECT_NEAR(f.x->ateSair("Game2_part4"), 2.0 - 0.6 - 0.04, 0.05);
  EXPECT_TRUE(f.x->ativo("Proximo"));
  // A lost screen leaves both counters at their starting 5 and 4, just as a won one does.
  EXPECT_EQ(f.x->h(), 5);
  EXPECT_EQ(f.x->e(), 4);
}

// ---------------------------------------------------------------- CHA_Orvi2_4_9

Desafio* pintura() {
  return new Desafio([](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    orvik23::CHA_Orvi2_4_9* p = orvik23::montaPintura(c, "Tela");
    p->tocaAudio = cadeia::fonte(&p->go());
    p->somAcerto = cadeia::clip("acAcerto", 0.5);
    p->somErro = cadeia::clip("acErro", 0.4);
    p->proximoGame = cadeia::simples(c, "Proximo")->gameObject();
    p->go().setActive(true);
  });
}

// Returns a copy, so a colour read before a tap can be compared with the one after it.
plat::Color cor(Desafio& x, const std::string& parte) { return x.d.find(parte)->get<plat::Image>()->color; }

TEST(PinturaTresAcertos, ThreeRightsOrThreeWrongsCountOnceAndHandOverTwoSecondsLater) {
  for (bool ganha : {true, false}) {
    SCOPED_TRACE(ganha);
    std::unique_ptr<Desafio> x(pintura());
    auto* p = x->d.find("Tela")->get<orvik23::CHA_Orvi2_4_9>();
    EXPECT_FALSE(x->d.tap("Parte0")) << "the picture is covered until a colour is chosen";
    // A right part is one of the model's in its own colour (parts 0, 2, 4 in pots 0, 1, 2).
    const std::vector<std::string> partes = ganha ? std::vector<std::string>{"Parte0", "Parte2", "Parte4"}
                                                  : std::vector<std::string>{"Parte1", "Parte3", "Parte5"};
    // The pots go 0, 1, 2 in both passes; only the parts differ. Pot 1 is right on Parte2 and
    // wrong on Parte3.
    for (size_t i = 0; i < partes.size(); ++i) {
      const std::string& parte = partes[i];
      ASSERT_TRUE(x->d.tap("Cor" + std::to_string(i)));
      ASSERT_TRUE(x->d.tap(parte));
      // A wrong part takes the chosen paint too, so this holds in both passes.
      EXPECT_FLOAT_EQ(cor(*x, parte).b, p->coresTinta[i].b);
      // The part tapped here is never in this pass's own list, so the tap fails because of the
      // block and not because the part was already painted.
      EXPECT_FALSE(x->d.tap("Parte" + std::string(ganha ? "1" : "0"))) << "blocked while the sound plays";
      // 0.55 s outlasts either clip. No wait follows the last part, so ateSair() measures from the
      // deciding tap.
      if (parte != partes.back()) x->app.advance(0.55);
    }
    // Read before the hand-over: the third part counts at once. The counters start at 5 and 4, and
    // one of them goes up by one.
    EXPECT_EQ(x->h(), ganha ? 6 : 5);
    EXPECT_EQ(x->e(), ganha ? 4 : 5);
    EXPECT_NEAR(x->ateSair("Tela"), 2.0 - 0.02, 0.05);
    EXPECT_TRUE(x->ativo("Proximo"));
    // 5 + 4 + 1 = 10, so leaving the screen has not counted the result again.
    EXPECT_EQ(x->h() + x->e(), 10);
  }
}

TEST(PinturaTresAcertos, NoColourAndOutOfRangeIdsPaintNothing) {
  std::unique_ptr<Desafio> x(pintura());
  auto* p = x->d.find("Tela")->get<orvik23::CHA_Orvi2_4_9>();
  const plat::Color antes = cor(*x, "Parte0");
  // With 20 set the part can be reached, yet the tap leaves its colour alone and still uses up its
  // button.
  p->setaCor(20);
  ASSERT_TRUE(x->d.tap("Parte0"));
  EXPECT_EQ(cor(*x, "Parte0").g, antes.g);
  EXPECT_FALSE(x->d.find("Parte0")->get<plat::Button>()->interactable);
  x->app.advance(0.55);
  // Emptied so that the "colour 9" line can come only from the next choice and tap.
  plat::clearLog();
  p->setaCor(9);
  ASSERT_TRUE(x->d.tap("Parte1"));
  EXPECT_EQ(cor(*x, "Parte1").g, antes.g);
  EXPECT_TRUE(plat::logContains("colour 9"));
  x->app.advance(0.55);
  // Called directly, past the cover and the buttons, to hand the screen an id it has no part for.
  p->imgClicada(17);
  p->acertouErrou(1);
  EXPECT_TRUE(plat::logContains("no element 17"));
  EXPECT_EQ(p->acerto, 1) << "a part tapped with no paint is not a right one";
}

// ---------------------------------------------------------------- CHA_Orvi3_1_2

TEST(Andarilho, OnAPortraitScreenItWandersInTheLowerLeftOverFourToSixSeconds) {
  // A fixed seed makes the wandering the same on each run, so the spread and the number of legs do
  // not hang on luck.
  plat::seedRandom(7);
  std::unique_ptr<Desafio> x(new Desafio([](plat::Scene& s) {
    // Set before the canvas is built, so the scene is laid out for portrait from the start.
    plat::Input::setScreenSize(1080, 1920);
    plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
    plat::GameObject* t = cadeia::tela(c, "Game2_part2");
    plat::ui::image(t, "Bicho", {100, 100, 80, 80})->go().add<orvik23::CHA_Orvi3_1_2>();
    t->setActive(true);
  }));
  plat::GameObject* o = x->d.find("Bicho");
  std::vector<double> mudancas;
  plat::Vec3 antes = o->position(), passo{};
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  // 3000 frames are 50 s at 60 a second. Legs of about 5 s then give some ten changes, enough for
  // the nine asked for below.
  for (int f = 0; f < 60 * 50; ++f) {
    x->app.runFrames(1);
    const plat::Vec3 p = o->position();
    // Along a straight leg at even speed the step per frame stays the same, so a jump in it marks
    // a new leg.
    const plat::Vec3 v = p - antes;
    // A new leg: the step changes (a leg's end and the next start may fall in two frames).
    if (f > 0 && (std::abs(v.x - passo.x) > 0.05f || std::abs(v.y - passo.y) > 0.05f) &&
        (mudancas.empty() || x->agora() - mudancas.back() > 0.1))
      mudancas.push_back(x->agora());
    passo = v;
    antes = p;
    if (!mudancas.empty()) {  // from the first leg's end: the first starts where the scene put it
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  }
  // The screen size is static and shared, so landscape is put back for the tests that run after
  // this one.
  plat::Input::setScreenSize(1920, 1080);
  // On the 1080 by 1920 screen, 690 by 1160 is about 64% of the width and 60% of the height,
  // counted from the lower left.
  EXPECT_GE(minX, 0.0f);
  EXPECT_LE(maxX, 690.0f);
  EXPECT_GE(minY, 0.0f);
  EXPECT_LE(maxY, 1160.0f);
  EXPECT_GT(maxX - minX, 300.0f) << "it wanders";
  // Each leg lasts 4 to 6 s.
  ASSERT_GE(mudancas.size(), 9u);
  // Starts at 1 because a leg is timed between two changes; the stretch before the first change is
  // left out.
  for (size_t i = 1; i < mudancas.size(); ++i) {
    EXPECT_GE(mudancas[i] - mudancas[i - 1], 4.0 - 0.05) << i;
    EXPECT_LE(mudancas[i] - mudancas[i - 1], 6.0 + 0.05) << i;
  }
}

}  // namespace
