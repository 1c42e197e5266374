// The small scene behaviours: countdown, layouts on given screens, click sound, dance, the effects
// sound and the screen-rectangle test of uteis.
#include "engine/comportamentos.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/uteis.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_build.h"

using namespace engine;

namespace {

// Each test assigns monta, calls abre() and then drives app by frames or seconds. The order
// matters: the "Cena" builder registered in SetUp creates the canvas and then runs monta while the
// scene loads, so canvas is null until then and a monta assigned after abre() has no effect on
// that scene.
class ComportamentosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Registry::addScene("Cena", [this](plat::Scene& s) {
      canvas = plat::ui::canvas(s);
      if (monta) monta(s);
    });
    plat::Registry::addScene("menuLogado", [](plat::Scene& s) { s.create("controleBase"); });
  }
  // The "Cena" builder captures this, so it has to leave the global registry before the fixture is
  // destroyed.
  void TearDown() override { plat::Registry::clear(); }
  void abre() {
    app.load("Cena");
    app.runFrames(1);
  }
  // Adds each comparison as 0 or 1. Counting Play events in the log shows how often a clip was
  // started, which asking the source whether it is playing cannot tell.
  int vezesQueTocou(const std::string& clip) const {
    int n = 0;
    for (const auto& e : plat::audioLog()) n += e.source == "Efeitos_Audio" && e.clip == clip && e.kind == plat::AudioEvent::Play;
    return n;
  }

  plat::TestApp app;
  plat::GameObject* canvas = nullptr;
  std::function<void(plat::Scene&)> monta;
};

// ------------------------------------------------------------------ countdown

class CronometroTest : public ComportamentosTest {
 protected:
  // With comVoltar false no BT_Voltar exists in the scene and voltar stays null, so such a test
  // must not touch it. The start mark is read after abre(), once the first frame has run.
  void montaRelogio(bool comVoltar) {
    monta = [this, comVoltar](plat::Scene& s) {
      if (comVoltar) voltar = plat::ui::button(canvas, "BT_Voltar", {0, 0, 100, 50}, "<");
      relogio = s.create("Relogio")->add<Extra_Cronometro>();
      relogio->Tempo = 3;
      relogio->IniciaAutomaticamente = true;
      relogio->campoTexto = plat::ui::text(canvas, "Tempo", {0, 200, 100, 50}, "");
      relogio->executaQuandoAcaba.add([this] { fimEm = plat::engine().time(); });
    };
    abre();
    inicio = app.eng().time();
  }
  std::string mostrado() const { return relogio->campoTexto->text; }
  // Runs until `segundos` after the start.
  void ate(double segundos) { app.runUntil([&] { return app.eng().time() >= inicio + segundos - 1e-9; }, 30); }

  Extra_Cronometro* relogio = nullptr;
  plat::Button* voltar = nullptr;
  // Zero point for ate(), whose arguments are absolute: ate(1.5) followed by ate(4.5) runs three
  // more seconds, not four and a half.
  double inicio = 0;
  // Negative means the end event has not fired; the tests check for that with fimEm < 0.
  double fimEm = -1;
};

// Six seconds is well past the end of a count from 3, so a clock that ran in spite of the missing
// button would show another number and set fimEm.
TEST_F(CronometroTest, WithoutBtVoltarItHoldsAtTheStart) {
  montaRelogio(false);
  ate(6);
  EXPECT_EQ(mostrado(), "3");
  EXPECT_LT(fimEm, 0);
  EXPECT_TRUE(relogio->Pausa);
}

