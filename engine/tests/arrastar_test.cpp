// The drag pieces, the click blocker and the opaque-pixel hit filters, driven through the real event
// system as a finger would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/arrastar.h"
#include "engine/bloquear_click.h"
#include "engine/clica_vazio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/physics/physics.h"
#include "platform/store/assets.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"
#include "platform/testkit/step_check.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

// Base fixture: each test starts with one canvas in an empty scene and drives it with simulated
// taps and drags, so hits go through the event system instead of direct method calls.
class Ajudantes : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Registry::addScene("vazia", [](plat::Scene&) {});
    scene = app.load("vazia");
    canvas = plat::ui::canvas(*scene);
  }
  // The scene registry is static and outlives the fixture, so it is emptied here to keep "vazia"
  // from leaking into the next test.
  void TearDown() override { plat::Registry::clear(); }

  // Builds an image with a collider on the same object. The rect is measured from the parent's
  // centre, and without a parent the box goes straight on the canvas.
  GameObject* caixa(const std::string& nome, plat::Rect r, GameObject* pai = nullptr) {
    GameObject* o = &plat::ui::image(pai ? pai : canvas, nome, r)->go();
    o->add<plat::BoxCollider2D>();
    return o;
  }
  // The canvas centre in screen coordinates. A box laid out at (-200, 0) on the canvas therefore
  // stands at (760, 540).
  Vec2 centro() const { return {960, 540}; }

  // Must stay declared before the driver: members are initialised in declaration order, and the
  // driver is constructed from the app.
  plat::TestApp app;
  plat::Driver d{app};
  plat::Scene* scene = nullptr;
  GameObject* canvas = nullptr;
};

// ------------------------------------------------------------------ BloquearClick

TEST_F(Ajudantes, BloquearClickKeepsEveryColliderNamedLikeTheObjectAndUnblocksAllOfThem) {
  GameObject* a1 = caixa("Adventure", {-300, 0, 100, 100});
  GameObject* a2 = caixa("Adventure", {300, 0, 100, 100});
  GameObject* b = caixa("Marcador", {0, 200, 100, 100});
  GameObject* c = caixa("Porta", {0, -200, 100, 100});
  GameObject* adv = caixa("adventure", {0, 0, 100, 100});  // the comparison is case-sensitive
  GameObject* oculto = caixa("Oculto", {0, 300, 100, 100});
  GameObject* some = caixa("Some", {0, 400, 100, 100});
  c->get<plat::BoxCollider2D>()->setEnabled(false);
  oculto->setActive(false);
  auto* bloq = scene->create("controleBase")->add<engine::BloquearClick>();
  app.runFrames(1);

  bloq->LoadLista();
  EXPECT_EQ(bloq->listaBoxCollider.size(), 6u) << "switched-off colliders on active objects are listed; inactive objects not";
  // The list was loaded while this object existed, so the block that follows must cope with an
  // entry whose collider is gone.
  app.eng().destroy(some);
  bloq->BloquearClicks(a1);

  struct Caso {
    GameObject* o;
    bool ligado;
  };
  for (const Caso& k : {Caso{a1, true}, Caso{a2, true}, Caso{b, false}, Caso{c, false}, Caso{adv, false}})
    EXPECT_EQ(k.o->get<plat::BoxCollider2D>()->enabled(), k.ligado) << k.o->name();

  // Reloading in the middle of a block must still pick up the colliders that the block switched
  // off, otherwise the unblocking below would miss them.
  bloq->LoadLista();
  bloq->DesbloquearClicks();
  for (GameObject* o : {a1, a2, b, c, adv}) EXPECT_TRUE(o->get<plat::BoxCollider2D>()->enabled()) << o->name();
  EXPECT_TRUE(c->get<plat::BoxCollider2D>()->enabled()) << "off before the block, on after it";
  EXPECT_TRUE(oculto->get<plat::BoxCollider2D>()->enabled());
}

// ------------------------------------------------------------------ DragAndDrop

