// The listen-and-drag game on its sample scene, played as a child plays it.
#include "activities/dictation/ov_1_1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "activities/dictation/ov_scenes.h"
#include "activities/kit/camada.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace {

using dictation::ov_1_1;

// Fixture that loads a fresh sample scene for each test. Round r owns the numbers 3r to 3r + 2 in
// both name series, so for r = 4 the sound buttons are btSomCG212 to btSomCG214 and the matching
// pictures end in 12 to 14.
struct Jogo : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  ov_1_1* tela = nullptr;
  void SetUp() override {
    // The rounds below are timed with words of 0.8 s and right and wrong sounds of 0.6 s.
    for (const auto& p : engine::conteudo().atividade(51, 2, "DICTATION_51_2").palavras) plat::assets().addClip(p.clip, 0.8);
    plat::assets().addClip("Sons/acerto", 0.6);
    plat::assets().addClip("Sons/erro", 0.6);
    plat::Registry::addScene("DICTATION_51_2", &dictation::buildListenDrag51_2);
    plat::prefs().setString("ComAdventure", "N");
    app.load("DICTATION_51_2");
    app.runFrames(2);
    tela = app.eng().find("Jogo")->get<ov_1_1>();
  }
  void TearDown() override { plat::Registry::clear(); }
  // The rounds come in shuffled order, so the played position is looked up in sortRodada. The
  // position moves on as soon as a round is won; the clamp keeps the index at 5 after the sixth.
  int rodada() const { return tela->sortRodada[static_cast<size_t>(std::min(tela->rodadaAtual, 5))]; }
  std::string bt(int n) { return "btSomCG2" + std::to_string(n); }
  std::string img(int n) { return "imagemCG2" + std::to_string(n); }
  // Opacity tells a picture's state: 1 while it is shown, 0.01 while it is faded.
  float alfa(int n) { return tela->imgsResposta[static_cast<size_t>(n)]->get<plat::Image>()->color.a; }
  plat::GameObject* obj(const std::string& n) { return app.eng().find(n); }
  // A drag of the sound button onto the object, then the step that reports the exit.
  void solta(const std::string& de, const std::string& para) {
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(d.drag(de, para)) << de << " -> " << para;
    app.runFrames(1);
  }
  void comeca() {
    ASSERT_TRUE(d.tap("btStart"));
    // Outlasts the preview, which blocks dragging for about three seconds.
    app.advance(3.1);
  }
  // One round: `erros` wrong drops (within the round), then its three right ones, then the
  // next-round button.
  void joga(int erros) {
    const int r = rodada();
    for (int i = 0; i < erros; ++i) {
      // The modulo keeps both numbers inside the round and always different: i = 2 drops the third
      // sound on the first picture.
      solta(bt(3 * r + i % 3), img(3 * r + (i + 1) % 3));
      // Longer than the 0.6 s feedback sound, because pieces cannot be moved while it plays.
      app.advance(0.7);
    }
    for (int k = 0; k < 3; ++k) {
      solta(bt(3 * r + k), img(3 * r + k));
      app.advance(0.7);
    }
  }
};

