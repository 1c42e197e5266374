// The tap-the-right-picture parts as a chain: opener, part 2, challenge 4's part 7, challenge 3's
// parts 5 and 9, then a closer of the fixture's own.
#include <gtest/gtest.h>

#include "activities/orvik1/toca_figura.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

using orvik1::TocaFigura;

// The fixture's closer: one answer button per result, closing through the closing step.
struct Fechador : kit::Parte {
  void Responde(bool certo) {
    TocaSom(certo ? "certo" : "errado");
    contaResposta(certo);
  }
};

template <class T>
T* parte(plat::GameObject* canvas, const std::string& nome, const std::string& prefixo, bool ativa) {
  plat::GameObject* o = plat::ui::node(canvas, nome, {0, 0, 1200, 800});
  auto* p = o->add<T>();
  p->somAcerto = plat::AudioClip::ofLength("acerto", 1.0);
  p->somErro = plat::AudioClip::ofLength("erro", 0.3);
  p->tocaAudio = o->add<plat::AudioSource>();
  p->tocaAudio->playOnAwake = false;
  const float xs[3] = {-300, 0, 300};
  for (int i = 0; i < 3; ++i) {
    plat::Button* b = plat::ui::button(o, prefixo + std::to_string(i), {xs[i], 0, 200, 200});
    if (i == 1) b->go().setTag("certo");
    b->onClick.add([p, r = b->go().handle()] { p->TestaAcerto(r.get()); });
    p->respostas.push_back(b->go().handle());
  }
  plat::GameObject* marca = plat::ui::node(o, prefixo + "Marca", {-500, 300, 50, 50});
  marca->setActive(false);
  p->marca = marca;
  plat::GameObject* bloco = &plat::ui::panel(o, prefixo + "Espera")->go();
  bloco->setActive(false);
  p->fundoEspera = bloco;
  o->setActive(ativa);
  return p;
}

void desafio(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  auto* p1 = parte<orvik1::Cha_orvi1_1>(c, "Game1_part1", "a", true);
  auto* p2 = parte<orvik1::Cha_orvi1_part2>(c, "Game1_part2", "b", false);
  auto* p7 = parte<orvik1::Cha_orvi1_4_part7>(c, "Game4_part7", "c", false);
  for (int i = 0; i < 4; ++i) {
    plat::GameObject* ideia = plat::ui::node(&p7->go(), "ideia" + std::to_string(i), {0, 350, 10, 10});
    ideia->setActive(false);
    p7->ideias.push_back(ideia->handle());
  }
  auto* p5 = parte<orvik1::Cha_orvi1_3_part5>(c, "Game3_part5", "d", false);
  auto* p9 = parte<orvik1::Cha_orvi1_3_part9>(c, "Game3_part9", "e", false);
  p1->proximoGame = p2->go().handle();
  p2->proximoGame = p7->go().handle();
  p7->proximoGame = p5->go().handle();
  p5->proximoGame = p9->go().handle();

  plat::GameObject* fo = plat::ui::node(c, "Fechador", {0, 0, 1200, 800});
  auto* f = fo->add<Fechador>();
  auto* fim = fo->add<kit::Fechamento>();
  fim->pcent = plat::ui::text(fo, "pcent", {0, 300, 300, 80}, "");
  fim->congrat = plat::ui::node(fo, "congrat", {0, 0, 10, 10});
  fim->congrat->setActive(false);
  fim->tryagain = plat::ui::node(fo, "tryagain", {0, 0, 10, 10});
  fim->tryagain->setActive(false);
  f->fechamento = fim->handle<kit::Fechamento>();
  f->entrega = kit::Parte::Entrega::Fechador;
  plat::ui::button(fo, "FimCerto", {-200, -300, 100, 100})->onClick.add([f] { f->Responde(true); });
  plat::ui::button(fo, "FimErrado", {200, -300, 100, 100})->onClick.add([f] { f->Responde(false); });
  fo->setActive(false);
  p9->proximoGame = fo->handle();
}

struct Cadeia : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  void SetUp() override {
    plat::Registry::addScene("CHALLENGE_51_1", &desafio);
    plat::Registry::addScene("menu", [](plat::Scene& s) { plat::ui::canvas(s, "Menu"); });
    plat::prefs().setInt("acertosCalc", 5);
    plat::prefs().setInt("errosCalc", 2);
    app.load("menu");
    app.eng().loadScene("CHALLENGE_51_1", plat::LoadMode::Additive);
    app.runFrames(3);
  }
  void TearDown() override { plat::Registry::clear(); }
  bool ve(const std::string& n) { return d.visible(n); }
  bool ativo(const std::string& n) { return app.eng().find(n) != nullptr; }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
};