TEST_F(CronometroTest, CountsDownOneASecondAndHoldsWhileBtVoltarIsOff) {
  montaRelogio(true);
  std::vector<std::string> visto;
  // Samples fall in the middle of each second, away from the ticks, so a frame more or less does
  // not change the number read.
  for (double t : {0.5, 1.5, 2.5, 3.5}) {
    ate(t);
    visto.push_back(mostrado());
  }
  EXPECT_EQ(visto, (std::vector<std::string>{"3", "2", "1", "0"}));
  // Reaching 0 is not the end: 0 stays up for a full second, so a Tempo of 3 fires the event at
  // about 4 s. The checks at 3.95 and 4.05 enclose that moment.
  ate(3.95);
  EXPECT_LT(fimEm, 0);
  ate(4.05);
  EXPECT_NEAR(fimEm - inicio, 4, 0.03);
  EXPECT_EQ(mostrado(), "0");

  // Held for two ticks while BT_Voltar is not interactable; Inicia starts again from Tempo.
  relogio->Inicia();
  // Inicia() knows nothing of the fixture's marks, so both are reset by hand; otherwise ate()
  // would measure from the first run and fimEm would still hold its end.
  inicio = app.eng().time();
  fimEm = -1;
  ate(1.5);
  EXPECT_EQ(mostrado(), "2");
  voltar->interactable = false;
  // The ticks due at 2 s and 3 s both fall in this stretch and are lost, not made up later: after
  // the button returns, the tick at 4 s takes 2 to 1.
  ate(3.5);
  EXPECT_EQ(mostrado(), "2");
  voltar->interactable = true;
  ate(4.5);
  EXPECT_EQ(mostrado(), "1");
}

// Paused at 1.5 s with 2 showing, the clock skips the ticks at 2, 3 and 4 s. Released at 4.5 s, it
// drops to 1 by 5.5 s. After Para() the number stays and the end event does not fire.
TEST_F(CronometroTest, PauseHoldsUntilReleasedAndParaStops) {
  montaRelogio(true);
  ate(1.5);
  relogio->Pause(true);
  ate(4.5);
  EXPECT_EQ(mostrado(), "2");  // the automatic test does not undo the pause
  relogio->Pause(false);
  ate(5.5);
  EXPECT_EQ(mostrado(), "1");
  relogio->Para();
  ate(9);
  EXPECT_EQ(mostrado(), "1");
  EXPECT_LT(fimEm, 0);
}

// ------------------------------------------------------------------ layout

TEST_F(ComportamentosTest, LayoutsFollowTheScreen) {
  plat::Input::setScreenSize(1920, 1080);
  AjusteResolucao2D* ajuste = nullptr;
  AdaptaScrollview* rolagem = nullptr;
  monta = [&](plat::Scene& s) {
    plat::GameObject* cam = s.create("Camera");
    cam->add<plat::Camera>();
    ajuste = cam->add<AjusteResolucao2D>();
    // A at y 100 and B at y -100 are 200 apart, the distance expected in the log below.
    plat::GameObject* a = plat::ui::node(canvas, "A", {0, 100, 10, 10});
    plat::GameObject* b = plat::ui::node(canvas, "B", {0, -100, 10, 10});
    plat::GameObject* lista = plat::ui::node(canvas, "Lista", {0, 0, 100, 100});
    lista->tf().anchorMin = {0, 0};
    lista->tf().anchorMax = {1, 1};
    rolagem = lista->add<AdaptaScrollview>();
    rolagem->elementA = a;
    rolagem->elementB = b;
  };
  abre();
  app.runFrames(2);
  EXPECT_FLOAT_EQ(plat::engine().find("Camera")->get<plat::Camera>()->orthographicSize, 3.6f);
  plat::GameObject* lista = plat::engine().find("Lista");
  const plat::Transform& t = lista->tf();
  // Rebuilds the lower left offset from position, size and pivot. With anchors stretched from {0,
  // 0} to {1, 1} this is how far that corner sits from the parent's: 792 up, which leaves 1080 -
  // 792 = 288 of height with the top edge unmoved.
  const plat::Vec2 offsetMin = lista->anchoredPosition() - plat::Vec2{t.sizeDelta.x * t.pivot.x, t.sizeDelta.y * t.pivot.y};
  EXPECT_EQ(offsetMin, (plat::Vec2{0, 792}));
  EXPECT_EQ(lista->rectSize(), (plat::Vec2{1920, 1080 - 792}));
  // Reading ajuste here only keeps the compiler from reporting a variable that is set and not
  // used.
  EXPECT_TRUE(plat::logContains("Distance: 200"));
  (void)ajuste;
}

