// The listen-and-drag screens of challenge 4, played by a person: audio buttons, drops judged on the
// jump home from any collider, the shared drag flag of CHA_ORVI4_4_6, the audio cover of
// CHA_ORVI_4_4_7, and the drops made after a screen is decided.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "activities/kit/camada.h"
#include "activities/orvik1/tests/support/arraste_cena.h"
#include "activities/orvik4/escuta_arrasta.h"
#include "activities/orvik4/tests/support/cadeia.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace {

using orvik1::teste::tocou;

const std::array<std::string, 8> kPalavras{"cat", "dog", "sun", "hat", "pen", "cup", "box", "bed"};

plat::GameObject* colisor(plat::GameObject* o) {
  o->add<plat::BoxCollider2D>()->isTrigger = true;
  return o;
}
// As the challenge scenes lay them: the pieces meet the zones, never each other.
constexpr int kPecas = 11;
plat::GameObject* peca(plat::GameObject* o) {
  o->setLayer(kPecas);
  kit::camadaEncontra(kPecas, {0});
  return colisor(o);
}

// The screen's clips ("acerto" 1.0 s, "erro" 0.3 s), source, blocker marker "tEspera" and successor
// "tProximo"; an untagged collider "x".
template <class T>
T* tela(plat::Scene& s, const std::string& nome) {
  plat::GameObject* c = plat::ui::canvas(s);
  plat::GameObject* o = plat::ui::node(c, nome, {0, 0, 1600, 900});
  auto* t = o->add<T>();
  t->somAcerto = plat::AudioClip::ofLength("acerto", 1.0);
  t->somErro = plat::AudioClip::ofLength("erro", 0.3);
  t->tocaAudio = o->add<plat::AudioSource>();
  t->tocaAudio->playOnAwake = false;
  plat::GameObject* espera = plat::ui::node(o, "tEspera", {790, 440, 4, 4});
  espera->setActive(false);
  t->fundoEspera = espera;
  plat::GameObject* prox = plat::ui::node(c, "tProximo", {0, 0, 4, 4});
  prox->setActive(false);
  t->proximoGame = prox;
  plat::ui::node(o, "vazio", {-750, -420, 4, 4});  // a point over nothing
  plat::Image* x = plat::ui::image(o, "x", {700, -50, 100, 100});
  x->raycastTarget = false;
  colisor(&x->go());
  return t;
}

// Audio buttons "audio1"-"audio5", zones "acerto1"-"acerto5" (images off), pictures "img1"-"img5".
void cena46(plat::Scene& s) {
  auto* t = tela<orvik4::CHA_ORVI4_4_6>(s, "Game10");
  plat::GameObject* o = t->gameObject();
  for (int n = 1; n <= 5; ++n) {
    const std::string k = std::to_string(n);
    const float x = -600.0f + 300 * static_cast<float>(n - 1);
    plat::ui::button(o, "audio" + k, {x, 400, 120, 60}, "audio " + k)->onClick.add([t, n] { t->setaIdAudio(n); });
    plat::Image* z = plat::ui::image(o, "acerto" + k, {x, 150, 150, 150});
    z->raycastTarget = false;
    z->setEnabled(false);
    z->go().setTag("colisor");
    colisor(&z->go());
    plat::Image* img = plat::ui::image(o, "img" + k, {x, -250, 100, 100});
    peca(&img->go());
    auto* p = img->go().add<orvik4::CHA_ORVI4_4_6Drag>();
    p->idNegocio = n;
    p->scriptPrincipal = t->handle<orvik4::CHA_ORVI4_4_6>();
    t->objs.push_back(&img->go());
  }
}

// Audio buttons "audio1"-"audio4" under the cover "blockAudios"; zones named after the eight words
// (tagged "colisor", each with a text child that is off) and the word pieces.
void cena47(plat::Scene& s) {
  auto* t = tela<orvik4::CHA_ORVI_4_4_7>(s, "Game11");
  plat::GameObject* o = t->gameObject();
  for (int n = 1; n <= 4; ++n)
    plat::ui::button(o, "audio" + std::to_string(n), {-600.0f + 300 * static_cast<float>(n - 1), 400, 120, 60})
        ->onClick.add([t, n] { t->setaIdAudio(n); });
  t->blockAudios = plat::ui::node(o, "blockAudios", {-150, 480, 4, 4});
  for (size_t i = 0; i < kPalavras.size(); ++i) {
    const float x = -700.0f + 200 * static_cast<float>(i);
    plat::Image* z = plat::ui::image(o, kPalavras[i], {x, 150, 150, 150});
    z->raycastTarget = false;
    z->go().setTag("colisor");
    colisor(&z->go());
    plat::ui::text(&z->go(), "palavra", {0, 0, 150, 40}, kPalavras[i])->setEnabled(false);
    plat::Image* p = plat::ui::image(o, kPalavras[i], {x, -250, 100, 100});
    peca(&p->go());
    auto* d = p->go().add<orvik4::CHA_ORVI_4_4_7Drag>();
    d->scriptPrincipal = t->handle<orvik4::CHA_ORVI_4_4_7>();
    t->objs.push_back(&p->go());
  }
}

