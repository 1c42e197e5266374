// The sound-and-picture pair parts, each on a fixture chain, played by taps: what each tap decides
// and which marks it switches on. Whether those marks are drawn where the child sees them (the rings,
// the line, the outline, the red border) is checked on the shipped scenes, in the frame drawn off
// screen, by app/tests/livro51_desenho_test.cpp.
#include <gtest/gtest.h>

#include <functional>

#include "activities/orvik1/pares.h"
#include "activities/orvik1/tests/support/cena.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/step_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

using cena::escondido;
// The chain so far: seven parts solved, two failed.
struct Pares : cena::Desafio {
  void abre(std::function<void(plat::Scene&)> c) {
    Desafio::abre(std::move(c));
    plat::prefs().setInt("acertosCalc", 7);
    plat::prefs().setInt("errosCalc", 2);
  }
};

using cena::parte;

// The part's blocker, over everything.
void bloqueio(kit::Parte* p) {
  plat::Image* espera = plat::ui::image(&p->go(), "fundoEspera", {0, 0, 1800, 1000}, "", {0, 0, 0, 0.5f});
  espera->go().setActive(false);
  p->fundoEspera = espera->go().handle();
}
void inicio(kit::Parte* p, plat::GameObject* objetos, std::function<void()> comeca) {
  plat::ui::button(&p->go(), "btStart", {0, 0, 200, 100})->onClick.add(std::move(comeca));
  p->btStart = p->go().findChild("btStart");
  objetos->setActive(false);
}

// ------------------------------------------------------------------ Cha5_part9

// Sound buttons "som1".."som4" over pictures "img1".."img4"; each choice shows its selection mark
// ("cont" / "circ" + number); lines "linha1".."linha3" (pair 4 has none).
void linhas(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto* p = parte<orvik1::Cha5_part9>(c);
  p->gameAtual = p->go().handle();
  plat::GameObject* objetos = plat::ui::node(&p->go(), "objetosJogo", {0, 0, 1800, 1000});
  p->objetosJogo = objetos;
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    const float x = -600.0f + 300.0f * static_cast<float>(k - 1);
    plat::Button* som = plat::ui::button(objetos, "som" + n, {x, 300, 150, 100});
    plat::GameObject* cont = escondido(objetos, "cont" + n, {x, 380, 10, 10});
    som->onClick.add([p, k, cont, r = som->go().handle()] {
      p->clickBtsSom(k);
      cont->setActive(true);
      p->responder(r.get());
    });
    plat::Button* img = plat::ui::button(objetos, "img" + n, {x, -200, 150, 150});
    plat::GameObject* circ = escondido(objetos, "circ" + n, {x, -300, 10, 10});
    img->onClick.add([p, k, circ, r = img->go().handle()] {
      p->clickBt(k);
      circ->setActive(true);
      p->responder(r.get());
    });
    if (k < 4) p->linhas.push_back(escondido(objetos, "linha" + n, {x, 0, 10, 10}));
  }
  bloqueio(p);
  inicio(p, objetos, [p] { p->comeca(); });
}

TEST_F(Pares, Part9DrawsTheLineOfARightPairAndHandsOverAfterTheThirdHitClip) {
  abre(&linhas);
  toca({"btStart"});
  EXPECT_TRUE(ativo("som1"));
  // Sound 2, then picture 2: line 2 (entry 1).
  toca({"som2", "img2"});
  EXPECT_TRUE(ativo("linha2"));
  EXPECT_FALSE(ativo("linha1"));
  EXPECT_TRUE(ativo("fundoEspera"));
  app.advance(1.05);
  EXPECT_FALSE(ativo("fundoEspera"));
  // Either order.
  toca({"img1", "som1"});
  EXPECT_TRUE(ativo("linha1"));
  app.advance(1.05);
  toca({"som3", "img3"});
  app.advance(0.95);
  EXPECT_TRUE(ativo("Parte"));
  EXPECT_EQ(h(), 7);
  app.advance(0.1);
  EXPECT_EQ(h(), 8);
  EXPECT_EQ(e(), 2);
  EXPECT_FALSE(ativo("Parte"));
  EXPECT_TRUE(ativo("Depois"));
}

TEST_F(Pares, Part9LosesAtOnceAtTheThirdWrongPairLeavingItsMarks) {
  abre(&linhas);
  toca({"btStart", "som1", "img2"});
  app.advance(0.45);
  // The marks of a wrong pair are taken away.
  EXPECT_FALSE(ativo("cont1"));
  EXPECT_FALSE(ativo("circ2"));
  // Pair 4 has no line: a right pair 4 is a hit without one.
  plat::clearLog();
  toca({"som4", "img4"});
  EXPECT_TRUE(plat::logContains("linhas"));
  app.advance(1.05);
  toca({"som3", "img1"});
  app.advance(0.45);
  toca({"img2", "som4"});
  EXPECT_EQ(e(), 3);
  EXPECT_FALSE(ativo("Parte"));
  EXPECT_TRUE(ativo("Depois"));
  EXPECT_TRUE(app.eng().find("Parte") == nullptr);
  // The last pair's marks stay as they were.
  bool marcas = false;
  app.eng().sceneByName("CHALLENGE_51_5")->visit([&](plat::GameObject& o) {
    if (o.name() == "circ2" || o.name() == "cont4") marcas = marcas || o.activeSelf();
  });
  EXPECT_TRUE(marcas);
  app.advance(1.0);
  EXPECT_EQ(h(), 7);
}

