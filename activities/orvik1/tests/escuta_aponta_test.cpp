// The listen-and-point parts, each opening (or sitting in) a fixture chain, played by taps.
#include <gtest/gtest.h>

#include "activities/orvik1/escuta_aponta.h"
#include "activities/orvik1/tests/support/cena.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace {

const std::string kSons = "Sons/CHALLEMGE_ORVI1/";

using cena::escondido;

// The rounds' timings below are written for these lengths of the spoken words and the song, not for
// whatever the content pack's recordings last.
struct Rodadas : cena::Desafio {
  void SetUp() override {
    plat::Assets& a = plat::assets();
    for (int i = 0; i <= 8; ++i) {
      a.addClip(kSons + "ORVI1-F5-A1-" + std::to_string(i), 1.2);
      a.addClip(kSons + "ORVI1-F6-A1-" + std::to_string(i), 1.2);
      a.addClip(kSons + "ORVI1-F4-A1-" + std::to_string(i), 1.0);
      a.addClip(kSons + "ORVI1-F3-A4-" + std::to_string(i), 1.0);
    }
    a.addClip(kSons + "happybirthday", 6.5);
  }
};

// A picture: a raw image with a button, named "f" + id.
plat::GameObject* figura(plat::GameObject* pai, int id) {
  plat::GameObject* o = plat::ui::node(pai, "f" + std::to_string(id), {-700.0f + 200.0f * static_cast<float>(id), 0, 150, 150});
  o->add<plat::RawImage>();
  o->add<plat::Button>();
  return o;
}

// The part's object "Parte" with eight pictures, their cover "blockTela", the blocker "fundoEspera"
// (over everything but the word buttons) and, after it in the chain, "Depois".
template <class T>
T* monta(plat::GameObject* canvas, std::vector<plat::GameObject*>& figuras) {
  plat::GameObject* o = plat::ui::node(canvas, "Parte", {0, 0, 1800, 1000});
  T* p = o->add<T>();
  p->somAcerto = plat::AudioClip::ofLength("acerto", 1.0);
  p->somErro = plat::AudioClip::ofLength("erro", 0.3);
  p->tocaAudio = canvas->add<plat::AudioSource>();
  p->tocaAudio->playOnAwake = false;
  for (int i = 0; i < 8; ++i) {
    figuras.push_back(figura(o, i));
    p->imgResp.push_back(figuras.back()->handle());
  }
  plat::Image* cobre = plat::ui::image(o, "blockTela", {0, 0, 1800, 200}, "", {0, 0, 0, 0.5f});
  cobre->go().setActive(false);
  p->blockTela = cobre->go().handle();
  plat::Image* espera = plat::ui::image(o, "fundoEspera", {0, -100, 1800, 600}, "", {0, 0, 0, 0.5f});
  espera->go().setActive(false);
  p->fundoEspera = espera->go().handle();
  p->proximoGame = escondido(canvas, "Depois", {0, 0, 10, 10});
  return p;
}

// ------------------------------------------------------------------ rounds in order

template <class T>
void rodadas(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  std::vector<plat::GameObject*> figuras;
  T* p = monta<T>(c, figuras);
  for (int i = 0; i < 8; ++i) {
    figuras[static_cast<size_t>(i)]->get<plat::Button>()->onClick.add([p, i] {
      p->guardaIDImg(i);
      p->TestaAcerto(i);
    });
    p->jatos.push_back(escondido(&p->go(), "jato" + std::to_string(i), {-700.0f + 200.0f * static_cast<float>(i), 200, 10, 10}));
    p->jatos.back()->setActive(true);
    p->queijo.push_back(plat::ui::node(&p->go(), "queijo" + std::to_string(i), {0, 300, 10, 10})->handle());
    p->queijoComido.push_back(escondido(&p->go(), "comido" + std::to_string(i), {0, 300, 10, 10}));
  }
  p->explosao = escondido(&p->go(), "explosao", {0, 0, 10, 10});
  plat::ui::button(c, "BtnSom", {800, -450, 120, 80})->onClick.add([p] { p->ClickAudio(); });
  auto* anim = c->add<orvik1::Game6_pt1_Anim>();
  anim->ratoOriginal = plat::ui::node(c, "ratoOriginal", {0, 0, 1, 1});
  anim->ratoFalso = escondido(c, "ratoFalso", {0, 0, 1, 1});
}

