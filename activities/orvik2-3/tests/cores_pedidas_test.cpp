// The colour screens of books 52 and 4 on their shipped chains, reached by playing the screens
// before them: the open flower says and shows the colour it asks for; the painting takes a part
// only in the colour its model shows and says; the brushes paint the picture they find.
#include <gtest/gtest.h>

#include <string>

#include "activities/orvik2-3/avulsas.h"
#include "activities/orvik2-3/escuta_escolhe.h"
#include "activities/orvik2-3/tests/support/jogo_cadeia.h"
#include "engine/conteudo.h"
#include "platform/front/frame_check.h"

namespace {

namespace tk = plat::testkit;
using cadeia23::Jogo;
using cadeia23::tocou;

const engine::ItemConteudo& cor(const std::string& texto) {
  for (const engine::ItemConteudo& w : engine::conteudo().atividade(51, 2, "CHALLENGE_51_2").palavras)
    if (w.texto == texto) return w;
  static const engine::ItemConteudo nada;
  return nada;
}

// The open flower names its colour under it and says it; once it is painted the next one does.
TEST(CoresPedidas, TheOpenFlowerSaysAndShowsItsColour) {
  plat::clearAudioLog();
  Jogo j("CHALLENGE_52_2", "CHA_Orvi2_2_4");
  ASSERT_TRUE(j.chegou);
  const std::string raiz = "Canvas/Game2_part4/";
  for (int pintadas = 0; pintadas < 2; ++pintadas) {
    j.app.advance(1.2);
    int aberta = -1;
    for (int i = 0; i < 4; ++i) {
      plat::GameObject* cobre = j.d.find(raiz + "Bloqueio" + std::to_string(i));
      plat::GameObject* pintada = j.d.find(raiz + "Flores/cor" + std::to_string(i) + "Colisor");
      if (!cobre && !pintada) aberta = i;
    }
    ASSERT_GE(aberta, 0);
    const std::string n = std::to_string(aberta);
    plat::GameObject* pedido = j.d.find(raiz + "Pedido" + n);
    ASSERT_NE(pedido, nullptr) << "the open flower names its colour";
    const std::string palavra = pedido->get<plat::Text>()->text;
    EXPECT_EQ(palavra, j.d.text(raiz + "Latas/cor" + n + "/Texto" + n)) << "the word of the can that fits";
    EXPECT_EQ(tocou(cor(palavra).clip), 1) << palavra << " is said";
    const tk::Drawn f = tk::draw();
    ASSERT_TRUE(f.ok());
    EXPECT_GE(tk::contrast(f, pedido->worldRect()), 3.0) << "the word is drawn, readable";
    ASSERT_TRUE(j.d.drag(raiz + "Latas/cor" + n, raiz + "Flores/cor" + n));
  }
}

// The painting: a part of the model painted in another colour is wrong; in its own colour it is
// right and drawn in that colour; the model says each colour from its loudspeaker.
TEST(CoresPedidas, ThePaintingTakesEachPartOnlyInTheColourItAsks) {
  Jogo j("CHALLENGE_52_4", "CHA_Orvi2_4_9");
  ASSERT_TRUE(j.chegou);
  const std::string raiz = "Canvas/CHA_Orvi2_4_9/";
  auto* p = j.d.find("Canvas/CHA_Orvi2_4_9")->get<orvik23::CHA_Orvi2_4_9>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(j.d.text(raiz + "Modelo/CorPedida0"), "red");
  EXPECT_EQ(j.d.text(raiz + "Modelo/CorPedida2"), "blue");
  plat::clearAudioLog();
  ASSERT_TRUE(j.d.tap(raiz + "Modelo/OuveCor2"));
  j.app.advance(0.1);
  EXPECT_EQ(tocou(cor("blue").clip), 1);

  ASSERT_TRUE(j.d.tap(raiz + "Cor1"));  // blue onto the part that asks for red
  ASSERT_TRUE(j.d.tap(raiz + "Parte0"));
  EXPECT_EQ(p->erro, 1) << "the wrong colour is wrong";
  EXPECT_EQ(p->acerto, 0);
  j.app.advance(1.5);
  // ... and the part waits to be painted again, in its own colour this time.
  ASSERT_TRUE(j.d.tap(raiz + "Cor0"));
  ASSERT_TRUE(j.d.tap(raiz + "Parte0"));
  EXPECT_EQ(p->acerto, 1) << "painted again, red";
  j.app.advance(1.5);

  ASSERT_TRUE(j.d.tap(raiz + "Cor1"));  // blue onto the part that asks for blue
  plat::GameObject* parte = j.d.find(raiz + "Parte2");
  ASSERT_NE(parte, nullptr);
  const tk::Drawn antes = tk::draw();
  ASSERT_TRUE(j.d.tap(raiz + "Parte2"));
  j.app.runFrames(2);
  EXPECT_EQ(p->acerto, 2);
  const tk::Drawn depois = tk::draw();
  EXPECT_TRUE(tk::changed(antes, depois, parte->worldRect(), 0.1)) << tk::describe(antes, depois, parte->worldRect());
  const plat::Rect r = parte->worldRect();
  const uint32_t c = depois.at({r.x + r.w / 2, r.y + r.h / 2});
  EXPECT_GT((c >> 8) & 0xff, (c >> 24) & 0xff) << "painted blue, not red";
}

// The brushes: the pictures wait greyed; the right picture of a round takes its brush's colour,
// the others stay grey.
TEST(CoresPedidas, TheBrushesPaintThePictureTheyFind) {
  Jogo j("CHALLENGE_4_5", "CHA_3_5_6");
  ASSERT_TRUE(j.chegou);
  const std::string raiz = "Canvas/CHA_3_5_6/";
  auto* e = j.d.find("Canvas/CHA_3_5_6")->get<orvik23::CHA_3_5_6>();
  ASSERT_NE(e, nullptr);
  j.app.advance(1.5);
  plat::GameObject* r0 = j.d.find(raiz + "r0");
  plat::GameObject* r1 = j.d.find(raiz + "r1");
  ASSERT_TRUE(r0 && r1);
  const tk::Drawn antes = tk::draw();
  ASSERT_TRUE(j.d.tap(raiz + "r0"));
  j.app.advance(4.5);  // the right sound and the next question, behind the blocker
  EXPECT_EQ(e->acertos, 1);
  const tk::Drawn depois = tk::draw();
  EXPECT_TRUE(tk::changed(antes, depois, r0->worldRect(), 0.1)) << "the found picture is painted: "
                                                               << tk::describe(antes, depois, r0->worldRect());
  EXPECT_FALSE(tk::changed(antes, depois, r1->worldRect(), 0.1)) << "the others stay as they were";
}

}  // namespace