TEST_F(Jogo, PreviewThenFadedPicturesAndWhatADropCounts) {
  // Each round's buttons traded places among their own places; each piece's home is its new place.
  for (int r = 0; r < 6; ++r) {
    std::set<float> xs;
    for (int k = 0; k < 3; ++k) {
      plat::GameObject* b = tela->btsSom[static_cast<size_t>(3 * r + k)].get();
      xs.insert(b->localPosition().x);
      EXPECT_EQ(b->get<dictation::drag_ov1>()->posIni, b->position());
    }
    // The set also catches two buttons sharing a place, since a duplicate would leave fewer than
    // three entries.
    EXPECT_EQ(xs, (std::set<float>{-500, 0, 500}));
  }
  ASSERT_TRUE(d.tap("btStart"));
  const int r = rodada();
  // Rounds count from 0 but the exercise objects from 1, so round 0 is Exercicio1.
  EXPECT_TRUE(obj("Exercicio" + std::to_string(r + 1)));
  EXPECT_TRUE(obj("fundoEspera"));
  EXPECT_FALSE(d.dragTo(bt(3 * r), {960, 540}));  // the blocker takes it
  // This wait and the next one bracket the end of the preview: still up at 2.8 s, gone at 3.1 s.
  app.advance(2.8);
  EXPECT_EQ(alfa(3 * r), 1.0f);
  app.advance(0.3);
  EXPECT_FALSE(obj("fundoEspera"));
  // Pictures of all six rounds fade together, not just those of the round on screen.
  for (int n = 0; n < 18; ++n) EXPECT_FLOAT_EQ(alfa(n), 0.01f) << n;

  // Carried across a picture and let go over nothing; over the "ignora" strip; over a trigger off
  // layer 11 with another name: nothing is counted, the piece is home.
  plat::GameObject* p0 = obj(bt(3 * r));
  const plat::Vec3 casa = p0->position();
  auto& es = plat::eventSystem();
  const plat::Vec2 a = d.screenPoint(p0), sobre = d.screenPoint(obj(img(3 * r + 1)));
  es.pointerDown(a);
  app.runFrames(1);
  // Each point is held for two moves with a frame after each, so the physics step sees the piece
  // enter the picture and leave it again before the release.
  for (plat::Vec2 v : {sobre, sobre, plat::Vec2{960, 1000}, plat::Vec2{960, 1000}}) {
    es.pointerMove(v);
    app.runFrames(1);
  }
  // Still 0 here, so leaving the picture happened in mid drag and must not count as a drop.
  EXPECT_EQ(plat::prefs().getInt("FimDrag"), 0);
  es.pointerUp({960, 1000});
  app.runFrames(2);
  EXPECT_EQ(plat::prefs().getInt("FimDrag"), 1);
  solta(bt(3 * r), "Faixa");
  plat::Image* solto = plat::ui::image(obj("objetosJogo"), "Solto", {-800, -450, 200, 150});
  // Without raycasts the target cannot catch pointer events; only its trigger collider matters.
  solto->raycastTarget = false;
  solto->go().setLayer(kit::kCamadaTela);
  solto->go().add<plat::BoxCollider2D>()->isTrigger = true;
  app.runFrames(1);
  solta(bt(3 * r), "Solto");
  EXPECT_EQ(tela->acertou + tela->errou, 0);
  EXPECT_EQ(p0->position(), casa);

  // A wrong drop on a picture of layer 11; while its sound plays a lifted piece stays put.
  solta(bt(3 * r), img(3 * r + 1));
  EXPECT_EQ(tela->errou, 1);
  // Holds because solta advances a single frame, far less than the 0.6 s of the wrong sound.
  EXPECT_TRUE(tela->estaTocando);
  plat::GameObject* p1 = obj(bt(3 * r + 1));
  const plat::Vec3 casa1 = p1->position();
  es.pointerDown(d.screenPoint(p1));
  app.runFrames(1);
  es.pointerMove(d.screenPoint(p1) + plat::Vec2{200, 200});
  app.runFrames(1);
  EXPECT_EQ(p1->position(), casa1);
  // The piece has not moved, so this is the same screen point as the move above.
  es.pointerUp(d.screenPoint(p1) + plat::Vec2{200, 200});
  app.advance(0.7);
  EXPECT_FALSE(tela->estaTocando);

  // A right drop brings its picture back and takes the button away.
  solta(bt(3 * r + 1), img(3 * r + 1));
  EXPECT_EQ(tela->acertou, 1);
  EXPECT_EQ(alfa(3 * r + 1), 1.0f);
  EXPECT_FALSE(obj(bt(3 * r + 1)));
}

// Pieces pair by the ending of their names, so matching endings count as right even when no
// picture or button of the game stands behind them.
TEST_F(Jogo, APairNumberOutsideThePicturesOrNoNumberLogsOneLineAndGoesOn) {
  comeca();
  plat::GameObject* jogo = obj("objetosJogo");
  for (auto [n, x] : {std::pair{"99", -700.0f}, std::pair{"x", 700.0f}}) {
    plat::Image* alvo = plat::ui::image(jogo, std::string("imagemCG2") + n, {x, 0, 150, 150});
    alvo->raycastTarget = false;
    alvo->go().setLayer(11);
    alvo->go().add<plat::BoxCollider2D>()->isTrigger = true;
    plat::Image* p = plat::ui::image(jogo, std::string("btSomCG2") + n, {x, -450, 100, 100});
    p->go().setLayer(kit::kCamadaTela);
    p->go().add<plat::BoxCollider2D>()->isTrigger = true;
    auto* pc = p->go().add<dictation::drag_ov1>();
    // These pieces are built by hand, so the test sets the links to the game and to their home
    // itself.
    pc->scriptPrincipal = tela;
    pc->posIni = p->go().position();
  }
  app.runFrames(1);
  for (const char* n : {"99", "x"}) {
    // Counting starts from here, so the line logged for the first pair is not counted again for
    // the second.
    const size_t antes = plat::logLines().size();
    solta(std::string("btSomCG2") + n, std::string("imagemCG2") + n);
    app.advance(0.7);
    const auto& log = plat::logLines();
    EXPECT_EQ(std::count_if(log.begin() + static_cast<std::ptrdiff_t>(antes), log.end(),
                            [](const std::string& l) { return l.find("no picture or sound button") != std::string::npos; }),
              1)
        << n;
  }
  EXPECT_EQ(tela->acertou, 2);
  // Two right pairs stay one short of the three that would end the round and reset this count.
  EXPECT_EQ(tela->contaAcertos, 2);
}