TEST_F(Cadeia, PlaysThroughCountingEachPartOnce) {
  // The opener zeroed what the last run left.
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
  // Opener: wrong, wrong, right is one hit; the mark on the tapped answer; the next part at 2.0 s.
  ASSERT_TRUE(d.tap("a0"));
  app.advance(0.4);
  ASSERT_TRUE(d.tap("a2"));
  app.advance(0.4);
  ASSERT_TRUE(d.tap("a1"));
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  plat::GameObject* marca = app.eng().find("aMarca");
  ASSERT_NE(marca, nullptr);
  EXPECT_EQ(marca->localPosition().x, app.eng().find("a1")->localPosition().x);
  // After the sound, before the hand-over: a tap counts nothing.
  app.advance(1.1);
  ASSERT_TRUE(d.tap("a0"));
  app.advance(0.32);
  ASSERT_TRUE(d.tap("a1"));
  app.advance(0.2);
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  EXPECT_TRUE(ve("Game1_part1"));
  app.advance(0.4);
  EXPECT_FALSE(ve("Game1_part1"));
  ASSERT_TRUE(ve("Game1_part2"));

  // Part 2: three wrong hand over at 0.5 s.
  ASSERT_TRUE(d.tap("b0"));
  app.advance(0.4);
  ASSERT_TRUE(d.tap("b2"));
  app.advance(0.4);
  ASSERT_TRUE(d.tap("b0"));
  EXPECT_EQ(e(), 1);
  app.advance(0.3);
  EXPECT_TRUE(ve("Game1_part2"));
  app.advance(0.3);
  ASSERT_TRUE(ve("Game4_part7"));
  EXPECT_FALSE(ve("bEspera"));

  // Challenge 4's part 7: ideas at 0, 0.2, 0.4, 0.6 s; no blocker during its sounds.
  EXPECT_TRUE(ativo("ideia0"));
  EXPECT_FALSE(ativo("ideia1"));
  app.advance(0.2);
  EXPECT_TRUE(ativo("ideia1"));
  EXPECT_FALSE(ativo("ideia2"));
  app.advance(0.4);
  EXPECT_TRUE(ativo("ideia3"));
  ASSERT_TRUE(d.tap("c0"));
  EXPECT_FALSE(ve("cEspera"));
  ASSERT_TRUE(d.tap("c1"));  // tested at once, during the wrong sound
  EXPECT_EQ(h(), 2);
  app.advance(2.1);

  // Challenge 3's part 5: unshuffled, destroyed after the hand-over.
  ASSERT_TRUE(ve("Game3_part5"));
  const float xs[3] = {-300, 0, 300};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(app.eng().find("d" + std::to_string(i))->localPosition().x, xs[i]);
  plat::Obj p5 = app.eng().find("Game3_part5");
  ASSERT_TRUE(d.tap("d1"));
  app.advance(2.1);
  EXPECT_FALSE(p5);

  // Part 9: the mark stays where the scene put it.
  ASSERT_TRUE(ve("Game3_part9"));
  plat::Obj p9 = app.eng().find("Game3_part9");
  ASSERT_TRUE(d.tap("e1"));
  EXPECT_EQ(app.eng().find("eMarca")->localPosition().x, -500);
  app.advance(2.1);
  EXPECT_FALSE(p9);

  // The closer: its miss counts before the closing step.
  ASSERT_TRUE(ve("Fechador"));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(d.tap("FimErrado"));
    app.advance(0.35);
  }
  EXPECT_EQ(e(), 2);
  app.advance(0.6);
  // Four of six parts solved.
  EXPECT_EQ(h(), 4);
  EXPECT_EQ(d.text("pcent"), "67%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 67);
  EXPECT_TRUE(ativo("tryagain"));
}

TEST_F(Cadeia, AHiddenPartsWaitingStepNeverResumes) {
  // Three wrong taps: the third wrong sound is still playing when the part is hidden at 0.5 s; its
  // blocker stays hidden.
  plat::prefs().setInt("totalJogo", 9);
  for (const char* n : {"a0", "a2", "a0"}) {
    ASSERT_TRUE(d.tap(n));
    app.advance(0.35);
  }
  app.advance(0.3);
  EXPECT_FALSE(ve("Game1_part1"));
  EXPECT_TRUE(ve("Game1_part2"));
  EXPECT_FALSE(app.eng().find("Game1_part2")->get<orvik1::Cha_orvi1_part2>()->contou());
}

TEST_F(Cadeia, BackOnTheOpenerUnloadsTheStoredScene) {
  plat::Comp<orvik1::Cha_orvi1_1> abridor = app.eng().find("Game1_part1")->get<orvik1::Cha_orvi1_1>();
  for (const char* nome : {"", "CHALLENGE_51_9"}) {
    plat::prefs().setString("CenaChamada", nome);
    abridor->BtnVoltar();
    app.runFrames(2);
    EXPECT_EQ(app.eng().sceneCount(), 2) << nome;
  }
  plat::prefs().setString("CenaChamada", "CHALLENGE_51_1");
  ASSERT_TRUE(d.tap("a1"));
  app.advance(2.1);
  app.eng().find("Game1_part2")->get<orvik1::Cha_orvi1_part2>()->BtnVoltar();
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneCount(), 2);
  abridor->BtnVoltar();
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneCount(), 1);
}

}  // namespace