// ------------------------------------------------------------------ Game5_part10

// Sound buttons "som1".."som7"; pictures "img0".."img6" with outlines "contorno0".."contorno6", where
// picture i answers sound i + 1. The closing step on the part.
void contornos(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto* p = parte<orvik1::Game5_part10>(c);
  plat::GameObject* objetos = plat::ui::node(&p->go(), "objetosJogo", {0, 0, 1800, 1000});
  p->objetosJogo = objetos;
  for (int i = 0; i < 7; ++i) {
    const float x = -750.0f + 250.0f * static_cast<float>(i);
    plat::ui::button(objetos, "som" + std::to_string(i + 1), {x, 300, 150, 100})->onClick.add([p, i] {
      p->clickBtsSom(i + 1);
    });
    plat::Button* img = plat::ui::button(objetos, "img" + std::to_string(i), {x, -200, 150, 150});
    img->onClick.add([p, i] {
      p->setaContorno(i);
      p->clickBt(i + 1);
    });
    p->imgResposta.push_back(img->go().handle());
    p->contornos.push_back(escondido(objetos, "contorno" + std::to_string(i), {x, -300, 10, 10}));
  }
  bloqueio(p);
  inicio(p, objetos, [p] { p->comeca(); });
  auto* fim = p->go().add<kit::Fechamento>();
  fim->painelScore = escondido(c, "painelScore", {0, 0, 10, 10});
  fim->pcent = plat::ui::text(fim->painelScore.get(), "pcent", {0, 0, 100, 50}, "");
  fim->congrat = escondido(c, "congrat", {0, 0, 10, 10});
  fim->tryagain = escondido(c, "tryagain", {0, 0, 10, 10});
  p->fechamento = fim->handle<kit::Fechamento>();
}