TEST_F(Rodadas, ChallengeFivesOpenerPlaysItsRoundsInOrderWithTheBlast) {
  abre(&rodadas<orvik1::Game5_CHA_P1>);
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
  ASSERT_TRUE(d.tap("BtnSom"));
  EXPECT_EQ(tocou(kSons + "ORVI1-F5-A1-0").size(), 1u);
  EXPECT_FALSE(app.eng().find("BtnSom")->get<plat::Button>()->interactable);
  EXPECT_FALSE(d.tap("f0"));  // the pictures are covered while the word plays
  app.advance(1.25);
  EXPECT_TRUE(app.eng().find("BtnSom")->get<plat::Button>()->interactable);
  // A wrong tap keeps the word: the right sound comes 0.9 s after the tap.
  ASSERT_TRUE(d.tap("f3"));
  app.advance(1.3);
  ASSERT_TRUE(d.tap("f0"));
  const double toque = agora();
  app.advance(0.85);
  EXPECT_TRUE(tocou("acerto").empty());
  EXPECT_FALSE(ativo("explosao"));
  app.advance(0.1);
  ASSERT_EQ(tocou("acerto").size(), 1u);
  EXPECT_NEAR(tocou("acerto")[0] - toque, 0.9, 0.021);
  // The blast over the answered picture for 1.3 s; the picture goes clear and takes no taps.
  ASSERT_TRUE(ativo("explosao"));
  EXPECT_EQ(app.eng().find("explosao")->position().x, app.eng().find("f0")->position().x);
  EXPECT_FALSE(ativo("jato0"));
  EXPECT_FALSE(app.eng().find("f0")->get<plat::Button>()->interactable);
  EXPECT_EQ(app.eng().find("f0")->get<plat::RawImage>()->color.a, 0.0f);
  app.advance(1.2);
  EXPECT_TRUE(ativo("explosao"));
  app.advance(0.15);
  EXPECT_FALSE(ativo("explosao"));
  // Rounds 1 to 5: the word, then its picture; the next part 2 s after the sixth.
  for (int k = 1; k < 6; ++k) {
    ASSERT_TRUE(d.tap("BtnSom"));
    EXPECT_EQ(tocou(kSons + "ORVI1-F5-A1-" + std::to_string(k)).size(), 1u) << k;
    app.advance(1.25);
    ASSERT_TRUE(d.tap("f" + std::to_string(k)));
    if (k < 5) app.advance(2.4);
  }
  EXPECT_EQ(h(), 1);
  app.advance(1.9);
  EXPECT_TRUE(ativo("Parte"));
  app.advance(0.15);
  EXPECT_FALSE(ativo("Parte"));
  EXPECT_TRUE(ativo("Depois"));
}

TEST_F(Rodadas, AFailedPartHearsTheMissOnceAtHalfASecond) {
  abre(&rodadas<orvik1::Game5_CHA_P1>);
  for (const char* n : {"f4", "f5"}) {
    ASSERT_TRUE(d.tap(n));
    app.advance(1.4);
  }
  ASSERT_EQ(tocou("erro").size(), 2u);
  ASSERT_TRUE(d.tap("f6"));
  const double toque = agora();
  EXPECT_EQ(e(), 1);
  app.advance(1.5);
  ASSERT_EQ(tocou("erro").size(), 3u);
  EXPECT_NEAR(tocou("erro")[2] - toque, 0.5, 0.021);
  EXPECT_FALSE(ativo("Parte"));
}

TEST_F(Rodadas, ChallengeSixsOpenerEatsTheCheeseAndSolvesAfterTwoWrongAndEightRight) {
  abre(&rodadas<orvik1::Game6_pt1>);
  ASSERT_TRUE(d.tap("f7"));
  app.advance(1.4);
  for (int k = 0; k < 8; ++k) {
    ASSERT_TRUE(d.tap("BtnSom"));
    EXPECT_EQ(tocou(kSons + "ORVI1-F6-A1-" + std::to_string(k)).size(), k == 1 ? 2u : 1u) << k;
    app.advance(1.25);
    ASSERT_TRUE(d.tap("f" + std::to_string(k)));
    if (k == 0) {
      app.advance(0.95);
      EXPECT_TRUE(ativo("queijo0"));
      app.advance(0.1);
      EXPECT_FALSE(ativo("queijo0"));
      EXPECT_TRUE(ativo("comido0"));
      app.advance(1.35);
      // An eaten picture keeps its button: tapped again it is wrong (the second wrong tap).
      ASSERT_TRUE(d.tap("BtnSom"));
      app.advance(1.25);
      ASSERT_TRUE(d.tap("f0"));
      EXPECT_EQ(e(), 0);
      app.advance(1.4);
      EXPECT_EQ(tocou("erro").size(), 2u);
      continue;
    }
    if (k < 7) app.advance(2.4);
  }
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
  app.advance(2.1);
  EXPECT_TRUE(ativo("Depois"));
}