TEST_F(ComportamentosTest, EscalaParaTelaHalvesOnAHalfSizeScreenAndAlinhaHangsFromTheTop) {
  // At 621 high escalaY() is 0.5, so position and size are halved on the root and its active
  // child: {200, 100} becomes {100, 50} and 400 by 300 becomes 200 by 150.
  plat::Input::setScreenSize(1104, 621);
  monta = [&](plat::Scene&) {
    plat::GameObject* raiz = plat::ui::node(canvas, "Raiz", {200, 100, 400, 300});
    plat::ui::node(raiz, "Filho", {50, -40, 120, 60});
    plat::ui::node(raiz, "Desligado", {50, -40, 120, 60})->setActive(false);
    raiz->add<escalaParaTela>();
    plat::ui::node(canvas, "Topo", {0, 0, 100, 80})->add<Alinha>();
  };
  abre();
  plat::GameObject* raiz = plat::engine().find("Raiz");
  EXPECT_EQ(raiz->anchoredPosition(), (plat::Vec2{100, 50}));
  EXPECT_EQ(raiz->sizeDelta(), (plat::Vec2{200, 150}));
  EXPECT_EQ(raiz->findChild("Filho")->sizeDelta(), (plat::Vec2{60, 30}));
  EXPECT_EQ(raiz->findChild("Filho")->anchoredPosition(), (plat::Vec2{25, -20}));
  // A child that was inactive when the scene opened is passed over and keeps its 120 by 60.
  EXPECT_EQ(raiz->findChild("Desligado")->sizeDelta(), (plat::Vec2{120, 60}));
  EXPECT_FLOAT_EQ(raiz->get<escalaParaTela>()->escalaY(), 0.5f);
  // Topo is 80 high, so its centre lies 40 below the top edge when it touches it: 621 - 40 = 581.
  EXPECT_FLOAT_EQ(plat::engine().find("Topo")->position().y, 621 - 40);
}

// ------------------------------------------------------------------ sounds

TEST_F(ComportamentosTest, TocarSomReplacesTheEffectsClipAndNeedsItsSource) {
  // Emptied so that the one line counted next can only come from the call without a source.
  plat::clearLog();
  uteis::TocarSom(plat::AudioClip::ofLength("Sons/a", 2));  // no scene yet
  EXPECT_EQ(plat::logLines().size(), 1u);
  monta = [](plat::Scene& s) { s.create("Efeitos_Audio")->add<plat::AudioSource>()->playOnAwake = false; };
  abre();
  auto* fonte = plat::engine().find("Efeitos_Audio")->get<plat::AudioSource>();
  uteis::TocarSom(plat::AudioClip::ofLength("Sons/a", 2));
  // Clip a lasts 2 s and is still sounding here, so the next call has to replace a running clip.
  app.advance(0.5);
  uteis::TocarSom(plat::AudioClip::ofLength("Sons/b", 2));
  EXPECT_EQ(fonte->clip.name(), "Sons/b");
  app.runFrames(1);
  EXPECT_TRUE(fonte->isPlaying());
  // Near zero shows that clip b began from its start and did not take over the 0.5 s already
  // played.
  EXPECT_LT(fonte->time(), 0.1);
  EXPECT_EQ(vezesQueTocou("Sons/a"), 1);
  EXPECT_EQ(vezesQueTocou("Sons/b"), 1);
  tocaSom::Play("PULO");  // statics never set: nothing plays, nothing breaks
}