TEST_F(Pares, TheClosersSixthRightPictureClosesAfterItsClip) {
  abre(&contornos);
  toca({"btStart"});
  // A picture before any sound is tested against sound 0: wrong.
  toca({"img0"});
  app.advance(0.45);
  for (int i = 0; i < 5; ++i) {
    toca({"som" + std::to_string(i + 1), "img" + std::to_string(i)});
    EXPECT_TRUE(ativo("contorno" + std::to_string(i)));
    app.advance(1.05);
    if (i == 2) {
      toca({"img6"});
      app.advance(0.45);
    }
  }
  // Five right and two wrong: still running; a right picture takes no more taps.
  EXPECT_FALSE(app.eng().find("img0")->get<plat::Button>()->interactable);
  EXPECT_FALSE(ativo("painelScore"));
  toca({"som6", "img5"});
  app.advance(0.95);
  EXPECT_FALSE(ativo("painelScore"));
  app.advance(0.1);
  ASSERT_TRUE(ativo("painelScore"));
  // The chain: seven solved and two failed before, and this one solved.
  EXPECT_EQ(h(), 8);
  EXPECT_EQ(d.text("pcent"), "80%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
  EXPECT_EQ(plat::prefs().getInt("511001CHALLENGE_Comp1"), 80);
  EXPECT_TRUE(ativo("congrat"));
}

TEST_F(Pares, TheClosersThirdWrongPictureClosesAtOnceAndOnlyOnce) {
  // A bare fixture: its score panel is a stand-in under the wait sheet (the shipped one is checked in app/tests).
  plat::testkit::StepCheck::Off semChecagem;
  abre(&contornos);
  toca({"btStart", "som1"});
  for (const char* n : {"img3", "img4"}) {
    toca({n});
    app.advance(0.45);
  }
  toca({"img5"});
  ASSERT_TRUE(ativo("painelScore"));
  EXPECT_EQ(e(), 3);
  EXPECT_EQ(d.text("pcent"), "70%");
  // Six right pictures after it change nothing.
  app.advance(0.45);
  for (int i = 0; i < 6; ++i) {
    toca({"som" + std::to_string(i + 1), "img" + std::to_string(i)});
    app.advance(1.05);
  }
  EXPECT_EQ(h(), 7);
  EXPECT_EQ(e(), 3);
  EXPECT_EQ(d.text("pcent"), "70%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 70);
}

// ------------------------------------------------------------------ Cha_orvi1_4_part5

// Two groups "grupo1" and "grupo2" of buttons "0".."4", each a raw image with a button and a red
// border "borda" + group + number.
void grupos(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto* p = parte<orvik1::Cha_orvi1_4_part5>(c);
  for (int g = 1; g <= 2; ++g) {
    plat::GameObject* grupo = plat::ui::node(&p->go(), "grupo" + std::to_string(g), {0, g == 1 ? 250.0f : -250.0f, 1800, 200});
    for (int i = 0; i < 5; ++i) {
      const float x = -600.0f + 300.0f * static_cast<float>(i);
      plat::GameObject* b = plat::ui::node(grupo, std::to_string(i), {x, 0, 150, 150});
      b->add<plat::RawImage>();
      b->add<plat::Button>()->onClick.add([p, i, g, r = b->handle()] {
        if (g == 1)
          p->ApareceContorno(r.get());
        else
          p->ApareceContorno2(r.get());
        p->TestaAcerto(i);
      });
      (g == 1 ? p->blockBtn : p->blockBtn2).push_back(b->handle());
      (g == 1 ? p->bordaVermelha : p->bordaVermelha2)
          .push_back(escondido(grupo, "borda" + std::to_string(g) + std::to_string(i), {x, 90, 10, 10}));
    }
  }
  // One button named past the arrays and one not a number.
  for (const char* nome : {"7", "x"}) {
    plat::GameObject* b = plat::ui::node(&p->go(), nome, {nome[0] == '7' ? -800.0f : 800.0f, 0, 100, 100});
    b->add<plat::RawImage>();
    b->add<plat::Button>()->onClick.add([p, r = b->handle()] { p->ApareceContorno(r.get()); });
  }
  bloqueio(p);
}

TEST_F(Pares, TwoGroupPairsAreTestedAgainstThePendingFirstPick) {
  abre(&grupos);
  toca({"grupo1/2"});
  EXPECT_TRUE(ativo("borda12"));
  EXPECT_FALSE(d.tap("grupo1/2"));  // a picked button takes no taps
  toca({"grupo2/3"});
  EXPECT_TRUE(ativo("fundoEspera"));
  EXPECT_FALSE(ativo("borda23"));  // the wrong pick's border goes at once
  app.advance(0.35);
  EXPECT_EQ(app.eng().find("Parte")->get<orvik1::Cha_orvi1_4_part5>()->erro, 0);
  app.advance(0.1);
  EXPECT_EQ(app.eng().find("Parte")->get<orvik1::Cha_orvi1_4_part5>()->erro, 1);  // after its clip
  toca({"grupo2/2"});
  EXPECT_TRUE(ativo("borda12"));
  EXPECT_TRUE(ativo("borda22"));
  app.advance(1.05);
  // Three more right pairs, one of them with the wrong pick (it takes taps again: its own pair is
  // still to be made); the fourth plays the hit and the applause together.
  for (int i : {0, 3, 4}) {
    toca({"grupo2/" + std::to_string(i), "grupo1/" + std::to_string(i)});
    if (i != 4) app.advance(1.05);
  }
  ASSERT_EQ(tocou("Sons/CHALLEMGE_ORVI1/aplausos").size(), 1u);
  EXPECT_EQ(tocou("Sons/CHALLEMGE_ORVI1/aplausos")[0], tocou("acerto").back());
  EXPECT_EQ(h(), 8);
  app.advance(1.9);
  EXPECT_TRUE(ativo("Parte"));
  app.advance(0.15);
  EXPECT_FALSE(ativo("Parte"));
  EXPECT_TRUE(ativo("Depois"));
}

TEST_F(Pares, TwoGroupPartFailsAfterTheClipOfItsThirdWrongPair) {
  abre(&grupos);
  toca({"grupo1/0"});
  for (int i : {1, 2, 3}) {
    toca({"grupo2/" + std::to_string(i)});
    app.advance(0.45);
  }
  EXPECT_EQ(e(), 3);
  app.advance(0.3);
  EXPECT_TRUE(ativo("Parte"));
  app.advance(0.3);
  EXPECT_TRUE(ativo("Depois"));
  EXPECT_EQ(h(), 7);
}

TEST_F(Pares, TwoGroupButtonsNamedOutsideTheirGroupAreIgnored) {
  abre(&grupos);
  auto* p = app.eng().find("Parte")->get<orvik1::Cha_orvi1_4_part5>();
  plat::clearLog();
  toca({"7", "x"});
  EXPECT_EQ(p->guardaNum, 0);
  EXPECT_FALSE(p->clicou);
  EXPECT_TRUE(d.tap("7"));  // still takes taps: nothing was marked
  EXPECT_TRUE(plat::logContains("\"7\" is not an index"));
  EXPECT_TRUE(plat::logContains("\"x\" is not an index"));
  // A pair number outside the arrays.
  p->TestaAcerto(9);
  p->TestaAcerto(9);
  app.advance(1.05);
  EXPECT_EQ(p->acerto, 1);
}

}  // namespace
