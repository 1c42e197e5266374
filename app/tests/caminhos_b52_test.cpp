// Book 52's brush screens and unit 6's opener on their shipped chains, played past their opening and
// read in the drawn frame: each brush shows its paint, and what it belongs with shows the same
// paint; the brush of that paint makes the pair, another brush does not; the opener's pictures keep
// moving through its long closing animation.
#include <gtest/gtest.h>

#include <string>

#include "activities/orvik2-3/escuta_par.h"
#include "app/tests/support/caminhos.h"
#include "platform/front/frame_check.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace {

namespace tk = plat::testkit;
using Caminhos = testes::Caminhos;

struct TelaDePincel {
  const char* cena;
  const char* tela;
  bool pedeNoSom;  // the brush must match the word heard: the sound button shows its paint
};

const TelaDePincel kTelas[] = {
    {"CHALLENGE_52_3", "CHA_Orvi2_3_6", false},
    {"CHALLENGE_52_5", "CHA_Orvi2_5_8", false},
    {"CHALLENGE_52_6", "CHA_Orvi2_6_9", true},
};

TEST_F(Caminhos, EachBrushShowsThePaintOfWhatItBelongsWithAndOnlyThatPaintMakesThePair) {
  for (const TelaDePincel& t : kTelas) {
    SCOPED_TRACE(t.tela);
    abre(t.cena, 52, "Canvas", t.tela);
    const std::string r = std::string("Canvas/") + t.tela + "/";
    auto* p = obj("Canvas/" + std::string(t.tela))->get<orvik23::EscutaPar>();
    ASSERT_NE(p, nullptr);
    // The paints as drawn: brush k's dab and its partner's are one colour, and the four differ.
    const tk::Drawn inicio = tk::draw();
    ASSERT_TRUE(inicio.ok());
    uint32_t vistas[4] = {};
    for (int k = 0; k < 4; ++k) {
      const std::string n = std::to_string(k);
      const std::string par = r + (t.pedeNoSom ? "pergunta" : "resposta") + n + "/TintaBorda/Tinta";
      plat::GameObject* dab = obj(r + "pincel" + n + "/TintaBorda/Tinta");
      plat::GameObject* dabPar = obj(par);
      ASSERT_TRUE(dab && dabPar);
      vistas[k] = inicio.at(dab->worldRect().center());
      if (!t.pedeNoSom) continue;  // the pictures' dabs lie under the veil until a sound is chosen
      EXPECT_EQ(inicio.at(dabPar->worldRect().center()), vistas[k]) << "brush " << k;
    }
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) EXPECT_NE(vistas[a], vistas[b]) << a << " and " << b;

    // Pair 1 with brush 2: wrong. With brush 1: right, and picture 1 is drawn anew in its colours.
    toca(r + "pergunta1");
    toca(r + "pincel2");
    if (!t.pedeNoSom) {
      const tk::Drawn aberto = tk::draw();
      EXPECT_EQ(aberto.at(obj(r + "resposta1/TintaBorda/Tinta")->worldRect().center()), vistas[1]) << "picture 1 asks for brush 1";
    }
    toca(r + "resposta1");
    app.advance(2.0);
    EXPECT_EQ(p->contaErros, 1) << "another brush's paint is wrong";
    EXPECT_EQ(p->contaAcertos, 0);
    const plat::Rect figura = obj(r + "resposta1")->worldRect();
    const tk::Drawn antes = tk::draw();
    toca(r + "pincel1");
    toca(r + "pergunta1");
    toca(r + "resposta1");
    app.advance(2.0);
    EXPECT_EQ(p->contaAcertos, 1) << "brush 1's paint makes pair 1";
    const tk::Drawn depois = tk::draw();
    EXPECT_TRUE(tk::changed(antes, depois, figura)) << tk::describe(antes, depois, figura);
    TearDown();
  }
}

TEST_F(Caminhos, Unit6sOpenerKeepsItsPicturesMovingThroughItsClosingAnimation) {
  abre("CHALLENGE_52_6", 52, "Canvas", "Game2_part1");
  const std::string r = "Canvas/Game2_part1/";
  for (int k = 0; k < 10; ++k) {
    toca(r + "pergunta" + std::to_string(k));
    toca(r + "resposta" + std::to_string(k));
    app.advance(1.5);
  }
  plat::GameObject* tela = obj("Canvas/Game2_part1");
  auto* anim = tela->get<plat::Animation>();
  ASSERT_NE(anim, nullptr);
  app.advance(1.0);
  ASSERT_TRUE(anim->enabled()) << "the closing animation plays";
  // The row of pictures, as wide as the screen and as high as their hops.
  const plat::Rect fila{0, obj(r + "resposta0")->worldRect().y - 20, 1920, 260};
  double t = 0;  // seconds since the animation started
  for (double quando : {2.0, 15.0, 29.0}) {
    SCOPED_TRACE(quando);
    app.advance(quando - t);
    const tk::Drawn a = tk::draw();
    app.advance(0.3);
    t = quando + 0.3;
    const tk::Drawn b = tk::draw();
    EXPECT_TRUE(tk::changed(a, b, fila, 0.005)) << tk::describe(a, b, fila);
  }
  app.advance(5.0);
  EXPECT_FALSE(tela->activeSelf()) << "handed over after the animation";
}

}  // namespace