struct EscutaArrasta : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  std::string raiz;

  void abre(plat::SceneBuilder b, const std::string& tela) {
    raiz = "Canvas/" + tela;
    plat::prefs().setInt("acertosCalc", 3);
    plat::prefs().setInt("errosCalc", 1);
    plat::Registry::addScene("E", std::move(b));
    app.load("E");
    app.runFrames(2);
    plat::clearAudioLog();
  }
  void TearDown() override { plat::Registry::clear(); }

  plat::GameObject* o(const std::string& n) { return app.eng().find(n.empty() ? raiz : raiz + "/" + n); }
  // The zone or the piece of that name (pieces come after the zones among the children).
  plat::GameObject* filho(const std::string& n, bool peca) {
    plat::GameObject* achado = nullptr;
    plat::GameObject* t = o("");
    for (plat::GameObject* c : t ? t->children() : std::vector<plat::GameObject*>{})
      if (c->name() == n && (peca ? !c->compareTag("colisor") : c->compareTag("colisor"))) achado = c;
    return achado;
  }
  bool espera() { return o("tEspera") != nullptr; }
  plat::Vec2 vazio() { return d.screenPoint(o("vazio")); }
  // A point past the zone on the line from the piece through it (over nothing).
  plat::Vec2 alem(plat::GameObject* peca, plat::GameObject* zona) {
    return plat::Vec2::lerp(d.screenPoint(peca), d.screenPoint(zona), 1.45f);
  }
  bool proximo() { return app.eng().find("Canvas/tProximo") != nullptr; }
  int h() { return plat::prefs().getInt("acertosCalc"); }
  int e() { return plat::prefs().getInt("errosCalc"); }
  bool interativo(const std::string& n) { return o(n)->get<plat::Button>()->isInteractable(); }

  void solta(plat::GameObject* peca, plat::GameObject* alvo) { orvik1::teste::solta(app, d, peca, alvo); }
  // CHA_ORVI4_4_6: audio n, then picture p onto zone z.
  void joga(int n, int p, int z) {
    ASSERT_TRUE(d.tap(raiz + "/audio" + std::to_string(n)));
    solta(o("img" + std::to_string(p)), o("acerto" + std::to_string(z)));
  }
  void palavra(const std::string& peca, const std::string& zona) { solta(filho(peca, true), filho(zona, false)); }
  // A press on the piece and a drag to `ate`, still held.
  plat::Vec2 pega(plat::GameObject* peca, plat::Vec2 ate) {
    auto& es = plat::eventSystem();
    const plat::Vec2 a = d.screenPoint(peca);
    es.pointerDown(a);
    app.runFrames(1);
    for (int k = 1; k <= 6; ++k) {
      es.pointerMove(plat::Vec2::lerp(a, ate, static_cast<float>(k) / 6));
      app.runFrames(1);
    }
    return ate;
  }
  void larga(plat::Vec2 em) {
    plat::eventSystem().pointerUp(em);
    app.runFrames(2);
  }
};

TEST_F(EscutaArrasta, PictureFollowsItsOwnAudio) {
  abre(&cena46, "Game10");
  EXPECT_EQ(h(), 3) << "the set-up leaves the chain counters alone";
  solta(o("img1"), o("acerto1"));  // before any audio press
  EXPECT_EQ(tocou("erro"), 1);
  app.advance(0.4);
  joga(2, 1, 1);                   // the right zone after another audio
  EXPECT_EQ(tocou("erro"), 2);
  EXPECT_FALSE(o("acerto1")->get<plat::Image>()->enabled());
  app.advance(1.6);
  joga(1, 1, 1);
  EXPECT_EQ(tocou("acerto"), 1);
  EXPECT_TRUE(espera());
  EXPECT_TRUE(o("acerto1")->get<plat::Image>()->enabled()) << "the picture shows in its zone";
  EXPECT_FALSE(o("img1")->get<plat::Image>()->enabled()) << "the dragged picture vanishes";
  app.advance(1.6);
  EXPECT_FALSE(interativo("audio1")) << "locked for good once placed";
  EXPECT_TRUE(interativo("audio2"));
  EXPECT_EQ(e(), 1);
  EXPECT_EQ(h(), 3);
}