TEST_F(ComportamentosTest, ClickSoundAtMostOnceInTwoTenthsOfASecond) {
  monta = [](plat::Scene& s) {
    s.create("Efeitos_Audio")->add<plat::AudioSource>()->playOnAwake = false;
    // The clip lasts 0.05 s and is over before the second click, so that click is silent because
    // of the time limit and not because the sound is still playing.
    s.create("Som")->add<somQuandoClica>()->audio = plat::AudioClip::ofLength("Sons/clique", 0.05);
  };
  abre();
  auto aperta = [&] {
    // The scene has no button under {50, 50}; the sound answers a click anywhere.
    plat::eventSystem().click({50, 50});
    app.runFrames(1);
  };
  aperta();
  app.advance(0.08);
  aperta();  // 0.1 s after the first
  EXPECT_EQ(vezesQueTocou("Sons/clique"), 1);
  app.advance(0.28);
  aperta();  // 0.3 s after the second
  EXPECT_EQ(vezesQueTocou("Sons/clique"), 2);
}

// ------------------------------------------------------------------ small behaviours

TEST_F(ComportamentosTest, DanceHopsThroughItsTwentyHeights) {
  danca* d = nullptr;
  monta = [&](plat::Scene& s) {
    plat::GameObject* o = s.create("Dancarino");
    o->setLocalPosition({1, 2, 0});
    d = o->add<danca>();
    d->temPulinho = false;
  };
  abre();
  plat::GameObject* o = plat::engine().find("Dancarino");
  const double t0 = app.eng().time() - 0.02;  // the dance began in the start pass of the last frame
  std::vector<float> alturas;
  for (int i = 1; i <= 20; ++i) {
    // The height changes every 0.3 s, and each sample is taken 0.01 s after a change: the first at
    // t0 + 0.31, the last at t0 + 6.01.
    app.runUntil([&] { return app.eng().time() >= t0 + 0.3 * i + 0.01; }, 10);
    // Subtracting the starting height 2 leaves small float errors, and the vectors are compared
    // exactly, so each value is rounded to hundredths first.
    alturas.push_back(std::round((o->localPosition().y - 2) * 100) / 100);
  }
  EXPECT_EQ(alturas, danca::alturas());
  EXPECT_EQ(o->localPosition().x, 1);
}

TEST_F(ComportamentosTest, SmallBehavioursDoWhatTheirTableSays) {
  monta = [&](plat::Scene& s) {
    plat::GameObject* alvo = s.create("Alvo");
    plat::GameObject* fade = plat::ui::node(canvas, "Fade", {0, 0, 10, 10});
    fade->add<plat::RawImage>();
    fade->add<removeObjeto>()->alvo = alvo;
    plat::GameObject* start = s.create("BTStart");
    plat::Image* img = plat::ui::image(canvas, "Bloqueio", {0, 0, 10, 10});
    auto* b = img->gameObject()->add<bloqueiaSeStartExisir>();
    b->BTStart = start;
    s.create("Nuvem")->add<animaNuvem>();
    s.create("Roda")->add<roda>();
    s.create("Move")->add<moveObjetos>();
    plat::ui::panel(canvas, "pnlFundoAjuda");
    s.create("Ajuda")->add<botaoAjuda>();
  };
  abre();
  app.runFrames(1);
  EXPECT_TRUE(plat::engine().find("Alvo"));
  // The target survived while the fade was visible; one frame at alpha 0 removes it.
  plat::engine().find("Fade")->get<plat::RawImage>()->setAlpha(0);
  app.runFrames(1);
  EXPECT_FALSE(plat::engine().find("Alvo"));

  auto* bloqueio = plat::engine().find("Bloqueio")->get<plat::Image>();
  // The image is off while BTStart is active and comes on in the frame after BTStart is switched
  // off.
  EXPECT_FALSE(bloqueio->enabled());
  plat::engine().find("BTStart")->setActive(false);
  app.runFrames(1);
  EXPECT_TRUE(bloqueio->enabled());
  EXPECT_FLOAT_EQ(plat::engine().find("Nuvem")->localEuler().y, 10);
  // Comparing with an earlier angle makes the check independent of how many frames have already
  // run.
  const float giro = plat::engine().find("Roda")->localEuler().y;
  app.runFrames(2);
  EXPECT_FLOAT_EQ(plat::engine().find("Roda")->localEuler().y, giro + 2);  // 1 degree a frame
  EXPECT_EQ(plat::engine().find("Move")->position(), (plat::Vec3{1200, 300, 0}));
  plat::engine().find("Ajuda")->get<botaoAjuda>()->fechaTela();
  // The panel can no longer be found straight after fechaTela(), with no frame run in between.
  EXPECT_FALSE(plat::engine().find("pnlFundoAjuda"));

  plat::engine().find("Ajuda")->add<VoltarBonus>()->voltarBonus();
  // The change of scene needs a frame to take effect, and menuLogado must be registered, which
  // SetUp does.
  app.runFrames(1);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"menuLogado"}));
}