TEST_F(Rodadas, TheCharacterSwapsChangePictures) {
  abre(&rodadas<orvik1::Game6_pt1>);
  auto* rato = app.eng().find("Canvas")->get<orvik1::Game6_pt1_Anim>();
  rato->comecoAnim();
  EXPECT_FALSE(ativo("ratoOriginal"));
  EXPECT_TRUE(ativo("ratoFalso"));
  rato->alternaRatos();
  EXPECT_TRUE(ativo("ratoOriginal"));
  EXPECT_FALSE(ativo("ratoFalso"));
  plat::GameObject* o = app.eng().find("Canvas");
  auto* heroi = o->add<orvik1::CHA_5_1_Anim>();
  heroi->heroiOriginal = rato->ratoOriginal;
  heroi->heroiFalso = rato->ratoFalso;
  heroi->comecoAnim();
  EXPECT_FALSE(ativo("ratoOriginal"));
  heroi->alternaHerois();
  EXPECT_TRUE(ativo("ratoOriginal"));
}

// ------------------------------------------------------------------ words in any order

void palavras(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  std::vector<plat::GameObject*> figuras;
  auto* p = monta<orvik1::Cha_orvi1_4>(c, figuras);
  for (int i = 0; i < 8; ++i) {
    figuras[static_cast<size_t>(i)]->get<plat::Button>()->onClick.add([p, i] { p->TestaAcerto(i); });
    plat::Button* b = plat::ui::button(c, "palavra" + std::to_string(i), {-700.0f + 200.0f * static_cast<float>(i), 450, 120, 80});
    b->onClick.add([p, i] { p->ClickAudio(i); });
    p->btnAudioList.push_back(b->go().handle());
  }
  for (int i = 0; i < 22; ++i)
    p->imgRespErrada.push_back(plat::ui::node(c, "errada" + std::to_string(i), {-800.0f + 50.0f * static_cast<float>(i), -400, 10, 10})->handle());
  p->maoDeFrente = escondido(c, "maoDeFrente", {0, 0, 10, 10});
  p->maoDeCosta = plat::ui::node(c, "maoDeCosta", {0, 0, 10, 10});
}

TEST_F(Rodadas, ChallengeFoursOpenerLetsTheLearnerPickTheWord) {
  abre(&palavras);
  EXPECT_EQ(h(), 0);
  EXPECT_FALSE(d.tap("f0"));  // covered until a word plays
  ASSERT_TRUE(d.tap("palavra2"));
  EXPECT_EQ(tocou(kSons + "ORVI1-F4-A1-3").size(), 1u);
  EXPECT_FALSE(app.eng().find("palavra2")->get<plat::Button>()->interactable);
  app.advance(1.05);
  EXPECT_TRUE(app.eng().find("palavra2")->get<plat::Button>()->interactable);
  // A wrong tap: the hand goes to that tap's place, turns in 0.3 s steps, then rests at element 21.
  ASSERT_TRUE(d.tap("f5"));
  plat::GameObject* frente = nullptr;
  app.eng().find("Canvas")->visit([&](plat::GameObject& o) {
    if (o.name() == "maoDeFrente") frente = &o;
  });
  EXPECT_EQ(app.eng().find("maoDeCosta")->position().x, app.eng().find("errada5")->position().x);
  app.advance(0.3);
  EXPECT_TRUE(frente->activeSelf());
  EXPECT_FALSE(ativo("maoDeCosta"));
  app.advance(0.3);
  EXPECT_FALSE(frente->activeSelf());
  app.advance(0.3);
  EXPECT_TRUE(frente->activeSelf());
  EXPECT_EQ(tocou("erro").size(), 1u);
  app.advance(0.35);
  EXPECT_EQ(frente->position().x, app.eng().find("errada21")->position().x);
  // The right picture wins the round, is tinted and takes no more taps; its word stays off.
  ASSERT_TRUE(d.tap("f2"));
  const plat::Color tinta = app.eng().find("f2")->get<plat::RawImage>()->color;
  EXPECT_EQ(tinta, (plat::Color{223 / 255.0f, 21 / 255.0f, 21 / 255.0f, 100 / 255.0f}));
  EXPECT_EQ(frente->position().x, app.eng().find("f2")->position().x);
  app.advance(2.0);
  EXPECT_FALSE(app.eng().find("palavra2")->get<plat::Button>()->interactable);
  EXPECT_FALSE(d.tap("f2"));
  // The same word stays selected: another picture is wrong.
  ASSERT_TRUE(d.tap("f3"));
  app.advance(1.3);
  EXPECT_EQ(h(), 0);
  EXPECT_EQ(e(), 0);
}