TEST_F(EscutaArrasta, AudioPressBlocksForOneAndAHalfSeconds) {
  abre(&cena46, "Game10");
  ASSERT_TRUE(d.tap(raiz + "/audio3"));
  EXPECT_TRUE(espera());
  EXPECT_FALSE(interativo("audio3"));
  app.advance(1.4);
  EXPECT_TRUE(espera());
  d.tap(raiz + "/audio3");  // locked: no second press, so no longer block
  app.advance(0.15);
  EXPECT_FALSE(espera());
  EXPECT_TRUE(interativo("audio3"));
}

TEST_F(EscutaArrasta, FifthRightDropWinsOneSecondLater) {
  abre(&cena46, "Game10");
  for (int n = 1; n <= 5; ++n) {
    joga(n, n, n);
    EXPECT_EQ(h(), n == 5 ? 4 : 3);
    if (n < 5) app.advance(1.6);
  }
  app.advance(0.9);
  EXPECT_FALSE(proximo());
  app.advance(0.15);
  EXPECT_TRUE(proximo());
  EXPECT_FALSE(espera());
  EXPECT_EQ(o(""), nullptr) << "the screen is hidden";
  EXPECT_EQ(e(), 1);
}

TEST_F(EscutaArrasta, ThirdWrongDropLosesOneSecondLater) {
  struct Caso {
    plat::SceneBuilder cena;
    std::string tela, peca, zona;
  };
  for (const Caso& c : {Caso{&cena46, "Game10", "img1", "acerto2"}, Caso{&cena47, "Game11", "cat", "dog"}}) {
    SCOPED_TRACE(c.tela);
    abre(c.cena, c.tela);
    for (int k = 1; k <= 3; ++k) {
      solta(filho(c.peca, true), filho(c.zona, false));
      EXPECT_EQ(tocou("erro"), k);
      EXPECT_FALSE(espera()) << "a wrong drop does not block";
      EXPECT_EQ(e(), k == 3 ? 2 : 1);
    }
    app.advance(0.9);
    EXPECT_FALSE(proximo());
    app.advance(0.15);
    EXPECT_TRUE(proximo());
    EXPECT_EQ(h(), 3);
    TearDown();
  }
}

// Released outside every zone: home, nothing judged. Leaving a collider of another tag on the way
// home: wrong.
TEST_F(EscutaArrasta, EmptyDropsAndOtherColliders) {
  abre(&cena46, "Game10");
  const plat::Vec3 casa = o("img2")->position();
  larga(pega(o("img2"), vazio()));
  larga(pega(o("img2"), alem(o("img2"), o("acerto4"))));  // across a zone, out
  EXPECT_EQ(o("img2")->position(), casa);
  EXPECT_EQ(tocou("erro") + tocou("acerto"), 0);
  solta(o("img2"), o("x"));
  EXPECT_EQ(tocou("erro"), 1);
  TearDown();
  abre(&cena47, "Game11");
  larga(pega(filho("cat", true), d.screenPoint(filho("dog", false))));
  EXPECT_EQ(tocou("erro"), 1);
  larga(pega(filho("cat", true), vazio()));
  larga(pega(filho("cat", true), alem(filho("cat", true), filho("hat", false))));
  EXPECT_EQ(tocou("erro"), 1) << "zones crossed during the drag are not judged";
  solta(filho("cat", true), o("x"));
  EXPECT_EQ(tocou("erro"), 2);
}