TEST_F(ComportamentosTest, ColidiuTurnsThePointOverAndUsesItsOwnRectangle) {
  plat::Input::setScreenSize(1000, 800);
  monta = [&](plat::Scene&) { plat::ui::node(canvas, "Alvo", {-300, 200, 100, 50}); };
  abre();
  plat::GameObject* alvo = plat::engine().find("Alvo");  // centre at (200, 600) on screen
  // The canvas centre is (500, 400), so the node's centre is (200, 600). Turned over, y is 800 -
  // 600 = 200, and taking off half the size gives the corner (150, 175). The rectangle covers y
  // 175 to 225, which holds 180 but not 620.
  EXPECT_EQ(uteis::RectTransformToScreenSpace(*alvo), (plat::Rect{150, 175, 100, 50}));
  EXPECT_TRUE(uteis::Colidiu(*alvo, {160, 620}));   // turned over: (160, 180)
  EXPECT_FALSE(uteis::Colidiu(*alvo, {160, 180}));  // turned over: (160, 620)
}

// The button's state pictures appear on its parent, Moldura, which also changes size with each
// picture: from 300 by 300 to 64 by 64 under the pointer.
TEST_F(ComportamentosTest, ButtonPicturesOnTheParentFollowThePointer) {
  monta = [&](plat::Scene&) {
    plat::Image* moldura = plat::ui::image(canvas, "Moldura", {0, 0, 300, 300}, "Imagens/sample/fundo");
    plat::Button* b = plat::ui::button(moldura->gameObject(), "Botao", {0, 0, 100, 100}, "", "Imagens/sample/ouvir");
    b->spriteState.highlightedSprite = "Imagens/sample/certo";
    b->spriteState.pressedSprite = "Imagens/sample/estrela";
    b->gameObject()->add<tiraFocoBotao>();
  };
  abre();
  plat::Image* moldura = plat::engine().find("Moldura")->get<plat::Image>();
  plat::eventSystem().pointerMove({960, 540});
  app.runFrames(1);
  EXPECT_EQ(moldura->sprite, "Imagens/sample/certo");
  EXPECT_EQ(plat::engine().find("Moldura")->sizeDelta(), (plat::Vec2{64, 64}));
  plat::eventSystem().pointerDown({960, 540});
  app.runFrames(1);
  EXPECT_EQ(moldura->sprite, "Imagens/sample/estrela");
  plat::eventSystem().pointerUp({960, 540});
  // Released over the button, the pointer would still highlight it, so it is moved away to reach
  // the resting state.
  plat::eventSystem().pointerMove({10, 10});
  app.runFrames(2);
  // At rest the parent shows the button's own picture and does not get its first one, fundo, back.
  EXPECT_EQ(moldura->sprite, "Imagens/sample/ouvir");
  EXPECT_EQ(plat::engine().find("Moldura")->sizeDelta(), (plat::Vec2{128, 128}));
  // Pressing a button would normally leave it selected; here the selection has been dropped.
  EXPECT_EQ(plat::eventSystem().selected(), nullptr);
}

}  // namespace