TEST_F(Jogo, ThreeRightEndARoundTheNextRoundButtonComesThreeSecondsLater) {
  comeca();
  const int r = rodada();
  for (int k = 0; k < 3; ++k) {
    solta(bt(3 * r + k), img(3 * r + k));
    // No wait follows the third drop, so the waits below are measured from the moment the round
    // ends. With another 0.7 s here the check at 2.8 s would really fall at 3.5 s.
    if (k < 2) app.advance(0.7);
  }
  EXPECT_EQ(tela->rodadaAtual, 1);
  // The count per round starts over, while acertou runs on through the whole game.
  EXPECT_EQ(tela->contaAcertos, 0);
  app.advance(2.8);
  EXPECT_FALSE(obj("pulaRodada"));
  app.advance(0.3);
  ASSERT_TRUE(d.tap("pulaRodada"));
  const int r2 = rodada();
  EXPECT_NE(r2, r);
  EXPECT_TRUE(obj("Exercicio" + std::to_string(r2 + 1)));
  EXPECT_FALSE(obj("Exercicio" + std::to_string(r + 1)));
  EXPECT_FALSE(obj("pulaRodada"));
  EXPECT_TRUE(obj("fundoEspera"));
  // All pictures were faded after the first preview, so full opacity shows that the new round has
  // a preview of its own.
  EXPECT_EQ(alfa(3 * r2), 1.0f);
}

TEST_F(Jogo, ASoundButtonLocksEveryButtonForOnePointThreeSeconds) {
  comeca();
  const int r = rodada();
  ASSERT_TRUE(d.tap(bt(3 * r + 2)));
  // The lock reaches the buttons of every round, not only the three on screen.
  for (const plat::Obj& b : tela->btsSom) EXPECT_FALSE(b->get<plat::Button>()->interactable);
  app.advance(1.2);
  EXPECT_FALSE(tela->btsSom[0]->get<plat::Button>()->interactable);
  // Brings the total to 1.35 s, just past the lock, after the check at 1.2 s just before its end.
  app.advance(0.15);
  for (const plat::Obj& b : tela->btsSom) EXPECT_TRUE(b->get<plat::Button>()->interactable);
}

// One full game: its misses and the result they must give. With 18 right drops, 8 misses give 18 /
// 26 = 69% and 7 give 18 / 25 = 72%, so the two rows sit on either side of the pass mark.
struct Placar {
  int erros;
  const char* pcent;
  const char* banner;
};

TEST_F(Jogo, SixRoundsCloseAsADictationWithTheirOwnCounts) {
  for (Placar p : {Placar{8, "69%", "tryagain"}, Placar{7, "72%", "congrat"}}) {
    SCOPED_TRACE(p.pcent);
    app.load("DICTATION_51_2");
    app.runFrames(2);
    // The reload builds a new component, so the pointer from the earlier load must be replaced.
    tela = app.eng().find("Jogo")->get<ov_1_1>();
    comeca();
    // Spreads the misses over the first three rounds: 8 becomes 3, 3, 2 and 7 becomes 3, 3, 1.
    const int porRodada[6] = {3, 3, p.erros - 6, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
      joga(porRodada[k]);
      if (k < 5) {
        // With the 0.7 s that joga waits after the last drop this makes 3.2 s, enough for the
        // next-round button to appear.
        app.advance(2.5);
        ASSERT_TRUE(d.tap("pulaRodada"));
        app.advance(3.1);
      }
    }
    EXPECT_EQ(tela->acertou, 18);
    EXPECT_EQ(tela->errou, p.erros);
    EXPECT_TRUE(obj("painelScore"));
    EXPECT_EQ(d.text("pcent"), p.pcent);
    EXPECT_TRUE(obj(p.banner));
  }
}

// ------------------------------------------------------------------ drag_ov3

TEST(DragOv3, LiftsSnapsBackAndReportsNothing) {
  plat::TestApp app;
  plat::Driver d{app};
  // A minimal scene with one piece and one picture on layer 11, and no game component to report
  // to.
  plat::Registry::addScene("O3", [](plat::Scene& s) {
    plat::GameObject* c = plat::ui::canvas(s);
    plat::Image* alvo = plat::ui::image(c, "imagemCG21", {300, 0, 200, 200});
    alvo->raycastTarget = false;
    alvo->go().setLayer(11);
    alvo->go().add<plat::BoxCollider2D>()->isTrigger = true;
    plat::Image* p = plat::ui::image(c, "btSomCG21", {-300, 0, 100, 100});
    p->go().add<plat::BoxCollider2D>()->isTrigger = true;
    p->go().add<dictation::drag_ov3>();
  });
  app.load("O3");
  app.runFrames(2);
  plat::GameObject* p = app.eng().find("btSomCG21");
  const plat::Vec3 casa = p->position();
  auto& es = plat::eventSystem();
  es.pointerDown(d.screenPoint(p));
  app.runFrames(1);
  // The canvas origin is the screen centre (960, 540), so this is the middle of the picture at x =
  // 300.
  es.pointerMove({960 + 300, 540});
  app.runFrames(1);
  // The piece stays at home even while the pointer is over the picture.
  EXPECT_EQ(p->position(), casa);
  EXPECT_EQ(plat::prefs().getInt("FimDrag"), 0);
  es.pointerUp({960 + 300, 540});
  app.runFrames(2);
  EXPECT_EQ(p->position(), casa);
  // The end of the drag is still recorded, although the piece never moved.
  EXPECT_EQ(plat::prefs().getInt("FimDrag"), 1);
  // There is no fixture here to clear the registered scene.
  plat::Registry::clear();
}

}  // namespace