// While any picture is dragged no exit is judged; a picture switched off or destroyed mid-drag, or
// a flag left set before the screen, does not stop later judging.
TEST_F(EscutaArrasta, SharedDragFlag) {
  orvik4::EstaticoGame10_12::arrastando = true;
  abre(&cena46, "Game10");
  EXPECT_FALSE(orvik4::EstaticoGame10_12::arrastando) << "cleared at the set-up";
  const plat::Vec2 em = pega(o("img1"), vazio());
  o("img3")->setPosition(o("x")->position());  // another piece enters and leaves a collider
  app.runFrames(2);
  o("img3")->setPosition(o("x")->position() + plat::Vec3{0, 300, 0});
  app.runFrames(2);
  larga(em);
  EXPECT_EQ(tocou("erro"), 0);
  // Switched off mid-drag (a hand-over), then destroyed mid-drag.
  pega(o("img1"), vazio());
  o("img1")->setActive(false);
  larga(vazio());
  EXPECT_FALSE(orvik4::EstaticoGame10_12::arrastando);
  joga(2, 2, 2);
  EXPECT_EQ(tocou("acerto"), 1);
  app.advance(1.6);
  pega(o("img4"), vazio());
  app.eng().destroy(o("img4"));
  larga(vazio());
  joga(3, 3, 3);
  EXPECT_EQ(tocou("acerto"), 2);
}

TEST_F(EscutaArrasta, AudioCoverLiftsAfterEvenRightDrops) {
  abre(&cena47, "Game11");
  const plat::Obj capa = o("blockAudios")->handle();
  for (size_t i = 0; i < kPalavras.size(); ++i) {
    capa->setActive(true);  // the scene's wiring shows it again
    palavra(kPalavras[i], kPalavras[i]);
    const int n = static_cast<int>(i) + 1;
    EXPECT_EQ(!capa->activeSelf(), n == 2 || n == 4 || n == 6) << n;
    EXPECT_EQ(filho(kPalavras[i], true)->activeSelf(), false) << "the piece is hidden";
    EXPECT_TRUE(filho(kPalavras[i], false)->getInChildren<plat::Text>(true)->enabled()) << "the word shows";
    EXPECT_EQ(h(), n == 8 ? 4 : 3);
  }
  EXPECT_EQ(tocou("acerto"), 8);
  app.advance(0.9);
  EXPECT_FALSE(proximo());
  app.advance(0.15);
  EXPECT_TRUE(proximo());
}

// Once decided, drops change neither counter and start no second hand-over.
TEST_F(EscutaArrasta, DropsAfterTheVerdictCountNothing) {
  abre(&cena46, "Game10");
  for (int n = 1; n <= 4; ++n) joga(n, n, n);
  for (int k = 0; k < 3; ++k) solta(o("img5"), o("acerto1"));
  ASSERT_EQ(e(), 2);
  joga(5, 5, 5);  // the fifth right drop, in the 1 s wait
  app.advance(1.5);
  EXPECT_EQ(h(), 3);
  EXPECT_EQ(e(), 2);
  EXPECT_TRUE(proximo());
}

// A piece without its screen, or an audio button the screen cannot find by its name: one log line,
// and nothing is judged.
TEST_F(EscutaArrasta, MissingObjectsAreOneLogLineAndNothingIsJudged) {
  struct Caso {
    std::string nome;
    plat::SceneBuilder cena;
    std::string tela;
    std::function<void(EscutaArrasta&)> joga;
    std::string linha;
  };
  const std::vector<Caso> casos = {
      {"a picture without its screen", &cena46, "Game10",
       [](EscutaArrasta& t) {
         t.o("img1")->get<orvik4::CHA_ORVI4_4_6Drag>()->scriptPrincipal = {};
         t.joga(1, 1, 1);
       },
       "CHA_ORVI4_4_6Drag \"img1\": no screen; the drop is not judged"},
      {"a word without its screen", &cena47, "Game11",
       [](EscutaArrasta& t) {
         t.filho("cat", true)->get<orvik4::CHA_ORVI_4_4_7Drag>()->scriptPrincipal = {};
         t.palavra("cat", "cat");
       },
       "CHA_ORVI_4_4_7Drag \"cat\": no screen; the drop is not judged"},
      {"an audio button under another name", &cena46, "Game10",
       [](EscutaArrasta& t) {
         t.o("audio2")->setName("som2");
         ASSERT_TRUE(t.d.tap(t.raiz + "/som2"));
         EXPECT_TRUE(t.espera()) << "the press still blocks";
         t.app.advance(1.6);
         EXPECT_FALSE(t.espera());
       },
       "CHA_ORVI4_4_6: no object \"audio2\""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    abre(k.cena, k.tela);
    plat::clearLog();
    k.joga(*this);
    app.advance(1.1);
    EXPECT_EQ(fx::linhas(k.linha), 1);
    EXPECT_EQ(tocou("acerto") + tocou("erro"), 0);
    EXPECT_EQ(h(), 3);
    EXPECT_EQ(e(), 1);
    EXPECT_FALSE(proximo());
    TearDown();
  }
}

}  // namespace