TEST_F(Rodadas, ChallengeFoursOpenerIgnoresAWordOutsideItsButtonsAndAMissingRest) {
  abre(&palavras);
  auto* p = app.eng().find("Parte")->get<orvik1::Cha_orvi1_4>();
  p->imgRespErrada.resize(5);
  plat::clearLog();
  p->ClickAudio(9);
  EXPECT_FALSE(p->audioTocando);
  ASSERT_TRUE(d.tap("palavra1"));
  app.advance(1.05);
  ASSERT_TRUE(d.tap("f6"));  // the wrong place is element 6, past the list
  app.advance(1.3);
  ASSERT_TRUE(d.tap("f1"));
  app.advance(2.0);
  EXPECT_EQ(p->acerto, 1);
  EXPECT_FALSE(d.visible("fundoEspera"));
  EXPECT_TRUE(plat::logContains("imgRespErrada"));
}

// ------------------------------------------------------------------ rounds in order, then a song

void cancao(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s);
  std::vector<plat::GameObject*> figuras;
  auto* p = monta<orvik1::Cha_orvi1_3_part4>(c, figuras);
  for (int i = 0; i < 8; ++i) {
    figuras[static_cast<size_t>(i)]->get<plat::Button>()->onClick.add([p, i] { p->TestaAcerto(i); });
    p->coliResp.push_back(escondido(&p->go(), "troca" + std::to_string(i), {0, -300, 10, 10}));
  }
  plat::Button* b = plat::ui::button(c, "BtnPalavra", {800, -450, 120, 80});
  b->onClick.add([p] { p->ClickAudio(); });
  p->btnAudio = b->go().handle();
}

TEST_F(Rodadas, ChallengeThreesPartFourSingsAfterItsLastRound) {
  abre(&cancao);
  EXPECT_EQ(h(), 3);  // not an opener
  ASSERT_TRUE(d.tap("BtnPalavra"));
  EXPECT_EQ(tocou(kSons + "ORVI1-F3-A4-1").size(), 1u);
  ASSERT_TRUE(d.tap("f0"));  // during the word: ignored
  EXPECT_TRUE(tocou("acerto").empty());
  app.advance(1.05);
  for (int k = 0; k < 8; ++k) {
    // The next round's picture is right whether or not its word was played.
    ASSERT_TRUE(d.tap("f" + std::to_string(k)));
    EXPECT_FALSE(ativo("f" + std::to_string(k)));
    EXPECT_TRUE(ativo("troca" + std::to_string(k)));
    app.advance(1.05);
  }
  EXPECT_EQ(h(), 4);
  plat::Obj parte = app.eng().find("Parte");
  app.advance(2.0 - 1.05 + 0.05);
  ASSERT_EQ(tocou(kSons + "happybirthday").size(), 1u);
  app.advance(6.4);
  EXPECT_TRUE(parte);
  EXPECT_FALSE(ativo("Depois"));
  app.advance(0.15);
  EXPECT_TRUE(ativo("Depois"));
  EXPECT_FALSE(parte);
}

TEST_F(Rodadas, ChallengeThreesPartFourHandsOverAtOnceAtTheThirdWrongTap) {
  abre(&cancao);
  for (const char* n : {"f3", "f4"}) {
    ASSERT_TRUE(d.tap(n));
    app.advance(0.35);
  }
  ASSERT_TRUE(d.tap("f5"));
  EXPECT_EQ(e(), 4);
  EXPECT_FALSE(ativo("Parte"));
  EXPECT_TRUE(ativo("Depois"));
  EXPECT_FALSE(ativo("fundoEspera"));
}

}  // namespace