struct CasoArraste {
  // Copied to the piece's Volta: true sends it back to its starting place, but only after the drop
  // handlers have run.
  bool volta;
  bool somenteY;
  // Matters here only together with somenteY, where it shifts the piece sideways although the
  // finger's own x is ignored.
  float xFixo;
  Vec3 fim;  // where the piece rests after the drop, from (960, 540)
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from Ajudantes.
class Arraste : public Ajudantes, public ::testing::WithParamInterface<CasoArraste> {};

TEST_P(Arraste, DropHandlersRunFirstThenThePieceGoesBackOnlyWithVolta) {
  const CasoArraste& k = GetParam();
  GameObject* peca = &plat::ui::image(canvas, "Peca", {0, 0, 120, 120})->go();
  // A later sibling starts above the piece, so the final index check passes only if the drag
  // really moves the piece to the end: index 1 of two children.
  plat::ui::image(canvas, "Outra", {0, -400, 50, 50});
  auto* dd = peca->add<engine::DragAndDrop>();
  dd->Volta = k.volta;
  dd->somenteY = k.somenteY;
  dd->XFixo = k.xFixo;
  std::vector<Vec3> noDrop;
  dd->executaQuandoSolta.add([&] { noDrop.push_back(peca->position()); });
  dd->executaQuandoSolta.add([&] { noDrop.push_back(peca->position()); });
  app.runFrames(1);

  ASSERT_TRUE(d.dragTo("Peca", centro() + Vec2{240, 160}));
  ASSERT_EQ(noDrop.size(), 2u) << "both handlers, in order";
  EXPECT_EQ(noDrop[0], noDrop[1]);
  // With somenteY the finger's 240 to the right is dropped and XFixo counts eight times over this
  // drag: 5 gives 960 + 40 = 1000. The y always follows the finger, 540 + 160 = 700.
  const Vec3 solto = k.somenteY ? Vec3{960 + 8 * k.xFixo, 700, 0} : Vec3{1200, 700, 0};
  EXPECT_EQ(noDrop[0], solto) << "the handlers see the piece where it was dropped";
  EXPECT_EQ(peca->position(), k.fim);
  EXPECT_EQ(peca->siblingIndex(), static_cast<int>(canvas->childCount()) - 1) << "drawn on top of its siblings";
}

// In order: return home, stay where dropped, vertical only, and vertical with a sideways shift.
// Only the first ends somewhere other than where its handlers saw it.
INSTANTIATE_TEST_SUITE_P(Casos, Arraste,
                         ::testing::Values(CasoArraste{true, false, 0, {960, 540, 0}},
                                           CasoArraste{false, false, 0, {1200, 700, 0}},
                                           CasoArraste{false, true, 0, {960, 700, 0}},
                                           CasoArraste{false, true, 5, {1000, 700, 0}}));

// ------------------------------------------------------------------ DragAndDropUtil

TEST_F(Ajudantes, DragAndDropUtilRegistersItsHomeAndGoesBackOnlyWithAMarker) {
  auto* ctrl = scene->create("controle")->add<engine::DragAndDropCtrl>();
  GameObject* casa = plat::ui::node(canvas, "CasaPeca", {0, 0, 10, 10});
  GameObject* com = &plat::ui::image(canvas, "ComCasa", {-200, 0, 100, 100})->go();
  GameObject* sem = &plat::ui::image(canvas, "SemCasa", {200, 0, 100, 100})->go();
  com->add<engine::DragAndDropUtil>()->PosicaoOriginalObj = casa;
  auto* solta = sem->add<engine::DragAndDropUtil>();
  // The pieces register with the controller once frames run, so the list is read only after this
  // one.
  app.runFrames(1);
  ASSERT_EQ(ctrl->posicoes().size(), 2u);
  EXPECT_EQ(ctrl->posicoes()[0].Nome, "ComCasa");
  // The registered place is relative to the canvas centre, while position() further down gives
  // screen coordinates: the same spot reads (-200, 0) here and (760, 540) there.
  EXPECT_EQ(ctrl->posicoes()[0].Posicao, (Vec3{-200, 0, 0}));

  int enables = 0;
  struct Conta : plat::Component {
    int* n = nullptr;
    void OnEnable() override {
      // The counter is attached only after add returns, so an OnEnable that runs during add finds
      // a null pointer and must skip it.
      if (n) ++*n;
    }
  };
  casa->add<Conta>()->n = &enables;
  enables = 0;
  ASSERT_TRUE(d.dragTo("ComCasa", centro() + Vec2{-200, 300}));
  EXPECT_EQ(com->position(), (Vec3{760, 540, 0}));
  EXPECT_EQ(enables, 1) << "the home marker is switched off and on again";
  EXPECT_TRUE(casa->activeSelf());

  // No marker was given to this piece, so it rests at the drop point: 960 + 300 and 540 - 300.
  ASSERT_TRUE(d.dragTo("SemCasa", centro() + Vec2{300, -300}));
  EXPECT_EQ(sem->position(), (Vec3{1260, 240, 0}));
  EXPECT_FALSE(solta->movimentando());

  plat::clearLog();
  solta->ExecutarFuncao();
  EXPECT_EQ(plat::logLines(), (std::vector<std::string>{"Colidiu", "SemCasa"})) << "the pointer was released on it";
  plat::clearLog();
  // A second, fresh component on the same object has had no pointer release of its own, so it
  // takes the other branch even though the piece was dragged earlier.
  com->add<engine::DragAndDropUtil>()->ExecutarFuncao();
  EXPECT_EQ(plat::logLines(), (std::vector<std::string>{"Nao colidiu", "ComCasa"}));
}

// All the digits after the prefix form the number, so "Resposta12" gives 12 and not 1. A missing
// or non-numeric ending gives -1.
TEST_F(Ajudantes, RetornaPosicaoObjRespReadsTheNumberAfterResposta) {
  struct Caso {
    const char* nome;
    int esperado;
  };
  auto* util = canvas->add<engine::DragAndDropUtil>();
  for (const Caso& k : {Caso{"Resposta12", 12}, Caso{"Resposta3", 3}, Caso{"Resposta", -1}, Caso{"RespostaX", -1}}) {
    GameObject* o = caixa(k.nome, {0, 0, 10, 10});
    EXPECT_EQ(util->RetornaPosicaoObjResp(*o->get<plat::BoxCollider2D>(), 0), k.esperado) << k.nome;
  }
}

// ------------------------------------------------------------------ hit filters

class Filtros : public Ajudantes {
 protected:
  // Screens built to show taps passing through pictures: what covers what is the point.
  plat::testkit::StepCheck::Off offTheseFixtures;
  void SetUp() override {
    Ajudantes::SetUp();
    // A fully opaque, readable 64 by 64 picture: a tap on any part of it should count.
    plat::Picture quadro = plat::Picture::sized(64, 64);
    quadro.readable = true;
    plat::assets().addPicture("quadro", quadro);
    plat::Picture atlas;
    atlas.width = 60;
    atlas.height = 40;
    atlas.textureWidth = 256;
    atlas.textureHeight = 128;
    // The picture is a part of a larger texture: it covers columns 100 to 159 and rows 20 to 59,
    // and the sliced mapping answers in these texture coordinates.
    atlas.rect = {100, 20, 60, 40};
    atlas.border = {20, 10, 20, 10};
    atlas.readable = true;
    atlas.clear = {{100, 20, 20, 40}};  // the left border column is transparent
    plat::assets().addPicture("atlas", atlas);
    // Left without the readable flag, so its pixels cannot be looked up.
    plat::assets().addPicture("trancada", plat::Picture::sized(64, 64));
  }
  void TearDown() override {
    plat::Statics::resetAll();
    Ajudantes::TearDown();
  }
};

TEST_F(Filtros, SimpleMappingReadsThePixelUnderTheFingerAndClampsTheEdge) {
  struct Caso {
    Vec2 local;  // from the element's centre (its pivot)
    Vec2 pixel;
  };
  // The element is 200 by 100. Local (50, -25) is (150, 25) from the corner, so 150/200 and 25/100
  // of 64 give pixel (48, 16). The far corner would give 64, one past the end, and is held at 63.
  const Caso casos[] = {{{-100, -50}, {0, 0}}, {{0, 0}, {32, 32}}, {{100, 50}, {63, 63}}, {{50, -25}, {48, 16}}};
  for (const Caso& k : casos) {
    Vec2 canto{k.local.x + 100, k.local.y + 50};
    EXPECT_EQ(engine::PixelDaImagem("quadro", canto, {200, 100}, false), k.pixel) << k.local.x << "," << k.local.y;
  }
}

// Borders keep their size and only the middle is scaled. At x 150, the 130 units past the left
// border out of 260 become 10 of the 20 middle columns: 100 + 20 + 10 = 130. At x 290, 10 from the
// right edge, the result is 160 - 10 = 150. At 300 it is held at 159.
TEST_F(Filtros, SlicedMappingKeepsTheBordersAndStretchesTheMiddle) {
  struct Caso {
    float lx;
    float coluna;
  };
  // A 300-wide element on a 60-wide picture at tx 100 with borders of 20.
  for (const Caso& k : {Caso{10, 110}, Caso{290, 150}, Caso{150, 130}, Caso{0, 100}, Caso{300, 159}})
    EXPECT_EQ(engine::PixelDaImagem("atlas", {k.lx, 5}, {300, 100}, true).x, k.coluna) << k.lx;
  // Rows work the same way with borders of 10: y 5 gives 20 + 5, y 95 gives 60 - 5, and y 50 falls
  // halfway through the middle, at row 40.
  EXPECT_EQ(engine::PixelDaImagem("atlas", {150, 5}, {300, 100}, true).y, 25);
  EXPECT_EQ(engine::PixelDaImagem("atlas", {150, 95}, {300, 100}, true).y, 55);
  EXPECT_EQ(engine::PixelDaImagem("atlas", {150, 50}, {300, 100}, true).y, 40);
}

TEST_F(Filtros, TapsThroughTransparentPixelsReachWhatLiesBelow) {
  int fundo = 0, botao = 0;
  // Created first, so it lies beneath the cut-out button and receives the taps that the button's
  // filter refuses.
  plat::ui::button(canvas, "Fundo", {0, 0, 600, 300})->onClick.add([&] { ++fundo; });
  auto* b = plat::ui::button(canvas, "Recorte", {0, 0, 300, 100}, "", "atlas");
  b->onClick.add([&] { ++botao; });
  auto* img = b->go().get<plat::Image>();
  img->type = plat::Image::Type::Sliced;
  b->go().add<engine::clicaVazioUIv2>();
  app.runFrames(1);

  ASSERT_TRUE(d.tapAt(centro() + Vec2{-140, 0}));  // lx 10: the transparent left border
  EXPECT_EQ(botao, 0);
  EXPECT_EQ(fundo, 1);
  ASSERT_TRUE(d.tapAt(centro()));
  EXPECT_EQ(botao, 1);

  img->sprite = "quadro";  // swapped at run time: v2 follows it
  img->type = plat::Image::Type::Simple;
  // The point that fell through before now lands on an opaque pixel of the new picture, so the
  // filter must not hold on to the picture it started with.
  ASSERT_TRUE(d.tapAt(centro() + Vec2{-140, 0}));
  EXPECT_EQ(botao, 2);
}

TEST_F(Filtros, UnreadableOrMissingPictureAnswersFalseOnceThenTheWholeRectTakesTaps) {
  int fundo = 0;
  plat::ui::button(canvas, "Fundo", {0, 0, 600, 300})->onClick.add([&] { ++fundo; });
  // Two ways for the lookup to fail: a picture registered without the readable flag, and a name
  // that was never registered.
  for (const char* figura : {"trancada", "sem-figura"}) {
    SCOPED_TRACE(figura);
    int botao = 0;
    auto* b = plat::ui::button(canvas, std::string("Botao-") + figura, {0, 0, 200, 100}, "", figura);
    b->onClick.add([&] { ++botao; });
    b->go().add<engine::clicaVazioUI>();
    app.runFrames(1);
    plat::clearLog();

    ASSERT_TRUE(d.tapAt(centro()));
    EXPECT_EQ(botao, 0) << "false for this tap";
    EXPECT_TRUE(plat::logContains("not readable"));
    app.runFrames(1);
    EXPECT_EQ(b->go().get<engine::clicaVazioUI>(), nullptr) << "the filter removed itself";
    EXPECT_FALSE(b->go().get<plat::Image>()->raycastFilter);
    // Close to the corner of the 200 by 100 button, which shows that the whole rectangle takes
    // taps once the filter is gone.
    ASSERT_TRUE(d.tapAt(centro() + Vec2{95, 45}));
    EXPECT_EQ(botao, 1);
    // The handler refers to this pass's counter, which goes out of scope here. Left active, the
    // button could catch the next pass's refused tap and write to a dead variable.
    b->go().setActive(false);
  }
}

// With NotEqual and reference 1, pixels where the mask wrote 1 are skipped and the rest are drawn.
// The comparison is changed only in the material handed to rendering.
TEST(InverterMascara, DrawsOnlyOutsideTheMask) {
  plat::TestApp app;
  plat::Registry::addScene("m", [](plat::Scene& s) {
    GameObject* c = plat::ui::canvas(s);
    GameObject* o = c->scene()->createUI("Furo", c, {0, 0, 100, 100});
    o->add<engine::InverterMascara>()->material.stencilRef = 1;
  });
  app.load("m");
  auto* img = app.eng().find("Furo")->get<engine::InverterMascara>();
  EXPECT_EQ(img->materialForRendering().stencilComp, plat::CompareFunction::NotEqual);
  EXPECT_EQ(img->materialForRendering().stencilRef, 1);
  EXPECT_EQ(img->material.stencilComp, plat::CompareFunction::Always) << "its own material is left as it is";
  plat::Registry::clear();
}

}  // namespace
